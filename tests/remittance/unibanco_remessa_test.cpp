// Unibanco's remittance through its exported entry point, on the demo batches of bank 409.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

std::int64_t numero(const std::string& s) { return std::stoll(s); }

class RemessaUnibanco : public RemessaFixture {
protected:
    std::vector<std::string> envia409(std::int64_t lote = 4091) {
        esperaGerado("PG130300.REM");
        envia(&ex_gera_pagamento_eletronico_unibanco, lote);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
};

// The demo batch against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaUnibanco, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = envia409();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/unibanco/PG130300.REM", "unibanco");
    expectPicturesFit(bytes, "unibanco");
    ASSERT_EQ(r.size(), 15u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 320u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 36), "01REMESSA08CONTAS A PAGAR" "0321" "123456" "7");
    // The company's first thirty characters upper-cased (a to z), then folded.
    EXPECT_EQ(posicoesDe(h, 37, 90), "DARVO COMeRCIO DE MaQUINAS LTD" "409UNIBANCO       " "130325");

    // The bank's own slip: the paying account three times, interest 12,34 on a document of 1.500,00.
    const std::string& s30 = r[1];
    EXPECT_EQ(posicoesDe(s30, 1, 36), "1" "03211234567" "03211234567" "03211234567" "01");
    EXPECT_EQ(posicoesDe(s30, 69, 167), "14" "01" "12345678901" "140325" "0000000150000" "0000000001234"
                                        "0000000000000" "0000000000000" "0000000150000" "0000000001234");

    struct Variante {
        const char* nome;
        std::size_t linha;
        std::string p51a54;
        std::string p235a262;
        std::string controle;  // (favoured-party number + cents) x operation type, worked out by hand
    };
    const std::vector<Variante> variantes = {
        {"31 Bradesco slip", 2, "4011", "14     240325" "00000000000" "01  ", "023700000000088000"},
        {"01 two-character digit", 3, "4071", "14           00000000000" "010 ", "165986380007613557"},
        {"01 one-character digit", 4, "4051", "14           00000000000" "010 ", "170516050002452830"},
        {"02 purpose 1, DOC", 5, "4051", "14           00000000000" "010 ", "204516050003877160"},
        {"02 purpose 2, TED", 6, "4072", "14           00000000000" "010 ", "286322470005498024"},
        {"02 purpose 3", 7, "4053", "14           00000000000" "010 ", "204516050003977160"},
        {"02 purpose 4", 8, "4074", "14           00000000000" "010 ", "286322470005638024"},
        {"03 order of credit at 409", 9, "4030", "1477445200325" "00000000000" "01  ", "122709630002515446"},
        {"04 credit by agency", 10, "4051", "14           00000000000" "01  ", "204516050000306000"},
        // The last "01" before it gives the favoured-party number.
        {"05 DARF Simples", 11, "4011", "141          " "00000030011" "01  ", "034103210000480566"},
        // 1.975.308.642.197.777.772 has nineteen digits: the leading eighteen are kept.
        {"06 DARF", 12, "4021", "141  20250320" "00000030012" "01  ", "197530864219777777"},
        {"07 GPS", 13, "4011", "142          " "00000030013" "01  ", "000000000000088000"},
    };
    for (const Variante& v : variantes) {
        SCOPED_TRACE(v.nome);
        const std::string& d = r[v.linha];
        EXPECT_EQ(posicoesDe(d, 1, 12), "2" "0321" "123456" "7");
        EXPECT_EQ(posicoesDe(d, 51, 54), v.p51a54);
        EXPECT_EQ(posicoesDe(d, 235, 262), v.p235a262);
        EXPECT_EQ(posicoesDe(d, 263, 280), v.controle);
    }

    // Account and digits of the two credits with address; the purposes' codes of "02".
    EXPECT_EQ(posicoesDe(r[3], 30, 50), "010" "0237" "1234" "0000987651");
    EXPECT_EQ(posicoesDe(r[3], 307, 314), "06020" " " "5" "2");
    EXPECT_EQ(posicoesDe(r[4], 41, 50), "0000445566");
    EXPECT_EQ(posicoesDe(r[4], 281, 296), "01" "00012345678909");
    EXPECT_EQ(posicoesDe(r[4], 307, 314), "06020" " " "9" "X");
    const std::vector<std::string> finalidades = {"00610", "00636", "00617", "00606"};
    for (std::size_t i = 0; i < finalidades.size(); ++i)
        EXPECT_EQ(posicoesDe(r[5 + i], 307, 314), finalidades[i] + "  1") << i;
    EXPECT_EQ(posicoesDe(r[9], 220, 234), "000000000778899");
    EXPECT_EQ(posicoesDe(r[11], 33, 50), "0000015000000" "00023");
    EXPECT_EQ(posicoesDe(r[12], 33, 50), "98765432109876543 ");

    // Trailer: the payments, the total of the document values and the records, twice.
    EXPECT_EQ(posicoesDe(r.back(), 1, 26), "9" "000013" "0000000863706" "000015");
    EXPECT_EQ(posicoesDe(r.back(), 315, 320), "000015");
    EXPECT_EQ(situacao(4091), "E");
}

// The sequence numbers, the trailer's count and its total, recounted from the file itself.
TEST_F(RemessaUnibanco, TrailerCountsAndSumsWhatWasWritten) {
    const std::vector<std::string> r = envia409();
    std::int64_t total = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(numero(posicoesDe(r[i], 315, 320)), static_cast<std::int64_t>(i + 1)) << r[i];
        const std::string tipo = posicoesDe(r[i], 1, 1);
        if (tipo == "1") total += numero(posicoesDe(r[i], 142, 154));
        if (tipo == "2") total += numero(posicoesDe(r[i], 55, 67));
    }
    EXPECT_EQ(numero(posicoesDe(r.back(), 21, 26)), static_cast<std::int64_t>(r.size()));
    EXPECT_EQ(numero(posicoesDe(r.back(), 8, 20)), total);
}

