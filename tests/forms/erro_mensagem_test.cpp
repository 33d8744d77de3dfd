// The ERP's error texts (DARVO.PKG_ERRO.MENSAGEM_ERRO) of the demo database, which the error dialog shows: the same
// words from the embedded file's function and from the server's, for the engines' errors and a package's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/db/query.h"
#include "support/test_database.h"

namespace darvo {
namespace {

// Sends each raw text through the SQL function and compares the whole answer, so punctuation
// counts as much as wording.
TEST(ErroMensagem, EachEnginesErrorInTheDatabasesWords) {
    // The process id keeps test processes that run at the same time from sharing one database
    // file.
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("darvo-erro-mensagem-" + std::to_string(getpid()) + ".db");
    std::filesystem::remove(arquivo);
    db::Database database;
    database.open(testing_db::freshDemoDatabase(arquivo, arquivo));
    demo::registerModule(database);
    struct Caso {
        const char* bruto;
        const char* mensagem;
    } casos[] = {
        {"UNIQUE constraint failed: titulo.numero", "Registro já cadastrado. Verifique os dados informados (titulo.numero)."},
        {"ERROR:  duplicate key value violates unique constraint \"titulo_pkey\"\nDETAIL:  Key (id)=(1) already exists.",
         "Registro já cadastrado. Verifique os dados informados (\"titulo_pkey\")."},
        {"ORA-00001: unique constraint (DARVO_FIN.PK_TITULO) violated", "Registro já cadastrado. Verifique os dados informados."},
        {"NOT NULL constraint failed: banco.nome.", "Campo obrigatório não preenchido: banco.nome."},
        {"ERROR:  null value in column \"nome\" of relation \"banco\" violates not-null constraint",
         "Campo obrigatório não preenchido."},
        {"ERROR:  value too long for type character varying(40)", "Valor maior que o tamanho do campo."},
        {"ORA-20001: Título já baixado.\nORA-06512: at line 1", "Título já baixado"},
        {"something else entirely", "something else entirely"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bruto);
        db::Query q(database);
        q.sql().add("SELECT DARVO.PKG_ERRO.MENSAGEM_ERRO(:bruto) FROM DUAL");
        // Bound as a parameter, so the quotes and line breaks inside the raw texts reach the
        // function without escaping.
        q.paramByName("bruto").asString(c.bruto);
        q.open();
        EXPECT_EQ(q.field(0).asString(), c.mensagem);
    }
    // Closed before the file is removed, so that no open connection still holds it.
    database.close();
    std::filesystem::remove(arquivo);
}

}  // namespace
}  // namespace darvo
