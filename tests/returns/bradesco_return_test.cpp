// The Bradesco PagFor return end to end through ex_processar_retorno_bradesco, on the demo database (batch 2301,
// and the applied item 300101 and the tracked title 300102 of the return seed).
#include <gtest/gtest.h>

#include "bradesco_lines.h"
#include "frame/Exportacoes.h"
#include "platform/errors.h"
#include "return_fixture.h"

namespace darvo::testing {
namespace {

using bradesco::Detail;

// The columns a case checks; others are checked by the tests below the table.
struct Expected {
    // ID counts detail lines from 1, listed or not. In the case with seven lines, D230104 stands
    // third and sixth, so the expected IDs are 3 and 6 and the five lines that match nothing leave
    // gaps.
    std::string id;
    // Empty when the line has a zero effective date: such a line is still listed, but as neither
    // OK nor REJEITADO.
    std::string situacao;
    // Filled only with an OK verdict in these cases; a rejected line expects an empty date even
    // though the file carries one.
    std::string dataPagamento;
    // Text, not a number: a transfer keeps its leading zeros, as in 000000000230111. It can also
    // differ from modalidade: the tracked title 300102 has no payment item, so it expects "0" here
    // and "300102" there.
    std::string numeroPagamento;
    std::string tipo = "D";
    std::string modalidade;  // ID_TITULO_PAGAR_MODALIDADE
};

// One generated file and the form state it must leave. The details go between a header of the
// given kind and a trailer, so an empty list gives a file of two lines.
struct Case {
    const char* name;
    char kind;  // header position 68
    std::vector<Detail> details;
    std::vector<Expected> rows;
    // Expected state of b_processa. For kinds 0 and 2 it is true even with no rows; for kind 1 it
    // is true only when a dated line was rejected, since a fully accepted schedule leaves nothing
    // to process.
    bool button;
    // The kind digit as a number: '0', '1' and '2' give 0, 1 and 2. Kinds 0 and 2 share a label,
    // so the label alone would not tell them apart.
    int tipoRetorno;
    const char* label;
};

// Caption expected for kinds 0 and 2; kind 1 expects the one below.
const char* const kPagamentos = "Confirmação de Pagamentos";
const char* const kAgendamento = "Confirmação de Agendamento";

// Fields a case leaves out take the defaults of Detail, and the expectations lean on them: a line
// given by its number alone is expected as OK on 14/03/2025. Changing those defaults therefore
// changes the outcome of many cases. The same code can also turn on the kind: BD alone is OK under
// '1' and REJEITADO under '2'.
const Case kCases[] = {
    {"scheduling, every dated line BD or HA: OK and nothing to process", '1',
     {{.numero = "D230101", .codigos = {"BD"}}, {.numero = "D230102", .codigos = {"00", "HA"}},
      {.numero = "D230103", .efetiva = "00000000", .codigos = {"ZZ"}}},
     {{"1", "OK", "14/03/2025", "230101", "D", "230101"},
      {"2", "OK", "14/03/2025", "230102", "D", "230102"},
      {"3", "", "", "230103", "D", "230103"}},
     false, 1, kAgendamento},
    {"scheduling, one line without BD or HA: REJEITADO and the button enabled", '1',
     {{.numero = "D230101", .codigos = {"BD"}}, {.numero = "D230102", .codigos = {"AG"}}},
     {{"1", "OK", "14/03/2025", "230101", "D", "230101"}, {"2", "REJEITADO", "", "230102", "D", "230102"}},
     true, 1, kAgendamento},
    {"scheduling, HF is a payment, and BD with HF too", '1',
     {{.numero = "D230101", .codigos = {"HF"}}, {.numero = "D230102", .codigos = {"BD", "HF"}},
      {.numero = "D230103", .codigos = {"HF", "AG"}}},
     {{"1", "OK", "14/03/2025", "230101", "D", "230101"},
      {"2", "OK", "14/03/2025", "230102", "D", "230102"},
      {"3", "OK", "14/03/2025", "230103", "D", "230103"}},
     false, 1, kAgendamento},
    {"payment, BD alone is rejected; BW and HF are paid; any code position counts", '2',
     {{.numero = "D230101", .codigos = {"BD"}}, {.numero = "D230102", .codigos = {"00", "00", "00", "00", "BW"}},
      {.numero = "D230105", .codigos = {"HF"}}, {.numero = "D230106", .codigos = {"HA"}}},
     {{"1", "REJEITADO", "", "230101", "D", "230101"},
      {"2", "OK", "14/03/2025", "230102", "D", "230102"},
      {"3", "OK", "14/03/2025", "230105", "D", "230105"},
      {"4", "REJEITADO", "", "230106", "D", "230106"}},
     true, 2, kPagamentos},
    {"payment kind 0 is a payment confirmation", '0',
     {{.numero = "D230101", .codigos = {"BW"}}},
     {{"1", "OK", "14/03/2025", "230101", "D", "230101"}},
     true, 0, kPagamentos},
    {"modality 30: by tracking code; its payment item, or 0 when the title has none", '2',
     {{.numero = "RST2503140000001", .modalidade = "30"}, {.numero = "RST2503140009999", .modalidade = "30"},
      {.numero = "RST0000000000000", .modalidade = "30"}},
     {{"1", "OK", "14/03/2025", "230107", "X", "230107"}, {"2", "OK", "14/03/2025", "0", "X", "300102"}},
     true, 2, kPagamentos},
    {"transfer: marker T and fifteen digits, leading zeros kept, modality key 0", '2',
     {{.numero = "T000000000230111", .codigos = {"BW"}}},
     {{"1", "OK", "14/03/2025", "000000000230111", "T", "0"}},
     true, 2, kPagamentos},
    {"transfer of modality 30: a transfer item, numbered by Q_LocalizaPagamento with the key 0 it keeps", '2',
     {{.numero = "T000000000230111", .modalidade = "30", .codigos = {"BW"}}},
     {{"1", "OK", "14/03/2025", "0", "T", "0"}},
     true, 2, kPagamentos},
    {"no marker: positions 120-135 are one number, listed as X", '2',
     {{.numero = "0000000000230102", .modalidade = "02"}, {.numero = " 230103", .modalidade = "03"}},
     {{"1", "OK", "14/03/2025", "0000000000230102", "X", "230102"},
      {"2", "OK", "14/03/2025", "230103", "X", "230103"}},
     true, 2, kPagamentos},
    {"unmatched, applied and unknown lines leave gaps in ID; the same item twice is listed twice", '2',
     {{.numero = "D999999"}, {.numero = "D300101"}, {.numero = "D230104"}, {.numero = "DABC"},
      {.numero = "T230101"}, {.numero = "D230104"}, {.numero = "                "}},
     {{"3", "OK", "14/03/2025", "230104", "D", "230104"}, {"6", "OK", "14/03/2025", "230104", "D", "230104"}},
     true, 2, kPagamentos},
    {"a zero effective date lists the line with no verdict", '2',
     {{.numero = "D230101", .efetiva = "00000000", .codigos = {"BW"}}},
     {{"1", "", "", "230101", "D", "230101"}},
     true, 2, kPagamentos},
    {"a scheduling file with no dated line leaves the button disabled", '1',
     {{.numero = "D230101", .efetiva = "00000000", .codigos = {"AG"}}},
     {{"1", "", "", "230101", "D", "230101"}},
     false, 1, kAgendamento},
    {"only a header and a trailer", '2', {}, {}, true, 2, kPagamentos},
    {"only a header and a trailer of a scheduling file", '1', {}, {}, false, 1, kAgendamento},
};

// The form, the database host and the helpers that write files and read back rows come from
// ReturnFixture; this class only fixes which entry point is run.
class BradescoReturnTest : public ReturnFixture {
protected:
    // Exceptions from the entry point must pass through here, because the refusal and error tests
    // catch them around this call.
    void runBradesco(const std::string& path) { run(ex_processar_retorno_bradesco, path); }
};

// All cases run on the same form, one after another, so each also depends on the run replacing the
// rows, label and kind left by the case before it.
TEST_F(BradescoReturnTest, CasesThroughTheEntryPoint) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        form_->b_processa.Enabled = !c.button;  // the run must set it either way
        // Taken anew for each case, so that a write is reported under the case that made it.
        std::int64_t before = changes();
        runBradesco(writeFile(bradesco::file(c.kind, c.details)));
        EXPECT_EQ(changes(), before) << "a return run wrote to the database";
        EXPECT_FALSE(host_.inTransaction()) << "the run's read transaction outlived it";
        EXPECT_EQ(form_->Q_Retorno.recNo(), 0) << "the result stands on its first row";
        auto listed = rows();
        // ASSERT rather than EXPECT, because the loop below indexes c.rows by the listed position
        // and would run past its end if more rows came back. A mismatch here ends the whole test,
        // including the cases still to come.
        ASSERT_EQ(listed.size(), c.rows.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const Expected& e = c.rows[i];
            EXPECT_EQ(listed[i]["ID"], e.id) << i;
            EXPECT_EQ(listed[i]["SITUACAO"], e.situacao) << i;
            EXPECT_EQ(listed[i]["DATA_PAGAMENTO"], e.dataPagamento) << i;
            EXPECT_EQ(listed[i]["NUMERO_PAGAMENTO"], e.numeroPagamento) << i;
            EXPECT_EQ(listed[i]["TIPO"], e.tipo) << i;
            EXPECT_EQ(listed[i]["ID_TITULO_PAGAR_MODALIDADE"], e.modalidade) << i;
        }
        EXPECT_EQ(form_->b_processa.Enabled, c.button);
        EXPECT_EQ(form_->Tipo_Retorno, c.tipoRetorno);
        EXPECT_EQ(form_->Label8.Caption, c.label);
    }
}

