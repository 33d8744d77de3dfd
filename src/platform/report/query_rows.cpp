/*
 * Moves a query's cursor for a report, then tests end of data to say whether a row is current.
 */
#include "platform/report/query_rows.h"

namespace darvo::report {

bool QueryRows::first() {
    if (query_.active())
        query_.first();
    else
        query_.open();
    return !query_.eof();
}

bool QueryRows::next() {
    query_.next();
    return !query_.eof();
}

}  // namespace darvo::report
