/*
 * Sends bytes unchanged either through a child lp process or into a path opened with QFile, and
 * the destination's kind picks the route. For a queue, sendRaw feeds lp through standard input
 * while sendRawFile gives it the path; for the other kinds sendRawFile loads the file and goes
 * through sendRaw. The configured printer is one object shared by the whole process, which
 * setRawPrinter replaces and printRawFile looks up at each call.
 */
#include "platform/print/raw.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <algorithm>

#include "platform/errors.h"

namespace darvo::print {
namespace {

constexpr int kQueueTimeoutMs = 60000;

RawDestination& configuredPrinter() {
    static RawDestination printer;
    return printer;
}

// Target "caixa" with 3 copies gives -d caixa -o raw -n 3; an empty target with one copy gives
// just -o raw, which leaves the queue to lp.
QStringList queueArguments(const RawDestination& destination, int copies) {
    QStringList args;
    if (!destination.target.empty()) args << QStringLiteral("-d") << QString::fromStdString(destination.target);
    args << QStringLiteral("-o") << QStringLiteral("raw");
    if (copies > 1) args << QStringLiteral("-n") << QString::number(copies);
    return args;
}

// Runs lp with the arguments; `input` goes to its standard input when no file is named.
void runQueue(const QStringList& args, std::string_view input) {
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    if (!lp.waitForStarted())
        throw Error("Não foi possível executar o programa de impressão lp: " + lp.errorString().toStdString());
    if (!input.empty()) lp.write(input.data(), static_cast<qint64>(input.size()));
    // Gives lp its end of file; without it lp would keep reading standard input until the timeout.
    lp.closeWriteChannel();
    // write() only queued the data, so this limit covers the transfer as well as lp's own work.
    if (!lp.waitForFinished(kQueueTimeoutMs)) {
        lp.kill();
        // Reaps the killed process, so that the QProcess is not destroyed while it still runs.
        lp.waitForFinished();
        throw Error("O programa de impressão lp não respondeu.");
    }
    // The exit code means something only after a normal exit, so a crash is tested first and
    // counts as a refusal.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        std::string reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed().toStdString();
        throw Error("A fila de impressão recusou o trabalho" + (reason.empty() ? std::string(".") : ": " + reason));
    }
}

void writeTo(const std::string& path, bool device, std::string_view bytes, int copies) {
    QFile file(QString::fromStdString(path));
    QIODevice::OpenMode mode = QIODevice::WriteOnly | (device ? QIODevice::Unbuffered : QIODevice::Truncate);
    if (!file.open(mode))
        throw Error("Não foi possível gravar em " + path + ": " + file.errorString().toStdString());
    // A count of 0 or less still writes once. With 3, the bytes stand three times in a row, since
    // truncation happens only at opening.
    for (int k = 0; k < std::max(1, copies); ++k) {
        if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
            throw Error("Não foi possível gravar em " + path + ": " + file.errorString().toStdString());
    }
    // Buffered data can fail late, on a full disk for instance; flushing here lets the error be
    // thrown, which closing in the destructor would not.
    if (!device && !file.flush())
        throw Error("Não foi possível gravar em " + path + ": " + file.errorString().toStdString());
}

std::string readAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Error("Não foi possível ler " + path + ": " + file.errorString().toStdString());
    QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<std::size_t>(data.size()));
}

}  // namespace

// Prefixes are case-sensitive: "lp:" alone equals "lp", but "LP" is a file of that name.
RawDestination RawDestination::parse(std::string_view text) {
    auto after = [&](std::string_view prefix) { return std::string(text.substr(prefix.size())); };
    if (text == "lp") return {Kind::Queue, {}};
    if (text.starts_with("lp:")) return {Kind::Queue, after("lp:")};
    if (text.starts_with("device:")) return {Kind::Device, after("device:")};
    if (text.starts_with("file:")) return {Kind::File, after("file:")};
    return {Kind::File, std::string(text)};
}

void sendRaw(std::string_view bytes, const RawDestination& destination, int copies) {
    switch (destination.kind) {
        case RawDestination::Kind::Queue:
            if (bytes.empty()) return;  // lp would wait for a job that never comes
            runQueue(queueArguments(destination, copies), bytes);
            return;
        case RawDestination::Kind::Device: writeTo(destination.target, true, bytes, copies); return;
        // Empty bytes are not skipped here: the file is still opened and truncated.
        case RawDestination::Kind::File: writeTo(destination.target, false, bytes, copies); return;
    }
}

void sendRawFile(const std::string& path, const RawDestination& destination, int copies) {
    if (destination.kind != RawDestination::Kind::Queue) {
        // The source is read whole before the destination is opened, so truncating the destination
        // cannot cut the source short.
        sendRaw(readAll(path), destination, copies);
        return;
    }
    if (!QFile::exists(QString::fromStdString(path))) throw Error("Arquivo " + path + " não encontrado.");
    // An absolute path never starts with '-', so lp cannot take the file for an option.
    QStringList args = queueArguments(destination, copies);
    args << QFileInfo(QString::fromStdString(path)).absoluteFilePath();
    runQueue(args, {});
}

void setRawPrinter(RawDestination destination) { configuredPrinter() = std::move(destination); }
// The reference stays valid, but what it shows changes with the next setRawPrinter.
const RawDestination& rawPrinter() { return configuredPrinter(); }
void printRawFile(const std::string& path) { sendRawFile(path, rawPrinter()); }

}  // namespace darvo::print
