// Citibank remittance through its exported entry point, on the demo batches of bank 745: 7451 (a credit at
// Citibank, a TED to Bradesco, a cashier's cheque, a slip paid with a rebate, a transfer) and 7452 (faults).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaCitibank : public RemessaFixture {
protected:
    void enviaCitibank(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_citibank, lote); }
    std::vector<std::string> enviaDemo() { return RemessaFixture::enviaDemo(&ex_gera_pagamento_eletronico_citibank, 7451); }
    void desfaz() { RemessaFixture::desfaz(7451); }
};

// The PAY record of an item (26-40).
const std::string& pagamento(const std::vector<std::string>& r, const std::string& item) {
    return registroDoItem(r, "PAY", 26, 40, item);
}

const std::string kZeros45(45, '0');

// Positions 313-448 of a payee at another bank: its bank, agency and account; zeros where Citibank's own go.
std::string outroBanco(const std::string& banco, const std::string& agencia, const std::string& conta,
                       const std::string& filial) {
    return banco + agencia + "    " + conta + " " "01" + std::string(47, ' ') + kZeros45 + "0000000000" "00" + filial;
}

// The demo batch 7451 against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaCitibank, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/citibank/PG130300.REM", "citibank");
    expectPicturesFit(bytes, "citibank");
    for (const fin::LineFault& f : fin::checkFile(bytes, *layoutNamed("citibank")))
        ADD_FAILURE() << "line " << f.line << ": " << f.text;

    // No header: five PAY records of 600 characters, one TRL of 100.
    ASSERT_EQ(r.size(), 6u);
    for (std::size_t i = 0; i + 1 < r.size(); ++i) EXPECT_EQ(utf8::length(r[i]), 600u) << r[i];
    EXPECT_EQ(utf8::length(r.back()), 100u);

    // A credit at Citibank itself: paid by account, 434-445.
    const std::string& citi = pagamento(r, "28201");
    EXPECT_EQ(posicoesDe(citi, 1, 48), "PAY" "076" "0030012345" "250314" "000" "000000000028201" "00000002");
    EXPECT_EQ(posicoesDe(citi, 49, 90), "11222333000181" "BRL" + std::string(10, ' ') + "000000000120000");
    EXPECT_EQ(posicoesDe(citi, 313, 448), "000" "0000" "    " + std::string(15, '0') + " " "01" + std::string(47, ' ') +
                                              kZeros45 + "0030098765" "01" "000");

    // A TED to Bradesco: its bank, agency and account; the payee's CNPJ without its punctuation.
    const std::string& ted = pagamento(r, "28202");
    EXPECT_EQ(posicoesDe(ted, 1, 48), "PAY" "076" "0030012345" "250314" "018" "000000000028202" "00000003");
    EXPECT_EQ(posicoesDe(ted, 49, 90), "44555666000181" "BRL" + std::string(10, ' ') + "000000000348075");
    EXPECT_EQ(posicoesDe(ted, 313, 448), outroBanco("237", "1234", "000000000012345", "000"));
    EXPECT_EQ(posicoesDe(ted, 163, 166), "04" "01");
    EXPECT_EQ(posicoesDe(ted, 294, 312), "84051000" + std::string(11, '0'));

    // The cashier's cheque: no account anywhere, the branch it is issued at.
    const std::string& cheque = pagamento(r, "28203");
    EXPECT_EQ(posicoesDe(cheque, 41, 90), "00000004" "29979036000140" "BRL" + std::string(10, ' ') + "000000000064000");
    EXPECT_EQ(posicoesDe(cheque, 313, 448), outroBanco("000", "0000", std::string(15, '0'), "012"));

    // The slip paid 90,00 with a rebate of 10,00: its nominal amount, 100,00; its typeable line.
    const std::string& boleto = pagamento(r, "28204");
    EXPECT_EQ(posicoesDe(boleto, 41, 90), "00000005" "11222333000181" "BRL" + std::string(10, ' ') + "000000000010000");
    EXPECT_EQ(posicoesDe(boleto, 313, 448), outroBanco("341", "0000", std::string(15, '0'), "000"));
    EXPECT_EQ(posicoesDe(boleto, 449, 600), "000" "34191090080012345678901234567890110160000010000" + std::string(102, ' '));

    // The transfer to the Safra branch account: a TED like the others, last.
    const std::string& transf = r[4];
    EXPECT_EQ(posicoesDe(transf, 1, 48), "PAY" "076" "0030012345" "250314" "018" "000000000028250" "00000006");
    EXPECT_EQ(posicoesDe(transf, 76, 90), "000000000250000");
    EXPECT_EQ(posicoesDe(transf, 313, 448), outroBanco("422", "0330", "000000000098877", "000"));

    // TRL: the payments, the paid values (the rebated slip at 90,00), zeros, the payments again.
    EXPECT_EQ(r.back(), "TRL" "000000000000005" "000000000791075" + std::string(15, '0') + "000000000000005" +
                            std::string(37, ' '));

    // Checked and completed.
    EXPECT_EQ(situacao(7451), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 7451"),
              "PG130300");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 28002"),
              "1");
}

