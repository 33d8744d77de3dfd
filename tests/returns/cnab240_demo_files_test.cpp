// The CNAB 240 demo return files: those of batch 4501 read by every CNAB 240 reading, the answers to the Banco do
// Brasil, Bradesco CNAB 240 and Banco Real demo batches by their own, each checked row by row; the file of only a header and a
// trailer lists nothing in every reading.
#include <gtest/gtest.h>

#include "return_fixture.h"

namespace darvo::testing {
namespace {

const std::filesystem::path kFiles = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno";

using Entry = void (*)(host::TF_Processar_Retorno**);

struct Row {
    const char* id;
    const char* numero;
    const char* situacao;
    const char* agendamento;
    const char* forma;
    const char* data;  // DATA_PAGAMENTO
};

struct DemoFile {
    const char* name;
    Entry entry;
    std::vector<Row> rows;
};

class Cnab240DemoFilesTest : public ReturnFixture {
protected:
    void expectRows(const std::vector<Row>& expected) {
        auto listed = rows();
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& e = expected[i];
            EXPECT_EQ(listed[i]["ID"], e.id);
            EXPECT_EQ(listed[i]["NUMERO_PAGAMENTO"], e.numero);
            EXPECT_EQ(listed[i]["SITUACAO"], e.situacao);
            EXPECT_EQ(listed[i]["AGENDAMENTO"], e.agendamento);
            EXPECT_EQ(listed[i]["FORMA_PAGAMENTO"], e.forma);
            EXPECT_EQ(listed[i]["DATA_PAGAMENTO"], e.data);
        }
    }
};

TEST_F(Cnab240DemoFilesTest, EachReadingListsItsFile) {
    // Lot 1 credits (form 01): paid, scheduled, rejected, an applied item and an unknown one (not listed).
    // Lot 2 slips (31), each with its J-52: paid, not paid yet. Lot 3 utility bills (11): paid, rejected.
    // Lot 4 taxes (16): paid, scheduled for 20/03.
    const std::vector<Row> generic = {
        {"1", "450101", "OK", "0", "1", "17/03/2025"},  {"2", "450102", "OK", "1", "1", "17/03/2025"},   {"3", "450103", "REJEITADO", "0", "1", ""},
        {"6", "450104", "OK", "0", "31", "17/03/2025"}, {"7", "450105", "", "", "31", ""},     {"8", "450106", "OK", "0", "11", "17/03/2025"},
        {"9", "450107", "REJEITADO", "0", "11", ""}, {"10", "450108", "OK", "0", "16", "17/03/2025"}, {"11", "450109", "OK", "1", "16", "20/03/2025"},
    };
    const DemoFile files[] = {
        {"cnab240-pagamentos.ret", ex_processar_retorno_cnab240, generic},
        {"brasil-lote4501.ret", ex_processar_retorno_brasil, generic},
        // The same rows; its document numbers carry leading zeros, listed without them.
        {"bradescocnab240-lote4501.ret", ex_processar_retorno_bradescocnab240, generic},
        // Every J-52 counts; AGENDAMENTO is not set.
        {"real-lote4501.ret", ex_processar_retorno_real,
         {{"1", "450101", "OK", "", "1", "17/03/2025"}, {"2", "450102", "OK", "", "1", "17/03/2025"}, {"3", "450103", "REJEITADO", "", "1", ""},
          {"6", "450104", "OK", "", "31", "17/03/2025"}, {"8", "450105", "", "", "31", ""}, {"10", "450106", "OK", "", "11", "17/03/2025"},
          {"11", "450107", "REJEITADO", "", "11", ""}, {"12", "450108", "OK", "", "16", "17/03/2025"}, {"13", "450109", "OK", "", "16", "20/03/2025"}}},
    };
    for (const DemoFile& f : files) {
        SCOPED_TRACE(f.name);
        form_->b_processa.Enabled = false;
        const std::int64_t before = changes();
        run(f.entry, (kFiles / f.name).string());
        EXPECT_EQ(changes(), before);
        EXPECT_TRUE(form_->b_processa.Enabled);
        expectRows(f.rows);
    }
}

// The answers to the demo batches the demo sends: 1011 (Banco do Brasil), 2371 (Bradesco CNAB 240), 3561 (Real).
TEST_F(Cnab240DemoFilesTest, TheBankDemoFilesAnswerTheirBatches) {
    const DemoFile files[] = {
        // Credits of lots 01 to 10: paid, scheduled (BD before 00), rejected, 00 before BD (not scheduled), not
        // paid yet; bills of lot 11 (one not paid yet); taxes of lots 16 to 24 (one scheduled, one rejected);
        // slips of lots 30 and 31 after their bills and taxes, as the batch's lots come, each J-52 passed over.
        {"brasil-pagamentos.ret", ex_processar_retorno_brasil,
         {{"1", "25201", "OK", "0", "1", "14/03/2025"}, {"2", "25202", "OK", "1", "1", "14/03/2025"},
          {"3", "25203", "REJEITADO", "0", "1", ""}, {"4", "25204", "OK", "0", "2", "14/03/2025"},
          {"5", "25205", "", "", "3", ""}, {"6", "25206", "OK", "0", "4", "14/03/2025"},
          {"7", "25207", "OK", "0", "5", "14/03/2025"}, {"8", "25208", "OK", "0", "10", "14/03/2025"},
          {"9", "25212", "OK", "0", "11", "14/03/2025"}, {"10", "25213", "", "", "11", ""},
          {"11", "25214", "OK", "0", "16", "14/03/2025"}, {"12", "25215", "OK", "1", "17", "14/03/2025"},
          {"13", "25216", "OK", "0", "18", "14/03/2025"}, {"14", "25217", "OK", "0", "21", "14/03/2025"},
          {"15", "25218", "REJEITADO", "0", "22", ""}, {"16", "25219", "OK", "0", "23", "14/03/2025"},
          {"17", "25220", "OK", "0", "24", "14/03/2025"}, {"18", "25209", "OK", "0", "30", "14/03/2025"},
          {"19", "25210", "OK", "1", "31", "14/03/2025"}, {"20", "25211", "REJEITADO", "0", "31", ""}}},
        // Document numbers "D" + item; the "30" slip's tracking code matches no item but counts (no ID 13); a
        // "41" TED not paid yet; the "47" PIX by QR code lists its A and its J.
        {"bradescocnab240-pagamentos.ret", ex_processar_retorno_bradescocnab240,
         {{"1", "25101", "OK", "0", "1", "14/03/2025"}, {"2", "25102", "OK", "1", "2", "14/03/2025"},
          {"3", "25103", "REJEITADO", "0", "3", ""}, {"4", "25112", "OK", "0", "11", "14/03/2025"},
          {"5", "25113", "", "", "11", ""}, {"6", "25114", "OK", "0", "16", "14/03/2025"},
          {"7", "25115", "OK", "0", "17", "14/03/2025"}, {"8", "25116", "REJEITADO", "0", "18", ""},
          {"9", "25117", "OK", "0", "21", "14/03/2025"}, {"10", "25118", "OK", "0", "22", "14/03/2025"},
          {"11", "25119", "OK", "0", "23", "14/03/2025"}, {"12", "25120", "OK", "0", "24", "14/03/2025"},
          {"14", "25110", "OK", "1", "31", "14/03/2025"}, {"15", "25111", "REJEITADO", "0", "31", ""},
          {"16", "25104", "", "", "41", ""}, {"17", "25105", "OK", "0", "43", "14/03/2025"},
          {"18", "25106", "OK", "0", "44", "14/03/2025"}, {"19", "25107", "OK", "0", "45", "14/03/2025"},
          {"20", "25108", "OK", "0", "47", "14/03/2025"}, {"21", "25108", "OK", "0", "47", "14/03/2025"}}},
        // Banco Real 3561: A's effective date is its payment date (94-101); BD or 00 is "OK", AGENDAMENTO never set;
        // the bill of lot 11 not paid yet; the zero-value slip of lot 31 paid.
        {"real-pagamentos.ret", ex_processar_retorno_real,
         {{"1", "27001", "OK", "", "1", "14/03/2025"}, {"2", "27004", "", "", "11", ""},
          {"3", "27005", "REJEITADO", "", "17", ""}, {"4", "27006", "OK", "", "18", "14/03/2025"},
          {"5", "27002", "OK", "", "20", "14/03/2025"}, {"6", "27007", "OK", "", "23", "14/03/2025"},
          {"7", "27008", "OK", "", "26", "14/03/2025"}, {"8", "27003", "OK", "", "31", "14/03/2025"}}},
    };
    for (const DemoFile& f : files) {
        SCOPED_TRACE(f.name);
        run(f.entry, (kFiles / f.name).string());
        EXPECT_TRUE(form_->b_processa.Enabled);
        expectRows(f.rows);
    }
}

TEST_F(Cnab240DemoFilesTest, OnlyAHeaderAndATrailerListNothingAndEnableTheButton) {
    for (Entry entry : {ex_processar_retorno_cnab240, ex_processar_retorno_brasil,
                        ex_processar_retorno_bradescocnab240, ex_processar_retorno_real}) {
        form_->b_processa.Enabled = false;
        form_->Label8.Caption.clear();
        run(entry, (kFiles / "cnab240-vazio.ret").string());
        EXPECT_TRUE(rows().empty());
        EXPECT_TRUE(form_->b_processa.Enabled);
        EXPECT_EQ(form_->Tipo_Retorno, 0);
        EXPECT_EQ(form_->Label8.Caption, "Confirmação de Pagamentos");
    }
}

}  // namespace
}  // namespace darvo::testing
