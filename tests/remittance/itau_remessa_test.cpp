// Itaú remittance through its exported entry point, on the demo batches 3411 (clean) and 3412 (faults), made on
// 13 March 2025 for the payment date 14 March.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "recontagem_lotes.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaItau : public RemessaLotesFixture {
protected:
    void enviaItau(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_itau, lote); }
    // The demo batch's file, written and completed.
    std::vector<std::string> enviaDemo() { return RemessaFixture::enviaDemo(&ex_gera_pagamento_eletronico_itau, 3411); }
};

// Where each segment carries the item's number, and the document value an item adds to its lot (a segment N's by
// its variant, 18-19).
std::pair<int, int> referencia(char segmento) {
    switch (segmento) {
        case 'A': return {74, 93};
        case 'J': return {183, 202};
        case 'O': return {175, 194};
        case 'N': return {196, 215};
        default: return {0, 0};
    }
}
std::pair<int, int> valorDoLote(const std::string& r) {
    switch (posicoesDe(r, 14, 14)[0]) {
        case 'A': return {120, 134};
        case 'J': return {100, 114};
        case 'O': return {107, 121};
        default: break;
    }
    const std::string v = posicoesDe(r, 18, 19);
    if (v == "01") return {86, 99};
    if (v == "02" || v == "03") return {106, 119};
    if (v == "05") return {125, 138};
    return {67, 80};  // 07, 08
}

// The index of the item's first record (a J-52 carries no number it answers to), or the file's size.
std::size_t doItem(const std::vector<std::string>& r, const std::string& item) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (posicoesDe(r[i], 8, 8) != "3") continue;
        const char s = posicoesDe(r[i], 14, 14)[0];
        if (s == 'J' && posicoesDe(r[i], 18, 19) == "52") continue;
        const auto [de, ate] = referencia(s);
        if (de && fin::TiraEspacosDireita(posicoesDe(r[i], de, ate)) == item) return i;
    }
    return r.size();
}

// The lot trailer of the lot a record stands in.
std::size_t trailerDoLote(const std::vector<std::string>& r, std::size_t i) {
    while (i < r.size() && posicoesDe(r[i], 8, 8) != "5") ++i;
    return i;
}

bool ascii(const std::string& s) {
    for (unsigned char ch : s)
        if (ch > 127) return false;
    return true;
}

