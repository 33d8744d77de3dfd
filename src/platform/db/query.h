#pragma once
// A query on a database: SQL text as lines, named parameters, forward reading of typed fields, and (for
// datasets that cache updates) rows kept in memory with browse, edit and insert states.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/string_list.h"
#include "platform/db/packed_values.h"
#include "platform/db/variant.h"

namespace darvo::db {

// A named parameter (":name" in the text; names match in any case; ":1" is the name "1").
// Empty text binds as Null, as Oracle stores it.
class Param {
public:
    explicit Param(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    FieldType dataType() const { return type_; }
    void setDataType(FieldType type) { type_ = type; }
    const Variant& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    // True once a value (Null included) was given.
    bool assigned() const { return assigned_; }

    Param& setValue(const Variant& v);
    Param& asInteger(std::int64_t v) { return set(Variant(static_cast<long long>(v)), FieldType::Integer); }
    Param& asString(std::string_view v) { return set(Variant(v), FieldType::String); }
    Param& asMoney(Money v) { return set(Variant(v), FieldType::Money); }
    Param& asFloat(double v) { return set(Variant(v), FieldType::Float); }
    Param& asDate(Date v) { return set(Variant(v), FieldType::DateTime); }
    Param& asDateTime(DateTime v) { return set(Variant(v), FieldType::DateTime); }
    Param& asBlob(Blob v) { return set(Variant(std::move(v)), FieldType::Blob); }
    // Null of the parameter's current type.
    Param& clear() { value_ = Variant(); assigned_ = true; return *this; }

private:
    Param& set(Variant v, FieldType type) {
        value_ = std::move(v);
        type_ = type;
        assigned_ = true;
        return *this;
    }
    std::string name_;
    FieldType type_ = FieldType::Unknown;
    Variant value_;
    bool assigned_ = false;
};

enum class DatasetState { Inactive, Browse, Edit, Insert };

class Query;

// The statements that write a caching dataset's changes: one row at a time, parameters by field name (the row's
// new values) or "OLD_" + field name (the values as read from the database, so a changed key still finds its row).
// Each statement must change exactly one row.
class UpdateSQL {
public:
    enum class Kind { Insert, Modify, Delete };
    StringList& insertSQL() { return insert_; }
    StringList& modifySQL() { return modify_; }
    StringList& deleteSQL() { return delete_; }
    StringList& sql(Kind kind) { return kind == Kind::Insert ? insert_ : kind == Kind::Modify ? modify_ : delete_; }

private:
    StringList insert_, modify_, delete_;
};

class Query {
public:
    Query();
    explicit Query(Database& database);
    // The database is looked up by alias (any case) when the query runs.
    explicit Query(std::string_view alias);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    void setDatabase(Database& database);
    void setDatabaseName(std::string_view alias);
    // The database the query runs on; throws darvo::Error when the alias names none.
    Database& database() const;

    // The statement's lines. Changing them closes nothing by itself; parameters are re-read from the text
    // at the next use (values of parameters that keep their name are kept).
    StringList& sql() { return sql_; }
    const StringList& sql() const { return sql_; }

    Param& paramByName(std::string_view name);  // throws darvo::Error when the text has no such parameter
    Param* findParam(std::string_view name);
    std::size_t paramCount();
    Param& param(std::size_t i);

    // Runs a statement that returns rows and stands on its first row.
    void open();
    // Runs a statement that returns no rows (DML, DDL, PL/SQL block, COMMIT).
    void execSQL();
    void close();
    bool active() const { return state_ != DatasetState::Inactive; }
    // Rows changed by the last execSQL.
    std::int64_t rowsAffected() const { return rowsAffected_; }

    // Reading. first() runs the statement again unless still on the first row (rows are not kept, except
    // when the dataset caches updates).
    void first();
    void next();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    // Rows of the result (counted by the engine for a streaming query).
    std::int64_t recordCount();
    // Cached datasets only: the previous and the last row, and the position (0-based) of the current row.
    void prior();
    void last();
    std::int64_t recNo() const;

    // Fields live while the query is open (open() builds them again).
    Field& fieldByName(std::string_view name);  // any case; throws darvo::Error when absent
    Field* findField(std::string_view name);
    Field& field(std::size_t i);
    std::size_t fieldCount() const { return fields_.size(); }
    std::vector<std::string> fieldNames() const;

    DatasetState state() const { return state_; }
    // Editing needs a dataset that caches updates; the changes stay in memory until applyUpdates.
    void edit();
    void insert();
    void append();
    void post();
    void cancel();
    void deleteRecord();
    // Runs the statement again and stands on the same row (by identity where the rows have one, else by position).
    // A caching dataset with updates pending refuses.
    void refresh();

    // Dataset events. A handler that throws (the silent abort included) refuses the operation and leaves the dataset
    // as it was: a refused post stays in edit or insert state with the user's values.
    std::function<void(Query&)> onNewRecord;   // after insert()/append() cleared the new row
    std::function<void(Query&)> beforePost;
    std::function<void(Query&)> beforeDelete;

