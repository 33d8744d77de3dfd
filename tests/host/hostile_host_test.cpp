// The reference host as a careless user or an attacker would drive it: values that would forge a bank file,
// links and files at the file's name, two runs of one batch, a run killed half-way, files that never end, and
// outputs that would be read as formulas or drive a terminal. Each ends in a sound state with a clear status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>
#include <QStringList>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "dataset_output.h"
#include "erp/db/demo.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out, err;
};

Result host(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(DARVO_HOST_PATH), args);
    p.waitForFinished(300000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class HostHostil : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("darvo-host-hostil-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "saida");
        db = (dir / "demo.db").string();
        ASSERT_EQ(host({"init-demo", "--db", q(db)}).status, 0);
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(dir);
    }
    static QString q(const std::string& s) { return QString::fromStdString(s); }
    static QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

    void exec(const std::string& sql, const std::string& texto = {}) {
        darvo::db::Database base;
        base.open(db);
        darvo::demo::registerModule(base);
        darvo::db::Query query(base);
        query.sql().setText(sql);
        if (!texto.empty()) query.paramByName("texto").asString(texto);
        query.execSQL();
    }
    std::string situacao(int lote) {
        darvo::db::Database base;
        base.open(db);
        darvo::db::Query query(base);
        query.sql().setText("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                            std::to_string(lote));
        query.open();
        return query.field(0).asString();
    }
    // `n` more items of a batch, copies of one of its items under new keys.
    void itens(int lote, int item, int n) {
        darvo::db::Database base;
        base.open(db);
        base.startTransaction();
        darvo::db::Query query(base);
        query.sql().setText("insert into darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, "
                            "sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto) "
                            "select :k, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade, "
                            "valor_bruto from darvo_fin.item_pagamento_eletronico where sequencial_item_pagamento = " +
                            std::to_string(item));
        for (int k = 0; k < n; ++k) {
            query.paramByName("k").asInteger(90000000 + lote * 100000 + k);
            query.execSQL();
        }
        base.commit();
    }
    QStringList remessa(const std::string& banco, int lote) {
        return {"remessa", "--db", q(db), "--banco", q(banco), "--pagamento", QString::number(lote), "--dir",
                q(dir / "saida")};
    }
    std::vector<std::string> saida() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir / "saida")) out.push_back(e.path().filename().string());
        return out;
    }
    // The name the day's first file of a payment date takes.
    static std::string primeiroNome() {
        const std::time_t t = std::time(nullptr);
        std::tm local{};
        localtime_r(&t, &local);
        char nome[32];
        std::snprintf(nome, sizeof nome, "PG%02d%02d00.REM", local.tm_mday, local.tm_mon + 1);
        return nome;
    }

    fs::path dir;
    std::string db;
};

TEST_F(HostHostil, InitDemoLeavesAnExistingFileAsItWasUnlessToldToReplaceIt) {
    const fs::path texto = dir / "notas.txt";
    std::ofstream(texto, std::ios::binary) << "minhas notas\n";
    for (const fs::path& alvo : {texto, fs::path(db)}) {
        const std::string antes = readAll(alvo);
        const Result r = host({"init-demo", "--db", q(alvo)});
        EXPECT_EQ(r.status, 1) << alvo;
        EXPECT_NE(r.err.find("--substituir"), std::string::npos) << r.err;
        EXPECT_EQ(readAll(alvo), antes) << alvo;
    }
    EXPECT_EQ(host({"init-demo", "--db", q(db), "--substituir"}).status, 0);
}

