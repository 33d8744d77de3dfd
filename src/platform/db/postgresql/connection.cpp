/*
 * Runs Oracle-dialect queries and commands on a PostgreSQL server through libpq and hands the rows
 * back as Variants. The SQLite translator rewrites the Oracle text for this server, Bound turns
 * the parameters into what libpq sends, and readValue turns the answer back into field values.
 * Connection owns the libpq handle, the names of the prepared statements and the slots, each of
 * which stands for one server cursor; a Cursor holds its slot by index. ready must come before a
 * statement, since it reconnects a lost session and notes whether a transaction was open. When a
 * transaction or session ends, Connection goes through the slots and tells the owning Cursors
 * whether they can read on.
 */
#include "platform/db/postgresql/connection.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>

#include "platform/db/sqlite/translator.h"
#include "platform/errors.h"

namespace darvo::db::postgresql {
namespace {

// Type identities of the server's built-in types.
enum Oid : unsigned {
    // Inside this namespace the enum hides libpq's own Oid type, which is why the arrays handed to
    // libpq are declared as unsigned.
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701,
    kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184, kNumeric = 1700
};

// Text for the user; libpq's own message goes along as the second argument of Error.
constexpr const char* kCannotConnect = "Não foi possível conectar ao servidor do banco de dados.";
constexpr const char* kLost = "A conexão com o servidor do banco de dados foi perdida.";
// fail picks this one over kLost when lostInTransaction_ is set, and ready repeats it until the
// caller rolls back.
constexpr const char* kLostTransaction =
    "A conexão com o servidor do banco de dados foi perdida e a transação em andamento foi desfeita.";

// The server's clock unless the program fixed one for the session.
constexpr const char* kClock =
    "coalesce(nullif(current_setting('darvo.server_clock', true), '')::timestamp(0), localtimestamp(0))";

// Oracle's meanings of the functions the server has with other meanings or lacks, created once per database (the
// comment on the schema is their version). Date masks: the numeric elements the library's statements use.
constexpr const char* kOracleFunctions = R"sql(
DO $install$
BEGIN
  IF obj_description(to_regnamespace('darvo_oracle'), 'pg_namespace') IS NOT DISTINCT FROM 'darvo 2' THEN RETURN; END IF;
  PERFORM pg_advisory_xact_lock(hashtext('darvo_oracle'));
  IF obj_description(to_regnamespace('darvo_oracle'), 'pg_namespace') IS NOT DISTINCT FROM 'darvo 2' THEN RETURN; END IF;
  CREATE SCHEMA IF NOT EXISTS darvo_oracle;

