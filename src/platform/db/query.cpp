/*
 * Runs one SQL text and presents its rows as a dataset in one of two modes. Forward-only keeps the
 * cursor open and fills the fields as rows pass; cached reads the whole result into rows_ when
 * opened and lets the cursor go. The fields are the working copy of the current row: edit() and
 * insert() change them, and post() packs them back into rows_. A posted change is written at once
 * with writeThrough_, otherwise kept as a row status until applyUpdates() sends it and
 * commitUpdates() or cancelUpdates() settles it. Parameters and plan follow the revision of the
 * text and are brought up to date at their next use.
 */
#include "platform/db/query.h"

#include <algorithm>

#include "platform/db/sqlite/tokenizer.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"

namespace darvo::db {

using sqlite::equalsNoCase;

Param& Param::setValue(const Variant& v) {
    value_ = v;
    assigned_ = true;
    switch (v.type()) {
    // A Null keeps the type set before, so a typed parameter stays typed; it still counts as
    // assigned, and boundValues() accepts it.
    case Variant::Type::Null: break;
    case Variant::Type::Integer: type_ = FieldType::Integer; break;
    case Variant::Type::Money: type_ = FieldType::Money; break;
    case Variant::Type::Double: type_ = FieldType::Float; break;
    case Variant::Type::Text: type_ = FieldType::String; break;
    case Variant::Type::DateTime: type_ = FieldType::DateTime; break;
    case Variant::Type::Blob: type_ = FieldType::Blob; break;
    }
    return *this;
}

Query::Query() = default;
Query::Query(Database& database) : db_(&database) {}
Query::Query(std::string_view alias) : alias_(alias) {}

// close() takes this object out of the database's registration, which would otherwise outlive it.
Query::~Query() { close(); }

// The database is not owned and must outlive its use here. A database given directly wins over an
// alias, so the two setters each clear the other's choice.
void Query::setDatabase(Database& database) {
    db_ = &database;
    alias_.clear();
}

void Query::setDatabaseName(std::string_view alias) {
    db_ = nullptr;
    alias_ = std::string(alias);
}

// The alias is looked up at each call and the answer is not kept, so a database may come to exist
// under the alias after the query was made.
Database& Query::database() const {
    if (db_) return *db_;
    if (Database* d = Database::find(alias_)) return *d;
    throw Error("Unknown database alias: " + alias_);
}

Database& Query::resolve() { return database(); }

// Rebuilds the parameter list when the text has changed, and costs one comparison when it has not.
// The parameter accessors and planOrThrow() go through here, so the list matches the text before
// it is used.
void Query::syncParams() {
    if (paramsRevision_ == sql_.revision()) return;
    std::vector<std::string> names;
    plan_.reset();
    planDialect_ = nullptr;
    // The connected database's translation names the parameters (and is kept for the run); with none yet, the
    // tokens do, by the same rule: first use, any case.
    Database* db = db_ ? db_ : Database::find(alias_);
    if (db && db->connected()) {
        try {
            const Dialect& dialect = db->backend().dialect();
            plan_ = dialect.plan(sql_.text());
            planDialect_ = &dialect;
            names = plan_->params;
        } catch (const Error&) {
            // Keep the parameters usable; open() reports the translation error.
            plan_.reset();
            planDialect_ = nullptr;
        }
    }
    // Also reached when the translation failed. Repeats of a name are dropped because a parameter
    // holds one value however many times the text uses it.
    if (!plan_)
        for (const auto& t : sqlite::tokenize(sql_.text()))
            if (t.kind == sqlite::TokenKind::Param) {
                bool seen = false;
                for (const auto& n : names) seen = seen || equalsNoCase(n, t.text);
                if (!seen) names.push_back(t.text);
            }
    std::vector<std::unique_ptr<Param>> next;
    next.reserve(names.size());
    // A parameter whose name is still in the text keeps its object, and with it its value and
    // address. Going from names a, b to B, c moves b over, drops a and creates c; references to a
    // are then dangling. A moved entry is left null, hence the test on old.
    for (const auto& n : names) {
        std::unique_ptr<Param> p;
        for (auto& old : params_)
            if (old && equalsNoCase(old->name(), n)) p = std::move(old);
        next.push_back(p ? std::move(p) : std::make_unique<Param>(n));
    }
    params_ = std::move(next);
    // Recorded last: if the tokenizer throws, the revision still differs and the next call tries
    // again.
    paramsRevision_ = sql_.revision();
}

Param* Query::findParam(std::string_view name) {
    syncParams();
    // One leading colon is accepted, so ":ID" and "id" find the same parameter.
    if (!name.empty() && name[0] == ':') name.remove_prefix(1);
    for (auto& p : params_)
        if (equalsNoCase(p->name(), name)) return p.get();
    return nullptr;
}

Param& Query::paramByName(std::string_view name) {
    if (Param* p = findParam(name)) return *p;
    throw Error("Parameter '" + std::string(name) + "' not found");
}

std::size_t Query::paramCount() {
    syncParams();
    return params_.size();
}

Param& Query::param(std::size_t i) {
    syncParams();
    return *params_.at(i);
}

// Reuses the plan syncParams() made if it came from this very dialect object. Otherwise it
// translates now: the database was not connected at the time, the query has moved to another
// backend, or the translation failed, in which case the error swallowed there comes out here.
const Plan& Query::planOrThrow(Connection& connection) {
    syncParams();
    const Dialect& dialect = connection.dialect();
    if (!plan_ || planDialect_ != &dialect) {
        plan_ = dialect.plan(sql_.text());  // throws the translation error
        planDialect_ = &dialect;
    }
    return *plan_;
}

// Values go by position: entry i of plan.params takes params_[i], which works because both lists
// are in order of first use. The pointers lead into params_, so the parameters must stay untouched
// until the statement has taken them.
std::vector<const Variant*> Query::boundValues(const Plan& plan) {
    std::vector<const Variant*> values;
    values.reserve(plan.params.size());
    for (std::size_t i = 0; i < plan.params.size(); ++i) {
        const Param& p = *params_.at(i);
        if (!p.assigned()) throw Error("No value for parameter '" + p.name() + "'");
        values.push_back(&p.value());
    }
    return values;
}

// The three vectors run parallel, one entry per column. A definition from defineField() with the
// column's name overrides the type and size the cursor reported.
void Query::buildFields(const std::vector<std::string>& names, const std::vector<FieldType>& types,
                        const std::vector<std::size_t>& sizes) {
    fields_.clear();
    fields_.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        FieldType type = types[i];
        std::size_t size = sizes[i];
        for (const auto& d : defs_)
            if (equalsNoCase(d.name, names[i])) {
                type = d.type;
                size = d.size;
            }
        fields_.push_back(std::make_unique<Field>(names[i], type, size, static_cast<int>(i), this));
    }
}

