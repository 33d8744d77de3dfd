/*
 * Rewrites Oracle SQL into a plan of statements for a target engine, SQLite unless the caller
 * names another. The text is cut into tokens, its parameters are numbered, and then either the
 * whole text or each piece of a PL/SQL block goes through the translator. Rewrites mark tokens
 * instead of building new text: they change a token's text, hang text before or after it, or flag
 * it removed, and the final SQL is the tokens joined in order. Because each step sees the marks
 * left by earlier ones, the order of the steps matters. A construct with no handled equivalent
 * throws instead of being passed on half translated. Finished plans are cached per thread, and a
 * separate entry point splits a script into statements.
 */
#include "platform/db/sqlite/translator.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/db/sqlite/tokenizer.h"
#include "platform/errors.h"

namespace darvo::db::sqlite {
namespace {

using Toks = std::vector<Token>;
// Means "no token". prevSig returns it when it finds nothing, and nextSig accepts it as a start
// meaning "before the first token". nextSig itself reports failure with its end argument, so the
// two results need different tests.
constexpr std::size_t npos = static_cast<std::size_t>(-1);

[[noreturn]] void unsupported(const std::string& construct) {
    throw Error("The embedded database cannot run the Oracle construct: " + construct);
}

// A removed token counts as absent, so any search made after a rewrite sees the statement as
// already rewritten.
bool significant(const Token& t) {
    return !t.removed && t.kind != TokenKind::Space && t.kind != TokenKind::Comment;
}

// Looks strictly after i and returns end when nothing is left. Passing end back in gives end
// again, so calls can be chained without a test between them, as long as the result is compared
// with end before it is used as an index.
std::size_t nextSig(const Toks& t, std::size_t i, std::size_t end) {
    for (std::size_t j = (i == npos ? 0 : i + 1); j < end; ++j)
        if (significant(t[j])) return j;
    return end;
}

// Looks strictly before i, down to and including begin. The npos it returns on failure is larger
// than any index, so it must be tested before use.
std::size_t prevSig(const Toks& t, std::size_t i, std::size_t begin) {
    while (i > begin) {
        --i;
        if (significant(t[i])) return i;
    }
    return npos;
}

bool isWord(const Token& t, std::string_view w) { return t.kind == TokenKind::Word && equalsNoCase(t.text, w); }
bool isPunct(const Token& t, std::string_view p) { return t.kind == TokenKind::Punct && t.text == p; }
bool isName(const Token& t) { return t.kind == TokenKind::Word || t.kind == TokenKind::QuotedName; }
// A parameter after numbering (?N or $N).
bool isMark(const Token& t) { return t.kind == TokenKind::Punct && (t.text[0] == '?' || t.text[0] == '$'); }

// The bounds test comes first, so a result of nextSig can be passed straight in even when it is
// end.
bool at(const Toks& t, std::size_t i, std::size_t end, std::string_view word) {
    return i < end && isWord(t[i], word);
}
bool atPunct(const Toks& t, std::size_t i, std::size_t end, std::string_view p) {
    return i < end && isPunct(t[i], p);
}

// Drops the first and last character of a quoted name, which are its quotes, so that "ITEM" and
// ITEM can be compared as the same text.
std::string bareName(const Token& t) {
    if (t.kind == TokenKind::QuotedName) return t.text.substr(1, t.text.size() - 2);
    return t.text;
}

// A quote inside the name is doubled, as SQL requires: a"b becomes "a""b".
std::string quoted(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Index of the ')' matching the '(' at i.
std::size_t matching(const Toks& t, std::size_t i, std::size_t end) {
    // The token at i must be the '(' itself: it lifts the depth from 0 to 1, and the ')' that
    // brings it back to 0 is the answer. A parenthesis that closes only at or beyond end counts as
    // unbalanced and throws.
    int depth = 0;
    for (std::size_t j = i; j < end; ++j) {
        if (!significant(t[j]) || t[j].kind != TokenKind::Punct) continue;
        if (t[j].text == "(") ++depth;
        else if (t[j].text == ")" && --depth == 0) return j;
    }
    throw Error("SQL: unbalanced parentheses");
}

// Both ends are included, unlike the half-open ranges used elsewhere here. Only the text of the
// tokens disappears: whatever hangs in their before and after is still written out.
void removeRange(Toks& t, std::size_t from, std::size_t to) {  // [from, to]
    for (std::size_t j = from; j <= to; ++j) t[j].removed = true;
}

// BEGIN alone, before a ';' or before TRANSACTION, IMMEDIATE, DEFERRED or EXCLUSIVE starts a
// transaction. Followed by anything else, it opens a block.
bool isBlockBegin(const Toks& t, std::size_t i, std::size_t end) {
    if (!isWord(t[i], "BEGIN")) return false;
    std::size_t n = nextSig(t, i, end);
    return !(n >= end || atPunct(t, n, end, ";") || at(t, n, end, "TRANSACTION") || at(t, n, end, "IMMEDIATE") ||
             at(t, n, end, "DEFERRED") || at(t, n, end, "EXCLUSIVE"));
}

// Words that end a table reference, so they are never taken for its alias.
bool endsTableRef(const Token& t) {
    static constexpr std::string_view kWords[] = {
        "WHERE", "SET", "JOIN", "INNER", "LEFT", "RIGHT", "FULL", "CROSS", "NATURAL", "OUTER", "ON", "USING",
        "GROUP", "ORDER", "HAVING", "UNION", "MINUS", "INTERSECT", "EXCEPT", "CONNECT", "START", "WINDOW",
        "LIMIT", "VALUES", "SELECT", "FROM", "AND", "OR", "FOR", "RETURNING", "WITH", "INTO", "DEFAULT"};
    // Punctuation such as a comma or a closing parenthesis ends the reference as well.
    if (t.kind != TokenKind::Word) return true;
    for (auto w : kWords)
        if (equalsNoCase(t.text, w)) return true;
    return false;
}

// The ';' tokens that end statements: not those inside PL/SQL blocks, trigger bodies or CASE ... END.
std::vector<std::size_t> separators(const Toks& t) {
    std::vector<std::size_t> out;
    // An END closes an open CASE before it closes a block. In "BEGIN x := CASE WHEN a THEN b END;
    // y; END;" the first END takes cases from 1 to 0 and the last takes blocks from 1 to 0, so
    // only the final ';' is a separator.
    int blocks = 0, cases = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const Token& tk = t[i];
        if (!significant(tk)) continue;
        if (isBlockBegin(t, i, t.size())) ++blocks;
        else if (isWord(tk, "CASE")) ++cases;
        else if (isWord(tk, "END")) {
            if (cases > 0) --cases;
            else if (blocks > 0) --blocks;
        } else if (isPunct(tk, ";") && blocks == 0) {
            out.push_back(i);
        }
    }
    return out;
}

// The clause the walk in process is in at one level. It decides whether a comma announces another
// table and what rownum turns into.
enum class Clause { None, Select, From, Where, Group, Order, Set, Other };

// Serves one call of translate. It keeps references to the plan and the target, so both must
// outlive it, and its parameter numbers carry over from one statement of a block to the next.
class Translator {
public:
    Translator(Plan& plan, const Target& target) : plan_(plan), target_(target) {}

    // Must run on the whole text before a block is split, so that its statements share one
    // numbering. Names match without regard to case and the first spelling is kept: with the mark
    // "?", ":id, :Name, :ID" becomes ?1, ?2, ?1 and the plan lists id and Name.
    void numberParams(Toks& t) {
        for (auto& tk : t) {
            if (tk.kind != TokenKind::Param) continue;
            std::string key = upperAscii(tk.text);
            auto it = index_.find(key);
            std::size_t n;
            if (it == index_.end()) {
                plan_.params.push_back(tk.text);
                n = plan_.params.size();
                index_.emplace(key, n);
            } else {
                n = it->second;
            }
            tk.text = target_.paramMark + std::to_string(n);
            // As punctuation that starts with the mark, the token is what isMark looks for when
            // rownum limits and concatenations are read.
            tk.kind = TokenKind::Punct;
        }
    }

