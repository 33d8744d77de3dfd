// HSBC remittance through its exported entry point, on the demo batches of bank 399.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <set>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaHSBC : public RemessaFixture {
protected:
    void enviaHSBC(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_hsbc, lote); }
    std::vector<std::string> enviaDemo() { return RemessaFixture::enviaDemo(&ex_gera_pagamento_eletronico_hsbc, 3991); }
    void desfaz() { RemessaFixture::desfaz(3991); }
};

// The first detail of an item: a segment A (74-89) or J (183-202) whose reference is `item`.
const std::string* detalhe(const std::vector<std::string>& r, const std::string& item) {
    for (const std::string& l : r) {
        if (posicoesDe(l, 8, 8) != "3") continue;
        const std::string seg = posicoesDe(l, 14, 14);
        if ((seg == "A" && fin::TiraEspacos(posicoesDe(l, 74, 89)) == item) ||
            (seg == "J" && fin::TiraEspacos(posicoesDe(l, 183, 202)) == item))
            return &l;
    }
    return nullptr;
}
// The lot header and trailer of the lot of a detail.
const std::string& headerDoLote(const std::string* d) {
    while (posicoesDe(*d, 8, 8) != "1") --d;
    return *d;
}
const std::string& trailerDoLote(const std::string* d) {
    while (posicoesDe(*d, 8, 8) != "5") ++d;
    return *d;
}

// The demo batch 3991 against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaHSBC, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/hsbc/PG130300.REM", "hsbc");

    // File header, nine lots, file trailer; 240 characters a record.
    ASSERT_EQ(r.size(), 39u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 17), "399" "0000" "0" "         ");
    EXPECT_EQ(posicoesDe(h, 18, 38), "2" "56565656000106" "026001");
    EXPECT_EQ(posicoesDe(h, 53, 72), "00123" " " "000001234567" "X" " ");
    EXPECT_EQ(posicoesDe(h, 103, 132), "HSBC BANK BRASIL S.A.         ");
    EXPECT_EQ(posicoesDe(h, 143, 177), "1" "13032025" "102030" "002601" "020" "01600" "CPG" "Y2K");

    // Segment A by modality: agency, account and digit (24-43); the plain credit of 1.234,56 in cents.
    struct CasoA {
        const char* item;
        const char* posicoes24a43;
    };
    for (const CasoA& c : {CasoA{"26101", "00123 0000009876525 "},    // 01 to HSBC: its HSBC account
                           CasoA{"26102", "01234 0000000123456 "},    // 01 to Bradesco: the digit trimmed
                           CasoA{"26103", "00456 0000000000000 "},    // 02: no account
                           CasoA{"26105", "00000 0000005544388 "},    // 05: no agency
                           CasoA{"26106", "00000 1111111111111 "},    // 07: the bank's filler
                           CasoA{"26109", "00000 0000000000000 "}}) { // 34: neither
        SCOPED_TRACE(c.item);
        const std::string* a = detalhe(r, c.item);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(posicoesDe(*a, 24, 43), c.posicoes24a43);
    }
    const std::string& a = *detalhe(r, "26102");
    EXPECT_EQ(posicoesDe(a, 1, 23), "399" "0001" "3" "00002" "A" "0" "00" "700" "237");
    EXPECT_EQ(posicoesDe(a, 44, 73), "ANToNIO RIBAS MENDONcA        ");
    EXPECT_EQ(posicoesDe(a, 94, 104), "14032025" "R$ ");
    EXPECT_EQ(posicoesDe(a, 122, 135), "0000000123456" "N");
    const std::string& b = *(&a + 1);
    EXPECT_EQ(posicoesDe(b, 9, 32), "00002" "B" "   " "1" "00012345678909");
    EXPECT_EQ(posicoesDe(b, 118, 127), "80230" "010" "PR");

    // INSS: A, B and D on one sequence number; D with the net value and the additions.
    const std::string* inss = detalhe(r, "26109");
    ASSERT_NE(inss, nullptr);
    EXPECT_EQ(posicoesDe(*inss, 122, 134), "0000000100000");  // 1.050,00 less 50,00 of additions
    EXPECT_EQ(posicoesDe(*(inss + 1), 9, 14), "00001B");
    const std::string& d = *(inss + 2);
    EXPECT_EQ(posicoesDe(d, 1, 39), "399" "0009" "3" "00001" "D" + std::string(25, ' '));
    EXPECT_EQ(posicoesDe(d, 40, 108), "56565656000106" "2100" "022025" "000000000100000" "000000000000000"
                                      "000000000005000");
    EXPECT_EQ(posicoesDe(trailerDoLote(inss), 18, 57), "000003" "   " "000000000100000" " " + std::string(15, ' '));

    // Slips: a rebate with a surcharge carries the rebate only; a surcharge alone is carried as such.
    const std::string* j30 = detalhe(r, "26107");
    ASSERT_NE(j30, nullptr);
    EXPECT_EQ(posicoesDe(*j30, 18, 61), "399" "9" "4" "1016" "0000100000" "2610700000101234560654321");
    EXPECT_EQ(posicoesDe(*j30, 102, 167), "0000000100000" "  " "0000000001000" "  " "0000000000000" "14032025" "  "
                                          "0000000100000");
    EXPECT_EQ(posicoesDe(*j30, 92, 99), "12032025");
    EXPECT_EQ(posicoesDe(headerDoLote(j30), 1, 17), "399" "0007" "1" "C" "01" "30" "020" " ");
    EXPECT_EQ(posicoesDe(trailerDoLote(j30), 18, 57), "000003" "   " "000000000100000" " " "000000000000000");
    const std::string* j31 = detalhe(r, "26108");
    ASSERT_NE(j31, nullptr);
    EXPECT_EQ(posicoesDe(*j31, 18, 61), "341" "9" "8" "1016" "0000061240" "1570012345678901234567890");
    EXPECT_EQ(posicoesDe(*j31, 102, 167), "0000000061240" "  " "0000000000000" "  " "0000000000450" "14032025" "  "
                                          "0000000061240");
    EXPECT_EQ(posicoesDe(*j31, 183, 225), "26108" + std::string(15, ' ') + std::string(22, ' ') + "N");

    // The first lot: two credits counted once each, their net values summed; the transfer's lot under service 50.
    EXPECT_EQ(posicoesDe(r[1], 1, 17), "399" "0001" "1" "C" "01" "01" "020" " ");
    EXPECT_EQ(posicoesDe(r[1], 213, 240), "80020" "310" "PR" "N" + std::string(17, ' '));
    EXPECT_EQ(posicoesDe(r[6], 1, 57), "399" "0001" "5" "         " "000004" "   " "000000000203456" " " +
                                           std::string(15, ' '));
    EXPECT_EQ(posicoesDe(headerDoLote(detalhe(r, "26150")), 10, 13), "5001");
    EXPECT_EQ(posicoesDe(r.back(), 1, 29), "399" "9999" "9" "         " "000009" "000030");

    // Checked and completed.
    EXPECT_EQ(situacao(3991), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3991"),
              "PG130300");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 26001"),
              "1");
    EXPECT_EQ(confirmation.QtdeRegistros - confirmation.QtdeControle, 10);
}

