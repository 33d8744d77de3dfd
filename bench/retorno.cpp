// Return processing speed: a 100,000-line return file read through the return export against a demo database that
// holds every item the file points at, for the Bradesco PagFor, CNAB 240, HSBC, Santander, Itaú, Unibanco and
// Safra readings.
// Prints lines per second and peak memory; the last lines read "retorno cnab240: N lines/s, M MB peak",
// "retorno hsbc: ...", "retorno santander: ...", "retorno itau: ...", "retorno unibanco: ...", "retorno safra: ..."
// and "retorno bradesco: ...". Each figure is the best of three runs of the same file.
// When DARVO_BENCH_POSTGRESQL names a server (scripts/pg-test.sh build/bench/bench-retorno starts a throw-away one),
// the same files are then read against the demo made there, each line again with " (postgresql)" after the
// reading; the peak starts again from what the process holds when the server's run begins.
#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "bench_support.h"
#include "darvo/exports.h"
#include "darvo/host.h"
#include "erp/db/demo.h"
#include "erp/forms/retorno_form.h"
#include "frame/library.h"
#include "platform/db/database.h"
#include "platform/errors.h"
#include "platform/process_memory.h"
#include "platform/ui/application.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoSantander.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

using namespace darvo;
using bench::exec;
using bench::megabytes;

