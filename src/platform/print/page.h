#pragma once
// The pages of a dot-matrix text job. A page is a set of printed characters, each at a physical place on its line
// (in 1/120 inch from the paper's left edge), with its pitch and weight. Columns count in the page's default pitch:
// a text placed at column c starts at (c - 1) default-pitch widths and advances by the width of its own pitch, so
// condensed text takes its physical width. Each character also keeps its column label (the column it was placed
// at plus its index in the text): tests and the plain-text picture read the page by line and label.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace darvo::print {

// Characters per inch. 17 and 20 are the printers' condensed 10 and 12 (17.14 and 20 cpi).
enum class Pitch : std::uint8_t { Cpi10 = 10, Cpi12 = 12, Cpi17 = 17, Cpi20 = 20 };
enum class LinesPerInch : std::uint8_t { Six = 6, Eight = 8 };

inline constexpr int kUnitsPerInch = 120;
// Width of one character in 1/120 inch.
constexpr int charWidth(Pitch pitch) {
    switch (pitch) {
        case Pitch::Cpi10: return 12;
        case Pitch::Cpi12: return 10;
        case Pitch::Cpi17: return 7;
        case Pitch::Cpi20: return 6;
    }
    return 12;
}
// "10", "12", "17", "20".
int cpi(Pitch pitch);

struct PageGeometry {
    int lines = 66;       // lines per form
    int columns = 80;     // width of the form in default-pitch columns
    Pitch pitch = Pitch::Cpi10;  // default pitch
    LinesPerInch lpi = LinesPerInch::Six;

    int width() const { return columns * charWidth(pitch); }  // in 1/120 inch
    friend bool operator==(const PageGeometry&, const PageGeometry&) = default;
};

// One printed character. Blanks are never stored: a blank is paper.
struct Glyph {
    int x = 0;            // left edge, 1/120 inch from the paper's left edge
    int column = 0;       // column label, counted in the default pitch from 1
    char32_t ch = U' ';
    Pitch pitch = Pitch::Cpi10;
    bool bold = false;
    friend bool operator==(const Glyph&, const Glyph&) = default;
};

// Characters of one line that read as one stretch of text: same pitch and weight, each at its label's place.
struct Run {
    int column = 0;
    int x = 0;
    std::string text;  // UTF-8; blanks inside the run included
    Pitch pitch = Pitch::Cpi10;
    bool bold = false;
    friend bool operator==(const Run&, const Run&) = default;
};

// Why part of a text did not reach the paper.
struct Clipping {
    int line = 0;
    int column = 0;
    std::string text;      // the whole text that was placed (UTF-8)
    int lostCharacters = 0;
    std::string message() const;
};

class Page {
public:
    explicit Page(PageGeometry geometry = {});

    const PageGeometry& geometry() const { return geometry_; }
    // Takes a new geometry (a set-up changed it); characters now off the paper are dropped and reported.
    std::vector<Clipping> setGeometry(const PageGeometry& geometry);

    // Places text at a line and column (both from 1). A character replaces whatever it covers on the paper, blanks
    // included; control characters print as blanks. Characters off the paper are dropped: the result says how many.
    Clipping place(int line, int column, std::string_view utf8Text, Pitch pitch, bool bold);

    bool empty() const;
    // The characters of a line (from 1), ordered by place. Lines past the form are empty.
    const std::vector<Glyph>& glyphs(int line) const;
    std::vector<Run> runs(int line) const;
    // The character labelled with this column, or nullptr.
    const Glyph* at(int line, int column) const;
    // Characters labelled column .. column + count - 1; a missing character reads as a blank.
    std::string textAt(int line, int column, int count) const;
    // The line as a person reads it: each character at its label, trailing blanks cut.
    std::string lineText(int line) const;
    // Every line of the form, one per text line (no trailing newline).
    std::string text() const;

    // Puts one character on a line, replacing what it covers (a reader of printer data builds pages this way).
    // The caller has checked that it lies on the paper.
    void add(int line, const Glyph& glyph);

    friend bool operator==(const Page&, const Page&) = default;

private:
    PageGeometry geometry_;
    std::vector<std::vector<Glyph>> lines_;
};

// One job: its pages in order and what was clipped.
struct Job {
    std::string title;
    std::vector<Page> pages;
    std::vector<Clipping> clippings;
};

// The job as a text listing, for golden files and the plain-text preview: per page a header with its geometry,
// the picture of every line with its number, then every run with line, column, pitch and weight.
std::string captureText(const Job& job);

}  // namespace darvo::print
