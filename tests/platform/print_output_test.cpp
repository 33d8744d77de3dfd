// Outputs of the text printer: the PDF reads back as the pages show, and raw data reaches the print queue as an
// argument list, with no shell in between.
#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sstream>

#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/rdprint.h"
#include "platform/ui/application.h"
#include "support/word_lines.h"

using namespace darvo::print;
using darvo::testing::wordLines;

namespace {


// Returns an empty string when the file can't be opened, so a missing file and an empty one look
// the same to the caller. The explicit size keeps zero bytes inside the data.
std::string readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

// Starts with one empty part, so the result is never empty, and a separator at the end leaves an
// empty last part: "a\nb\n" gives "a", "b" and "". FakeQueue::arguments() and the page count in
// the PDF test both depend on this.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == separator) parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

// A fake lp that records its arguments, one a line, and its standard input.
class FakeQueue {
public:
    // Puts the temporary directory first in PATH, so a lookup of "lp" finds the script before a
    // real one. The old PATH stays behind it because the script itself needs cat.
    explicit FakeQueue(int exitCode = 0) : oldPath_(qgetenv("PATH")) {
        // Both %1 markers become the directory and %2 the exit code; %s is no QString marker and
        // reaches printf intact. Each run overwrites the two files, so they describe the latest
        // call only.
        QString script = QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncat > '%1/input'\n"
                                        "echo 'lp: fila inexistente' >&2\nexit %2\n")
                             .arg(dir_.path())
                             .arg(exitCode);
        QFile lp(dir_.filePath(QStringLiteral("lp")));
        lp.open(QIODevice::WriteOnly);
        lp.write(script.toUtf8());
        lp.close();
        // Without the execute permission the search through PATH would pass over the script.
        lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", dir_.path().toUtf8() + ":" + oldPath_);
    }
    // The variable belongs to the whole process, so later tests would otherwise search a directory
    // that is gone.
    ~FakeQueue() { qputenv("PATH", oldPath_); }
    // The newline after the last argument leaves an empty part, which is dropped here. If lp never
    // ran, the file is missing and the result is an empty list. An argument holding a newline
    // would show up as two.
    std::vector<std::string> arguments() const {
        auto lines = split(readFile(dir_.filePath(QStringLiteral("args"))), '\n');
        lines.pop_back();
        return lines;
    }
    std::string input() const { return readFile(dir_.filePath(QStringLiteral("input"))); }
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// A two-page job shared by the PDF and ESC/P tests. The second page has more lines but the same
// height, 24 / 6 = 32 / 8 = 4 inches, so one paper size fits both.
Job sampleJob() {
    TRDprint printer;
    auto capture = std::make_shared<CaptureOutput>();
    printer.setOutput(capture);
    printer.TamanhoQteLinhas = 24;
    printer.TamanhoQteColunas = 82;
    printer.FonteTamanhoPadrao = Pitch::Cpi12;
    printer.Titulo = "Boletos";
    printer.Abrir();
    printer.ImpF(2, 67, "15/03/2025", Style::Bold | Style::Cpi12);
    printer.Imp(5, 2, "01/03/2025");
    printer.Imp(5, 14, "NF 1001/1");
    printer.Imp(6, 73, "1.234,50");
    printer.Imp(12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO");
    printer.ImpF(15, 1, "Nota Fiscal: 1001/1002/1003", Style::Cpi20);
    printer.ImpF(16, 3, "Razão Social Ltda - 12.345.678/0001-90", Style::Cpi17);
    printer.Novapagina();
    // Set after Novapagina, so these values shape the second page while the first keeps its 24
    // lines at 6 per inch.
    printer.TamanhoQteLPP = LinesPerInch::Eight;
    printer.TamanhoQteLinhas = 32;
    printer.Imp(1, 1, "segunda página");
    printer.Imp(32, 60, "última linha");
    printer.Fechar();
    // Returned by value, because the printer and the capture end with this function. at() throws
    // if Fechar delivered nothing.
    return capture->jobs().at(0);
}

}  // namespace

TEST(PrintPdf, TextReadsBackAsThePagesShowIt) {
    // Qt needs an application object before fonts can be used.
    darvo::ui::ensureApplication();
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("boletos.pdf")).toStdString();
    Job job = sampleJob();
    PdfOutput(path).deliver(JobDocument(job), {});

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QString::fromStdString(path),
                                                  QStringLiteral("-")});
    // Also false when the program can't be started, hence the hint about the package.
    ASSERT_TRUE(pdftotext.waitForFinished()) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pdftotext.exitCode(), 0) << pdftotext.readAllStandardError().toStdString();
    std::string text = QString::fromUtf8(pdftotext.readAllStandardOutput()).toStdString();

    std::vector<std::string> pages = split(text, '\f');
    // pdftotext ends each page with a form feed, so the split yields an empty part after the last
    // page and the counts need not be equal.
    ASSERT_GE(pages.size(), job.pages.size());
    for (std::size_t p = 0; p < job.pages.size(); ++p)
        EXPECT_EQ(wordLines(pages[p]), wordLines(job.pages[p].text())) << "page " << p + 1;

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {QString::fromStdString(path)});
    ASSERT_TRUE(info.waitForFinished());
    std::string details = QString::fromUtf8(info.readAllStandardOutput()).toStdString();
    // Cutting the text at "Pages:" makes that entry the first line. If it is absent, substr throws
    // and the test fails.
    EXPECT_EQ(wordLines(details.substr(details.find("Pages:"))).at(0), "Pages: 2") << details;
    // 82 columns at 12 cpi are 6.83 inches (492 pt); 24 lines at 6 lpi are 4 inches (288 pt).
    EXPECT_NE(details.find("492 x 288 pts"), std::string::npos) << details;
}

