// Santander remittance through its exported entry point, on the demo batches 3311 (clean) and 3312 (faults),
// made on 13 December 2025 for the payment date 15 December.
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

class RemessaSantander : public RemessaFixture {
protected:
    static inline const DateTime kDezembro = makeDateTime(2025, 12, 13, 10, 20, 30);

    void SetUp() override {
        RemessaFixture::SetUp();
        clock.reset();
        clock = std::make_unique<FixedClock>(kDezembro);
        database.setServerClock(kDezembro);
    }

    void enviaSantander(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_santander, lote); }
    std::string situacao(std::int64_t lote) {
        return value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                     std::to_string(lote));
    }
    // The demo batch's file, written and completed.
    std::vector<std::string> enviaDemo(const std::string& nome = "PG131200.TXT") {
        dialogs.expectMessage(MessageKind::Information, "Arquivo " + path(nome) + " gerado!");
        enviaSantander(3311);
        return registrosDoArquivo(readBytes(path(nome)));
    }
};

// Where each segment carries the item's number.
const std::map<char, std::pair<int, int>> kReferencia = {
    {'A', {74, 93}}, {'J', {183, 202}}, {'I', {136, 155}}, {'N', {18, 37}}, {'O', {123, 142}}};

bool j52(const std::string& r) { return posicoesDe(r, 14, 14) == "J" && posicoesDe(r, 18, 19) == "52"; }

// The index of the first record of the item, or the file's size.
std::size_t doItem(const std::vector<std::string>& r, const std::string& item) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (posicoesDe(r[i], 8, 8) != "3" || j52(r[i])) continue;
        const auto ref = kReferencia.find(posicoesDe(r[i], 14, 14)[0]);
        if (ref != kReferencia.end() &&
            fin::TiraEspacosDireita(posicoesDe(r[i], ref->second.first, ref->second.second)) == item)
            return i;
    }
    return r.size();
}

