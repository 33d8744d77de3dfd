// The CNAB 240 demo return files answer the demo batch 4501: each is run through its export and checked row by
// row, and the file of only a header and a trailer lists nothing in every reading.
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

class Cnab240DemoFilesTest : public ReturnFixture {};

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
        {"brasil-pagamentos.ret", ex_processar_retorno_brasil, generic},
        // The same rows; its document numbers carry leading zeros, listed without them.
        {"bradescocnab240-pagamentos.ret", ex_processar_retorno_bradescocnab240, generic},
        // Every J-52 counts; AGENDAMENTO is not set.
        {"real-pagamentos.ret", ex_processar_retorno_real,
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
        auto listed = rows();
        ASSERT_EQ(listed.size(), f.rows.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            SCOPED_TRACE(i);
            const Row& e = f.rows[i];
            EXPECT_EQ(listed[i]["ID"], e.id);
            EXPECT_EQ(listed[i]["NUMERO_PAGAMENTO"], e.numero);
            EXPECT_EQ(listed[i]["SITUACAO"], e.situacao);
            EXPECT_EQ(listed[i]["AGENDAMENTO"], e.agendamento);
            EXPECT_EQ(listed[i]["FORMA_PAGAMENTO"], e.forma);
            EXPECT_EQ(listed[i]["DATA_PAGAMENTO"], e.data);
        }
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