TEST_F(BradescoReturnTest, ColumnsOfAListedLine) {
    // The amounts carry no decimal point; their last two digits are cents. "0000100050" becomes
    // 1000.50 and "000000000100700" becomes 1007.00. The title number is padded on both sides to
    // show that it is listed trimmed.
    Detail d{.numero = "D230101",
             .codigos = {"BW", "AB", "CD", "EF", "GH"},
             .fornecedor = "GRAFICA HORIZONTE COMERCIAL SA",  // 30 characters: listed cut to 26
             .vencimento = "20250311",
             .valorDocumento = "0000100050",
             .valorPagamento = "000000000100700",
             .titulo = "  4587-1/2  "};
    runBradesco(writeFile(bradesco::file('2', {d})));
    auto listed = rows();
    ASSERT_EQ(listed.size(), 1u);
    // Columns expected to be empty are named too, so that a run which starts filling PROCESSAR,
    // AGENDAMENTO or CODIGO_BANCO is noticed. CAMPO_TOTAL is put together from the bank, agency
    // and account columns with their digits, and IR1 to IR5 follow the order of the codes in the
    // file.
    ResultRow expected{
        {"ID", "1"}, {"SITUACAO", "OK"}, {"CGC", "000123456789009"}, {"FORNECEDOR", "GRAFICA HORIZONTE COMERCIA"},
        {"BANCO", "237"}, {"AGENCIA", "01234"}, {"DIGITO_AGENCIA", "5"}, {"CONTA_CORRENTE", "12345"},
        {"DIGITO_CONTA_CORRENTE", "6"}, {"CAMPO_TOTAL", "237/01234-5/12345-6"}, {"NUMERO_PAGAMENTO", "230101"},
        {"VALOR_DOCUMENTO", "1000.50"}, {"VALOR_PAGAMENTO", "1007.00"}, {"TIPO_DOCUMENTO", "1"},
        {"FORMA_PAGAMENTO", "1"}, {"DATA_VENCIMENTO", "11/03/2025"}, {"DATA_PAGAMENTO", "14/03/2025"},
        {"IR1", "BW"}, {"IR2", "AB"}, {"IR3", "CD"}, {"IR4", "EF"}, {"IR5", "GH"}, {"NUMERO_TITULO", "4587-1/2"},
        {"TIPO", "D"}, {"CODIGO_BANCO", ""}, {"ID_TITULO_PAGAR_MODALIDADE", "230101"}, {"PROCESSAR", ""},
        {"AGENDAMENTO", ""}};
    EXPECT_EQ(listed[0], expected);
}