// Closing first hands the previous fields to retired_, from where they may be taken back below.
// The statement is checked and its values gathered before anything is sent to the server.
void Query::open() {
    close();
    // Without SQL, a caching dataset with defined fields opens as an empty table in memory: no
    // cursor, no registration with a database, and rows come only from insert().
    if (sql_.empty()) {
        if (!cached_ || defs_.empty()) throw Error("No SQL statement available");
        std::vector<std::string> names;
        std::vector<FieldType> types;
        std::vector<std::size_t> sizes;
        for (const auto& d : defs_) {
            names.push_back(d.name);
            types.push_back(d.type);
            sizes.push_back(d.size);
        }
        buildFields(names, types, sizes);
        state_ = DatasetState::Browse;
        eof_ = bof_ = true;
        current_ = 0;
        return;
    }
    Database& db = resolve();
    Connection& conn = db.backend();
    const Plan& plan = planOrThrow(conn);
    if (plan.statements.size() != 1 || !plan.statements.front().returnsRows)
        throw Error("The statement returns no rows: run it with execSQL");
    auto values = boundValues(plan);
    cursor_ = conn.open(plan_, values);
    // With identityLast_ the last column is the row identity and gets no field. Five columns give
    // n = 4 fields, and the identity is read from column 4.
    const int n = cursor_->columnCount() - (identityLast_ ? 1 : 0);
    if (n < 0) throw Error("The statement gives no row identity");
    auto sameColumns = [&] {
        if (retiredPlan_ != plan_ || retired_.size() != static_cast<std::size_t>(n)) return false;
        for (int i = 0; i < n; ++i)  // the schema may have changed under the same text
            if (retired_[static_cast<std::size_t>(i)]->name() != cursor_->columnName(i)) return false;
        return true;
    };
    // Taking the old Field objects back keeps pointers to them valid across a close and reopen.
    // They keep their type and size too, so only the state tied to a row or a reading is reset.
    if (sameColumns()) {
        fields_ = std::move(retired_);
        for (auto& f : fields_) {
            f->value_ = Variant();
            f->old_ = Variant();
            f->editing_ = false;
            f->stale_ = false;
            f->used_ = false;  // a new reading asks for its own columns
            f->inferred_ = FieldType::Unknown;
        }
    } else {
        std::vector<std::string> names;
        std::vector<FieldType> types;
        std::vector<std::size_t> sizes;
        for (int i = 0; i < n; ++i) {
            std::size_t size = 0;
            names.push_back(cursor_->columnName(i));
            types.push_back(cursor_->columnType(i, &size));
            sizes.push_back(size);
        }
        buildFields(names, types, sizes);
    }
    retired_.clear();
    retiredPlan_.reset();
    // The read list points at the fields' values, so it must be rebuilt for the fields now in
    // place.
    readsStale_ = true;
    db.registerDataset(this);
    // Remembered apart from db_, so close() unregisters from the right database even if the query
    // has since been pointed at another.
    registeredWith_ = &db;
    state_ = DatasetState::Browse;
    bof_ = true;
    // An error while reading closes the dataset again, so the caller is not left with part of a
    // result.
    try {
        if (cached_) {
            const int identity = identityLast_ ? n : -1;
            while (fetch()) {
                Row& r = rows_.emplace_back();
                r.values = packedCurrent();
                // The identity goes straight into the row, as it has no field to pass through.
                if (identity >= 0) cursor_->read(identity, FieldType::Unknown, r.identity);
            }
            cursor_.reset();
            current_ = nextVisible(0);
            eof_ = current_ >= rows_.size();
            loadRow(current_);
        } else {
            // The first row is fetched at once, so eof_ already tells an empty result when open()
            // returns.
            eof_ = !fetch();
            onFirst_ = true;
        }
    } catch (...) {
        close();
        throw;
    }
}

