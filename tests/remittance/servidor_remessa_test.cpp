// What a database server adds to a remittance run: two sessions sending at once take their own file numbers; a
// session lost in the middle of the completion leaves the batch approved and nothing of the completion recorded, and
// the next run connects again and sends it. Only on a server (scripts/pg-test.sh names one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <set>
#include <string>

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

// Two workstations sending batches of one payment date at the same moment: each host its own session.
TEST_F(RemessaServidor, TwoSessionsSendingBatchesOfOneDateAtOnceTakeTheirOwnFileNumbers) {
    const std::filesystem::path pasta = dir / "juntos";
    std::filesystem::create_directories(pasta);
    auto envio = [&](int lote) {
        return std::async(std::launch::async, [&pasta, lote] {
            const std::string comando = std::string("'") + DARVO_HOST_PATH + "' remessa --db '" + testing_db::serverUri() +
                                        "' --banco bradesco --pagamento " + std::to_string(lote) + " --dir '" +
                                        pasta.string() + "' >/dev/null 2>&1";
            return std::system(comando.c_str());
        });
    };
    for (int vez = 0; vez < 3; ++vez) {
        SCOPED_TRACE(vez);
        exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null "
             "where sequencial_pagamento in (2301, 2302)");
        for (const auto& f : std::filesystem::directory_iterator(pasta)) std::filesystem::remove(f.path());
        auto a = envio(2301);
        auto b = envio(2302);
        EXPECT_EQ(a.get(), 0);
        EXPECT_EQ(b.get(), 0);
        std::set<std::string> arquivos;
        for (const auto& f : std::filesystem::directory_iterator(pasta)) arquivos.insert(f.path().stem().string());
        const std::set<std::string> gravados = {
            value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"),
            value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2302")};
        EXPECT_EQ(arquivos.size(), 2u);
        EXPECT_EQ(gravados, arquivos);
        EXPECT_EQ(situacao(2301), "E");
        EXPECT_EQ(situacao(2302), "E");
    }
}

}  // namespace
}  // namespace darvo::testing
