// darvo-host's command line: every value checked before the library is loaded, and a bad command line changes
// nothing in the database.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What one run of the host leaves behind. The two streams are kept apart because the tests rely on
// which one a message reaches.
struct Result {
    // The exit code alone, as WEXITSTATUS takes it from the wait status that pclose returns.
    int status;
    std::string out;
    std::string err;
};

// Runs the host without a runtime directory in its environment, as a bare session has none.
Result host(const std::string& arguments, const fs::path& dir) {
    // popen can read only standard output, so standard error goes to a file in the test's folder.
    // Each run overwrites it, so its text must be collected before the next run.
    const auto errPath = dir / "stderr.txt";
    // The shell splits this text, so the arguments and the paths in them reach the host unquoted
    // and must hold no spaces or shell characters.
    const std::string command =
        "env -u XDG_RUNTIME_DIR " + std::string(DARVO_HOST_PATH) + " " + arguments + " 2>" + errPath.string();
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    // fgets hands over at most 4095 characters and a closing NUL at a time; a longer line arrives
    // in pieces that are joined again in out.
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    // release() takes the stream from the unique_ptr, whose deleter would otherwise call pclose a
    // second time and whose result would be lost. pclose also waits for the process to end, so the
    // error file is complete when it is read below.
    const int rc = pclose(pipe.release());
    std::ifstream errFile(errPath);
    std::stringstream err;
    err << errFile.rdbuf();
    return {WEXITSTATUS(rc), out, err.str()};
}

// Reads the whole file as bytes and hashes it, so a change in content shows while a new timestamp
// does not. Compare the values only within one run of the test program: std::hash promises nothing
// beyond that.
std::size_t hashOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return std::hash<std::string>{}(bytes.str());
}

// One folder and one demo database serve the whole suite, made once before its first test. A test
// that changed the database would change what the later ones see.
class LinhaDeComando : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir_ = fs::temp_directory_path() / ("darvo-linha-" + std::to_string(getpid()));
        fs::create_directories(dir_);
        db_ = (dir_ / "demo.db").string();
        // A failed assertion returns from this function at once, leaving ret_ empty.
        ASSERT_EQ(host("init-demo --db " + db_, dir_).status, 0);
        // A return file that exists, so that in the cases using it only the value under test is
        // wrong.
        ret_ = std::string(DARVO_SOURCE_DIR) + "/erp/db/retorno/bradesco-pagamentos.ret";
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    static inline fs::path dir_;
    static inline std::string db_, ret_;
};

TEST_F(LinhaDeComando, ABadCommandLineExitsOneWithItsMessageAndLeavesTheDatabaseAsItWas) {
    // Each row breaks one thing and keeps the rest valid, so the message can be tied to its cause.
    // The table is built inside the test because db_ and ret_ are filled only at suite setup. For
    // the unwritable folder, the path goes through db_, a regular file, so no folder can be made
    // under it whatever the user's rights.
    const struct {
        const char* caso;
        std::string argumentos;
        const char* mensagem;
    } kCasos[] = {
        {"unknown command", "nada --db " + db_, "unknown command nada"},
        {"unknown option", "pagamentos --db " + db_ + " --formatt json", "not expected: json --formatt"},
        {"missing value", "remessa --db " + db_ + " --banco bradesco --pagamento", "--pagamento: 1 required"},
        {"missing option", "remessa --db " + db_ + " --banco bradesco", "--pagamento is required"},
        {"bad number", "remessa --db " + db_ + " --banco bradesco --pagamento 23O1", "--pagamento: not a number: 23O1"},
        {"zero", "boletos --db " + db_ + " --banco real --nota 0 --primeiro 1", "--nota: not a number: 0"},
        {"unknown bank", "remessa --db " + db_ + " --banco nenhum --pagamento 2301", "--banco: nenhum not in"},
        {"bank without a return", "retorno --db " + db_ + " --banco citibank --arquivo " + ret_, "--banco: citibank not in"},
        {"bad format", "retorno --db " + db_ + " --banco bradesco --arquivo " + ret_ + " --formato xml",
         "--formato: xml not in"},
        {"missing file", "retorno --db " + db_ + " --banco bradesco --arquivo " + (dir_ / "nao.ret").string(),
         "--arquivo: File does not exist"},
        {"missing database", "pagamentos --db " + (dir_ / "nao.db").string(), "--db: File does not exist"},
        {"unwritable folder", "remessa --db " + db_ + " --banco bradesco --pagamento 2301 --dir " + db_ + "/saida",
         "--dir: cannot write to"},
        {"bad language", "pagamentos --db " + db_ + " --idioma 4", "--idioma: 4 not in"},
        {"unknown layout", "explica --leiaute nenhum --arquivo " + ret_, "--leiaute: nenhum not in"},
        {"unknown layout to valida", "valida --leiaute nenhum --arquivo " + ret_, "--leiaute: nenhum not in"},
    };
    // Taken once before the loop: every case is held against the same starting state.
    const std::size_t antes = hashOf(db_);
    for (const auto& c : kCasos) {
        const Result r = host(c.argumentos, dir_);
        EXPECT_EQ(r.status, 1) << c.caso << "\n" << r.err;
        EXPECT_THAT(r.err, testing::HasSubstr(c.mensagem)) << c.caso;
        // The usage text must follow the error to standard error; standard output stays empty, so
        // a program reading it gets nothing it could take for data.
        EXPECT_THAT(r.err, testing::HasSubstr("Usage: darvo-host")) << c.caso;
        EXPECT_EQ(r.out, "") << c.caso;
        EXPECT_EQ(hashOf(db_), antes) << c.caso;
    }
}

