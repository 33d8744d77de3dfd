// retorno: the host's return form on the command line. Opens Q_Retorno as the ERP's form does, calls the bank's
// return export through the loaded library, and prints the rows with Tipo_Retorno, Label8 and the button's state.
#include <algorithm>
#include <cstdio>

#include "commands.h"
#include "dataset_output.h"
#include "demo/retorno_form.h"
#include "host_session.h"
#include "platform/errors.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {

int cmdRetorno(const Options& options) {
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    const std::string banco = options.require("banco");
    const auto& nomes = exportacoesRetorno();
    if (std::find(nomes.begin(), nomes.end(), banco) == nomes.end()) throw Error("--banco " + banco + ": no such return");
    const std::string arquivo = options.require("arquivo");

    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    HostSession session(options.require("db"));
    session.loadLibrary();
    TF_Processar_Retorno form(session.database());
    AbreFormularioRetorno(form);
    form.Edit2.Text = arquivo;
    auto entry = session.entry<void (*)(TF_Processar_Retorno**)>(("ex_processar_retorno_" + banco).c_str());
    const int status = runJob([&] {
        TF_Processar_Retorno* pointer = &form;
        entry(&pointer);
    });

    // Rows listed before an error stay listed, as in the ERP's grid.
    const std::string botao = form.b_processa.Enabled ? "habilitado" : "desabilitado";
    switch (format) {
        case OutputFormat::Table:
            printDataset(form.Q_Retorno, format);
            std::printf("\nTipo_Retorno: %d\nLabel8: %s\nb_processa: %s\n", form.Tipo_Retorno,
                        form.Label8.Caption.c_str(), botao.c_str());
            break;
        case OutputFormat::Csv:
            printDataset(form.Q_Retorno, format);
            std::fprintf(stderr, "Tipo_Retorno: %d\nLabel8: %s\nb_processa: %s\n", form.Tipo_Retorno,
                         form.Label8.Caption.c_str(), botao.c_str());
            break;
        case OutputFormat::Json:
            std::printf("{\"Tipo_Retorno\": %d, \"Label8\": %s, \"b_processa\": %s,\n\"Q_Retorno\": ", form.Tipo_Retorno,
                        jsonString(form.Label8.Caption).c_str(), form.b_processa.Enabled ? "true" : "false");
            printDataset(form.Q_Retorno, format);
            std::printf("}\n");
            break;
    }
    return status;
}

}  // namespace darvo::host
