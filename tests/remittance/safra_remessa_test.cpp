// Safra remittance through its exported entry point, on the demo batch of bank 422.
#include <gtest/gtest.h>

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

// Binds the shared fixture to the Safra entry point and to demo batch 4221. The two short helpers
// hide base methods of the same names, hence the qualified calls. A test that sends the batch more
// than once must call desfaz between runs: it deletes PG130300.REM and sets the batch back to
// approved, but leaves the account's counter as the run raised it.
class RemessaSafra : public RemessaFixture {
protected:
    void enviaSafra(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_safra, lote); }
    std::vector<std::string> enviaDemo() { return RemessaFixture::enviaDemo(&ex_gera_pagamento_eletronico_safra, 4221); }
    void desfaz() { RemessaFixture::desfaz(4221); }
};

// The detail of an item (39-62).
const std::string& detalhe(const std::vector<std::string>& r, const std::string& item) {
    // The prefix "1" is tested before the number is parsed, which keeps the header and trailer,
    // with text or blanks in 39-62, away from numero. The comparison is numeric, so "28101" finds
    // the 24-digit zero-filled field. The result refers into r, so r must outlive it; a missing
    // item adds a failure and yields an empty string.
    return registroDoItem(r, "1", 39, 62, item);
}

// The demo batch 4221 against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaSafra, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    // The fatal checks inside expectGolden and expectPicturesFit end only the helper, so the
    // checks below still run after a failure there.
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/safra/PG130300.REM", "safra");
    expectPicturesFit(bytes, "safra");

    // Header, eight details, trailer; 400 characters a record.
    ASSERT_EQ(r.size(), 10u);
    // The lines were converted to UTF-8, where an accented letter takes more than one byte, so the
    // length is counted in characters.
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 400u) << line;

    const std::string& h = r[0];
    // Adjacent literals join into one string; they are split here so that one piece stands for one
    // field, and the piece lengths must add up to the range (46 here).
    EXPECT_EQ(posicoesDe(h, 1, 46), "0" "1" "REMESSA" "11" "PAGTOS FORNECED" "42201500" "S" "  " "0002150" "  ");
    // The company name fills 47-76 exactly, 30 characters. Its lower-case letters are part of the
    // expected text and must not be tidied into capitals. 130325 is the day of the fixture's fixed
    // clock, 13 March 2025.
    EXPECT_EQ(posicoesDe(h, 47, 100), "DARVO COMeRCIO DE MaQUINAS LTD" "422" "BANCO SAFRA S.A" "130325");
    EXPECT_EQ(posicoesDe(h, 101, 387), std::string(287, ' '));
    EXPECT_EQ(posicoesDe(h, 388, 400), "S" "002801" "000001");

    // Detail 1-142 of the credit whose title is "12-3/4".
    const std::string& cc = detalhe(r, "28101");
    // The item number takes 24 positions: 19 zeros and the five digits of 28101.
    EXPECT_EQ(posicoesDe(cc, 1, 62), "1" "02" "56565656000106" "42201500" "   " "0002150" "  " "D" +
                                         std::string(19, '0') + "28101");
    EXPECT_EQ(posicoesDe(cc, 63, 110), "11222333000181" "01 " "1234      " "1" + std::string(16, ' ') + "2" "C" "01");
    // Amounts are in cents without a separator: 0000000150000 is 1.500,00.
    EXPECT_EQ(posicoesDe(cc, 111, 142), "0000028101" "140325" "0000000150000" "CC ");
    // Variant A: the payee's bank, agency, account, the paying agency, ISPB, name, date, value, agency digit.
    EXPECT_EQ(posicoesDe(cc, 143, 216), "237" "0001234" "000" "0000012345" + std::string(20, ' ') + "0002150" +
                                            std::string(16, ' ') + "60746948");
    EXPECT_EQ(posicoesDe(cc, 217, 293), std::string(31, ' ') + std::string(16, '0') + "METALuRGICA IGUAcU LTDA       ");
    // The sequence number is 2 because the header is record 1.
    EXPECT_EQ(posicoesDe(cc, 294, 400), std::string(54, ' ') + std::string(13, '0') + "140325" "0000000150000" "R$  " +
                                            std::string(8, ' ') + "5" "  " "000002");

    // Variant B: zeros where the accounts go.
    const std::string& chq = detalhe(r, "28105");
    EXPECT_EQ(posicoesDe(chq, 107, 142), " " "C" "02" "0000028105" "140325" "0000000041000" "CHQ");
    EXPECT_EQ(posicoesDe(chq, 143, 263), std::string(23, '0') + std::string(20, ' ') + "0000000" +
                                             std::string(55, ' ') + std::string(16, '0'));
    EXPECT_EQ(posicoesDe(chq, 294, 394), std::string(54, ' ') + std::string(13, '0') + "140325" "0000000041000" "R$  " +
                                             std::string(11, ' '));

    // Variant C: the slip's own number from its 16th character, its deductions, bar code and additions.
    const std::string& cob = detalhe(r, "28106");
    // The slip shows two dates and two amounts that other details have equal: 120325 in 121-126
    // against 140325 in 361-366, and 100,00 in 127-139 against 90,00 in 367-379. A mix-up of
    // either pair would show here.
    EXPECT_EQ(posicoesDe(cob, 121, 142), "120325" "0000000010000" "COB");
    EXPECT_EQ(posicoesDe(cob, 143, 263), "341" + std::string(20, '0') + std::string(20, ' ') + "0002150" +
                                             "0000000000012345" + std::string(39, ' ') + "341" "0000000001000");
    EXPECT_EQ(posicoesDe(cob, 294, 394), std::string(10, ' ') + "34191101600000100001090000123450123456789012" +
                                             "0000000000000" "140325" "0000000009000" "R$  " + std::string(11, ' '));

    // Trailer: the amount written twice, the slips' additions and deductions, the next sequence number.
    const std::string& t = r.back();
    EXPECT_EQ(posicoesDe(t, 1, 124), "9" + std::string(123, ' '));
    // 1113540 cents is 11.135,40, the same figure as in 365-379.
    EXPECT_EQ(posicoesDe(t, 125, 139), "000000001113540");
    EXPECT_EQ(posicoesDe(t, 249, 263), "000000000000000");
    // The 10,00 in 346-360 is the deduction of slip 28106. The last number is 10: header, eight
    // details and the trailer itself.
    EXPECT_EQ(posicoesDe(t, 346, 400), "000000000001000" "    " "000000001113540" + std::string(15, ' ') + "000010");

    // Checked and completed.
    EXPECT_EQ(situacao(4221), "E");
    // The name is stored without its extension.
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 4221"),
              "PG130300");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 28001"),
              "1");
}

