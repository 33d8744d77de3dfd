// FEBRABAN CNAB 240 remittance through its exported entry point, on the demo batches of bank 756.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"
#include "recontagem_lotes.h"
#include "remessa_fixture.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaCNAB240 : public RemessaLotesFixture {
protected:
    void enviaCNAB240(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_cnab240, lote); }
    // The demo batch's file, written.
    std::vector<std::string> enviaDemo() {
        esperaGerado("PG130300.REM");
        enviaCNAB240(4001);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
};

// The demo batch 4001 (every modality family, a transfer, surcharges, discounts, a zero-value slip due after
// the factor's restart) against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaCNAB240, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/cnab240/PG130300.REM", "cnab240");
    expectPicturesFit(bytes, "cnab240");

    // File header, 10 lots (43 records), file trailer; every record 240 characters, every one ended by CR LF.
    ASSERT_EQ(r.size(), 45u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 17), "756" "0000" "0" "         ");
    EXPECT_EQ(posicoesDe(h, 18, 32), "2" "56565656000106");
    EXPECT_EQ(posicoesDe(h, 33, 52), "000123456789        ");
    EXPECT_EQ(posicoesDe(h, 53, 72), "03069" "0" "000000012345" "5 ");
    EXPECT_EQ(posicoesDe(h, 73, 102), "DARVO COMeRCIO DE MaQUINAS LTD");  // first 30, upper a-z only, then folded
    EXPECT_EQ(posicoesDe(h, 103, 132), "BANCO COOPERATIVO SICOOB S.A. ");
    EXPECT_EQ(posicoesDe(h, 143, 171), "1" "13032025" "102030" "000701" "089" "01600");
    EXPECT_EQ(posicoesDe(h, 172, 240), std::string(69, ' '));  // not a PIX batch

    // First lot: 01 with purpose 01, version 045; the agreement code cut to 9 digits, then blanks.
    const std::string& lh = r[1];
    EXPECT_EQ(posicoesDe(lh, 1, 17), "756" "0001" "1" "C" "01" "01" "045" " ");
    EXPECT_EQ(posicoesDe(lh, 33, 52), "000123456" + std::string(11, ' '));
    EXPECT_EQ(posicoesDe(lh, 213, 224), "80020" "310" "PR" "01");

    // Segment A and B of a person's account credit.
    const std::string* a = segmento(r, 'A', "D400101");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(posicoesDe(*a, 1, 43), "756" "0001" "3" "00001" "A" "0" "00" "000" "756" "03069" "0" "000000098765" "1 ");
    EXPECT_EQ(posicoesDe(*a, 44, 73), "JOSe ARAuJO FILHO             ");
    EXPECT_EQ(posicoesDe(*a, 94, 134), "14032025" "BRL" "000000000000000" "000000000100000");
    EXPECT_EQ(posicoesDe(*a, 218, 230), "20" "00001" "  " "   " "0");
    const std::string& b = seguinte(a);
    EXPECT_EQ(posicoesDe(b, 1, 32), "756" "0001" "3" "00002" "B" "   " "1" "00012345678909");
    EXPECT_EQ(posicoesDe(b, 118, 135), "80010" "010" "PR" "14032025");

    // DOC: rebate 10,00 + 5 % of 200,00 + 7 days of daily discount 1,00 = 27,00 of deductions; interest 1,50.
    const std::string& bDoc = seguinte(segmento(r, 'A', "D400102"));
    EXPECT_EQ(posicoesDe(bDoc, 136, 195), "000000000020000" "000000000001000" "000000000002700" "000000000000150");
    EXPECT_EQ(posicoesDe(bDoc, 83, 117), "CIDADE INDUSTRI" "SAO JOSE DOS PINHAIS");  // folded, then cut, then upper

    // TED: savings "PP" (41) and checking "CC" (43).
    EXPECT_EQ(posicoesDe(*segmento(r, 'A', "D400113"), 225, 226), "PP");
    EXPECT_EQ(posicoesDe(*segmento(r, 'A', "D400114"), 225, 226), "CC");
    EXPECT_EQ(posicoesDe(*segmento(r, 'A', "D400114"), 42, 43), "4x");

    // Slip of another bank with an amount: its own factor and amount; document value = paid - additions.
    const std::string* j = segmento(r, 'J', "D400110");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(posicoesDe(*j, 18, 61), "341" "9" "8" "1018" "0000061240" "1570012345678901234567890");
    EXPECT_EQ(posicoesDe(*j, 92, 167), "12032025" "000000000061240" "000000000000000" "000000000000600" "14032025"
                               "000000000061840");
    EXPECT_EQ(posicoesDe(*j, 223, 224), "09");
    const std::string& j52 = seguinte(j);
    EXPECT_EQ(posicoesDe(j52, 14, 35), "J" " " "00" "52" "2" "056565656000106");
    EXPECT_EQ(posicoesDe(j52, 132, 147), "1" "000098765432100");  // the drawer is a person

    // Slip with no amount, due 24/03/2025: factor 1030 after the restart, the paid value, the computed digit.
    const std::string* zero = segmento(r, 'J', "D400112");
    ASSERT_NE(zero, nullptr);
    const std::string codigo = posicoesDe(*zero, 18, 61);
    EXPECT_EQ(posicoesDe(codigo, 1, 4) + posicoesDe(codigo, 6, 44), "2379" "1030" "0000035000" "1234091234567890100543210");
    std::string semDigito = codigo;
    semDigito[4] = '0';
    EXPECT_EQ(posicoesDe(codigo, 5, 5), std::to_string(fin::DigitoCodigoBarras(semDigito)));

    // Utility bill, then the FGTS guide with its segment W of 240 characters.
    const std::string* o = segmento(r, 'O', "D400104");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(posicoesDe(*o, 18, 61), "85860000012345601791234567890123456789012345");
    const std::string& w = seguinte(o);
    EXPECT_EQ(posicoesDe(w, 1, 16), "756" "0003" "3" "00003" "W" "1" "1");
    EXPECT_EQ(posicoesDe(w, 177, 189), "01" "123456789" "01");
    EXPECT_EQ(posicoesDe(w, 190, 240), std::string(51, ' '));

    // Taxes: DARF with fine and interest plus other entities; GPS; DARF Simples with and without gross revenue.
    const std::string* darf = segmento(r, 'N', "D400105");
    ASSERT_NE(darf, nullptr);
    EXPECT_EQ(posicoesDe(*darf, 88, 134), "14032025" "000000000151700" "0561  " "02" "56565656000106" "16");
    EXPECT_EQ(posicoesDe(*darf, 135, 212), "20250228" "12345678901234567" "000000000151700" "000000000001000"
                                   "000000000000700" "20032025");
    EXPECT_EQ(posicoesDe(*segmento(r, 'N', "D400106"), 135, 185), "022025" "000000000088000" "000000000008000" +
                                                               std::string(15, '0'));
    EXPECT_EQ(posicoesDe(*segmento(r, 'N', "D400107"), 143, 164), "000000025000000" "0000600");
    EXPECT_EQ(posicoesDe(*segmento(r, 'N', "D400108"), 143, 164), "000000000000000" "0000000");

    // Lot trailer of the first lot (header, two A, two B, trailer) and the file trailer.
    EXPECT_EQ(posicoesDe(r[6], 1, 65), "756" "0001" "5" "         " "000006" "000000000000600000" + std::string(18, '0') +
                                   "000000");
    EXPECT_EQ(posicoesDe(r[44], 1, 35), "756" "9999" "9" "         " "000010" "000045" "000000");

    // Completion.
    EXPECT_EQ(situacao(4001), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 4001"),
              "PG130300");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 4001"),
              "1");
    EXPECT_EQ(confirmation.QtdeRegistros - confirmation.QtdeControle, 23);  // 14 items, 9 of them written twice
}

