// transferencias: the stored bank transfers on the command line, newest first.
#include "commands.h"
#include "dataset_output.h"
#include "host_session.h"
#include "platform/db/query.h"

namespace darvo::host {

int cmdTransferencias(const Options& options) {
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    HostSession session(options.require("db"), options.idioma());
    db::Query q(session.database());
    q.sql().setText(
        "SELECT T.sequencial_transferencia, T.data, CO.numero_conta conta_origem, CD.numero_conta conta_destino,\n"
        "       T.valor, T.valor_cambio\n"
        "  FROM darvo_fin.transferencia_bancaria T\n"
        "  LEFT JOIN darvo_fin.conta_corrente CO ON CO.sequencial_conta_corrente = T.sequencial_conta_origem\n"
        "  LEFT JOIN darvo_fin.conta_corrente CD ON CD.sequencial_conta_corrente = T.sequencial_conta_destino\n"
        " ORDER BY T.data DESC, T.sequencial_transferencia");
    q.open();
    printDataset(q, format);
    return 0;
}

}  // namespace darvo::host