// The file recounted from what was written: every lot counts its header, its items (an item once, whatever its
// records) and its trailer and sums its items (A: net value, J: document value); the file trailer counts lots and
// records the same way; every item of the batch is written once; ValorGerado is the batch total.
TEST_F(RemessaHSBC, TrailersCountItemsAndSumWhatWasWritten) {
    const std::vector<std::string> r = enviaDemo();

    std::multiset<std::string> escritos;
    std::int64_t lotes = 0, itensLote = 0, totalLote = 0, registros = 2, sequencia = 0;
    for (const std::string& line : r) {
        const std::string tipo = posicoesDe(line, 8, 8);
        if (tipo == "1") {
            ++lotes;
            itensLote = totalLote = sequencia = 0;
            EXPECT_EQ(numero(posicoesDe(line, 4, 7)), lotes);
        } else if (tipo == "3") {
            const std::int64_t s = numero(posicoesDe(line, 9, 13));
            const std::string seg = posicoesDe(line, 14, 14);
            if (seg == "A" || seg == "J") {
                EXPECT_EQ(s, sequencia + 1) << line;  // a new item, the next number
                sequencia = s;
                ++itensLote;
                escritos.insert(fin::TiraEspacos(seg == "A" ? posicoesDe(line, 74, 89) : posicoesDe(line, 183, 202)));
                totalLote += numero(seg == "A" ? posicoesDe(line, 122, 134) : posicoesDe(line, 102, 114));
            } else {
                EXPECT_EQ(s, sequencia) << line;  // B and D belong to the item before them
            }
        } else if (tipo == "5") {
            EXPECT_EQ(numero(posicoesDe(line, 18, 23)), itensLote + 2) << "lot " << lotes;
            EXPECT_EQ(numero(posicoesDe(line, 27, 41)), totalLote) << "lot " << lotes;
            registros += itensLote + 2;
        }
    }
    EXPECT_EQ(numero(posicoesDe(r.back(), 18, 23)), lotes);
    EXPECT_EQ(numero(posicoesDe(r.back(), 24, 29)), registros);

    db::Query q(database);
    q.sql().setText(form->SQL_Arquivo);
    q.paramByName("sequencial_pagamento").asInteger(3991);
    q.paramByName("data_pagamento").asDateTime(makeDateTime(2025, 3, 14));
    q.open();
    std::multiset<std::string> itens;
    Money valorTotal;
    for (; !q.eof(); q.next()) {
        itens.insert(q.fieldByName("sequencial_item_pagamento").asString());
        valorTotal = q.fieldByName("valor_total").asMoney();
    }
    EXPECT_EQ(escritos, itens);
    EXPECT_EQ(valorTotal, Money::fromCents(2079646));
    EXPECT_EQ(confirmation.ValorGerado, valorTotal);
    EXPECT_EQ(confirmation.ValorEsperado, valorTotal);
}