// Moves the cursor one row on. Fields in the read list are filled with the row; the others are
// only marked stale, and loadField() reads them on demand. The list is rebuilt when a field is
// newly asked for.
bool Query::fetch() {
    // Columns a reader has asked for are read with the row; the others only if asked for on it (a wide result
    // read for a few columns). A caching dataset keeps whole rows.
    if (readsStale_) {
        reads_.clear();
        for (auto& f : fields_)
            if (cached_ || f->used_) reads_.push_back(ColumnRead{f->index_, f->type_, &f->value_});
        readsStale_ = false;
    }
    if (!cursor_->next(reads_)) {
        // Fields still stale here were not read on the last row, which the cursor has now left;
        // loadField() must go back for them.
        lostRow_ = std::any_of(fields_.begin(), fields_.end(), [](const auto& f) { return f->stale_; });
        return false;
    }
    lostRow_ = false;
    for (auto& f : fields_) {
        if (cached_ || f->used_) noteRead(*f);
        else f->stale_ = true;
    }
    return true;
}

void Query::readField(const Field& f) {
    cursor_->read(f.index_, f.type_, f.value_);
    noteRead(f);
}

// A column without a declared type takes its inferred type from its first value that is not Null,
// and keeps it until the next open. Values Null, 3, "x" infer Integer at the second row. type_
// stays Unknown, so later values are still read as they come.
void Query::noteRead(const Field& f) {
    f.stale_ = false;
    if (f.type_ == FieldType::Unknown && f.inferred_ == FieldType::Unknown) {
        switch (f.value_.type()) {
        case Variant::Type::Integer: f.inferred_ = FieldType::Integer; break;
        case Variant::Type::Money: f.inferred_ = FieldType::Money; break;
        case Variant::Type::Double: f.inferred_ = FieldType::Float; break;
        case Variant::Type::Text: f.inferred_ = FieldType::String; break;
        case Variant::Type::DateTime: f.inferred_ = FieldType::DateTime; break;
        case Variant::Type::Blob: f.inferred_ = FieldType::Blob; break;
        case Variant::Type::Null: break;
        }
    }
}

