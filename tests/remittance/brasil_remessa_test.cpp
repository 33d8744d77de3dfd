// Banco do Brasil remittance through its exported entry point, on the demo batches of account 25002.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "recontagem_lotes.h"
#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaBrasil : public RemessaLotesFixture {
protected:
    void enviaBB(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_brasil, lote); }
    std::vector<std::string> enviaDemo() {
        esperaGerado("PG130300.REM");
        enviaBB(1011);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
    void reabre(std::int64_t lote) {
        std::filesystem::remove(path("PG130300.REM"));
        exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null where sequencial_pagamento = " +
             std::to_string(lote));
    }
};

// The demo batch 1011 against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaBrasil, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/brasil/PG130300.REM", "brasil");
    ASSERT_EQ(r.size(), 66u);  // 16 lots
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 32), "001" "0000" "0" "         " "2" "56565656000106");
    EXPECT_EQ(posicoesDe(h, 33, 72), "000987654" "0126" "       " "03041" "7" "000000019283" "X ");
    EXPECT_EQ(posicoesDe(h, 103, 132), "BANCO DO BRASIL" + std::string(15, ' '));
    EXPECT_EQ(posicoesDe(h, 143, 171), "1" "13032025" "102030" "001011" "030" "00000");
    EXPECT_EQ(posicoesDe(h, 172, 240), std::string(54, ' ') + "000" + std::string(12, ' '));
    // Lot headers: version "020" whatever the modality, the header's agreement block, nothing after the state.
    for (const std::string& line : r) {
        if (posicoesDe(line, 8, 8) == "1") {
            EXPECT_EQ(posicoesDe(line, 14, 17), "020 ") << line;
            EXPECT_EQ(posicoesDe(line, 33, 52), posicoesDe(h, 33, 52));
            EXPECT_EQ(posicoesDe(line, 223, 240), std::string(18, ' '));
        }
    }
    EXPECT_EQ(posicoesDe(r[1], 1, 13), "001" "0001" "1" "C" "01" "01");

    // Segment A: the clearing code per case, the account block, the item's key as its reference.
    struct CasoA {
        const char* ref;
        const char* camara;  // 18-20
        std::string conta;   // 21-43
    };
    for (const CasoA& c : {
             CasoA{"25201", "000", "001" "03041" "7" "000000334455" "6 "},  // Banco do Brasil, whatever its code
             CasoA{"25202", "700", "341" "00321" "9" "000000044556" "1 "},  // "018" below 5.000,00
             CasoA{"25203", "018", "104" "00789" "1" "000000000123" "4 "},  // "018" from 5.000,00
             CasoA{"25204", "000", "001" "03041" "7" "000000000000" "  "},  // 02
             CasoA{"25205", "700", "033" "04455" " " "000013000456" "7 "},  // DOC: no agency digit
             CasoA{"25206", "000", "001" "03041" "7" "000000998877" "1 "},  // 04
             CasoA{"25207", "000", "001" "03041" "7" "000000556677" "3 "},  // 05
             CasoA{"25208", "000", std::string(23, ' ')},                   // 10: no account
         }) {
        SCOPED_TRACE(c.ref);
        const std::string* a = segmento(r, 'A', c.ref);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(posicoesDe(*a, 1, 3), "001");
        EXPECT_EQ(posicoesDe(*a, 18, 20), c.camara);
        EXPECT_EQ(posicoesDe(*a, 21, 43), c.conta);
        EXPECT_EQ(posicoesDe(*a, 178, 240), std::string(52, ' ') + "0" + std::string(10, ' '));
    }
    const std::string& b = seguinte(segmento(r, 'A', "25205"));
    EXPECT_EQ(posicoesDe(b, 128, 240), "21032025" "000000000083000" "000000000001000" "000000000001000"
                                       "000000000000000" + std::string(15, '0') + std::string(30, ' '));

    // Slips: the account's bank code in the J-52; another bank's slip with its surcharge.
    const std::string* j = segmento(r, 'J', "25210");
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(posicoesDe(*j, 18, 61), "341" "9" "7" "1025" "0000090500" "1570012345678901234567891");
    EXPECT_EQ(posicoesDe(*j, 92, 167), "19032025" "000000000090500" "000000000000000" "000000000000120" "14032025"
                                       "000000000090620");
    EXPECT_EQ(posicoesDe(seguinte(j), 1, 20), "001" "0016" "3" "00002" "J" " " "00" "52" "2");

    // Taxes: DARF, GPS, DARF Simples without gross revenue, DARJ and GARE.
    struct CasoN {
        const char* ref;
        int de, ate;
        std::string texto;
    };
    for (const CasoN& c : {
             CasoN{"25214", 111, 212, "000561" "02" "56565656000106" "16" "20250228" "12345678901234567"
                                      "000000000181800" "000000000000900" "000000000000900" "21032025"},
             CasoN{"25215", 133, 185, "17" "022025" "000000000150000" "000000000010000" + std::string(15, '0')},
             CasoN{"25216", 133, 164, "18" "20250228" "000000000000000" "0000000"},
             CasoN{"25217", 111, 230, "000512" "02" "56565656000106" "87654321" "6543210987654321" "000000000053850" +
                                          std::string(15, '0') + "000000000000150" "000000000000500" "21032025" "202502"},
             CasoN{"25218", 111, 230, "000462" "02" "56565656000106" "22" "21032025" "110042490114" "9876543210123"
                                      "022025" "0000000000002" "000000000098000" "00000000000050" "00000000000000" " "},
         }) {
        SCOPED_TRACE(c.ref);
        const std::string* n = segmento(r, 'N', c.ref);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(posicoesDe(*n, c.de, c.ate), c.texto);
    }

    // Lot trailers: zeros at 60-65 only in the slips' lots.
    for (const std::string& line : r) {
        if (posicoesDe(line, 8, 8) == "5") {
            const std::string lote = posicoesDe(line, 4, 7);
            EXPECT_EQ(posicoesDe(line, 60, 65), lote == "0015" || lote == "0016" ? "000000" : "      ") << lote;
        }
    }

    EXPECT_EQ(situacao(1011), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 1011"),
              "PG130300");
}