// Values the file cannot carry: the batch is listed with the field named and not sent; the host says so (1).
TEST_F(HostHostil, AFailedRemittanceExitsOneAndWritesNothing) {
    struct Case {
        const char* name;
        const char* banco;
        int lote;
        std::string sql, texto, listado;
    };
    const std::string segmento = "7560001300001A000000756030690000000987651 " + std::string(197, '9');
    const std::vector<Case> cases = {
        {"a state forging a credit record", "cnab240", 4001,
         "update darvo_mat.fornecedor set uf = :texto where codigo_fornecedor = 4001",
         "PR" + std::string(113, ' ') + "\r\n" + segmento + "\r\n" + std::string(127, ' '),
         "O campo UF_FORNECEDOR contém quebra de linha!"},
        {"a negative amount", "bradesco", 2301,
         "update darvo_fin.item_pagamento_eletronico set valor_bruto = -5 where sequencial_item_pagamento = 230103", "",
         "O campo valor_pagamento não aceita valor negativo (-5,00)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(c.sql, c.texto);
        const Result r = host(remessa(c.banco, c.lote));
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_NE(r.err.find(c.listado), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("Envio do arquivo cancelado !"), std::string::npos) << r.err;
        EXPECT_TRUE(saida().empty());
        EXPECT_EQ(situacao(c.lote), "A");
    }
}

// A link at the file's name is a file that exists: asked about, never followed; an alternative file that exists
// too is answered once, then the dialog is cancelled instead of asking for ever.
TEST_F(HostHostil, ALinkAtTheNameIsLeftAloneAndTheAlternativeIsAnsweredOnce) {
    const fs::path alvo = dir / "alvo.txt";
    std::ofstream(alvo, std::ios::binary) << "alvo";
    fs::create_symlink(alvo, dir / "saida" / primeiroNome());
    Result r = host(remessa("bradesco", 2301));
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(readAll(alvo), "alvo");
    EXPECT_TRUE(fs::is_symlink(dir / "saida" / primeiroNome()));

    const fs::path outro = dir / "saida" / "OUTRO.REM";
    std::ofstream(outro, std::ios::binary) << "outro";
    QStringList args = remessa("bradesco", 2301);
    args << "--arquivo-alternativo" << q(outro);
    r = host(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_EQ(readAll(alvo), "alvo");
    EXPECT_EQ(readAll(outro), "outro");
    EXPECT_EQ(situacao(2301), "A");
}

// Two runs of one batch at once: one file, one run that sends it, the other told the batch is sent.
TEST_F(HostHostil, TwoRunsOfOneBatchSendOneFile) {
    itens(2301, 230103, 3000);
    auto um = std::async(std::launch::async, [&] { return host(remessa("bradesco", 2301)); });
    auto outro = std::async(std::launch::async, [&] { return host(remessa("bradesco", 2301)); });
    const Result a = um.get(), b = outro.get();
    EXPECT_EQ(a.status + b.status, 1) << a.err << "\n---\n" << b.err;
    EXPECT_EQ(saida(), std::vector<std::string>{primeiroNome()});
    EXPECT_EQ(situacao(2301), "E");
}

// A run killed while it writes leaves no file under the name and the batch approved; the next run sends it.
TEST_F(HostHostil, ARunKilledMidFileLeavesNoFile) {
    itens(4001, 400101, 40000);
    QProcess p;
    QStringList args = remessa("cnab240", 4001);
    p.start(QStringLiteral(DARVO_HOST_PATH), args);
    bool escrevendo = false;
    for (int i = 0; i < 60000 && !escrevendo && p.state() != QProcess::NotRunning; ++i) {
        for (const std::string& nome : saida())
            if (nome.rfind("." + primeiroNome(), 0) == 0) escrevendo = true;
        if (!escrevendo) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(escrevendo) << p.readAllStandardError().toStdString();
    p.kill();
    p.waitForFinished();
    for (const std::string& nome : saida()) EXPECT_NE(nome, primeiroNome());
    EXPECT_EQ(situacao(4001), "A");

    const Result r = host(remessa("cnab240", 4001));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "saida" / primeiroNome()));
    EXPECT_EQ(situacao(4001), "E");
}

// What is not a plain file is refused at once, never read for ever nor waited on.
TEST_F(HostHostil, ReturnsRefuseWhatIsNotAFile) {
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& arquivo : {std::string("/dev/zero"), fifo.string()}) {
        const auto inicio = std::chrono::steady_clock::now();
        const Result r = host({"retorno", "--db", q(db), "--banco", "cnab240", "--arquivo", q(arquivo)});
        EXPECT_EQ(r.status, 1) << arquivo;
        EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << r.err;
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10)) << arquivo;
    }
}