TEST_F(LinhaDeComando, HelpAndVersionGoToStandardOutput) {
    Result r = host("--versao", dir_);
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(r.out, testing::StartsWith("darvo-host "));
    r = host("remessa --help", dir_);
    EXPECT_EQ(r.status, 0);
    for (const char* opcao : {"--db", "--banco", "--pagamento", "--dir", "--arquivo-alternativo", "--relatorio", "--nao"})
        EXPECT_THAT(r.out, testing::HasSubstr(opcao)) << opcao;
    EXPECT_EQ(r.err, "");
}

TEST_F(LinhaDeComando, SwitchesAndValuesMixInAnyOrderAndNothingStrayReachesStandardError) {
    Result r = host("pagamentos --enviados --formato csv --db " + db_, dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, testing::HasSubstr(R"("4501","451",)"));
    EXPECT_EQ(r.err, "");
    // host() removes XDG_RUNTIME_DIR, so a complaint about its absence would show in the empty
    // standard error expected here.
    r = host("gui --db " + db_ + " --captura " + (dir_ / "janela.png").string(), dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

TEST_F(LinhaDeComando, TransferenciasListsTheStoredTransfersNewestFirst) {
    const Result r = host("transferencias --db " + db_ + " --formato csv", dir_);
    EXPECT_EQ(r.status, 0) << r.err;
    // The full text is compared, so header, quoting, line ends and order all count. Dates run
    // downwards, but 901 comes before 902 within the same day; 900, a day older, is last. An
    // absent exchange value is an empty quoted field. The line ends stand outside the raw
    // literals, which would keep the backslashes as text.
    EXPECT_EQ(r.out,
              R"("sequencial_transferencia","data","conta_origem","conta_destino","valor","valor_cambio")" "\r\n"
              R"("901","31/12/2024","70010","70001","1000.00","6.187")" "\r\n"
              R"("902","31/12/2024","70002","70003","250.00","")" "\r\n"
              R"("900","30/12/2024","70001","70002","1500.00","")" "\r\n");
    EXPECT_EQ(host("transferencias --db " + db_ + " --formato xml", dir_).status, 1);
}

// explica on every committed dump's file prints that dump: the golden remittances and the demo return files.
TEST_F(LinhaDeComando, ExplicaPrintsTheCommittedDumps) {
    // Counts the dumps compared, as a loop that found none would otherwise pass.
    int vistos = 0;
    for (const fs::path& pasta : {fs::path(DARVO_FIXTURES_DIR) / "remessa", fs::path(DARVO_SOURCE_DIR) / "erp/db/retorno"}) {
        for (const auto& entry : fs::recursive_directory_iterator(pasta)) {
            const fs::path dump = entry.path();
            if (dump.extension() != ".txt") continue;
            // Without an argument, replace_extension drops the last extension: a dump named
            // bradesco-pagamentos.ret.txt gives bradesco-pagamentos.ret, whose layout is the first
            // 8 characters, bradesco.
            const fs::path arquivo = fs::path(dump).replace_extension();
            // The layout: the golden file's folder, or the demo file's name up to its first "-".
            const std::string leiaute = pasta.filename() == "remessa"
                                            ? arquivo.parent_path().filename().string()
                                            : arquivo.filename().string().substr(0, arquivo.filename().string().find('-'));
            const Result r = host("explica --leiaute " + leiaute + " --arquivo " + arquivo.string(), dir_);
            EXPECT_EQ(r.status, 0) << arquivo << "\n" << r.err;
            // Binary mode keeps the line ends as stored, so the comparison is byte for byte.
            std::ifstream in(dump, std::ios::binary);
            std::stringstream esperado;
            esperado << in.rdbuf();
            EXPECT_EQ(r.out, esperado.str()) << arquivo;
            ++vistos;
        }
    }
    EXPECT_GE(vistos, 4);
}

// valida passes every golden remittance and names line and positions of what a damaged copy breaks.
TEST_F(LinhaDeComando, ValidaPassesTheGoldenFilesAndNamesTheFaultsOfDamagedCopies) {
    int vistos = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(DARVO_FIXTURES_DIR) / "remessa")) {
        // The dumps lie beside the remittances in the same folders and are not remittances
        // themselves.
        if (!entry.is_regular_file() || entry.path().extension() == ".txt") continue;
        const std::string leiaute = entry.path().parent_path().filename().string();
        const Result r = host("valida --leiaute " + leiaute + " --arquivo " + entry.path().string(), dir_);
        EXPECT_EQ(r.status, 0) << entry.path() << "\n" << r.out << r.err;
        EXPECT_THAT(r.out, testing::HasSubstr("no fault")) << entry.path();
        ++vistos;
    }
    EXPECT_GE(vistos, 6);

    // One damage to one golden file: where it is made and what valida must then say.
    struct Caso {
        const char* caso;
        const char* leiaute;
        const char* arquivo;
        int linha;           // 1-based
        std::size_t posicao;  // 1-based; 0: cut the line's last character
        char novo;
        // Texts that must all appear in the output; other faults may be listed beside them.
        std::vector<std::string> faltas;
    };
    // In the wrong lot total, position 36 is the 13th of the 18 digits in positions 24-41, so
    // writing 7 over the 6 there turns 000000000000600000 into 000000000000700000.
    const std::vector<Caso> casos = {
        {"one character short", "cnab240", "cnab240/PG130300.REM", 3, 0, 0,
         {"line 3: segmento A: the line has 239 characters, the record 240"}},
        {"letter in a numeric field", "bradesco", "bradesco/PG130300.REM", 2, 3, 'X',
         {"line 2: positions 3-17", "expected digits"}},
        {"wrong lot count", "cnab240", "cnab240/PG130300.REM", 45, 23, '9',
         {"line 45: positions 18-23 (qtde_lotes): [000019], the file's records give 000010"}},
        {"wrong lot total", "cnab240", "cnab240/PG130300.REM", 7, 36, '7',
         {"line 7: positions 24-41 (valor_total_lote): [000000000000700000], the file's records give "
          "000000000000600000"}},
        {"wrong file total", "bradesco", "bradesco/PG130300.REM", 13, 24, '1',
         {"line 13: positions 8-24 (valor_total): [00000000002449981], the file's records give 00000000002449980"}},
        {"wrong detail sequence", "cnab240", "cnab240/PG130300.REM", 4, 13, '9',
         {"line 4: positions 9-13 (sequencia_lote): [00009], the file's records give 00002"}},
        {"a PAY record out of its sequence from 2", "citibank", "citibank/PG130300.REM", 2, 48, '9',
         {"line 2: positions 41-48 (sequencia): [00000009], the file's records give 00000003"}},
        {"a TRL counting another number of payments", "citibank", "citibank/PG130300.REM", 6, 18, '7',
         {"line 6: positions 4-18 (qtd_pagamentos): [000000000000007], the file's records give 000000000000005"}},
    };
    for (const Caso& c : casos) {
        std::ifstream in(fs::path(DARVO_FIXTURES_DIR) / "remessa" / c.arquivo, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        std::string texto = bytes.str();
        std::size_t inicio = 0;
        for (int l = 1; l < c.linha; ++l) inicio = texto.find('\n', inicio) + 1;
        const std::size_t fim = texto.find('\r', inicio);
        // Erasing just before the CR shortens a 240-character record to 239. Overwriting keeps the
        // length, so only the field's content is at fault; the 1 is taken off because positions
        // count from 1 and the string from 0.
        if (c.posicao == 0)
            texto.erase(fim - 1, 1);
        else
            texto[inicio + c.posicao - 1] = c.novo;
        const fs::path copia = fs::path(dir_) / "copia.rem";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the copy before the host opens it.
        std::ofstream(copia, std::ios::binary) << texto;
        const Result r = host(std::string("valida --leiaute ") + c.leiaute + " --arquivo " + copia.string(), dir_);
        // Faults in the file give the same exit code as a bad command line, but they are listed on
        // standard output, so the texts are looked for there.
        EXPECT_EQ(r.status, 1) << c.caso << "\n" << r.out << r.err;
        for (const std::string& falta : c.faltas) EXPECT_THAT(r.out, testing::HasSubstr(falta)) << c.caso;
    }
}

}  // namespace
