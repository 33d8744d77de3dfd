// Remittance speed: Bradesco PagFor and CNAB 240 batches of 10,000 and 100,000 items on the embedded demo
// database, sent through the exported entry points (checks, file, file check, completion). Prints items per second
// and the peak memory after each; each layout ends with "remessa <layout>: N items/s, M MB peak" for its larger
// batch, Bradesco last. The batch is streamed, so the peak should not grow with the batch beyond a few megabytes.
// Each batch is sent five times (marked open again in between) and the best time counts: the machines this runs
// on change speed from one second to the next.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "bench_support.h"
#include "darvo/exports.h"
#include "darvo/host.h"
#include "erp/db/demo.h"
#include "erp/forms/remessa_forms.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/errors.h"
#include "platform/process_memory.h"
#include "platform/ui/application.h"
#include "platform/ui/console/console_dialogs.h"

using namespace darvo;
using bench::exec;
using bench::megabytes;

namespace {

struct Lote {
    std::int64_t sequencial;
    int itens;
    const char* data;  // payment date, ISO
    std::int64_t conta = 2371;     // the paying account
    std::int64_t modelo = 230101;  // key of the first of the ten demo titles the batch repeats
};

// Copies of the ten demo rows of a table (keys modelo to modelo + 9) for k = 0 .. n-1, each row k a copy of demo
// row modelo + k % 10 with its key columns set to base + k. Whatever columns the table has are copied.
void copia(sqlite3* db, const std::string& tabela, const std::string& chave, const std::string& chaves, int n,
           std::int64_t base, std::int64_t modelo) {
    exec(db, "CREATE TEMP TABLE copia AS WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
                 std::to_string(n) + " - 1) SELECT n.k AS k_copia, t.* FROM n JOIN \"" + tabela + "\" t ON t." + chave +
                 " = " + std::to_string(modelo) + " + n.k % 10");
    exec(db, "UPDATE copia SET " + chaves + " = " + std::to_string(base) + " + k_copia");
    exec(db, "ALTER TABLE copia DROP COLUMN k_copia");
    exec(db, "INSERT INTO \"" + tabela + "\" SELECT * FROM copia");
    exec(db, "DROP TABLE copia");
}

// A batch of n items that repeats ten titles of a demo batch (2301: every modality, surcharges, discounts, a
// beneficiary; 4001: account credits, utility bills with FGTS, taxes and slips), each item with a title and a
// modality record of its own. Keys start at `base`.
void geraLote(sqlite3* db, const Lote& lote, std::int64_t base) {
    const std::string b = std::to_string(base);
    exec(db, "BEGIN");
    exec(db, "INSERT INTO \"darvo_fin.pagamento_eletronico\" (sequencial_pagamento, numero_pagamento, codigo_empresa, "
             "sequencial_conta_corrente, data_pagamento, situacao) VALUES (" + std::to_string(lote.sequencial) + ", " +
             std::to_string(lote.sequencial) + ", 1, " + std::to_string(lote.conta) + ", '" + lote.data + "', 'A')");
    copia(db, "darvo_fin.titulo_pagar", "sequencial_titulo_pagar", "sequencial_titulo_pagar", lote.itens, base,
          lote.modelo);
    copia(db, "darvo_fin.titulo_pagar_modalidade", "id_titulo_pagar_modalidade",
          "id_titulo_pagar_modalidade = " + b + " + k_copia, sequencial_titulo_pagar", lote.itens, base,
          lote.modelo);
    copia(db, "darvo_fin.item_pagamento_eletronico", "sequencial_item_pagamento",
          "sequencial_pagamento = " + std::to_string(lote.sequencial) + ", sequencial_item_pagamento = " + b +
              " + k_copia, sequencial_titulo_pagar = " + b + " + k_copia, id_titulo_pagar_modalidade",
          lote.itens, base, lote.modelo);
    exec(db, "COMMIT");
}

}  // namespace

int main() {
    try {
        ui::ensureApplication();
        const auto dir = std::filesystem::temp_directory_path() / "darvo-bench-remessa";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "remessa");
        const auto dbPath = (dir / "demo.db").string();

        demo::createDemoDatabase(dbPath);
        db::Database database;
        database.open(dbPath);
        demo::registerModule(database);
        using Entry = void (*)(host::TF_Enviar_Pagamento_Banco**, host::TF_Enviar_Pagamento_Banco_Senha*);
        struct Caso {
            const char* leiaute;
            Entry entry;
            Lote lotes[2];
        };
        const Caso casos[] = {
            {"cnab240", &ex_gera_pagamento_eletronico_cnab240,
             {{9401, 10000, "2025-04-03", 4001, 400101}, {9402, 100000, "2025-04-04", 4001, 400101}}},
            {"bradesco", &ex_gera_pagamento_eletronico_bradesco,
             {{9001, 10000, "2025-04-01"}, {9002, 100000, "2025-04-02"}}},
        };
        constexpr int kRuns = 5;
        std::int64_t base = 10000000;
        for (const Caso& caso : casos)
            for (const Lote& lote : caso.lotes) {
                geraLote(database.handle(), lote, base);
                base += 10000000;
            }
        exec(database.handle(), "UPDATE \"darvo_fin.parametro_pagamento_eletronico\" SET diretorio_arquivo_remessa = '" +
                                    (dir / "remessa").string() + "/'");

        fin::LibraryLoad();
        DBSync(nullptr, database.handle(), nullptr);
        std::ostringstream messages;
        ui::ConsoleDialogs dialogs({}, messages);
        ui::ScopedDialogs scope(dialogs);

        for (const Caso& caso : casos) {
            double itensPorSegundo = 0;
            std::int64_t pico = 0;
            for (const Lote& lote : caso.lotes) {
                double seconds = 0;
                for (int run = 0; run < kRuns; ++run) {
                    exec(database.handle(), "UPDATE \"darvo_fin.pagamento_eletronico\" SET situacao = 'A' "
                                            "WHERE sequencial_pagamento = " + std::to_string(lote.sequencial));
                    auto form = host::criaFormEnvio(database);
                    host::abrePagamentos(*form);
                    if (!host::selecionaPagamento(*form, lote.sequencial)) throw Error("batch not found");
                    host::TF_Enviar_Pagamento_Banco_Senha confirmation;
                    host::TF_Enviar_Pagamento_Banco* pointer = form.get();

                    const auto start = std::chrono::steady_clock::now();
                    caso.entry(&pointer, &confirmation);
                    const double took =
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                    if (run == 0 || took < seconds) seconds = took;

                    db::Query situacao(database);
                    situacao.sql().add(
                        "select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = :s");
                    situacao.paramByName("s").asInteger(lote.sequencial);
                    situacao.open();
                    if (situacao.fieldByName("situacao").asString() != "E")
                        throw Error("batch " + std::to_string(lote.sequencial) + " was not sent:\n" + messages.str());
                    // Files are named by today's date: the next run would meet this one's file.
                    for (const auto& arquivo : std::filesystem::directory_iterator(dir / "remessa"))
                        std::filesystem::remove(arquivo.path());
                }
                pico = platform::peakResidentBytes();
                itensPorSegundo = lote.itens / seconds;
                std::printf("%d items: %.3f s (best of %d), %.0f items/s, %.1f MB peak\n", lote.itens, seconds, kRuns,
                            itensPorSegundo, megabytes(pico));
            }
            std::printf("remessa %s: %.0f items/s, %.0f MB peak\n", caso.leiaute, itensPorSegundo, megabytes(pico));
        }

        LibExit();
        database.close();
        std::filesystem::remove_all(dir);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-remessa: %s\n", e.what());
        return 1;
    }
}