// Cases that change the demo batch a little, each checked on the written file.
TEST_F(RemessaHSBC, EdgeCasesOfTheLayout) {
    struct Case {
        const char* name;
        std::string setup;
        const char* item;  // the detail looked at
        bool loteHeader;   // its lot header instead
        int de, ate;
        std::string esperado;
    };
    const std::vector<Case> cases = {
        // Cents never come from a locale's text.
        {"1.234,56 under a '.' locale", "", "26102", false, 122, 134, "0000000123456"},
        {"a boleto lot of another purpose states 01",
         "update darvo_fin.titulo_pagar_modalidade set finalidade_doc = '05' where id_titulo_pagar_modalidade = 26107",
         "26107", true, 10, 13, "0130"},
        {"a credit lot states its purpose",
         "update darvo_fin.titulo_pagar_modalidade set finalidade_doc = '05' where id_titulo_pagar_modalidade = 26106",
         "26106", true, 10, 13, "0507"},
        // Deductions win: a surcharge with a rebate is not written.
        {"deductions and additions on one slip",
         "update darvo_fin.titulo_pagar set abatimento = 1.00 where sequencial_titulo_pagar = 26108", "26108", false,
         117, 144, "0000000000100" "  " "0000000000000"},
        {"an empty account digit is a blank",
         "update darvo_fin.titulo_pagar_modalidade set digito_conta_corrente_hsbc = null where id_titulo_pagar_modalidade = 26101",
         "26101", false, 42, 43, "  "},
    };
    const std::string antes = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setup.empty()) exec(c.setup);
        const std::vector<std::string> r = enviaDemo();
        const std::string* d = detalhe(r, c.item);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(posicoesDe(c.loteHeader ? headerDoLote(d) : *d, c.de, c.ate), c.esperado);
        desfaz();
    }
    std::setlocale(LC_ALL, antes.c_str());
}

// An existing file is never overwritten: cancelling writes nothing, and a chosen file that exists is refused too.
TEST_F(RemessaHSBC, AnExistingFileIsAskedAboutUntilAFreeOneIsChosen) {
    writeBytes(path("PG130300.REM"), "earlier");
    const std::string aviso = "O arquivo " + path("PG130300.REM") + " já existe no diretório! Por favor, digite outro nome!";

    dialogs.expectMessage(MessageKind::Warning, aviso).expectOpenFile(std::nullopt);
    EXPECT_THROW(enviaHSBC(3991), SilentAbort);
    EXPECT_EQ(readBytes(path("PG130300.REM")), "earlier");
    EXPECT_EQ(situacao(3991), "A");

    // Choosing the existing file itself warns again.
    escolheOutroArquivo(&ex_gera_pagamento_eletronico_hsbc, 3991, "PG130300.REM");
    EXPECT_EQ(registrosDoArquivo(readBytes(path("OUTRO.REM"))).size(), 39u);
}

