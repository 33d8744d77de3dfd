// Remittance speed: Bradesco PagFor, CNAB 240, Bradesco CNAB 240, Banco do Brasil, HSBC, Safra, Santander, Itaú,
// Banco Real, Unibanco and Citibank batches of 10,000 and 100,000 items on the embedded demo database, sent through
// the exported entry points (checks, file, file check, completion). Prints items per second and the peak memory after
// each; each layout ends with "remessa <layout>: N items/s, M MB peak, R× the engine's own passes" for its larger
// batch, Bradesco last. R is the run's time over the time the bare engine takes to run the items statement as the
// pipeline does (the check pass and the writing passes, every column of every row read through the engine's C API,
// nothing written): what the library adds to the floor. The batch is streamed, so the peak should not grow with the
// batch beyond a few megabytes. Each batch is sent five times (marked open again in between) and the best time
// counts, the engine's passes alike: the machines this runs on change speed from one second to the next.
// When DARVO_BENCH_POSTGRESQL names a server (scripts/pg-test.sh build/bench/bench-remessa starts a throw-away one),
// the same batches are then sent on the demo made there, each line again with " (postgresql)" after the layout;
// there the engine's passes run on libpq as the backend reads a long result, through a cursor a page at a time
// (postgresql/baselines.h: a module opened only then, so the embedded file's peak holds no libpq), and the peak
// starts again from what the process holds when the server's run begins.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "darvo/exports.h"
#include "darvo/host.h"
#include "erp/db/demo.h"
#include "erp/forms/remessa_forms.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sqlite/connection.h"
#include "platform/db/string_list.h"
#include "platform/errors.h"
#include "platform/process_memory.h"
#include "platform/ui/application.h"
#include "platform/ui/console/console_dialogs.h"
#include "postgresql/baselines.h"

using namespace darvo;
using bench::exec;
using bench::megabytes;

namespace {

using Params = std::vector<std::pair<std::string, Variant>>;
using Values = std::vector<const Variant*>;

std::size_t sink = 0;  // what the passes read, so that no read is left out

// The bare engine running one statement of the backend's own SQL: prepared, bound, every row read and every
// column of it. Returns the rows.
using Motor = std::function<std::int64_t(const std::string& sql, const Values& values)>;

// The embedded file: the statement stepped through the SQLite C API.
Motor motorSqlite(db::Database& database) {
    return [h = db::sqlite::handleOf(database)](const std::string& sql, const Values& values) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(h, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw Error(sqlite3_errmsg(h));
        db::sqlite::bindAll(h, s, values);
        std::int64_t linhas = 0;
        std::size_t soma = 0;
        const int colunas = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++linhas;
            for (int i = 0; i < colunas; ++i) {
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER: soma += static_cast<std::size_t>(sqlite3_column_int64(s, i)); break;
                case SQLITE_FLOAT: soma += static_cast<std::size_t>(sqlite3_column_double(s, i)); break;
                case SQLITE_TEXT: soma += static_cast<std::size_t>(sqlite3_column_bytes(s, i)) + *sqlite3_column_text(s, i); break;
                default: break;
                }
            }
        }
        sqlite3_finalize(s);
        sink += soma;
        return linhas;
    };
}

// One pass of the engine over a statement as the library writes it, translated as the database layer translates
// it, its values bound by name.
std::int64_t passe(db::Database& database, const Motor& motor, const std::string& oracleSql, const Params& params) {
    const db::Plan plan = database.backend().dialect().translate(oracleSql);
    std::vector<Variant> valores;
    for (const std::string& nome : plan.params) {
        Variant v;
        for (const auto& [n, valor] : params)
            if (n.size() == nome.size() && std::equal(n.begin(), n.end(), nome.begin(), [](char a, char b) {
                    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
                }))
                v = valor;
        valores.push_back(v);
    }
    Values ponteiros;
    for (const Variant& v : valores) ponteiros.push_back(&v);
    return motor(plan.statements.at(0).sql, ponteiros);
}

std::string texto(std::initializer_list<std::string> linhas) {
    db::StringList sql;
    for (const std::string& l : linhas) {
        if (sql.count() == 0) sql.setText(l);
        else sql.add(l);
    }
    return sql.text();
}