    // Takes the tokens by value because it edits them in place. The checks on the first word come
    // first, then the rewrites that need Oracle's wording, then process for the rest, and last the
    // joining of the text.
    Statement statement(Toks t) {
        Statement st;
        std::size_t end = t.size();
        std::size_t last = prevSig(t, end, 0);
        // The final ';' has to go before checkSingle, which would otherwise count it as a
        // separator and refuse the statement.
        if (last != npos && isPunct(t[last], ";")) t[last].removed = true;
        checkSingle(t);
        std::size_t f = nextSig(t, npos, end);
        if (f >= end) {
            st.kind = Statement::Kind::Nothing;
            return st;
        }
        // Stays empty when the statement opens with something other than a word, such as a
        // parenthesis. None of the keyword cases below then applies and the tokens go straight to
        // process.
        std::string kw = t[f].kind == TokenKind::Word ? upperAscii(t[f].text) : std::string();
        std::size_t n = nextSig(t, f, end);
        if (kw == "COMMIT" || kw == "ROLLBACK") {
            // Only the bare word, or the word followed by WORK and nothing else, is accepted.
            // Anything longer, such as ROLLBACK TO a savepoint, would change meaning if the rest
            // were dropped.
            if (n < end && !(isWord(t[n], "WORK") && nextSig(t, n, end) >= end))
                unsupported(kw + " " + upperAscii(t[n].text));
            st.kind = kw == "COMMIT" ? Statement::Kind::Commit : Statement::Kind::Rollback;
            return st;
        }
        if (kw == "SET") {
            // Roles guard the ERP's objects on the server; an embedded file has none. The statement carries a
            // password, so it is neither kept nor echoed.
            if (at(t, n, end, "ROLE")) {
                st.kind = Statement::Kind::Nothing;
                return st;
            }
            unsupported("SET " + (n < end ? upperAscii(t[n].text) : std::string()));
        }
        if (kw == "MERGE") unsupported("MERGE");
        if (kw == "DECLARE" || (kw == "BEGIN" && isBlockBegin(t, f, end))) unsupported("nested PL/SQL block");
        if (kw == "TRUNCATE") {
            if (!at(t, n, end, "TABLE")) unsupported("TRUNCATE");
            // "TRUNCATE TABLE x" becomes "DELETE FROM x". kw keeps its old value, so the statement
            // is marked as ddl and does not count changes the way a written DELETE does.
            t[f].text = "DELETE";
            t[n].text = "FROM";
            st.ddl = true;
        }
        // Oracle allows "DELETE t WHERE ...". The missing FROM is hung after the word and is not a
        // token, so process never meets it there and relies on DELETE itself to expect a table
        // name.
        if (kw == "DELETE" && !at(t, n, end, "FROM")) t[f].after = " FROM" + t[f].after;
        if (kw == "CREATE" || kw == "DROP" || kw == "ALTER") st.ddl = true;
        if ((kw == "CREATE" || kw == "ALTER") && !target_.oracleTypes) serverTypes(t, f, end);
        if (kw == "CREATE" && target_.realSchemas) indexInTableSchema(t, n, end);
        st.countsChanges = kw == "INSERT" || kw == "UPDATE" || kw == "DELETE";
        if (kw == "SELECT" || kw == "WITH") {
            st.returnsRows = true;
            // Hints and names are read from the Oracle wording. They must be taken before process
            // renames functions and before quoted names are folded, or TO_DATE would no longer be
            // recognized and aliases would lose their spelling.
            st.hints = selectHints(t, f, end);
            st.names = selectNames(t, f, end);
        }
        // After the hints, which know Oracle's type names.
        if (kw != "CREATE" && kw != "ALTER" && !target_.oracleTypes) castTypes(t, f, end);
        // Cleared for each statement, since one translator handles all the pieces of a block. It
        // stays -1 unless process hands a rownum column over to the cursor.
        rownumColumn_ = -1;
        // With this option "TOTAL" and "total" become the same name. The aliases in st.names were
        // taken earlier and keep their case.
        if (target_.foldsToLower)
            for (Token& tk : t)
                if (tk.kind == TokenKind::QuotedName) tk.text = lowerAscii(tk.text);
        bool byRowIdentity = false;
        // An empty rowIdentity leaves ROWID as it was written. Otherwise the replacement is
        // remembered, because it decides below whether an UPDATE reports the identity of its row.
        if (!target_.rowIdentity.empty())
            for (Token& tk : t)
                if (isWord(tk, "ROWID")) {
                    tk.text = target_.rowIdentity;
                    byRowIdentity = true;
                }
        // Only a statement that starts with SELECT is passed as a query. The outer level of a WITH
        // statement therefore keeps the window function for rownum.
        process(t, f, end, kw == "SELECT");
        st.rownumColumn = rownumColumn_;
        // The before and after of a removed token are still written. Many rewrites depend on this:
        // they remove a comma or a parenthesis and hang the new keyword on it.
        for (const auto& tk : t) {
            st.sql += tk.before;
            if (!tk.removed) st.sql += tk.text;
            st.sql += tk.after;
        }
        // Where a row's identity moves when the row is written, a row inserted or updated by its identity tells its
        // new one (a single row: an INSERT of VALUES, an UPDATE by identity).
        if (!target_.rowIdentity.empty() &&
            ((kw == "INSERT" && insertsValues(t, f, end)) || (kw == "UPDATE" && byRowIdentity))) {
            // Added once process is done, because process refuses the word RETURNING when it
            // stands in the source text.
            st.sql += " RETURNING " + target_.rowIdentity;
            st.returnsIdentity = true;
        }
        return st;
    }

    // Oracle's column types as a server without them names them (DATE keeps the time of day, as Oracle's does).
    static void serverType(Token& tk) {
        // Only the type word changes, so NUMBER(10,2) becomes NUMERIC(10,2) with its precision
        // untouched. No replacement is itself a name in the left column, so one pass over the
        // table cannot convert a word twice.
        static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
            {"NUMBER", "NUMERIC"}, {"VARCHAR2", "VARCHAR"}, {"NVARCHAR2", "VARCHAR"}, {"DATE", "TIMESTAMP(0)"},
            {"BLOB", "BYTEA"}, {"CLOB", "TEXT"}, {"LONG", "TEXT"}};
        for (const auto& [oracle, server] : kTypes)
            if (equalsNoCase(tk.text, oracle)) tk.text = std::string(server);
    }
    static void serverTypes(Toks& t, std::size_t f, std::size_t end) {
        for (std::size_t i = f; i < end; ++i) {
            if (t[i].kind != TokenKind::Word || t[i].removed) continue;
            std::size_t prev = prevSig(t, i, f);
            // The statement's first word cannot be a type, and a word after a dot is part of a
            // name.
            if (prev == npos || isPunct(t[prev], ".")) continue;
            serverType(t[i]);
        }
    }
    // The type of every CAST(... AS type) of a statement.
    static void castTypes(Toks& t, std::size_t f, std::size_t end) {
        for (std::size_t i = f; i < end; ++i) {
            if (!isWord(t[i], "CAST") || !atPunct(t, nextSig(t, i, end), end, "(")) continue;
            const std::size_t open = nextSig(t, i, end);
            const std::size_t close = matching(t, open, end);
            std::size_t as = npos;
            // Depth keeps the search on this CAST's own AS. In CAST(CAST(x AS NUMBER) AS DATE) the
            // outer pass finds the second AS, and the inner CAST gets its turn when i reaches it.
            int depth = 0;
            for (std::size_t j = open + 1; j < close; ++j) {
                if (isPunct(t[j], "(")) ++depth;
                else if (isPunct(t[j], ")")) --depth;
                else if (depth == 0 && isWord(t[j], "AS")) as = j;
            }
            const std::size_t type = as == npos ? npos : nextSig(t, as, close);
            // One comparison covers both failures: npos is larger than close, and an AS with
            // nothing after it gives close.
            if (type < close && t[type].kind == TokenKind::Word) serverType(t[type]);
        }
    }

