// darvo-host: the reference host. Every job runs headless from the command line; `gui` opens the window.
#include <cstdio>
#include <cstring>
#include <exception>
#include <set>

#include <QApplication>

#include "commands.h"
#include "options.h"
#include "platform/errors.h"

namespace {

struct CommandEntry {
    const char* name;
    int (*run)(const darvo::host::Options&);
    const char* usage;
};

const CommandEntry kCommands[] = {
    {"demo", darvo::host::cmdDemo, "demo --dir OUT"},
    {"init-demo", darvo::host::cmdInitDemo, "init-demo --db FILE"},
    {"pagamentos", darvo::host::cmdPagamentos, "pagamentos --db FILE [--enviados] [--formato tabela|csv|json]"},
    {"remessa", darvo::host::cmdRemessa,
     "remessa --db FILE --banco NAME --pagamento N [--dir DIR] [--arquivo-alternativo PATH] [--relatorio PATH] [--nao]"},
    {"retorno", darvo::host::cmdRetorno, "retorno --db FILE --banco NAME --arquivo PATH [--formato tabela|csv|json]"},
    {"notas", darvo::host::cmdNotas, "notas --db FILE [--formato tabela|csv|json]"},
    {"boletos", darvo::host::cmdBoletos, "boletos --db FILE --banco NAME --nota N --primeiro NUM [--saida PATH]"},
    {"gui", darvo::host::cmdGui, "gui --db FILE [--captura PNG]"},
};

int usage(FILE* out) {
    std::fprintf(out, "usage: darvo-host COMMAND [options]\n");
    for (const auto& c : kCommands) std::fprintf(out, "  darvo-host %s\n", c.usage);
    return out == stdout ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage(stderr);
    if (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help")) return usage(stdout);
    // Reports and PDF need an application object; the command line runs it on the offscreen platform.
    // The window needs a screen unless it is only captured.
    bool gui = !std::strcmp(argv[1], "gui");
    for (int i = 2; i < argc; ++i)
        if (!std::strcmp(argv[i], "--captura")) gui = false;
    if (!gui && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        auto options = darvo::host::parseOptions(argc, argv, {"enviados", "nao"});
        for (const auto& c : kCommands)
            if (options.command == c.name) return c.run(options);
        std::fprintf(stderr, "darvo-host: unknown command %s\n", argv[1]);
        return usage(stderr);
    } catch (const darvo::SilentAbort&) {
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "darvo-host: %s\n", e.what());
        return 1;
    }
}