// The file recounted from what was written: the PAY sequence runs from 2, the TRL count plus one is the file's
// lines, its amount is the sum of the batch's paid values (which the PAY records do not carry: they carry the
// nominal amounts); every item of the batch is written once.
TEST_F(RemessaCitibank, TrailerAndSequenceRecountedFromTheFile) {
    const std::vector<std::string> r = enviaDemo();

    std::multiset<std::string> escritos;
    for (std::size_t i = 0; i + 1 < r.size(); ++i) {
        EXPECT_EQ(posicoesDe(r[i], 1, 3), "PAY");
        EXPECT_EQ(numero(posicoesDe(r[i], 41, 48)), static_cast<std::int64_t>(i + 2)) << r[i];
        escritos.insert(std::to_string(numero(posicoesDe(r[i], 26, 40))));
    }
    const std::string& t = r.back();
    EXPECT_EQ(posicoesDe(t, 1, 3), "TRL");
    EXPECT_EQ(numero(posicoesDe(t, 4, 18)) + 1, static_cast<std::int64_t>(r.size()));
    EXPECT_EQ(posicoesDe(t, 49, 63), posicoesDe(t, 4, 18));

    db::Query q(database);
    q.sql().setText(form->SQL_Arquivo);
    q.paramByName("sequencial_pagamento").asInteger(7451);
    q.paramByName("data_pagamento").asDateTime(makeDateTime(2025, 3, 14));
    q.open();
    std::multiset<std::string> itens;
    Money valoresBrutos, valorTotal;
    for (; !q.eof(); q.next()) {
        itens.insert(q.fieldByName("sequencial_item_pagamento").asString());
        valoresBrutos += q.fieldByName("VALOR_BRUTO").asMoney();
        valorTotal = q.fieldByName("valor_total").asMoney();
    }
    EXPECT_EQ(escritos, itens);
    EXPECT_EQ(Money::fromCents(numero(posicoesDe(t, 19, 33))), valoresBrutos);
    EXPECT_EQ(confirmation.ValorGerado, valoresBrutos);
    EXPECT_EQ(confirmation.ValorEsperado, valorTotal);
    // The run's counts: each PAY a record and a detail, the trailer a detail and the one control record.
    EXPECT_EQ(confirmation.QtdeRegistros, 5);
    EXPECT_EQ(confirmation.QtdeControle, 1);
}

