// Itaú's return end to end through its entry point, on the demo batch 3411 (items 34101 to 34126 open; 34127 is
// a transfer, which this reading never finds).
#include <gtest/gtest.h>

#include "cnab240_lines.h"
#include "return_fixture.h"
#include "returns/ReturnLayout.h"

namespace darvo::testing {
namespace {

using cnab240::headerLote;
using cnab240::put;
using cnab240::trailerLote;

using Expected = std::map<std::string, std::string>;

// Builds 240-column Itaú return files from short descriptions, or takes the stored demo ones,
// sends each through the export and compares the form and the rows it lists. A Segmento becomes a
// detail line in linha, arquivo wraps the lines in their headers and trailers, and roda writes the
// file and runs it. The run leaves its answer in the form: Tipo_Retorno, the caption of Label8,
// the state of b_processa and the rows of Q_Retorno. One form serves a whole test, so the first
// three are put back to known values before another file is run.
const std::filesystem::path kFiles = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno";
const char* const kBanco = "341";
// Differs from both captions a run is expected to set, so finding it afterwards shows that the run
// left Label8 alone, as the file without details expects.
const char* const kLegendaAnterior = "Processamento de Retorno";

// A detail at Itaú's positions: its document number, its five codes, its effective date.
struct Segmento {
    char segmento = 'A';
    std::string documento;
    // Two characters each, laid end to end from 231; five fill the line exactly to 240. The place
    // counts: a blank code followed by BD leaves 231-232 empty and puts BD in 233-234, which is
    // listed as IR2.
    std::vector<std::string> codigos = {"00"};
    std::string efetiva = "14032025";
    std::string bancoO = "341";  // an O: the first three digits of its typeable line
};

// Starts from 240 blanks, so whatever a segment does not write reads as blank, an empty documento
// included. Positions count from 1. The document number goes in as given, without padding or
// checks, which lets a case place letters, separators or a leading blank there.
std::string linha(const Segmento& s) {
    std::string l(240, ' ');
    put(l, 1, kBanco);
    put(l, 4, "00013");
    put(l, 9, "00001");
    put(l, 14, std::string(1, s.segmento) + "000");
    switch (s.segmento) {
        case 'A':
            // The bank lands in 21-23, the agency in 24-28, its digit, left blank, in 29, the
            // account in 30-41 and its digit in 42. The blank digit is why CAMPO_TOTAL reads
            // 237/03456-/98765-7; the account loses its leading zeros there, the agency keeps its
            // own.
            put(l, 18, "000" "237" "03456" " " "000000098765" "7");
            put(l, 44, "ANA CONCEICAO ARAUJO");
            put(l, 74, s.documento);
            put(l, 94, "13032025");
            put(l, 120, "000000000100000");
            put(l, 155, s.efetiva);
            // The paid amount is 7.00 above the document amount in 120-134, so a reading that
            // mixes the two up fails: 100000 is 1000.00 and 100700 is 1007.00.
            put(l, 163, "000000000100700");
            break;
        case 'J':
            // The first three digits, in 18-20, are the bank that BANCO shows for a bill, here
            // 237.
            put(l, 18, "2379101612345678901234567890123456789012345");
            put(l, 62, "DISTRIBUIDORA CURITIBANA");
            put(l, 92, "20032025");
            put(l, 100, "000000000061240");
            put(l, 145, s.efetiva);
            put(l, 153, "000000000060890");
            put(l, 183, s.documento);
            break;
        case '5':  // a J-52: "52" in 18-19, names after; its 183-202 is looked up and read like any J's
            // Overwrites the 5000 that the common part put in 14-17, since 5 is only this test's
            // mark and the file carries a J. With 52 in 18-19 and 2 in 20, the place where a J has
            // its bank now holds 522, which is the BANCO the case expects.
            put(l, 14, "J000" "52" "2" "056565656000106" "DARVO COMERCIO DE MAQUINAS LTDA");
            put(l, 100, "000000000061240");
            put(l, 145, s.efetiva + "000000000060890");
            put(l, 183, s.documento);
            break;
        // The same agency and account digits are written whatever bancoO holds, so the case with
        // 836, which expects an empty AGENCIA, shows that the bank decides whether they are used.
        case 'O':
            // 38-41 and 42-48 of the line: 0912 and 0045678.
            put(l, 18, s.bancoO + "91091230456789000" "0912" "0045678" "9012345678901");
            put(l, 66, "Sanepar Saneamento");
            put(l, 96, "19032025");
            put(l, 104, "REA" "000000000008890" "000000000008890");
            put(l, 137, s.efetiva);
            put(l, 175, s.documento);
            break;
        case 'N':
            // Amounts have fourteen digits here: 44-57 holds the document value, 880.00, and 58-71
            // another 22.00, which together make the 902.00 paid in 86-99.
            put(l, 18, "01" "2100" "022025" "56565656000106" "00000000088000" "00000000002200");
            put(l, 86, "00000000090200");
            put(l, 100, s.efetiva);
            // Thirty characters, ending at 195, right before the document number. The listed name
            // is expected to stop at MAQUINAS, so the LTD in 193-195 must not reach FORNECEDOR.
            put(l, 166, "DARVO COMERCIO DE MAQUINAS LTD");
            put(l, 196, s.documento);
            break;
        default: break;
    }
    std::string codigos;
    for (const std::string& c : s.codigos) codigos += c;
    put(l, 231, codigos);
    return l;
}

std::vector<std::string> arquivo(const std::vector<std::string>& detalhes, const char* forma = "01") {
    std::vector<std::string> out{cnab240::headerArquivo(kBanco), headerLote(forma, kBanco)};
    out.insert(out.end(), detalhes.begin(), detalhes.end());
    out.push_back(trailerLote(kBanco));
    out.push_back(cnab240::trailerArquivo(kBanco));
    return out;
}

class ItauReturnTest : public ReturnFixture {
protected:
    // Tipo_Retorno starts at 0 although a file with no payment ends at 1, so the run has to set
    // that 1 itself. The button starts disabled, so an enabled one can only come from the run.
    void roda(const std::vector<std::string>& linhas) {
        form_->Tipo_Retorno = 0;
        form_->Label8.Caption = kLegendaAnterior;
        form_->b_processa.Enabled = false;
        const std::int64_t before = changes();
        run(ex_processar_retorno_itau, writeFile(linhas));
        EXPECT_EQ(changes(), before) << "a return run wrote to the database";
    }
};

TEST_F(ItauReturnTest, Cases) {
    struct Case {
        const char* name;
        std::vector<Segmento> linhas;
        // 0 as soon as one segment carries 00, wherever it stands in the file, and 1 when none
        // does, the file without details included.
        int tipo;              // Tipo_Retorno at the end
        const char* legenda;   // Label8 at the end
        // False in this table only where each segment is a BD or there is no segment; one refusal
        // or one payment enables the button.
        bool processa;         // b_processa at the end
        std::vector<Expected> rows;
    };
    const char* agendamento = "Confirmação de Agendamento";
    const char* pagamentos = "Confirmação de Pagamentos";
    // An expected row names just the columns it cares about, but the number of rows must match
    // exactly. IDs count detail lines, not listed rows: among the four document numbers of one
    // case only the third matches, and it keeps ID 3. Amounts carry two implied decimals, so 61240
    // is 612.40.
    const std::vector<Case> cases = {
        {"every segment \"BD\": listed OK, a scheduling, the button disabled",
         {{'A', "34101", {"BD"}}, {'J', "34116", {"  ", "BD"}}},
         1, agendamento, false,
         {{{"ID", "1"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"AGENDAMENTO", ""}},
          {{"ID", "2"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"IR2", "BD"}}}},
        {"one segment with neither \"BD\" nor \"00\": rejected, and the button enabled",
         {{'A', "34101", {"BD"}}, {'A', "34102", {"BE"}}},
         1, agendamento, true,
         {{{"ID", "1"}, {"SITUACAO", "OK"}},
          {{"ID", "2"}, {"SITUACAO", "REJEITADO"}, {"DATA_PAGAMENTO", ""}, {"IR1", "BE"}}}},
        {"a \"00\" anywhere among the five codes: a payment whatever the others carry",
         {{'A', "34101", {"BE"}}, {'A', "34102", {"AB", "CD", "EF", "GH", "00"}}},
         0, pagamentos, true,
         {{{"ID", "1"}, {"SITUACAO", "REJEITADO"}},
          {{"ID", "2"}, {"SITUACAO", "OK"}, {"DATA_PAGAMENTO", "14/03/2025"}, {"IR5", "00"}}}},
        {"the last segment a scheduling after a payment: its caption, yet Tipo_Retorno ends 0",
         {{'A', "34101", {"00"}}, {'A', "34102", {"BD"}}},
         0, agendamento, true,
         {{{"ID", "1"}, {"SITUACAO", "OK"}}, {{"ID", "2"}, {"SITUACAO", "OK"}}}},
        {"a document number with letters or separators matches nothing; a trimmed one is read unchanged",
         {{'A', "34101A"}, {'A', "34-102"}, {'A', " 34103"}, {'A', "99999"}},
         0, pagamentos, true,
         {{{"ID", "3"}, {"NUMERO_PAGAMENTO", "34103"}, {"NUMERO_TITULO", "34103"}}}},
        {"a J-52 is looked up by its 183-202 like any J",
         {{'J', "34115"}, {'5', "34116"}, {'5', ""}},
         0, pagamentos, true,
         {{{"ID", "1"}, {"NUMERO_PAGAMENTO", "34115"}, {"BANCO", "237"}, {"CAMPO_TOTAL", "237/DISTRIBUIDORA CURITIBANA"},
           {"VALOR_DOCUMENTO", "612.40"}, {"VALOR_PAGAMENTO", "608.90"}, {"DATA_VENCIMENTO", "20/03/2025"}},
          {{"ID", "2"}, {"NUMERO_PAGAMENTO", "34116"}, {"SITUACAO", "OK"}, {"BANCO", "522"}}}},
        {"segment A: the account at the family's places, document and paid amounts apart",
         {{'A', "34101"}},
         0, pagamentos, true,
         {{{"BANCO", "237"}, {"AGENCIA", "03456"}, {"CONTA_CORRENTE", "98765"}, {"DIGITO_CONTA_CORRENTE", "7"},
           {"CAMPO_TOTAL", "237/03456-/98765-7"}, {"FORNECEDOR", "ANA CONCEICAO ARAUJO"},
           {"VALOR_DOCUMENTO", "1000.00"}, {"VALOR_PAGAMENTO", "1007.00"}, {"DATA_VENCIMENTO", "13/03/2025"},
           {"TIPO", "D"}, {"TIPO_DOCUMENTO", "0"}, {"FORMA_PAGAMENTO", "1"}, {"CODIGO_BANCO", "341"},
           {"CGC", ""}, {"PROCESSAR", ""}, {"AGENDAMENTO", ""}}}},
        {"an O of bank 341 carries agency and account in its bar code; another's is bank and name",
         {{'O', "34118"}, {'O', "34117", {"00"}, "14032025", "836"}},
         0, pagamentos, true,
         {{{"BANCO", "341"}, {"AGENCIA", "0912"}, {"CONTA_CORRENTE", "45678"}, {"CAMPO_TOTAL", "341/0912-/45678-"},
           {"VALOR_DOCUMENTO", "88.90"}, {"VALOR_PAGAMENTO", "88.90"}, {"DATA_VENCIMENTO", "19/03/2025"},
           {"FORNECEDOR", "Sanepar Saneamento"}},
          {{"BANCO", "836"}, {"AGENCIA", ""}, {"CAMPO_TOTAL", "836/Sanepar Saneamento"}}}},
        {"segment N: the file's bank, fourteen-digit amounts, one date for both",
         {{'N', "34120"}},
         0, pagamentos, true,
         {{{"BANCO", "341"}, {"CAMPO_TOTAL", "341/-/-"}, {"VALOR_DOCUMENTO", "880.00"}, {"VALOR_PAGAMENTO", "902.00"},
           {"DATA_VENCIMENTO", "14/03/2025"}, {"DATA_PAGAMENTO", "14/03/2025"},
           {"FORNECEDOR", "DARVO COMERCIO DE MAQUINAS"}}}},
        {"an effective date of zeros: listed without verdict",
         {{'A', "34101", {"00"}, "00000000"}},
         0, pagamentos, true,
         {{{"SITUACAO", ""}, {"DATA_PAGAMENTO", ""}}}},
        {"only a header and a trailer", {}, 1, kLegendaAnterior, false, {}},
    };
    // The cases share one form and one file name, so each run overwrites the previous file and
    // must also replace the rows listed before it, or the row count of the next case would be
    // wrong.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> detalhes;
        for (const Segmento& s : c.linhas) detalhes.push_back(linha(s));
        roda(arquivo(detalhes));
        EXPECT_EQ(form_->Tipo_Retorno, c.tipo);
        EXPECT_EQ(form_->Label8.Caption, c.legenda);
        EXPECT_EQ(form_->b_processa.Enabled, c.processa);
        expectRows(c.rows);
    }
}

// An effective date of eight blanks is converted like any date: the run ends naming the file, the line and the
// positions, and keeps the rows before it.
TEST_F(ItauReturnTest, AnEffectiveDateOfBlanksEndsTheRun) {
    const std::string path =
        writeFile(arquivo({linha({'A', "34101"}), linha({'A', "34102", {"00"}, "        "}), linha({'A', "34103"})}));
    try {
        // Called without roda, since the path is needed to look for it in the message and the
        // exception has to cross the entry point to reach the catch.
        run(ex_processar_retorno_itau, path);
        ADD_FAILURE() << "the run did not end";
    } catch (const retorno::ConversionError& error) {
        const std::string what = error.what();
        EXPECT_NE(what.find(path), std::string::npos) << what;
        EXPECT_NE(what.find("linha 4, posições 155-162"), std::string::npos) << what;
    }
    const auto listed = rows();
    // An ASSERT and not an EXPECT, because the next line indexes the first row and must not run on
    // an empty list.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].at("NUMERO_PAGAMENTO"), "34101");
}

// The demo return files answer batch 3411.
TEST_F(ItauReturnTest, DemoFiles) {
    struct Row {
        // Rows are matched by ID and not by document number, because one document can be answered
        // twice: 34113 is listed as both 28 and 29.
        const char* id;
        const char* numero;
        const char* situacao;
        const char* forma;
    };
    struct Arquivo {
        const char* name;
        int tipo;
        const char* legenda;
        bool processa;
        // The total of listed rows, those named in rows included: for the first file 25 listed and
        // 13 named leave 12 that only have to be OK.
        std::size_t listadas;
        std::vector<Row> rows;  // by ID; any other listed row is "OK"
    };
    const Arquivo arquivos[] = {
        // A payment confirmation: "00" first or second, not paid yet, a scheduling rejected, an unknown (6) and a
        // non-numeric (7) number and the transfer (4), none listed; bills, taxes, slips and the PIX by QR code
        // (by its A and its J) with their J-52 (22, 24, 30: no number, not listed); the last segment a scheduling.
        {"itau-pagamentos.ret", 0, "Confirmação de Agendamento", true, 25,
         {{"1", "34101", "OK", "1"},   {"2", "34102", "OK", "1"},   {"3", "34103", "", "1"},
          {"5", "34104", "REJEITADO", "2"}, {"8", "34107", "OK", "6"},  {"11", "34117", "OK", "13"},
          {"12", "34121", "OK", "16"}, {"16", "34118", "OK", "19"}, {"21", "34115", "OK", "30"},
          {"23", "34116", "OK", "31"}, {"28", "34113", "OK", "47"}, {"29", "34113", "OK", "47"},
          {"31", "34114", "OK", "60"}}},
        // A scheduling confirmation: every segment "BD" but a refused one; one not dated.
        {"itau-agendamentos.ret", 1, "Confirmação de Agendamento", true, 27,
         {{"3", "34103", "", "1"}, {"5", "34104", "REJEITADO", "2"}, {"6", "34105", "OK", "3"}}},
    };
    for (const Arquivo& f : arquivos) {
        SCOPED_TRACE(f.name);
        // Without this reset the second file would start with the button already enabled by the
        // first, and its expected true would prove nothing.
        form_->Tipo_Retorno = 0;
        form_->Label8.Caption = kLegendaAnterior;
        form_->b_processa.Enabled = false;
        run(ex_processar_retorno_itau, (kFiles / f.name).string());
        EXPECT_EQ(form_->b_processa.Enabled, f.processa);
        EXPECT_EQ(form_->Tipo_Retorno, f.tipo);
        EXPECT_EQ(form_->Label8.Caption, f.legenda);
        const auto listed = rows();
        EXPECT_EQ(listed.size(), f.listadas);
        std::size_t vistas = 0;
        for (const auto& row : listed) {
            SCOPED_TRACE(row.at("ID"));
            const Row* r = nullptr;
            for (const Row& e : f.rows)
                if (row.at("ID") == e.id) r = &e;
            if (!r) {
                EXPECT_EQ(row.at("SITUACAO"), "OK");
                continue;
            }
            ++vistas;
            EXPECT_EQ(row.at("NUMERO_PAGAMENTO"), r->numero);
            EXPECT_EQ(row.at("SITUACAO"), r->situacao);
            EXPECT_EQ(row.at("FORMA_PAGAMENTO"), r->forma);
        }
        // Catches an expected ID that never appeared. An unnamed row is only checked for OK, so
        // without this count a lost row could go unnoticed as long as the total still matched.
        EXPECT_EQ(vistas, f.rows.size());
    }
}

}  // namespace
}  // namespace darvo::testing