namespace {

constexpr int kLines = 100000;
constexpr std::int64_t kFirstItem = 5000001;  // keys no seed uses

// The items the file points at, open (retorno null), all for one demo title.
void insertItems(db::Database& db) {
    exec(db, "BEGIN");
    exec(db, "WITH RECURSIVE n(k) AS (SELECT " + std::to_string(kFirstItem) + " UNION ALL SELECT k + 1 FROM n WHERE k < " +
                 std::to_string(kFirstItem + kLines - 1) + ") INSERT INTO " +
                 bench::tabela(db, "darvo_fin.item_pagamento_eletronico") + " (sequencial_item_pagamento, "
                 "sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto) "
                 "SELECT k, 2301, 230101, 230101, 1007.00 FROM n");
    exec(db, "COMMIT");
}

void put(std::string& line, const retorno::Field& field, const std::string& value) {
    line.replace(static_cast<std::size_t>(field.from - 1), value.size(), value);
}

// Header, kLines payment lines (paid, with a payment date) and the trailer. The lines point at the items from
// `firstItem` on.
void writeReturnFile(const std::string& path, std::int64_t firstItem) {
    namespace b = retorno::bradesco;
    std::ofstream out(path, std::ios::binary);
    std::string header(500, ' ');
    put(header, b::TipoRetorno, "2");
    put(header, b::Sentido, "1");
    out << header << "\r\n";
    std::string detail(500, ' ');
    put(detail, b::CGC, "000012345678909");
    put(detail, b::Fornecedor, "JOAO CONCEICAO DA SILVA");
    put(detail, b::Banco, "237");
    put(detail, b::Agencia, "01234");
    put(detail, b::DigitoAgencia, "5");
    put(detail, b::ContaCorrente, "0000000012345");
    put(detail, b::DigitoContaCorrente, "6 ");
    put(detail, b::DataVencimento, "20250311");
    put(detail, b::ValorDocumento, "0000100000");
    put(detail, b::ValorPagamento, "000000000100700");
    put(detail, b::TipoDocumento, "01");
    put(detail, b::Modalidade, "01");
    put(detail, b::DataEfetiva, "20250314");
    put(detail, b::IR1, "BW");
    put(detail, b::NumeroTitulo, "4587-1/2");
    for (int i = 0; i < kLines; ++i) {
        std::string number = "D" + std::to_string(firstItem + i);
        number.resize(16, ' ');
        put(detail, b::NumeroSemMarcador, number);
        out << detail << "\r\n";
    }
    out << "9" << std::string(499, '0') << "\r\n";
}

// File header, one batch header (form of entry 01), kLines paid segments A pointing at the items, the trailer,
// all of bank `banco`; each item's number after `prefixo` (a reading that takes the number as it stands: none).
void writeCnab240File(const std::string& path, const std::string& banco, const std::string& prefixo = "D") {
    namespace c = retorno::cnab240;
    std::ofstream out(path, std::ios::binary);
    std::string header(240, ' ');
    put(header, c::CodigoBanco, banco);
    put(header, c::TipoRegistro, "0");
    out << header << "\r\n";
    std::string lote(240, ' ');
    put(lote, c::CodigoBanco, banco);
    put(lote, c::TipoRegistro, "1");
    put(lote, c::FormaLancamento, "01");
    out << lote << "\r\n";
    std::string detail(240, ' ');
    put(detail, c::CodigoBanco, banco);
    put(detail, c::TipoRegistro, "3");
    put(detail, c::CodigoSegmento, "A");
    put(detail, c::BancoA, "237");
    put(detail, c::AgenciaA, "01234");
    put(detail, c::DigitoAgenciaA, "5");
    put(detail, c::ContaA, "000000012345");
    put(detail, c::DigitoContaA, "6");
    put(detail, c::FornecedorA, "JOAO CONCEICAO DA SILVA");
    put(detail, c::DataA, "14032025");
    put(detail, c::ValorDocumentoA, "000000000100000");
    put(detail, c::EfetivaA, "14032025");
    put(detail, c::ValorEfetivoA, "000000000100700");
    put(detail, c::IR1, "00");
    for (int i = 0; i < kLines; ++i) {
        std::string number = prefixo + std::to_string(kFirstItem + i);
        number.resize(20, ' ');
        put(detail, c::DocumentoA, number);
        out << detail << "\r\n";
    }
    out << banco << std::string(4, '9') << "9" << std::string(232, ' ') << "\r\n";
}

// The same items in HSBC's layout: a payment confirmation, one batch of paid segments A.
void writeHsbcFile(const std::string& path) {
    namespace h = retorno::hsbc;
    std::ofstream out(path, std::ios::binary);
    std::string header(240, ' ');
    put(header, h::CodigoBanco, "399");
    put(header, h::TipoRegistro, "0");
    put(header, h::TipoRetorno, "2");
    out << header << "\r\n";
    std::string lote(240, ' ');
    put(lote, h::CodigoBanco, "399");
    put(lote, h::TipoRegistro, "1");
    put(lote, h::Servico, "01");
    put(lote, h::FormaLancamento, "01");
    out << lote << "\r\n";
    std::string detail(240, ' ');
    put(detail, h::CodigoBanco, "399");
    put(detail, h::TipoRegistro, "3");
    put(detail, h::CodigoSegmento, "A");
    put(detail, h::BancoA, "237");
    put(detail, h::AgenciaA, "01234");
    put(detail, h::ContaA, "000000012345");
    put(detail, h::DigitoContaA, "6");
    put(detail, h::FornecedorA, "JOAO CONCEICAO DA SILVA");
    put(detail, h::DataA, "14032025");
    put(detail, h::ValorA, "00000001007");
    put(detail, h::CentavosA, "00");
    put(detail, h::IR1, "00");
    for (int i = 0; i < kLines; ++i) {
        std::string number = std::to_string(kFirstItem + i);
        number.resize(16, ' ');
        put(detail, h::DocumentoA, number);
        out << detail << "\r\n";
    }
    out << "399" << std::string(4, '9') << "9" << std::string(232, ' ') << "\r\n";
}

// The same items in Unibanco's layout: paid credits (type 2, sub-type 0) to the end of the file.
void writeUnibancoFile(const std::string& path) {
    namespace u = retorno::unibanco;
    std::ofstream out(path, std::ios::binary);
    std::string header(500, ' ');
    put(header, u::TipoRegistro, "0");
    out << header << "\r\n";
    std::string detail(500, ' ');
    put(detail, u::TipoRegistro, "2");
    put(detail, u::Banco2, "0237");
    put(detail, u::Agencia2, "1234");
    put(detail, u::Conta2, "0000012345");
    put(detail, u::SubTipo, "0");
    put(detail, u::Valor2, "0000000100700");
    put(detail, u::Fornecedor2, "JOAO CONCEICAO DA SILVA");
    put(detail, u::Vencimento2, "140325");
    put(detail, u::Efetiva2, "140325");
    put(detail, u::Situacao, "52");
    for (int i = 0; i < kLines; ++i) {
        put(detail, u::Numero2, std::to_string(kFirstItem + i));
        out << detail << "\r\n";
    }
}

// The same items in Safra's layout: a header, paid credits (kind "C", status "00"), the trailer.
void writeSafraFile(const std::string& path) {
    namespace s = retorno::safra;
    std::ofstream out(path, std::ios::binary);
    std::string header(400, ' ');
    put(header, s::Operacao, "2");
    out << header << "\r\n";
    std::string detail(400, ' ');
    put(detail, s::Marcador, "D");
    put(detail, s::Tipo, "C");
    put(detail, s::Situacao, "00");
    put(detail, s::BancoC, "237");
    put(detail, s::DataVencimento, "140325");
    put(detail, s::ValorC, "0000000100700");
    put(detail, s::Fornecedor, "JOAO CONCEICAO DA SILVA");
    put(detail, s::AgenciaC, "0123450");
    put(detail, s::ContaC, "0000012345");
    for (int i = 0; i < kLines; ++i) {
        std::string number = std::to_string(kFirstItem + i);
        number.insert(0, 24 - number.size(), '0');
        put(detail, s::NumeroPagamento, number);
        out << detail << "\r\n";
    }
    out << "9" << std::string(399, ' ') << "\r\n";
}

struct Arquivos {
    std::string bradesco, desconhecidos, cnab240, hsbc, santander, itau, unibanco, safra;
};

// Every file read through the return exports on the database the library is synchronised with (the demo with the
// items inserted), the figures printed; engine: "" for the embedded file, or the server's name after each reading's.
void mede(db::Database& database, const Arquivos& arquivos, const std::string& engine) {
    const std::string sufixo = engine.empty() ? "" : " (" + engine + ")";
    const std::string motor = engine.empty() ? "" : engine + ", ";
    host::TF_Processar_Retorno form(database);
    host::AbreFormularioRetorno(form);
    host::TF_Processar_Retorno* pointer = &form;
    auto run = [&](const std::string& path, void (*entry)(host::TF_Processar_Retorno**) =
                                                &ex_processar_retorno_bradesco) {
        // Best of three: the machines this runs on change speed from one second to the next.
        double best = 0;
        for (int attempt = 0; attempt < 3; ++attempt) {
            form.Edit2.Text = path;
            const auto start = std::chrono::steady_clock::now();
            entry(&pointer);
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (attempt == 0 || took < best) best = took;
        }
        return best;
    };

    // Lookups only: memory stays where it was.
    const std::int64_t peakStart = platform::peakResidentBytes();
    const double unknownSeconds = run(arquivos.desconhecidos);
    const std::int64_t peakUnknown = platform::peakResidentBytes();
    std::printf("lookups only (%s%d unknown lines, %lld rows): %.0f lines/s, peak %.1f MB -> %.1f MB\n", motor.c_str(),
                kLines, static_cast<long long>(form.Q_Retorno.recordCount()), kLines / unknownSeconds,
                megabytes(peakStart), megabytes(peakUnknown));

    // Every line listed: memory grows by the result rows.
    const double seconds = run(arquivos.bradesco);
    const std::int64_t peakAfter = platform::peakResidentBytes();
    const std::int64_t listed = form.Q_Retorno.recordCount();
    if (listed != kLines) throw Error("listed " + std::to_string(listed) + " rows, expected " + std::to_string(kLines));
    std::printf("every line listed (%s%lld rows): %.3f s, peak %.1f MB (%.2f KB a row)\n", motor.c_str(),
                static_cast<long long>(listed), seconds, megabytes(peakAfter),
                static_cast<double>(peakAfter - peakUnknown) / 1024.0 / static_cast<double>(kLines));

    // The other readings of the same items; their peak includes the Bradesco rows they replace.
    for (const auto& [nome, path, entry] :
         {std::tuple{"cnab240", arquivos.cnab240, &ex_processar_retorno_cnab240},
          std::tuple{"hsbc", arquivos.hsbc, &ex_processar_retorno_hsbc},
          std::tuple{"santander", arquivos.santander, &ex_processar_retorno_santander},
          std::tuple{"itau", arquivos.itau, &ex_processar_retorno_itau},
          std::tuple{"unibanco", arquivos.unibanco, &ex_processar_retorno_unibanco},
          std::tuple{"safra", arquivos.safra, &ex_processar_retorno_safra}}) {
        const double took = run(path, entry);
        const std::int64_t listadas = form.Q_Retorno.recordCount();
        if (listadas != kLines)
            throw Error(std::string(nome) + " listed " + std::to_string(listadas) + " rows, expected " +
                        std::to_string(kLines));
        std::printf("retorno %s%s: %.0f lines/s, %.0f MB peak\n", nome, sufixo.c_str(), kLines / took,
                    megabytes(platform::peakResidentBytes()));
        std::fflush(stdout);
    }
    std::printf("retorno bradesco%s: %.0f lines/s, %.0f MB peak\n", sufixo.c_str(), kLines / seconds,
                megabytes(peakAfter));
    std::fflush(stdout);
}

}  // namespace