// The demo batch against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaItau, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/itau/PG130300.REM", "itau");
    expectPicturesFit(bytes, "itau");

    // File header, 24 lots (101 records), file trailer; every record 240 characters.
    ASSERT_EQ(r.size(), 103u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 17), "341" "0000" "0" "      " "080");
    EXPECT_EQ(posicoesDe(h, 18, 72), "2" "56565656000106" + std::string(20, ' ') + "00912" " " "000000045678" " " "4");
    EXPECT_EQ(posicoesDe(h, 73, 102), "DARVO COMeRCIO DE MaQUINAS LTD");  // upper-cased (a-z only), then folded
    EXPECT_EQ(posicoesDe(h, 103, 132), "BANCO ITAU SA" + std::string(17, ' '));
    EXPECT_EQ(posicoesDe(h, 133, 171), std::string(10, ' ') + "1" "13032025" "102030" "000000000" "00000");
    EXPECT_EQ(posicoesDe(h, 172, 240), std::string(69, ' '));

    // Lot header: purpose and modality of the lot, "040", the company as in the file header, its address.
    const std::string& lh = r[1];
    EXPECT_EQ(posicoesDe(lh, 1, 17), "341" "0001" "1" "C" "01" "01" "040" " ");
    EXPECT_EQ(posicoesDe(lh, 18, 102), posicoesDe(h, 18, 102));
    EXPECT_EQ(posicoesDe(lh, 103, 240), std::string(40, ' ') + "RUA XV DE NOVEMBRO, 1200      " "00000" +
                                            std::string(15, ' ') + "CURITIBA            " "80020" "310" "PR" +
                                            std::string(18, ' '));
    std::vector<std::string> lotes;
    for (const std::string& line : r)
        if (posicoesDe(line, 8, 8) == "1") lotes.push_back(posicoesDe(line, 10, 16));
    const std::vector<std::string> esperados = {
        "0101040", "0501040", "0102040", "0103040", "0105040", "0106040", "0107040", "0110040",
        "0113040", "0116040", "0117040", "0118040", "0119040", "0122040", "0125040", "0127040",
        "0128040", "0130040", "0131040", "0141040", "0143040", "0145040", "0147040", "0160040"};
    EXPECT_EQ(lotes, esperados);

    // Segment A: common start, the favoured account in its four cases, "009", the PIX institution.
    struct CasoA {
        const char* item;
        std::string conta;  // 18-43
        std::string ispb;   // 105-119
    };
    const std::string zeros15(15, '0');
    for (const CasoA& c : {
             CasoA{"34101", "000" "341" "0" "1234" " " "0000000" "12345" " " "6", zeros15},  // 12345-6 at Itaú
             CasoA{"34102", "000" "237" "03456" " " "000000098765" "1X", zeros15},         // two-character digit
             CasoA{"34103", "000" "001" "03041" " " "000000778899" " 0", zeros15},         // one after a blank
             CasoA{"34104", "000" "341" "0" "0567" " " "0000000" "00000" " " "0", zeros15},  // 02: no account
             CasoA{"34109", "000" "341" "0" "0912" " " "0000000" "00000" " " "0", zeros15},  // 10: no account
             CasoA{"34112", "009" + std::string(23, ' '), "60746948" "04" "00000"},         // 45: PIX by key
             CasoA{"34113", "000" "260" "00001" " " "000012345678" " 9", "18236120" "04" "00000"},  // 47
         }) {
        SCOPED_TRACE(c.item);
        const std::size_t a = doItem(r, c.item);
        ASSERT_LT(a, r.size());
        EXPECT_EQ(posicoesDe(r[a], 14, 17), "A000");
        EXPECT_EQ(posicoesDe(r[a], 18, 43), c.conta);
        EXPECT_EQ(posicoesDe(r[a], 94, 104), "14032025" "009");
        EXPECT_EQ(posicoesDe(r[a], 105, 119), c.ispb);
    }
    const std::string& a = r[doItem(r, "34101")];
    EXPECT_EQ(posicoesDe(a, 1, 17), "341" "0001" "3" "00001" "A" "000");
    EXPECT_EQ(posicoesDe(a, 44, 93), "FERRAGENS PAULISTAS LTDA      " "34101" + std::string(15, ' '));
    EXPECT_EQ(posicoesDe(a, 120, 240), "000000000100000" + std::string(20, ' ') + std::string(8, '0') + zeros15 +
                                           std::string(20, ' ') + "000000" "34001000000128" + std::string(12, ' ') +
                                           "0" + std::string(10, ' '));
    // A late credit carries its paid value.
    EXPECT_EQ(posicoesDe(r[doItem(r, "34107")], 120, 134), "000000000065360");
    // Its segment B: the payee's address and e-mail; the PIX's B its key type and key.
    const std::string& b = r[doItem(r, "34101") + 1];
    EXPECT_EQ(posicoesDe(b, 1, 32), "341" "0001" "3" "00002" "B" "   " "2" "34001000000128");
    EXPECT_EQ(posicoesDe(b, 33, 127), "AVENIDA DO ESTADO, 4500       " + std::string(20, ' ') + "CAMBUCI        "
                                      "SAO PAULO           " "01516000" "SP");
    EXPECT_EQ(posicoesDe(b, 128, 240), "FINANCEIRO@FERRAGENSPAULISTAS.COM.BR" + std::string(64 + 13, ' '));
    const std::string& bPix = r[doItem(r, "34112") + 1];
    EXPECT_EQ(posicoesDe(bPix, 14, 18), "B" "02 " "1");
    EXPECT_EQ(posicoesDe(bPix, 128, 152), "ANA.ARAUJO@EXEMPLO.COM.BR");

    // Segment J of an Itaú slip two days late, and its J-52.
    const std::size_t j = doItem(r, "34115");
    ASSERT_LT(j, r.size());
    EXPECT_EQ(posicoesDe(r[j], 14, 61), "J000" "341" "9" "7" "1010" "0000043050" "1570012345678901234567890");
    EXPECT_EQ(posicoesDe(r[j], 62, 202), "FERRAGENS PAULISTAS LTDA      " "12032025" "000000000043050" + zeros15 +
                                             "000000000000918" "14032025" "000000000043050" + zeros15 + "34115" +
                                             std::string(15, ' '));
    EXPECT_EQ(posicoesDe(r[j + 1], 9, 20), "00002" "J" "000" "52" "2");
    // The Bradesco slip paid early: a daily discount of 0,50 for the 7 days from today to its due date.
    EXPECT_EQ(posicoesDe(r[doItem(r, "34116")], 100, 129), "000000000061240" "000000000000350");
    EXPECT_EQ(posicoesDe(r[doItem(r, "34116") + 1], 132, 187),
              "1" "000034003000390" "ANTONIA GONCALVES" + std::string(23, ' '));

    // Segment O: the typeable line, the name as typed, "REA", the document value twice.
    const std::size_t o = doItem(r, "34117");
    ASSERT_LT(o, r.size());
    EXPECT_EQ(posicoesDe(r[o], 14, 144), "O000" "836900000012345004810001234567890123456789012345"
                                         "Copel Distribuição S.A.       " "18032025" "REA" "000000000012345"
                                         "000000000012345" "14032025");
    EXPECT_EQ(posicoesDe(r[o], 145, 240), zeros15 + std::string(15, ' ') + "34117" + std::string(15 + 46, ' '));

    // Segment N in each variant (18-165), its contributor and item number after.
    struct CasoN {
        const char* item;
        std::string variante;  // 18-165, without its blanks at the end
    };
    const std::string cnpj = "56565656000106";
    for (const CasoN& c : {
             CasoN{"34120", "01" "2100" "022025" + cnpj + "00000000090200" "00000000002200" "00000000000000"
                            "00000000088000" "14032025"},
             CasoN{"34121", "02" "0561" "2" + cnpj + "28022025" "12345678901234567" "00000000153750"
                            "00000000000000" "00000000003750" "00000000150000" "07032025" "14032025"},
             CasoN{"34122", "03" "6106" "2" + cnpj + "28022025" "024000000" "0625" "    " "00000001500000"
                            "00000000000000" "00000000000000" "00000001500000" "20032025" "14032025"},
             CasoN{"34124", "05" "0462" "2" + cnpj + "110042490114" "0000000000000" "022025" "0000000000000"
                            "00000000281600" "00000000001100" "00000000005500" "00000000275000" "11032025" "14032025"},
             CasoN{"34125", "07" "    " "2" + cnpj + "2025" "001234567" "PR" "41069" "0000123" "1"
                            "00000000185000" "00000000009250" "00000000185000" "20032025" "14032025"},
             CasoN{"34126", "08" "    " "2" + cnpj + "2025" "987654321" "PR" "41069" "0000123" "0"
                            "00000000010116" "00000000000500" "00000000010116" "20032025" "14032025"},
         }) {
        SCOPED_TRACE(c.item);
        const std::size_t n = doItem(r, c.item);
        ASSERT_LT(n, r.size());
        EXPECT_EQ(posicoesDe(r[n], 14, 17), "N000");
        EXPECT_EQ(posicoesDe(r[n], 18, 165), c.variante + std::string(148 - c.variante.size(), ' '));
        EXPECT_EQ(posicoesDe(r[n], 166, 240), "DARVO COMeRCIO DE MaQUINAS LTD" + std::string(c.item) +
                                                  std::string(15 + 25, ' '));
        // Its segment B: no inscription, the supplier's address.
        EXPECT_EQ(posicoesDe(r[n + 1], 14, 32), "B" + std::string(18, ' '));
    }

    // Lot trailers, one of each form: A/B/J (three credits), O, N of a GPS, of a DARF, of IPVA and of DPVAT.
    const auto trailer = [&](const char* item) { return r[trailerDoLote(r, doItem(r, item))]; };
    EXPECT_EQ(posicoesDe(trailer("34101"), 1, 59), "341" "0001" "5" "         " "000008" "000000000000300000" +
                                                       std::string(18, '0'));
    EXPECT_EQ(posicoesDe(trailer("34101"), 60, 240), std::string(181, ' '));
    EXPECT_EQ(posicoesDe(trailer("34115"), 18, 59), "000004" "000000000000043050" + std::string(18, '0'));
    EXPECT_EQ(posicoesDe(trailer("34117"), 18, 56), "000003" "000000000000012345" "000000000012345");
    EXPECT_EQ(posicoesDe(trailer("34117"), 57, 240), std::string(184, ' '));
    EXPECT_EQ(posicoesDe(trailer("34120"), 18, 79), "000004" "00000000088000" "00000000088000" "00000000002200"
                                                    "00000000088000");
    EXPECT_EQ(posicoesDe(trailer("34121"), 18, 79), "000004" "00000000150000" "00000000000000" "00000000003750"
                                                    "00000000150000");
    EXPECT_EQ(posicoesDe(trailer("34125"), 18, 79), "000004" "00000000185000" "00000000009250" "00000000000000"
                                                    "00000000185000");
    EXPECT_EQ(posicoesDe(trailer("34126"), 18, 79), "000004" "00000000010116" "00000000000000" "00000000000000"
                                                    "00000000010116");
    EXPECT_EQ(posicoesDe(trailer("34126"), 80, 240), std::string(161, ' '));

    // File trailer: lots and records.
    EXPECT_EQ(r.back(), "341" "9999" "9" "         " "000024" "000103" + std::string(211, ' '));

    // Completion.
    EXPECT_EQ(situacao(3411), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3411"),
              "PG130300");
}