// Reads one stale field of the current row; needs the cursor open. A field first asked for on row
// 5 is read alone there and, being marked used, comes with the row from row 6 on.
void Query::loadField(const Field& f) {
    if (!f.used_) {
        f.used_ = true;
        readsStale_ = true;
    }
    if (lostRow_) {
        // Read past the end, the engine no longer holds the last row: run the statement again up to it. Rare, as
        // the columns asked for on earlier rows were read with it.
        lostRow_ = false;
        // After a successful seek the cursor is on the row again, so other stale fields are read
        // without another run. If the row cannot be reached, the stale fields become Null rather
        // than show values of an earlier row.
        if (!cursor_->seek(cursor_->row())) {
            for (auto& field : fields_)
                if (field->stale_) {
                    field->value_ = Variant();
                    field->stale_ = false;
                }
            return;
        }
    }
    readField(f);
}

// Takes a plan of any number of statements, unlike open(), and leaves the rows of an open dataset
// alone.
void Query::execSQL() {
    Database& db = resolve();
    const Plan& plan = planOrThrow(db.backend());
    auto values = boundValues(plan);
    rowsAffected_ = db.backend().execute(plan, values);
}

void Query::close() {
    // The cursor is tested too because open() can fail after getting one but before the state
    // leaves Inactive; that cursor must still be let go of.
    if (state_ == DatasetState::Inactive && !cursor_) return;
    for (auto& f : fields_) f->editing_ = false;
    cursor_.reset();
    reads_.clear();
    readsStale_ = true;
    // Fields are set aside with their plan rather than destroyed, for open() to reuse if the same
    // plan is opened with the same columns.
    if (plan_ && !fields_.empty()) {
        retired_ = std::move(fields_);
        retiredPlan_ = plan_;
    }
    fields_.clear();
    rows_.clear();
    current_ = 0;
    // The largest index stands for "no delete to go back to" in cancelUpdates().
    deletedAt_ = static_cast<std::size_t>(-1);
    state_ = DatasetState::Inactive;
    eof_ = bof_ = true;
    onFirst_ = false;
    if (registeredWith_) registeredWith_->unregisterDataset(this);
    registeredWith_ = nullptr;
}

// Deleted rows stay in rows_ until the updates are settled, so movement must skip them.
// rows_.size() means no row was found, here and in prevVisible().
std::size_t Query::nextVisible(std::size_t from) const {
    for (std::size_t i = from; i < rows_.size(); ++i)
        if (rows_[i].status != Row::Status::Deleted) return i;
    return rows_.size();
}

// Searches strictly below from: 3 tries rows 2, 1 and 0, and 0 finds nothing.
std::size_t Query::prevVisible(std::size_t from) const {
    for (std::size_t i = std::min(from, rows_.size()); i-- > 0;)
        if (rows_[i].status != Row::Status::Deleted) return i;
    return rows_.size();
}

// Overwrites the fields with row i, dropping any edit in them. An index past the end gives a blank
// record, which is what an empty dataset shows.
void Query::loadRow(std::size_t i) {
    for (auto& f : fields_) {
        f->value_ = Variant();
        f->old_ = Variant();
        f->editing_ = false;
    }
    if (i < rows_.size())
        rows_[i].values.unpack([&](std::size_t k, Variant&& v) {
            if (k < fields_.size()) fields_[k]->value_ = std::move(v);
        });
}

void Query::checkEditing(const char* what) const {
    if (state_ == DatasetState::Inactive) throw Error(std::string("Cannot ") + what + " a closed dataset");
    if (!cached_) throw Error("Cannot modify a read-only dataset");
}

