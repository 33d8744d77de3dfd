// What a database server adds to a remittance run: a session lost in the middle of the completion leaves the batch
// approved and nothing of the completion recorded, and the next run connects again and sends it. Only on a server
// (scripts/pg-test.sh names one).
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/errors.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

class RemessaServidor : public RemessaFixture {
protected:
    void SetUp() override {
        if (!testing_db::serverUri()) GTEST_SKIP() << "needs a database server";
        RemessaFixture::SetUp();
    }
};

TEST_F(RemessaServidor, ASessionLostDuringTheCompletionLeavesTheBatchApprovedAndTheNextRunSendsIt) {
    const std::string contador =
        "select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico where "
        "sequencial_conta_corrente = (select sequencial_conta_corrente from darvo_fin.pagamento_eletronico "
        "where sequencial_pagamento = 2301)";
    const std::string antes = value(contador);
    // The session ends itself as the completion records the file's name: its transaction dies with it.
    database.exec(R"sql(
        CREATE FUNCTION darvo_fin.derruba_sessao() RETURNS trigger LANGUAGE plpgsql AS $$
        BEGIN
          IF NEW.nome_arquivo IS NOT NULL THEN PERFORM pg_terminate_backend(pg_backend_pid()); END IF;
          RETURN NEW;
        END $$;
        CREATE TRIGGER derruba_sessao BEFORE UPDATE ON darvo_fin.pagamento_eletronico
          FOR EACH ROW EXECUTE FUNCTION darvo_fin.derruba_sessao())sql");
    // The run ends with the error the host shows.
    try {
        envia(&ex_gera_pagamento_eletronico_bradesco, 2301);
        ADD_FAILURE() << "the run went on without its session";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "A conexão com o servidor do banco de dados foi perdida e a transação em andamento foi "
                               "desfeita.");
    }

    // The next statement connects again: nothing of the lost transaction stayed, and no file took the day's name.
    EXPECT_EQ(situacao(2301), "A");
    EXPECT_EQ(value("select nvl(nome_arquivo, '-') from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"),
              "-");
    EXPECT_EQ(value(contador), antes);
    EXPECT_FALSE(std::filesystem::exists(path("PG130300.REM")));
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa")) << "a file written aside was left behind";

    exec("drop trigger derruba_sessao on darvo_fin.pagamento_eletronico");
    esperaGerado("PG130300.REM");
    envia(&ex_gera_pagamento_eletronico_bradesco, 2301);
    EXPECT_EQ(situacao(2301), "E");
    EXPECT_TRUE(std::filesystem::exists(path("PG130300.REM")));
}

}  // namespace
}  // namespace darvo::testing