// The file is recounted from what was written: each lot trailer counts its lot's records and sums its items'
// paid values, the lots add up to the batch total, the file trailer counts lots and records, and every item of
// the batch is written exactly once.
// Batch 9111: the alphanumeric CNPJs of a DOC's payee and of a slip's payee and drawer go with their letters,
// upper-case, where the numeric ones go; the company's numeric CNPJ stays as it was.
TEST_F(RemessaCNAB240, AlphanumericCnpjsAreWrittenAsTheyAre) {
    esperaGerado("PG130300.REM");
    enviaCNAB240(9111);
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/cnab240/cnpj-alfanumerico.REM", "cnab240");
    expectPicturesFit(bytes, "cnab240");
    const std::vector<std::string> r = registrosDoArquivo(bytes);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;
    EXPECT_EQ(posicoesDe(r[0], 18, 32), "2" "56565656000106");

    // Segment B: the payee's kind and CNPJ (19-32).
    const std::string* a = segmento(r, 'A', "D911101");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(posicoesDe(seguinte(a), 14, 32), "B" "   " "2" "12ABC34501DE35");
    // Segment J-52: payer (21-35), payee (77-91, stored "ab1cd2ef000170") and drawer (133-147).
    const std::string* j = segmento(r, 'J', "D911102");
    ASSERT_NE(j, nullptr);
    const std::string& j52 = seguinte(j);
    EXPECT_EQ(posicoesDe(j52, 18, 35), "52" "2" "056565656000106");
    EXPECT_EQ(posicoesDe(j52, 76, 91), "2" "0AB1CD2EF000170");
    EXPECT_EQ(posicoesDe(j52, 132, 147), "2" "012ABC34501DE35");
    EXPECT_EQ(situacao(9111), "E");
}