void Query::first() {
    if (state_ == DatasetState::Inactive) throw Error("Cannot perform this operation on a closed dataset");
    if (cached_) {
        // Moving off a record posts its pending edit first, here and in the other movements. If
        // the post throws, the position has not changed.
        if (state_ != DatasetState::Browse) post();
        current_ = nextVisible(0);
        loadRow(current_);
        bof_ = true;
        eof_ = current_ >= rows_.size();
        return;
    }
    bof_ = true;
    // Still on the first row; but a one-row result read to its end must be run again to leave the end.
    if (onFirst_ && !eof_) return;
    cursor_->rewind();
    eof_ = !fetch();
    onFirst_ = true;
}

void Query::next() {
    if (state_ == DatasetState::Inactive) throw Error("Cannot perform this operation on a closed dataset");
    if (cached_) {
        if (state_ != DatasetState::Browse) post();
        std::size_t n = current_ < rows_.size() ? nextVisible(current_ + 1) : rows_.size();
        // At the end only eof_ changes: with three rows and current_ = 2, current_ stays 2 and the
        // fields still show the last row.
        if (n >= rows_.size()) {
            eof_ = true;
            return;
        }
        current_ = n;
        loadRow(current_);
        bof_ = false;
        eof_ = false;
        return;
    }
    if (eof_) return;
    if (fetch()) {
        bof_ = false;
        onFirst_ = false;
    } else {
        eof_ = true;
    }
}

void Query::prior() {
    if (!cached_) throw Error("A forward-only dataset cannot move back");
    if (state_ != DatasetState::Browse) post();
    std::size_t p = prevVisible(current_);
    if (p >= rows_.size()) {
        bof_ = true;
        return;
    }
    current_ = p;
    loadRow(current_);
    bof_ = false;
    eof_ = false;
}

void Query::last() {
    if (!cached_) throw Error("A forward-only dataset cannot move to its last row");
    if (state_ != DatasetState::Browse) post();
    std::size_t p = prevVisible(rows_.size());
    if (p < rows_.size()) {
        current_ = p;
        loadRow(current_);
    }
    // The last row is loaded, yet eof_ is already set: a loop running until the end does nothing
    // after last().
    eof_ = true;
    bof_ = p >= rows_.size();
}

// Counts from zero the visible rows before the current one: on index 2 with row 1 deleted, the
// result is 1.
std::int64_t Query::recNo() const {
    if (!cached_) throw Error("A forward-only dataset has no record number");
    std::int64_t n = 0;
    for (std::size_t i = 0; i < current_ && i < rows_.size(); ++i)
        if (rows_[i].status != Row::Status::Deleted) ++n;
    return n;
}

bool Query::isEmpty() const {
    // A new record not yet posted is absent from rows_ but makes the dataset non-empty.
    if (cached_) return nextVisible(0) >= rows_.size() && state_ != DatasetState::Insert;
    return bof_ && eof_;
}

std::int64_t Query::recordCount() {
    if (state_ == DatasetState::Inactive) throw Error("Cannot perform this operation on a closed dataset");
    if (cached_) {
        std::int64_t n = 0;
        for (const auto& r : rows_)
            if (r.status != Row::Status::Deleted) ++n;
        return n;
    }
    return cursor_->count();
}

Field* Query::findField(std::string_view name) {
    for (auto& f : fields_)
        if (equalsNoCase(f->name(), name)) return f.get();
    return nullptr;
}

Field& Query::fieldByName(std::string_view name) {
    if (Field* f = findField(name)) return *f;
    throw Error("Field '" + std::string(name) + "' not found");
}

Field& Query::field(std::size_t i) {
    if (i >= fields_.size()) throw Error("Field index out of range: " + std::to_string(i));
    return *fields_[i];
}

std::vector<std::string> Query::fieldNames() const {
    std::vector<std::string> out;
    for (const auto& f : fields_) out.push_back(f->name());
    return out;
}

// Does nothing if an edit or insert is already under way, so the values saved for cancel() are not
// overwritten. With no row to edit it starts an insert.
void Query::edit() {
    checkEditing("edit");
    if (state_ != DatasetState::Browse) return;
    if (isEmpty()) {
        insert();
        return;
    }
    for (auto& f : fields_) {
        f->old_ = f->value_;
        f->editing_ = true;
    }
    state_ = DatasetState::Edit;
}