// The checks: each fault logged with its message; the batch listed, cancelled, no file, still approved.
TEST_F(RemessaHSBC, ChecksRefuseTheBatch) {
    struct Case {
        const char* name;
        std::vector<std::string> setup, restore;
        std::vector<std::string> log;
    };
    const std::string conta = "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
    auto modalidade = [](const char* id, const std::string& m) {
        return "update darvo_fin.titulo_pagar_modalidade set " + m + " where id_titulo_pagar_modalidade = " + id;
    };
    const std::vector<Case> cases = {
        {"a blank modality", {modalidade("26105", "modalidade_pagamento = ' '")},
         {modalidade("26105", "modalidade_pagamento = '05'")}, {"Modalidade de pagamento inválida ou não preenchida!"}},
        {"a TED without the supplier's bank", {modalidade("26106", "codigo_banco_fornecedor = null")},
         {modalidade("26106", "codigo_banco_fornecedor = 1")}, {"Código banco fornecedor incorreto!"}},
        {"a credit to HSBC without the account's digit", {modalidade("26101", "digito_conta_corrente = ' '")},
         {modalidade("26101", "digito_conta_corrente = '2'")}, {conta}},
        {"a DOC without the account", {modalidade("26104", "conta_corrente = null")},
         {modalidade("26104", "conta_corrente = '445566'")}, {conta}},
        {"an HSBC slip without its portfolio", {modalidade("26107", "carteira = null")},
         {modalidade("26107", "carteira = 'CSB'")},
         {"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!"}},
        {"a DOC to HSBC without its own number", {modalidade("26104", "codigo_banco_fornecedor = 399")},
         {modalidade("26104", "codigo_banco_fornecedor = 341")},
         {"O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!"}},
        {"an item without a purpose", {modalidade("26103", "finalidade_doc = null")},
         {modalidade("26103", "finalidade_doc = '01'")}, {"Finalidade do pagamento não preenchida!"}},
        {"an invalid CNPJ when the setting asks for it",
         {"update darvo.config_darvo set validar_cnpj_cpf = 1",
          "update darvo_mat.fornecedor set cgc = '44.555.666/0001-82' where codigo_fornecedor = 26004"},
         {"update darvo.config_darvo set validar_cnpj_cpf = 0",
          "update darvo_mat.fornecedor set cgc = '44.555.666/0001-81' where codigo_fornecedor = 26004"},
         std::vector<std::string>(3, "CNPJ 44.555.666/0001-82 está inválido!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& sql : c.setup) exec(sql);
        esperaCancelado();
        EXPECT_THROW(enviaHSBC(3991), SilentAbort);
        EXPECT_EQ(observacoesLog(), c.log);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(3991), "A");
        for (const std::string& sql : c.restore) exec(sql);
    }
    // The demo's faulty batch.
    esperaCancelado();
    EXPECT_THROW(enviaHSBC(3992), SilentAbort);
    EXPECT_EQ(observacoesLog(),
              (std::vector<std::string>{"O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 30 ou 31!",
                                        "Verifique a Agencia e dígito da Agência!"}));
}

// A DOC to HSBC under purpose 50 needs no own number.
TEST_F(RemessaHSBC, ADocToHsbcUnderPurposeFiftyPasses) {
    exec("update darvo_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = 399, nosso_numero = null, "
         "finalidade_doc = '50' where id_titulo_pagar_modalidade = 26104");
    const std::vector<std::string> r = enviaDemo();
    EXPECT_EQ(posicoesDe(headerDoLote(detalhe(r, "26104")), 10, 13), "5003");
}

// A slip without the bar code's digit is one character short: the check names the line, the batch stays
// approved.
TEST_F(RemessaHSBC, ASlipWithoutItsDigitIsRefusedByTheFileCheck) {
    exec("update darvo_fin.titulo_pagar_modalidade set digito_codigo_barra = null where id_titulo_pagar_modalidade = 26107");
    dialogs.expectMessage(MessageKind::Information,
                          "Arquivo com erro na linha 29 (Tamanho inválido).\rTente gerá-lo novamente!");
    enviaHSBC(3991);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));  // a refused file is not left under its name
    EXPECT_EQ(situacao(3991), "A");
}

// A failure while the lots are written reaches the host; the batch stays approved.
TEST_F(RemessaHSBC, AWriteFailureReachesTheHost) {
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.rfind(") V"), 3, ") W");
    sql.replace(sql.find("V.*"), 3, "W.*");
    form->SQL_Arquivo = sql;
    EXPECT_THROW(enviaHSBC(3991), std::exception);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));  // nothing half-written under the file's name
    EXPECT_EQ(situacao(3991), "A");
}

}  // namespace
}  // namespace darvo::testing
