/*
 * Builds the SELECT for a named table and the statements that write its rows back, and leaves
 * running them to Query. The setters for name, filter and order store their part and call rebuild,
 * which rewrites the select text. open runs that text and then fills writer_ from the fields of
 * the result, so the write statements exist only once the table has been opened.
 */
#include "platform/db/table.h"

#include "platform/db/identifiers.h"
#include "platform/errors.h"

namespace darvo::db {

Table::Table(Database& database) : Query(database) {
    setCachedUpdates(true);
    setIdentityColumn(true);
    setWriteThrough(true);
    setUpdateObject(&writer_);
}

Table::Table(std::string_view alias) : Query(alias) {
    setCachedUpdates(true);
    setIdentityColumn(true);
    setWriteThrough(true);
    setUpdateObject(&writer_);
}

void Table::setTableName(std::string_view name) {
    requireIdentifier(name, "table name");
    name_ = std::string(name);
    rebuild();
}

void Table::setFilter(std::string_view condition) {
    filter_ = std::string(condition);
    rebuild();
}

void Table::setFiltered(bool on) {
    filtered_ = on;
    rebuild();
}

void Table::setIndexFieldNames(std::string_view fields) {
    std::string list(fields);
    for (char& c : list)
        if (c == ';') c = ',';
    if (!list.empty()) requireIdentifierList(list, "index field names", 1);
    order_ = std::move(list);
    rebuild();
}

void Table::rebuild() {
    // Filter and order may be set before the name; they are kept until a name arrives and the text
    // can be built.
    if (name_.empty()) return;
    std::string text = "SELECT T.*, T.ROWID FROM " + name_ + " T";
    // A blank filter is left out, since "WHERE ()" is not valid SQL.
    if (filtered_ && filter_.find_first_not_of(" \t\r\n") != std::string::npos) text += " WHERE (" + filter_ + ")";
    if (!order_.empty()) text += " ORDER BY " + order_;
    sql().setText(text);
}

void Table::build(UpdateSQL::Kind kind) {
    StringList& text = writer_.sql(kind);
    text.clear();
    std::string columns, values, assignments;
    for (std::size_t i = 0; i < fieldCount(); ++i) {
        const std::string& f = field(i).name();
        requireIdentifier(f, "column name", 1);
        columns += (i ? ", " : "") + f;
        values += (i ? ", :" : ":") + f;
        assignments += (i ? ", " : "") + f + " = :" + f;
    }
    switch (kind) {
    case UpdateSQL::Kind::Insert: text.add("INSERT INTO " + name_ + " (" + columns + ") VALUES (" + values + ")"); break;
    // For table X with fields A and B this gives "UPDATE X SET A = :A, B = :B WHERE ROWID =
    // :OLD_ROWID".
    case UpdateSQL::Kind::Modify: text.add("UPDATE " + name_ + " SET " + assignments + " WHERE ROWID = :OLD_ROWID"); break;
    case UpdateSQL::Kind::Delete: text.add("DELETE FROM " + name_ + " WHERE ROWID = :OLD_ROWID"); break;
    }
}

void Table::open() {
    if (name_.empty()) throw Error("No table name");
    if (active()) {
        refresh();
    } else {
        Query::open();
    }
    build(UpdateSQL::Kind::Insert);
    build(UpdateSQL::Kind::Modify);
    build(UpdateSQL::Kind::Delete);
}

bool Table::locate(std::string_view field, const Variant& value) {
    if (!active()) throw Error("Cannot perform this operation on a closed dataset");
    post();
    Field& f = fieldByName(field);
    // Both sides are compared as toString text, so an Integer 5 finds a Money 5.00 (both "5"), and
    // Null finds empty text.
    const std::string wanted = value.toString();
    // The -1 of an empty dataset keeps the restoring loop below from taking a step.
    const std::int64_t from = isEmpty() ? -1 : recNo();
    first();
    while (!eof()) {
        if (f.value().toString() == wanted) return true;
        next();
    }
    // Back where it was.
    first();
    for (std::int64_t i = 0; i < from && !eof(); ++i) next();
    return false;
}

}  // namespace darvo::db
