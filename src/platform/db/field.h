#pragma once
// A dataset's field: name, type, text width and the current record's value (with the value before an edit).
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/db/variant.h"

namespace darvo::db {

class Query;

enum class FieldType {
    Unknown,   // an expression the engine cannot type: values keep the engine's own type
    String,    // VARCHAR2(n), CHAR(n): size is the width in characters
    Memo,      // CLOB, long text
    Integer,   // NUMBER(p) / NUMBER(p,0), INTEGER
    Money,     // NUMBER, NUMBER(p,s): exact, four decimals
    Float,     // FLOAT, REAL, DOUBLE
    DateTime,  // DATE (Oracle dates carry a time)
    Blob,      // BLOB, RAW, LONG RAW
};

const char* fieldTypeName(FieldType type);
// The field type of a column's declared type (Oracle or SQLite spelling), with its text width in *size.
FieldType fieldTypeOfDeclared(std::string_view declared, std::size_t* size = nullptr);

class Field {
public:
    Field(std::string name, FieldType type, std::size_t size, int index, Query* owner)
        : name_(std::move(name)), type_(type), size_(size), index_(index), owner_(owner) {}

    const std::string& name() const { return name_; }
    // The declared type; for an untyped expression, the type of the first value read.
    FieldType dataType() const {
        if (type_ != FieldType::Unknown) return type_;
        current();
        return inferred_;
    }
    std::size_t size() const { return size_; }  // text width in characters, 0 when not a text field
    int index() const { return index_; }

    bool isNull() const { return current().isNull(); }
    const Variant& value() const { return current(); }
    std::string asString() const { return current().toString(); }
    std::int64_t asInteger() const { return current().toInteger(); }
    Money asMoney() const { return current().toMoney(); }
    double asFloat() const { return current().toDouble(); }
    Date asDate() const { return current().toDate(); }
    DateTime asDateTime() const { return current().toDateTime(); }
    Blob asBlob() const { return current().toBlob(); }

    // Value of the record before the edit began (Null for an inserted record); the current value otherwise.
    const Variant& oldValue() const { return editing_ ? old_ : current(); }
    const Variant& newValue() const { return current(); }

    // Assignments: only in edit or insert state. The value is converted to the field's type; text is cut to
    // the field's width.
    void setValue(const Variant& v);
    void asString(std::string_view v);
    void asInteger(std::int64_t v) { setValue(Variant(static_cast<long long>(v))); }
    void asMoney(Money v) { setValue(Variant(v)); }
    void asFloat(double v) { setValue(Variant(v)); }
    void asDate(Date v) { setValue(Variant(v)); }
    void asDateTime(DateTime v) { setValue(Variant(v)); }
    void asBlob(Blob v) { setValue(Variant(std::move(v))); }
    void clear() { setValue(Variant()); }

    // The value as a grid shows it, through the dataset's display format of this field.
    std::string displayText() const;

private:
    friend class Query;
    Variant convert(const Variant& v) const;
    // A streaming query reads a column of its row when the column is first asked for.
    const Variant& current() const {
        if (stale_) load();
        return value_;
    }
    void load() const;

    std::string name_;
    FieldType type_;
    std::size_t size_;
    int index_;
    Query* owner_;
    mutable Variant value_;
    Variant old_;
    bool editing_ = false;
    mutable FieldType inferred_ = FieldType::Unknown;
    mutable bool stale_ = false;  // value_ is not this row's yet
    mutable bool used_ = false;   // asked for on some row: read with every row from then on
};

}  // namespace darvo::db