void Query::insert() {
    checkEditing("insert into");
    if (state_ != DatasetState::Browse) post();
    // The new record goes before the current row. current_ itself does not move until post(), so
    // cancel() can reload the row the user came from.
    insertAt_ = current_ < rows_.size() ? current_ : rows_.size();
    for (auto& f : fields_) {
        f->value_ = Variant();
        f->old_ = Variant();
        f->editing_ = true;
    }
    state_ = DatasetState::Insert;
    // Called once the fields are blank and editable, so the handler can set defaults. If it
    // throws, the insert is undone.
    if (onNewRecord) {
        try {
            onNewRecord(*this);
        } catch (...) {
            cancel();
            throw;
        }
    }
}

void Query::append() {
    insert();
    // Set after insert(), which chose the current row's place.
    insertAt_ = rows_.size();
}

PackedValues Query::packedCurrent() const {
    return PackedValues::pack(fields_.size(), [&](std::size_t k) -> const Variant& { return fields_[k]->value_; });
}

std::vector<Variant> Query::currentValues() const {
    std::vector<Variant> values;
    values.reserve(fields_.size());
    for (const auto& f : fields_) values.push_back(f->value_);
    return values;
}

// Does nothing unless an edit or insert is pending, so callers need not check. The row in rows_
// changes only after beforePost and the write have succeeded; if either throws, the record stays
// in editing with its values.
void Query::post() {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
    if (beforePost) beforePost(*this);
    if (state_ == DatasetState::Edit) {
        Row& r = rows_.at(current_);
        if (writeThrough_) {
            writeRow(UpdateSQL::Kind::Modify, currentValues(), r.values.values(), r.identity);
            movedIdentity(r);
        } else if (r.status == Row::Status::Unmodified) {
            // Saved at the first change only: a value going 1, 2, 3 over two posts keeps 1 as its
            // original, which is what the database still holds. An Inserted row has no original
            // and stays Inserted.
            r.original = r.values;
            r.status = Row::Status::Modified;
        }
        r.values = packedCurrent();
    } else {
        Row r;
        r.values = packedCurrent();
        if (writeThrough_) {
            writeRow(UpdateSQL::Kind::Insert, currentValues(), {}, Variant());
            // Must be asked before another write replaces it.
            r.identity = database().lastInsertIdentity();
        } else {
            r.status = Row::Status::Inserted;
        }
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(insertAt_), std::move(r));
        current_ = insertAt_;
    }
    endEdit();
    eof_ = bof_ = false;
}

void Query::cancel() {
    if (state_ == DatasetState::Edit) {
        for (auto& f : fields_) f->value_ = f->old_;
    } else if (state_ == DatasetState::Insert) {
        loadRow(current_);
    } else {
        return;
    }
    endEdit();
}

void Query::endEdit() {
    for (auto& f : fields_) {
        f->editing_ = false;
        f->old_ = Variant();
    }
    state_ = DatasetState::Browse;
}

void Query::deleteRecord() {
    checkEditing("delete from");
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DatasetState::Edit) cancel();
    if (isEmpty()) throw Error("Cannot perform this operation on an empty dataset");
    if (beforeDelete) beforeDelete(*this);
    Row& r = rows_[current_];
    if (writeThrough_) {
        const std::vector<Variant> values = r.values.values();
        writeRow(UpdateSQL::Kind::Delete, values, values, r.identity);
    }
    // A row the database does not hold, or no longer holds, is removed outright. One whose delete
    // is still to be sent stays, hidden by its status, with the original values needed to find it.
    if (writeThrough_ || r.status == Row::Status::Inserted) {
        rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(current_));
    } else {
        if (r.status == Row::Status::Unmodified) r.original = r.values;
        r.status = Row::Status::Deleted;
        deletedAt_ = current_;
        ++current_;
    }
    // Prefers the following row, else the one before. Deleting the last of three cached rows puts
    // current_ at 3, finds nothing ahead and settles on 1.
    std::size_t n = nextVisible(current_);
    if (n >= rows_.size()) n = prevVisible(current_);
    current_ = n;
    loadRow(current_);
    eof_ = current_ >= rows_.size();
}

