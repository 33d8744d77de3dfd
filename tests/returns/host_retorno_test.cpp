// darvo-host retorno: the reference host loads the library with dlopen, opens its return form and prints the rows
// with the return kind, the caption and the button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bradesco_lines.h"

namespace {

// What one run of the host leaves: its exit code and the two output streams, kept apart because
// the tests check which stream a text goes to.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Runs the host through the shell and waits for it to end. The arguments are joined into the
// command as they are, so the shell splits them at blanks. dir must exist, since stderr is
// collected in a file there that each call overwrites.
Result host(const std::string& arguments, const std::filesystem::path& dir) {
    auto errPath = dir / "stderr.txt";
    // popen hands back stdout alone, so stderr is sent to a file and read once the process has
    // ended.
    std::string command = std::string(DARVO_HOST_PATH) + " " + arguments + " 2>" + errPath.string();
    // The deleter closes the pipe if something below throws; on the normal path it is released
    // first.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    // release() keeps the deleter from closing the pipe a second time. pclose waits for the
    // process, so the stderr file is complete when it is read below.
    int rc = pclose(pipe.release());
    std::ifstream errFile(errPath);
    std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
    // pclose returns a wait status, not the exit code; an exit with 1 would otherwise come out as
    // 256.
    return {WEXITSTATUS(rc), out, err};
}

// The tests share one folder and one demo database, made once for the suite, so a test sees
// whatever an earlier one left there.
class HostRetornoTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("darvo-host-retorno-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        db_ = (dir_ / "demo.db").string();
        ASSERT_EQ(host("init-demo --db " + db_, dir_).status, 0);
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

    // Writes the lines with CRLF endings under one fixed name, so a second call replaces the first
    // file. The stream is closed on return, before the caller starts the host.
    static std::string file(const std::vector<std::string>& lines) {
        auto path = (dir_ / "RETORNO.RET").string();
        std::ofstream out(path, std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
        return path;
    }

    static inline std::filesystem::path dir_;
    static inline std::string db_;
};

// Kind '2' is a payment confirmation, in which the first line pays and the second, with AG, is
// rejected.
TEST_F(HostRetornoTest, CsvHasTheColumnsOfQRetornoAndOneRowALine) {
    auto path = file(darvo::testing::bradesco::file('2', {{.numero = "D230101"}, {.numero = "D230102", .codigos = {"AG"}}}));
    auto r = host("retorno --db " + db_ + " --banco bradesco --arquivo " + path + " --formato csv", dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    std::string header = r.out.substr(0, r.out.find("\r\n"));
    // Every cell quoted, so no value is ever read as a formula or splits a row.
    EXPECT_EQ(header,
              "\"ID\",\"SITUACAO\",\"CGC\",\"FORNECEDOR\",\"BANCO\",\"AGENCIA\",\"DIGITO_AGENCIA\""
              ",\"CONTA_CORRENTE\",\"DIGITO_CONTA_CORRENTE\",\"CAMPO_TOTAL\",\"NUMERO_PAGAMENTO\""
              ",\"VALOR_DOCUMENTO\",\"VALOR_PAGAMENTO\",\"TIPO_DOCUMENTO\",\"FORMA_PAGAMENTO\",\"DATA_VENCIMENTO\""
              ",\"DATA_PAGAMENTO\",\"IR1\",\"IR2\",\"IR3\",\"IR4\",\"IR5\",\"NUMERO_TITULO\",\"TIPO\""
              ",\"CODIGO_BANCO\",\"ID_TITULO_PAGAR_MODALIDADE\",\"PROCESSAR\",\"AGENDAMENTO\"");
    // The leading CRLF ties the match to the start of a row and the closing one to its end, so a
    // column added at either side would fail here.
    EXPECT_NE(r.out.find("\r\n"
                         "\"1\",\"OK\",\"000123456789009\",\"JOAO CONCEICAO DA SILVA\",\"237\",\"01234\",\"5\",\"12345\",\"6\""
                         ",\"237/01234-5/12345-6\",\"230101\",\"1007.00\",\"1007.00\",\"1\",\"1\",\"11/03/2025\""
                         ",\"14/03/2025\",\"BW\",\"\",\"\",\"\",\"\",\"4587-1/2\",\"D\",\"\",\"230101\",\"\",\"\""
                         "\r\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\r\n\"2\",\"REJEITADO\","), std::string::npos) << r.out;
    // In CSV format stdout holds the table alone; the kind, the caption and the button go to
    // stderr.
    EXPECT_NE(r.err.find("Tipo_Retorno: 2\nLabel8: Confirmação de Pagamentos\nb_processa: habilitado"),
              std::string::npos)
        << r.err;
}

// A scheduling file whose one line is accepted with BD leaves nothing to process, so the button
// stays disabled, unlike in the CSV test.
TEST_F(HostRetornoTest, JsonAndTableCarryTheKindTheCaptionAndTheButton) {
    auto path = file(darvo::testing::bradesco::file('1', {{.numero = "D230101", .codigos = {"BD"}}}));
    auto json = host("retorno --db " + db_ + " --banco bradesco --arquivo " + path + " --formato json", dir_);
    ASSERT_EQ(json.status, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["Tipo_Retorno"], 1);
    EXPECT_EQ(parsed["Label8"], "Confirmação de Agendamento");
    EXPECT_EQ(parsed["b_processa"], false);
    ASSERT_EQ(parsed["Q_Retorno"].size(), 1u) << json.out;
    const auto& row = parsed["Q_Retorno"][0];
    EXPECT_EQ(row["NUMERO_PAGAMENTO"], "230101");
    EXPECT_EQ(row["VALOR_PAGAMENTO"], "1007.00");  // exact, two decimals
    // JSON gives dates as year-month-day and an empty column as null, where the CSV shows
    // 14/03/2025 and an empty cell.
    EXPECT_EQ(row["DATA_PAGAMENTO"], "2025-03-14");
    EXPECT_TRUE(row["CODIGO_BANCO"].is_null());

    // Without --formato the host prints the table, with the kind, caption and button on stdout.
    auto table = host("retorno --db " + db_ + " --banco bradesco --arquivo " + path, dir_);
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Tipo_Retorno: 1\nLabel8: Confirmação de Agendamento\nb_processa: desabilitado\n"),
              std::string::npos)
        << table.out;
}

TEST_F(HostRetornoTest, ARemittanceFileIsRefusedWithTheWarning) {
    auto lines = darvo::testing::bradesco::file('1', {{.numero = "D230101"}});
    // Just the header is replaced. Its second argument '0' marks a remittance, so the refusal
    // rests on the header and not on the valid detail after it.
    lines[0] = darvo::testing::bradesco::header('1', '0');
    auto r = host("retorno --db " + db_ + " --banco bradesco --arquivo " + file(lines) + " --formato csv", dir_);
    EXPECT_EQ(r.status, 1);  // refused, not cancelled: the run did not complete
    EXPECT_NE(r.err.find("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"), std::string::npos) << r.err;
    // If the first CRLF is also the last two characters, the output is a single line.
    EXPECT_EQ(r.out.find("\r\n"), r.out.size() - 2) << "only the header row: " << r.out;
}

// The remittance export writes the demo batch's file; given to the return, it is refused and nothing is listed.
TEST_F(HostRetornoTest, AFileTheRemittanceWroteIsRefused) {
    auto out = dir_ / "remessa";
    std::filesystem::create_directories(out);
    auto sent = host("remessa --db " + db_ + " --banco bradesco --pagamento 2301 --dir " + out.string(), dir_);
    ASSERT_EQ(sent.status, 0) << sent.out << sent.err;
    std::string written;
    for (const auto& entry : std::filesystem::directory_iterator(out))
        if (entry.path().extension() == ".REM") written = entry.path().string();
    // An empty name would make the next command fail for another reason than the one tested.
    ASSERT_FALSE(written.empty()) << sent.out << sent.err;

    auto r = host("retorno --db " + db_ + " --banco bradesco --arquivo " + written + " --formato json", dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("\"Q_Retorno\": []"), std::string::npos) << r.out;
}

TEST_F(HostRetornoTest, AConversionErrorExitsWithStatusOneAndKeepsTheRowsBeforeIt) {
    auto lines = darvo::testing::bradesco::file('2', {{.numero = "D230101"}, {.numero = "D230102", .efetiva = "20251301"}});
    auto r = host("retorno --db " + db_ + " --banco bradesco --arquivo " + file(lines) + " --formato csv", dir_);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("linha 3, posições 266-273 (DATA_PAGAMENTO): \"20251301\" não é uma data válida."),
              std::string::npos)
        << r.err;
    // Row 1 is still printed despite the error, and row 2 must be absent.
    EXPECT_NE(r.out.find("\r\n\"1\",\"OK\","), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("\r\n\"2\","), std::string::npos) << r.out;
}

TEST_F(HostRetornoTest, UnknownBankOrFormatIsAnError) {
    EXPECT_EQ(host("retorno --db " + db_ + " --banco nenhum --arquivo x", dir_).status, 1);
    EXPECT_EQ(host("retorno --db " + db_ + " --banco bradesco --arquivo x --formato xml", dir_).status, 1);
}

}  // namespace
