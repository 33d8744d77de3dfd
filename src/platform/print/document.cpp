/*
 * Paints a job of fixed-pitch pages onto a PDF or a printer. writePdf() and print() choose the
 * page range and own the painter; paintJob() sizes and starts each page, and paintPage() places
 * its runs by line number and horizontal position. Positions stay in units of kUnitsPerInch until
 * they are converted to device dots for painting.
 */
#include "platform/print/document.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>

#include "platform/errors.h"

namespace darvo::print {
namespace {

constexpr int kPdfResolution = 1200;

// Height follows from the line count: 66 lines at 6 per inch give 11 inches. ExactMatch keeps Qt
// from substituting a standard size of nearly the same measure.
QPageSize formSize(const PageGeometry& g) {
    return QPageSize(QSizeF(static_cast<double>(g.width()) / kUnitsPerInch,
                            static_cast<double>(g.lines) / static_cast<int>(g.lpi)),
                     QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

// A monospaced font whose advance is exactly the pitch's width and whose height fits the line.
QFont fontFor(Pitch pitch, bool bold, double lineHeight, double dpi, QPaintDevice* device) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setBold(bold);
    double advance = charWidth(pitch) * dpi / kUnitsPerInch;
    // Condensed letters keep their height and get narrower, as on the printer.
    font.setPixelSize(std::max(1, static_cast<int>(lineHeight * 0.75)));
    // Widen or narrow the letters themselves; spacing them apart would split words for a text reader.
    double natural = QFontMetricsF(font, device).horizontalAdvance(QChar('M'));
    // Whole percent, rounded: an advance of 58.3 dots against a natural 100 gives 58. The
    // remainder, about 0.3, is measured again and goes into the letter spacing, so columns do not
    // drift.
    font.setStretch(std::clamp(static_cast<int>(100 * advance / natural + 0.5), 1, 4000));
    natural = QFontMetricsF(font, device).horizontalAdvance(QChar('M'));
    font.setLetterSpacing(QFont::AbsoluteSpacing, advance - natural);
    return font;
}

template <class Device>
void paintJob(const Job& job, Device& device, QPainter& painter, int from, int to) {
    bool first = true;
    for (int p = from; p <= to; ++p) {
        const Page& page = job.pages[static_cast<std::size_t>(p)];
        // A new size applies to the page started next, so it is set before begin() or newPage().
        device.setPageSize(formSize(page.geometry()));
        device.setPageMargins(QMarginsF(0, 0, 0, 0));
        if (first) {
            if (!painter.begin(&device)) throw Error("Não foi possível iniciar a impressão.");
            first = false;
        } else {
            device.newPage();
        }
        paintPage(painter, page, device.resolution());
    }
    if (!first) painter.end();
}

}  // namespace

std::string JobDocument::pageText(int page) const {
    return job_.pages.at(static_cast<std::size_t>(page)).text();
}

void paintPage(QPainter& painter, const Page& page, double dpi) {
    const PageGeometry& g = page.geometry();
    double lineHeight = dpi / static_cast<int>(g.lpi);
    for (int n = 1; n <= g.lines; ++n) {
        // At 1200 dpi and 6 lines per inch a line is 200 dots high, which puts the first baselines
        // at 156 and 356.
        double baseline = (n - 1) * lineHeight + lineHeight * 0.78;
        for (const Run& run : page.runs(n)) {
            painter.setFont(fontFor(run.pitch, run.bold, lineHeight, dpi, painter.device()));
            painter.drawText(QPointF(run.x * dpi / kUnitsPerInch, baseline), QString::fromStdString(run.text));
        }
    }
}

void JobDocument::writePdf(const std::string& path) const {
    QString file = QString::fromStdString(path);
    {
        QFile probe(file);  // QPdfWriter says nothing when it cannot write
        // Creates the file or empties an existing one; the block closes it before QPdfWriter opens
        // the same name.
        if (!probe.open(QIODevice::WriteOnly))
            throw Error("Não foi possível gravar o arquivo " + path + ": " + probe.errorString().toStdString());
    }
    QPdfWriter writer(file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(QString::fromStdString(job_.title));
    writer.setCreator(QStringLiteral("darvo"));
    // Declared after the writer so that it is destroyed first; a painter must not outlive its
    // device.
    QPainter painter;
    if (job_.pages.empty()) {
        Job blank{job_.title, {Page{}}, {}};
        paintJob(blank, writer, painter, 0, 0);
    } else {
        paintJob(job_, writer, painter, 0, pageCount() - 1);
    }
}

void JobDocument::print(QPrinter& printer) const {
    if (job_.pages.empty()) return;
    printer.setFullPage(true);
    printer.setDocName(QString::fromStdString(job_.title));
    int from = 0, to = pageCount() - 1;
    // Printer pages count from 1, and 0 means no limit: pages 2 to 3 become 1 to 2 here. A start
    // past the last page prints nothing.
    if (printer.fromPage() > 0) from = std::max(from, printer.fromPage() - 1);
    if (printer.toPage() > 0) to = std::min(to, printer.toPage() - 1);
    QPainter painter;
    if (from <= to) paintJob(job_, printer, painter, from, to);
}

}  // namespace darvo::print
