#pragma once
// darvo-host run as a user runs it: a separate process that loads the built library with dlopen.
#include <QProcess>
#include <QStringList>

#include <string>

namespace darvo::testing {

struct HostResult {
    int status = -1;
    std::string out, err;
};

// Runs darvo-host with the arguments, in `workingDirectory` when one is given.
inline HostResult runHost(const QStringList& args, const QString& workingDirectory = {}) {
    QProcess process;
    if (!workingDirectory.isEmpty()) process.setWorkingDirectory(workingDirectory);
    process.start(QStringLiteral(DARVO_HOST_PATH), args);
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

}  // namespace darvo::testing
