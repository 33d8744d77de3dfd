#pragma once
// A query as the rows of a report.
#include "platform/db/query.h"
#include "platform/report/report.h"

namespace darvo::report {

class QueryRows : public RowSource {
public:
    explicit QueryRows(db::Query& query) : query_(query) {}
    // Opens the query when it is closed; otherwise goes back to its first row.
    bool first() override;
    bool next() override;
    Variant value(std::string_view field) const override { return query_.fieldByName(field).value(); }

private:
    db::Query& query_;
};

}  // namespace darvo::report
