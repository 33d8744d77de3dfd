// retorno: the host's return form on the command line. Opens Q_Retorno as the ERP's form does, calls the bank's
// return export through the loaded library, and prints the rows with Tipo_Retorno, Label8 and the button's state.
#include "cmd_retorno.h"

#include <cstdio>
#include <map>

#include "bancos.h"
#include "commands.h"
#include "dataset_output.h"
#include "erp/db/demo.h"
#include "erp/forms/retorno_form.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {
namespace {

// Runs the bank's return export on the file through the form; the run's exit status (0, 1 or 2).
int executaRetorno(HostSession& session, TF_Processar_Retorno& form, const std::string& banco,
                   const std::string& arquivo) {
    AbreFormularioRetorno(form);
    form.Edit2.Text = arquivo;
    auto entry = session.entry<void (*)(TF_Processar_Retorno**)>(("ex_processar_retorno_" + banco).c_str());
    const int status = runJob([&] {
        TF_Processar_Retorno* pointer = &form;
        entry(&pointer);
    });
    // The return asks nothing it could be cancelled at: its silent abort follows a refusal it has shown.
    return status == 2 ? 1 : status;
}

const char* estadoBotao(const TF_Processar_Retorno& form) {
    return form.b_processa.Enabled ? "habilitado" : "desabilitado";
}

}  // namespace

int cmdRetorno(const Options& options) {
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    const std::string banco = options.require("banco");
    const Banco* b = host::banco(banco);
    if (!b || !b->retorno) throw Error("--banco " + banco + ": no such return");
    const std::string arquivo = options.require("arquivo");
    // A device, a pipe or a folder never ends or never starts: only a plain file is a return file.
    if (!files::isRegularFile(arquivo)) throw Error("--arquivo " + arquivo + ": not a regular file");

    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    TF_Processar_Retorno form(session.database());
    const int status = executaRetorno(session, form, banco, arquivo);

    // Rows listed before an error stay listed, as in the ERP's grid.
    switch (format) {
        case OutputFormat::Table:
            printDataset(form.Q_Retorno, format);
            std::printf("\nTipo_Retorno: %d\nLabel8: %s\nb_processa: %s\n", form.Tipo_Retorno,
                        form.Label8.Caption.c_str(), estadoBotao(form));
            break;
        case OutputFormat::Csv:
            printDataset(form.Q_Retorno, format);
            std::fprintf(stderr, "Tipo_Retorno: %d\nLabel8: %s\nb_processa: %s\n", form.Tipo_Retorno,
                         form.Label8.Caption.c_str(), estadoBotao(form));
            break;
        case OutputFormat::Json: {
            nlohmann::ordered_json saida;
            saida["Tipo_Retorno"] = form.Tipo_Retorno;
            saida["Label8"] = form.Label8.Caption;
            saida["b_processa"] = form.b_processa.Enabled;
            saida["Q_Retorno"] = datasetJson(form.Q_Retorno);
            std::printf("%s\n", jsonText(saida).c_str());
            break;
        }
    }
    return status;
}

void demoRetornos(HostSession& session, const std::filesystem::path& dir) {
    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    int runs = 0, failed = 0;
    const std::filesystem::path pasta = dir / "retorno";
    std::filesystem::create_directories(pasta);
    for (const Banco& b : bancos()) {
        const std::string banco(b.exportacao);
        for (std::string_view nome : b.arquivosDemo) {
            const auto arquivo = demo::escreveArquivoRetorno(nome, pasta);
            ++runs;
            TF_Processar_Retorno form(session.database());
            const int status = executaRetorno(session, form, banco, arquivo.string());
            if (status != 0) {
                std::printf("  %s (%s): failed, status %d\n", arquivo.filename().string().c_str(), banco.c_str(), status);
                ++failed;
                continue;
            }
            std::map<std::string, int> verdicts;
            std::int64_t rows = 0;
            for (form.Q_Retorno.first(); !form.Q_Retorno.eof(); form.Q_Retorno.next(), ++rows) {
                std::string situacao = form.Q_Retorno.fieldByName("SITUACAO").asString();
                ++verdicts[situacao.empty() ? "sem data" : situacao];
            }
            std::string summary;
            for (const auto& [verdict, count] : verdicts) summary += ", " + std::to_string(count) + " " + verdict;
            std::printf("  %s (%s): %lld lines listed%s; %s, Tipo_Retorno %d, Processa Retorno %s\n",
                        arquivo.filename().string().c_str(), banco.c_str(), static_cast<long long>(rows),
                        summary.c_str(), form.Label8.Caption.c_str(), form.Tipo_Retorno, estadoBotao(form));
        }
    }
    if (runs == 0) std::printf("  no demo return file\n");
    if (failed) throw Error(std::to_string(failed) + " of " + std::to_string(runs) + " demo returns failed");
}

}  // namespace darvo::host
