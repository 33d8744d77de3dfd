// The check of a written remittance file, row by row of its tables for every bank and layout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "darvo/host.h"
#include "platform/db/database.h"
#include "platform/errors.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "remittance/Remessa.h"

namespace darvo::fin {
namespace {

// A record of `width` blanks with texts placed at 1-based positions.
std::string rec(int width, const std::map<int, std::string>& at) {
    // Each text overwrites as many characters as it has, so the record keeps its width while the
    // text ends inside it: "000001" at position 495 fills indexes 494 to 499, the last six of 500.
    // A longer text would lengthen the record.
    std::string r(static_cast<std::size_t>(width), ' ');
    for (const auto& [pos, text] : at) r.replace(static_cast<std::size_t>(pos - 1), text.size(), text);
    return r;
}

// A layout that writes nothing: the file comes from the test.
class SemRegistros final : public LeiauteRemessa {
public:
    std::string tag() const override { return "/*PRG #0000*/"; }
    void verificaItem(Remessa&) override {}
    void escreveRegistros(Remessa&) override {}
};

// The tests compare these texts whole with what the dialogs showed, including the \r inside them,
// so a change of wording in the check has to be repeated here.
const std::string kLength2 = "Arquivo com erro na linha 2 (Tamanho inválido).\rTente gerá-lo novamente!";
const std::string kLength1 = "Arquivo com erro na linha 1 (Tamanho inválido).\rTente gerá-lo novamente!";
const std::string kHeader = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
const std::string kLoteHeader = "Problemas com o Header do Lote, tente gerá-lo novamente!";
const std::string kSemTrailler =
    "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
const std::string kFaltamLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
const std::string kQuantidade =
    "A quantidade de títulos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const std::string kQuantidadeBB =
    "A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,\rnão confere com a quantidade gerada!";
const std::string kValor = "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!";
// t counts lines from 1: the Itaú row without a trailer expects 5, the last of the five records
// cnab240 builds.
std::string trailerLinha(int t) {
    return "Problemas com o registro Trailler(linha " + std::to_string(t) + ")! Tente gerá-lo novamente!";
}

// Rows are filled in the order of declaration, so a new field belongs at the end. The defaults
// give equal amounts and no messages, and an empty mensagens means that the file must pass.
struct Case {
    const char* name;
    std::int64_t banco;
    const char* leiaute;
    std::vector<std::string> linhas;
    std::int64_t detalhes;
    std::int64_t registros = 0;
    std::int64_t controle = 0;
    const char* gerado = "10.00";
    const char* esperado = "10.00";
    std::vector<std::string> mensagens = {};
};

// With two details the sequence runs 000001, 000002 and 000003, 000004. A negative trailerSeq
// stands for the right number; another value, or another headerSeq, makes a file that contradicts
// itself. The five zeros are fixed, so sequences must stay at one digit: an eighth detail would
// give the trailer seven characters and a length of 501.
std::vector<std::string> pagfor(int detalhes, int trailerSeq = -1, int headerSeq = 1) {
    std::vector<std::string> l{rec(500, {{1, "0"}, {495, "00000" + std::to_string(headerSeq)}})};
    for (int i = 0; i < detalhes; ++i) l.push_back(rec(500, {{1, "1"}, {495, "00000" + std::to_string(i + 2)}}));
    const int t = trailerSeq < 0 ? detalhes + 2 : trailerSeq;
    l.push_back(rec(500, {{1, "9"}, {495, "00000" + std::to_string(t)}}));
    return l;
}

// The character at position 8 tells the records apart: 0, 1, 3, 5 and the last one. Passing '5' as
// ultimo keeps five records of the right length but leaves the file without its closing 9.
std::vector<std::string> cnab240(const std::string& banco, char ultimo = '9') {
    return {rec(240, {{1, banco}, {8, "0"}}), rec(240, {{1, banco}, {8, "1"}}), rec(240, {{1, banco}, {8, "3"}}),
            rec(240, {{1, banco}, {8, "5"}}), rec(240, {{1, banco}, {8, std::string(1, ultimo)}})};
}

class ValidaArquivo : public ::testing::Test {
protected:
    // The in-memory database needs no tables, since the only query run on it selects its own
    // parameters.
    void SetUp() override {
        database.open(":memory:");
        // One folder per test: ctest runs the tests of this program in parallel processes.
        dir = std::filesystem::temp_directory_path() /
              ("darvo-valida-arquivo-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs the check on the lines of a case; returns the messages shown.
    std::vector<std::string> check(const Case& c) {
        // The check learns the bank and the layout from this query, so one row made of the two
        // parameters replaces a real payment. Both must be set before the query is opened.
        host::TF_Enviar_Pagamento_Banco form(database);
        form.Q_Pagamento.sql().add("select :b codigo_banco, :l LEIAUTE_PAGFOR");
        form.Q_Pagamento.paramByName("b").asInteger(c.banco);
        form.Q_Pagamento.paramByName("l").asString(c.leiaute);
        form.Q_Pagamento.open();
        host::TF_Enviar_Pagamento_Banco_Senha confirmation;
        confirmation.QtdeRegistros = c.registros;
        confirmation.QtdeControle = c.controle;
        confirmation.ValorGerado = Money::parse(c.gerado).value();
        confirmation.ValorEsperado = Money::parse(c.esperado).value();
        const std::string path = (dir / "PG010100.REM").string();
        {
            // The inner block closes the stream, so the whole file is on disk before the check
            // reads it. Binary mode keeps "\r\n" as written on every platform, and opening
            // truncates what the previous case left under the same name.
            std::ofstream out(path, std::ios::binary);
            for (const std::string& l : c.linhas) out << l << "\r\n";
        }
        SemRegistros leiaute;
        Remessa remessa(leiaute, form, confirmation);
        remessa.defineArquivo(path, "PG010100");
        remessa.QtdeDetalhes = c.detalhes;
        // The expected messages are queued before the check runs, and the dialogs stay installed
        // until the function returns.
        ui::ScriptedDialogs dialogs;
        for (const std::string& m : c.mensagens) dialogs.expectMessage(ui::MessageKind::Information, m);
        ui::ScopedDialogs scope(dialogs);
        remessa.ValidaArquivoRemessa();
        // The flag is 1 however many messages were shown: the empty detail in
        // AnUnreadableLineIsNamed shows two.
        EXPECT_EQ(remessa.ErroArquivo, c.mensagens.empty() ? 0 : 1) << c.name;
        for (const std::string& p : dialogs.problems()) ADD_FAILURE() << c.name << ": " << p;
        return dialogs.shownTexts("Information");
    }

    db::Database database{"Valida_Base"};
    std::filesystem::path dir;
};

TEST_F(ValidaArquivo, EveryBanksRows) {
    std::vector<std::string> curto = pagfor(2);
    curto[1].erase(100, 1);  // one character short
    // The last record keeps its width and its sequence 000004; only its type changes, so nothing
    // but the missing trailer can be at fault.
    std::vector<std::string> semTrailer = pagfor(2);
    semTrailer.back()[0] = '1';

    std::vector<std::string> unibanco = {rec(320, {{1, "0"}, {315, "000001"}}), rec(320, {{1, "1"}, {315, "000002"}}),
                                         rec(320, {{1, "9"}, {315, "000003"}})};
    std::vector<std::string> unibancoHeader = unibanco;
    unibancoHeader[0][0] = '1';
    // The 37-character XYZ line passes because only PAY and TRL records are measured. The trailer
    // holds 3 in a file of four lines, itself included; the copy below says 5 and must be reported
    // as missing lines.
    std::vector<std::string> citi = {rec(600, {{1, "PAY"}}), rec(600, {{1, "PAY"}}), rec(37, {{1, "XYZ"}}),
                                     rec(100, {{1, "TRL"}, {4, "000000000000003"}})};
    std::vector<std::string> citiContagem = citi;
    citiContagem.back().replace(3, 15, "000000000000005");

    // Several rows carry a second fault to prove where the check stops. The bad PagFor header
    // comes with 9 details against 2 and amounts of 1 and 2, yet only the header is reported. Bank
    // 104 has no trailer and a wrong count but passes, as neither is checked there. The trailer
    // saying 5 in a file of four lines gives the missing-lines text. 10.004 and 10.001 are both
    // 10.00 to the cent, while 10.01 and 10.00 differ.
    const Case cases[] = {
        {"PagFor: a clean file", 237, "CNAB 500", pagfor(2), 2},
        {"PagFor: a record one character short", 237, "CNAB 500", curto, 2, 0, 0, "10.00", "10.00", {kLength2}},
        {"PagFor: details miscounted", 237, "CNAB 500", pagfor(2), 3, 0, 0, "10.00", "10.00", {kQuantidade}},
        {"PagFor: no trailer", 237, "CNAB 500", semTrailer, 2, 0, 0, "10.00", "10.00", {kSemTrailler}},
        {"PagFor: the trailer counts more lines", 237, "CNAB 500", pagfor(2, 5), 2, 0, 0, "10.00", "10.00",
         {kFaltamLinhas}},
        {"PagFor: a bad header ends the check", 237, "CNAB 500", pagfor(2, 4, 2), 9, 0, 0, "1", "2", {kHeader}},
        {"amounts equal to the cent pass", 237, "CNAB 500", pagfor(2), 2, 0, 0, "10.004", "10.001"},
        {"amounts a cent apart fail", 237, "CNAB 500", pagfor(2), 2, 0, 0, "10.01", "10.00", {kValor}},
        {"Itaú: a clean file", 341, "CNAB 240", cnab240("341"), 1, 5, 4},
        {"Itaú: no trailer", 341, "CNAB 240", cnab240("341", '5'), 1, 5, 4, "10.00", "10.00", {trailerLinha(5)}},
        {"Itaú: a bad lot header", 341, "CNAB 240",
         {rec(240, {{1, "341"}, {8, "0"}}), rec(240, {{1, "341"}, {8, "3"}})}, 1, 0, 0, "10.00", "10.00", {kLoteHeader}},
        {"Bradesco CNAB 240: counts", 237, "CNAB 240", cnab240("237"), 2, 5, 4, "10.00", "10.00", {kQuantidade}},
        {"Banco do Brasil: its count message", 1, "CNAB 240", cnab240("001"), 2, 5, 4, "10.00", "10.00",
         {kQuantidadeBB}},
        {"HSBC: no trailer", 399, "CNAB 240", cnab240("399", '5'), 1, 5, 4, "10.00", "10.00", {kSemTrailler}},
        {"CNAB 240 of another bank: lengths and amount only", 104, "CNAB 240", cnab240("104", '5'), 7},
        {"Unibanco: a clean file", 409, "CNAB 320", unibanco, 3, 2, 1},
        {"Unibanco: header", 409, "CNAB 320", unibancoHeader, 3, 2, 1, "10.00", "10.00",
         {"Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!"}},
        {"Citibank: PAY and TRL measured, others not", 745, "", citi, 0},
        {"Citibank: the trailer's count", 745, "", citiContagem, 0, 0, 0, "10.00", "10.00", {kFaltamLinhas}},
        {"a layout known by its name only", 999, "CNAB 400", {rec(400, {}), rec(400, {})}, 0},
        {"an unknown bank and layout fails its first record", 999, "CNAB 999", {rec(400, {})}, 0, 0, 0, "10.00",
         "10.00", {kLength1}},
    };
    // The whole list is compared, so an extra message, a missing one or another order fails the
    // row.
    for (const Case& c : cases) EXPECT_EQ(check(c), c.mensagens) << c.name;
}

// A position the check reads as an integer that holds none ends the check naming the line, as a wrong length
// does; the run goes on unsent instead of failing with the conversion's text.
TEST_F(ValidaArquivo, AnUnreadableLineIsNamed) {
    auto ilegivel = [](int n) {
        return "Arquivo com erro na linha " + std::to_string(n) + " (valor não numérico).\rTente gerá-lo novamente!";
    };
    std::vector<std::string> letras = pagfor(1);
    letras.back().replace(494, 6, "00003X");
    std::vector<std::string> cortada = pagfor(2);
    cortada[2] = "";  // a line cut to nothing: its length is reported first, then the line that cannot be read
    std::vector<std::string> semBanco = cnab240("341");
    semBanco[0].replace(0, 3, "   ");
    const std::vector<Case> cases = {
        {"PagFor: letters in the trailer's sequence", 237, "CNAB 500", letras, 1, 0, 0, "10.00", "10.00", {ilegivel(3)}},
        {"PagFor: an empty detail", 237, "CNAB 500", cortada, 2, 0, 0, "10.00", "10.00",
         {"Arquivo com erro na linha 3 (Tamanho inválido).\rTente gerá-lo novamente!", ilegivel(3)}},
        {"CNAB 240: a header without its bank", 341, "CNAB 240", semBanco, 1, 5, 4, "10.00", "10.00", {ilegivel(1)}},
    };
    for (const Case& c : cases) EXPECT_EQ(check(c), c.mensagens) << c.name;
}

// Leading zeros do not make the number octal, and leading blanks are skipped. A trailing blank, a
// lone sign, a hexadecimal prefix or an empty text is an error rather than zero.
TEST(LeInteiro, AsTheFileCheckReadsIntegers) {
    EXPECT_EQ(LeInteiro("000123"), 123);
    EXPECT_EQ(LeInteiro("  42"), 42);
    EXPECT_EQ(LeInteiro("-7"), -7);
    for (const char* bad : {"", " ", "12 ", "1a", "+", "0x1"}) EXPECT_THROW(LeInteiro(bad), Error) << bad;
}

}  // namespace
}  // namespace darvo::fin