// The supplier's document is listed as the file has it: an alphanumeric CNPJ keeps its letters.
TEST_F(BradescoReturnTest, AnAlphanumericCnpjIsListedWithItsLetters) {
    // The second line has a purely numeric document with a leading zero, which would be lost if
    // the column were converted to a number.
    runBradesco(writeFile(bradesco::file('2', {{.cgc = "012ABC34501DE35"}, {.cgc = "011222333000181"}})));
    auto listed = rows();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0]["CGC"], "012ABC34501DE35");
    EXPECT_EQ(listed[1]["CGC"], "011222333000181");
}

// The file is Windows-1252; the list holds UTF-8 cut to 26 characters, not bytes.
TEST_F(BradescoReturnTest, NamesAreReadAsWindows1252AndCutByCharacters) {
    // The literal is split after the escapes because a hex escape takes in each hex digit that
    // follows: "\xda" joined to "CAR" would swallow the C and the A. The 26 characters expected
    // take 31 bytes in UTF-8, as five are accented; a cut at 26 bytes would already stop at
    // "AÇÚCAR E ÁLCOOL SÃO JO".
    runBradesco(writeFile(bradesco::file('2', {{.fornecedor = "A\xc7\xda" "CAR E \xc1" "LCOOL S\xc3" "O JO\xc3" "O DO VA"}})));  // 30 positions
    auto listed = rows();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]["FORNECEDOR"], "AÇÚCAR E ÁLCOOL SÃO JOÃO D");
}