    // Cached updates: the statements of the update object (not owned) write the rows changed, inserted or deleted
    // since the last commitUpdates, in order. A failure leaves the cache as it was, so the caller may roll back and
    // retry or cancel.
    void setUpdateObject(UpdateSQL* update) { update_ = update; }
    UpdateSQL* updateObject() const { return update_; }
    bool updatesPending() const;
    void applyUpdates();
    // The rows written are now the database's: the cache forgets their changes.
    void commitUpdates();
    // Every change since the last commitUpdates is undone in memory.
    void cancelUpdates();

    // A number or date picture for showing a field (kept across opens); empty shows the plain value.
    void setDisplayFormat(std::string_view field, std::string picture);
    std::string displayFormat(std::string_view field) const;

    // Fields declared by the dataset (a host's result dataset): a result column of the same name takes this
    // type and width; with no SQL, open() on a caching dataset gives an empty dataset of these fields.
    void defineField(std::string_view name, FieldType type, std::size_t size = 0);
    void clearFieldDefs() {
        defs_.clear();
        retiredPlan_.reset();
    }

    // A caching dataset reads all its rows into memory when opened and keeps changes there.
    void setCachedUpdates(bool on);
    bool cachedUpdates() const { return cached_; }

protected:
    // A dataset whose rows carry the engine's row identity as the statement's last column (not a field).
    void setIdentityColumn(bool on) { identityLast_ = on; }
    // Each post and delete is written at once through the update object (a table), instead of being cached.
    void setWriteThrough(bool on) { writeThrough_ = on; }
    const Variant& currentIdentity() const;

private:
    friend class Field;
    struct FieldDef {
        std::string name;
        FieldType type;
        std::size_t size;
    };
    struct Row {
        PackedValues values;
        PackedValues original;  // as read from the database, kept from the first change on
        Variant identity;
        enum class Status { Unmodified, Modified, Inserted, Deleted } status = Status::Unmodified;
    };
    // Runs the update object's statement for a row (values: new; original: as read).
    // After a row was updated by its identity: the identity it has now, where the engine moves it.
    void movedIdentity(Row& row);
    void writeRow(UpdateSQL::Kind kind, const std::vector<Variant>& values, const std::vector<Variant>& original,
                  const Variant& identity);
    std::vector<Variant> currentValues() const;
    PackedValues packedCurrent() const;

    void syncParams();
    Database& resolve();
    void buildFields(const std::vector<std::string>& names, const std::vector<FieldType>& types,
                     const std::vector<std::size_t>& sizes);
    bool fetch();  // streaming: steps to the next row (its fields are read when asked for); false at the end
    void readField(const Field& f);
    void noteRead(const Field& f);
    void loadField(const Field& f);
    void loadRow(std::size_t i);
    void checkEditing(const char* what) const;
    void endEdit();
    std::size_t nextVisible(std::size_t from) const;  // first visible row at or after from, or rows_.size()
    std::size_t prevVisible(std::size_t from) const;  // last visible row before from, or rows_.size()
    std::vector<const Variant*> boundValues(const Plan& plan);
    const Plan& planOrThrow(Connection& connection);

    StringList sql_;
    Database* db_ = nullptr;
    std::string alias_;
    std::vector<std::unique_ptr<Param>> params_;
    std::size_t paramsRevision_ = static_cast<std::size_t>(-1);
    std::shared_ptr<const Plan> plan_;  // null when the text does not translate (open says why)
    const Dialect* planDialect_ = nullptr;  // the translation plan_ comes from
    std::vector<std::unique_ptr<Field>> fields_;
    // The fields of the last open, kept by close(): opening the same statement again takes them back instead of
    // asking the engine for the columns (a lookup is reopened for every line of a file).
    std::vector<std::unique_ptr<Field>> retired_;
    std::shared_ptr<const Plan> retiredPlan_;
    std::vector<FieldDef> defs_;
    std::unique_ptr<Cursor> cursor_;
    // The columns read with every row (the fields asked for so far), given to the cursor in one call.
    std::vector<ColumnRead> reads_;
    bool readsStale_ = true;
    DatasetState state_ = DatasetState::Inactive;
    bool eof_ = true;
    bool bof_ = true;
    bool onFirst_ = false;
    bool lostRow_ = false;  // the end was reached with columns of the last row unread
    std::int64_t rowsAffected_ = 0;
    Database* registeredWith_ = nullptr;

    bool cached_ = false;
    std::vector<Row> rows_;
    std::size_t current_ = 0;  // index into rows_ (cached)
    std::size_t insertAt_ = 0;

    UpdateSQL* update_ = nullptr;
    std::size_t deletedAt_ = static_cast<std::size_t>(-1);  // the row last deleted in the cache
    bool identityLast_ = false;
    bool writeThrough_ = false;
    std::map<std::string, std::string> formats_;  // display pictures by upper-case field name
};

}  // namespace darvo::db