void Query::defineField(std::string_view name, FieldType type, std::size_t size) {
    // On a closed dataset this keeps open() from reusing fields built before the new definition.
    retiredPlan_.reset();
    for (auto& d : defs_)
        if (equalsNoCase(d.name, name)) {
            d.type = type;
            d.size = size;
            return;
        }
    defs_.push_back(FieldDef{std::string(name), type, size});
}

void Query::refresh() {
    if (state_ == DatasetState::Inactive) throw Error("Cannot perform this operation on a closed dataset");
    post();
    if (cached_) {
        if (updatesPending()) throw Error("Cannot refresh a dataset with cached updates pending");
        const bool onRow = current_ < rows_.size();
        // Copied, since open() clears the rows it comes from.
        const Variant identity = onRow ? rows_[current_].identity : Variant();
        const std::int64_t position = onRow ? recNo() : -1;
        open();
        std::size_t at = rows_.size();
        if (!identity.isNull()) {
            for (std::size_t i = 0; i < rows_.size() && at == rows_.size(); ++i)
                if (rows_[i].identity == identity) at = i;
        }
        // If the identity is missing or not found, the old position is used, clamped to the rows
        // there now: position 4 in a result of 3 rows becomes 3, then 2, the last row.
        if (at == rows_.size() && position >= 0) at = std::min<std::size_t>(static_cast<std::size_t>(position), rows_.size());
        if (at >= rows_.size() && !rows_.empty()) at = rows_.size() - 1;
        current_ = at;
        loadRow(current_);
        eof_ = current_ >= rows_.size();
        bof_ = current_ == 0;
        return;
    }
    const std::int64_t row = eof_ ? -1 : cursor_->row();
    open();
    // open() already stands on the first row, so getting back to row 3 takes two steps. A dataset
    // at its end restarts at the first row.
    for (std::int64_t i = 1; i < row && !eof_; ++i) next();
}

const Variant& Query::currentIdentity() const {
    static const Variant none;
    return cached_ && current_ < rows_.size() ? rows_[current_].identity : none;
}

bool Query::updatesPending() const {
    // The record being edited is not in the cache until it is posted.
    return std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.status != Row::Status::Unmodified; });
}

// Fills the parameters of the update statement by name: OLD_ID takes field ID from original, ID
// takes it from values. ROWID, with or without the prefix, takes the identity when there is one,
// else it is looked up as a field. A value missing from its list, as with the empty original of an
// insert, is bound as Null.
void Query::writeRow(UpdateSQL::Kind kind, const std::vector<Variant>& values, const std::vector<Variant>& original,
                     const Variant& identity) {
    if (!update_) throw Error("No update object to write the changes of the dataset");
    const StringList& text = update_->sql(kind);
    if (text.empty()) return;  // nothing to write for this kind of change
    Query statement(database());
    statement.sql().setText(text.text());
    static const Variant null;
    for (std::size_t i = 0; i < statement.paramCount(); ++i) {
        Param& p = statement.param(i);
        std::string_view name = p.name();
        const bool old = name.size() > 4 && ascii::equalsNoCase(name.substr(0, 4), "OLD_");
        if (old) name.remove_prefix(4);
        if (ascii::equalsNoCase(name, "ROWID") && !identity.isNull()) {
            p.setValue(identity);
            continue;
        }
        Field& f = fieldByName(name);
        const std::vector<Variant>& from = old ? original : values;
        const auto k = static_cast<std::size_t>(f.index());
        p.setValue(k < from.size() ? from[k] : null);
        // Set after the value, because a Null leaves the parameter's type alone and would not
        // carry the column's.
        if (f.type_ != FieldType::Unknown) p.setDataType(f.type_);
    }
    statement.execSQL();
    // One row per change: none means the row is gone or its key changed under us.
    const auto& plan = *statement.plan_;
    // The count is checked only for a single statement that reports changes; scripts and other
    // statements pass unchecked.
    if (plan.statements.size() == 1 && plan.statements.front().countsChanges && statement.rowsAffected() != 1)
        throw Error("Update failed: " + std::to_string(statement.rowsAffected()) + " rows changed instead of one");
}

