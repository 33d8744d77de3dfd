#pragma once
// The Oracle functions the library's statements call, registered on an SQLite handle.
#include <sqlite3.h>

#include "platform/db/sqlite/connection.h"

namespace darvo::db::sqlite {

// SYSDATE, TRUNC, TO_DATE, TO_CHAR, TO_NUMBER, DECODE, NVL2, SUBSTR, LPAD, RPAD, ADD_MONTHS, LAST_DAY, UPPER, LOWER.
void registerOracleFunctions(sqlite3* db, HandleState* state);

// Oracle-style formatting and parsing, shared with tests.
std::string formatNumberMask(const Variant& value, std::string_view mask);
std::string formatDateMask(DateTime dt, std::string_view mask);
// Reads text by a date mask; separators match any punctuation, as Oracle does. Throws darvo::Error.
DateTime parseDateMask(std::string_view text, std::string_view mask);

}  // namespace darvo::db::sqlite