// The file recounted from what was written: the sequence runs 1..n, the trailer's amount is the sum of the details'
// values and equals ValorGerado, its additions and deductions are the sums of the details'; every item of the
// batch is written once.
TEST_F(RemessaSafra, TrailerSumsAndSequenceRecountedFromTheFile) {
    const std::vector<std::string> r = enviaDemo();

    // A multiset keeps repeats, so an item written twice would not match the batch; a set would
    // hide it.
    std::multiset<std::string> escritos;
    std::int64_t valores = 0, acrescimos = 0, deducoes = 0;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_EQ(numero(posicoesDe(r[i], 395, 400)), static_cast<std::int64_t>(i + 1)) << r[i];
        // The header and trailer take part in the sequence check above but not in the sums: the
        // header is blank in the amount positions, and numero throws on blanks.
        if (i == 0 || i + 1 == r.size()) continue;
        // Going through a number drops the leading zeros, so the text can equal the item number
        // read from the database.
        escritos.insert(std::to_string(numero(posicoesDe(r[i], 39, 62))));
        valores += numero(posicoesDe(r[i], 367, 379));
        acrescimos += numero(posicoesDe(r[i], 348, 360));
        deducoes += numero(posicoesDe(r[i], 251, 263));
    }
    const std::string& t = r.back();
    EXPECT_EQ(numero(posicoesDe(t, 125, 139)), valores);
    EXPECT_EQ(numero(posicoesDe(t, 365, 379)), valores);
    // The trailer has the two totals the other way round from the details. Additions are at
    // 348-360 in a detail but 249-263 here; deductions are at 251-263 in a detail but 346-360
    // here.
    EXPECT_EQ(numero(posicoesDe(t, 249, 263)), acrescimos);
    EXPECT_EQ(numero(posicoesDe(t, 346, 360)), deducoes);

    db::Query q(database);
    // The expected items and total come from the form's own query for the same batch and payment
    // date, not from the file.
    q.sql().setText(form->SQL_Arquivo);
    q.paramByName("sequencial_pagamento").asInteger(4221);
    q.paramByName("data_pagamento").asDateTime(makeDateTime(2025, 3, 14));
    q.open();
    std::multiset<std::string> itens;
    Money valorTotal;
    for (; !q.eof(); q.next()) {
        itens.insert(q.fieldByName("sequencial_item_pagamento").asString());
        // The last row's value is kept, not a sum: valor_total is taken as the total of the whole
        // batch, repeated on its rows.
        valorTotal = q.fieldByName("valor_total").asMoney();
    }
    EXPECT_EQ(escritos, itens);
    EXPECT_EQ(Money::fromCents(valores), valorTotal);
    // The confirmation form was passed to the entry point by envia, so its amounts are those of
    // this run.
    EXPECT_EQ(confirmation.ValorGerado, valorTotal);
    EXPECT_EQ(confirmation.ValorEsperado, valorTotal);
}

