// Where a remittance file is written: beside its final name, under a name of its own, checked there, and put in
// place only together with the batch's completion; no failure leaves a file under the final name, nothing at
// that name is ever replaced or followed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::MessageKind;

class RemessaArquivo : public RemessaFixture {
protected:
    void enviaBradesco() { envia(&ex_gera_pagamento_eletronico_bradesco, 2301); }
    std::string situacao() {
        return value("select situacao || '/' || nvl(nome_arquivo, '-') from darvo_fin.pagamento_eletronico "
                     "where sequencial_pagamento = 2301");
    }
    std::string contador() {
        return value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                     "where sequencial_conta_corrente = 2371");
    }
    std::vector<std::string> arquivos() {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir / "remessa")) out.push_back(e.path().filename());
        return out;
    }
};

TEST_F(RemessaArquivo, ALinkAtTheFinalNameIsNeitherFollowedNorReplaced) {
    const std::filesystem::path alvo = dir / "alvo.txt";
    writeBytes(alvo, "conteudo do alvo");
    std::filesystem::create_symlink(alvo, path("PG130300.REM"));
    dialogs.expectMessage(MessageKind::Warning,
                          "O arquivo " + path("PG130300.REM") + " já existe no diretório! Por favor, digite outro nome!");
    dialogs.expectOpenFile(std::nullopt);
    EXPECT_THROW(enviaBradesco(), SilentAbort);
    EXPECT_EQ(readBytes(alvo), "conteudo do alvo");
    EXPECT_TRUE(std::filesystem::is_symlink(path("PG130300.REM")));
    EXPECT_EQ(arquivos(), std::vector<std::string>{"PG130300.REM"});
    EXPECT_EQ(situacao(), "A/-");
}

// A completion that fails half-way (here its second update) is undone whole: no counter raised, no name stored,
// the batch approved, and no file under the final name or beside it.
TEST_F(RemessaArquivo, ACompletionThatFailsHalfWayLeavesNoFileAndNothingRecorded) {
    database.executeScript("CREATE TRIGGER falha_nome BEFORE UPDATE OF nome_arquivo ON darvo_fin.pagamento_eletronico "
                           "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    EXPECT_THROW(enviaBradesco(), Error);
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(situacao(), "A/-");
    EXPECT_EQ(contador(), "0");
}

// The batch sent by another run while this one wrote its file: this run drops its file and says so.
TEST_F(RemessaArquivo, ABatchSentMeanwhileKeepsTheOtherRunsFileOnly) {
    // The other run's completion, committed while this one writes: seen by its first completion update.
    database.createFunction("outra_execucao", 0, [this](std::span<const Variant>) {
        exec("update darvo_fin.pagamento_eletronico set situacao = 'E', nome_arquivo = 'PG130300' "
             "where sequencial_pagamento = 2301");
        return Variant();
    });
    database.executeScript("CREATE TRIGGER outra_execucao AFTER UPDATE ON darvo_fin.parametro_pagamento_eletronico "
                           "BEGIN SELECT outra_execucao(); END");
    try {
        enviaBradesco();
        ADD_FAILURE() << "sent twice";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "O pagamento 501 já foi enviado ao banco (ou não está mais aprovado). O arquivo desta "
                               "execução foi descartado.");
    }
    // (The other run's marks, made here inside this run's transaction, go back with it.)
    EXPECT_TRUE(arquivos().empty());
    EXPECT_EQ(contador(), "0");
}

// A file that appears under the final name while the run writes is not replaced; the run is not recorded.
TEST_F(RemessaArquivo, AFileThatAppearsMeanwhileIsKept) {
    // The name is free when the run chooses it; the file appears with the first completion update.
    database.createFunction("cria_arquivo_teste", 0, [this](std::span<const Variant>) {
        writeBytes(path("PG130300.REM"), "de outra pessoa");
        return Variant();
    });
    database.executeScript("CREATE TRIGGER aparece AFTER UPDATE ON darvo_fin.parametro_pagamento_eletronico "
                           "BEGIN SELECT cria_arquivo_teste(); END");
    try {
        enviaBradesco();
        ADD_FAILURE() << "replaced";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), ("O arquivo " + path("PG130300.REM") +
                                " já existe no diretório! Ele não foi substituído e o pagamento não foi enviado.")
                                   .c_str());
    }
    EXPECT_EQ(readBytes(path("PG130300.REM")), "de outra pessoa");
    EXPECT_EQ(arquivos(), std::vector<std::string>{"PG130300.REM"});
    EXPECT_EQ(situacao(), "A/-");
    EXPECT_EQ(contador(), "0");
}

}  // namespace
}  // namespace darvo::testing
