/*
 * Holds a page as one list of characters per line, sorted by physical place and free of overlaps,
 * and reads it back in several forms. place turns text into glyphs and drops what falls off the
 * paper, while add keeps the order and the overlap rule. runs joins neighbours into stretches of
 * text by their place, whereas at, lineText and text go by column label. captureText puts both
 * views into one listing.
 */
#include "platform/print/page.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/utf8.h"

namespace darvo::print {
namespace {

bool isBlank(char32_t c) {
    return c == U' ' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}
// Control characters would be printer commands on the wire: text from outside must never become one.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// glyphs() returns a reference, so a line off the form needs an empty list that outlives the call.
const std::vector<Glyph>& noGlyphs() {
    static const std::vector<Glyph> none;
    return none;
}

// Whether b continues a's run: same look, and placed where a's run would have put it.
bool continues(const Glyph& a, const Glyph& b) {
    // The distance in labels must match the distance on paper: at 10 cpi, labels 1 and 3 at x 0
    // and 24 continue, as 24 is 2 * 12, and runs() fills the gap with one blank.
    return a.pitch == b.pitch && a.bold == b.bold && b.column > a.column &&
           b.x - a.x == (b.column - a.column) * charWidth(a.pitch);
}

}  // namespace

int cpi(Pitch pitch) { return static_cast<int>(pitch); }

std::string Clipping::message() const {
    return "Texto cortado na linha " + std::to_string(line) + ", coluna " + std::to_string(column) + ": " +
           std::to_string(lostCharacters) + (lostCharacters == 1 ? " caractere" : " caracteres") +
           " fora do papel (\"" + text + "\")";
}

Page::Page(PageGeometry geometry) : geometry_(geometry), lines_(static_cast<std::size_t>(std::max(0, geometry.lines))) {}

// Characters keep their x; only the paper changes. Going from 80 columns of 10 cpi to 80 of 12 cpi
// shrinks the width from 960 to 800, so a 10 cpi character at x 780 stays and one at 792 goes.
// Each line that loses characters gives one Clipping, holding just the lost ones.
std::vector<Clipping> Page::setGeometry(const PageGeometry& geometry) {
    std::vector<Clipping> lost;
    PageGeometry old = geometry_;
    geometry_ = geometry;
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        auto& line = lines_[n];
        int line_number = static_cast<int>(n) + 1;
        // Has to be stable: the kept glyphs stay sorted by x, and the lost text reads in order.
        auto off = std::stable_partition(line.begin(), line.end(), [&](const Glyph& g) {
            return line_number <= geometry.lines && g.x + charWidth(g.pitch) <= geometry.width();
        });
        if (off != line.end()) {
            Clipping c{line_number, off->column, {}, static_cast<int>(line.end() - off)};
            for (auto it = off; it != line.end(); ++it) utf8::append(c.text, it->ch);
            lost.push_back(std::move(c));
            line.erase(off, line.end());
        }
    }
    // Comes after the loop, so that characters on removed lines are reported first.
    if (old.lines != geometry.lines) lines_.resize(static_cast<std::size_t>(std::max(0, geometry.lines)));
    return lost;
}

void Page::add(int line, const Glyph& glyph) {
    auto& glyphs = lines_.at(static_cast<std::size_t>(line - 1));
    int right = glyph.x + charWidth(glyph.pitch);
    // Edges that only touch do not overlap. A 10 cpi character at x 12 ends at 24 and removes 17
    // cpi ones at 7, 14 and 21.
    std::erase_if(glyphs, [&](const Glyph& g) { return g.x < right && glyph.x < g.x + charWidth(g.pitch); });
    auto at = std::upper_bound(glyphs.begin(), glyphs.end(), glyph.x,
                               [](int x, const Glyph& g) { return x < g.x; });
    glyphs.insert(at, glyph);
}

// Text starts on the default column grid but advances by its own pitch. At 10 cpi on 80 columns,
// "total" at column 78 puts three characters at x 924, 936 and 948; the other two would end past
// 960 and are counted as lost. Blanks off the paper do not count.
Clipping Page::place(int line, int column, std::string_view utf8Text, Pitch pitch, bool bold) {
    Clipping result{line, column, std::string(utf8Text), 0};
    std::u32string text = utf8::decode(utf8Text);
    bool onForm = line >= 1 && line <= geometry_.lines;
    int start = (column - 1) * charWidth(geometry_.pitch);
    int width = charWidth(pitch);
    for (std::size_t k = 0; k < text.size(); ++k) {
        char32_t ch = isControl(text[k]) ? U' ' : text[k];
        int x = start + static_cast<int>(k) * width;
        if (!onForm || x < 0 || x + width > geometry_.width()) {
            if (!isBlank(ch)) ++result.lostCharacters;
            continue;
        }
        if (isBlank(ch)) {
            // A blank prints nothing, but it covers what was there.
            std::erase_if(lines_[static_cast<std::size_t>(line - 1)],
                          [&](const Glyph& g) { return g.x < x + width && x < g.x + charWidth(g.pitch); });
            continue;
        }
        add(line, Glyph{x, column + static_cast<int>(k), ch, pitch, bold});
    }
    return result;
}