// The engine's passes of a run: the items statement for the check pass, then the writing passes: the same
// statement again (flat layouts), or each lot's statement (CNAB 240).
double passesDoMotor(db::Database& database, const Motor& motor, std::int64_t sequencial, const std::string& data,
                     bool lotes) {
    const Params base = {{"sequencial_pagamento", Variant(static_cast<long long>(sequencial))},
                         {"data_pagamento", Variant(*parseIsoDateTime(data))}};
    // The lots are read beforehand: the engine's part of reading Q_Lote is not what is compared.
    std::vector<std::pair<std::string, std::string>> listaLotes;
    if (lotes) {
        db::Query q(database);
        q.sql().setText(host::sqlLote());
        q.paramByName("sequencial_pagamento").asInteger(sequencial);
        q.open();
        for (; !q.eof(); q.next())
            listaLotes.emplace_back(q.fieldByName("modalidade_pagamento").asString(), q.fieldByName("finalidade_doc").asString());
    }
    // The items statement as the sending form has it on this engine.
    const std::string arquivo = host::sqlArquivo(database.has(db::Capability::UnorderedReads));
    const auto start = std::chrono::steady_clock::now();
    std::int64_t linhas = passe(database, motor, texto({arquivo}), base);
    if (!lotes) {
        linhas += passe(database, motor, texto({arquivo}), base);
    } else {
        for (const auto& [modalidade, finalidade] : listaLotes) {
            Params p = base;
            p.emplace_back("modalidade_pagamento", Variant(modalidade));
            p.emplace_back("finalidade_doc", Variant(finalidade));
            linhas += passe(database, motor,
                            texto({arquivo, "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ",
                                   finalidade.empty() ? "  AND V.FINALIDADE_DOC is null "
                                                      : "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC "}),
                            p);
        }
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (linhas == 0) throw Error("the engine's passes read no rows");
    return took;
}

struct Lote {
    std::int64_t sequencial;
    int itens;
    const char* data;  // payment date, ISO
    std::int64_t conta = 2371;     // the paying account
    std::int64_t modelo = 230101;  // key of the first of the ten demo titles the batch repeats
};

// Copies of the ten demo rows of a table (keys modelo to modelo + 9) for k = 0 .. n-1, each row k a copy of demo
// row modelo + k % 10 with its key columns set to base + k. Whatever columns the table has are copied.
void copia(db::Database& db, const std::string& nome, const std::string& chave, const std::string& chaves, int n,
           std::int64_t base, std::int64_t modelo) {
    const std::string t = bench::tabela(db, nome);
    exec(db, "CREATE TEMP TABLE copia AS WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < " +
                 std::to_string(n) + " - 1) SELECT n.k AS k_copia, t.* FROM n JOIN " + t + " t ON t." + chave + " = " +
                 std::to_string(modelo) + " + n.k % 10");
    exec(db, "UPDATE copia SET " + chaves + " = " + std::to_string(base) + " + k_copia");
    exec(db, "ALTER TABLE copia DROP COLUMN k_copia");
    exec(db, "INSERT INTO " + t + " SELECT * FROM copia");
    exec(db, "DROP TABLE copia");
}

// A batch of n items that repeats ten titles of a demo batch (2301: every modality, surcharges, discounts, a
// beneficiary; 4001: account credits, utility bills with FGTS, taxes and slips; 3311: credits, slips, an order
// of credit, taxes; 2371: credits, DOC, TEDs, PIX and slips of Bradesco CNAB 240; 1011: credits, DOC, TEDs and
// slips of Banco do Brasil; 3411: Itaú's slips, bills by their typeable line and tax guides), each item with a title and a
// modality record of its own. Keys start at `base`.
void geraLote(db::Database& db, const Lote& lote, std::int64_t base) {
    const std::string b = std::to_string(base);
    exec(db, "BEGIN");
    exec(db, "INSERT INTO " + bench::tabela(db, "darvo_fin.pagamento_eletronico") + " (sequencial_pagamento, numero_pagamento, codigo_empresa, "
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

using Entry = void (*)(host::TF_Enviar_Pagamento_Banco**, host::TF_Enviar_Pagamento_Banco_Senha*);
struct Caso {
    const char* leiaute;
    Entry entry;
    bool porLote;  // CNAB 240: the items statement once per lot
    Lote lotes[2];
};
const Caso casos[] = {
    {"cnab240", &ex_gera_pagamento_eletronico_cnab240, true,
     {{9401, 10000, "2025-04-03", 4001, 400101}, {9402, 100000, "2025-04-04", 4001, 400101}}},
    // The CNAB 240 demo titles sent from the HSBC account: every other modality is a credit there.
    {"hsbc", &ex_gera_pagamento_eletronico_hsbc, true,
     {{9451, 10000, "2025-04-07", 26001, 400101}, {9452, 100000, "2025-04-08", 26001, 400101}}},
    // The Bradesco demo titles sent from the Safra account: its codes are none of Safra's credits, so
    // every item is a bar-code detail with its adjustments summed for the trailer.
    {"safra", &ex_gera_pagamento_eletronico_safra, false,
     {{9421, 10000, "2025-04-09", 28001, 230101}, {9422, 100000, "2025-04-10", 28001, 230101}}},
    {"santander", &ex_gera_pagamento_eletronico_santander, true,
     {{9411, 10000, "2025-12-20", 24001, 24101}, {9412, 100000, "2025-12-21", 24001, 24101}}},
    // Itaú's slips (J and J-52), bills (O) and tax guides (N and B in four variants).
    {"itau", &ex_gera_pagamento_eletronico_itau, true,
     {{9491, 10000, "2025-04-18", 34001, 34115}, {9492, 100000, "2025-04-19", 34001, 34115}}},
    {"bradescocnab240", &ex_gera_pagamento_eletronico_bradescocnab240, true,
     {{9441, 10000, "2025-04-07", 25001, 25101}, {9442, 100000, "2025-04-08", 25001, 25101}}},
    {"brasil", &ex_gera_pagamento_eletronico_brasil, true,
     {{9431, 10000, "2025-04-09", 25002, 25201}, {9432, 100000, "2025-04-10", 25002, 25201}}},
    // The CNAB 240 demo titles sent from the Banco Real account: credits, FGTS, taxes and slips.
    {"real", &ex_gera_pagamento_eletronico_real, true,
     {{9461, 10000, "2025-04-11", 27001, 400101}, {9462, 100000, "2025-04-12", 27001, 400101}}},
    // Unibanco's ten demo titles: its own slip, another bank's, credits with address, at the bank and by
    // agency, an order of credit; a control number asked of the database for nearly every item.
    {"unibanco", &ex_gera_pagamento_eletronico_unibanco, false,
     {{9471, 10000, "2025-04-14", 30001, 30001}, {9472, 100000, "2025-04-15", 30001, 30001}}},
    // The Bradesco demo titles sent from the Citibank account: every item is one PAY record.
    {"citibank", &ex_gera_pagamento_eletronico_citibank, false,
     {{9481, 10000, "2025-04-16", 28002, 230101}, {9482, 100000, "2025-04-17", 28002, 230101}}},
    {"bradesco", &ex_gera_pagamento_eletronico_bradesco, false,
     {{9001, 10000, "2025-04-01"}, {9002, 100000, "2025-04-02"}}},
};

// DARVO_BENCH_LEIAUTE=name times one layout only (for profiling).
bool escolhido(const Caso& caso) {
    const char* so = std::getenv("DARVO_BENCH_LEIAUTE");
    return !so || !*so || std::string(so) == caso.leiaute;
}

// The batches of every layout timed on a demo database just made, the files written into dir/remessa.
void geraLotes(db::Database& database, const std::filesystem::path& dir) {
    std::int64_t base = 10000000;
    for (const Caso& caso : casos)
        for (const Lote& lote : caso.lotes) {
            if (escolhido(caso)) geraLote(database, lote, base);
            base += 10000000;
        }
    exec(database, "UPDATE " + bench::tabela(database, "darvo_fin.parametro_pagamento_eletronico") +
                       " SET diretorio_arquivo_remessa = '" + (dir / "remessa").string() + "/'");
}

// Sends every batch through the entry points on the database the library is synchronised with and prints the
// figures; engine: "" for the embedded file, or the server's name after each layout's.
void mede(db::Database& database, const Motor& motor, const std::filesystem::path& dir, const std::string& engine,
          const std::ostringstream& messages) {
    const int kRuns = std::getenv("DARVO_BENCH_RUNS") ? std::max(1, std::atoi(std::getenv("DARVO_BENCH_RUNS"))) : 5;
    const std::string sufixo = engine.empty() ? "" : " (" + engine + ")";
    const std::string pagamentos = bench::tabela(database, "darvo_fin.pagamento_eletronico");
    for (const Caso& caso : casos) {
        if (!escolhido(caso)) continue;
        double itensPorSegundo = 0, razao = 0;
        std::int64_t pico = 0;
        for (const Lote& lote : caso.lotes) {
            double seconds = 0;
            for (int run = 0; run < kRuns; ++run) {
                exec(database, "UPDATE " + pagamentos + " SET situacao = 'A' WHERE sequencial_pagamento = " +
                                   std::to_string(lote.sequencial));
                auto form = host::criaFormEnvio(database);
                host::abrePagamentos(*form);
                if (!host::selecionaPagamento(*form, lote.sequencial)) throw Error("batch not found");
                host::TF_Enviar_Pagamento_Banco_Senha confirmation;
                host::TF_Enviar_Pagamento_Banco* pointer = form.get();

                const auto start = std::chrono::steady_clock::now();
                caso.entry(&pointer, &confirmation);
                const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                if (run == 0 || took < seconds) seconds = took;

                db::Query situacao(database);
                situacao.sql().add("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = :s");
                situacao.paramByName("s").asInteger(lote.sequencial);
                situacao.open();
                if (situacao.fieldByName("situacao").asString() != "E")
                    throw Error("batch " + std::to_string(lote.sequencial) + " was not sent:\n" + messages.str());
                // Files are named by today's date: the next run would meet this one's file.
                for (const auto& arquivo : std::filesystem::directory_iterator(dir / "remessa"))
                    std::filesystem::remove(arquivo.path());
            }
            pico = platform::peakResidentBytes();
            double tempoMotor = 0;
            for (int run = 0; run < kRuns; ++run) {
                const double took = passesDoMotor(database, motor, lote.sequencial, lote.data, caso.porLote);
                if (run == 0 || took < tempoMotor) tempoMotor = took;
            }
            itensPorSegundo = lote.itens / seconds;
            razao = seconds / tempoMotor;
            std::printf("%d items%s: %.3f s (best of %d), %.0f items/s, %.1f MB peak; engine's passes %.3f s, %.2f×\n",
                        lote.itens, sufixo.c_str(), seconds, kRuns, itensPorSegundo, megabytes(pico), tempoMotor, razao);
        }
        std::printf("remessa %s%s: %.0f items/s, %.0f MB peak, %.2f× the engine's own passes\n", caso.leiaute,
                    sufixo.c_str(), itensPorSegundo, megabytes(pico), razao);
        std::fflush(stdout);
    }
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
        geraLotes(database, dir);

        fin::LibraryLoad();
        DBSync(nullptr, database.handle(), nullptr);
        std::ostringstream messages;
        ui::ConsoleDialogs dialogs({}, messages);
        ui::ScopedDialogs scope(dialogs);
        mede(database, motorSqlite(database), dir, "", messages);

        if (const char* uri = bench::servidor()) {
            // The same batches on the demo made on the server; the peak starts again from what the process holds.
            demo::createDemoDatabase(uri);
            db::Database servidor;
            servidor.open(uri);
            demo::registerModule(servidor);
            geraLotes(servidor, dir);
            // The server plans by the statistics it keeps of the tables, which it would otherwise take a while
            // to gather after a million rows came at once.
            exec(servidor, "ANALYZE");
            DBSync(nullptr, servidor.handle(), nullptr);
            database.close();
            if (!bench::reiniciaPico()) std::printf("(the peaks below include the embedded file's run)\n");
            std::printf("postgresql from %.1f MB\n", megabytes(platform::peakResidentBytes()));
            mede(servidor, bench::baselinesPostgresql(servidor, sink).passes, dir, "postgresql", messages);
            LibExit();
            servidor.close();
        } else {
            LibExit();
            database.close();
        }
        std::filesystem::remove_all(dir);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-remessa: %s\n", e.what());
        return 1;
    }
}
