#pragma once
// Oracle SQL as the library writes it, turned into statements SQLite runs.
//
// - schema.table (darvo, darvo_fin, darvo_mat, darvo_fis, darvo_ven, darvo_ger, darvo_coop) becomes the table
//   "schema.table" of the one SQLite file; in FROM, JOIN, UPDATE and DELETE the bare table name stays usable as
//   an alias; name.NEXTVAL and three-part (package) names become calls of functions registered on the
//   connection, with or without arguments;
// - SYSDATE, NVL, MINUS, '' (Null), DELETE without FROM, TRUNCATE, rownum in the select list, "rownum <= n" in a
//   WHERE (the limit is taken before ORDER BY, as Oracle does), COMMIT / ROLLBACK, SET ROLE (nothing to do on
//   an embedded file) and PL/SQL blocks of plain statements and procedure calls;
// - named parameters become numbered ones, one number per name in any case.
// Anything else Oracle-only that the translation knows of fails with darvo::Error naming the construct.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/backend.h"

namespace darvo::db::sqlite {

using db::Plan;
using db::Statement;

// What differs between the engines the translation writes for (the embedded file by default).
struct Target {
    std::string paramMark = "?";     // a parameter is written mark + number
    bool realSchemas = false;        // schemas exist (package members are functions "package.member" of the
                                     // schema); else schema.table is the table "schema.table" of the one file
    std::string clock = "sysdate()"; // what SYSDATE becomes
    bool storedIsoDates = true;      // dates are ISO text: TO_CHAR of a numeric date mask goes to strftime
    bool oracleTypes = true;         // the engine takes NUMBER, VARCHAR2, DATE, BLOB in DDL as they are
    bool hexLiterals = true;         // X'0102' is a blob literal
    bool foldsToLower = false;       // unquoted names are folded to lower case, where Oracle folds them to upper
                                     // case: a quoted name is lowered to find the same object
    std::string rowIdentity;         // what ROWID becomes, when the engine calls it otherwise (its identity then
                                     // moves when the row is written)
    bool looseTypes = true;          // a number takes text's place where text is expected (else cast to it)
    bool oracleFunctions = true;     // DECODE and the like are functions of the engine (else rewritten, or calls of
                                     // the schema darvo_oracle the server backend creates)
};
const Target& sqliteTarget();

// Throws darvo::Error for text it cannot translate.
Plan translate(std::string_view oracleSql);
Plan translate(std::string_view oracleSql, const Target& target);
// The translation of a text, kept for the next time the same text comes (per thread).
std::shared_ptr<const Plan> cachedPlan(const std::string& oracleSql);
std::shared_ptr<const Plan> cachedPlan(const std::string& oracleSql, const Target& target);

// A script's statements, split at ';' outside literals, comments, PL/SQL blocks and trigger bodies.
std::vector<std::string> splitScript(std::string_view script);

// True for the ERP schema names (any case).
bool isErpSchema(std::string_view name);

}  // namespace darvo::db::sqlite
