// The duplicatas and the Moraxim boleto as a user's host runs them: darvo-host loads the built library, fills
// darvo.clausula_in from the invoices given and hands its invoice list form to the export.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#include "printing/host_process.h"
#include "printing/printing_fixture.h"
#include "support/word_lines.h"

namespace darvo::testing {
namespace {

// Returns the raw bytes of a stored fixture, so the comparisons below are byte for byte: a changed
// line ending or encoding fails them as surely as a changed field.
std::string golden(const char* name) { return readBytes(std::string(DARVO_FIXTURES_DIR) + "/" + name); }

// Each test gets its own temporary directory and a database built anew in it, so titles marked as
// printed by one test are still unprinted for the next. QTemporaryDir deletes the directory with
// the fixture.
class DuplicatasHost : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = dir_.filePath(QStringLiteral("demo.db"));
        // A fatal failure in SetUp makes gtest skip the test body, so no export runs on a missing
        // database.
        ASSERT_EQ(runHost({QStringLiteral("init-demo"), QStringLiteral("--db"), db_}).status, 0);
    }
    // The prepends run in reverse, so the host receives "duplicatas --db <db_>" followed by the
    // caller's options. The run gets the temporary directory too, because Corvamilha takes no path
    // for Dup.txt.
    HostResult duplicatas(QStringList args) {
        args.prepend(db_);
        args.prepend(QStringLiteral("--db"));
        args.prepend(QStringLiteral("duplicatas"));
        return runHost(args, dir_.path());
    }
    std::string path(const char* name) { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }
    QString qpath(const char* name) { return dir_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir_;
    QString db_;
};

TEST_F(DuplicatasHost, CorvamilhaWritesDupTxtInTheCurrentDirectoryAndSendsItToTheDevice) {
    HostResult r = duplicatas({QStringLiteral("--layout"), QStringLiteral("corvamilha"), QStringLiteral("--nota"),
                               QStringLiteral("2001"), QStringLiteral("--dispositivo"), qpath("lpt.prn")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readBytes(path("Dup.txt")), golden("duplicatas/Dup.txt"));
    EXPECT_EQ(readBytes(path("lpt.prn")), golden("duplicatas/Dup.txt"));
    // The listing shows the title with its new state, I, after the run.
    EXPECT_NE(r.out.find("2001/1         I"), std::string::npos) << r.out;
}

TEST_F(DuplicatasHost, BrunazeloPutsEveryTitlesJobInOneOutput) {
    HostResult r = duplicatas({QStringLiteral("--layout"), QStringLiteral("brunazelo"), QStringLiteral("--nota"),
                               QStringLiteral("2101,2102"), QStringLiteral("--saida"), qpath("b.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readBytes(path("b.txt")), golden("duplicatas/brunazelo.txt"));
    // Without --condicoes the question shows up in the error stream and the run still ends with
    // status 0, on the default answer.
    EXPECT_NE(r.err.find("Input: Condições Especiais"), std::string::npos) << r.err;

    // The typed answer goes into the instruction line; the PDF holds the same three pages.
    r = duplicatas({QStringLiteral("--layout"), QStringLiteral("brunazelo"), QStringLiteral("--nota"),
                    QStringLiteral("2101,2102"), QStringLiteral("--condicoes"), QStringLiteral("7%"),
                    QStringLiteral("--saida"), qpath("b.pdf")});
    ASSERT_EQ(r.status, 0) << r.err;
    // Needs pdftotext on the PATH; if it cannot start, waitForFinished returns false and the test
    // fails here.
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), qpath("b.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const std::string text = pdftotext.readAllStandardOutput().toStdString();
    EXPECT_NE(text.find("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 7% AO MES"), std::string::npos) << text;
    EXPECT_NE(text.find("C/Apresen."), std::string::npos) << text;
    // pdftotext ends each page with a form feed, so three of them mean three pages: 2101 has two
    // titles and 2102 has one. The first run had already marked them, and they print again.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 3);
}

TEST_F(DuplicatasHost, MoraximBoletosOfItsInvoice) {
    HostResult r = runHost({QStringLiteral("boletos"), QStringLiteral("--db"), db_, QStringLiteral("--banco"),
                            QStringLiteral("moraxim"), QStringLiteral("--nota"), QStringLiteral("2201"),
                            QStringLiteral("--primeiro"), QStringLiteral("500"), QStringLiteral("--saida"),
                            qpath("m.txt")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readBytes(path("m.txt")), golden("boletos/moraxim.txt"));
    // The form carries no boleto number, so the numbering from --primeiro is checked in the
    // listing: 500 for the first title, 501 for the second.
    EXPECT_NE(r.out.find("2201/1         500                  I"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("2201/2         501                  I"), std::string::npos) << r.out;
}

TEST_F(DuplicatasHost, BadArgumentsEndWithAnError) {
    // One case for each way to fail: an unknown layout, a list with one bad item (quoted back
    // whole), a well-formed number that matches no invoice, and a missing option.
    struct Case {
        QStringList args;
        const char* message;
    } cases[] = {
        {{QStringLiteral("--layout"), QStringLiteral("xpto"), QStringLiteral("--nota"), QStringLiteral("2001")},
         "--layout: xpto not in {corvamilha,brunazelo}"},
        {{QStringLiteral("--layout"), QStringLiteral("brunazelo"), QStringLiteral("--nota"), QStringLiteral("2101,x")},
         "--nota: not a number: 2101,x"},
        {{QStringLiteral("--layout"), QStringLiteral("brunazelo"), QStringLiteral("--nota"), QStringLiteral("4321")},
         "Nota 4321 não encontrada."},
        {{QStringLiteral("--layout"), QStringLiteral("brunazelo")}, "--nota is required"},
    };
    for (const auto& c : cases) {
        HostResult r = duplicatas(c.args);
        EXPECT_EQ(r.status, 1) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

}  // namespace
}  // namespace darvo::testing
