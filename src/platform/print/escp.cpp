/*
 * Turns a Job into ESC/P bytes and such bytes back into a Job. Writer tracks pitch, weight and
 * head position to send commands only when these must change; Reader keeps the matching state
 * while it works through the bytes. The data carries places but no column labels, so both sides
 * count them by one rule: the first character after a line start, a move or a change of look is
 * labelled from its position, and the following ones count on. That rule has to change on both
 * sides together, or labels stop surviving the round trip.
 */
#include "platform/print/escp.h"

#include <QList>
#include <QString>

#include "platform/errors.h"
#include "platform/text/utf8.h"

namespace darvo::print {
namespace {

constexpr char ESC = 0x1B, SI = 0x0F, DC2 = 0x12, CR = 0x0D, LF = 0x0A, FF = 0x0C;
constexpr int kMaxFormLines = 127;  // ESC C takes 1 to 127 lines

// Bytes 0x80..0xFF of the two IBM PC tables.
constexpr char32_t kPC850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};
constexpr char32_t kPC860[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E3, 0x00E0, 0x00C1, 0x00E7, 0x00EA, 0x00CA, 0x00E8, 0x00CD, 0x00D4,
    0x00EC, 0x00C3, 0x00C2, 0x00C9, 0x00C0, 0x00C8, 0x00F4, 0x00F5, 0x00F2, 0x00DA, 0x00F9, 0x00CC, 0x00D5,
    0x00DC, 0x00A2, 0x00A3, 0x00D9, 0x20A7, 0x00D3, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00D2, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Null means no characters above 0x7F: codePageByte then finds none, and Reader::character rejects
// such a byte.
const char32_t* table(CodePage codePage) {
    switch (codePage) {
        case CodePage::PC850: return kPC850;
        case CodePage::PC860: return kPC860;
        case CodePage::Ascii: return nullptr;
    }
    return nullptr;
}

// The table's number in ESC ( t.
char tableId(CodePage codePage) { return codePage == CodePage::PC860 ? 7 : 3; }

bool printableAscii(char32_t c) { return c >= 0x20 && c < 0x7F; }

// Gives exactly one byte per character, which writeRun relies on when it advances x_. The table is
// tried before accents are dropped, so ã goes out as 0xC6 in PC850 and 0x84 in PC860, and becomes
// a plain a with Ascii.
char byteFor(char32_t c, CodePage codePage) {
    if (printableAscii(c)) return static_cast<char>(c);
    if (unsigned char b = codePageByte(codePage, c)) return static_cast<char>(b);
    char32_t plain = withoutAccents(c);
    return printableAscii(plain) ? static_cast<char>(plain) : '?';
}

// Nearest column of a place, counted in the default pitch.
int columnAt(int x, int defaultWidth) { return (x + defaultWidth / 2) / defaultWidth + 1; }

class Writer {
public:
    Writer(const EscpOptions& options) : options_(options) {}

    std::string write(const Job& job) {
        // The reset brings the printer to the state pitch_ and bold_ start from; without it
        // setLook could skip a command that is needed.
        out_ += ESC;
        out_ += '@';
        if (options_.codePage != CodePage::Ascii) {
            // Table 1 becomes the chosen IBM table, then gets selected; ESC 6 makes 0x80..0x9F print.
            out_ += std::string{ESC, '(', 't', 3, 0, 1, tableId(options_.codePage), 0};
            out_ += std::string{ESC, 't', 1, ESC, '6'};
        }
        const PageGeometry* previous = nullptr;
        for (const Page& page : job.pages) {
            const PageGeometry& g = page.geometry();
            if (g.lines < 1 || g.lines > kMaxFormLines)
                throw Error("Formulário de " + std::to_string(g.lines) + " linhas: a impressora aceita de 1 a " +
                            std::to_string(kMaxFormLines) + " linhas.");
            // Spacing and length stay in force across form feeds, so they go out for the first
            // page and then only on a change.
            if (!previous || previous->lines != g.lines || previous->lpi != g.lpi) {
                out_ += std::string{ESC, g.lpi == LinesPerInch::Eight ? '0' : '2'};
                // ESC C counts lines in the spacing in force and makes the current line the top of the form.
                out_ += std::string{ESC, 'C', static_cast<char>(g.lines)};
            }
            previous = &g;
            writePage(page);
        }
        return std::move(out_);
    }

private:
    void writePage(const Page& page) {
        const PageGeometry& g = page.geometry();
        int last = 0;
        for (int n = 1; n <= g.lines; ++n)
            if (!page.glyphs(n).empty()) last = n;
        for (int n = 1; n <= last; ++n) {
            if (n > 1) out_ += std::string{CR, LF};
            x_ = 0;
            labelValid_ = false;
            for (const Run& run : page.runs(n)) writeRun(run, g);
        }
        if (last > 0) out_ += CR;
        out_ += FF;
    }

    // The four pitches come from two switches: ESC P or M picks 10 or 12 cpi, and DC2 or SI turns
    // condensed off or on, so Cpi20 is ESC M SI. Reader drops its label count at these commands,
    // so labelValid_ has to be cleared whenever one is sent.
    void setLook(Pitch pitch, bool bold) {
        if (pitch != pitch_) {
            bool elite = pitch == Pitch::Cpi12 || pitch == Pitch::Cpi20;
            bool condensed = pitch == Pitch::Cpi17 || pitch == Pitch::Cpi20;
            out_ += std::string{ESC, elite ? 'M' : 'P', condensed ? SI : DC2};
            pitch_ = pitch;
            labelValid_ = false;
        }
        if (bold != bold_) {
            out_ += std::string{ESC, bold ? 'E' : 'F'};
            bold_ = bold;
            labelValid_ = false;
        }
    }

    // Moves to the run's place so that a reader counts the run's first character at the run's column.
    void moveTo(const Run& run, const PageGeometry& g) {
        int dw = charWidth(g.pitch);
        // The label Reader would give the next character. Being at the right x is not enough to
        // stay put: if this label differs from run.column, a command has to break the count.
        int expected = labelValid_ ? nextLabel_ : columnAt(x_, dw);
        if (x_ == run.x && expected == run.column) return;
        // Spaces can replace ESC $ only if they are one default column wide and both ends lie on
        // the column grid with matching labels. With 10 cpi as default, going from x 60 (next
        // label 6) to column 11 at x 120 takes five spaces, and Reader counts its label up to 11.
        bool onGrid = x_ % dw == 0 && run.x % dw == 0 && run.column == run.x / dw + 1;
        bool labelsFollow = !labelValid_ || nextLabel_ == x_ / dw + 1;
        if (pitch_ == g.pitch && run.x > x_ && onGrid && labelsFollow) {
            out_.append(static_cast<std::size_t>((run.x - x_) / dw), ' ');
        } else {
            // Rounds an odd place up: x 7 becomes 4, which is 8/120 inch, while rounding down
            // would land on a character that ends at 7. The low byte goes first, so x 600 is
            // position 300, sent as 44 and 1.
            int position = (run.x + 1) / 2;  // ESC $ counts 1/60 inch
            out_ += std::string{ESC, '$', static_cast<char>(position % 256), static_cast<char>(position / 256)};
            labelValid_ = false;
        }
        x_ = run.x;
    }

    void writeRun(const Run& run, const PageGeometry& g) {
        setLook(run.pitch, run.bold);
        moveTo(run, g);
        std::u32string text = utf8::decode(run.text);
        for (char32_t c : text) out_ += byteFor(c, options_.codePage);
        x_ += static_cast<int>(text.size()) * charWidth(run.pitch);
        labelValid_ = true;
        nextLabel_ = run.column + static_cast<int>(text.size());
    }

    const EscpOptions& options_;
    std::string out_;
    Pitch pitch_ = Pitch::Cpi10;  // what ESC @ leaves
    bool bold_ = false;
    int x_ = 0;
    bool labelValid_ = false;
    int nextLabel_ = 0;
};

// Walks the bytes once as a state machine. Characters wait in glyphs_ until the form feed, since a
// Page is built with the form length and spacing in force at that point.
class Reader {
public:
    Reader(std::string_view data, const EscpOptions& options, Pitch defaultPitch, int columns)
        : data_(data), options_(options), defaultPitch_(defaultPitch), columns_(columns) {}

    Job read() {
        while (at_ < data_.size()) {
            char c = data_[at_++];
            switch (c) {
                case ESC: command(); break;
                case SI: setCondensed(true); break;
                case DC2: setCondensed(false); break;
                case CR: x_ = 0; labelValid_ = false; break;
                case LF: ++line_; x_ = 0; labelValid_ = false; break;
                case FF: endPage(); break;
                default:
                    // The cast matters: where char is signed, bytes from 0x80 are negative and
                    // would pass for control codes.
                    if (static_cast<unsigned char>(c) < 0x20) fail("controle " + std::to_string(c));
                    character(static_cast<unsigned char>(c));
            }
        }
        // Data that ends without a form feed still yields its last page, but only if that page has
        // characters; after a final FF no empty page is added.
        if (!glyphs_.empty()) endPage();
        return std::move(job_);
    }

private:
    struct Placed {
        int line;
        Glyph glyph;
    };

    [[noreturn]] void fail(const std::string& what) const {
        throw Error("Dados de impressora inválidos na posição " + std::to_string(at_ - 1) + ": " + what);
    }

    unsigned char next() {
        if (at_ >= data_.size()) fail("comando incompleto");
        return static_cast<unsigned char>(data_[at_++]);
    }

    Pitch pitch() const {
        if (condensed_) return elite_ ? Pitch::Cpi20 : Pitch::Cpi17;
        return elite_ ? Pitch::Cpi12 : Pitch::Cpi10;
    }

    void setCondensed(bool on) {
        condensed_ = on;
        labelValid_ = false;
    }

    void command() {
        unsigned char c = next();
        switch (c) {
            case '@':
                elite_ = condensed_ = bold_ = false;
                lpi_ = LinesPerInch::Six;
                formLines_ = 66;
                labelValid_ = false;
                break;
            case 'P': elite_ = false; labelValid_ = false; break;
            case 'M': elite_ = true; labelValid_ = false; break;
            case SI: setCondensed(true); break;
            case 'E': bold_ = true; labelValid_ = false; break;
            case 'F': bold_ = false; labelValid_ = false; break;
            case '0': lpi_ = LinesPerInch::Eight; break;
            case '2': lpi_ = LinesPerInch::Six; break;
            case '6': case '7': break;
            case 'C': {
                unsigned char n = next();
                // A zero after ESC C introduces a length in inches, which is not supported.
                if (n == 0) fail("comprimento do formulário em polegadas");
                formLines_ = n;
                break;
            }
            case 't':
                if (next() != 1) fail("tabela de caracteres");
                break;
            case '(': {
                // The || reads the bytes from left to right. 3 and 0 are the low and high byte of
                // the length, covering the three bytes read next.
                if (next() != 't' || next() != 3 || next() != 0) fail("ESC (");
                unsigned char slot = next(), id = next(), high = next();
                if (slot != 1 || high != 0 || id != static_cast<unsigned char>(tableId(options_.codePage)))
                    fail("tabela de caracteres " + std::to_string(id));
                break;
            }
            case '$': {
                unsigned char low = next(), high = next();
                x_ = 2 * (low + 256 * high);
                labelValid_ = false;
                break;
            }
            default: fail("ESC " + std::string(1, static_cast<char>(c)));
        }
    }

    void character(unsigned char b) {
        char32_t c = b;
        if (b >= 0x80) {
            const char32_t* t = table(options_.codePage);
            if (!t) fail("byte " + std::to_string(b) + " sem tabela de caracteres");
            c = t[b - 0x80];
        }
        int width = charWidth(pitch());
        if (c != U' ') {
            int dw = charWidth(defaultPitch_);
            // Page::add does not check the width, so text past the right edge is stopped here. On
            // 80 columns of 10 cpi (960 units) a 10 cpi character fits at x 948 but not at 949.
            if (line_ > formLines_ || x_ + width > columns_ * dw) fail("texto fora do formulário");
            // Labels go up by one per character whatever its width: on a 10 cpi page, 17 cpi text
            // moved to x 120 gets 11 there and 12 at 127.
            int label = labelValid_ ? nextLabel_ : columnAt(x_, dw);
            glyphs_.push_back({line_, Glyph{x_, label, c, pitch(), bold_}});
            labelValid_ = true;
            nextLabel_ = label + 1;
        } else if (labelValid_) {
            ++nextLabel_;
        }
        x_ += width;
    }

    // Look, spacing and form length carry over to the next page; place and label count start
    // afresh. Characters are added in the order read, so a later one replaces an earlier one it
    // overlaps.
    void endPage() {
        Page page(PageGeometry{formLines_, columns_, defaultPitch_, lpi_});
        for (const Placed& p : glyphs_) page.add(p.line, p.glyph);
        job_.pages.push_back(std::move(page));
        glyphs_.clear();
        line_ = 1;
        x_ = 0;
        labelValid_ = false;
    }

    std::string_view data_;
    std::size_t at_ = 0;
    const EscpOptions& options_;
    Pitch defaultPitch_;
    int columns_;
    Job job_;
    std::vector<Placed> glyphs_;
    bool elite_ = false, condensed_ = false, bold_ = false;
    LinesPerInch lpi_ = LinesPerInch::Six;
    int formLines_ = 66;
    int line_ = 1;
    int x_ = 0;
    bool labelValid_ = false;
    int nextLabel_ = 0;
};

}  // namespace

unsigned char codePageByte(CodePage codePage, char32_t c) {
    if (c < 0x80) return static_cast<unsigned char>(c);
    const char32_t* t = table(codePage);
    if (!t) return 0;
    for (int k = 0; k < 128; ++k)
        if (t[k] == c) return static_cast<unsigned char>(0x80 + k);
    return 0;
}

// NFKD splits a letter from its marks: ã becomes a plus a tilde, and the a is kept. ½ falls apart
// into several characters and gives 0. The result can lie outside ASCII, so byteFor tests it
// again.
char32_t withoutAccents(char32_t c) {
    QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    char32_t base = 0;
    for (char32_t d : decomposed.toUcs4()) {
        if (QChar::isMark(d)) continue;
        if (base) return 0;  // more than one letter: not a plain letter with accents
        base = d;
    }
    return base;
}

std::string encodeEscp(const Job& job, const EscpOptions& options) { return Writer(options).write(job); }

// The options must name the code page the data was encoded with. Title and clippings are not in
// the data, so they come back empty.
Job decodeEscp(std::string_view data, const EscpOptions& options, Pitch defaultPitch, int columns) {
    return Reader(data, options, defaultPitch, columns).read();
}

}  // namespace darvo::print