TEST_F(BradescoReturnTest, DueDatesThatAreZeroOrInvalidAreLeftEmpty) {
    // Zeros, 31 February and a letter among the digits each leave the cell empty while the line
    // stays listed. This is more lenient than the effective date, where an impossible date ends
    // the run with an error.
    runBradesco(writeFile(bradesco::file('2', {{.vencimento = "00000000"}, {.vencimento = "20250231"},
                                               {.vencimento = "2025031A"}, {.vencimento = "20250228"}})));
    auto listed = rows();
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0]["DATA_VENCIMENTO"], "");
    EXPECT_EQ(listed[1]["DATA_VENCIMENTO"], "");
    EXPECT_EQ(listed[2]["DATA_VENCIMENTO"], "");
    EXPECT_EQ(listed[3]["DATA_VENCIMENTO"], "28/02/2025");
}

// The last line is the trailer by the line count: n - 2 detail lines at most after the header.
TEST_F(BradescoReturnTest, TheLastLineIsTheTrailer) {
    // Four lines: header, two details, trailer. With n = 4 the rule gives two details; without the
    // trailer n = 3 gives one, so D230102 is taken for the trailer and not listed.
    auto lines = bradesco::file('2', {{.numero = "D230101"}, {.numero = "D230102"}});
    // The end member is the line terminator handed to writeFile, so the same lines can be written
    // with CR LF or with LF alone.
    struct Variant { const char* name; std::vector<std::string> lines; const char* end; std::vector<std::string> ids; };
    std::vector<std::string> noTrailer(lines.begin(), lines.end() - 1);
    std::vector<std::string> emptyLast = lines;
    // The count now leaves room for one more detail, yet the expected IDs stay 1 and 2: the real
    // trailer must not turn into a row.
    emptyLast.push_back("");
    const Variant variants[] = {
        {"with a trailer", lines, "\r\n", {"1", "2"}},
        {"lines ending in LF", lines, "\n", {"1", "2"}},
        {"an extra empty last line loses no detail", emptyLast, "\r\n", {"1", "2"}},
        {"without a trailer the last detail is lost", noTrailer, "\r\n", {"1"}},
    };
    for (const auto& v : variants) {
        SCOPED_TRACE(v.name);
        runBradesco(writeFile(v.lines, "RETORNO.RET", v.end));
        std::vector<std::string> ids;
        for (auto& row : rows()) ids.push_back(row["ID"]);
        EXPECT_EQ(ids, v.ids);
    }
    // No line end after the trailer at all.
    std::string bytes;
    for (const auto& line : lines) bytes += line + "\r\n";
    // Cuts the two bytes of the final CR LF, so the trailer ends at the end of the file. The bytes
    // are built by hand because the ending of the last line has to differ from the others.
    bytes.resize(bytes.size() - 2);
    runBradesco(writeBytes(bytes));
    EXPECT_EQ(rows().size(), 2u);
}