    // An index lives in its table's schema on a server, which takes no schema before the index's name.
    static void indexInTableSchema(Toks& t, std::size_t n, std::size_t end) {
        // n is the token after CREATE. In "CREATE UNIQUE INDEX darvo.ix ON ..." it moves past
        // UNIQUE to INDEX, and then "darvo" and the dot are removed.
        if (at(t, n, end, "UNIQUE")) n = nextSig(t, n, end);
        if (!at(t, n, end, "INDEX")) return;
        const std::size_t schema = nextSig(t, n, end);
        const std::size_t dot = nextSig(t, schema, end);
        // Finding the dot before end proves that the token ahead of it exists too, so the schema
        // may be read. A name without a dot, or with some other schema, stays as written.
        if (dot >= end || !isPunct(t[dot], ".") || !isErpSchema(bareName(t[schema]))) return;
        t[schema].removed = true;
        t[dot].removed = true;
    }

    // f is the position of BEGIN. The method first finds the END that closes the block, with or
    // without a label and a final ';', and then hands each statement between the two to
    // blockStatement.
    void block(Toks& t, std::size_t f) {
        plan_.block = true;
        std::size_t end = t.size();
        std::size_t last = prevSig(t, end, 0);
        if (last != npos && isPunct(t[last], ";")) last = prevSig(t, last, 0);
        if (last == npos || last <= f) unsupported("PL/SQL block without END");
        if (!isWord(t[last], "END")) {  // END label;
            std::size_t p = prevSig(t, last, 0);
            if (p == npos || !isWord(t[p], "END")) unsupported("PL/SQL block without END");
            last = p;
        }
        // Split the body at ';' outside parentheses and CASE ... END.
        int depth = 0, cases = 0;
        std::size_t start = f + 1;
        // Copies the tokens from start up to, but not including, the ';' and sets start just after
        // it. The copies carry the numbers given to the parameters of the whole block.
        auto flush = [&](std::size_t to) {
            blockStatement(Toks(t.begin() + static_cast<std::ptrdiff_t>(start), t.begin() + static_cast<std::ptrdiff_t>(to)));
            start = to + 1;
        };
        // The loop stops before the block's own END, so an END met here can only close a CASE.
        // Another BEGIN or DECLARE means a block inside the block, which is refused.
        for (std::size_t i = f + 1; i < last; ++i) {
            const Token& tk = t[i];
            if (!significant(tk)) continue;
            if (isPunct(tk, "(")) ++depth;
            else if (isPunct(tk, ")")) --depth;
            else if (isWord(tk, "CASE")) ++cases;
            else if (isWord(tk, "END") && cases > 0) --cases;
            else if (isBlockBegin(t, i, last) || isWord(tk, "DECLARE")) unsupported("nested PL/SQL block");
            else if (isPunct(tk, ";") && depth == 0 && cases == 0) flush(i);
        }
        // Passes on what follows the last ';'. That is usually only blanks, which blockStatement
        // ignores, but it may be a statement without its ';'.
        flush(last);
    }

private:
    // A ';' inside a trigger body or a CASE is not reported by separators, so a CREATE TRIGGER
    // passes as one statement.
    static void checkSingle(const Toks& t) {
        if (!separators(t).empty()) throw Error("SQL: one statement at a time (a ';' inside the text)");
    }

    // Sorts one piece of a block in a fixed order: empty text, refused PL/SQL, NULL, plain SQL,
    // and finally a procedure call. The call comes last because nearly any leading name could be
    // read as one.
    void blockStatement(Toks piece) {
        std::size_t end = piece.size();
        std::size_t f = nextSig(piece, npos, end);
        if (f >= end) return;
        const Token& first = piece[f];
        std::string kw = first.kind == TokenKind::Word ? upperAscii(first.text) : std::string();
        static constexpr std::string_view kPlsql[] = {"IF", "ELSIF", "ELSE", "LOOP", "WHILE", "FOR", "EXCEPTION",
                                                      "RAISE", "RETURN", "EXIT", "GOTO", "EXECUTE", "OPEN",
                                                      "FETCH", "CLOSE", "CASE"};
        // These words must be refused before the procedure case. A lone RAISE would otherwise look
        // like a call without arguments and become SELECT "raise"().
        for (auto w : kPlsql)
            if (kw == w) unsupported("PL/SQL " + kw);
        // Gives an assignment its own message. "x := 1" would otherwise end in the general refusal
        // of the call syntax below.
        for (std::size_t i = f; i < end; ++i)
            if (isPunct(piece[i], ":=")) unsupported("PL/SQL assignment (:=)");
        // In PL/SQL a lone NULL is the statement that does nothing, so it adds nothing to the
        // plan.
        if (kw == "NULL" && nextSig(piece, f, end) >= end) return;
        static constexpr std::string_view kSql[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "COMMIT", "ROLLBACK",
                                                    "SET", "TRUNCATE", "MERGE", "WITH", "CREATE", "DROP", "ALTER"};
        for (auto w : kSql)
            if (kw == w) {
                plan_.statements.push_back(statement(std::move(piece)));
                return;
            }
        // A procedure call: name[.name[.name]] [ ( arguments ) ]
        std::size_t i = f;
        // Joins the parts in lower case, so DARVO.PKG.PROC gives darvo.pkg.proc, and leaves i on
        // the last part. A dot with no name after it is refused.
        std::string name;
        for (;;) {
            if (!isName(piece[i])) unsupported("PL/SQL statement " + first.text);
            name += lowerAscii(bareName(piece[i]));
            std::size_t dot = nextSig(piece, i, end);
            if (dot >= end || !isPunct(piece[dot], ".")) break;
            std::size_t part = nextSig(piece, dot, end);
            if (part >= end) unsupported("PL/SQL statement " + first.text);
            name += '.';
            i = part;
        }
        std::size_t after = nextSig(piece, i, end);
        // After the name there may be nothing, or one pair of parentheses that reaches to the end
        // of the piece. "p(1) + 2" is refused because something follows the closing parenthesis.
        if (after < end && !(isPunct(piece[after], "(") && nextSig(piece, matching(piece, after, end), end) >= end))
            unsupported("PL/SQL statement " + first.text);
        // The whole name moves into its first token, so the dots and the other parts have to
        // disappear.
        for (std::size_t k = f + 1; k <= i; ++k) piece[k].removed = true;
        // As a quoted name of a single part it passes through process unchanged: it is not
        // compared with keywords, and there are no dotted parts left to join.
        piece[f].kind = TokenKind::QuotedName;
        piece[f].text = quoted(name);
        if (target_.realSchemas) {
            // The schema's function: "package.member", or the member itself when there is no package.
            const std::size_t dot = name.find('.');
            // With real schemas darvo.pkg.proc becomes darvo."pkg.proc", and darvo.proc becomes
            // darvo."proc". Without them the full name stays one quoted name, "darvo.pkg.proc".
            if (dot != std::string::npos && isErpSchema(std::string_view(name).substr(0, dot)))
                piece[f].text = name.substr(0, dot) + "." + quoted(name.substr(dot + 1));
        }
        if (after >= end) piece[f].after += "()";
        Toks call;
        // The call runs as a SELECT of the function, so its arguments are translated like those of
        // any other query.
        call.push_back(Token{TokenKind::Word, "SELECT", {}, {}, false});
        call.push_back(Token{TokenKind::Space, " ", {}, {}, false});
        for (auto& tk : piece) call.push_back(std::move(tk));
        plan_.statements.push_back(statement(std::move(call)));
        // statement() marks this SELECT as a query and selectHints gives it one hint, but a
        // procedure call has no rows to hand to the caller. The names need no clearing, since
        // selectNames enters nothing when there is no FROM.
        plan_.statements.back().returnsRows = false;
        plan_.statements.back().hints.clear();
    }

    // A SELECT anywhere, even in a subquery among the values, gives false. The identity is asked
    // for only where the text shows a plain INSERT of VALUES.
    static bool insertsValues(const Toks& t, std::size_t f, std::size_t end) {
        bool values = false;
        for (std::size_t i = f; i < end; ++i) {
            if (isWord(t[i], "SELECT")) return false;
            if (isWord(t[i], "VALUES")) values = true;
        }
        return values;
    }