bool Page::empty() const {
    return std::all_of(lines_.begin(), lines_.end(), [](const auto& line) { return line.empty(); });
}

const std::vector<Glyph>& Page::glyphs(int line) const {
    if (line < 1 || line > static_cast<int>(lines_.size())) return noGlyphs();
    return lines_[static_cast<std::size_t>(line - 1)];
}

std::vector<Run> Page::runs(int line) const {
    std::vector<Run> runs;
    const Glyph* previous = nullptr;
    for (const Glyph& g : glyphs(line)) {
        if (previous && continues(*previous, g)) {
            runs.back().text.append(static_cast<std::size_t>(g.column - previous->column - 1), ' ');
        } else {
            runs.push_back(Run{g.column, g.x, {}, g.pitch, g.bold});
        }
        utf8::append(runs.back().text, g.ch);
        previous = &g;
    }
    return runs;
}

// Labels can repeat: ten 17 cpi characters from column 1 on a 10 cpi page end at x 70, and a text
// at column 7 starts at 72, so label 7 occurs twice. The one further right wins, here and in
// lineText.
const Glyph* Page::at(int line, int column) const {
    const Glyph* found = nullptr;
    for (const Glyph& g : glyphs(line))
        if (g.column == column) found = &g;
    return found;
}

std::string Page::textAt(int line, int column, int count) const {
    std::string text;
    for (int c = column; c < column + count; ++c) {
        const Glyph* g = at(line, c);
        utf8::append(text, g ? g->ch : U' ');
    }
    return text;
}

std::string Page::lineText(int line) const {
    std::u32string text;
    for (const Glyph& g : glyphs(line)) {
        // Text wider than the default pitch that starts left of the paper can reach it with labels
        // below 1, which have no index here.
        if (g.column < 1) continue;
        if (text.size() < static_cast<std::size_t>(g.column)) text.resize(static_cast<std::size_t>(g.column), U' ');
        text[static_cast<std::size_t>(g.column - 1)] = g.ch;
    }
    return utf8::encode(text);
}

std::string Page::text() const {
    int last = 0;
    for (int n = 1; n <= static_cast<int>(lines_.size()); ++n)
        if (!lines_[static_cast<std::size_t>(n - 1)].empty()) last = n;
    std::string text;
    for (int n = 1; n <= last; ++n) {
        if (n > 1) text += '\n';
        text += lineText(n);
    }
    return text;
}

std::string captureText(const Job& job) {
    std::string out;
    // Takes only numbers and fixed words; line and run texts are appended directly, so their
    // length does not matter.
    char buffer[96];
    int pages = static_cast<int>(job.pages.size());
    if (pages == 0) out += "no pages\n";
    for (int p = 0; p < pages; ++p) {
        const Page& page = job.pages[static_cast<std::size_t>(p)];
        const PageGeometry& g = page.geometry();
        std::snprintf(buffer, sizeof buffer, "=== page %d of %d: %d lines x %d columns, %d cpi, %d lpi\n", p + 1,
                      pages, g.lines, g.columns, cpi(g.pitch), static_cast<int>(g.lpi));
        out += buffer;
        int width = g.columns;
        // Condensed text can carry labels past the form's columns: 132 characters at 17 cpi take
        // 924 of the 960 units of an 80-column form, so the ruler grows to 132.
        for (int n = 1; n <= g.lines; ++n)
            width = std::max(width, static_cast<int>(utf8::length(page.lineText(n))));
        std::string tens = "   |", units = "   |";
        for (int c = 1; c <= width; ++c) {
            tens += c % 10 == 0 ? static_cast<char>('0' + (c / 10) % 10) : ' ';
            units += static_cast<char>('0' + c % 10);
        }
        out += tens + "\n" + units + "\n";
        for (int n = 1; n <= g.lines; ++n) {
            std::snprintf(buffer, sizeof buffer, "%3d|", n);
            out += buffer + page.lineText(n) + "\n";
        }
        out += "--- text\n";
        for (int n = 1; n <= g.lines; ++n) {
            for (const Run& run : page.runs(n)) {
                std::snprintf(buffer, sizeof buffer, "%3d:%-3d %2d cpi%s \"", n, run.column, cpi(run.pitch),
                              run.bold ? " bold" : "     ");
                out += buffer + run.text + "\"\n";
            }
        }
    }
    for (const Clipping& c : job.clippings) out += "clipped: " + c.message() + "\n";
    return out;
}

}  // namespace darvo::print
