#pragma once
// Laid-out report pages: what stands where on which page. Tests read them as text; the same pages are previewed,
// printed and written as PDF.
#include <string>
#include <vector>

#include <QImage>

#include "platform/report/report.h"
#include "platform/ui/dialogs.h"

namespace darvo::report {

struct Item {
    enum class Kind { Text, Rule, Image };
    Kind kind = Kind::Text;
    double x = 0, y = 0, width = 0, height = 0;  // millimetres from the paper's top left corner
    std::string text;
    Align align = Align::Left;
    Font font;
    QImage image;
    std::string name;  // the element's name
};

struct Page {
    std::vector<Item> items;
};

class Pages : public ui::Document {
public:
    Pages(std::string title, PageSetup setup) : title_(std::move(title)), setup_(setup) {}

    const PageSetup& setup() const { return setup_; }
    std::vector<Page>& pages() { return pages_; }
    const std::vector<Page>& pages() const { return pages_; }

    // The page's texts in rows (items with the same top), left to right, placed on a grid of kColumnMm
    // millimetres: right-aligned texts end where their box ends. Rules and images are left out.
    std::vector<std::string> lines(int page) const;
    static constexpr double kColumnMm = 1.5;

    std::string title() const override { return title_; }
    int pageCount() const override { return static_cast<int>(pages_.size()); }
    std::string pageText(int page) const override;
    void writePdf(const std::string& path) const override;
    void print(QPrinter& printer) const override;

private:
    std::string title_;
    PageSetup setup_;
    std::vector<Page> pages_;
};

// Runs the report over the rows (none: no details, and no groups) and lays out its pages. There is always at
// least one page. The row source is read once, from its first row.
Pages layOut(const Report& report, RowSource* rows);

// Lays out and shows the preview through the dialogs service; prints; writes a PDF.
void preview(const Report& report, RowSource* rows);
void print(const Report& report, RowSource* rows, const ui::PrintChoice& choice = {});
void writePdf(const Report& report, RowSource* rows, const std::string& path);

}  // namespace darvo::report