// Cases that change the demo batch a little, each checked on the written file.
TEST_F(RemessaSafra, EdgeCasesOfTheLayout) {
    struct Case {
        const char* name;
        // SQL run before and after the case; an empty string runs nothing.
        std::string setup, restore;
        const char* item;  // the detail looked at ("" the trailer)
        int de, ate;
        std::string esperado;
    };
    const std::string slip = "update darvo_fin.titulo_pagar_modalidade set ";
    const std::string modalidade = "update darvo_fin.titulo_pagar_modalidade set ";
    auto de = [](const char* id) { return std::string(" where id_titulo_pagar_modalidade = ") + id; };
    // Worked values: 'AB-CDEFGHIJ/K' is cut to 'AB-CDEFGHI', then loses the hyphen and is padded
    // to 'ABCDEFGHI '; removing first would have kept the J. Item 28107 with value 260,00 and
    // expenses of 5,00 makes the 265,00 that it shows as nominal when its value is 0. The
    // three-item case parks the other items in batch 4229, and its restore moves back whatever is
    // there, so 4229 must have no items of its own.
    const std::vector<Case> cases = {
        {"the first detail is 2", "", "", "28101", 395, 400, "000002"},
        {"three items end at 5",
         "update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 4229 "
         "where sequencial_pagamento = 4221 and sequencial_item_pagamento > 28102",
         "update darvo_fin.item_pagamento_eletronico set sequencial_pagamento = 4221 where sequencial_pagamento = 4229",
         "", 395, 400, "000005"},
        {"12-3/4 loses its first hyphen and slash", "", "", "28101", 80, 90, "1234      1"},
        {"a title number is cut to ten characters before the hyphen goes",
         "update darvo_fin.titulo_pagar set numero_titulo = 'AB-CDEFGHIJ/K' where sequencial_titulo_pagar = 28101",
         "update darvo_fin.titulo_pagar set numero_titulo = '12-3/4' where sequencial_titulo_pagar = 28101", "28101", 80,
         89, "ABCDEFGHI "},
        {"a TED to a person: 1 in 107, the favoured party's CPF", "", "", "28103", 63, 107,
         "00012345678909" "05 " "RPA 28103 " "1" + std::string(16, ' ') + "1"},
        {"a TED to a company", modalidade + "tipo_pessoa_favorecido = 'J'" + de("28103"),
         modalidade + "tipo_pessoa_favorecido = 'F'" + de("28103"), "28103", 107, 107, "2"},
        {"a rebate of 10,00 on 90,00: nominal 100,00", "", "", "28106", 127, 139, "0000000010000"},
        {"the rebate as the slip's deductions", "", "", "28106", 251, 263, "0000000001000"},
        {"a CAB of value 0 has no adjustments", "", "", "28107", 127, 139, "0000000026500"},
        {"a COB of value 0 neither", modalidade + "valor_documento = 0" + de("28106"),
         modalidade + "valor_documento = 100" + de("28106"), "28106", 248, 263, "341" "0000000000000"},
        {"a CAB with its value keeps its expenses", modalidade + "valor_documento = 260" + de("28107"),
         modalidade + "valor_documento = 0" + de("28107"), "28107", 348, 360, "0000000000500"},
        {"a DOC takes A", "", "", "28102", 143, 165, "341" "0000321" "000" "0000445566"},
        {"a C takes A", "", "", "28104", 143, 165, "422" "0002150" "000" "0000077665"},
        {"an unknown code is a slip (C)", modalidade + "modalidade_pagamento = 'XPT'" + de("28104"),
         modalidade + "modalidade_pagamento = 'C'" + de("28104"), "28104", 140, 165, "XPT" "422" + std::string(20, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setup.empty()) exec(c.setup);
        const std::vector<std::string> r = enviaDemo();
        // An empty item string selects the trailer. Both branches are references into r, or to the
        // helper's empty string, so nothing is copied.
        const std::string& linha = *c.item ? detalhe(r, c.item) : r.back();
        EXPECT_EQ(posicoesDe(linha, c.de, c.ate), c.esperado);
        // Without this the next case would find the batch sent and the file name taken. The check
        // above is non-fatal, so a mismatch still reaches this line and the restore.
        desfaz();
        if (!c.restore.empty()) exec(c.restore);
    }
}

// An existing file is never overwritten: a chosen file that exists is warned about again.
TEST_F(RemessaSafra, AnExistingFileIsAskedAboutUntilAFreeOneIsChosen) {
    // The content must be exactly "earlier", since escolheOutroArquivo compares the file with that
    // word after the run.
    writeBytes(path("PG130300.REM"), "earlier");
    escolheOutroArquivo(&ex_gera_pagamento_eletronico_safra, 4221, "PG130300.REM");
    // Ten records show that the whole batch went to the chosen name, which is stored in capitals.
    EXPECT_EQ(registrosDoArquivo(readBytes(path("OUTRO.REM"))).size(), 10u);
}

// The checks: each fault logged with its message; the batch listed, cancelled, no file, still approved.
TEST_F(RemessaSafra, ChecksRefuseTheBatch) {
    struct Case {
        const char* name;
        std::vector<std::string> setup, restore;
        std::vector<std::string> log;
    };
    const std::string invalida = "Modalidade de pagamento inválida ou não preenchida!";
    // m is the assignment itself, column and value, so one helper serves both setup and restore.
    auto modalidade = [](const char* id, const std::string& m) {
        return "update darvo_fin.titulo_pagar_modalidade set " + m + " where id_titulo_pagar_modalidade = " + id;
    };
    // The CNPJ case changes only the last check digit, 81 to 82, and turns validation on for its
    // own run; the one wrong supplier number is expected in the log three times.
    const std::vector<Case> cases = {
        {"a blank modality", {modalidade("28102", "modalidade_pagamento = '  '")},
         {modalidade("28102", "modalidade_pagamento = 'DOC'")}, {invalida}},
        // Positions 140-142 could not carry it.
        {"a modality longer than three characters", {modalidade("28102", "modalidade_pagamento = 'DOCX'")},
         {modalidade("28102", "modalidade_pagamento = 'DOC'")}, {invalida}},
        {"a settled title",
         {"update darvo_fin.titulo_pagar set data_baixa = TO_DATE('10/03/2025','DD/MM/YYYY') where sequencial_titulo_pagar = 28104"},
         {"update darvo_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 28104"},
         {"Título já está liquidado!"}},
        {"an invalid CNPJ when the setting asks for it",
         {"update darvo.config_darvo set validar_cnpj_cpf = 1",
          "update darvo_mat.fornecedor set cgc = '44.555.666/0001-82' where codigo_fornecedor = 28002"},
         {"update darvo.config_darvo set validar_cnpj_cpf = 0",
          "update darvo_mat.fornecedor set cgc = '44.555.666/0001-81' where codigo_fornecedor = 28002"},
         std::vector<std::string>(3, "CNPJ 44.555.666/0001-82 está inválido!")},
        {"a slip's bar code with letters", {modalidade("28106", "codigo_barra_boleto = '3419X'")},
         {modalidade("28106", "codigo_barra_boleto = '34191101600000100001090000123450123456789012'")},
         {"O campo CODIGO_BARRA_BOLETO aceita só dígitos: \"3419X\"!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string& sql : c.setup) exec(sql);
        // The dialogs are queued before the run, which consumes the list preview and then the
        // cancel message.
        esperaCancelado();
        EXPECT_THROW(enviaSafra(4221), SilentAbort);
        // The whole log is compared, so an entry left by an earlier case or a second fault in this
        // one fails the check. That is why each case must restore its data.
        EXPECT_EQ(observacoesLog(), c.log);
        // An empty directory also rules out a partly written file under another name.
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(4221), "A");
        // No desfaz is needed: a refused batch is still approved and has no file.
        for (const std::string& sql : c.restore) exec(sql);
    }
}

// With no items left, the run returns normally instead of throwing SilentAbort as a cancelled one
// does, and it shows no dialog, writes no file and leaves the batch approved. The batch row itself
// stays, because envia must still be able to select it.
TEST_F(RemessaSafra, AnEmptyBatchEndsSilently) {
    exec("delete from darvo_fin.item_pagamento_eletronico where sequencial_pagamento = 4221");
    exec("delete from darvo_fin.item_pagamento_transferencia where sequencial_pagamento = 4221");
    enviaSafra(4221);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(situacao(4221), "A");
}

}  // namespace
}  // namespace darvo::testing