  CREATE OR REPLACE FUNCTION darvo_oracle.date_mask(mask text, fn text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
  BEGIN
    IF upper(mask) !~ '^(YYYY|MM|DD|HH24|MI|SS|[-/:. ])+$' THEN
      RAISE EXCEPTION '%: date format not supported: %', fn, mask;
    END IF;
    RETURN upper(mask);
  END $f$;

  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(d timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT date_trunc('day', d) $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(d timestamp, fmt text) RETURNS timestamp
  LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
  BEGIN
    CASE upper(fmt)
      WHEN 'DD', 'DDD', 'J' THEN RETURN date_trunc('day', d);
      WHEN 'MM', 'MON', 'MONTH' THEN RETURN date_trunc('month', d);
      WHEN 'YYYY', 'YY', 'YEAR', 'Y' THEN RETURN date_trunc('year', d);
      ELSE RAISE EXCEPTION 'TRUNC: date format not supported: %', fmt;
    END CASE;
  END $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(n numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.trunc(n) $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(n numeric, places numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.trunc(n, pg_catalog.trunc(places)::int) $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(n double precision) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.trunc(n::numeric) $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.trunc(n double precision, places numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.trunc(n::numeric, pg_catalog.trunc(places)::int) $f$;

  -- The last day of a month goes to the last day of the target month; the time of day stays.
  CREATE OR REPLACE FUNCTION darvo_oracle.add_months(d timestamp, n numeric) RETURNS timestamp
  LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
  DECLARE
    month_start timestamp := date_trunc('month', d);
    target_start timestamp := month_start + make_interval(months => pg_catalog.trunc(n)::int);
    target_last timestamp := target_start + interval '1 month' - interval '1 day';
  BEGIN
    IF d >= month_start + interval '1 month' - interval '1 day'
       OR date_trunc('day', d) - month_start > target_last - target_start THEN
      RETURN target_last + (d - date_trunc('day', d));
    END IF;
    RETURN target_start + (d - month_start);
  END $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.last_day(d timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT AS $f$
    SELECT date_trunc('month', d) + interval '1 month' - interval '1 day' + (d - date_trunc('day', d)) $f$;

  -- Start 0 counts as 1, a negative start counts from the end, a length below 1 or no characters give Null.
  CREATE OR REPLACE FUNCTION darvo_oracle.substr(s text, start numeric, len numeric) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
  DECLARE
    n_chars bigint := char_length(s);
    b bigint := pg_catalog.trunc(start);
  BEGIN
    IF b = 0 THEN b := 1; ELSIF b < 0 THEN b := n_chars + b + 1; END IF;
    IF b < 1 OR b > n_chars OR pg_catalog.trunc(len) < 1 THEN RETURN NULL; END IF;
    RETURN nullif(pg_catalog.substr(s, b::int, least(pg_catalog.trunc(len), n_chars)::int), '');
  END $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.substr(s text, start numeric) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT darvo_oracle.substr(s, start, char_length(s)) $f$;

  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(d timestamp, mask text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.to_char(d, darvo_oracle.date_mask(mask, 'TO_CHAR')) $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(d timestamp) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT pg_catalog.to_char(d, 'DD/MM/YYYY') $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(n numeric) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT trim_scale(n)::text $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(n double precision) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT trim_scale(n::numeric)::text $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(s text) RETURNS text
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT s $f$;
  -- Digit masks ('FM000999', '0000.00') mean the same on both; others are refused rather than guessed.
  CREATE OR REPLACE FUNCTION darvo_oracle.to_char(n numeric, mask text) RETURNS text
  LANGUAGE plpgsql IMMUTABLE STRICT AS $f$
  BEGIN
    IF upper(mask) !~ '^(FM)?[09]+([.][09]+)?$' THEN
      RAISE EXCEPTION 'TO_CHAR: number format not supported on the database server: %', mask;
    END IF;
    RETURN pg_catalog.to_char(n, upper(mask));
  END $f$;

  -- A Null (or empty) replacement removes what it replaces; an empty result is Null.
  CREATE OR REPLACE FUNCTION darvo_oracle.replace(s text, old text, new text DEFAULT NULL) RETURNS text
  LANGUAGE sql IMMUTABLE AS $f$
    SELECT CASE WHEN old IS NULL OR old = '' THEN s ELSE nullif(pg_catalog.replace(s, old, coalesce(new, '')), '') END $f$;

  -- Read as UTC so no hour is lost to a daylight-saving change of the server's zone.
  CREATE OR REPLACE FUNCTION darvo_oracle.to_date(s text, mask text) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT SET TimeZone TO 'UTC' AS $f$
    SELECT pg_catalog.to_timestamp(s, darvo_oracle.date_mask(mask, 'TO_DATE'))::timestamp $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_date(s text) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT darvo_oracle.to_date(s, 'DD/MM/YYYY') $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_date(d timestamp) RETURNS timestamp
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT d $f$;

  CREATE OR REPLACE FUNCTION darvo_oracle.to_number(s text) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT s::numeric $f$;
  CREATE OR REPLACE FUNCTION darvo_oracle.to_number(n numeric) RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT AS $f$ SELECT n $f$;

  -- Oracle reads text as a number in arithmetic ('07' + 1 is 8); found through the session's search path.
  DECLARE
    op text;
    fn text;
  BEGIN
    FOR op, fn IN VALUES ('+', 'add'), ('-', 'sub'), ('*', 'mul'), ('/', 'div') LOOP
      EXECUTE format('DROP OPERATOR IF EXISTS darvo_oracle.%s (text, numeric)', op);
      EXECUTE format('DROP OPERATOR IF EXISTS darvo_oracle.%s (numeric, text)', op);
      EXECUTE format('CREATE OR REPLACE FUNCTION darvo_oracle.text_%s(a text, b numeric) RETURNS numeric '
                     'LANGUAGE sql IMMUTABLE AS $f$ SELECT darvo_oracle.to_number(a) %s b $f$', fn, op);
      EXECUTE format('CREATE OR REPLACE FUNCTION darvo_oracle.%s_text(a numeric, b text) RETURNS numeric '
                     'LANGUAGE sql IMMUTABLE AS $f$ SELECT a %s darvo_oracle.to_number(b) $f$', fn, op);
      EXECUTE format('CREATE OPERATOR darvo_oracle.%s (LEFTARG = text, RIGHTARG = numeric, FUNCTION = darvo_oracle.text_%s)', op, fn);
      EXECUTE format('CREATE OPERATOR darvo_oracle.%s (LEFTARG = numeric, RIGHTARG = text, FUNCTION = darvo_oracle.%s_text)', op, fn);
    END LOOP;
  END;

  COMMENT ON SCHEMA darvo_oracle IS 'darvo 2';
END $install$;
)sql";

// Built once, on first use, and shared by translate and plan, so both produce the same SQL for
// this server.
const sqlite::Target& target() {
    static const sqlite::Target t = [] {
        sqlite::Target t;
        t.paramMark = "$";
        t.realSchemas = true;
        // An SQL expression rather than a value: the server evaluates it in each statement, so a
        // clock fixed later by setServerClock also reaches statements already prepared.
        t.clock = kClock;
        t.storedIsoDates = false;
        t.oracleTypes = false;
        t.looseTypes = false;
        t.foldsToLower = true;
        // ctid is a row's physical place and changes when the row is updated, hence the
        // MovingRowIdentity capability reported by the connection.
        t.rowIdentity = "ctid";
        t.hexLiterals = false;
        t.oracleFunctions = false;
        return t;
    }();
    return t;
}

// Frees a libpq result at the end of the scope, also when fail throws. A null result is fine, as
// PQclear ignores it; a copy would free the same result twice, so copying is off.
struct Result {
    PGresult* r;
    explicit Result(PGresult* result) : r(result) {}
    ~Result() { PQclear(r); }
    Result(const Result&) = delete;
    Result& operator=(const Result&) = delete;
};

// A value as the text the server reads, with the type it is declared as (0: let the server infer it).
struct Bound {
    // values points into these strings, so texts gets its full size before the loop and must not
    // change afterwards: a string that moved would leave a dangling pointer.
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<int> lengths;
    // 0 sends a parameter as text, 1 as raw bytes.
    std::vector<int> formats;
    std::vector<unsigned> types;

    explicit Bound(const std::vector<const Variant*>& in) {
        const std::size_t n = in.size();
        texts.resize(n);
        // A pointer left null is sent as SQL Null, which is how Null values and empty text go out
        // when the loop skips them.
        values.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        types.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Variant& v = *in[i];
            std::string& s = texts[i];
            switch (v.type()) {
            case Variant::Type::Null: continue;
            case Variant::Type::Integer:
                s = std::to_string(v.toInteger());  // a number or text, as used
                // Beyond a 4-byte integer's range the server would refuse it as an integer column's value; as a
                // bigint it is compared, and matches nothing, as Oracle's number would.
                if (v.toInteger() > INT32_MAX || v.toInteger() < INT32_MIN) types[i] = kInt8;
                break;
            case Variant::Type::Money: s = v.toMoney().toString(); types[i] = kNumeric; break;
            case Variant::Type::Double: {
                char buf[40];
                // 17 significant digits bring any double back exactly. The longest such text, as
                // in -1.7976931348623157e+308, has 24 characters, so the buffer has room to spare.
                std::snprintf(buf, sizeof buf, "%.17g", v.toDouble());
                s = buf;
                types[i] = kFloat8;
                break;
            }
            case Variant::Type::Text:
                if (v.text().empty()) continue;  // Oracle stores empty text as Null
                s = std::string(v.text());
                break;
            case Variant::Type::DateTime: s = toIsoText(v.toDateTime()); types[i] = kTimestamp; break;
            case Variant::Type::Blob:
                // The bytes go as they are in binary format, so nothing is escaped and zero bytes
                // survive.
                s.assign(v.blob().begin(), v.blob().end());
                formats[i] = 1;
                types[i] = kBytea;
                break;
            }
            values[i] = s.data();
            // libpq needs the length for binary parameters only; a text parameter is read up to
            // its terminating zero.
            lengths[i] = static_cast<int>(s.size());
        }
    }

    // Part of the key of a prepared statement, because the server fixes parameter types when it
    // prepares. The value 5 gives "0," and 3000000000 gives "20,", so the same SQL is prepared
    // once for each.
    std::string signature() const {
        std::string sig;
        for (unsigned t : types) sig += std::to_string(t) + ',';
        return sig;
    }
};

// Looks only for a decimal point or an exponent, so the text must already be known to come from a
// numeric column; NaN passes too.
bool isInteger(std::string_view text) { return text.find_first_of(".eE") == std::string_view::npos; }

// Takes the first form that fits: a whole number, then Money, then a double for what Money cannot
// parse.
Variant number(std::string_view text) {
    if (isInteger(text)) {
        char* end = nullptr;
        const std::string s(text);
        const long long v = std::strtoll(s.c_str(), &end, 10);
        // Text such as NaN passes isInteger but stops strtoll at its first letter; the check on
        // the end sends it on to the other forms.
        if (end && *end == '\0') return Variant(v);
    }
    if (auto m = Money::parse(text)) return Variant(*m);
    return Variant(std::strtod(std::string(text).c_str(), nullptr));
}

// Bytea arrives as escaped text because the statements here ask for text results. libpq allocates
// the decoded bytes, so they are copied and then given back with PQfreemem.
Variant blob(const char* text) {
    std::size_t n = 0;
    unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &n);
    Blob b(bytes, bytes + n);
    PQfreemem(bytes);
    return Variant(std::move(b));
}

// A column of a row of a result, read as a field of the given type.
void readValue(PGresult* r, int row, int i, FieldType type, Variant& value) {
    // Must come first: libpq gives an empty string for a Null, which would otherwise be read as a
    // value.
    if (PQgetisnull(r, row, i)) {
        value = Variant();
        return;
    }
    const char* p = PQgetvalue(r, row, i);
    const std::string_view text(p, static_cast<std::size_t>(PQgetlength(r, row, i)));
    const unsigned oid = PQftype(r, i);
    // Decided before the field type, so a bytea column is unescaped even when the field is
    // declared as text.
    if (oid == kBytea) {
        value = blob(p);
        return;
    }
    const bool numeric = oid == kInt2 || oid == kInt4 || oid == kInt8 || oid == kNumeric || oid == kFloat4 || oid == kFloat8;
    const bool date = oid == kDate || oid == kTimestamp || oid == kTimestampTz;
    switch (type) {
    case FieldType::String:
    case FieldType::Memo: value.assignText(text); return;
    case FieldType::Integer:
        // A whole number such as 12 is read directly; 12.50 in a field declared Integer goes
        // through number instead and keeps its fraction.
        if (numeric && isInteger(text)) value = Variant(static_cast<long long>(std::strtoll(p, nullptr, 10)));
        else if (numeric) value = number(text);
        else value.assignText(text);
        return;
    case FieldType::Money:
        if (auto m = Money::parse(text)) value = Variant(*m);
        else if (numeric) value = Variant(Money::fromDouble(std::strtod(p, nullptr)));  // more places than it keeps
        else value.assignText(text);
        return;
    case FieldType::Float:
        if (numeric) value = Variant(std::strtod(p, nullptr));
        else value.assignText(text);
        return;
    case FieldType::DateTime:
        // The first 19 characters hold the date and the time to the second: "2024-03-05
        // 14:07:09.123456" is cut to "2024-03-05 14:07:09", which drops fractions and a zone
        // offset. A plain date has 10 characters and passes whole.
        if (auto dt = parseIsoDateTime(text.substr(0, 19))) value = Variant(*dt);
        else value.assignText(text);
        return;
    case FieldType::Blob: value = blob(p); return;
    case FieldType::Unknown: break;
    }
    // With no field type to go by, the column's type on the server decides.
    if (oid == kInt2 || oid == kInt4 || oid == kInt8) value = Variant(static_cast<long long>(std::strtoll(p, nullptr, 10)));
    else if (oid == kBool) value = Variant(static_cast<long long>(p[0] == 't' ? 1 : 0));
    else if (numeric) value = number(text);
    else if (date) {
        if (auto dt = parseIsoDateTime(text.substr(0, 19))) value = Variant(*dt);
        else value.assignText(text);
    } else value.assignText(text);
}

}  // namespace

// Rows read from the server at a time: a page keeps the client's memory flat while lookups run between pages
// (bench-db_lookup: 1000 reads as fast as 5000, which costs 10 MB more; 200 is a third slower).
constexpr int kPage = 1000;

// A running query. A result of a page or less comes whole from one statement; a longer one is read through a
// server cursor a page at a time. Either way the connection is free between reads, so other statements run
// while the query is read, and a cursor outlives a commit (WITH HOLD) as Oracle's do.
class Cursor final : public db::Cursor {
public:
    // Runs the query at once, so errors in it come out of the constructor. The plan needs at least
    // one statement, and rownumColumn_ reads the member plan_, as the argument has been moved from
    // by then.
    Cursor(std::shared_ptr<Connection> conn, std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values)
        : conn_(std::move(conn)), plan_(std::move(plan)), rownumColumn_(plan_->statements.front().rownumColumn) {
        // Copied because rewind and count bind the values again later, when the caller's own may
        // have changed or gone.
        values_.reserve(values.size());
        for (auto* v : values) values_.push_back(*v);
        start();
    }
    ~Cursor() override {
        letGo();
        clearPages();
        if (meta_) PQclear(meta_);
    }

    int columnCount() const override { return PQnfields(meta_); }
    // As written in the statement, as the embedded file gives it, rather than folded to lower case by the server.
    std::string columnName(int i) const override {
        // The server's name serves for columns the plan has no name for.
        const auto& names = plan_->statements.front().names;
        const auto at = static_cast<std::size_t>(i);
        return at < names.size() && !names[at].empty() ? names[at] : PQfname(meta_, i);
    }
    // Works from the column's server type and its type modifier; size stays 0 except for character
    // columns of a declared length.
    FieldType columnType(int i, std::size_t* size) const override {
        *size = 0;
        // The modifier is -1 when none is declared. For numeric(10,2) it is 10 * 65536 + 2 + 4 =
        // 655366, so the low 16 bits after taking off 4 are the scale; for varchar(30) it is 34.
        const int mod = PQfmod(meta_, i);
        switch (PQftype(meta_, i)) {
        case kInt2:
        case kInt4:
        case kInt8:
        case kBool: return FieldType::Integer;
        case kNumeric: {
            // A declared scale of 0, as in numeric(10,0), holds whole numbers only.
            if (mod >= 4 && ((mod - 4) & 0xffff) == 0) return FieldType::Integer;
            // Without a declared precision, as in the result of sum, the server says nothing about
            // the scale, so the plan's hint decides.
            return mod >= 4 ? FieldType::Money : hint(i);
        }
        case kFloat4:
        case kFloat8: return FieldType::Float;
        case kVarchar:
        case kBpchar:
            if (mod >= 4) *size = static_cast<std::size_t>(mod - 4);
            return FieldType::String;
        // A text column may stand for something else in the translated statement, so a hint wins
        // over String.
        case kText: return hint(i) == FieldType::Unknown ? FieldType::String : hint(i);
        case kDate:
        case kTimestamp:
        case kTimestampTz: return FieldType::DateTime;
        case kBytea: return FieldType::Blob;
        default: return hint(i);
        }
    }
    // Steps to the next row and fills the requested values; false means there are no more. Rows
    // already in memory are used up before the server is asked, and a lost cursor or an earlier
    // error is reported only when a row is needed that memory does not hold.
    bool next(std::span<const ColumnRead> reads) override {
        // start leaves at_ at -1, so the first call lands on row 0. With no page held there is
        // nothing to step over, and the next page begins at 0.
        if (!pages_.empty()) ++at_;
        for (;;) {
            if (!pages_.empty() && at_ < PQntuples(pages_.front())) break;
            if (!pages_.empty()) {
                // The page is used up and freed here. After readWhole each page holds a single
                // row, so this happens at every step; after a server cursor it happens once per
                // kPage rows.
                PQclear(pages_.front());
                pages_.pop_front();
                at_ = 0;
                continue;
            }
            // Checked before the two errors, so a query whose rows have all arrived ends normally
            // whatever became of its session.
            if (exhausted_) return false;
            if (!lost_.empty()) throw Error(lost_);
            if (failure_) std::rethrow_exception(failure_);
            try {
                // slot_ is valid here: it is given up only once the rows are exhausted, the cursor
                // is lost or a read has failed, and those cases were handled above.
                page(conn_->fetch(slot_));
            } catch (...) {
                // The statement failed on the server: every later read gives the same error.
                failure_ = std::current_exception();
                // Frees the slot for another cursor; failure_ keeps later calls from fetching
                // through it.
                letGo();
                throw;
            }
        }
        // Counts rows handed out since start, not rows on the page, because read returns it as the
        // value of the row number column.
        ++row_;
        for (const ColumnRead& c : reads) read(c.index, c.type, *c.value);
        return true;
    }
    // The row number column is filled in by the client whatever the server sent for it. With no
    // current row, as after the last one, the other columns read as Null.
    void read(int i, FieldType type, Variant& value) const override {
        if (i == rownumColumn_) value = Variant(static_cast<long long>(row_));
        else if (pages_.empty()) value = Variant();
        else readValue(pages_.front(), at_, i, type, value);
    }
    // Runs the statement again with the saved values, so the second pass can see data changed
    // since the first. The slot is given back first, or start would take another and leave this
    // one owned.
    void rewind() override {
        letGo();
        clearPages();
        row_ = 0;
        start();
    }
    // Asks the server with a statement of its own, so the reading position stays put; the number
    // can differ from the rows being read if the data has changed since.
    std::int64_t count() override {
        // Comes before prepared: a reconnection empties the map of names, and a name taken earlier
        // would be unknown in the new session.
        conn_->ready();
        const auto& st = plan_->statements.front();
        std::vector<const Variant*> ptrs;
        for (auto& v : values_) ptrs.push_back(&v);
        const Bound b(ptrs);
        const std::string sql = "SELECT count(*) FROM (" + st.sql + ") AS counted";
        // The newline separates the text from the parameter types; prepared splits the key there
        // again.
        const std::string& name = conn_->prepared(sql + '\n' + b.signature(), static_cast<int>(ptrs.size()));
        Result r(PQexecPrepared(conn_->handle(), name.c_str(), static_cast<int>(ptrs.size()), b.values.data(),
                                b.lengths.data(), b.formats.data(), 0));
        if (PQresultStatus(r.r) != PGRES_TUPLES_OK) conn_->fail(r.r, "count");
        return std::strtoll(PQgetvalue(r.r, 0, 0), nullptr, 10);
    }

    // Before a rollback drops the cursor: reads the rest of its rows into memory, as the rows read so far were
    // those of before the rollback.
    void keepRows() {
        // No slot means that the rows are all here already or that the cursor is gone.
        if (slot_ < 0) return;
        // The rest is queued behind the current page, so the reading position does not move. It
        // may be longer than kPage, hence the flag that marks it as the last.
        page(conn_->fetch(slot_, true), true);
    }
    // The server dropped the cursor (why: what the reader is told if it reads on).
    void lost(const char* why) {
        // Cleared without a call to release, because Connection is working through its slots when
        // it calls this and frees them itself.
        slot_ = -1;
        // The rows in memory can still be read; next raises this message once they run out.
        if (!exhausted_) lost_ = why;
    }

private:
    FieldType hint(int i) const {
        const auto& hints = plan_->statements.front().hints;
        return static_cast<std::size_t>(i) < hints.size() ? hints[static_cast<std::size_t>(i)] : FieldType::Unknown;
    }

    // Called by the constructor and by rewind, so it resets the reading state before running the
    // query. It tries the whole result first unless the statement is known to be long, then falls
    // back to a server cursor.
    void start() {
        std::vector<const Variant*> ptrs;
        for (auto& v : values_) ptrs.push_back(&v);
        exhausted_ = false;
        lost_.clear();
        failure_ = nullptr;
        at_ = -1;
        const std::string& sql = plan_->statements.front().sql;
        if (!conn_->large(sql) && readWhole(ptrs)) return;
        slot_ = conn_->acquire(this);
        PGresult* first = nullptr;
        try {
            // The first page comes with the declaration. If that fails, the slot must be given
            // back here, since a constructor that throws runs no destructor.
            first = conn_->declare(slot_, sql, ptrs);
        } catch (...) {
            letGo();
            throw;
        }
        // Copies the column descriptions without rows, so they remain available once the pages are
        // freed. A rewind keeps the first copy.
        if (!meta_) meta_ = PQcopyResult(first, PG_COPYRES_ATTRS);
        page(first);
    }

    // Most queries are lookups of a row or a few: they run as they are, one statement, and come whole. A result
    // longer than a page is let go of before any of its rows is handed out and read through a cursor instead
    // (the statement runs again, as it does when a query goes back to its first row); the connection remembers
    // the statement as a long one.
    bool readWhole(const std::vector<const Variant*>& values) {
        const std::string& sql = plan_->statements.front().sql;
        PGconn* pg = conn_->handle();
        conn_->send(sql, values);
        // Has to be set between sending the query and taking its first result. Each row then
        // arrives as a result of its own, and a long query can be noticed before it fills memory.
        if (!PQsetSingleRowMode(pg)) conn_->fail(nullptr, "single-row mode");
        int rows = 0;
        bool whole = true;
        PGresult* error = nullptr;
        // Must run until libpq returns null, even after an error or an overlong result, or the
        // connection would refuse the next statement.
        while (PGresult* r = PQgetResult(pg)) {
            const auto status = PQresultStatus(r);
            if (status == PGRES_SINGLE_TUPLE && whole && !error) {
                if (!meta_) meta_ = PQcopyResult(r, PG_COPYRES_ATTRS);
                // With 1000 rows all are kept and the result is whole; the 1001st turns whole off,
                // and it and the rows after it are freed as they come.
                if (++rows <= kPage) {
                    pages_.push_back(r);
                    continue;
                }
                whole = false;  // read on to free the connection
                conn_->markLarge(sql);
            } else if (status == PGRES_TUPLES_OK) {
                // The closing result has no rows but carries the column descriptions, which a
                // query without rows gives nowhere else.
                if (!meta_) meta_ = PQcopyResult(r, PG_COPYRES_ATTRS);
            } else if (status != PGRES_SINGLE_TUPLE && !error) {
                // Only the first error is kept, past the PQclear below, for fail to report once
                // the connection is free.
                error = r;
                continue;
            }
            PQclear(r);
        }
        if (error) {
            clearPages();
            Result failed(error);
            conn_->fail(error, "query");
        }
        if (whole) {
            // Nothing of the query is left on the server and no slot was taken, so commits and
            // rollbacks do not touch it.
            exhausted_ = true;
            return true;
        }
        // Also puts at_ back to -1, as start goes on to load the first page of the cursor.
        clearPages();
        return false;
    }

    // Takes a page from the server (owning it); a short page is the last, and the server cursor is let go.
    void page(PGresult* r, bool last = false) {
        // With 2500 rows the pages hold 1000, 1000 and 500, and the third ends the query. With
        // 2000 the second is full, so a third fetch is needed, brings nothing and ends it.
        const int n = PQntuples(r);
        if (n > 0) pages_.push_back(r);
        else PQclear(r);
        if (last || n < kPage) {
            exhausted_ = true;
            letGo();
        }
    }

    // Sends nothing to the server, so the destructor can call it at any time. The server cursor
    // stays open until a later declare or commit closes it. Setting slot_ to -1 makes a second
    // call harmless.
    void letGo() {
        if (slot_ >= 0) conn_->release(slot_);
        slot_ = -1;
    }

    void clearPages() {
        for (PGresult* r : pages_) PQclear(r);
        pages_.clear();
        at_ = -1;
    }

    // Shared, so the connection lives at least as long as the cursors reading from it.
    std::shared_ptr<Connection> conn_;
    std::shared_ptr<const Plan> plan_;
    std::vector<Variant> values_;
    int rownumColumn_ = -1;
    // Column descriptions from the first run, owned here; null until a result has arrived.
    PGresult* meta_ = nullptr;
    std::deque<PGresult*> pages_;  // the front holds the current row, at_
    int at_ = -1;
    int slot_ = -1;           // the server cursor's slot while it has rows to give
    bool exhausted_ = false;  // every row has come from the server
    std::string lost_;        // why the server dropped the cursor before its last row
    // The error of a failed fetch, thrown again by later reads until a rewind clears it.
    std::exception_ptr failure_;
};

Plan PostgresDialect::translate(std::string_view oracleSql) const { return sqlite::translate(oracleSql, target()); }

std::shared_ptr<const Plan> PostgresDialect::plan(const std::string& oracleSql) const {
    return sqlite::cachedPlan(oracleSql, target());
}

// Parses the URI before connecting, both to report a malformed one clearly and to refuse one with
// a password in it.
std::shared_ptr<Connection> Connection::connect(const std::string& uri) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
    if (!options) {
        std::string message = error ? error : "invalid connection URI";
        PQfreemem(error);
        throw Error("Invalid database URI: " + message);
    }
    bool password = false;
    // The options end with an entry whose keyword is null. An empty password counts as none.
    for (PQconninfoOption* o = options; o->keyword; ++o)
        if (std::string_view(o->keyword) == "password" && o->val && *o->val) password = true;
    PQconninfoFree(options);
    if (password)
        throw Error("The database URI carries a password: give it in PGPASSWORD or a password file (PGPASSFILE, "
                    "~/.pgpass) instead");
    // libpq returns a handle even when the connection fails, so it must be finished on that path
    // too, after its message has been copied.
    PGconn* conn = PQconnectdb(uri.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        throw Error(kCannotConnect, message);
    }
    // From here the object owns the handle, so an error in setUp closes it.
    auto c = std::make_shared<Connection>(conn);
    c->setUp();
    return c;
}

// Runs for each new session, on the first connection and after a reconnection, because the
// settings and the temporary table end with the session.
void Connection::setUp() {
    // Dates as ISO text both ways; Oracle's one-row table for this session.
    exec("SET datestyle TO ISO, YMD; SET client_encoding TO 'UTF8'; SET client_min_messages TO warning;"
         "CREATE TEMP TABLE IF NOT EXISTS dual (dummy VARCHAR(1));"
         "INSERT INTO dual SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM dual)");
    // Does nothing but check the version when the schema is already up to date, so it can run with
    // every session.
    exec(kOracleFunctions);
    // Lets an unqualified operator between text and a number find the ones installed in
    // darvo_oracle.
    exec("SET search_path TO \"$user\", public, darvo_oracle");
    // The fixed clock is a setting of the session, so a new session has to be given it again.
    if (clock_) setServerClock(clock_);
}

// Raises an error if the connection is closed, or if a lost transaction has not been rolled back
// yet; otherwise it leaves a usable session.
void Connection::ready() {
    if (!conn_) throw Error("The database connection is closed");
    if (lost_) {
        // Statements meant for the transaction the server lost must not run on their own in a new session: it
        // has to be rolled back first.
        if (lostInTransaction_) throw Error(kLostTransaction);
        // libpq connects again with what it was given (the password it read, never kept by us).
        if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) PQexitPipelineMode(conn_);
        // Opens a new session in the same handle. Slots and prepared names were already emptied by
        // dropSession, so nothing refers to the old one.
        PQreset(conn_);
        if (PQstatus(conn_) != CONNECTION_OK) {
            std::string message = PQerrorMessage(conn_);
            while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
            throw Error(kCannotConnect, message);
        }
        // Cleared before setUp, whose exec calls come back through ready and would otherwise
        // reconnect without end.
        lost_ = false;
        setUp();
    }
    // Taken before the statement runs. run and exec compare it with the state afterwards, and
    // dropSession needs it because a broken connection can no longer tell.
    lastOpen_ = transactionOpen();
}

// Records the loss and forgets what lived in the session; ready reconnects later. Owners are told
// before the slots go, so that none keeps an index into the emptied vector.
void Connection::dropSession() {
    lost_ = true;
    lostInTransaction_ = lastOpen_;
    for (Slot& s : slots_)
        if (s.owner) s.owner->lost(kLost);
    slots_.clear();
    prepared_.clear();
}

Connection::Connection(pg_conn* conn) : conn_(conn) {}

Connection::~Connection() { close(); }

// Can be called twice, as the destructor calls it again. Cursors may still be alive at an explicit
// close; they can read the rows they hold and then get this message.
void Connection::close() {
    if (!conn_) return;
    for (Slot& s : slots_)
        if (s.owner) s.owner->lost("The database connection is closed");
    slots_.clear();
    PQfinish(conn_);
    conn_ = nullptr;
}

unsigned Connection::capabilities() const {
    return static_cast<unsigned>(Capability::SettableServerClock) | static_cast<unsigned>(Capability::SharedServer) |
           static_cast<unsigned>(Capability::MovingRowIdentity) | static_cast<unsigned>(Capability::UnorderedReads);
}

const Dialect& Connection::dialect() const {
    static const PostgresDialect dialect;
    return dialect;
}

std::unique_ptr<db::Cursor> Connection::open(std::shared_ptr<const Plan> plan, const std::vector<const Variant*>& values) {
    // The pointer has this class's type but shares the ownership from shared_from_this, so the
    // connection must itself be held by a shared_ptr, as connect makes it.
    return std::make_unique<Cursor>(std::shared_ptr<Connection>(shared_from_this(), this), std::move(plan), values);
}

// Always throws. The result's message is preferred to the connection's, and it is copied first, so
// callers may free the result as the error passes through them.
void Connection::fail(pg_result* result, const std::string& what) {
    std::string message = result ? PQresultErrorMessage(result) : "";
    if (message.empty() && conn_) message = PQerrorMessage(conn_);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    // A broken connection is told apart from a refused statement: it drops the session, which also
    // sets lostInTransaction_ for the choice of message below.
    if (conn_ && PQstatus(conn_) == CONNECTION_BAD) {
        dropSession();
        throw Error(lostInTransaction_ ? kLostTransaction : kLost, message);
    }
    throw Error(message.empty() ? "database server error in " + what : message);
}

// Returns the server-side name for a key, preparing the statement on its first use in the session.
// The key must contain the newline, even when there are no parameters.
const std::string& Connection::prepared(const std::string& key, int paramCount) {
    auto it = prepared_.find(key);
    if (it != prepared_.end()) return it->second;
    if (!conn_) throw Error("The database connection is closed");
    // The counter only goes up, so a name is not used twice on a connection, even after the map
    // has been cleared.
    const std::string name = "darvo_" + std::to_string(++statements_);
    // The key is the text, a newline and the parameters' types.
    const std::size_t cut = key.rfind('\n');
    // Cut at the last newline, as the SQL may contain newlines of its own and the types do not:
    // "SELECT $1" followed by a newline and "20," gives that text and one bigint parameter.
    const std::string sql = key.substr(0, cut);
    std::vector<Oid> types;
    for (std::size_t at = cut + 1; at < key.size();) {
        const std::size_t comma = key.find(',', at);
        types.push_back(static_cast<Oid>(std::strtoul(key.substr(at, comma - at).c_str(), nullptr, 10)));
        at = comma + 1;
    }
    std::vector<unsigned> oids(types.begin(), types.end());
    Result r(PQprepare(conn_, name.c_str(), sql.c_str(), paramCount, oids.empty() ? nullptr : oids.data()));
    if (PQresultStatus(r.r) != PGRES_COMMAND_OK) fail(r.r, "prepare");
    // Reached only if the server accepted the statement, so a failed one is tried afresh next
    // time.
    return prepared_.emplace(key, name).first->second;
}

// Only sends: the caller must take results until libpq returns null before the connection can be
// used again.
void Connection::send(const std::string& sql, const std::vector<const Variant*>& values) {
    ready();
    const Bound b(values);
    const std::string& name = prepared(sql + '\n' + b.signature(), static_cast<int>(values.size()));
    if (!PQsendQueryPrepared(conn_, name.c_str(), static_cast<int>(values.size()), b.values.data(), b.lengths.data(),
                             b.formats.data(), 0))
        fail(nullptr, "send");
}

// Takes the first slot that has neither an owner nor a failed cursor stuck under its name. The
// slot may still have an abandoned cursor on the server, which declare closes before reusing the
// name.
int Connection::acquire(Cursor* owner) {
    ready();
    std::size_t i = 0;
    while (i < slots_.size() && (slots_[i].owner || slots_[i].retired)) ++i;
    if (i == slots_.size()) slots_.emplace_back();
    slots_[i].owner = owner;
    return static_cast<int>(i);
}

void Connection::release(int slot) {
    // An index beyond the end is ignored, since the slots are emptied when the session is lost or
    // closed.
    if (static_cast<std::size_t>(slot) < slots_.size()) slots_[static_cast<std::size_t>(slot)].owner = nullptr;
}

// Closes abandoned cursors, declares the new one and fetches its first page in one pipeline, which
// saves waiting for each answer in turn. Returns that page, owned by the caller, or throws.
PGresult* Connection::declare(int slot, const std::string& sql, const std::vector<const Variant*>& values) {
    const Bound b(values);
    const std::string cursor = cursorName(slot);
    // Everything is prepared before the pipeline starts, as libpq allows no synchronous prepare
    // inside one. The references are held while more names are added, so prepared_ must keep its
    // entries in place.
    const std::string& declaration = prepared(
        "DECLARE " + cursor + " NO SCROLL CURSOR WITH HOLD FOR " + sql + '\n' + b.signature(), static_cast<int>(values.size()));
    const std::string& first = prepared("FETCH " + std::to_string(kPage) + " FROM " + cursor + '\n', 0);
    // Cursors let go of go first, this slot's own former one among them.
    std::vector<std::size_t> closing;
    std::vector<const std::string*> closes;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        // This slot already has its new owner from acquire, so it is let in by index; otherwise
        // its old cursor would still hold the name.
        if (s.exists && !s.retired && (!s.owner || i == static_cast<std::size_t>(slot))) {
            closing.push_back(i);
            closes.push_back(&prepared("CLOSE " + cursorName(static_cast<int>(i)) + '\n', 0));
        }
    }
    // Read before the pipeline, while the connection is idle and its status still shows whether
    // the caller has a transaction open.
    const bool inTransaction = transactionOpen();
    if (!PQenterPipelineMode(conn_)) fail(nullptr, "declare");
    bool sent = true;
    for (const std::string* close : closes)
        sent = sent && PQsendQueryPrepared(conn_, close->c_str(), 0, nullptr, nullptr, nullptr, 0);
    sent = sent && PQsendQueryPrepared(conn_, declaration.c_str(), static_cast<int>(values.size()), b.values.data(),
                                       b.lengths.data(), b.formats.data(), 0);
    sent = sent && PQsendQueryPrepared(conn_, first.c_str(), 0, nullptr, nullptr, nullptr, 0);
    // Marks the end of the group. Outside a transaction the statements before it form an implicit
    // one, which commits here and leaves the cursor held.
    sent = sent && PQpipelineSync(conn_);
    // The results, one query after the other, up to the synchronisation point.
    std::size_t query = 0;
    bool declared = false;
    PGresult* page = nullptr;
    PGresult* error = nullptr;
    // A null result ends one statement's answers, and query counts them. With two cursors to
    // close, 0 and 1 are the closes, 2 is the declaration and 3 the first page.
    while (sent) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {
            // A broken connection also gives null, and would do so for ever.
            if (PQstatus(conn_) == CONNECTION_BAD) break;
            ++query;
            continue;
        }
        const auto status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (status == PGRES_COMMAND_OK && query < closing.size()) slots_[closing[query]].exists = false;
        else if (status == PGRES_COMMAND_OK && query == closing.size()) declared = true;
        else if (status == PGRES_TUPLES_OK && query == closing.size() + 1 && !page) {
            page = r;
            continue;
        } else if (status != PGRES_PIPELINE_ABORTED && status != PGRES_COMMAND_OK && !error) {
            // The first error is the cause; the statements after it come back only as aborted and
            // are freed below.
            error = r;
            continue;
        }
        PQclear(r);
    }
    // Works only once all results have been taken, which is why the loop reads on after an error.
    PQexitPipelineMode(conn_);
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (sent && !error && page && declared) {
        s.exists = true;
        // Inside a transaction the cursor is not held yet: ended marks it on commit or drops it on
        // rollback.
        s.held = !inTransaction;  // the implicit transaction committed, keeping it
        return page;
    }
    // Inside a transaction, a declared cursor lives on in the failed transaction until it is rolled back; outside
    // one, the failed implicit transaction took it.
    s.exists = declared && inTransaction;
    s.held = false;
    if (page) PQclear(page);
    Result failed(error);
    // fail throws, and failed frees the result on the way out. Without an error result, as when
    // sending failed, the message comes from the connection.
    fail(error, "declare");
}

// Does not call ready, since a reconnected session would not have the cursor. The result belongs
// to the caller.
PGresult* Connection::fetch(int slot, bool all) {
    if (!conn_) throw Error("The database connection is closed");
    const std::string& name =
        prepared("FETCH " + (all ? std::string("ALL") : std::to_string(kPage)) + " FROM " + cursorName(slot) + '\n', 0);
    PGresult* r = PQexecPrepared(conn_, name.c_str(), 0, nullptr, nullptr, nullptr, 0);
    if (PQresultStatus(r) == PGRES_TUPLES_OK) return r;
    Result failed(r);
    Slot& s = slots_[static_cast<std::size_t>(slot)];
    if (s.held) {
        // A cursor kept from an earlier transaction stays on the server, failed: outside a transaction it can be
        // closed now; inside one its name is given up.
        s.retired = true;
        if (!transactionOpen() && PQstatus(conn_) == CONNECTION_OK) {
            Result closed(PQexec(conn_, ("CLOSE " + cursorName(slot)).c_str()));
            // Once closed, the name is free and the slot can be used again; if the close fails,
            // the slot stays retired and acquire passes over it.
            if (PQresultStatus(closed.r) == PGRES_COMMAND_OK) s.retired = s.exists = false;
        }
    }
    fail(r, "fetch");
}

// A failed transaction counts as open, because the server refuses further work until it is rolled
// back.
bool Connection::transactionOpen() const {
    const auto status = PQtransactionStatus(conn_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

// Called when a transaction that was open before a statement is closed after it. Only cursors
// declared in that transaction change; those held from earlier ones survive a commit and a
// rollback alike.
void Connection::ended(bool committed) {
    for (Slot& s : slots_) {
        if (!s.exists || s.held) continue;
        if (committed) {
            s.held = true;
            continue;
        }
        s.exists = false;
        if (s.owner) s.owner->lost("The rest of the query's rows is gone: the transaction it was read in was rolled back");
        // Frees the slot for reuse, as the owner has already dropped its index in lost.
        s.owner = nullptr;
    }
}

void Connection::commit() {
    // Cursors let go of inside the transaction are closed with it, or the server would keep their rest.
    std::string sql;
    std::vector<std::size_t> closing;
    // Skipped in a failed transaction, where the server would refuse the CLOSE.
    if (conn_ && PQtransactionStatus(conn_) == PQTRANS_INTRANS)
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].exists && !slots_[i].owner && !slots_[i].held && !slots_[i].retired) {
                sql += "CLOSE " + cursorName(static_cast<int>(i)) + "; ";
                closing.push_back(i);
            }
    // Closes and commit go in one call, whose last answer is that of the COMMIT, the one exec
    // looks at.
    exec(sql + "COMMIT");
    for (std::size_t i : closing) slots_[i].exists = false;
}

// For a lost transaction nothing is sent; clearing the flag is what lets ready connect again.
void Connection::rollback() {
    if (lost_ && lostInTransaction_) {
        // The server rolled the transaction back when the session ended; the next statement connects again.
        lostInTransaction_ = false;
        return;
    }
    // Oracle's cursors read on after a rollback, as they were: the cursors the transaction declared keep the rest
    // of their rows before it goes.
    if (conn_ && PQtransactionStatus(conn_) == PQTRANS_INTRANS)
        for (Slot& s : slots_)
            if (s.owner && s.exists && !s.held && !s.retired) {
                try {
                    s.owner->keepRows();
                } catch (const std::exception&) {
                    // The transaction failed with it; the cursor is dropped with the rollback.
                }
            }
    exec("ROLLBACK");
}

// Returns the number of rows affected, 0 when the server reports none.
std::int64_t Connection::run(const Statement& st, const std::vector<const Variant*>& values) {
    ready();
    const bool wasOpen = lastOpen_;
    const Bound b(values);
    const std::string& name = prepared(st.sql + '\n' + b.signature(), static_cast<int>(values.size()));
    Result r(PQexecPrepared(conn_, name.c_str(), static_cast<int>(values.size()), b.values.data(), b.lengths.data(),
                            b.formats.data(), 0));
    const auto status = PQresultStatus(r.r);
    // Asks the server's answer, not the statement's text: a COMMIT of a failed transaction is
    // answered with ROLLBACK. It comes before the error check, so the cursors are updated even if
    // the statement failed.
    if (wasOpen && !transactionOpen()) ended(std::string_view(PQcmdStatus(r.r)) == "COMMIT");
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail(r.r, "execute");
    if (st.returnsIdentity) {
        const int rows = PQntuples(r.r);
        // The first column of the last returned row, kept as text; Null when no row came back.
        lastIdentity_ = rows > 0 ? Variant(std::string(PQgetvalue(r.r, rows - 1, 0))) : Variant();
    }
    // DDL may change what prepared statements read.
    if (st.ddl) {
        exec("DEALLOCATE ALL");
        // Goes together with the DEALLOCATE, or later calls would run names the server has
        // forgotten.
        prepared_.clear();
    }
    return std::strtoll(PQcmdTuples(r.r), nullptr, 10);
}

// A session-level advisory lock, keyed by the name's hash.
void Connection::lockName(const std::string& name) { advisory("pg_advisory_lock", name); }
void Connection::unlockName(const std::string& name) { advisory("pg_advisory_unlock", name); }

// The lock belongs to the session, so a commit or rollback does not release it, and each lock
// needs its own unlock. Two names with the same hash share one lock.
void Connection::advisory(const char* function, const std::string& name) {
    ready();
    // Quotes the name, so an apostrophe in it cannot end the literal. libpq allocates the text,
    // which is freed once it has been copied into the statement.
    char* literal = PQescapeLiteral(conn_, name.c_str(), name.size());
    if (!literal) throw Error(PQerrorMessage(conn_));
    const std::string sql = std::string("SELECT ") + function + "(hashtext(" + literal + "))";
    PQfreemem(literal);
    exec(sql);
}

// For SQL without parameters, and it may hold several statements separated by semicolons; libpq
// then returns only the last result, or the error that stopped them.
void Connection::exec(std::string_view sql) {
    ready();
    const bool wasOpen = lastOpen_;
    Result r(PQexec(conn_, std::string(sql).c_str()));
    const auto status = PQresultStatus(r.r);
    if (wasOpen && !transactionOpen()) ended(std::string_view(PQcmdStatus(r.r)) == "COMMIT");
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY) fail(r.r, "exec");
}

// A transaction lost with its session still counts, so that the caller goes on to roll it back.
bool Connection::inTransaction() const { return conn_ && (lostInTransaction_ || transactionOpen()); }

void Connection::setServerClock(std::optional<DateTime> at) {
    // Remembered so that setUp can apply it again in a new session.
    clock_ = at;
    const std::string value = at ? toIsoText(*at) : std::string();  // digits and separators only
    // The final false makes the setting last for the session and not just for the current
    // transaction.
    exec("SELECT set_config('darvo.server_clock', '" + value + "', false)");
}

// Functions written in the program cannot run inside the server, so registering one is an error.
void Connection::createFunction(const std::string& name, int, SqlFunction) {
    throw Error("The database server keeps its own functions: " + name);
}

}  // namespace darvo::db::postgresql

// What the platform library looks up when it loads this one (db::connect).
extern "C" __attribute__((visibility("default"))) void darvo_postgresql_connect(
    const std::string& uri, std::shared_ptr<darvo::db::Connection>& out) {
    // C linkage gives the function a plain name that can be looked up at run time, and the
    // connection goes out through a parameter. If connect throws, out is unchanged.
    out = darvo::db::postgresql::Connection::connect(uri);
}