// The file is recounted from what was written: each lot's sequence and record count, its total of the items'
// amounts (the paid value of a credit, the document value of any other) in the form of its trailer, the file
// trailer's lots and records; every item of the batch is written exactly once and ValorGerado is the batch total.
TEST_F(RemessaItau, TrailersCountAndSumExactlyWhatWasWritten) {
    const std::vector<std::string> r = enviaDemo();
    std::multiset<std::string> itens;
    std::int64_t lotes = 0, registros = 0, sequencia = 0, total = 0, deducoesIpva = 0;
    std::string anterior, modalidade;
    const std::set<std::string> tributos = {"16", "17", "18", "22", "25", "27"}, contas = {"13", "19", "28"};
    for (const std::string& line : r) {
        const std::string tipo = posicoesDe(line, 8, 8);
        if (tipo == "1") {
            EXPECT_EQ(std::stoll(posicoesDe(line, 4, 7)), ++lotes);
            modalidade = posicoesDe(line, 12, 13);
            registros = 1;
            sequencia = total = deducoesIpva = 0;
            anterior.clear();
        } else if (tipo == "3") {
            ++registros;
            EXPECT_EQ(std::stoll(posicoesDe(line, 9, 13)), ++sequencia) << line;
            const std::string s = posicoesDe(line, 14, 14);
            // A B, a J-52 after its J, and a PIX's J after its A and B belong to the item before them.
            const bool doAnterior = s == "B" || (s == "J" && (anterior == "J" || anterior == "B"));
            anterior = s;
            if (doAnterior) continue;
            const auto [de, ate] = referencia(s[0]);
            itens.insert(fin::TiraEspacosDireita(posicoesDe(line, de, ate)));
            const auto [vde, vate] = valorDoLote(line);
            total += std::stoll(posicoesDe(line, vde, vate));
            if (modalidade == "25") deducoesIpva += std::stoll(posicoesDe(line, 81, 94));
        } else if (tipo == "5") {
            ++registros;
            EXPECT_EQ(std::stoll(posicoesDe(line, 18, 23)), registros) << line;
            // The trailer's form follows the lot's family: N (widths 14), O (18 and 15), A, B or J (18, zeros).
            if (tributos.count(modalidade)) {
                EXPECT_EQ(std::stoll(posicoesDe(line, 24, 37)), total) << line;
                EXPECT_EQ(std::stoll(posicoesDe(line, 38, 51)),
                          modalidade == "17" ? total : modalidade == "25" ? deducoesIpva : 0) << line;
                EXPECT_EQ(std::stoll(posicoesDe(line, 66, 79)), total) << line;
            } else {
                EXPECT_EQ(std::stoll(posicoesDe(line, 24, 41)), total) << line;
                EXPECT_EQ(std::stoll(posicoesDe(line, 42, contas.count(modalidade) ? 56 : 59)),
                          contas.count(modalidade) ? total : 0) << line;
            }
        }
    }
    EXPECT_EQ(std::stoll(posicoesDe(r.back(), 18, 23)), lotes);
    EXPECT_EQ(std::stoll(posicoesDe(r.back(), 24, 29)), static_cast<std::int64_t>(r.size()));
    const ItensDoLote lote = itensDoLote(database, form->SQL_Arquivo, 3411, makeDateTime(2025, 3, 14), false);
    EXPECT_EQ(lote.itens.size(), 27u);
    EXPECT_EQ(itens, lote.itens);
    EXPECT_EQ(confirmation.ValorGerado, lote.valorTotal);
    EXPECT_EQ(confirmation.ValorEsperado, lote.valorTotal);
}