TEST_F(BradescoReturnTest, ARemittanceHeaderIsRefusedWithTheWarningAndListsNothing) {
    ui::ScriptedDialogs dialogs;
    // The warning is queued before the run, which shows it while it is still inside the entry
    // point.
    dialogs.expectMessage(ui::MessageKind::Warning,
                          "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    ui::ScopedDialogs scope(dialogs);
    auto lines = bradesco::file('1', {{.numero = "D230101"}});
    // Only the header is replaced; the detail would be listed under a return header, so the
    // refusal must come from the header alone.
    lines[0] = bradesco::header('1', '0');
    // The refusal arrives as SilentAbort, since the user has already been told by the dialog;
    // conversion failures arrive as Error with a message instead.
    EXPECT_THROW(runBradesco(writeFile(lines)), SilentAbort);
    EXPECT_FALSE(host_.inTransaction());
    // The streamed front() is evaluated only when the check fails, that is, when the list has at
    // least one entry.
    EXPECT_TRUE(dialogs.problems().empty()) << dialogs.problems().front();
    EXPECT_EQ(dialogs.shownTexts("Warning").size(), 1u);
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(form_->b_processa.Enabled);
}

// The demo batch's remittance file, as the remittance export writes it (its golden file).
TEST_F(BradescoReturnTest, TheRemittanceFileOfTheDemoBatchIsRefused) {
    ui::ScriptedDialogs dialogs;
    dialogs.expectMessage(ui::MessageKind::Warning,
                          "Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    ui::ScopedDialogs scope(dialogs);
    // Counted before the run, so that the check after the refusal covers everything the entry
    // point did.
    std::int64_t before = changes();
    EXPECT_THROW(runBradesco(std::string(DARVO_FIXTURES_DIR) + "/remessa/bradesco/PG130300.REM"), SilentAbort);
    EXPECT_TRUE(dialogs.problems().empty());
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(changes(), before);
    EXPECT_TRUE(rows().empty());
}

// Conversion errors end the run naming the file, the line and the positions; rows posted before stay, the
// button stays as it was, nothing is written.
TEST_F(BradescoReturnTest, ConversionErrorsNameTheFileLineAndPositions) {
    // message holds only what follows the file name, as the path is known once the file is
    // written. rowsBefore is the number of good details ahead of the faulty record.
    struct ErrorCase { const char* name; std::vector<std::string> lines; std::string message; std::size_t rowsBefore; };
    auto good = bradesco::detail({.numero = "D230101"});
    // The amount is read in two pieces, whole part and cents. The X falls in the first eight
    // characters, so the error quotes "00001X00" and positions 195-202, without the two cents
    // digits.
    auto badAmount = bradesco::detail({.numero = "D230102", .valorDocumento = "00001X0000"});
    // Here the thirteen digits of the whole part are good and only the last two characters fail,
    // so the error names the cents at 218-219.
    auto badCents = bradesco::detail({.numero = "D230102", .valorPagamento = "0000000001007X0"});
    auto badDate = bradesco::detail({.numero = "D230102", .efetiva = "20250230"});
    // Blanks do not count as "no date" the way eight zeros do. The message quotes an empty text
    // because the value is shown trimmed.
    auto blankDate = bradesco::detail({.numero = "D230102", .efetiva = "        "});
    auto badBank = bradesco::detail({.numero = "D230102"});
    // The bank code is overwritten in the finished line, which leaves the rest of the record as a
    // good detail.
    bradesco::put(badBank, bradesco::Banco, "2X7");
    auto trailer = bradesco::trailer(4);
    const ErrorCase cases[] = {
        {"malformed document amount", {bradesco::header('2'), good, badAmount, trailer},
         "linha 3, posições 195-202 (VALOR_DOCUMENTO): \"00001X00\" não é um valor válido.", 1},
        {"malformed cents", {bradesco::header('2'), good, badCents, trailer},
         "linha 3, posições 218-219 (VALOR_PAGAMENTO centavos): \"X0\" não é um valor válido.", 1},
        {"invalid effective date", {bradesco::header('2'), good, badDate, trailer},
         "linha 3, posições 266-273 (DATA_PAGAMENTO): \"20250230\" não é uma data válida.", 1},
        {"eight blanks are not a date here", {bradesco::header('2'), blankDate, trailer},
         "linha 2, posições 266-273 (DATA_PAGAMENTO): \"\" não é uma data válida.", 0},
        {"bank code that is not a number", {bradesco::header('2'), good, badBank, trailer},
         "linha 3, posições 96-98 (BANCO): \"2X7\" não é um número válido.", 1},
        {"header kind that is not a digit", {bradesco::header('A'), good, trailer},
         "linha 1, posição 68 (Tipo_Retorno): \"A\" não é um dígito.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again for each case, because the check after the run is that a failed run has not
        // enabled the button.
        form_->b_processa.Enabled = false;
        std::int64_t before = changes();
        auto path = writeFile(c.lines, "ERRO.RET");
        try {
            runBradesco(path);
            // ADD_FAILURE records the failure and goes on, so the checks below and the remaining
            // cases still run; FAIL would leave the test here.
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            // The whole text is compared, path included, so a change in wording, quoting or
            // position ranges must be made here as well.
            EXPECT_EQ(std::string(e.what()), "Arquivo \"" + path + "\", " + c.message);
        }
        EXPECT_EQ(rows().size(), c.rowsBefore);
        EXPECT_FALSE(form_->b_processa.Enabled);
        EXPECT_EQ(changes(), before);
        // Insert would mean that the failing line had opened a row which was neither posted nor
        // cancelled.
        EXPECT_NE(form_->Q_Retorno.state(), db::DatasetState::Insert) << "a half-filled row was left";
        EXPECT_FALSE(host_.inTransaction()) << "the run's read transaction outlived it";
    }
}

TEST_F(BradescoReturnTest, AMissingFileEndsTheRunNamingIt) {
    // The name is only joined to the test's directory; no file is created under it.
    auto path = (dir() / "NAOEXISTE.RET").string();
    try {
        runBradesco(path);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível abrir o arquivo \"" + path + "\": arquivo não encontrado.");
    }
    EXPECT_TRUE(rows().empty());
}

// Outside input that is not a Bradesco return: no crash, nothing written, no row that was not asked for.
TEST_F(BradescoReturnTest, BinaryHugeAndForeignFilesNeverCrashNorWrite) {
    std::string binary;
    // 7919 is odd, so the products run through all 256 byte values once in every 256 steps. A line
    // feed thus comes every 256 bytes, no line reaches 500 positions, and the input is refused as
    // foreign.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919) % 256);
    // The first 500 positions are a valid header and the 8 MiB of digits follow on the same line.
    // The detail on the second line must still be listed.
    std::string hugeLine = bradesco::header('2') + std::string(8 * 1024 * 1024, '9') + "\r\n" +
                           bradesco::detail({.numero = "D230101"}) + "\r\n" + bradesco::trailer(3) + "\r\n";
    // Each record is padded to 240 characters, a well-formed file of another layout whose lines
    // all stay short of 500.
    std::string cnab240 = std::string("23700000         2011222333000181") + std::string(207, ' ') + "\r\n" +
                          std::string("2370001300001A0000000341032190000000445566 1") + std::string(196, ' ') +
                          "\r\n" + std::string("23799999         000001000003") + std::string(211, ' ') + "\r\n";
    // 67 NULs, the digit and 432 NULs make exactly 500 positions with the kind at position 68. The
    // short "9" line serves as the trailer, as the last line is taken by count.
    std::string nulHeader = std::string(67, '\0') + "2" + std::string(432, '\0') + "\n" +
                            bradesco::detail({.numero = "D230101"}) + "\n" + "9\n";
    // A file without a single line of 500 positions is refused before anything is read.
    const std::string alheio = "não é um retorno deste leiaute: nenhuma linha tem 500 posições.";
    // erro is the text an error must contain if one is raised. Inputs that leave it out get the
    // default, which asks for the file name and a line.
    struct Input { const char* name; std::string bytes; std::size_t rows; std::string erro = "ESTRANHO.RET\", linha"; };
    const Input inputs[] = {
        {"binary bytes", binary, 0, alheio},
        {"a huge first line", hugeLine, 1},
        {"a CNAB 240 file", cnab240, 0, alheio},
        {"an empty file", "", 0, alheio},
        {"control characters around the kind digit", nulHeader, 1},
    };
    for (const auto& in : inputs) {
        SCOPED_TRACE(in.name);
        std::int64_t before = changes();
        // Finishing without an exception is accepted too. An Error must carry the expected text,
        // and an exception of another type is not caught here and fails the test.
        try {
            runBradesco(writeBytes(in.bytes, "ESTRANHO.RET"));
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find(in.erro), std::string::npos) << e.what();
        }
        EXPECT_EQ(changes(), before);
        EXPECT_EQ(rows().size(), in.rows);
    }
}

TEST_F(BradescoReturnTest, ASecondRunStartsFromAnEmptyResult) {
    // Both runs read the same file, so rows left from the first would show as four instead of two.
    auto path = writeFile(bradesco::file('2', {{.numero = "D230101"}, {.numero = "D230102"}}));
    runBradesco(path);
    runBradesco(path);
    EXPECT_EQ(rows().size(), 2u);
}

}  // namespace
}  // namespace darvo::testing

namespace darvo::testing {
namespace {

// Takes the form and database from the fixture but calls fin::ProcessarRetorno by name, without
// going through an exported entry point.
class ExportTableTest : public ReturnFixture {};

// The entry point of a bank whose reading is not in the table refuses clearly, touching nothing.
TEST_F(ExportTableTest, AReturnExportNotBuiltRaisesAnErrorNamingIt) {
    // The path is put on the form by hand because run() is not used here. The file does exist, so
    // the refusal cannot be mistaken for a missing file.
    form_->Edit2.Text = writeFile({"qualquer"});
    auto before = changes();
    // A copy of the list before the call, compared as a whole afterwards to show that the refusal
    // leaves the result as it was.
    auto listed = rows();
    try {
        // The key is the suffix of the service name: "inexistente" comes back in the message as
        // ex_processar_retorno_inexistente.
        fin::ProcessarRetorno("inexistente", *form_);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "O serviço ex_processar_retorno_inexistente não está disponível nesta versão da biblioteca.");
    }
    EXPECT_EQ(changes(), before);
    EXPECT_EQ(rows(), listed);
}

}  // namespace
}  // namespace darvo::testing