// The file recounted from what was written, and every item of the batch written once under its key.
TEST_F(RemessaBrasil, TrailersCountAndSumExactlyWhatWasWritten) {
    const Recontagem recontagem = recontaLotes(enviaDemo(), kSegmentosItem);
    const ItensDoLote lote = itensDoLote(database, form->SQL_Arquivo, 1011, makeDateTime(2025, 3, 14), false);
    EXPECT_EQ(lote.itens.size(), 20u);
    EXPECT_EQ(recontagem.itens, lote.itens);
    EXPECT_EQ(recontagem.somaLotes, lote.valorTotal.cents());
}

// A utility-bill lot whose second item is an FGTS guide: O (1), O (2), W (3), and a trailer counting 5.
TEST_F(RemessaBrasil, AnFgtsGuideAddsItsSegmentWToTheLot) {
    const std::vector<std::string> r = enviaDemo();
    const std::string* o = segmento(r, 'O', "25212");
    ASSERT_NE(o, nullptr);
    std::vector<std::string> lote;
    for (const std::string* p = o - 1; posicoesDe(*p, 8, 8) != "5"; ++p) lote.push_back(posicoesDe(*p, 8, 14));
    EXPECT_EQ(lote, (std::vector<std::string>{"1C01110", "300001O", "300002O", "300003W"}));
    EXPECT_EQ(posicoesDe(*(o + 3), 18, 23), "000005");
    EXPECT_EQ(posicoesDe(*(o + 2), 177, 227), "01" "0115  " "02" "56565656000106" "FGTS2025020002  " "000452233" "11");
    EXPECT_EQ(posicoesDe(*o, 92, 107), "21032025" "14032025");  // due date, payment date
}

// A slip with no amount counts its due factor to its due date, restarting at 1000 from 22/02/2025; the check digit
// is computed over the code.
TEST_F(RemessaBrasil, ASlipWithNoAmountTakesItsFactorFromItsDueDate) {
    struct Case {
        const char* vencimento;
        const char* fator;
    };
    for (const Case& c : {Case{"24/03/2025", "1030"}, Case{"21/02/2025", "9999"}, Case{"22/02/2025", "1000"}}) {
        SCOPED_TRACE(c.vencimento);
        exec(std::string("update darvo_fin.titulo_pagar set data_vencimento = TO_DATE('") + c.vencimento +
             "','DD/MM/YYYY') where sequencial_titulo_pagar = 25211");
        const std::vector<std::string> r = enviaDemo();
        const std::string* j = segmento(r, 'J', "25211");
        ASSERT_NE(j, nullptr);
        const std::string codigo = posicoesDe(*j, 18, 61);
        EXPECT_EQ(posicoesDe(codigo, 1, 4) + posicoesDe(codigo, 6, 44),
                  std::string("2379") + c.fator + "0000044400" "2856090007654321000456710");
        std::string semDigito = codigo;
        semDigito[4] = '0';
        EXPECT_EQ(posicoesDe(codigo, 5, 5), std::to_string(fin::DigitoCodigoBarras(semDigito)));
        reabre(1011);
    }
}

// The checks of modality against service, each message once per item; the batch listed and cancelled.
TEST_F(RemessaBrasil, ModalitiesUsedWithTheWrongServiceAreRefused) {
    esperaCancelado();
    EXPECT_THROW(enviaBB(1012), SilentAbort);
    EXPECT_EQ(observacoesLog(),
              (std::vector<std::string>{
                  "Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!",
                  "Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!",
                  "Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!",
                  "Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!",
              }));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(1012), "A");
    // A modality outside the layout's table is refused too, instead of being counted but not written.
    exec("update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '41' where id_titulo_pagar_modalidade = 25203");
    esperaCancelado();
    EXPECT_THROW(enviaBB(1011), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{"Modalidade de pagamento inválida ou não preenchida!"}));
}

// A failure while the lots are written, in either layout, is shown once, then the file check reports the
// unfinished file; nothing is left under its name (nor beside it) and the batch stays approved.
TEST_F(RemessaBrasil, AWriteFailureIsReportedAndTheBatchStaysUnsent) {
    struct Case {
        RemittanceEntry entry;
        std::int64_t lote;
        const char* trailer;  // what the file check then says of the unfinished file
    };
    const std::string base = form->SQL_Arquivo;
    for (const Case& c : {Case{&ex_gera_pagamento_eletronico_brasil, 1011,
                               "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!"},
                          Case{&ex_gera_pagamento_eletronico_bradescocnab240, 2371,
                               "Problemas com o registro Trailler(linha 2)! Tente gerá-lo novamente!"}}) {
        SCOPED_TRACE(c.lote);
        // The base statement without the inline view V: the check pass runs, the lots' conditions cannot.
        std::string sql = base;
        sql.replace(sql.rfind(") V"), 3, ") W");
        sql.replace(sql.find("V.*"), 3, "W.*");
        form->SQL_Arquivo = sql;
        dialogs.expectMessage(MessageKind::Information, "no such column: V.MODALIDADE_PAGAMENTO");
        dialogs.expectMessage(MessageKind::Information, c.trailer);
        envia(c.entry, c.lote);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));  // nothing under the file's name, nor beside it
        EXPECT_EQ(situacao(c.lote), "A");
        form->SQL_Arquivo = base;
    }
}

}  // namespace
}  // namespace darvo::testing