// Cases that change the demo batches a little: each either checked on the written file, or listed with its
// messages and the batch cancelled (no file, still approved).
TEST_F(RemessaCitibank, EdgeCasesOfTheLayout) {
    struct Case {
        const char* name;
        std::vector<std::string> setup, restore;
        std::int64_t lote;
        const char* item;  // the PAY record looked at; "PAY" every PAY record, "" the trailer
        int de, ate;
        std::string esperado;
        std::vector<std::string> log;  // not empty: listed and cancelled
    };
    const std::string fornecedor = "update darvo_mat.fornecedor set cgc = ";
    const std::string cnpjInvalido = fornecedor + "'44.555.666/0001-82' where codigo_fornecedor = 28002";
    const std::string cnpjValido = fornecedor + "'44.555.666/0001-81' where codigo_fornecedor = 28002";
    const std::string modalidade = "update darvo_fin.titulo_pagar_modalidade set ";
    auto de = [](const char* id) { return std::string(" where id_titulo_pagar_modalidade = ") + id; };
    const std::string semSlipEOTransfer =
        "update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 7459 where sequencial_item_pagamento = 28204";
    const std::string semTransfer =
        "update darvo_fin.item_pagamento_transferencia set sequencial_pagamento = 7459 where id_item_pagamento_transf = 28250";
    const std::vector<std::string> devolve = {
        "update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 7451 where sequencial_pagamento = 7459",
        "update darvo_fin.item_pagamento_transferencia set sequencial_pagamento = 7451 where sequencial_pagamento = 7459"};
    const std::vector<Case> cases = {
        {"a payee at Citibank: zeros in 313-338, its account in 434-443 and 01", {}, {}, 7451, "28201", 313, 445,
         "000" "0000" "    " + std::string(15, '0') + " " "01" + std::string(47, ' ') + kZeros45 + "0030098765" "01"},
        {"a payee at another bank: its bank, agency and account, zeros in 434-445", {}, {}, 7451, "28202", 313, 445,
         "237" "1234" "    " "000000000012345" " " "01" + std::string(47, ' ') + kZeros45 + "0000000000" "00"},
        {"the same payee moved to Citibank", {modalidade + "codigo_banco_fornecedor = 745" + de("28202")},
         {modalidade + "codigo_banco_fornecedor = 237" + de("28202")}, 7451, "28202", 313, 445,
         "000" "0000" "    " + std::string(15, '0') + " " "01" + std::string(47, ' ') + kZeros45 + "0000012345" "01"},
        {"a CNPJ with punctuation is written as its 14 digits", {}, {}, 7451, "28202", 49, 62, "44555666000181"},
        {"a 073 with its branch passes", {}, {}, 7451, "28203", 446, 448, "012"},
        {"three items give 2, 3 and 4", {semSlipEOTransfer, semTransfer}, devolve, 7451, "PAY", 41, 48,
         "00000002" "00000003" "00000004"},
        {"three items: the trailer counts them", {semSlipEOTransfer, semTransfer}, devolve, 7451, "", 1, 18,
         "TRL" "000000000000003"},
        // The slip's adjustments are kept even without its document value.
        {"a slip without its document value keeps its rebate", {modalidade + "valor_documento = 0" + de("28204")},
         {modalidade + "valor_documento = 100" + de("28204")}, 7451, "28204", 76, 90, "000000000010000"},
        {"a 073 without its branch and a transfer without a modality are listed", {}, {}, 7452, "", 0, 0, "",
         {"Modalidade de pagamento inválida ou não preenchida!",
          "Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"}},
        {"a 073 with a blank branch is listed too", {modalidade + "codigo_filial = '   '" + de("28203")},
         {modalidade + "codigo_filial = '012'" + de("28203")}, 7451, "", 0, 0, "",
         {"Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!"}},
        {"a title without a modality is listed", {modalidade + "modalidade_pagamento = ' '" + de("28201")},
         {modalidade + "modalidade_pagamento = '01'" + de("28201")}, 7451, "", 0, 0, "",
         {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"the document check when the setting asks for it", {cnpjInvalido}, {cnpjValido}, 7451, "", 0, 0, "",
         {"CNPJ 44.555.666/0001-82 está inválido!"}},
        {"a setting without a value: no document check",
         {cnpjInvalido, "update darvo.config_darvo set validar_cnpj_cpf = null"},
         {cnpjValido, "update darvo.config_darvo set validar_cnpj_cpf = 1"}, 7451, "28202", 1, 3, "PAY"},
        {"an empty configuration runs, without the document check", {cnpjInvalido, "delete darvo.config_darvo"},
         {cnpjValido, "INSERT INTO darvo.config_darvo VALUES (1, 1, 'REAL', 1501, 'O')"}, 7451, "28202", 1, 3, "PAY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& sql : c.setup) exec(sql);
        if (!c.log.empty()) {
            esperaCancelado();
            EXPECT_THROW(enviaCitibank(c.lote), SilentAbort);
            EXPECT_EQ(observacoesLog(), c.log);
            EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
            EXPECT_EQ(situacao(c.lote), "A");
        } else {
            const std::vector<std::string> r = enviaDemo();
            std::string escrito;
            if (std::string(c.item) == "PAY") {
                for (std::size_t i = 0; i + 1 < r.size(); ++i) escrito += posicoesDe(r[i], c.de, c.ate);
            } else {
                escrito = posicoesDe(*c.item ? pagamento(r, c.item) : r.back(), c.de, c.ate);
            }
            EXPECT_EQ(escrito, c.esperado);
            EXPECT_EQ(situacao(7451), "E");
            desfaz();
        }
        for (const std::string& sql : c.restore) exec(sql);
    }
}

// An existing file is never overwritten: a chosen file that exists is warned about again.
TEST_F(RemessaCitibank, AnExistingFileIsAskedAboutUntilAFreeOneIsChosen) {
    writeBytes(path("PG130300.REM"), "earlier");
    escolheOutroArquivo(&ex_gera_pagamento_eletronico_citibank, 7451, "PG130300.REM");
    EXPECT_EQ(registrosDoArquivo(readBytes(path("OUTRO.REM"))).size(), 6u);
}

// A failure while the records are written (here the trailer's count, which no check pass formats, is no
// number) reaches the host; nothing is left under the file's name nor beside it, and the batch stays approved.
TEST_F(RemessaCitibank, AWriteFailureLeavesNoFileAndTheBatchUnsent) {
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.find(") qtd_pagamentos"), 16, ") qtd_contadas, 'muitos' qtd_pagamentos");
    form->SQL_Arquivo = sql;
    try {
        enviaCitibank(7451);
        ADD_FAILURE() << "the run went on past the trailer";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "O campo qtd_pagamentos aceita só dígitos: \"muitos\"!");
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(7451), "A");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 7451"), "");
}

TEST_F(RemessaCitibank, AnEmptyBatchEndsSilently) {
    exec("delete from darvo_fin.item_pagamento_eletronico where sequencial_pagamento = 7451");
    exec("delete from darvo_fin.item_pagamento_transferencia where sequencial_pagamento = 7451");
    enviaCitibank(7451);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(situacao(7451), "A");
}

}  // namespace
}  // namespace darvo::testing