TEST(PrintPdf, UnwritablePathIsAnError) {
    darvo::ui::ensureApplication();
    EXPECT_THROW(JobDocument(sampleJob()).writePdf("/nonexistent-dir/x.pdf"), darvo::Error);
}

TEST(PrintRaw, QueueGetsTheDataAndItsOptionsAsSeparateArguments) {
    FakeQueue queue;
    // A name that a shell would run as a second command stays one argument.
    std::string name = "fila; touch " + queue.path("pwned").toStdString();
    // The named queue becomes "-d", the two copies become "-n 2", and the data travels on standard
    // input.
    sendRaw("\x1b@dados", RawDestination{RawDestination::Kind::Queue, name}, 2);
    EXPECT_EQ(queue.arguments(), (std::vector<std::string>{"-d", name, "-o", "raw", "-n", "2"}));
    EXPECT_EQ(queue.input(), "\x1b@dados");
    EXPECT_FALSE(QFile::exists(queue.path("pwned")));

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Dup.txt"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("\x1b\x0fLINHA\r\n");
    out.close();
    // Here the file goes to lp by its path instead of through standard input, and a destination
    // without a queue name yields no "-d".
    sendRawFile(file.toStdString(), RawDestination::parse("lp"));
    EXPECT_EQ(queue.arguments(), (std::vector<std::string>{"-o", "raw", file.toStdString()}));
}

// The workstation's raw printer: the default queue until the host configures a device.
TEST(PrintRaw, TextFilesGoToTheConfiguredPrinterUnchanged) {
    FakeQueue queue;
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("Dup.txt")).toStdString();
    // The byte e9 is "é" in Latin-1 but not valid UTF-8 at this place, so a conversion on the way
    // to the printer would change the data and show up below.
    const std::string bytes = "\x1b\x0f" "Jos\xe9\r\n\x1b\x12\r\n";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is printed.
    std::ofstream(file, std::ios::binary) << bytes;
    EXPECT_EQ(darvo::print::rawPrinter().kind, RawDestination::Kind::Queue);
    darvo::print::printRawFile(file);
    EXPECT_EQ(queue.arguments(), (std::vector<std::string>{"-o", "raw", file}));

    // The raw printer is a setting shared by the process. It is put back after the print so that
    // other tests still find the default queue.
    const RawDestination before = darvo::print::rawPrinter();
    // An ordinary path plays the device, so what was written to it can be read back.
    const std::string device = dir.filePath(QStringLiteral("lp0")).toStdString();
    darvo::print::setRawPrinter({RawDestination::Kind::Device, device});
    darvo::print::printRawFile(file);
    darvo::print::setRawPrinter(before);
    EXPECT_EQ(readFile(QString::fromStdString(device)), bytes);
}

TEST(PrintRaw, RefusedJobIsAnError) {
    FakeQueue queue(1);
    try {
        sendRaw("x", RawDestination::parse("lp:nenhuma"));
        FAIL() << "no error";
    } catch (const darvo::Error& e) {
        // The message joins a fixed text with what lp wrote to standard error, without its final
        // newline. The exit code 1 given to FakeQueue is what makes the job count as refused.
        EXPECT_EQ(std::string(e.what()), "A fila de impressão recusou o trabalho: lp: fila inexistente");
    }
}

TEST(PrintRaw, DestinationsByName) {
    struct Case { const char* text; RawDestination::Kind kind; const char* target; } cases[] = {
        {"lp", RawDestination::Kind::Queue, ""},
        {"lp:matricial", RawDestination::Kind::Queue, "matricial"},
        {"device:/dev/usb/lp0", RawDestination::Kind::Device, "/dev/usb/lp0"},
        {"file:/tmp/x.prn", RawDestination::Kind::File, "/tmp/x.prn"},
        {"saida.prn", RawDestination::Kind::File, "saida.prn"},
    };
    // "lp" alone leaves the target empty, which means the default queue. A known prefix is removed
    // from the target, and a name with no prefix is taken as a file path.
    for (auto c : cases) {
        RawDestination d = RawDestination::parse(c.text);
        EXPECT_EQ(d.kind, c.kind) << c.text;
        EXPECT_EQ(d.target, c.target) << c.text;
    }
}

TEST(PrintRaw, EscpOutputHonoursTheChosenPagesAndCopies) {
    QTemporaryDir dir;
    std::string path = dir.filePath(QStringLiteral("job.prn")).toStdString();
    Job job = sampleJob();
    darvo::ui::PrintChoice choice;
    choice.fromPage = 2;
    choice.toPage = 2;
    EscpOutput(RawDestination{RawDestination::Kind::File, path}).deliver(JobDocument(job), choice);
    // The stream is decoded with the form's own default pitch and width, so its columns can be
    // compared with those of the source page.
    Job back = decodeEscp(readFile(QString::fromStdString(path)), {}, Pitch::Cpi12, 82);
    ASSERT_EQ(back.pages.size(), 1u);
    EXPECT_EQ(back.pages[0], job.pages[1]);

    FakeQueue queue;
    // Clearing the choice lifts the page range, so both pages are sent. The printer chosen by name
    // supplies the "-d" that the destination "lp" lacks.
    choice = {};
    choice.printer = "matricial";
    EscpOutput(RawDestination::parse("lp")).deliver(JobDocument(job), choice);
    EXPECT_EQ(queue.arguments(), (std::vector<std::string>{"-d", "matricial", "-o", "raw"}));
    EXPECT_EQ(decodeEscp(queue.input(), {}, Pitch::Cpi12, 82).pages.size(), 2u);
}