// The demo batch against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaSantander, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG131200.TXT"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/santander/PG131200.TXT", "santander");

    // File header, 19 lots (78 records), file trailer; every record 240 characters.
    ASSERT_EQ(r.size(), 80u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 17), "033" "0000" "0" "         ");
    EXPECT_EQ(posicoesDe(h, 18, 72), "2" "24000000000150" "00333003000024001777" "03003" "5" "000013000123" "7" " ");
    EXPECT_EQ(posicoesDe(h, 73, 102), "JOaO FERRAGENS E FERRAMENTAS L");  // upper-cased (a-z only), then folded
    EXPECT_EQ(posicoesDe(h, 103, 132), "Banco Santander" + std::string(15, ' '));
    EXPECT_EQ(posicoesDe(h, 133, 171), std::string(10, ' ') + "1" "13122025" "102030" "003311" "060" "00000");
    EXPECT_EQ(posicoesDe(h, 172, 240), std::string(69, ' '));

    // Each lot header carries its modality's version; segment I's lot says "35".
    std::map<std::string, std::string> versoes;
    for (const std::string& line : r)
        if (posicoesDe(line, 8, 8) == "1") versoes[posicoesDe(line, 10, 13)] = posicoesDe(line, 14, 16);
    const std::map<std::string, std::string> esperadas = {
        {"0101", "031"}, {"0501", "031"}, {"0103", "031"}, {"0105", "031"}, {"0110", "031"}, {"0120", "031"},
        {"0130", "030"}, {"0131", "030"}, {"0135", "030"}, {"0117", "010"}, {"0116", "010"}, {"0118", "010"},
        {"0122", "010"}, {"0123", "010"}, {"0124", "010"}, {"0125", "010"}, {"0126", "010"}, {"0127", "010"},
        {"0111", "010"}};
    EXPECT_EQ(versoes, esperadas);
    const std::string& lh = r[1];
    EXPECT_EQ(posicoesDe(lh, 1, 72), "033" "0001" "1" "C" "01" "01" "031" " " "2" "24000000000150"
                                     "00333003000024001777" "03003" "5" "000013000123" "7" " ");
    EXPECT_EQ(posicoesDe(lh, 143, 240), "AVENIDA PAULISTA, 1000        " "00000" + std::string(15, ' ') +
                                            "SaO PAULO           " "01310" "100" "SP" + std::string(18, ' '));

    // Segment A of the late title: paid 102,50 both at 120-134 and 163-177, its observation.
    const std::size_t a = doItem(r, "24101");
    ASSERT_LT(a, r.size());
    EXPECT_EQ(posicoesDe(r[a], 1, 73), "033" "0001" "3" "00001" "A" "0" "00" "000" "033" "02001" " " "000001005678"
                                       "9" " " "JOaO DA SILVA ARAuJO          ");
    EXPECT_EQ(posicoesDe(r[a], 74, 101), "24101" + std::string(15, ' ') + "15122025");
    EXPECT_EQ(posicoesDe(r[a], 120, 177), "000000000010250" + std::string(20, '0') + std::string(8, '0') +
                                              "000000000010250");
    EXPECT_EQ(posicoesDe(r[a], 178, 240), "Serviços de manutenção de dezembro      " + std::string(12, ' ') + "0" +
                                              std::string(10, ' '));
    // Its segment B: folded, then upper (JOAO); document value 100,00, rebate, discount, interest, fine, HHMM.
    const std::string& b = r[a + 1];
    EXPECT_EQ(posicoesDe(b, 9, 32), "00002" "B" "   " "1" "00024001000121");
    EXPECT_EQ(posicoesDe(b, 33, 62), "RUA DA CONSOLACAO, 200 APTO 12");
    EXPECT_EQ(posicoesDe(b, 118, 135), "01301000" "SP" "12122025");
    EXPECT_EQ(posicoesDe(b, 136, 229), "000000000010000" "000000000000000" "000000000000000" "000000000000050"
                                       "000000000000200" "1020" + std::string(11, ' ') + "0183");

    // Segment J keeps the payee's name as typed; its J-52 folds then upper-cases the drawee's.
    const std::size_t j = doItem(r, "24107");
    ASSERT_LT(j, r.size());
    EXPECT_EQ(posicoesDe(r[j], 62, 91), "Ferragens São João Ltda       ");
    EXPECT_EQ(posicoesDe(r[j + 1], 36, 75), "JOAO FERRAGENS E FERRAMENTAS LTDA       ");

    // Segment I: the company's name, "OCT identificada", the agreement's last nine digits.
    const std::size_t i = doItem(r, "24109");
    ASSERT_LT(i, r.size());
    EXPECT_EQ(posicoesDe(r[i], 33, 135), "JOaO FERRAGENS E FERRAMENTAS LTDA       " "OCT identificada" +
                                             std::string(24, ' ') + "000000000300000" "15122025");
    EXPECT_EQ(posicoesDe(r[i], 156, 184), "00000000000024001777" "024001777");

    // DARF Simples: 15.000,00 of 240.000,00 is 625 ten-thousandths; no revenue writes zeros.
    EXPECT_EQ(posicoesDe(r[doItem(r, "24112")], 133, 164), "18" "15122025" "000000024000000" "0000625");
    EXPECT_EQ(posicoesDe(r[doItem(r, "24113")], 143, 164), std::string(15, '0') + "0000000");

    // Lot trailer of the first lot (header, A, B, A, B, trailer) and the file trailer.
    EXPECT_EQ(posicoesDe(r[6], 1, 65), "033" "0001" "5" "         " "000006" "000000000000095250" +
                                           std::string(18, '0') + "000000");
    EXPECT_EQ(posicoesDe(r[79], 1, 29), "033" "9999" "9" "         " "000019" "000080");
    EXPECT_EQ(posicoesDe(r[79], 30, 240), std::string(211, ' '));

    // Completion, and the next file of the same payment date.
    EXPECT_EQ(situacao(3311), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3311"),
              "PG131200");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 24001"),
              "1");
    exec("update darvo_fin.pagamento_eletronico set situacao = 'A' where sequencial_pagamento = 3311");
    enviaDemo("PG131201.TXT");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3311"),
              "PG131201");
}