int main() {
    try {
        // No window: the library only needs an application object.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
        ui::ensureApplication();
        auto dir = std::filesystem::temp_directory_path() / "darvo-bench-retorno";
        std::filesystem::create_directories(dir);
        auto dbPath = (dir / "demo.db").string();
        const Arquivos arquivos{(dir / "RETORNO100K.RET").string(),           (dir / "DESCONHECIDOS100K.RET").string(),
                                (dir / "RETORNO100K-CNAB240.RET").string(),   (dir / "RETORNO100K-HSBC.RET").string(),
                                (dir / "RETORNO100K-SANTANDER.RET").string(), (dir / "RETORNO100K-ITAU.RET").string(),
                                (dir / "RETORNO100K-UNIBANCO.RET").string(),  (dir / "RETORNO100K-SAFRA.RET").string()};

        demo::createDemoDatabase(dbPath);
        db::Database database;
        database.open(dbPath);
        demo::registerModule(database);
        insertItems(database);
        writeReturnFile(arquivos.bradesco, kFirstItem);
        writeReturnFile(arquivos.desconhecidos, kFirstItem + kLines);  // no line matches
        writeCnab240File(arquivos.cnab240, "756");
        writeHsbcFile(arquivos.hsbc);
        writeCnab240File(arquivos.santander, "033");
        writeCnab240File(arquivos.itau, "341", "");
        writeUnibancoFile(arquivos.unibanco);
        writeSafraFile(arquivos.safra);

        fin::LibraryLoad();
        DBSync(nullptr, database.handle(), nullptr);
        mede(database, arquivos, "");

        if (const char* uri = bench::servidor()) {
            // The same files against the demo made on the server; the peak starts again from what the process holds.
            demo::createDemoDatabase(uri);
            db::Database servidor;
            servidor.open(uri);
            demo::registerModule(servidor);
            insertItems(servidor);
            // The server plans by the statistics it keeps of the tables, which it would otherwise take a while to
            // gather after the items came at once.
            exec(servidor, "ANALYZE");
            DBSync(nullptr, servidor.handle(), nullptr);
            database.close();
            if (!bench::reiniciaPico()) std::printf("(the peaks below include the embedded file's run)\n");
            mede(servidor, arquivos, "postgresql");
            LibExit();
            servidor.close();
        } else {
            LibExit();
            database.close();
        }
        std::filesystem::remove_all(dir);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench-retorno: %s\n", e.what());
        return 1;
    }
}
