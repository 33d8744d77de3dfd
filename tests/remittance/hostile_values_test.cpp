// Database values a bank file cannot carry, fed to the exported entry points as a careless or hostile user
// would: what the writer mends on its own, and what the check pass refuses (the batch listed and cancelled, no
// file, still approved).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaHostil : public RemessaFixture {
protected:
    // One text column of one row set to a value the SQL text never carries (control characters included).
    void setText(const std::string& table, const std::string& column, const std::string& key, std::int64_t id,
                 const std::string& text) {
        db::Query q(database);
        q.sql().setText("update " + table + " set " + column + " = :v where " + key + " = :k");
        q.paramByName("v").asString(text);
        q.paramByName("k").asInteger(id);
        q.execSQL();
    }
    std::string situacao(std::int64_t lote) {
        return value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                     std::to_string(lote));
    }
    void esperaCancelado() {
        dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For");
        dialogs.expectMessage(MessageKind::Information, "Envio do arquivo cancelado !");
    }
};

const std::string kSegmentoA = "7560001300001A000000756030690000000987651 " + std::string(197, 'X');

// Each value is refused with a log row naming the field; nothing is written.
TEST_F(RemessaHostil, ValuesNoFieldCanCarryCancelTheBatch) {
    struct Case {
        const char* name;
        RemittanceEntry entry;
        std::int64_t lote;
        std::string table, column, key;
        std::int64_t id;
        std::string text;
        std::vector<std::string> log;
    };
    const RemittanceEntry cnab240 = &ex_gera_pagamento_eletronico_cnab240;
    const RemittanceEntry bradesco = &ex_gera_pagamento_eletronico_bradesco;
    const std::vector<Case> cases = {
        {"a supplier's state forging a credit record", cnab240, 4001, "darvo_mat.fornecedor", "uf", "codigo_fornecedor",
         4001, "PR" + std::string(113, ' ') + "\r\n" + kSegmentoA + "\r\n" + std::string(127, ' '),
         {"O campo UF_FORNECEDOR contém quebra de linha!"}},
        {"a bare CR inside a Bradesco name", bradesco, 2301, "darvo_mat.fornecedor", "razao_social",
         "codigo_fornecedor", 2301, "Industria\rRacao",
         {"O campo razao_social contém quebra de linha!", "O campo razao_social contém quebra de linha!"}},  // two titles
        {"quotes and dashes in an account number", bradesco, 2301, "darvo_fin.titulo_pagar_modalidade",
         "conta_corrente", "id_titulo_pagar_modalidade", 230101, "12'3--",
         {"O campo conta_corrente aceita só dígitos: \"12'3--\"!"}},
        {"an amount that is no number", bradesco, 2301, "darvo_fin.item_pagamento_eletronico", "valor_bruto",
         "sequencial_item_pagamento", 230101, "12x", {"'12x' is not a valid number"}},
        {"an account number longer than its field", cnab240, 4001, "darvo_fin.titulo_pagar_modalidade",
         "conta_corrente", "id_titulo_pagar_modalidade", 400101, "1234567890123",
         {"O campo conta_corrente tem mais de 12 dígitos: 1234567890123!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string antes = value("select " + c.column + " from " + c.table + " where " + c.key + " = " +
                                        std::to_string(c.id));
        setText(c.table, c.column, c.key, c.id, c.text);
        esperaCancelado();
        EXPECT_THROW(envia(c.entry, c.lote), SilentAbort);
        EXPECT_EQ(observacoesLog(), c.log);
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
        EXPECT_EQ(situacao(c.lote), "A");
        setText(c.table, c.column, c.key, c.id, antes);
    }
}

// A negative amount is no payment: refused with the fields it would fill, the trailer's total among none.
TEST_F(RemessaHostil, ANegativeAmountCancelsTheBatch) {
    exec("update darvo_fin.item_pagamento_eletronico set valor_bruto = -5 where sequencial_item_pagamento = 230103");
    esperaCancelado();
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_bradesco, 2301), SilentAbort);
    const std::vector<std::string> log = observacoesLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "O campo valor_pagamento não aceita valor negativo (-5,00)!");
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(2301), "A");
}