// The layout's edge cases, each on the demo file after the change to the demo data it needs.
TEST_F(RemessaItau, EdgeCases) {
    using Registros = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<std::string> setup, restore;
        std::function<void(const Registros&)> check;
    };
    const std::vector<Case> cases = {
        {"47 writes A, B, a J whose bar code is zeros, a J-52 ending with the QR code and the key, in four "
         "consecutive sequences",
         {}, {},
         [](const Registros& r) {
             const std::size_t i = doItem(r, "34113");
             ASSERT_LT(i + 4, r.size());
             EXPECT_EQ(posicoesDe(r[i], 9, 14) + posicoesDe(r[i + 1], 9, 14) + posicoesDe(r[i + 2], 9, 14) +
                           posicoesDe(r[i + 3], 9, 14),
                       "00001A" "00002B" "00003J" "00004J");
             EXPECT_EQ(posicoesDe(r[i + 2], 15, 61), std::string(47, '0'));
             EXPECT_EQ(posicoesDe(r[i + 3], 15, 19), "00052");
             EXPECT_EQ(posicoesDe(r[i + 3], 132, 240),
                       "00020126360014BR.GOV.BCB.PIX0114340020000001525204000053039865406389.905802BR" "34002000000152" +
                           std::string(18, ' '));
             EXPECT_EQ(posicoesDe(r[i + 4], 8, 8), "5");
         }},
        {"an account 12345-6 at Itaú in 24-43", {}, {},
         [](const Registros& r) {
             EXPECT_EQ(posicoesDe(r[doItem(r, "34101")], 24, 43), "0" "1234" " " "0000000" "12345" " " "6");
         }},
        {"an account digit of two characters in 42-43, one after a blank", {}, {},
         [](const Registros& r) {
             EXPECT_EQ(posicoesDe(r[doItem(r, "34102")], 42, 43), "1X");
             EXPECT_EQ(posicoesDe(r[doItem(r, "34103")], 42, 43), " 0");
         }},
        {"a digit with blanks around it is trimmed",
         {"update darvo_fin.titulo_pagar_modalidade set digito_conta_corrente = ' 7' where id_titulo_pagar_modalidade = 34103"},
         {"update darvo_fin.titulo_pagar_modalidade set digito_conta_corrente = '0' where id_titulo_pagar_modalidade = 34103"},
         [](const Registros& r) { EXPECT_EQ(posicoesDe(r[doItem(r, "34103")], 42, 43), " 7"); }},
        {"22: phone, additions and fees in its B", {}, {},
         [](const Registros& r) {
             EXPECT_EQ(posicoesDe(r[doItem(r, "34124") + 1], 118, 240),
                       "80420902" "PR" "4132358000 " "00000000006600" "00000000002500" + std::string(74, ' '));
         }},
        {"a 25 lot's trailer sums the deductions, a 27 lot's stays zero",
         {"update darvo_fin.titulo_pagar set abatimento = 7.25 where sequencial_titulo_pagar = 34126",
          "update darvo_fin.item_pagamento_eletronico set valor_bruto = 88.91 where sequencial_item_pagamento = 34126"},
         {"update darvo_fin.titulo_pagar set abatimento = null where sequencial_titulo_pagar = 34126",
          "update darvo_fin.item_pagamento_eletronico set valor_bruto = 96.16 where sequencial_item_pagamento = 34126"},
         [](const Registros& r) {
             EXPECT_EQ(posicoesDe(r[trailerDoLote(r, doItem(r, "34125"))], 38, 51), "00000000009250");
             EXPECT_EQ(posicoesDe(r[doItem(r, "34126")], 81, 94), "00000000001225");
             EXPECT_EQ(posicoesDe(r[trailerDoLote(r, doItem(r, "34126"))], 38, 51), std::string(14, '0'));
         }},
        {"no accented letter in 73-102 of the headers",
         {"update darvo_fis.empresa set razao_social = 'Ação Indústria Ótica Ltda' where codigo_empresa = 1"},
         {"update darvo_fis.empresa set razao_social = 'Darvo Comércio de Máquinas Ltda' where codigo_empresa = 1"},
         [](const Registros& r) {
             EXPECT_EQ(posicoesDe(r[0], 73, 102), "AcaO INDuSTRIA OTICA LTDA     ");
             for (const std::string& line : r) {
                 if (posicoesDe(line, 8, 8) == "1") {
                     EXPECT_TRUE(ascii(posicoesDe(line, 73, 102))) << line;
                 }
             }
         }},
        {"gross revenue 0 writes zeros", {}, {},
         [](const Registros& r) { EXPECT_EQ(posicoesDe(r[doItem(r, "34123")], 47, 63), "000000000" "0000" "    "); }},
        {"the share of the revenue keeps its whole part: 350,00 of 120.000,00 is 29,16...",
         {"update darvo_fin.titulo_pagar_modalidade set valor_receita_bruta_acumulada = 120000 where id_titulo_pagar_modalidade = 34123"},
         {"update darvo_fin.titulo_pagar_modalidade set valor_receita_bruta_acumulada = 0 where id_titulo_pagar_modalidade = 34123"},
         [](const Registros& r) { EXPECT_EQ(posicoesDe(r[doItem(r, "34123")], 47, 59), "012000000" "0029"); }},
        {"a lot of one PIX by QR code alone: its amount checks and the batch is sent",
         {"update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 3419 where sequencial_pagamento = 3411 "
          "and sequencial_item_pagamento <> 34113",
          "update darvo_fin.item_pagamento_transferencia set sequencial_pagamento = 3419 where sequencial_pagamento = 3411"},
         {"update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 3411 where sequencial_pagamento = 3419",
          "update darvo_fin.item_pagamento_transferencia set sequencial_pagamento = 3411 where sequencial_pagamento = 3419"},
         [](const Registros& r) {
             ASSERT_EQ(r.size(), 8u);
             EXPECT_EQ(posicoesDe(r[6], 18, 41), "000006" "000000000000038990");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("delete from darvo_fin.log_remessa_pagfor");
        for (const std::string& s : c.setup) exec(s);
        const Registros r = enviaDemo();
        c.check(r);
        EXPECT_EQ(situacao(3411), "E");
        EXPECT_EQ(confirmation.ValorGerado, confirmation.ValorEsperado);
        desfaz(3411);
        for (const std::string& s : c.restore) exec(s);
    }
}

// The checks, in their order: every fault of the batch is listed and the batch cancelled, no file, still approved.
TEST_F(RemessaItau, FaultsAreListedInTheChecksOrderAndTheBatchCancelled) {
    const std::string modalidade = "Modalidade de pagamento inválida ou não preenchida!";
    struct Case {
        const char* name;
        const char* setup;
        const char* restore;
        std::int64_t lote;
        std::vector<std::string> log;  // in the order logged; empty: one fault naming the field
    };
    const std::vector<Case> cases = {
        {"the demo's faulty batch: a blank service type, a \"13\" without typeable line, modality \"99\" (listed, "
         "not written short), a transfer without purpose",
         nullptr, nullptr, 3412,
         {"\"Tipo de Serviço\" inválido ou não preenchido!",
          "\"Pagamento\" obriga que seja informado a linha digitável do boleto!", modalidade,
          "Finalidade do pagamento não preenchida!"}},
        {"a blank modality: both checks",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = ' ' where id_titulo_pagar_modalidade = 34102",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '01' where id_titulo_pagar_modalidade = 34102",
         3411, {"Modalidade/Lançamento de pagamento inválida ou não preenchida!", modalidade}},
        {"a settled title",
         "update darvo_fin.titulo_pagar set data_baixa = TO_DATE('01/03/2025','DD/MM/YYYY') where sequencial_titulo_pagar = 34117",
         "update darvo_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 34117",
         3411, {"Título já está liquidado!"}},
        {"an Itaú account of more than five digits cannot be written",
         "update darvo_fin.titulo_pagar_modalidade set conta_corrente = '123456' where id_titulo_pagar_modalidade = 34101",
         "update darvo_fin.titulo_pagar_modalidade set conta_corrente = '12345' where id_titulo_pagar_modalidade = 34101",
         3411, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setup) exec(c.setup);
        esperaCancelado();
        EXPECT_THROW(enviaItau(c.lote), SilentAbort);
        std::vector<std::string> log;
        db::Query q(database);
        q.sql().add("select observacao from darvo_fin.log_remessa_pagfor order by rowid");
        q.open();
        for (; !q.eof(); q.next()) log.push_back(q.field(0).asString());
        if (c.log.empty()) {
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find("conta_corrente"), std::string::npos) << log[0];
        } else {
            EXPECT_EQ(log, c.log);
        }
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(c.lote), "A");
        if (c.restore) exec(c.restore);
    }
}

// A failure while the lots are written is caught and shown; no file is left under the final name (nor beside it)
// and the batch stays approved.
TEST_F(RemessaItau, AWriteFailureIsReportedAndTheBatchStaysUnsent) {
    // The base statement without the inline view V: the check pass runs, the first lot's items cannot be opened
    // once its header is written.
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.rfind(") V"), 3, ") W");
    sql.replace(sql.find("V.*"), 3, "W.*");
    form->SQL_Arquivo = sql;
    dialogs.expectMessage(MessageKind::Information, "no such column: V.FINALIDADE_DOC");
    dialogs.expectMessage(MessageKind::Information,
                          "Problemas com o registro Trailler(linha 2)! Tente gerá-lo novamente!");
    // Nor does any of the batch's total reach it.
    dialogs.expectMessage(MessageKind::Information,
                          "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    enviaItau(3411);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(3411), "A");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3411"), "");
}

}  // namespace
}  // namespace darvo::testing