    // The alias of each select-list item as written; "" for an item without one (a column keeps its declared name).
    // Stops at a "*" (the names after it are the engine's).
    static std::vector<std::string> selectNames(const Toks& t, std::size_t f, std::size_t end) {
        // Collects the positions of each item's tokens and, at the comma or FROM that ends the
        // item, looks at the last two. "SELECT a, b AS total, c.d x FROM t" gives "", "total",
        // "x".
        std::vector<std::string> names;
        if (!isWord(t[f], "SELECT")) return names;
        std::size_t i = nextSig(t, f, end);
        if (at(t, i, end, "DISTINCT") || at(t, i, end, "ALL") || at(t, i, end, "UNIQUE")) i = nextSig(t, i, end);
        std::vector<std::size_t> item;
        int depth = 0;
        for (; i < end; i = nextSig(t, i, end)) {
            const Token& tk = t[i];
            if (depth == 0 && (isWord(tk, "FROM") || isPunct(tk, ","))) {
                if (item.empty()) return names;
                const Token& last = t[item.back()];
                if (isPunct(last, "*")) return names;
                std::string name;
                // The END of a CASE and a trailing NULL look like names in the last place but are
                // part of the expression.
                if (isName(last) && !isWord(last, "END") && !isWord(last, "NULL")) {
                    // What comes before decides whether the last name is an alias. After AS, a
                    // closing parenthesis, another name or a literal it is one. After an operator,
                    // as b in "a || b", or after a dot, as d in "c.d", it belongs to the
                    // expression.
                    const Token* prev = item.size() > 1 ? &t[item[item.size() - 2]] : nullptr;
                    if (prev && (isWord(*prev, "AS") || isPunct(*prev, ")") || isName(*prev) ||
                                 prev->kind == TokenKind::String || prev->kind == TokenKind::Number))
                        name = bareName(last);
                }
                names.push_back(std::move(name));
                if (isWord(tk, "FROM")) return names;
                item.clear();
                continue;
            }
            if (isPunct(tk, "(")) ++depth;
            if (isPunct(tk, ")")) --depth;
            item.push_back(i);
        }
        // Without a FROM the last item is not entered, so the list can be shorter than the row. A
        // reader must not expect an entry for each column.
        return names;
    }

    // Guesses the type of each column from the first token of its item. "TO_DATE(:d, 'YYYY'),
    // COUNT(*), a" gives DateTime, Integer and Unknown. The hints go by position, so they stop
    // where a star makes positions uncertain.
    static std::vector<FieldType> selectHints(const Toks& t, std::size_t f, std::size_t end) {
        std::vector<FieldType> hints;
        std::size_t i = f;
        if (!isWord(t[i], "SELECT")) return hints;  // WITH ...: no hints
        i = nextSig(t, i, end);
        if (at(t, i, end, "DISTINCT") || at(t, i, end, "ALL") || at(t, i, end, "UNIQUE")) i = nextSig(t, i, end);
        bool itemStart = true, concat = false;
        FieldType hint = FieldType::Unknown;
        int depth = 0;
        for (; i < end; i = nextSig(t, i, end)) {
            const Token& tk = t[i];
            if (depth == 0 && (isWord(tk, "FROM") || isPunct(tk, ","))) {
                // A top-level "||" outweighs the first token: LENGTH(a) || 'x' starts as Integer
                // but yields text.
                hints.push_back(concat ? FieldType::String : hint);
                if (isWord(tk, "FROM")) return hints;
                itemStart = true;
                concat = false;
                hint = FieldType::Unknown;
                continue;
            }
            if (isPunct(tk, "(")) ++depth;
            if (isPunct(tk, ")")) --depth;
            if (depth == 0 && isPunct(tk, "||")) concat = true;
            if (isPunct(tk, "*") && depth == 0) {
                // What follows tells a star from a multiplication. In "qty * price" a name follows
                // and the item goes on. The star in COUNT(*) is at depth 1 and never gets here.
                std::size_t n = nextSig(t, i, end);
                if (n >= end || isWord(t[n], "FROM") || isPunct(t[n], ","))
                    return hints;  // "*" or "t.*": the columns after it are not known here
            }
            if (itemStart) {
                itemStart = false;
                if (tk.kind == TokenKind::String) hint = FieldType::String;
                if (tk.kind == TokenKind::Word) {
                    std::string w = upperAscii(tk.text);
                    static constexpr std::string_view kDates[] = {"SYSDATE", "TO_DATE", "ADD_MONTHS", "LAST_DAY",
                                                                  "CURRENT_DATE", "SYSTIMESTAMP"};
                    static constexpr std::string_view kTexts[] = {"TO_CHAR", "SUBSTR", "UPPER", "LOWER", "TRIM",
                                                                  "LTRIM", "RTRIM", "LPAD", "RPAD", "REPLACE"};
                    static constexpr std::string_view kInts[] = {"COUNT", "LENGTH", "ROWNUM", "INSTR"};
                    for (auto d : kDates)
                        if (w == d) hint = FieldType::DateTime;
                    for (auto d : kTexts)
                        if (w == d) hint = FieldType::String;
                    for (auto d : kInts)
                        if (w == d) hint = FieldType::Integer;
                }
            }
        }
        // A query without FROM ends here, and its last item still gets a hint.
        hints.push_back(concat ? FieldType::String : hint);
        return hints;
    }