// Return lines of another length are told after the run, never dropped in silence; a file with no line of the
// layout's length is refused before anything is listed; lines ended by a CR alone read as lines.
TEST_F(HostHostil, ReturnLinesOfAnotherLengthAreToldAndForeignFilesRefused) {
    const fs::path demo = darvo::demo::escreveArquivoRetorno("cnab240-pagamentos.ret", dir);
    const std::string bytes = readAll(demo);
    auto retorno = [&](const std::string& nome, const std::string& conteudo) {
        const fs::path arquivo = dir / nome;
        std::ofstream(arquivo, std::ios::binary) << conteudo;
        return host({"retorno", "--db", q(db), "--banco", "cnab240", "--arquivo", q(arquivo), "--formato", "csv"});
    };
    const Result inteiro = retorno("inteiro.ret", bytes);
    ASSERT_EQ(inteiro.status, 0) << inteiro.err;
    EXPECT_EQ(inteiro.err.find("ignoradas"), std::string::npos) << inteiro.err;

    std::string soCR = bytes;
    for (std::size_t at = soCR.find("\r\n"); at != std::string::npos; at = soCR.find("\r\n", at)) soCR.erase(at + 1, 1);
    const Result cr = retorno("cr.ret", soCR);
    EXPECT_EQ(cr.status, 0) << cr.err;
    EXPECT_EQ(cr.out, inteiro.out);

    std::string cortado = bytes;
    std::size_t fim = 0;
    for (int linha = 0; linha < 3; ++linha) fim = cortado.find("\r\n", linha ? fim + 2 : 0);
    cortado.erase(fim - 5, 5);  // the third line, 5 short
    const Result curto = retorno("cortado.ret", cortado);
    EXPECT_EQ(curto.status, 0) << curto.err;
    EXPECT_NE(curto.err.find("1 linhas ignoradas: tamanho diferente de 240"), std::string::npos) << curto.err;

    std::string aleatorio;
    for (int i = 0; i < 5000; ++i) aleatorio += static_cast<char>((i * 7919 + 13) % 251);
    const Result estranho = retorno("aleatorio.ret", aleatorio);
    EXPECT_EQ(estranho.status, 1) << estranho.err;
    EXPECT_NE(estranho.err.find("nenhuma linha tem 240 posições"), std::string::npos) << estranho.err;
    EXPECT_EQ(estranho.out.find("\r\n"), estranho.out.size() - 2) << "only the header row: " << estranho.out;
}

TEST(SaidaDeDados, CsvCellsAreQuotedEscapedAndNeverFormulas) {
    struct Case {
        std::string value, cell;
    };
    const std::vector<Case> cases = {
        {"ACME", R"c("ACME")c"},
        {"", R"c("")c"},
        {R"c(diz "oi", e sai)c", R"c("diz ""oi"", e sai")c"},
        {std::string("a\0b", 3), R"c("a\x00b")c"},
        {"\x1b[2Jlimpa", R"c("\x1b[2Jlimpa")c"},
        {"linha\r\noutra\tfim", R"c("linha\r\noutra\tfim")c"},
        {"=HYPERLINK(\"x\")", R"c("'=HYPERLINK(""x"")")c"},
        {"+1+1", R"c("'+1+1")c"},
        {"-2+3", R"c("'-2+3")c"},
        {"@SUM(A1)", R"c("'@SUM(A1)")c"},
        {"-5.00", R"c("-5.00")c"},  // a number stays a number
        {"+12", R"c("+12")c"},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::host::csvCell(c.value), c.cell) << c.value;
    EXPECT_EQ(darvo::host::escapeControls("nome\x1b]0;titulo\x07\x7f"), R"c(nome\x1b]0;titulo\x07\x7f)c");
}

// JSON carries no raw control byte either: the dump escapes those below 0x20, DEL is escaped on top of it.
TEST(SaidaDeDados, JsonEscapesEveryControlCharacter) {
    nlohmann::ordered_json row;
    row["nome"] = "a\x1b[2Jb\x7f\x01";
    const std::string text = darvo::host::jsonText(row);
    EXPECT_EQ(text, "{\n  \"nome\": \"a\\u001b[2Jb\\u007f\\u0001\"\n}");
    EXPECT_EQ(nlohmann::json::parse(text)["nome"], row["nome"]);
}

}  // namespace
