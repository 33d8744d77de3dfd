/*
 * Turns a report definition and its rows into pages of items positioned in millimetres, then
 * paints those items to a PDF or printer, or renders them as text lines. Engine makes a single
 * pass over the rows, detecting group changes, placing bands, adding up totals and starting a page
 * when a band does not fit. Group footers and the summary read their fields from a snapshot,
 * because the source has moved on by the time they print. Text is measured at one fixed
 * resolution, so line and page breaks do not follow the resolution of the device painted on.
 */
#include "platform/report/layout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"
#include "platform/ui/application.h"
#include "platform/values/clock.h"
#include "platform/values/display.h"

namespace darvo::report {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kMeasureDpi = 720;  // metrics are taken at a fixed resolution, whatever the screen

QFont toQFont(const Font& font) {
    QFont f(QString::fromStdString(font.family));
    f.setPointSizeF(font.size);
    f.setBold(font.bold);
    return f;
}

// Margins are zero because the item positions already include the report's own; page margins set
// here as well would count them twice.
QPageLayout pageLayout(const PageSetup& setup) {
    QPageSize size(setup.paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter);
    return QPageLayout(size, setup.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Font metrics in millimetres.
class Metrics {
public:
    // The one-pixel image is only a paint device that carries the resolution for the font metrics;
    // nothing is drawn on it.
    Metrics() : device_(1, 1, QImage::Format_Mono) {
        // Qt's font classes need the application object, so it has to exist before the first font
        // is measured.
        ui::ensureApplication();
        // 720 / 25.4 * 1000 is 28346.46, set as 28346 dots per metre.
        const int dotsPerMetre = static_cast<int>(std::lround(kMeasureDpi / kMmPerInch * 1000));
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
    }

    // Line spacing comes in dots: 120 of them are 120 * 25.4 / 720 = 4.23 mm.
    double lineHeight(const Font& font) { return metrics(font).lineSpacing() * kMmPerInch / kMeasureDpi; }

    // The text broken into lines no wider than `width` (at spaces when it can; a word longer than a line is cut).
    std::vector<std::string> wrap(const std::string& text, const Font& font, double width) {
        QFontMetricsF& m = metrics(font);
        const double limit = width * kMeasureDpi / kMmPerInch;
        std::vector<std::string> lines;
        for (const QString& paragraph : QString::fromStdString(text).split('\n')) {
            QString line;
            for (const QString& word : paragraph.split(' ')) {
                // Runs of spaces inside a line survive, because split() yields empty words between
                // them and each adds its space. Leading spaces vanish, because an empty line takes
                // the next word alone.
                QString candidate = line.isEmpty() ? word : line + ' ' + word;
                if (m.horizontalAdvance(candidate) <= limit) {
                    line = candidate;
                    continue;
                }
                if (!line.isEmpty()) lines.push_back(line.toStdString());
                line = word;
                // Cuts a word that is too wide even on its own line. If four characters of a
                // fixed-pitch font fit, ABCDEFGHIJ gives ABCD and EFGH, and IJ stays open for the
                // words that follow. At least one character is taken per turn, so the loop ends
                // even when the width is smaller than a character.
                while (line.size() > 1 && m.horizontalAdvance(line) > limit) {
                    qsizetype fit = line.size() - 1;
                    while (fit > 1 && m.horizontalAdvance(line.left(fit)) > limit) --fit;
                    lines.push_back(line.left(fit).toStdString());
                    line = line.mid(fit);
                }
            }
            lines.push_back(line.toStdString());
        }
        while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
        // Trailing empty lines are gone, but one line is kept, so empty text still takes up a
        // line's height.
        return lines;
    }

private:
    QFontMetricsF& metrics(const Font& font) {
        for (auto& [f, m] : cache_)
            if (f == font) return m;
        cache_.emplace_back(font, QFontMetricsF(toQFont(font), &device_));
        return cache_.back().second;
    }
    QImage device_;
    // A deque, because metrics() hands out references that must survive later additions; a growing
    // vector would move its entries.
    std::deque<std::pair<Font, QFontMetricsF>> cache_;
};

// The last row's values of the fields that footers and the summary show: when a footer prints, the source
// already stands on the next group's first row (or past the end).
class Snapshot : public RowSource {
public:
    // The names arrive in upper case from collectShown(), which is what lets value() find them
    // whatever the case asked for. Fields not collected from a footer or the summary are absent,
    // and asking for them throws, also from a compute function.
    void take(const RowSource& row, const std::set<std::string>& fields) {
        for (const std::string& f : fields) values_[f] = row.value(f);
    }
    bool first() override { return !values_.empty(); }
    bool next() override { return false; }
    Variant value(std::string_view field) const override {
        auto it = values_.find(ascii::upper(field));
        if (it == values_.end()) throw Error("Campo " + std::string(field) + " não encontrado no relatório.");
        return it->second;
    }

private:
    std::map<std::string, Variant> values_;
};

struct Totals {
    // A field has no entry until its first non-null value; text() then shows zero.
    std::map<std::string, Money> sums;  // by field name in upper case
    std::int64_t count = 0;
};

class Engine {
public:
    Engine(const Report& report, RowSource* rows)
        : report_(report), rows_(rows), pages_(report.title, report.page), now_(Clock::now()),
          totals_(report.groups.size() + 1) {
        const PageSetup& page = report.page;
        left_ = page.margins.left;
        width_ = report.contentWidth();
        // The body ends where the page footer begins: A4 portrait with a 10 mm bottom margin and
        // an 8 mm footer gives 297 - 10 - 8 = 279 mm.
        footerTop_ = page.height() - page.margins.bottom - bandHeight(report.pageFooter);
        for (const Group& g : report.groups) collectSums(g.footer), collectShown(g.footer);
        collectSums(report.summary);
        collectShown(report.summary);
    }

    // Can run once per Engine, since the pages are moved out at the end. For each row the order
    // matters: close the old groups, open the new ones, place the detail, then add the row to the
    // totals and take the snapshot. Headers and details therefore see totals without their own
    // row, and footers see those of the finished group.
    Pages run() {
        startPage();
        const std::size_t levels = report_.groups.size();
        // Without a source or rows, no group or detail band is placed, but the summary still is.
        if (rows_ && rows_->first()) {
            std::vector<Variant> keys(levels);
            bool firstRow = true;
            do {
                std::size_t open = levels;  // the outermost level that starts a new group here
                for (std::size_t i = 0; i < levels; ++i) {
                    Variant key = rows_->value(report_.groups[i].field);
                    // A change at an outer level restarts the inner ones too, even if their keys
                    // are equal. From (A,1) to (B,1) open is 0 and both groups restart; from (A,1)
                    // to (A,2) it is 1; with equal keys it stays 2 and neither does. The loop does
                    // not stop at the first change, because every key must be stored for the next
                    // row.
                    if (open == levels && (firstRow || !(key == keys[i]))) open = i;
                    keys[i] = std::move(key);
                }
                // Must precede the reset of the totals below, which the footers still print. The
                // first row has no group to close.
                if (!firstRow) closeGroups(open);
                for (std::size_t i = open; i < levels; ++i) {
                    // The last entry, the whole report's, lies beyond this loop and so keeps
                    // growing to the end.
                    totals_[i] = Totals{};
                    placeBand(report_.groups[i].header, rows_, i);
                }
                placeBand(report_.detail, rows_, levels);
                accumulate();
                snapshot_.take(*rows_, shownFields_);
                firstRow = false;
            } while (rows_->next());
            closeGroups(0);
        }
        // Level `levels` is the index just past the groups, which selects the report's own totals.
        placeBand(report_.summary, &snapshot_, levels);
        endPage();
        return std::move(pages_);
    }

private:
    void collectSums(const Band& band) {
        for (const Element& e : band.elements)
            if (e.kind == Element::Kind::Sum) summed_.insert(ascii::upper(e.field));
    }
    void collectShown(const Band& band) {
        for (const Element& e : band.elements)
            if (e.kind == Element::Kind::Field && !e.field.empty()) shownFields_.insert(ascii::upper(e.field));
    }

    // A row counts once at every level, even where a field is null; nulls are only left out of the
    // sums.
    void accumulate() {
        for (Totals& t : totals_) {
            ++t.count;
            for (const std::string& f : summed_) {
                Variant v = rows_->value(f);
                if (!v.isNull()) t.sums[f] += v.toMoney();
            }
        }
    }

    // Footers of the groups from the innermost to `level`.
    void closeGroups(std::size_t level) {
        // The test compares before it decrements, so the unsigned index is safe at 0: three groups
        // closed down to level 1 give 2, then 1. A level equal to the number of groups prints
        // nothing.
        for (std::size_t i = report_.groups.size(); i-- > level;) placeBand(report_.groups[i].footer, &snapshot_, i);
    }

    double lineHeight(const Element& e) { return metrics_.lineHeight(e.font ? *e.font : report_.font); }
    // Without a width the element runs to the right edge of the content: 190 mm of content and a
    // left of 50 give 140.
    double elementWidth(const Element& e) const { return e.width > 0 ? e.width : std::max(0.0, width_ - e.left); }

    // A positive band height is a minimum that only wrapped elements can stretch; with no height,
    // the lowest element decides. In a 10 mm band, three wrapped lines of 4 mm starting at 2 give
    // 2 + 12 = 14, while an unwrapped element of the same size leaves it at 10. For wrapped text
    // the line count replaces the element's own height.
    double bandHeight(const Band& band, const RowSource* row = nullptr, std::size_t level = 0) {
        if (band.empty()) return 0;
        double height = band.height;
        for (const Element& e : band.elements) {
            if (!e.enabled) continue;
            double bottom = e.top + (e.height > 0 ? e.height : lineHeight(e));
            if (e.wrap) {
                const Font& font = e.font ? *e.font : report_.font;
                // put() evaluates the text again, so a compute function has to return the same
                // text both times for the reserved height to match.
                bottom = e.top + lineHeight(e) *
                                     static_cast<double>(metrics_.wrap(text(e, row, level), font, elementWidth(e)).size());
            }
            if (e.wrap || band.height <= 0) height = std::max(height, bottom);
        }
        return height;
    }

    std::string text(const Element& e, const RowSource* row, std::size_t level) {
        switch (e.kind) {
            case Element::Kind::Label: return e.text;
            case Element::Kind::Field:
                // Page headers, page footers, the title and the column header are laid out without
                // a row: their fields stay blank and compute is not called.
                if (!row) return {};
                if (e.compute) return e.compute(*row);
                return displayText(row->value(e.field), e.picture);
            case Element::Kind::Sum: {
                const auto& sums = totals_[level].sums;
                auto it = sums.find(ascii::upper(e.field));
                return formatFloat(e.picture.empty() ? ",0.00" : e.picture, it == sums.end() ? Money() : it->second);
            }
            case Element::Kind::Count:
                return formatInteger(e.picture.empty() ? "0" : e.picture, totals_[level].count);
            case Element::Kind::DateTime: return formatDateTime(e.picture.empty() ? "dd/mm/yyyy hh:nn:ss" : e.picture, now_);
            case Element::Kind::PageNumber:
                // Pages are only appended, so the count so far is the number of the page being
                // filled; the final total is not known yet.
                return formatInteger(e.picture.empty() ? "0" : e.picture, static_cast<std::int64_t>(pages_.pageCount()));
            case Element::Kind::Image:
            case Element::Kind::Rule: return {};
        }
        return {};
    }

    void put(const Band& band, double top, const RowSource* row, std::size_t level) {
        Page& page = pages_.pages().back();
        for (const Element& e : band.elements) {
            if (!e.enabled) continue;
            Item item;
            item.name = e.name;
            item.x = left_ + e.left;
            item.y = top + e.top;
            item.width = elementWidth(e);
            item.align = e.align;
            item.font = e.font ? *e.font : report_.font;
            const double lh = lineHeight(e);
            item.height = e.height > 0 ? e.height : lh;
            switch (e.kind) {
                case Element::Kind::Rule:
                    item.kind = Item::Kind::Rule;
                    page.items.push_back(std::move(item));
                    break;
                case Element::Kind::Image:
                    if (e.image.isNull()) break;
                    item.kind = Item::Kind::Image;
                    item.image = e.image;
                    page.items.push_back(std::move(item));
                    break;
                default: {
                    std::string t = text(e, row, level);
                    if (!e.wrap) {
                        item.text = std::move(t);
                        page.items.push_back(std::move(item));
                        break;
                    }
                    // Each wrapped line becomes an item of its own, one line height below the
                    // last: 100, 104, 108 for 4 mm lines. The painter draws single lines only, so
                    // a wrapped text could not stay one item.
                    item.height = lh;
                    for (std::string& line : metrics_.wrap(t, item.font, item.width)) {
                        Item part = item;
                        part.text = std::move(line);
                        page.items.push_back(std::move(part));
                        item.y += lh;
                    }
                }
            }
        }
    }

    void startPage() {
        pages_.pages().emplace_back();
        y_ = report_.page.margins.top;
        placeFixed(report_.pageHeader);
        if (pages_.pageCount() == 1) placeFixed(report_.titleBand);
        placeFixed(report_.columnHeader);
        // placeBand() takes y_ above this value to mean that the page already holds part of the
        // body.
        bodyTop_ = y_;
    }

    void endPage() {
        // With level 0, a sum or count here shows the outermost group's running totals, or the
        // report's when there are no groups.
        if (!report_.pageFooter.empty()) put(report_.pageFooter, footerTop_, nullptr, 0);
    }

    // Does not check for room: startPage() calls it, and a page break from here would call
    // startPage() again.
    void placeFixed(const Band& band) {
        if (band.empty()) return;
        double h = bandHeight(band);
        put(band, y_, nullptr, 0);
        y_ += h;
    }

    // A band of the body: on a new page when it does not fit below what the page holds already.
    void placeBand(const Band& band, const RowSource* row, std::size_t level) {
        if (band.empty()) return;
        double h = bandHeight(band, row, level);
        // The tiny tolerance keeps rounding from pushing out a band that fits exactly: with the
        // footer at 279 and y_ at 270, 9 mm stays and 10 mm moves on. The second test places an
        // oversized band on a fresh page anyway, as breaking again would leave a page without
        // body. Bands are not split.
        if (y_ + h > footerTop_ + 1e-9 && y_ > bodyTop_) {
            endPage();
            startPage();
        }
        put(band, y_, row, level);
        y_ += h;
    }

    const Report& report_;
    RowSource* rows_;
    Pages pages_;
    DateTime now_;
    Metrics metrics_;
    std::vector<Totals> totals_;  // one per group level, then the report's
    std::set<std::string> summed_;
    std::set<std::string> shownFields_;
    Snapshot snapshot_;
    // Millimetres, with y_ and the other vertical positions measured from the top of the paper; y_
    // is where the next band goes.
    double left_ = 0, width_ = 0, footerTop_ = 0, y_ = 0, bodyTop_ = 0;
};

void paintItem(QPainter& painter, const Item& item, double dpi) {
    // At 600 dots per inch, 25.4 mm becomes 600 dots.
    auto px = [dpi](double mm) { return mm * dpi / kMmPerInch; };
    const QRectF box(px(item.x), px(item.y), px(item.width), px(item.height));
    switch (item.kind) {
        case Item::Kind::Rule:
            painter.setPen(QPen(Qt::black, px(0.2)));
            painter.drawLine(QPointF(box.left(), box.top()), QPointF(box.right(), box.top()));
            break;
        case Item::Kind::Image: {
            // The image takes the largest size that fits the box in its own proportions and sits
            // at the top left, whatever the item's alignment.
            QSizeF size = QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRectF(box.topLeft(), size), item.image);
            break;
        }
        case Item::Kind::Text: {
            if (item.text.empty()) break;
            painter.setPen(Qt::black);
            painter.setFont(toQFont(item.font));
            int flags = Qt::AlignTop | Qt::TextSingleLine;
            flags |= item.align == Align::Right ? Qt::AlignRight : item.align == Align::Center ? Qt::AlignHCenter
                                                                                             : Qt::AlignLeft;
            painter.drawText(box, flags, QString::fromStdString(item.text));
            break;
        }
    }
}

// Works for any paint device with newPage() and resolution(); from and to count from 0 and both
// are included.
template <class Device>
void paintPages(const Pages& pages, Device& device, int from, int to) {
    QPainter painter;
    if (!painter.begin(&device)) throw Error("Não foi possível iniciar a impressão do relatório.");
    for (int p = from; p <= to; ++p) {
        // The painter already starts on a page, so three pages need only two calls; one more would
        // put a blank sheet first.
        if (p > from) device.newPage();
        for (const Item& item : pages.pages()[static_cast<std::size_t>(p)].items)
            paintItem(painter, item, device.resolution());
    }
    painter.end();
}

}  // namespace

double PageSetup::width() const {
    const double shortSide = paper == Paper::A4 ? 210 : 215.9, longSide = paper == Paper::A4 ? 297 : 279.4;
    return orientation == Orientation::Portrait ? shortSide : longSide;
}

double PageSetup::height() const {
    const double shortSide = paper == Paper::A4 ? 210 : 215.9, longSide = paper == Paper::A4 ? 297 : 279.4;
    return orientation == Orientation::Portrait ? longSide : shortSide;
}

// Fixed bands are searched before groups, and the first exact match wins. The pointer leads into
// the report itself, so changes made through it show in the next layout.
Element* Report::find(std::string_view name) {
    for (Band* band : {&pageHeader, &titleBand, &columnHeader, &detail, &summary, &pageFooter})
        for (Element& e : band->elements)
            if (e.name == name) return &e;
    for (Group& g : groups)
        for (Band* band : {&g.header, &g.footer})
            for (Element& e : band->elements)
                if (e.name == name) return &e;
    return nullptr;
}

double Report::contentWidth() const { return page.width() - page.margins.left - page.margins.right; }

std::vector<std::string> Pages::lines(int page) const {
    std::vector<const Item*> texts;
    for (const Item& item : pages_.at(static_cast<std::size_t>(page)).items)
        if (item.kind == Item::Kind::Text && !item.text.empty()) texts.push_back(&item);
    // Tops that round to the same hundredth of a millimetre share a line: 50.001 and 50.004 both
    // give 5000.
    auto row = [](const Item* i) { return std::lround(i->y * 100); };
    std::stable_sort(texts.begin(), texts.end(), [&](const Item* a, const Item* b) {
        return row(a) != row(b) ? row(a) < row(b) : a->x < b->x;
    });
    std::vector<std::string> out;
    // Held as code points, not UTF-8 bytes, so an accented letter stored as one code point takes
    // one column.
    std::u32string line;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Item& item = *texts[i];
        if (i > 0 && row(texts[i - 1]) != row(&item)) {
            out.push_back(utf8::encode(line));
            line.clear();
        }
        const std::u32string t = utf8::decode(item.text);
        const auto len = static_cast<long>(t.size());
        auto column = [this](double mm) { return std::lround((mm - setup_.margins.left) / kColumnMm); };
        // The alignment fixes which part of the text sits on the grid: six characters whose right
        // edge is column 40 start at 34, and centred on 40 they start at 37.
        long start = item.align == Align::Left    ? column(item.x)
                     : item.align == Align::Right ? column(item.x + item.width) - len
                                                  : column(item.x + item.width / 2) - len / 2;
        // Texts on a line are pushed right instead of overlapping: after 20 characters the next
        // starts at column 21 or later. This also means the resize below never shortens the line.
        const long free = line.empty() ? 0 : static_cast<long>(line.size()) + 1;
        start = std::max({start, free, 0L});
        line.resize(static_cast<std::size_t>(start), U' ');
        line += t;
    }
    // Lines are pushed when the row changes, so the last one is still pending here. Vertical gaps
    // leave no blank lines.
    if (!texts.empty()) out.push_back(utf8::encode(line));
    return out;
}