    // One level of a statement (the whole statement, or the inside of a pair of parentheses).
    // `query`: the outermost level of a query, whose rows reach the cursor.
    void process(Toks& t, std::size_t b, std::size_t e, bool query = false) {
        // All of this state belongs to one level. A pair of parentheses is handled by a call of
        // its own with fresh state, so a subquery's ORDER BY or rownum limit does not leak into
        // the query around it.
        Clause clause = Clause::None;
        bool expectTable = false, compound = false, grouped = false;
        std::size_t selectIdx = npos, orderIdx = npos;
        std::vector<std::size_t> selectRownums;
        std::string limit;
        std::vector<std::size_t> concats;
        // nextSig looks strictly after its start, so the walk begins one before b in order to
        // include b itself.
        for (std::size_t i = nextSig(t, b == 0 ? npos : b - 1, e); i < e; i = nextSig(t, i, e)) {
            Token& tk = t[i];
            if (tk.kind == TokenKind::Punct) {
                if (tk.text == "(") {
                    std::size_t close = matching(t, i, e);
                    std::size_t in = nextSig(t, i, close);
                    if (in < close && isPunct(t[in], "+") && nextSig(t, in, close) == close)
                        unsupported("(+) outer join");
                    // The inside is fully translated before the walk jumps to the closing
                    // parenthesis. Operands wrapped later at this level therefore already hold
                    // their final text.
                    process(t, i + 1, close);
                    i = close;
                    expectTable = false;
                } else if (tk.text == ")") {
                    throw Error("SQL: unbalanced parentheses");
                } else if (tk.text == "@") {
                    unsupported("database link (@)");
                } else if (tk.text == ":=") {
                    unsupported("PL/SQL assignment (:=)");
                } else if (tk.text == ",") {
                    // In "FROM a, b" the comma announces another table. In a select list or a SET
                    // it does not.
                    expectTable = clause == Clause::From;
                } else if (tk.text == "||") {
                    // Only noted here. The operands are wrapped after the walk, once both sides
                    // have been translated.
                    concats.push_back(i);
                }
                continue;
            }
            if (tk.kind == TokenKind::String) {
                // The X must touch the literal, with no blank between them. An empty binary
                // literal is not Oracle's empty text, so X'' does not become NULL.
                bool blobLiteral = i > 0 && isWord(t[i - 1], "X");
                if (tk.text == "''" && !blobLiteral) tk.text = "NULL";  // Oracle's empty text is Null
                if (blobLiteral && !target_.hexLiterals) {
                    t[i - 1].removed = true;
                    // X'0AFF' becomes '\x0AFF'::bytea. The X is removed and the quotes are rebuilt
                    // around the digits.
                    tk.text = "'\\x" + tk.text.substr(1, tk.text.size() - 2) + "'::bytea";
                }
                continue;
            }
            if (!isName(tk)) continue;
            std::size_t prev = prevSig(t, i, b);
            std::size_t next = nextSig(t, i, e);
            bool dotted = next < e && isPunct(t[next], ".");
            // Keywords count only as bare words. Next to a dot the same word is part of a name, as
            // in t.ORDER, and is left to the name handling below.
            if (tk.kind == TokenKind::Word && !dotted && !(prev != npos && isPunct(t[prev], "."))) {
                std::string w = upperAscii(tk.text);
                if (w == "SELECT") {
                    clause = Clause::Select;
                    // Keeps the first SELECT of the level, because the wrapper for a limit with
                    // ORDER BY has to open in front of it.
                    if (selectIdx == npos) selectIdx = i;
                    continue;
                }
                if (w == "FROM") { clause = Clause::From; expectTable = true; continue; }
                if (w == "WHERE") { clause = Clause::Where; continue; }
                if (w == "GROUP") { clause = Clause::Group; grouped = true; continue; }
                if (w == "HAVING") { clause = Clause::Other; continue; }
                if (w == "ORDER") { clause = Clause::Order; orderIdx = i; continue; }
                if (w == "UNION" || w == "INTERSECT" || w == "EXCEPT" || w == "MINUS") {
                    if (w == "MINUS") tk.text = "EXCEPT";
                    compound = true;
                    clause = Clause::None;
                    continue;
                }
                if (w == "JOIN") { expectTable = true; continue; }
                if (w == "ON" || w == "USING") { expectTable = false; continue; }
                if (w == "UPDATE" || w == "DELETE") { expectTable = true; continue; }
                if (w == "INTO" || w == "TABLE" || w == "INDEX" || w == "VIEW" || w == "REFERENCES") {
                    // Names after these words must not be given an alias: "INSERT INTO darvo.item"
                    // stays without one, unlike a table in FROM.
                    expectTable = false;
                    continue;
                }
                if (w == "SET") { clause = Clause::Set; expectTable = false; continue; }
                if (w == "CONNECT" || w == "PRIOR") unsupported("CONNECT BY");
                if (w == "START" && at(t, next, e, "WITH")) unsupported("START WITH");
                if (w == "FOR" && at(t, next, e, "UPDATE")) unsupported("SELECT ... FOR UPDATE");
                if (w == "RETURNING") unsupported("RETURNING");
                if (w == "IN" && atPunct(t, next, e, "(")) {
                    const std::size_t close = nextSig(t, next, e);
                    // The parenthesis right after the opening one means there are no values. It is
                    // refused here, with a message that names the construct.
                    if (close < e && isPunct(t[close], ")")) unsupported("an empty IN list");
                }
                if (w == "NVL" && atPunct(t, next, e, "(")) { tk.text = "coalesce"; continue; }
                if (w == "DECODE" && atPunct(t, next, e, "(") && !target_.oracleFunctions) {
                    // Only the frame of the call is rewritten. The walk then goes on into the
                    // arguments, so functions nested in them are translated too.
                    decodeAsCase(t, i, next, e);
                    continue;
                }
                if (w == "NVL2" && atPunct(t, next, e, "(") && !target_.oracleFunctions) {
                    nvl2AsCase(t, i, next, e);
                    continue;
                }
                if (!target_.oracleFunctions && atPunct(t, next, e, "(") && withOracleMeaning(w)) {
                    // TO_CHAR is among these names, so the date mask shortcut below is reached
                    // only for a target that has Oracle's functions.
                    tk.text = "darvo_oracle." + lowerAscii(w);
                    continue;
                }
                if (w == "TO_CHAR" && atPunct(t, next, e, "(")) {
                    if (target_.storedIsoDates) dateMaskByEngine(t, i, next, e);
                    continue;
                }
                if ((w == "SYSDATE" || w == "SYSTIMESTAMP" || w == "CURRENT_DATE") && !atPunct(t, next, e, "(")) {
                    tk.text = target_.clock;
                    continue;
                }
                if (w == "ROWNUM") {
                    // Remembered before rownum() rewrites it as a window function. After the walk,
                    // numberedByCursor may replace that text with something cheaper.
                    if (clause == Clause::Select) selectRownums.push_back(i);
                    rownum(t, i, b, e, clause, limit);
                    continue;
                }
                if (expectTable && clause == Clause::From) expectTable = false;  // a plain table name
                else if (expectTable) expectTable = false;
                continue;
            }
            // A name, possibly dotted.
            std::vector<std::size_t> parts{i};
            std::size_t j = i;
            for (;;) {
                std::size_t dot = nextSig(t, j, e);
                if (dot >= e || !isPunct(t[dot], ".")) break;
                std::size_t part = nextSig(t, dot, e);
                if (part >= e || !isName(t[part])) break;
                parts.push_back(part);
                j = part;
            }
            std::size_t after = nextSig(t, j, e);
            bool call = after < e && isPunct(t[after], "(");
            auto joined = [&](std::size_t count) {
                std::string s;
                for (std::size_t k = 0; k < count; ++k) {
                    if (k) s += '.';
                    s += lowerAscii(bareName(t[parts[k]]));
                }
                return s;
            };
            auto collapse = [&](std::string text) {
                for (std::size_t k = i + 1; k <= j; ++k) t[k].removed = true;
                tk.text = std::move(text);
            };
            std::string lastPart = upperAscii(bareName(t[parts.back()]));
            if (parts.size() >= 2 && (lastPart == "NEXTVAL" || lastPart == "CURRVAL")) {
                // DARVO.SEQ_ITEM.NEXTVAL becomes nextval('darvo.seq_item'): the last part names
                // the function and the others, in lower case, name the sequence.
                collapse(lowerAscii(lastPart) + "('" + joined(parts.size() - 1) + "')");
            } else if (parts.size() >= 2 && isErpSchema(bareName(tk)) && target_.realSchemas) {
                // A package member is a function of the schema named package.member.
                if (parts.size() > 3) unsupported("name with more than three parts");
                if (parts.size() == 3) {
                    // DARVO.PKG.FN becomes darvo."pkg.fn". A name of two parts needs no change
                    // here, since the schema exists on such a target.
                    collapse(lowerAscii(bareName(tk)) + "." +
                             quoted(lowerAscii(bareName(t[parts[1]])) + "." + lowerAscii(bareName(t[parts[2]]))));
                    if (!call) tk.after += "()";
                }
            } else if (parts.size() >= 2 && isErpSchema(bareName(tk))) {
                if (parts.size() > 3) unsupported("name with more than three parts");
                std::string bare = bareName(t[parts[1]]);
                // Without real schemas the dotted name is itself the object's name, so DARVO.ITEM
                // becomes the single quoted name "darvo.item".
                collapse(quoted(joined(parts.size())));
                if (parts.size() == 3) {
                    if (!call) tk.after += "()";  // a package function read like a column
                } else if (!call && expectTable) {
                    bool aliased = after < e && (isWord(t[after], "AS") || !endsTableRef(t[after]));
                    // Once the name is quoted as a whole, ITEM alone no longer refers to the
                    // table. "FROM DARVO.ITEM" becomes "FROM "darvo.item" AS ITEM", so a column
                    // written ITEM.ID still resolves. An alias already present is kept.
                    if (!aliased) tk.after += " AS " + bare;
                }
            }
            expectTable = false;
            // Skips the parts just handled, so that they are not read again as names or keywords.
            i = j;
        }
        // Must come before the limit is added. Both hang text after the last token, and LIMIT has
        // to follow the closing text of a wrapped operand.
        concatenations(t, b, e, concats);
        if (query && selectRownums.size() == 1 && !compound && !grouped && orderIdx == npos)
            numberedByCursor(t, selectIdx, selectRownums.front(), e);
        if (!limit.empty()) {
            if (compound) unsupported("rownum in a compound query");
            if (grouped) unsupported("rownum with GROUP BY");
            if (orderIdx == npos) {
                std::size_t last = prevSig(t, e, b);
                // The rownum condition has already been removed, so prevSig finds the last token
                // that is really written. "SELECT a FROM t WHERE ROWNUM <= 5" ends as "SELECT a
                // FROM t LIMIT 5".
                t[last].after += " LIMIT " + limit;
            } else {
                // Oracle numbers the rows before it sorts them: take the rows first, then sort. The rows are
                // materialized so the engine cannot move the sort inside the limit.
                t[selectIdx].before = "SELECT * FROM (WITH oracle_rownum AS MATERIALIZED (" + t[selectIdx].before;
                std::size_t beforeOrder = prevSig(t, orderIdx, b);
                // For "SELECT a FROM t WHERE ROWNUM <= 5 ORDER BY a" the inner part is "SELECT a
                // FROM t LIMIT 5", and "ORDER BY a" stays outside, behind the alias oracle_rows.
                t[beforeOrder].after += " LIMIT " + limit + ") SELECT * FROM oracle_rownum) AS oracle_rows";
                // Outside the wrapper the table aliases of the query are no longer visible, only
                // its output columns. "ORDER BY t.a" therefore loses its qualifier and becomes
                // "ORDER BY a".
                for (std::size_t k = nextSig(t, orderIdx, e); k < e; k = nextSig(t, k, e)) {
                    std::size_t dot = nextSig(t, k, e);
                    if (isName(t[k]) && dot < e && isPunct(t[dot], ".")) {
                        std::size_t col = nextSig(t, dot, e);
                        if (col < e && isName(t[col])) {
                            removeRange(t, k, dot);
                            k = col;
                        }
                    }
                }
            }
        }
    }

