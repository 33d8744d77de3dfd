// The cheque desk as a user's host runs it: darvo-host loads the built library, opens the desk through its entry
// point, fills it as a person would and presses "&Cheque".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>

#include "platform/print/escp.h"
#include "printing/host_process.h"
#include "printing/printing_fixture.h"

namespace {

using Result = darvo::testing::HostResult;

class ChequeHost : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = dir_.filePath(QStringLiteral("demo.db"));
        ASSERT_EQ(darvo::testing::runHost({QStringLiteral("init-demo"), QStringLiteral("--db"), db_}).status, 0);
    }
    Result cheques(const char* banco, QStringList mais) {
        const QStringList args{QStringLiteral("cheques"), QStringLiteral("--db"), db_, QStringLiteral("--banco"),
                         QString::fromUtf8(banco), QStringLiteral("--agencia"), QStringLiteral("3100"),
                         QStringLiteral("--conta"), QStringLiteral("80001"), QStringLiteral("--inicial"),
                         QStringLiteral("100")};
        return darvo::testing::runHost(args + mais, dir_.path());
    }
    std::string path(const char* name) { return dir_.filePath(QString::fromUtf8(name)).toStdString(); }

    QTemporaryDir dir_;
    QString db_;
};

TEST_F(ChequeHost, OneFormOfPrinterDataCarriesTheBanksSpacingAndFormLength) {
    const std::string prn = path("c.prn");
    Result r = cheques("1", {QStringLiteral("--final"), QStringLiteral("100"), QStringLiteral("--saida"),
                             QString::fromStdString(prn)});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.err, ::testing::HasSubstr("Confirmation: Deseja imprimir o(s) cheque(s) ? [Yes]"));
    // The first row in table order, numbered 100; the others stay "-".
    EXPECT_THAT(r.out, ::testing::ContainsRegex("8001 +03/02/2025 +100 +Auto Peças Araucária Ltda"));
    EXPECT_THAT(r.out, ::testing::ContainsRegex("8002 +03/02/2025 +- +Cooperativa"));
    const std::string bytes = darvo::testing::readBytes(prn);
    // ESC 0: 1/8 inch; ESC C 24: a form of 24 lines. One form, one form feed.
    EXPECT_NE(bytes.find(std::string("\x1b" "0" "\x1b" "C") + '\x18'), std::string::npos);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 1);
    const darvo::print::Job job = darvo::print::decodeEscp(bytes, {}, darvo::print::Pitch::Cpi10, 80);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].textAt(2, 60, 6), "(3,00)");
}

TEST_F(ChequeHost, BacksBesideTheCheques_CopiesToTheDevice_TheListAndTheReceiptsAsPdf) {
    const std::string prn = path("c.prn"), dispositivo = path("lp0"), relacao = path("relacao.pdf"),
                      recibos = path("recibos.pdf");
    Result r = cheques("1", {QStringLiteral("--final"), QStringLiteral("104"), QStringLiteral("--saida"),
                             QString::fromStdString(prn), QStringLiteral("--copia"), QStringLiteral("7"),
                             QStringLiteral("--dispositivo"), QString::fromStdString(dispositivo),
                             QStringLiteral("--relatorio"), QString::fromStdString(relacao),
                             QStringLiteral("--recibos"), QString::fromStdString(recibos)});
    ASSERT_EQ(r.status, 0) << r.err;
    // Five cheques on five forms, the backs of the three that pay titles beside them.
    const std::string bytes = darvo::testing::readBytes(prn);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 5);
    const std::string verso = darvo::testing::readBytes(path("c-verso.prn"));
    const darvo::print::Job job = darvo::print::decodeEscp(verso, {}, darvo::print::Pitch::Cpi10, 80);
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[0].textAt(5, 5, 40), "Este cheque destina-se ao pagamento de: ");
    // Cheque.txt in the host's directory, the device got it unchanged; copies from 7, numbers from 100.
    const std::string copia = darvo::testing::readBytes(path("Cheque.txt"));
    EXPECT_EQ(darvo::testing::readBytes(dispositivo), copia);
    EXPECT_NE(copia.find("Copia: 7/1\r\n"), std::string::npos);
    EXPECT_NE(copia.find("Copia: 9/2\r\n"), std::string::npos);
    EXPECT_NE(copia.find("       101"), std::string::npos);
    // The receipts before the cheques, the list of the batch after them.
    EXPECT_THAT(r.err, ::testing::HasSubstr("Form: Impressão de Recibos [&Visualiza]"));
    EXPECT_THAT(r.err, ::testing::HasSubstr("Preview: Relação Cheques Emitidos"));
    EXPECT_EQ(darvo::testing::readBytes(relacao).substr(0, 5), "%PDF-");
    EXPECT_EQ(darvo::testing::readBytes(recibos).substr(0, 5), "%PDF-");
}

TEST_F(ChequeHost, NoLeavesTheMovementsAndUnknownCodesAreRefused) {
    Result nao = cheques("1", {QStringLiteral("--nao"), QStringLiteral("--saida"), QString::fromStdString(path("n.prn"))});
    ASSERT_EQ(nao.status, 0) << nao.err;
    EXPECT_THAT(nao.out, ::testing::ContainsRegex("8001 +03/02/2025 +- +Auto Peças"));
    EXPECT_FALSE(std::filesystem::exists(path("n.prn")));

    Result banco = cheques("998", {});
    EXPECT_EQ(banco.status, 2);
    EXPECT_THAT(banco.err, ::testing::HasSubstr("Error: Banco Inexistente !"));
}

}  // namespace
