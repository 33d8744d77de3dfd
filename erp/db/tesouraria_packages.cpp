// The treasury's functions of the demo database.
#include <sqlite3.h>

#include <cstdint>
#include <span>
#include <string>

#include "erp/db/demo.h"
#include "platform/db/sqlite/connection.h"
#include "platform/db/variant.h"
#include "platform/errors.h"

namespace darvo::demo {
namespace {

// Runs a statement with one integer argument and hands each row's text columns to `linha`.
template <class F>
void consulta(sqlite3* db, const char* sql, std::int64_t chave, F&& linha) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) throw Error(sqlite3_errmsg(db));
    sqlite3_bind_int64(stmt, 1, chave);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto texto = [&](int c) {
            const unsigned char* t = sqlite3_column_text(stmt, c);
            return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
        };
        linha(texto);
    }
    sqlite3_finalize(stmt);
}

}  // namespace

void registerTreasuryFunctions(db::Database& database) {
    sqlite3* db = db::sqlite::handleOf(database);
    // The index's quotation on the day (the time is cut off); Null when that day has none.
    database.createFunction("darvo_fin.valor_indice", 2, [db](std::span<const Variant> a) -> Variant {
        if (a[0].isNull() || a[1].isNull()) return Variant();
        const std::string indice = a[0].toString();
        const std::string dia = toIsoText(makeDateTime(dateOf(a[1].toDateTime())));
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db,
                               "SELECT valor FROM \"darvo_fin.movimento_indice\" WHERE codigo_indice = ? AND "
                               "substr(data, 1, 10) = ?",
                               -1, &stmt, nullptr) != SQLITE_OK)
            throw Error(sqlite3_errmsg(db));
        sqlite3_bind_text(stmt, 1, indice.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 2, dia.c_str(), -1, SQLITE_TRANSIENT);
        Variant valor;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
            valor = Variant(sqlite3_column_double(stmt, 0));
        sqlite3_finalize(stmt);
        return valor;
    });
    // A title's description: the name of its supplier, or of its customer.
    database.createFunction("darvo_fin.descricao_titulo", 1, [db](std::span<const Variant> a) -> Variant {
        if (a[0].isNull()) return Variant();
        Variant nome;
        consulta(db,
                 "SELECT coalesce(F.razao_social, C.razao_social) FROM \"darvo_fin.titulo\" T"
                 " LEFT JOIN \"darvo_mat.fornecedor\" F ON F.codigo_fornecedor = T.codigo_fornecedor"
                 " LEFT JOIN \"darvo_fin.cliente\" C ON C.codigo_cliente = T.codigo_cliente"
                 " WHERE T.sequencial_titulo = ?",
                 a[0].toInteger(), [&](auto texto) { nome = Variant(texto(0)); });
        return nome;
    });
    // The titles a movement pays, as a receipt names them: "DUP-4101/1, NF-4108".
    database.createFunction("darvo_fin.f_titulos_pagos_cheque", 1, [db](std::span<const Variant> a) -> Variant {
        if (a[0].isNull()) return Variant();
        std::string lista;
        consulta(db,
                 "SELECT trim(T.codigo_especie), trim(T.numero_titulo) FROM \"darvo_fin.titulo_pago\" P"
                 " JOIN \"darvo_fin.titulo\" T ON T.sequencial_titulo = P.sequencial_titulo"
                 " WHERE P.sequencial_movimento_bancario = ? ORDER BY P.sequencial_titulo_pago",
                 a[0].toInteger(), [&](auto texto) { lista += (lista.empty() ? "" : ", ") + texto(0) + "-" + texto(1); });
        return lista.empty() ? Variant() : Variant(lista);
    });
}

}  // namespace darvo::demo
