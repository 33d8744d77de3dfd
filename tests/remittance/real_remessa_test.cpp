// Banco Real's remittance through its exported entry point, on the demo batches of bank 356.
#include <gtest/gtest.h>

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

class RemessaReal : public RemessaFixture {
protected:
    std::string situacao(std::int64_t lote) {
        return value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                     std::to_string(lote));
    }
    std::vector<std::string> enviaDemo() {
        dialogs.expectMessage(MessageKind::Information, "Arquivo " + path("PG130300.REM") + " gerado !");
        envia(&ex_gera_pagamento_eletronico_real, 3561);
        return registrosDoArquivo(readBytes(path("PG130300.REM")));
    }
};

// The lot header of a modality, and the records of that lot up to its trailer.
std::vector<std::string> loteDe(const std::vector<std::string>& r, const std::string& modalidade) {
    for (std::size_t i = 0; i < r.size(); ++i)
        if (posicoesDe(r[i], 8, 8) == "1" && posicoesDe(r[i], 12, 13) == modalidade) {
            std::vector<std::string> out;
            for (std::size_t k = i; k < r.size(); ++k) {
                out.push_back(r[k]);
                if (posicoesDe(r[k], 8, 8) == "5") break;
            }
            return out;
        }
    return {};
}

// The demo batch against its golden file, then its key fields against the layout's tables by hand.
TEST_F(RemessaReal, DemoBatchMatchesItsGoldenFileAndCompletes) {
    const std::vector<std::string> r = enviaDemo();
    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/real/PG130300.REM", "real");
    expectPicturesFit(bytes, "real");
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 240u) << line;

    const std::string& h = r[0];
    EXPECT_EQ(posicoesDe(h, 1, 8), "356" "0000" "0");
    EXPECT_EQ(posicoesDe(h, 33, 52), "1234" "7654321" "PG" "       ");
    EXPECT_EQ(posicoesDe(h, 103, 132), "ABN AMRO REAL S.A.            ");
    EXPECT_EQ(posicoesDe(h, 158, 171), "000356" "040" "00000");
    EXPECT_EQ(posicoesDe(r[1], 33, 52), posicoesDe(h, 33, 52));  // the lot header repeats the company block

    // Credit: document value = paid 975,00 + the rebate 25,00; the lot total sums document values.
    const std::vector<std::string> credito = loteDe(r, "01");
    ASSERT_EQ(credito.size(), 4u);
    EXPECT_EQ(posicoesDe(credito[1], 94, 134), "14032025" "BRL" "000000000000000" "000000000100000");
    EXPECT_EQ(posicoesDe(credito[1], 42, 43), "12");
    EXPECT_EQ(posicoesDe(credito[2], 151, 180), "000000000002500" "000000000002500");
    EXPECT_EQ(posicoesDe(credito[3], 18, 41), "000004" "000000000000100000");

    // FGTS: segment O then W with the contributor's id as letters and digits only.
    const std::vector<std::string> fgts = loteDe(r, "11");
    ASSERT_EQ(fgts.size(), 4u);
    EXPECT_EQ(posicoesDe(fgts[2], 14, 16), "W11");
    EXPECT_EQ(posicoesDe(fgts[2], 177, 227), "01" "0115  " "01" "56565656000106" "1234567890123456" "123456789" "01");

    // Trailer: the lots and every record.
    EXPECT_EQ(posicoesDe(r.back(), 1, 35), "356" "9999" "9" "         " "000008" "000029" "000000");
    EXPECT_EQ(situacao(3561), "E");
}

// The lot counts, the lot totals and the file trailer, recounted from the file itself.
TEST_F(RemessaReal, TrailersCountAndSumWhatWasWritten) {
    recontaLotes(enviaDemo(), {{'A', {74, 93, 120, 134}}, {'J', {183, 202, 100, 114}}, {'N', {18, 37, 96, 110}},
                               {'O', {123, 142, 108, 122}}});
}

// What sets this bank apart from the family, one lot of the demo batch each.
TEST_F(RemessaReal, WhatTheBankDiffersIn) {
    const std::vector<std::string> r = enviaDemo();
    struct Case {
        const char* nome;
        const char* modalidade;
        std::size_t registro;  // within the lot, 0 the lot header
        int de, ate;
        std::string esperado;
    };
    const std::vector<Case> cases = {
        {"a credit lot is version 030", "01", 0, 14, 16, "030"},
        {"its A is the first of the lot", "01", 1, 9, 14, "00001A"},
        {"its B the second", "01", 2, 9, 14, "00002B"},
        {"20 is A and B under 010", "20", 0, 14, 16, "010"},
        {"20 writes A", "20", 1, 14, 14, "A"},
        {"20 writes B", "20", 2, 14, 14, "B"},
        {"a slip lot is 030", "31", 0, 14, 16, "030"},
        // No amount on the slip: factor 1030 from the due date 24/03/2025, the paid value and the computed digit.
        {"zero-value slip", "31", 1, 18, 61, "237" "9" "4" "1030" "0000035000" "1234091234567890100543210"},
        {"no J-52 follows the slip", "31", 2, 8, 8, "5"},
        {"a tax lot is 010", "17", 0, 14, 16, "010"},
        {"GPS: document value, additions, zeros", "17", 1, 135, 185,
         "022025" "000000000088000" "000000000000000" "000000000000000"},
        {"no gross revenue writes zeros", "18", 1, 143, 164, "000000000000000" "0000000"},
        {"GARE: state registration and instalment as digits", "23", 1, 143, 186,
         "110042490114" "0000000000000" "022025" "0000000000123"},
        {"licensing marks 163", "26", 1, 135, 163, "2025" "123456789" "SP" "71072" "0000123" "1" "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        const std::vector<std::string> lote = loteDe(r, c.modalidade);
        ASSERT_GT(lote.size(), c.registro);
        EXPECT_EQ(posicoesDe(lote[c.registro], c.de, c.ate), c.esperado);
    }
}

// A "19" tax has no record of its own: the batch is listed and cancelled, no file is left.
TEST_F(RemessaReal, ATaxWithoutARecordCancelsTheBatch) {
    exec("insert into darvo_fin.log_remessa_pagfor (observacao) values ('stale')");
    dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For");
    dialogs.expectMessage(MessageKind::Information, "Envio do arquivo cancelado !");
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_real, 3562), SilentAbort);
    EXPECT_EQ(observacoesLog(), std::vector<std::string>{"Modalidade de pagamento inválida ou não preenchida!"});
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(3562), "A");
}

}  // namespace
}  // namespace darvo::testing