// Three items: header 000001, details 000002 to 000004, trailer 000005 in both places.
TEST_F(RemessaUnibanco, ThreeItemsAreNumberedOneToFive) {
    exec("delete from darvo_fin.item_pagamento_eletronico where sequencial_pagamento = 4091 "
         "and sequencial_item_pagamento > 30003");
    const std::vector<std::string> r = envia409();
    ASSERT_EQ(r.size(), 5u);
    for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(posicoesDe(r[i], 315, 320), "00000" + std::to_string(i + 1));
    EXPECT_EQ(posicoesDe(r.back(), 2, 26), "000003" "0000000338000" "000005");
}

// A Bradesco account's bank name: "AGENCIA BRADESCO" and four blanks.
TEST_F(RemessaUnibanco, TheCreditNamesTheFavouredBanksAgency) {
    exec("update darvo_fin.banco set nome = 'Bradesco' where codigo_banco = 237");
    const std::vector<std::string> r = envia409();
    EXPECT_EQ(posicoesDe(r[3], 197, 219), "AGENCIA BRADESCO    " "000");
}

// An empty batch ends the run: no file, no message, the batch as it was.
TEST_F(RemessaUnibanco, AnEmptyBatchWritesNothing) {
    exec("delete from darvo_fin.item_pagamento_eletronico where sequencial_pagamento = 4091");
    envia(&ex_gera_pagamento_eletronico_unibanco, 4091);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(4091), "A");
}

// The fault batch is listed and cancelled, every fault with its text; a stale log row is not among them.
TEST_F(RemessaUnibanco, TheChecksListTheFaultBatch) {
    exec("insert into darvo_fin.log_remessa_pagfor (observacao) values ('stale')");
    esperaCancelado();
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_unibanco, 4092), SilentAbort);
    const std::string paraDOC = "Para esta modalidade Cheque / ordem de pagamento";
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{
        "Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem registro!",
        paraDOC + " o banco do favorecido deve ser 409-Unibanco!",
        paraDOC + " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!",
        "Para esta modalidade DOC o banco do favorecido deve ser 409-Unibanco!",
        "Modalidade de pagamento inválida ou não preenchida!",
    }));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(4092), "A");
}

// Each check of the layout on one item of the clean batch made faulty.
TEST_F(RemessaUnibanco, EachCheckHasItsText) {
    struct Caso {
        const char* nome;
        std::int64_t modalidade;  // the item's key
        std::string alteracao;
        std::string mensagem;
    };
    const std::vector<Caso> casos = {
        {"03 without its OC", 30009, "numero_titulo_banco = '.'",
         "É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!"},
        {"04 to another bank", 30010, "codigo_banco_fornecedor = 341",
         "Para esta modalidade Crédito por agência o banco do favorecido deve ser 409-Unibanco!"},
        {"30 without its own number", 30001, "nosso_numero = ' '",
         "É necessário informar o \"Nosso Número\" na modalidade de pagamento!"},
        {"30 without a free field", 30001, "campo_livre = ''",
         "É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!"},
        {"31 without its bank", 30002, "codigo_banco_fornecedor = null",
         "É necessário informar o \"Código Banco Favorecido\" na modalidade de pagamento!"},
        {"31 without its digit", 30002, "digito_codigo_barra = null",
         "É necessário informar o \"Dígito do Código de Barra\" na modalidade de pagamento!"},
        {"31 without its factor", 30002, "fator_vencimento = ' '",
         "É necessário informar o \"Fator de Vencimento\" na modalidade de pagamento!"},
        {"31 without a free field", 30002, "campo_livre = null",
         "É necessário informar o \"Campo Livre\" na modalidade de pagamento!"},
        {"02 on another chamber", 30005, "codigo_compensacao = '018'",
         "Para esta modalidade Cheque / ordem de pagamento deve ser informado no campo \"Câmaras de Compensação\" a "
         "opção DOC ou TED!"},
    };
    exec("create temp table modalidade_original as select * from darvo_fin.titulo_pagar_modalidade");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string chave = " where id_titulo_pagar_modalidade = " + std::to_string(c.modalidade);
        exec("update darvo_fin.titulo_pagar_modalidade set " + c.alteracao + chave);
        esperaCancelado();
        EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_unibanco, 4091), SilentAbort);
        EXPECT_EQ(observacoesLog(), std::vector<std::string>{c.mensagem});
        exec("delete from darvo_fin.titulo_pagar_modalidade" + chave);
        exec("insert into darvo_fin.titulo_pagar_modalidade select * from modalidade_original" + chave);
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
}

// The control number, as the database computes it: exact in nineteen digits, the leading eighteen kept, eighteen
// zeros for no favoured-party number.
TEST_F(RemessaUnibanco, TheControlNumberIsExact) {
    struct Caso {
        std::string favorecido, valor, tipo, esperado;
    };
    const std::vector<Caso> casos = {
        {"040903210000765432", "0000000010000", "5", "204516050003877160"},  // eighteen digits
        {"999999999999999999", "0000000000001", "9", "900000000000000000"},  // 9 000 000 000 000 000 000
        {"987654321098765430", "0000000123456", "2", "197530864219777777"},  // nineteen: the last one dropped
        {"000000000000000000", "0000000000000", "7", "000000000000000000"},
        {"", "0000000088000", "1", "000000000000000000"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(fin::unibanco::NumeroControle(c.favorecido, c.valor, c.tipo), c.esperado) << c.favorecido;
}

}  // namespace
}  // namespace darvo::testing