    // Oracle joins text skipping Nulls ('a' || NULL is 'a'), and a result of no characters is Null again.
    // Chains of simple operands (names, literals, parameters, calls, parenthesized groups) get that meaning;
    // anything else keeps the engine's.
    void concatenations(Toks& t, std::size_t b, std::size_t e, const std::vector<std::size_t>& ops) {
        // ops holds the positions of this level's "||" in rising order. Operators that share an
        // operand form one chain, so "a || b || c" gets a single nullif around three wrapped
        // operands.
        std::size_t k = 0;
        while (k < ops.size()) {
            std::vector<std::pair<std::size_t, std::size_t>> operands;
            auto left = operandBefore(t, ops[k], b);
            if (!left) { ++k; continue; }
            operands.push_back(*left);
            bool ok = true;
            for (;;) {
                auto right = operandAfter(t, ops[k], e);
                if (!right) { ok = false; break; }
                operands.push_back(*right);
                std::size_t n = nextSig(t, right->second, e);
                // The next operator stands right after this operand, so the chain goes on with it.
                if (k + 1 < ops.size() && ops[k + 1] == n) { ++k; continue; }
                break;
            }
            ++k;
            // One operand that is not simple leaves the whole chain as written. k has already
            // moved past the operators that were read.
            if (!ok) continue;
            for (auto [from, to] : operands) {
                // New text goes outside whatever the operand already carries. With loose types "a
                // || 'x'" becomes nullif(coalesce(a, '') || coalesce('x', ''), ''). Otherwise each
                // operand is also cast to TEXT.
                t[from].before = (target_.looseTypes ? "coalesce(" : "coalesce(CAST(") + t[from].before;
                t[to].after += target_.looseTypes ? ", '')" : " AS TEXT), '')";
            }
            t[operands.front().first].before = "nullif(" + t[operands.front().first].before;
            t[operands.back().second].after += ", '')";
        }
    }

    static std::optional<std::pair<std::size_t, std::size_t>> operandBefore(const Toks& t, std::size_t op, std::size_t b) {
        // Walks backwards from the operator and returns the first and last token of the operand,
        // both included. b is the start of the level, and the search does not go beyond it.
        std::size_t end = prevSig(t, op, b);
        if (end == npos) return std::nullopt;
        std::size_t start = end;
        if (isPunct(t[end], ")")) {
            int depth = 0;
            for (std::size_t j = end + 1; j-- > b;) {
                if (!significant(t[j]) || t[j].kind != TokenKind::Punct) continue;
                if (t[j].text == ")") ++depth;
                else if (t[j].text == "(" && --depth == 0) { start = j; break; }
            }
            if (depth != 0) return std::nullopt;
            std::size_t name = prevSig(t, start, b);
            // With no name before the parenthesis, or a keyword such as AND, the group itself is
            // the operand. With a name it is a call, and the name belongs to it.
            if (name == npos || !isName(t[name]) || isKeyword(t[name])) return std::pair{start, end};
            start = name;  // a call
        } else if (!isName(t[end]) && t[end].kind != TokenKind::String && t[end].kind != TokenKind::Number &&
                   !isMark(t[end])) {
            return std::nullopt;
        }
        // Takes in the qualifiers of a dotted name, so for "t.a ||" the operand starts at t and
        // not at a.
        if (isName(t[start]) && !isKeyword(t[start]))
            for (std::size_t dot = prevSig(t, start, b); dot != npos && isPunct(t[dot], ".");) {
                std::size_t part = prevSig(t, dot, b);
                if (part == npos || !isName(t[part])) break;
                start = part;
                dot = prevSig(t, start, b);
            }
        // A word such as END closes something larger than a simple operand, so the chain is left
        // alone.
        if (isKeyword(t[start])) return std::nullopt;
        return std::pair{start, end};
    }

    static std::optional<std::pair<std::size_t, std::size_t>> operandAfter(const Toks& t, std::size_t op, std::size_t e) {
        // The mirror of operandBefore: reads forwards from the operator, taking in dotted parts
        // and then the parentheses of a call.
        std::size_t start = nextSig(t, op, e);
        if (start >= e) return std::nullopt;
        std::size_t end = start;
        if (isPunct(t[start], "(")) return std::pair{start, matching(t, start, e)};
        if (isName(t[start])) {
            if (isKeyword(t[start])) return std::nullopt;
            for (;;) {
                std::size_t dot = nextSig(t, end, e);
                if (dot >= e || !isPunct(t[dot], ".")) break;
                std::size_t part = nextSig(t, dot, e);
                if (part >= e || !isName(t[part])) break;
                end = part;
            }
            std::size_t call = nextSig(t, end, e);
            if (call < e && isPunct(t[call], "(")) end = matching(t, call, e);
            return std::pair{start, end};
        }
        if (t[start].kind == TokenKind::String || t[start].kind == TokenKind::Number ||
            isMark(t[start]))
            return std::pair{start, end};
        return std::nullopt;
    }

    static bool isKeyword(const Token& t) {
        // A quoted name is never a keyword, whatever it spells.
        if (t.kind != TokenKind::Word) return false;
        static constexpr std::string_view kWords[] = {"SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "WHEN", "THEN",
                                                      "ELSE", "CASE", "END", "IN", "LIKE", "IS", "BETWEEN", "AS",
                                                      "ON", "SET", "BY", "HAVING", "DISTINCT", "ALL", "VALUES"};
        for (auto w : kWords)
            if (equalsNoCase(t.text, w)) return true;
        return false;
    }

    // The commas between the arguments of the call whose parentheses are at open and close.
    static std::vector<std::size_t> argumentCommas(const Toks& t, std::size_t open, std::size_t close) {
        // Commas inside nested calls are at a greater depth and are left out: for DECODE(a, f(b,
        // c), d) the result has two positions, not three.
        std::vector<std::size_t> commas;
        int depth = 0;
        for (std::size_t k = nextSig(t, open, close); k < close; k = nextSig(t, k, close)) {
            if (isPunct(t[k], "(")) ++depth;
            else if (isPunct(t[k], ")")) --depth;
            else if (depth == 0 && isPunct(t[k], ",")) commas.push_back(k);
        }
        return commas;
    }

