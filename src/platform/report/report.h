#pragma once
// A small band report: page header and footer, title, column heads, detail, group headers and footers with sums,
// a final summary. A report is a plain definition; layOut (layout.h) runs it over rows and gives laid-out pages.
// Every measure is in millimetres; element positions are relative to their band's top left corner.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "platform/db/variant.h"

namespace darvo::report {

// The rows a report runs over. The engine knows nothing of the database; adapters give it rows.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Moves to the first row (running the source again if need be); false when there is none.
    virtual bool first() = 0;
    // Moves to the next row; false past the last.
    virtual bool next() = 0;
    // The current row's value of a field (names in any case); throws darvo::Error for an unknown field.
    virtual Variant value(std::string_view field) const = 0;
};

enum class Paper { A4, Letter };
enum class Orientation { Portrait, Landscape };
enum class Align { Left, Center, Right };

struct Margins {
    double left = 10, top = 10, right = 10, bottom = 10;
};

struct PageSetup {
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    Margins margins;
    // The paper's size in millimetres, turned for landscape.
    double width() const;
    double height() const;
};

struct Font {
    std::string family = "Arial";
    double size = 8;  // points
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

struct Element {
    enum class Kind {
        Label,       // fixed text
        Field,       // the current row's value of `field` (or `compute`'s text)
        Sum,         // sum of `field` over the rows of the group (in a group footer) or of the report
        Count,       // rows of the group or of the report
        DateTime,    // when the report was laid out (the workstation's clock)
        PageNumber,  // the page's number, from 1
        Image,       // `image`, scaled into the box keeping its proportions; nothing when empty
        Rule,        // a horizontal line across `width` (0: the band's whole width)
    };
    Kind kind = Kind::Label;
    std::string name;     // to find it (QRLabel1, QRImage1); may be empty
    std::string text;     // a label's caption
    std::string field;    // Field, Sum
    // Field, Sum, Count: a number picture (formatFloat); DateTime and date fields: a date picture
    // (formatDateTime). Empty: the value's plain text; sums ",0.00"; the date-time "dd/mm/yyyy hh:nn:ss".
    std::string picture;
    double left = 0, top = 0;
    double width = 0;   // 0: to the band's right edge
    double height = 0;  // 0: one line of the font
    Align align = Align::Left;
    std::optional<Font> font;  // none: the report's font
    bool wrap = false;         // text broken into lines within the width; the band grows to hold them
    bool enabled = true;
    QImage image;
    // Computed text of the row (an amount in words, a joined name); replaces the field's value.
    std::function<std::string(const RowSource&)> compute;
};

struct Band {
    double height = 0;  // a band of height 0 and no elements prints nothing
    bool enabled = true;
    std::deque<Element> elements;  // a deque: references stay valid as elements are added
    Element& add(Element element) { return elements.emplace_back(std::move(element)); }
    bool empty() const { return !enabled || (height <= 0 && elements.empty()); }
};

// A group of consecutive rows with the same value of `field` (the rows come sorted by it).
struct Group {
    std::string field;
    Band header;
    Band footer;
};

struct Report {
    std::string title;  // the document's name (preview window, PDF title)
    PageSetup page;
    Font font;
    Band pageHeader;    // top of every page
    Band titleBand;     // once, on the first page below the page header
    Band columnHeader;  // every page, below the page header (and the title)
    Band detail;        // once per row
    Band summary;       // once, after the last row
    Band pageFooter;    // bottom of every page
    std::vector<Group> groups;  // outermost first

    // The element with this name in any band, or nullptr.
    Element* find(std::string_view name);
    // Paper width less the side margins.
    double contentWidth() const;
};

}  // namespace darvo::report
