#pragma once
// A remittance run end to end, as a host makes it: a fresh demo database, the library's connection synchronised
// to it, the host's sending and confirmation forms, fixed clocks and scripted dialogs. Bank tests call the
// exported entry point through envia().
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "darvo/exports.h"
#include "darvo/host.h"
#include "erp/db/demo.h"
#include "erp/forms/remessa_forms.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "platform/values/clock.h"
#include "remittance/RecordLayout.h"
#include "support/test_database.h"

namespace darvo::testing {

using RemittanceEntry = void (*)(host::TF_Enviar_Pagamento_Banco**, host::TF_Enviar_Pagamento_Banco_Senha*);

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The records of a written file (Windows-1252, CR LF), as UTF-8 lines.
inline std::vector<std::string> registrosDoArquivo(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        out.push_back(cp1252::toUtf8(bytes.substr(start, end - start)));
        start = end + 2;
    }
    return out;
}

// Positions from..to of a record, counted in characters from 1.
inline std::string posicoesDe(const std::string& registro, int from, int to) {
    return utf8::substr(registro, static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

// A number field as written (zero-filled digits).
inline std::int64_t numero(const std::string& texto) { return std::stoll(texto); }

// The first record that begins with `tipo` and carries the number `item` at positions de..ate (an item's detail);
// a failure when there is none.
inline const std::string& registroDoItem(const std::vector<std::string>& registros, const std::string& tipo, int de,
                                         int ate, const std::string& item) {
    for (const std::string& l : registros)
        if (l.rfind(tipo, 0) == 0 && numero(posicoesDe(l, de, ate)) == numero(item)) return l;
    static const std::string nenhum;
    ADD_FAILURE() << "no " << tipo << " record of item " << item;
    return nenhum;
}

// A registered remittance layout by its export's name, or nullptr.
inline const fin::LayoutRecords* layoutNamed(std::string_view name) {
    for (const auto& l : fin::remittanceLayouts())
        if (l.name == name) return &l;
    return nullptr;
}

// Compares a written file with its golden file byte for byte, and the field-by-field dump of the golden file
// (made from the layout's record declarations) with the dump committed beside it. DARVO_UPDATE_GOLDEN=1 rewrites
// both, for review.
inline void expectGolden(const std::string& written, const std::filesystem::path& golden, std::string_view layout) {
    const fin::LayoutRecords* records = layoutNamed(layout);
    ASSERT_NE(records, nullptr) << layout;
    const std::filesystem::path dump = golden.string() + ".txt";
    if (std::getenv("DARVO_UPDATE_GOLDEN")) {
        writeBytes(golden, written);
        writeBytes(dump, fin::explainFile(written, *records));
    }
    const std::string expected = readBytes(golden);
    EXPECT_EQ(written.size(), expected.size()) << golden;
    EXPECT_TRUE(written == expected) << "the file differs from " << golden << "\n" << fin::explainFile(written, *records);
    EXPECT_EQ(fin::explainFile(expected, *records), readBytes(dump)) << "the dump beside " << golden << " is stale";
}

// Every line of a written file against its record's pictures: numeric fields hold digits (CNPJ fields also A-Z),
// blank fields blanks.
inline void expectPicturesFit(const std::string& written, std::string_view layout) {
    const fin::LayoutRecords* records = layoutNamed(layout);
    ASSERT_NE(records, nullptr) << layout;
    const std::vector<fin::RecordShape> shapes = records->records();
    const std::vector<std::string> lines = registrosDoArquivo(written);
    const std::vector<const fin::RecordShape*> recordOf = records->recordsOf(shapes, lines);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::size_t number = i + 1;
        const fin::RecordShape* record = recordOf[i];
        ASSERT_NE(record, nullptr) << "line " << number << ": " << line;
        EXPECT_EQ(fin::pictureFaults(line, *record), std::vector<std::string>{}) << "line " << number << ": " << line;
    }
}

class RemessaFixture : public ::testing::Test {
protected:
    // Workstation and server clocks of every run.
    static inline const DateTime kAgora = makeDateTime(2025, 3, 13, 10, 20, 30);

    static void SetUpTestSuite() { ui::ensureApplication(); }

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("darvo-remessa-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "remessa");
        database.open(testing_db::freshDemoDatabase(dir / "demo.db", dir / "demo.db"));
        demo::registerModule(database);
        database.setServerClock(kAgora);
        clock = std::make_unique<FixedClock>(kAgora);
        fin::LibraryLoad();
        DBSync(nullptr, database.handle(), nullptr);
        exec("update darvo_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = '" +
             (dir / "remessa").string() + "/'");
        form = host::criaFormEnvio(database);
        scoped = std::make_unique<ui::ScopedDialogs>(dialogs);
    }

    void TearDown() override {
        scoped.reset();
        form.reset();
        LibExit();
        clock.reset();
        database.close();
        for (const std::string& p : dialogs.problems()) ADD_FAILURE() << "dialogs: " << p;
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    // Runs an export on a batch as the sending form does: the batch picked, then the entry point called.
    void envia(RemittanceEntry entry, std::int64_t sequencialPagamento) {
        host::abrePagamentos(*form);
        ASSERT_TRUE(host::selecionaPagamento(*form, sequencialPagamento)) << sequencialPagamento;
        host::TF_Enviar_Pagamento_Banco* f = form.get();
        entry(&f, &confirmation);
    }

    // A batch's file under the day's first name, read back record by record; and the batch back to approved
    // without its file, for the next run.
    std::vector<std::string> enviaDemo(RemittanceEntry entry, std::int64_t lote) {
        esperaGerado("PG130300.REM");
        envia(entry, lote);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
    void desfaz(std::int64_t lote) {
        std::filesystem::remove(path("PG130300.REM"));
        exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null where sequencial_pagamento = " +
             std::to_string(lote));
    }

    // The dialogs of a generated file, and of a batch listed and cancelled.
    void esperaGerado(const std::string& nome) {
        dialogs.expectMessage(ui::MessageKind::Information, "Arquivo " + path(nome) + " gerado !");
    }
    void esperaCancelado() {
        dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For");
        dialogs.expectMessage(ui::MessageKind::Information, "Envio do arquivo cancelado !");
    }
    // A generated name that exists: choosing it again is warned about again, then a free name is written and
    // stored; the existing file is left as it was.
    void escolheOutroArquivo(RemittanceEntry entry, std::int64_t lote, const std::string& existente) {
        const std::string aviso =
            "O arquivo " + path(existente) + " já existe no diretório! Por favor, digite outro nome!";
        dialogs.expectMessage(ui::MessageKind::Warning, aviso)
            .expectOpenFile(path(existente))
            .expectMessage(ui::MessageKind::Warning, aviso)
            .expectOpenFile(path("outro.rem"))
            .expectMessage(ui::MessageKind::Information, "Arquivo " + path("OUTRO.REM") + " gerado !");
        envia(entry, lote);
        EXPECT_EQ(readBytes(path(existente)), "earlier");
        EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                        std::to_string(lote)),
                  "OUTRO");
    }
    std::string situacao(std::int64_t lote) {
        return value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                     std::to_string(lote));
    }

    void exec(const std::string& sql) {
        db::Query q(database);
        q.sql().setText(sql);
        q.execSQL();
    }
    // First column of the first row, as text.
    std::string value(const std::string& sql) {
        db::Query q(database);
        q.sql().setText(sql);
        q.open();
        return q.eof() ? std::string("<none>") : q.field(0).asString();
    }
    // The error log of the last run, ordered by title and text.
    std::vector<std::string> observacoesLog() {
        std::vector<std::string> out;
        db::Query q(database);
        q.sql().add("select observacao from darvo_fin.log_remessa_pagfor order by sequencial_titulo_pagar, observacao");
        q.open();
        for (; !q.eof(); q.next()) out.push_back(q.field(0).asString());
        return out;
    }
    std::string path(const std::string& name) const { return (dir / "remessa" / name).string(); }

    std::filesystem::path dir;
    db::Database database{"Host_Base"};
    std::unique_ptr<FixedClock> clock;
    std::unique_ptr<host::TF_Enviar_Pagamento_Banco> form;
    host::TF_Enviar_Pagamento_Banco_Senha confirmation;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<ui::ScopedDialogs> scoped;
};

}  // namespace darvo::testing