    // DECODE(expr, search, result, ..., default) as CASE expr WHEN search THEN result ... ELSE default END, for an
    // engine without Oracle's function; with a Null search (which DECODE matches and CASE x WHEN does not), the
    // searched form below.
    static void decodeAsCase(Toks& t, std::size_t name, std::size_t open, std::size_t e) {
        const std::size_t close = matching(t, open, e);
        const std::vector<std::size_t> commas = argumentCommas(t, open, close);
        // n commas separate n + 1 arguments, so two commas are the smallest valid call.
        if (commas.size() < 2) unsupported("DECODE with fewer than three arguments");
        bool nullSearch = false;
        // The searches lie between commas j - 1 and j for odd j. In DECODE(x, 1, 'a', 2, 'b', 'z')
        // these are 1 and 2. The default follows the last comma and is never taken for a search.
        for (std::size_t j = 1; j < commas.size(); j += 2) {
            const std::size_t search = nextSig(t, commas[j - 1], close);
            const std::size_t after = nextSig(t, search, close);
            // The NULL must be the whole search. It is also looked for as '' because the arguments
            // have not been walked yet, and process turns '' into NULL only later.
            if ((isWord(t[search], "NULL") || t[search].text == "''") && after == commas[j]) nullSearch = true;
        }
        if (nullSearch) {
            // DECODE finds a Null as equal to a Null search, which CASE x WHEN never does: the value is named once
            // and compared with IS NOT DISTINCT FROM.
            // The call's parentheses stay, so that what reads the call later (a concatenation) still finds them.
            const std::string when = " WHEN darvo_decoded IS NOT DISTINCT FROM ";
            // DECODE(x, NULL, 'a', 'z') becomes (WITH darvo_decode(darvo_decoded) AS (SELECT(x))
            // SELECT CASE WHEN darvo_decoded IS NOT DISTINCT FROM NULL THEN 'a' ELSE 'z' END FROM
            // darvo_decode). The parenthesis opened in this text is closed by the call's own.
            t[name].text = "(WITH darvo_decode(darvo_decoded) AS (SELECT";
            for (std::size_t j = 0; j < commas.size(); ++j) {
                t[commas[j]].removed = true;
                const bool last = j + 1 == commas.size();
                if (j == 0) t[commas[j]].after = ")) SELECT CASE" + when;
                else if (j % 2 == 0) t[commas[j]].after = last ? " ELSE " : when;
                else t[commas[j]].after = " THEN ";
            }
            t[close].before += " END FROM darvo_decode";
            return;
        }
        t[name].text = "CASE";
        t[open].removed = true;
        t[open].after = " " + t[open].after;
        for (std::size_t j = 0; j < commas.size(); ++j) {
            t[commas[j]].removed = true;
            const bool last = j + 1 == commas.size();
            // A last comma at an even index introduces the default. DECODE(s, 1, 'A', 'B') gives
            // CASE s WHEN 1 THEN 'A' ELSE 'B' END, while DECODE(s, 1, 'A') has no such comma and
            // gets no ELSE.
            if (j % 2 == 0) t[commas[j]].after = last ? " ELSE " : " WHEN ";
            else t[commas[j]].after = " THEN ";
        }
        t[close].removed = true;
        t[close].after = " END" + t[close].after;
    }

    // NVL2(a, b, c) as CASE WHEN (a) IS NOT NULL THEN b ELSE c END, for an engine without Oracle's function.
    static void nvl2AsCase(Toks& t, std::size_t name, std::size_t open, std::size_t e) {
        const std::size_t close = matching(t, open, e);
        const std::vector<std::size_t> commas = argumentCommas(t, open, close);
        if (commas.size() != 2) unsupported("NVL2 without three arguments");
        // The parenthesis opened in this text is closed at the first comma, so IS NOT NULL applies
        // to the whole first argument even when it is an expression.
        t[name].text = "CASE WHEN (";
        t[open].removed = true;
        t[commas[0]].removed = true;
        t[commas[0]].after = ") IS NOT NULL THEN " + t[commas[0]].after;
        t[commas[1]].removed = true;
        t[commas[1]].after = " ELSE " + t[commas[1]].after;
        t[close].removed = true;
        t[close].after = " END" + t[close].after;
    }

    // Oracle functions the server has with other meanings (or not at all): the backend's own, which it creates in
    // the schema darvo_oracle.
    static bool withOracleMeaning(std::string_view upperName) {
        // The names are in upper case and compared exactly, so the caller has to pass the word
        // already in upper case.
        static constexpr std::string_view kNames[] = {"TRUNC",  "ADD_MONTHS", "LAST_DAY", "SUBSTR",
                                                      "TO_CHAR", "TO_DATE",   "TO_NUMBER", "REPLACE"};
        for (auto n : kNames)
            if (upperName == n) return true;
        return false;
    }

    // rownum as a whole item of a plain query's select list numbers the rows in the order they are fetched: the
    // cursor counts them, which spares the engine the window function's temporary table on every run.
    void numberedByCursor(Toks& t, std::size_t selectIdx, std::size_t at, std::size_t e) {
        std::size_t first = nextSig(t, selectIdx, e);
        // The row numbers make each row different before duplicates are removed. Counting at the
        // cursor would number the rows left afterwards, so these queries are not touched.
        if (isWord(t[first], "DISTINCT") || isWord(t[first], "UNIQUE")) return;
        if (isWord(t[first], "ALL")) first = nextSig(t, first, e);
        std::size_t prev = prevSig(t, at, selectIdx);
        // rownum must open its item and may be followed only by an alias. "ROWNUM + 1" keeps the
        // window function, since the cursor can supply the number but not the sum.
        if (at != first && !isPunct(t[prev], ",")) return;
        std::size_t next = nextSig(t, at, e);
        if (next < e && isWord(t[next], "AS")) next = nextSig(t, next, e);
        if (next < e && (t[next].kind == TokenKind::QuotedName ||
                         (t[next].kind == TokenKind::Word && !isWord(t[next], "FROM"))))
            next = nextSig(t, next, e);
        if (next < e && !isPunct(t[next], ",") && !isWord(t[next], "FROM")) return;
        // Counts the commas at depth 0 ahead of rownum, which gives its column index from 0: in
        // "SELECT a, f(b, c), ROWNUM FROM t" it is 2.
        int item = 0, depth = 0;
        for (std::size_t k = first; k < at; k = nextSig(t, k, e)) {
            if (isPunct(t[k], "(")) ++depth;
            else if (isPunct(t[k], ")")) --depth;
            else if (depth == 0 && isPunct(t[k], ",")) ++item;
        }
        // The column stays in place as NULL for the cursor to fill. The " AS ROWNUM" that rownum()
        // may have hung after the token is still written, so the column keeps its name.
        t[at].text = "NULL";
        rownumColumn_ = item;
    }

    // TO_CHAR(column, 'YYYYMMDD') and the like, with a literal mask of numeric date elements: the engine formats
    // the stored ISO date itself, which spares a call into the library for every row.
    static void dateMaskByEngine(Toks& t, std::size_t name, std::size_t open, std::size_t e) {
        // Whenever the call does not fit the pattern, the method returns before changing anything
        // and TO_CHAR stays as written.
        std::size_t close = matching(t, open, e);
        std::size_t k = nextSig(t, open, close);
        // The first argument must be a column, with or without qualifiers. An expression or a
        // nested call is left to TO_CHAR.
        if (k >= close || !isName(t[k])) return;
        for (k = nextSig(t, k, close); k < close && isPunct(t[k], ".");) {
            k = nextSig(t, k, close);
            if (k >= close || !isName(t[k])) return;
            k = nextSig(t, k, close);
        }
        if (k >= close || !isPunct(t[k], ",")) return;
        const std::size_t comma = k;
        const std::size_t mask = nextSig(t, comma, close);
        if (mask >= close || t[mask].kind != TokenKind::String || nextSig(t, mask, close) != close) return;
        const std::optional<std::string> format = strftimeFormat(t[mask].text);
        if (!format) return;
        t[name].text = "strftime";
        // The engine's function takes the format first, so the arguments swap places: TO_CHAR(d,
        // 'YYYY-MM') becomes strftime('%Y-%m', d). The old comma and mask are then removed.
        t[open].after = "'" + *format + "', " + t[open].after;
        removeRange(t, comma, mask);
    }

