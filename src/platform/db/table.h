#pragma once
// A table by name: its rows under a filter and an order, each row found again by the engine's row identity, so a
// table without a key (a scratch table) can be edited and deleted row by row. Every post and delete is written
// at once.
#include <string>
#include <string_view>

#include "platform/db/query.h"

namespace darvo::db {

class Table : public Query {
public:
    explicit Table(Database& database);
    explicit Table(std::string_view alias);

    // A table name, optionally schema-qualified; refused unless it is a plain name.
    void setTableName(std::string_view name);
    const std::string& tableName() const { return name_; }
    // A condition in the database's SQL, applied while filtered is on.
    void setFilter(std::string_view condition);
    const std::string& filter() const { return filter_; }
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }
    // Field names separated by ';' or ',' (the rows' order).
    void setIndexFieldNames(std::string_view fields);
    const std::string& indexFieldNames() const { return order_; }

    // Opens the table (the statement follows name, filter and order); refreshes when already open.
    void open();
    // Moves to the first row whose field equals the value (compared as text); false (and no move) when none does.
    bool locate(std::string_view field, const Variant& value);

private:
    void rebuild();
    void build(UpdateSQL::Kind kind);

    std::string name_;
    std::string filter_;
    bool filtered_ = false;
    std::string order_;
    UpdateSQL writer_;
};

}  // namespace darvo::db
