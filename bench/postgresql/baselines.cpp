// The server's bare-engine baselines on libpq, built as a module the benches open only when given a server.
#include "baselines.h"

#include <libpq-fe.h>

#include "platform/db/postgresql/connection.h"

using namespace darvo;

// Fills `out` with two closures that work directly on the PGconn behind `server`, and throws when
// its handle is not a PostgreSQL connection. Both keep that raw pointer and a reference to `sink`,
// so the connection and the counter must outlive them. The first leaves timing to its caller and
// returns a row count, while the second times itself. Each uses one fixed cursor or statement name
// in the session and drops it at the end, so the next call can take the name again.
extern "C" void darvo_bench_postgresql(db::Database& server, std::size_t& sink, bench::Baselines& out) {
    auto* conexao = dynamic_cast<db::postgresql::Connection*>(server.handle());
    if (!conexao) throw Error("not a PostgreSQL connection");
    PGconn* pg = conexao->handle();

    out.passes = [pg, &sink](const std::string& sql, const std::vector<const Variant*>& values) {
        std::vector<std::string> textos(values.size());
        std::vector<const char*> valores(values.size(), nullptr);
        // Type 0 lets the server infer the parameter's type from the statement.
        std::vector<Oid> tipos(values.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const Variant& v = *values[i];
            switch (v.type()) {
            // Skips the assignment below, so the pointer stays null, which libpq sends as NULL.
            case Variant::Type::Null: continue;
            case Variant::Type::Integer: textos[i] = std::to_string(v.toInteger()); break;
            case Variant::Type::Text: textos[i] = v.text(); break;
            case Variant::Type::DateTime: textos[i] = toIsoText(v.toDateTime()); tipos[i] = 1114; break;  // timestamp
            default: throw Error("the engine's passes bind no such value");
            }
            if (!textos[i].empty()) valores[i] = textos[i].c_str();  // empty text is Null, as in Oracle
        }
        // Passes ownership back on success; on failure the message is copied first, since PQclear
        // frees it.
        const auto executa = [pg](PGresult* r, ExecStatusType esperado) {
            if (PQresultStatus(r) != esperado) {
                const std::string erro = PQresultErrorMessage(r);
                PQclear(r);
                throw Error(erro);
            }
            return r;
        };
        // WITH HOLD lets the cursor outlive its own implicit transaction, so the FETCHes work
        // without a BEGIN.
        PQclear(executa(PQexecParams(pg, ("DECLARE bench_passe NO SCROLL CURSOR WITH HOLD FOR " + sql).c_str(),
                                     static_cast<int>(values.size()), tipos.data(), valores.data(), nullptr, nullptr, 0),
                        PGRES_COMMAND_OK));
        std::int64_t linhas = 0;
        std::size_t soma = 0;
        for (;;) {
            PGresult* pagina = executa(PQexec(pg, "FETCH 1000 FROM bench_passe"), PGRES_TUPLES_OK);
            const int n = PQntuples(pagina), colunas = PQnfields(pagina);
            for (int row = 0; row < n; ++row)
                for (int i = 0; i < colunas; ++i)
                    if (!PQgetisnull(pagina, row, i))
                        soma += static_cast<std::size_t>(PQgetlength(pagina, row, i)) +
                                static_cast<unsigned char>(*PQgetvalue(pagina, row, i));
            PQclear(pagina);
            linhas += n;
            // A short page is the last: 2000 rows take three fetches, of 1000, 1000 and 0.
            if (n < 1000) break;
        }
        PQclear(executa(PQexec(pg, "CLOSE bench_passe"), PGRES_COMMAND_OK));
        sink += soma;
        return linhas;
    };

    out.lookups = [pg, &sink](const std::string& sql, int lookups, int keys) {
        PQclear(PQprepare(pg, "bench_direct", sql.c_str(), 1, nullptr));
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < lookups; ++i) {
            // With 1000 keys, i = 999 asks for key 1000 and i = 1000 for key 1 again.
            const std::string key = std::to_string(i % keys + 1);
            const char* values[] = {key.c_str()};
            PGresult* r = PQexecPrepared(pg, "bench_direct", 1, values, nullptr, nullptr, 0);
            if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1) sink += static_cast<std::size_t>(PQgetlength(r, 0, 0));
            PQclear(r);
        }
        const auto took = std::chrono::steady_clock::now() - start;
        PQclear(PQexec(pg, "DEALLOCATE bench_direct"));
        return took;
    };
}