// The file is recounted from what was written: each lot trailer counts its lot's records and sums its items'
// paid values, the lots add up to the batch total and to ValorGerado, the file trailer counts lots and records,
// and every item of the batch is written exactly once.
TEST_F(RemessaSantander, TrailersCountAndSumExactlyWhatWasWritten) {
    const Recontagem escritos = recontaLotes(
        enviaDemo(), {{'A', {74, 93, 120, 134}}, {'J', {183, 202, 153, 167}}, {'I', {136, 155, 113, 127}},
                      {'N', {18, 37, 96, 110}}, {'O', {123, 142, 108, 122}}});
    const ItensDoLote lote = itensDoLote(database, form->SQL_Arquivo, 3311, makeDateTime(2025, 12, 15), false);
    EXPECT_EQ(lote.itens.size(), 21u);
    EXPECT_EQ(escritos.itens, lote.itens);
    EXPECT_EQ(escritos.somaLotes, lote.valorTotal.cents());
    EXPECT_EQ(confirmation.ValorGerado, lote.valorTotal);
    EXPECT_EQ(confirmation.ValorEsperado, lote.valorTotal);
}

// The layout's edge cases, each a field of the demo file, after the change to the demo data it needs.
TEST_F(RemessaSantander, EdgeCases) {
    struct Case {
        const char* name;
        const char* setup;  // nullptr: the demo data as it is
        const char* item;
        int offset;  // records after the item's first
        int from, to;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"lot 01 with two items: header, A 1, B 2, A 3, B 4", nullptr, "24102", -3, 1, 16,
         "033" "0001" "1" "C" "01" "01" "031"},
        {"  the second item's A is 3, its B 4", nullptr, "24102", 0, 9, 14, "00003A"},
        {"  and its B 4", nullptr, "24102", 1, 9, 14, "00004B"},
        {"J-52 one above its J", nullptr, "24107", 1, 9, 19, "00002J 0052"},
        {"fine 2,00 + interest 0,50 on 102,50: document value 100,00", nullptr, "24101", 1, 136, 150,
         "000000000010000"},
        {"\"P\" 10 on 250,00 is a rebate of 25,00: document value 275,00", nullptr, "24103", 1, 136, 150,
         "000000000027500"},
        {"  DESCONTO as stored", nullptr, "24103", 1, 166, 180, "000000000001000"},
        {"rebate 15,00 and discount 5,00 valid on the payment date", nullptr, "24104", 1, 136, 150,
         "000000000042000"},
        {"daily discount 1,00 for the 7 days to 20/12", nullptr, "24105", 1, 136, 150, "000000000120700"},
        {"expenses 4,00 with the fine 1,00 as interest", nullptr, "24106", 1, 136, 150, "000000000050000"},
        {"slip: document value, zeros, payment date, paid, document value", nullptr, "24108", 0, 100, 182,
         "000000000061240" + std::string(30, '0') + "15122025" "000000000061590" "000000000061240"},
        {"GPS: the contributor type's digits; additions none", nullptr, "24110", 0, 117, 185,
         "01" "24000000000150" "17" "112025" "000000000088000" + std::string(30, '0')},
        {"DARF: additions 37,50 and its due date", nullptr, "24111", 0, 133, 212,
         "16" "15122025" "12345678901234567" "000000000153750" + std::string(15, '0') + "000000000003750" "10122025"},
        {"state tax in active debt", nullptr, "24115", 0, 133, 230,
         "23" "05122025" "110042490114" "0123456789012" "002024" "0000000000003" "000000000100940" "00000000000980"
         "00000000001960" " "},
        {"24: \"5\", no withdrawal, the new RENAVAM", nullptr, "24116", 0, 133, 175,
         "24" "2025" "001234567" "SP" "35503" "0000123" "5" " " "000123456789"},
        {"25: the installment", nullptr, "24117", 0, 162, 175, "3" " " "098765432101"},
        {"26: \"1\" in 163", nullptr, "24118", 0, 162, 175, "5" "1" "000123456789"},
        {"27: blank in 163", nullptr, "24119", 0, 162, 175, "5" " " "055512312399"},
        {"utility bill", nullptr, "24120", 0, 18, 162,
         "83690000001234500481000123456789012345678901" "Eletropaulo Energia S.A.      " "18122025" "15122025"
         "000000000012345" "24120" + std::string(15, ' ') + "00000000000024001777"},
        {"gross revenue 0: zeros", nullptr, "24113", 0, 158, 164, "0000000"},
        {"share of the revenue rounded half to even: 12,5 is 12",
         "update darvo_fin.titulo_pagar_modalidade set valor_receita_bruta_acumulada = 12000000 "
         "where id_titulo_pagar_modalidade = 24112",
         "24112", 0, 158, 164, "0000012"},
        {"  1,5 is 2",
         "update darvo_fin.titulo_pagar_modalidade set valor_receita_bruta_acumulada = 100000000 "
         "where id_titulo_pagar_modalidade = 24112",
         "24112", 0, 158, 164, "0000002"},
        {"a longer agreement code: its last nine digits",
         "update darvo_fin.parametro_pagamento_eletronico set codigo_convenio_santander = '03330039876543210987' "
         "where sequencial_conta_corrente = 24001",
         "24109", 0, 176, 184, "543210987"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setup) exec(c.setup);
        const std::vector<std::string> r = enviaDemo();
        const std::size_t i = doItem(r, c.item);
        ASSERT_LT(i, r.size());
        EXPECT_EQ(posicoesDe(r[static_cast<std::size_t>(static_cast<int>(i) + c.offset)], c.from, c.to), c.expected);
        std::filesystem::remove(path("PG131200.TXT"));
        exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null where sequencial_pagamento = 3311");
    }
}

