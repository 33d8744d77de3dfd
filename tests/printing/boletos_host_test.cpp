// The boletos as a user's host runs them: darvo-host loads the built library with dlopen, lists the invoices and
// prints the demo invoice's boletos to a capture listing, ESC/P printer data and a PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print/escp.h"
#include "printing/host_process.h"
#include "printing/printing_fixture.h"
#include "support/word_lines.h"

using darvo::testing::wordLines;

namespace {

using Result = darvo::testing::HostResult;

// Runs the host as a process of its own and returns its exit status and its two output streams.
Result host(const QStringList& args) { return darvo::testing::runHost(args); }

std::string readFile(const std::string& path) { return darvo::testing::readBytes(path); }

// Each test gets a temporary directory with a demo database that the host itself creates. A failed
// ASSERT in SetUp keeps the test body from running without one. The directory and all outputs go
// when the fixture is destroyed.
class BoletosHost : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = dir_.filePath(QStringLiteral("demo.db"));
        ASSERT_EQ(host({QStringLiteral("init-demo"), QStringLiteral("--db"), db_}).status, 0);
    }
    // Fixes the invoice at 1234 and the first number at 1000, leaving the bank and output path to
    // the caller. The extension of that path selects the format: .txt, .prn or .pdf.
    Result boletos(const QString& banco, const QString& saida) {
        return host({QStringLiteral("boletos"), QStringLiteral("--db"), db_, QStringLiteral("--banco"), banco,
                     QStringLiteral("--nota"), QStringLiteral("1234"), QStringLiteral("--primeiro"),
                     QStringLiteral("1000"), QStringLiteral("--saida"), saida});
    }
    std::string path(const char* name) { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir dir_;
    QString db_;
};

// Compares the whole listing, so the column order, quoting, row order and line ends are all fixed
// by it. The line ends are separate ordinary literals because escapes are not interpreted inside a
// raw string.
TEST_F(BoletosHost, NotasListsTheInvoicesWithTitlesToPrint) {
    Result r = host({QStringLiteral("notas"), QStringLiteral("--db"), db_, QStringLiteral("--formato"),
                     QStringLiteral("csv")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              R"("NOTA_SAIDA","SEQUENCIAL_NOTA_SAIDA","DATA_EMISSAO","CLIENTE","TITULOS","IMPRESSOS","VALOR")" "\r\n"
              R"("1234","5001","03/03/2025","Cooperativa Agrícola Vale do Tibagi","3","0","3264.50")" "\r\n"  // CSV lines end in CR LF
              R"("2001","5201","05/03/2025","Casa Agropecuária Serra Verde Ltda","2","0","245445.54")" "\r\n"
              R"("2101","5301","10/03/2025","Casa Agropecuária Serra Verde Ltda","2","0","4834.56")" "\r\n"
              R"("2102","5302","14/03/2025","José Antônio Pereira","1","0","87.90")" "\r\n"
              R"("2201","5401","17/03/2025","Moraxim Distribuidora de Insumos Ltda","2","0","2502.50")" "\r\n"
              R"("9121","9121","12/03/2025","Laticínios AB Ltda","1","0","1980.00")" "\r\n");
}

// The text capture is checked against a stored file first. The printer data and the PDF are then
// turned back into text and checked against that file or the pages decoded from the printer data.
TEST_F(BoletosHost, EveryOutputHoldsTheSamePages) {
    ASSERT_EQ(boletos(QStringLiteral("bradesco"), QString::fromStdString(path("b.txt"))).status, 0);
    const std::string golden = readFile(std::string(DARVO_FIXTURES_DIR) + "/boletos/bradesco.txt");
    EXPECT_EQ(readFile(path("b.txt")), golden);

    Result r = boletos(QStringLiteral("bradesco"), QString::fromStdString(path("b.prn")));
    ASSERT_EQ(r.status, 0) << r.err;
    // Numbers run on from the first one given: the third title of invoice 1234 gets 1000 + 2 =
    // 1002.
    EXPECT_NE(r.out.find("1234/3         1002                 I"), std::string::npos) << r.out;
    // Decoding rebuilds the pages from the printer's byte stream. Capturing them as text must then
    // give the stored file exactly, so both the writer and the decoder are covered.
    darvo::print::Job job = darvo::print::decodeEscp(readFile(path("b.prn")), {}, darvo::print::Pitch::Cpi12, 82);
    EXPECT_EQ(darvo::print::captureText(job), golden);

    ASSERT_EQ(boletos(QStringLiteral("bradesco"), QString::fromStdString(path("b.pdf"))).status, 0);
    QProcess pdftotext;
    // Needs the pdftotext program on the search path; waitForFinished returns false if it cannot
    // be started. The final "-" sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(path("b.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    std::string text = pdftotext.readAllStandardOutput().toStdString();
    // Starts with one empty page and opens another at each form feed. As pdftotext ends a page
    // with a form feed, an empty entry may follow the last page, hence the check for at least as
    // many pages, not exactly as many.
    std::vector<std::string> pages(1);
    for (char c : text) {
        if (c == '\f') pages.emplace_back();
        else pages.back() += c;
    }
    ASSERT_GE(pages.size(), job.pages.size());
    // Pages are compared through wordLines and not as raw text, because column spacing recovered
    // from a PDF need not match the printed page.
    for (std::size_t p = 0; p < job.pages.size(); ++p)
        EXPECT_EQ(wordLines(pages[p]), wordLines(job.pages[p].text())) << "page " << p + 1;
}

TEST_F(BoletosHost, BadArgumentsEndWithAnError) {
    // The first case fails on the bank, the second on a well-formed number with no invoice, the
    // third on a malformed number and the last on the output extension. The other arguments in
    // each row are valid, so the message can be traced to one cause.
    struct Case { QString banco; QString nota; QString saida; const char* message; } cases[] = {
        {QStringLiteral("itau"), QStringLiteral("1234"), QStringLiteral("x.txt"), "--banco: itau not in"},
        {QStringLiteral("real"), QStringLiteral("4321"), QStringLiteral("x.txt"), "Nota 4321 não encontrada."},
        {QStringLiteral("real"), QStringLiteral("12a"), QStringLiteral("x.txt"), "--nota: not a number: 12a"},
        {QStringLiteral("real"), QStringLiteral("1234"), QStringLiteral("x.doc"), "use .txt, .prn ou .pdf"},
    };
    for (const auto& c : cases) {
        // The arguments are spelled out here because the invoice number varies too, which
        // boletos() does not allow.
        Result r = host({QStringLiteral("boletos"), QStringLiteral("--db"), db_, QStringLiteral("--banco"), c.banco,
                         QStringLiteral("--nota"), c.nota, QStringLiteral("--primeiro"), QStringLiteral("1"),
                         QStringLiteral("--saida"), dir_.filePath(c.saida)});
        EXPECT_EQ(r.status, 1) << c.message;
        // Errors are expected on the error stream, with status 1. Only part of the message is
        // compared, as the host may put more text around it.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
