// Bradesco CNAB 240 remittance through its exported entry point, on the demo batches of account 25001.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "recontagem_lotes.h"
#include "platform/errors.h"
#include "remessa_fixture.h"
#include "remittance/RecordLayout.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaBradescoCNAB240 : public RemessaLotesFixture {
protected:
    void envia237(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_bradescocnab240, lote); }
    std::vector<std::string> enviaDemo() {
        esperaGerado("PG130300.REM");
        envia237(2371);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
};

// The demo batch 2371 (every modality the layout writes) against its golden file, then its key fields against
// the layout's tables by hand. The account leaves the layout version and density empty: this layout states its
// own and never asks for them.
TEST_F(RemessaBradescoCNAB240, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/bradescocnab240/PG130300.REM",
                 "bradescocnab240");
    ASSERT_EQ(r.size(), 72u);  // 18 lots
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 17), "237" "0000" "0" "         ");
    EXPECT_EQ(posicoesDe(h, 33, 52), "765432109876        ");
    EXPECT_EQ(posicoesDe(h, 103, 132), "BANCO BRADESCO" + std::string(16, ' '));
    EXPECT_EQ(posicoesDe(h, 143, 171), "1" "13032025" "102030" "002371" "089" "01600");
    // Lot header: the agreement's first nine characters as they are, "01" as the form of entry in every lot.
    EXPECT_EQ(posicoesDe(r[1], 1, 17), "237" "0001" "1" "C" "01" "01" "045" " ");
    EXPECT_EQ(posicoesDe(r[1], 33, 52), "765432109" + std::string(11, ' '));
    for (const std::string& line : r) {
        if (posicoesDe(line, 8, 8) == "1") {
            EXPECT_EQ(posicoesDe(line, 223, 224), "01") << line;
        }
    }

    // Segment A by modality: clearing code, the payee's account (none for PIX) and the purpose's places.
    struct CasoA {
        const char* ref;
        const char* camara;   // 18-20
        std::string conta;    // 21-43
        std::string fim;      // 218-226
    };
    const std::string semConta(23, ' ');
    for (const CasoA& c : {
             CasoA{"D25101", "000", "237" "02856" "4" "000000112233" "9 ", std::string(9, ' ')},  // 01 at Bradesco
             CasoA{"D25102", "000", "237" "01477" "0" "000000000000" "  ", std::string(9, ' ')},  // 02
             CasoA{"D25103", "700", "341" "00321" "9" "000000044556" "1 ", "07" "     " "CC"},     // DOC
             CasoA{"D25104", "018", "001" "03041" "7" "000000778899" "0 ", "  " "00010" "PP"},    // TED, savings
             CasoA{"D25105", "018", "104" "00789" "1" "000000000123" "4 ", "  " "00001" "CC"},
             CasoA{"D25106", "018", "033" "04455" "2" "000013000456" "7 ", "  " "00005" "CC"},
             CasoA{"D25107", "009", semConta, std::string(9, ' ')},  // PIX by key
             CasoA{"D25108", "009", semConta, std::string(9, ' ')},  // PIX by QR code
         }) {
        SCOPED_TRACE(c.ref);
        const std::string* a = segmento(r, 'A', c.ref);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(posicoesDe(*a, 1, 3), "237");
        EXPECT_EQ(posicoesDe(*a, 18, 20), c.camara);
        EXPECT_EQ(posicoesDe(*a, 21, 43), c.conta);
        EXPECT_EQ(posicoesDe(*a, 218, 226), c.fim);
    }
    // PIX by key: the message in A 178-217; in B the key's type, the message and the key.
    const std::string* pix = segmento(r, 'A', "D25107");
    EXPECT_EQ(posicoesDe(*pix, 178, 217), "Reembolso de despesas de viagem         ");
    const std::string& bPix = seguinte(pix);
    EXPECT_EQ(posicoesDe(bPix, 14, 32), "B" "03 " "1" "00052998224725");
    EXPECT_EQ(posicoesDe(bPix, 63, 127), "Reembolso de despesas de viagem" + std::string(34, ' '));
    EXPECT_EQ(posicoesDe(bPix, 128, 226), "52998224725" + std::string(88, ' '));
    // PIX by QR code: the code in B 33-62, then a J with no bar code and a J-52 carrying the code and the key.
    const std::string* qr = segmento(r, 'A', "D25108");
    EXPECT_EQ(posicoesDe(seguinte(qr), 15, 62), "   " "2" "61585865000151" "00020126PIXTIBAGI31880BR5802BR");
    const std::string& jQr = *(qr + 2);
    EXPECT_EQ(posicoesDe(jQr, 9, 61), "00003" "J" "0" "00" + std::string(44, '0'));
    const std::string& j52Qr = *(qr + 3);
    EXPECT_EQ(posicoesDe(j52Qr, 9, 19), "00004" "J" " " "01" "52");
    EXPECT_EQ(posicoesDe(j52Qr, 132, 240),
              "00020126PIXTIBAGI31880BR5802BR" + std::string(49, ' ') + "61585865000151" + std::string(16, ' '));

    // A tracked slip (30) is known by its tracking code; other items by kind and key.
    const std::string* rastreado = segmento(r, 'J', "RB2025031200077");
    ASSERT_NE(rastreado, nullptr);
    EXPECT_EQ(posicoesDe(*rastreado, 18, 61), "237" "9" "6" "1031" "0000051230" "2856090001234567800456710");

    // The FGTS guide's segment W, whole.
    const std::string& w = seguinte(segmento(r, 'O', "D25113"));
    EXPECT_EQ(posicoesDe(w, 1, 16), "237" "0004" "3" "00003" "W" "1" "1");
    EXPECT_EQ(posicoesDe(w, 177, 240), "01" "0115  " "02" "56565656000106" "FGTS2025020001  " "000451122" "07" +
                                           std::string(13, ' '));

    // State taxes: DARJ (21) and GARE (22).
    const std::string* darj = segmento(r, 'N', "D25117");
    ASSERT_NE(darj, nullptr);
    EXPECT_EQ(posicoesDe(*darj, 111, 230), "0512  " "02" "56565656000106" "12345678" "1234567890123456"
                                           "000000000062380" + std::string(15, '0') + "000000000000240"
                                           "000000000000600" "20032025" "202502");
    const std::string* gare = segmento(r, 'N', "D25118");
    ASSERT_NE(gare, nullptr);
    EXPECT_EQ(posicoesDe(*gare, 133, 230), "22" "20032025" "110042490114" "1234567890123" "022025" "0000000000001"
                                           "000000000145000" "00000000000000" "00000000000000" " ");

    EXPECT_EQ(situacao(2371), "E");
}