    // The engine's format for an Oracle date mask literal made of YYYY MM DD HH24 MI SS and separators only.
    static std::optional<std::string> strftimeFormat(std::string_view literal) {
        // The literal still has its quotes, so fewer than three characters means an empty mask. A
        // quote inside the mask is refused because the format is later put between quotes as it
        // is.
        if (literal.size() < 3 || literal.substr(1, literal.size() - 2).find('\'') != std::string_view::npos)
            return std::nullopt;
        // Upper case lets a mask written as 'yyyymm' match the same elements.
        const std::string mask = upperAscii(literal.substr(1, literal.size() - 2));
        static constexpr std::pair<std::string_view, std::string_view> kElements[] = {
            {"YYYY", "%Y"}, {"MM", "%m"}, {"DD", "%d"}, {"HH24", "%H"}, {"MI", "%M"}, {"SS", "%S"}};
        std::string out;
        for (std::size_t i = 0; i < mask.size();) {
            if (std::string_view("/-:. ").find(mask[i]) != std::string_view::npos) {
                out += mask[i++];
                continue;
            }
            // Matches one element at the current position: 'DD/MM/YYYY HH24:MI' is read piece by
            // piece into '%d/%m/%Y %H:%M'.
            const auto* element = std::find_if(std::begin(kElements), std::end(kElements),
                                               [&](const auto& el) { return mask.compare(i, el.first.size(), el.first) == 0; });
            if (element == std::end(kElements)) return std::nullopt;
            // A longer element (DDD, MON, SSSSS, YYYYY) leaves letters that match nothing here.
            i += element->first.size();
            out += element->second;
        }
        if (out.empty()) return std::nullopt;
        return out;
    }

    void rownum(Toks& t, std::size_t i, std::size_t b, std::size_t e, Clause clause, std::string& limit) {
        std::size_t next = nextSig(t, i, e);
        if (clause == Clause::Select) {
            // The numbering used when the cursor cannot do it. process may still replace this text
            // after the walk.
            t[i].text = "row_number() OVER ()";
            // Named ROWNUM like Oracle's column when it is a whole item without an alias.
            bool wholeItem = next >= e || isPunct(t[next], ",") || isWord(t[next], "FROM");
            if (wholeItem) t[i].after += " AS ROWNUM";
            return;
        }
        // In a WHERE clause rownum is turned into a limit, and limit receives its text. Elsewhere,
        // as in ORDER BY or HAVING, there is no such form.
        if (clause != Clause::Where) unsupported("rownum outside the select list and the WHERE clause");
        std::size_t prev = prevSig(t, i, b);
        std::size_t op = next;
        std::size_t value = nextSig(t, op, e);
        std::size_t follow = nextSig(t, value, e);
        bool prevOk = prev != npos && (isWord(t[prev], "WHERE") || isWord(t[prev], "AND"));
        bool opOk = op < e && t[op].kind == TokenKind::Punct && (t[op].text == "<=" || t[op].text == "<" || t[op].text == "=");
        bool valueOk = value < e && (t[value].kind == TokenKind::Number ||
                                     isMark(t[value]));
        bool followOk = follow >= e || isWord(t[follow], "AND") || isWord(t[follow], "ORDER");
        // The condition must stand by itself between WHERE or AND and the next AND, ORDER or the
        // end. After OR a limit would cut rows that the other side allows. A second rownum
        // condition is refused, since limit holds only one.
        if (!prevOk || !opOk || !valueOk || !followOk || !limit.empty())
            unsupported("rownum condition other than \"rownum <= n\" joined by AND");
        const std::string& v = t[value].text;
        if (t[op].text == "<=") limit = v;
        else if (t[op].text == "<") limit = "(" + v + ")-1";
        else if (v == "1") limit = "1";
        else unsupported("rownum = " + v);
        // The condition goes together with one connecting word. "WHERE a = 1 AND ROWNUM <= 5"
        // loses the AND before it, "WHERE ROWNUM <= 5 AND a = 1" loses the AND after it, and a
        // condition that stands alone takes WHERE with it.
        if (isWord(t[prev], "AND")) {
            removeRange(t, prev, value);
        } else if (follow < e && isWord(t[follow], "AND")) {
            removeRange(t, i, follow);
        } else {
            removeRange(t, prev, value);
        }
    }

    Plan& plan_;
    const Target& target_;
    // Maps the upper-case name of a parameter to its number, which starts at 1 and is its place in
    // plan_.params.
    std::unordered_map<std::string, std::size_t> index_;
    int rownumColumn_ = -1;
};

}  // namespace

// Compares without regard to case and expects a name without quotes, which is why callers pass it
// through bareName first.
bool isErpSchema(std::string_view name) {
    static constexpr std::string_view kSchemas[] = {"DARVO",     "DARVO_FIN", "DARVO_MAT", "DARVO_FIS",
                                                    "DARVO_VEN", "DARVO_GER", "DARVO_COOP"};
    for (auto s : kSchemas)
        if (equalsNoCase(name, s)) return true;
    return false;
}

// Returns the same object on each call. The two-argument cachedPlan depends on that, because it
// recognizes this target by its address.
const Target& sqliteTarget() {
    static const Target target;
    return target;
}

Plan translate(std::string_view sql) { return translate(sql, sqliteTarget()); }

Plan translate(std::string_view sql, const Target& target) {
    Plan plan;
    Translator tr(plan, target);
    Toks t = tokenize(sql);
    // Has to come before the split into block or statement, so that a name used in two statements
    // of a block gets one number.
    tr.numberParams(t);
    std::size_t f = nextSig(t, npos, t.size());
    // Tested apart from the block case, because a text that starts with DECLARE does not begin
    // with BEGIN and would otherwise go to statement().
    if (f < t.size() && isWord(t[f], "DECLARE")) unsupported("PL/SQL DECLARE section");
    if (f < t.size() && isBlockBegin(t, f, t.size())) {
        tr.block(t, f);
    } else {
        plan.statements.push_back(tr.statement(std::move(t)));
    }
    return plan;
}

namespace {

using PlanCache = std::unordered_map<std::string, std::shared_ptr<const Plan>>;

std::shared_ptr<const Plan> cachedIn(PlanCache& cache, const std::string& sql, const Target& target) {
    auto it = cache.find(sql);
    if (it != cache.end()) return it->second;
    // A text that cannot be translated throws here, before anything is stored, so the failure
    // repeats on the next call.
    auto plan = std::make_shared<const Plan>(translate(sql, target));
    // Statements with nothing to run (SET ROLE) are not kept: their text may carry a password.
    bool runs = false;
    for (const auto& st : plan->statements) runs = runs || st.kind != Statement::Kind::Nothing;
    if (!runs) return plan;
    // The cache is emptied as a whole at 1000 entries instead of dropping single ones. Plans still
    // held by callers stay alive through their shared pointers.
    if (cache.size() >= 1000) cache.clear();
    cache.emplace(sql, plan);
    return plan;
}

}  // namespace

std::shared_ptr<const Plan> cachedPlan(const std::string& sql) {
    // Each thread has its own cache, so no lock is needed. The price is that each thread
    // translates a text once for itself.
    thread_local PlanCache cache;
    return cachedIn(cache, sql, sqliteTarget());
}

std::shared_ptr<const Plan> cachedPlan(const std::string& sql, const Target& target) {
    if (&target == &sqliteTarget()) return cachedPlan(sql);
    // The caches are keyed by the target's address, not its contents. A target passed here must
    // therefore stay alive and unchanged for as long as threads use it, or plans made for other
    // settings would be returned.
    thread_local std::unordered_map<const Target*, PlanCache> caches;
    return cachedIn(caches[&target], sql, target);
}

// Splits at the same separators that checkSingle refuses, so a trigger or a PL/SQL block comes out
// whole, with its inner ';' kept. The separating ';' is not part of the result.
std::vector<std::string> splitScript(std::string_view script) {
    Toks t = tokenize(script);
    std::vector<std::size_t> ends = separators(t);
    // The end of the text acts as a last separator, so a final statement without ';' is not lost.
    ends.push_back(t.size());
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end : ends) {
        std::string text;
        bool hasSql = false;
        for (std::size_t i = start; i < end; ++i) {
            hasSql = hasSql || significant(t[i]);
            // The tokenizer drops the colon from a parameter's text, so it is put back to give the
            // statement as it was written.
            if (t[i].kind == TokenKind::Param) text += ':';
            text += t[i].text;
        }
        // A piece holding only blanks or comments is dropped, such as what follows the last ';'.
        // Comments next to real SQL stay in its text.
        if (hasSql) out.push_back(std::move(text));
        start = end + 1;
    }
    return out;
}

}  // namespace darvo::db::sqlite