// Control characters other than line breaks become blanks, before the field is cut; a text too long for its
// field is cut: the file is written, every record of its length, and sent.
TEST_F(RemessaHostil, OtherControlCharactersBecomeBlanksAndLongTextsAreCut) {
    setText("darvo_mat.fornecedor", "razao_social", "codigo_fornecedor", 2301, "INDUSTRIA\x1b[2JRACAO\x7f" "\tLTDA");
    setText("darvo_mat.fornecedor", "uf", "codigo_fornecedor", 4001, "PRX");
    dialogs.expectMessage(MessageKind::Information, "Arquivo " + path("PG130300.REM") + " gerado !");
    envia(&ex_gera_pagamento_eletronico_bradesco, 2301);
    const std::vector<std::string> r = registrosDoArquivo(readBytes(path("PG130300.REM")));
    for (const std::string& l : r) EXPECT_EQ(utf8::length(l), 500u);
    EXPECT_EQ(posicoesDe(r[2], 18, 47), "INDUSTRIA [2JRACAO  LTDA      ");
}

}  // namespace
}  // namespace darvo::testing

namespace darvo::testing {
namespace {

// A batch with a refused item and a value another item's field cannot carry: one run lists both, so the clerk
// mends them in one go; nothing is named or recorded, and the mended batch goes out on the next run.
TEST_F(RemessaHostil, ABatchWithFaultsOfBothKindsListsThemAllAtOnce) {
    const std::string contador = "select nvl(sequencial_paga_eletronico, 0) from darvo_fin.parametro_pagamento_eletronico "
                                 "where sequencial_conta_corrente = (select sequencial_conta_corrente from "
                                 "darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301)";
    const std::string antes = value(contador);
    exec("update darvo_fin.titulo_pagar set data_baixa = TO_DATE('01/03/2025','DD/MM/YYYY') "
         "where sequencial_titulo_pagar = 230102");
    setText("darvo_fin.titulo_pagar_modalidade", "conta_corrente", "id_titulo_pagar_modalidade", 230101, "12'3--");
    esperaCancelado();
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_bradesco, 2301), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{"O campo conta_corrente aceita só dígitos: \"12'3--\"!",
                                                          "Título já está liquidado!"}));

    // Only the field's fault left: the writer finds it, the file is dropped and the batch listed.
    exec("update darvo_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 230102");
    esperaCancelado();
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_bradesco, 2301), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{"O campo conta_corrente aceita só dígitos: \"12'3--\"!"}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(2301), "A");
    EXPECT_EQ(value(contador), antes);

    setText("darvo_fin.titulo_pagar_modalidade", "conta_corrente", "id_titulo_pagar_modalidade", 230101, "0012345");
    dialogs.expectMessage(MessageKind::Information, "Arquivo " + path("PG130300.REM") + " gerado !");
    envia(&ex_gera_pagamento_eletronico_bradesco, 2301);
    EXPECT_EQ(situacao(2301), "E");
    EXPECT_TRUE(std::filesystem::exists(path("PG130300.REM")));
}

// A lot whose segments would pass the five-digit sequence (50,000 credits of two segments each) is refused in the
// check pass, once, not written as a file the file check must reject.
TEST_F(RemessaHostil, ALotPastItsSequenceIsRefusedBeforeWriting) {
    database.startTransaction();
    db::Query q(database);
    q.sql().setText("insert into darvo_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, "
                    "sequencial_titulo_pagar, id_titulo_pagar_modalidade, valor_bruto) values (:k, 4001, 400101, 400101, 1)");
    for (std::int64_t k = 0; k < 50000; ++k) {
        q.paramByName("k").asInteger(9000000 + k);
        q.execSQL();
    }
    database.commit();
    esperaCancelado();
    EXPECT_THROW(envia(&ex_gera_pagamento_eletronico_cnab240, 4001), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{
                                    "O lote da modalidade 01 passa de 99999 registros de detalhe! Divida o pagamento "
                                    "em pagamentos menores."}));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(situacao(4001), "A");
}

}  // namespace
}  // namespace darvo::testing
