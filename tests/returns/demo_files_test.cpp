// The demo return files answer the demo batches (Bradesco 2301, Safra 4221). Each one has its field-by-field dump beside it,
// made from the layout's declarations; the run over each is checked row by row.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "return_fixture.h"
#include "returns/ReturnFile.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoSafra.h"

namespace darvo::testing {
namespace {

const std::filesystem::path kFiles = std::filesystem::path(DARVO_SOURCE_DIR) / "erp/db/retorno";

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The dump beside each file stays what the declarations make of it. DARVO_UPDATE_DUMPS=1 rewrites them (review
// the difference before committing).
TEST(DemoReturnFilesTest, DumpsMatchTheFiles) {
    struct Arquivo {
        const char* name;
        const retorno::Leitura& layout;
    };
    const Arquivo arquivos[] = {{"bradesco-pagamentos.ret", retorno::bradesco::Layout},
                                {"bradesco-agendamentos.ret", retorno::bradesco::Layout},
                                {"safra-pagamentos.ret", retorno::safra::Layout}};
    for (const auto& [name, layout] : arquivos) {
        auto file = kFiles / name;
        auto dumpPath = kFiles / (std::string(name) + ".txt");
        std::string dump = retorno::explainFile(layout, file.string());
        if (std::getenv("DARVO_UPDATE_DUMPS")) std::ofstream(dumpPath, std::ios::binary) << dump;
        std::string committed = readText(dumpPath);
        if (dump != committed) {
            // Report the first line that differs, not two whole dumps.
            std::istringstream a(dump), b(committed);
            std::string la, lb;
            int line = 0;
            while (++line, std::getline(a, la) && std::getline(b, lb) && la == lb) {
            }
            ADD_FAILURE() << name << ": the dump is out of date at line " << line << ":\n  made:      " << la
                          << "\n  committed: " << lb;
        }
        EXPECT_EQ(dump.find("ERRO"), std::string::npos) << name << " holds a field that does not convert";
    }
}

struct Row {
    const char* id;
    const char* numero;
    const char* situacao;
    const char* tipo;
    const char* modalidade;
};

class DemoReturnRunTest : public ReturnFixture {
protected:
    void expectRows(const std::vector<Row>& expected) {
        auto listed = rows();
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(listed[i]["ID"], expected[i].id);
            EXPECT_EQ(listed[i]["NUMERO_PAGAMENTO"], expected[i].numero);
            EXPECT_EQ(listed[i]["SITUACAO"], expected[i].situacao);
            EXPECT_EQ(listed[i]["TIPO"], expected[i].tipo);
            EXPECT_EQ(listed[i]["ID_TITULO_PAGAR_MODALIDADE"], expected[i].modalidade);
            EXPECT_EQ(listed[i]["DATA_PAGAMENTO"], std::string(expected[i].situacao) == "OK" ? "14/03/2025" : "");
        }
    }
};

TEST_F(DemoReturnRunTest, PaymentConfirmation) {
    std::int64_t before = changes();
    run(ex_processar_retorno_bradesco, (kFiles / "bradesco-pagamentos.ret").string());
    EXPECT_EQ(changes(), before);
    expectRows({
        {"1", "230101", "OK", "D", "230101"},
        {"2", "230102", "OK", "D", "230102"},
        {"3", "230103", "REJEITADO", "D", "230103"},
        {"4", "230104", "", "D", "230104"},       // not yet paid: no effective date
        {"5", "230105", "OK", "D", "230105"},     // HF
        {"6", "230106", "REJEITADO", "D", "230106"},  // BD in a payment file
        {"7", "230107", "OK", "X", "230107"},     // modality 30: found by its tracking code
        {"8", "0", "OK", "X", "300102"},          // tracked title that is in no batch
        {"9", "230109", "OK", "D", "230109"},
        {"10", "230110", "OK", "D", "230110"},
        {"11", "230111", "OK", "T", "0"},         // the transfer
        // 12: an unknown item, 13: an item whose return was applied; neither is listed.
    });
    EXPECT_EQ(form_->Tipo_Retorno, 2);
    EXPECT_EQ(form_->Label8.Caption, "Confirmação de Pagamentos");
    EXPECT_TRUE(form_->b_processa.Enabled);
}

TEST_F(DemoReturnRunTest, SchedulingConfirmation) {
    run(ex_processar_retorno_bradesco, (kFiles / "bradesco-agendamentos.ret").string());
    expectRows({
        {"1", "230101", "OK", "D", "230101"},         // BD
        {"2", "230102", "OK", "D", "230102"},         // HA
        {"3", "230103", "REJEITADO", "D", "230103"},  // a scheduling refused: something to process
        {"4", "230104", "", "D", "230104"},
        {"5", "230105", "OK", "D", "230105"},         // BD and HF
        {"6", "230106", "OK", "D", "230106"},         // HF: judged as a payment
        {"7", "230108", "OK", "X", "230108"},
        {"8", "230110", "OK", "D", "230110"},
        {"9", "230111", "OK", "T", "0"},
    });
    EXPECT_EQ(form_->Tipo_Retorno, 1);
    EXPECT_EQ(form_->Label8.Caption, "Confirmação de Agendamento");
    EXPECT_TRUE(form_->b_processa.Enabled);
}

}  // namespace
}  // namespace darvo::testing
