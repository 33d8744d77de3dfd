// darvo-host: the reference host. Every job runs headless from the command line; `gui` opens the window.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include <QApplication>
#include <QDir>

#include "commands.h"
#include "host_session.h"
#include "options.h"
#include "platform/errors.h"

namespace {

struct CommandEntry {
    const char* name;
    int (*run)(const darvo::host::Options&);
};

const CommandEntry kCommands[] = {
    {"demo", darvo::host::cmdDemo},       {"init-demo", darvo::host::cmdInitDemo},
    {"pagamentos", darvo::host::cmdPagamentos}, {"remessa", darvo::host::cmdRemessa},
    {"retorno", darvo::host::cmdRetorno}, {"notas", darvo::host::cmdNotas},
    {"boletos", darvo::host::cmdBoletos}, {"duplicatas", darvo::host::cmdDuplicatas},
    {"transferencias", darvo::host::cmdTransferencias}, {"cheques", darvo::host::cmdCheques},
    {"gui", darvo::host::cmdGui},         {"explica", darvo::host::cmdExplica},
};

// Qt warns on standard error when the session has no runtime directory; give it the one it would pick itself.
void setRuntimeDirectory() {
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const std::string dir = QDir::tempPath().toStdString() + "/runtime-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
}

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform warns that it cannot size a window to its hints; nothing for a user to act on.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    darvo::host::Options options;
    if (auto status = darvo::host::parseCommandLine(argc, argv, options)) return *status;
    // Reports and PDF need an application object; the command line runs it on the offscreen platform, and so
    // does a window that is only captured.
    const bool screen = options.command == "gui" && !options.has("captura");
    if (options.command == "explica") return darvo::host::runJob([&] { darvo::host::cmdExplica(options); });
    if (options.command == "valida") {
        int clean = 1;
        const int status = darvo::host::runJob([&] { clean = darvo::host::cmdValida(options); });
        return status ? status : clean;
    }
    if (!screen && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    setRuntimeDirectory();
    defaultHandler = qInstallMessageHandler(messageHandler);
    QApplication app(argc, argv);
    try {
        for (const auto& c : kCommands)
            if (options.command == c.name) return c.run(options);
        std::fprintf(stderr, "darvo-host: unknown command %s\n", options.command.c_str());
        return 1;
    } catch (const darvo::SilentAbort&) {
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "darvo-host: %s\n", e.what());
        return 1;
    }
}