// Where an update gives the row a new identity, the old one would no longer find it at the next
// write. Call it right after the row's own update, before another write replaces the answer.
void Query::movedIdentity(Row& row) {
    if (row.identity.isNull() || !database().has(Capability::MovingRowIdentity)) return;
    Variant moved = database().lastInsertIdentity();
    if (!moved.isNull()) row.identity = std::move(moved);
}

// Sends the pending changes in row order, not in the order they were made. Statuses stay as they
// are, so after a failure and rollback the same changes can be sent again; once they are
// committed, commitUpdates() must follow or they would be sent twice.
void Query::applyUpdates() {
    if (state_ == DatasetState::Inactive) throw Error("Cannot perform this operation on a closed dataset");
    post();
    for (Row& r : rows_) {
        switch (r.status) {
        case Row::Status::Unmodified: break;
        case Row::Status::Modified:
            writeRow(UpdateSQL::Kind::Modify, r.values.values(), r.original.values(), r.identity);
            movedIdentity(r);
            break;
        case Row::Status::Inserted:
            writeRow(UpdateSQL::Kind::Insert, r.values.values(), {}, Variant());
            if (database().has(Capability::MovingRowIdentity)) r.identity = database().lastInsertIdentity();
            break;
        case Row::Status::Deleted: {
            // The delete matches on the original values: a row changed from 1 to 2 and then
            // deleted is still 1 in the database.
            const std::vector<Variant> original = r.original.values();
            writeRow(UpdateSQL::Kind::Delete, original, original, r.identity);
            break;
        }
        }
    }
}

// Writes nothing: it accepts the cached state as the database's, dropping deleted rows and
// forgetting originals. The current row is followed to its new index, so with rows A, B (deleted),
// C and current_ = 2, it becomes 1.
void Query::commitUpdates() {
    deletedAt_ = static_cast<std::size_t>(-1);
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    std::size_t at = rows_.size();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i == current_) at = kept.size();
        if (rows_[i].status == Row::Status::Deleted) continue;
        rows_[i].status = Row::Status::Unmodified;
        rows_[i].original = PackedValues();
        kept.push_back(std::move(rows_[i]));
    }
    if (at == rows_.size()) at = kept.size();
    rows_ = std::move(kept);
    current_ = std::min(at, rows_.size());
}

void Query::cancelUpdates() {
    if (state_ == DatasetState::Inactive) return;
    // An edit not yet posted is dropped first, so that only posted changes are left to undo.
    cancel();
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    std::size_t at = rows_.size();
    // Back on the row whose delete is undone (the last one deleted), else where it stood.
    const std::size_t back = deletedAt_ < rows_.size() && rows_[deletedAt_].status == Row::Status::Deleted ? deletedAt_ : current_;
    deletedAt_ = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i == back) at = kept.size();
        Row& r = rows_[i];
        // The target index was taken before this skip, so if the current row was an insert, the
        // position falls to the next row kept, or to the last one below.
        if (r.status == Row::Status::Inserted) continue;
        if (r.status != Row::Status::Unmodified) r.values = std::move(r.original);
        r.original = PackedValues();
        r.status = Row::Status::Unmodified;
        kept.push_back(std::move(r));
    }
    rows_ = std::move(kept);
    current_ = std::min(at, rows_.size());
    if (current_ >= rows_.size() && !rows_.empty()) current_ = rows_.size() - 1;
    loadRow(current_);
    eof_ = current_ >= rows_.size();
}

// Keys are stored in upper case, and displayFormat() looks them up the same way, so the case of a
// field name does not matter.
void Query::setDisplayFormat(std::string_view field, std::string picture) { formats_[ascii::upper(field)] = std::move(picture); }

std::string Query::displayFormat(std::string_view field) const {
    if (formats_.empty()) return {};
    auto it = formats_.find(ascii::upper(field));
    return it == formats_.end() ? std::string() : it->second;
}

void Query::setCachedUpdates(bool on) {
    // The two modes keep their rows in different places, the cursor or rows_, so an open dataset
    // cannot change over.
    if (active() && on != cached_) throw Error("Close the dataset before changing whether it caches updates");
    cached_ = on;
}

}  // namespace darvo::db