std::string Pages::pageText(int page) const {
    std::string text;
    for (const std::string& line : lines(page)) text += line + '\n';
    return text;
}

void Pages::writePdf(const std::string& path) const {
    ui::ensureApplication();
    QPdfWriter writer(QString::fromStdString(path));
    writer.setResolution(600);
    writer.setTitle(QString::fromStdString(title_));
    writer.setCreator("DARVO");
    writer.setPageLayout(pageLayout(setup_));
    try {
        paintPages(*this, writer, 0, pageCount() - 1);
    } catch (const Error&) {
        throw Error("Não foi possível gravar o arquivo " + path + ".");
    }
}

void Pages::print(QPrinter& printer) const {
    ui::ensureApplication();
    // Makes the origin the paper's corner, as the item positions expect, instead of the corner of
    // the printable area.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayout(setup_));
    int from = 0, to = pageCount() - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The printer counts pages from 1: asking for 2 to 5 of a four-page report gives from 1
        // and to 3.
        from = std::max(from, printer.fromPage() - 1);
        to = std::min(to, printer.toPage() - 1);
    }
    // A range wholly past the end returns before the painter begins, so no print job is started.
    if (from > to) return;
    paintPages(*this, printer, from, to);
}

// The engine keeps references to the report and the rows, so both must live until run() returns.
// Each call starts again at first(), so previewing and then printing reads the rows twice and
// takes a new time for DateTime elements.
Pages layOut(const Report& report, RowSource* rows) { return Engine(report, rows).run(); }

void preview(const Report& report, RowSource* rows) { ui::dialogs().preview(layOut(report, rows)); }

void print(const Report& report, RowSource* rows, const ui::PrintChoice& choice) {
    ui::dialogs().print(layOut(report, rows), choice);
}

void writePdf(const Report& report, RowSource* rows, const std::string& path) { layOut(report, rows).writePdf(path); }

}  // namespace darvo::report