// The checks, in their order: every fault of the batch is listed and the batch cancelled, no file, still approved.
TEST_F(RemessaSantander, FaultsAreListedInTheChecksOrderAndTheBatchCancelled) {
    const std::string modalidade = "Modalidade de pagamento inválida ou não preenchida!";
    struct Case {
        const char* name;
        const char* setup;
        const char* restore;
        std::int64_t lote;
        std::vector<std::string> log;  // in the order logged
    };
    const std::vector<Case> cases = {
        {"the demo's faulty batch: \"13\" without digitable line, a blank service type, modality \"99\", a transfer "
         "without purpose",
         nullptr, nullptr, 3312,
         {"\"Pagamento\" obriga que seja informado a linha digitável do boleto!", modalidade,
          "\"Tipo de Serviço\" inválido ou não preenchido!", modalidade, "Finalidade do pagamento não preenchida!"}},
        {"a \"13\" with its digitable line still has no record",
         "update darvo_fin.titulo_pagar_modalidade set linha_digitavel_boleto = '0339' where id_titulo_pagar_modalidade = 24131",
         "update darvo_fin.titulo_pagar_modalidade set linha_digitavel_boleto = null where id_titulo_pagar_modalidade = 24131",
         3312,
         {modalidade, "\"Tipo de Serviço\" inválido ou não preenchido!", modalidade,
          "Finalidade do pagamento não preenchida!"}},
        {"a blank modality: both checks",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = ' ' where id_titulo_pagar_modalidade = 24102",
         "update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '01' where id_titulo_pagar_modalidade = 24102",
         3311, {"Modalidade/Lançamento de pagamento inválida ou não preenchida!", modalidade}},
        {"a settled title",
         "update darvo_fin.titulo_pagar set data_baixa = TO_DATE('01/12/2025','DD/MM/YYYY') where sequencial_titulo_pagar = 24120",
         "update darvo_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 24120",
         3311, {"Título já está liquidado!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setup) exec(c.setup);
        dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For");
        dialogs.expectMessage(MessageKind::Information, "Envio do arquivo cancelado !");
        EXPECT_THROW(enviaSantander(c.lote), SilentAbort);
        std::vector<std::string> log;
        db::Query q(database);
        q.sql().add("select observacao from darvo_fin.log_remessa_pagfor order by rowid");
        q.open();
        for (; !q.eof(); q.next()) log.push_back(q.field(0).asString());
        EXPECT_EQ(log, c.log);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(c.lote), "A");
        if (c.restore) exec(c.restore);
    }
}

// A failure while the lots are written is caught and shown; no file is left under the final name (nor beside it)
// and the batch stays approved.
TEST_F(RemessaSantander, AWriteFailureIsReportedAndTheBatchStaysUnsent) {
    // The base statement without the inline view V: the check pass runs, the lots' conditions cannot.
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.rfind(") V"), 3, ") W");
    sql.replace(sql.find("V.*"), 3, "W.*");
    form->SQL_Arquivo = sql;
    dialogs.expectMessage(MessageKind::Information, "no such column: V.FINALIDADE_DOC");
    // The file check then finds nothing of the batch's total written.
    dialogs.expectMessage(MessageKind::Information,
                          "O Valor Total a Pagar não confere com a soma \rdos valores de pagamento de cada título!");
    enviaSantander(3311);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));  // nothing under the file's name, nor beside it
    EXPECT_EQ(situacao(3311), "A");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 3311"), "");
}

}  // namespace
}  // namespace darvo::testing