TEST_F(RemessaCNAB240, TrailersCountAndSumExactlyWhatWasWritten) {
    const Recontagem escritos = recontaLotes(enviaDemo(), kSegmentosItem);
    const ItensDoLote lote = itensDoLote(database, form->SQL_Arquivo, 4001, makeDateTime(2025, 3, 14), true);
    EXPECT_EQ(lote.itens.size(), 14u);
    EXPECT_EQ(escritos.itens, lote.itens);
    EXPECT_EQ(escritos.somaLotes, lote.valorTotal.cents());
    EXPECT_EQ(lote.valorTotal, Money::fromCents(4020391));
}

// A PIX batch says so in its file header.
TEST_F(RemessaCNAB240, APixBatchIsMarkedInTheFileHeader) {
    esperaGerado("PG130300.REM");
    enviaCNAB240(4002);
    const std::vector<std::string> r = registrosDoArquivo(readBytes(path("PG130300.REM")));
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(posicoesDe(r[0], 172, 191), "PIX" + std::string(17, ' '));
    EXPECT_EQ(posicoesDe(r[5], 18, 29), "000001" "000006");
}

// Items the file could not carry are logged: the batch is listed and cancelled, no file, still approved.
TEST_F(RemessaCNAB240, ItemsTheFileCannotCarryCancelTheBatch) {
    struct Case {
        const char* name;
        const char* setup;
        const char* restore;
        std::vector<std::string> log;
    };
    const std::string modalidade = "Modalidade de pagamento inválida ou não preenchida!";
    const std::string finalidade = "Finalidade do pagamento não preenchida!";
    const std::string versao = "Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão "
                               "preenchidos corretamente no Cadastro do Banco 756";
    const std::vector<Case> cases = {
        {"a modality that writes no record",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '45' where id_titulo_pagar_modalidade = 400113",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '41' where id_titulo_pagar_modalidade = 400113",
         {modalidade}},
        {"an item without a purpose",
         "update darvo_fin.titulo_pagar_modalidade set finalidade_doc = null where id_titulo_pagar_modalidade = 400109",
         "update darvo_fin.titulo_pagar_modalidade set finalidade_doc = '01' where id_titulo_pagar_modalidade = 400109",
         {finalidade}},
        {"a blank purpose",
         "update darvo_fin.item_pagamento_transferencia set finalidade_doc = '  ' where id_item_pagamento_transf = 400111",
         "update darvo_fin.item_pagamento_transferencia set finalidade_doc = '01' where id_item_pagamento_transf = 400111",
         {finalidade}},
        {"a blank modality",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = ' ' where id_titulo_pagar_modalidade = 400105",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '16' where id_titulo_pagar_modalidade = 400105",
         {modalidade}},
        {"a bank without layout settings, once per item",
         "update darvo_fin.parametro_pagamento_eletronico set versao_leiaute_arquivo_pagfor = null "
         "where sequencial_conta_corrente = 4001",
         "update darvo_fin.parametro_pagamento_eletronico set versao_leiaute_arquivo_pagfor = '089' "
         "where sequencial_conta_corrente = 4001",
         std::vector<std::string>(14, versao)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from darvo_fin.log_remessa_pagfor");
        exec(c.setup);
        esperaCancelado();
        EXPECT_THROW(enviaCNAB240(4001), SilentAbort);
        EXPECT_EQ(observacoesLog(), c.log);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(4001), "A");
        exec(c.restore);
    }
    // The demo's faulty batch has both faults.
    esperaCancelado();
    EXPECT_THROW(enviaCNAB240(4003), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{modalidade, finalidade}));
}

