// transferencias: the stored bank transfers on the command line, newest first.
#include "cmd_transferencias.h"
#include "commands.h"
#include "dataset_output.h"
#include "host_session.h"
#include "platform/db/query.h"

namespace darvo::host {

namespace {

// Shared by the command, which picks the format, and by the demo step, which always prints a
// table.
void listaTransferencias(HostSession& session, OutputFormat format) {
    db::Query q(session.database());
    // The left joins keep a transfer whose account row is missing: its account number is then
    // Null. Transfers of one date come in ascending sequencial order.
    q.sql().setText(
        "SELECT T.sequencial_transferencia, T.data, CO.numero_conta conta_origem, CD.numero_conta conta_destino,\n"
        "       T.valor, T.valor_cambio\n"
        "  FROM darvo_fin.transferencia_bancaria T\n"
        "  LEFT JOIN darvo_fin.conta_corrente CO ON CO.sequencial_conta_corrente = T.sequencial_conta_origem\n"
        "  LEFT JOIN darvo_fin.conta_corrente CD ON CD.sequencial_conta_corrente = T.sequencial_conta_destino\n"
        " ORDER BY T.data DESC, T.sequencial_transferencia");
    q.open();
    printDataset(q, format);
}

}  // namespace

void demoTransferencias(HostSession& session, const std::filesystem::path&) {
    listaTransferencias(session, OutputFormat::Table);
    session.entry<void (*)(void*, unsigned char)>("ex_transferencia")(nullptr, 0);
}

int cmdTransferencias(const Options& options) {
    // The format is parsed first, so a wrong --formato throws before the session is built. No
    // loadLibrary() call is needed, as the list comes from the database alone.
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    HostSession session(options.require("db"), options.idioma());
    listaTransferencias(session, format);
    return 0;
}

}  // namespace darvo::host
