#pragma once
// The demo database: the ERP's schemas and seed data in one SQLite file, and the ERP's packages, functions and
// sequences as code registered on a connection (they belong to the database, never to the library); or the same
// on a PostgreSQL server, the packages there as its own functions.
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/db/database.h"

namespace darvo::demo {

// Registers the packages, functions and sequences on the database's (open) connection. Whoever opens a
// connection to a demo database calls this once.
void registerModule(db::Database& database);

// Creates a fresh demo database at target (an existing file is replaced): runs every seed file of erp/db/seed/ in
// name order, each in one transaction. On a server (a postgresql:// URI) the ERP's schemas are dropped and made
// again, and erp/db/servidor/ adds the packages, functions and sequences as the server's own code.
void createDemoDatabase(const std::string& target);

// Whether target already holds a database: a file (or link) at the path, or the ERP's schemas on the server.
bool demoDatabaseExists(const std::string& target);

// Writes the demo return file `nome` (one of erp/db/retorno, compiled in) into dir and returns its path; throws
// for a name that is not there.
std::filesystem::path escreveArquivoRetorno(std::string_view nome, const std::filesystem::path& dir);

// Per-area parts of the module, called by registerModule in this order. A new area adds its function here.
void registerCorePackages(db::Database& database);
// DARVO.PKG_ERRO and DARVO_FIS.PKG_INCONSISTENCIA_CONTABIL (the error dialog).
void registerErrorPackages(db::Database& database);
// DARVO_FIN.VALOR_INDICE (the bank transfers).
void registerTreasuryFunctions(db::Database& database);

}  // namespace darvo::demo