// The daily discount counts only while today is before the original due date, and that date is on or after
// the payment date (today 13/03, payment 14/03).
TEST_F(RemessaCNAB240, DailyDiscountUntilTheOriginalDueDate) {
    struct Case {
        const char* vencimento;
        const char* deducoes;  // rebate 10,00 + discount 10,00 + daily discount
    };
    for (const Case& c : {Case{"15/03/2025", "000000000002200"}, Case{"14/03/2025", "000000000002100"},
                          Case{"13/03/2025", "000000000002000"}}) {
        SCOPED_TRACE(c.vencimento);
        exec(std::string("update darvo_fin.titulo_pagar set data_vencimento_original = TO_DATE('") + c.vencimento +
             "','DD/MM/YYYY') where sequencial_titulo_pagar = 400102");
        const std::vector<std::string> r = enviaDemo();
        EXPECT_EQ(posicoesDe(seguinte(segmento(r, 'A', "D400102")), 166, 180), c.deducoes);
        std::filesystem::remove(path("PG130300.REM"));
        exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null where sequencial_pagamento = 4001");
    }
}

// A failure while the lots are written is caught and shown once; no file is left under the final name (nor
// beside it) and the batch stays approved.
TEST_F(RemessaCNAB240, AWriteFailureIsReportedAndTheBatchStaysUnsent) {
    // The base statement without the inline view V: the check pass runs, the lots' conditions cannot.
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.rfind(") V"), 3, ") W");
    sql.replace(sql.find("V.*"), 3, "W.*");
    form->SQL_Arquivo = sql;
    dialogs.expectMessage(MessageKind::Information, "no such column: V.MODALIDADE_PAGAMENTO");
    enviaCNAB240(4001);
    EXPECT_EQ(dialogs.shownTexts("Information").size(), 1u);  // the file check finds nothing more to say
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(4001), "A");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 4001"), "");
}

// ---- The layout's parts on their own. ----

TEST(CNAB240, DueDateFactorRestartsAtOneThousand) {
    struct Case {
        int y;
        unsigned m, d;
        int fator;
    };
    for (const Case& c : {Case{1997, 10, 7, 0}, Case{2000, 7, 3, 1000}, Case{2025, 2, 21, 9999},
                          Case{2025, 2, 22, 1000}, Case{2025, 3, 24, 1030}, Case{2049, 10, 13, 9999},
                          Case{2049, 10, 14, 1000}}) {
        SCOPED_TRACE(std::to_string(c.y) + "-" + std::to_string(c.m) + "-" + std::to_string(c.d));
        EXPECT_EQ(fin::cnab240::FatorVencimento(makeDate(c.y, c.m, c.d)), c.fator);
    }
}

// A bank variant replaces whole fields of a generic record, one for several or several for one; fields that cut
// a declared one are refused.
TEST(CNAB240, BankVariantsReplaceWholeFields) {
    using namespace fin::cnab240;
    using namespace fin::pictures;
    using fin::F;
    using fin::R;
    const R& generico = registrosGenericos().trailerArquivo;
    const R variante = substitui(generico, {F(30, 35, "quantidade_contas", N, "000042")});
    EXPECT_TRUE(fin::checkCoverage(variante.shape()).empty());
    EXPECT_EQ(variante.fields.size(), generico.fields.size());
    const R juntos = substitui(generico, {F(18, 35, "totais", X, "")});
    EXPECT_TRUE(fin::checkCoverage(juntos.shape()).empty());
    EXPECT_EQ(juntos.fields.size(), generico.fields.size() - 2);
    const R partido = substitui(generico, {F(30, 32, "a", N, "0"), F(33, 35, "b", X, ""), F(36, 240, Blanks)});
    EXPECT_TRUE(fin::checkCoverage(partido.shape()).empty());
    EXPECT_EQ(partido.fields.size(), generico.fields.size() + 1);
    EXPECT_THROW(substitui(generico, {F(20, 25, "corta", N, "0")}), Error);
    EXPECT_THROW(substitui(generico, {F(30, 32, "metade", N, "0")}), Error);
}

}  // namespace
}  // namespace darvo::testing