// The file recounted from what was written, and every item of the batch written once (the tracked slip under
// its tracking code).
TEST_F(RemessaBradescoCNAB240, TrailersCountAndSumExactlyWhatWasWritten) {
    const Recontagem recontagem = recontaLotes(enviaDemo(), kSegmentosItem);
    db::Query q(database);
    q.sql().setText(form->SQL_Arquivo);
    q.paramByName("sequencial_pagamento").asInteger(2371);
    q.paramByName("data_pagamento").asDateTime(makeDateTime(2025, 3, 14));
    q.open();
    std::multiset<std::string> itens;
    Money valorTotal;
    for (; !q.eof(); q.next()) {
        itens.insert(q.fieldByName("modalidade_pagamento").asString() == "30"
                         ? q.fieldByName("codigo_rastreamento").asString()
                         : "D" + q.fieldByName("sequencial_item_pagamento").asString());
        valorTotal = q.fieldByName("valor_total").asMoney();
    }
    EXPECT_EQ(itens.size(), 20u);
    EXPECT_EQ(recontagem.itens, itens);
    EXPECT_EQ(recontagem.somaLotes, valorTotal.cents());
}

// The layout's checks, each on an item of the demo batch; a savings credit (05) is a modality it cannot write.
TEST_F(RemessaBradescoCNAB240, ChecksListAndCancelTheBatch) {
    struct Case {
        const char* name;
        int modalidade;       // id_titulo_pagar_modalidade of the demo item
        const char* coluna;   // emptied
        std::vector<std::string> log;
    };
    const std::string codigoBarras = "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
    const std::vector<Case> cases = {
        {"a Bradesco slip without portfolio", 25110, "carteira",
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"a Bradesco slip without own number", 25110, "nosso_numero",
         {codigoBarras, "O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"a Bradesco slip without the payee's account", 25110, "conta_corrente",
         {"Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"}},
        {"another bank's slip without its digit", 25111, "digito_codigo_barra", {codigoBarras}},
        {"a DOC without the account's digit", 25103, "digito_conta_corrente",
         {"Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"}},
        {"a payment order without the agency's digit", 25102, "digito_agencia_fornecedor",
         {"Verifique a Agencia e dígito da Agência!"}},
        {"a TED without the payee's bank", 25106, "codigo_banco_fornecedor", {"Código banco fornecedor incorreto!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string onde = " from darvo_fin.titulo_pagar_modalidade where id_titulo_pagar_modalidade = " +
                                 std::to_string(c.modalidade);
        const std::string antes = value(std::string("select ") + c.coluna + onde);
        exec(std::string("update darvo_fin.titulo_pagar_modalidade set ") + c.coluna + " = null" +
             onde.substr(onde.find(" where")));
        esperaCancelado();
        EXPECT_THROW(envia237(2371), SilentAbort);
        EXPECT_EQ(observacoesLog(), c.log);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        exec(std::string("update darvo_fin.titulo_pagar_modalidade set ") + c.coluna + " = '" + antes + "'" +
             onde.substr(onde.find(" where")));
    }
    esperaCancelado();
    EXPECT_THROW(envia237(2372), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{"Modalidade de pagamento inválida ou não preenchida!"}));
    EXPECT_EQ(situacao(2372), "A");
}

// "237" leads every record, a constant whatever bank the account's parameters name; the file check, which
// compares the header with the batch's bank, then refuses a file sent from another bank's account, and nothing is
// left under its name.
TEST_F(RemessaBradescoCNAB240, EveryRecordStartsWithTheBanksCode) {
    const auto layout = std::find_if(fin::remittanceLayouts().begin(), fin::remittanceLayouts().end(),
                                     [](const fin::LayoutRecords& l) { return l.name == "bradescocnab240"; });
    ASSERT_NE(layout, fin::remittanceLayouts().end());
    for (const fin::RecordShape& registro : layout->records()) {
        ASSERT_FALSE(registro.fields.empty());
        const fin::FieldShape& banco = registro.fields.front();
        EXPECT_EQ(banco.from, 1) << registro.name;
        EXPECT_EQ(banco.to, 3) << registro.name;
        EXPECT_EQ(banco.constant, "237") << registro.name;
    }
    exec("update darvo_fin.agencia set codigo_banco = 341 where sequencial_agencia = 25001");
    dialogs.expectMessage(MessageKind::Information, "Problemas com o Header do arquivo, tente gerá-lo novamente!");
    envia237(2371);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(2371), "A");
}

}  // namespace
}  // namespace darvo::testing
