// notas and boletos: the host's invoice-printing side on the command line. notas lists the invoices with titles
// to print; boletos opens the boleto dataset of one invoice as the ERP's form does, hands it with the print
// component to a boleto export of the loaded library, and prints what became of the titles.
#include <cstdio>
#include <filesystem>
#include <memory>

#include "bancos.h"
#include "cmd_boletos.h"
#include "commands.h"
#include "dataset_output.h"
#include "erp/forms/boletos_form.h"
#include "host_session.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/rdprint.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {
namespace {

using EntradaBoleto = void (*)(db::Query**, print::TRDprint**);

std::int64_t sequencialDaNota(HostSession& session, std::int64_t notaSaida) {
    std::optional<std::int64_t> sequencial = sequencialNotaSaida(session.database(), notaSaida);
    if (!sequencial) throw Error("Nota " + std::to_string(notaSaida) + " não encontrada.");
    return *sequencial;
}

// Calls the export on the invoice's boleto dataset; its failures go to the caller.
void chamaExportacao(HostSession& session, const ExportacaoBoleto& exportacao, std::int64_t notaSaida,
                     std::int64_t primeiro, const std::string& saida) {
    db::Query Q_Impressao_Boleto(session.database());
    preparaImpressaoBoleto(Q_Impressao_Boleto, sequencialDaNota(session, notaSaida), primeiro);

    print::TRDprint RDprint;
    RDprint.Titulo = "Boletos da nota " + std::to_string(notaSaida);
    if (!saida.empty()) RDprint.setOutput(print::outputForFile(saida));
    RDprint.OnWarning = [](const print::Clipping& c) { std::fprintf(stderr, "Warning: %s\n", c.message().c_str()); };

    auto entry = session.entry<EntradaBoleto>(exportacao.entrada);
    db::Query* dataset = &Q_Impressao_Boleto;
    print::TRDprint* printer = &RDprint;
    entry(&dataset, &printer);
}

// Runs a boleto export on an invoice and lists what became of its titles. `saida` picks the output by its
// extension. Returns the exit status of the job.
int imprimeBoletos(HostSession& session, const ExportacaoBoleto& exportacao, std::int64_t notaSaida,
                   std::int64_t primeiro, const std::string& saida) {
    const std::int64_t sequencial = sequencialDaNota(session, notaSaida);
    const int status = runJob([&] { chamaExportacao(session, exportacao, notaSaida, primeiro, saida); });

    db::Query titulos(session.database());
    titulos.sql().setText(
        "select t.numero_titulo, t.numero_titulo_banco, t.situacao\n"
        "  from darvo_fin.relacionamento_titulo_receber r\n"
        "  join darvo_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        " where r.sequencial_nota_saida = :nota order by t.data_vencimento, t.sequencial_titulo_receber");
    titulos.paramByName("nota").asInteger(sequencial);
    titulos.open();
    printDataset(titulos, OutputFormat::Table);
    if (!saida.empty() && status == 0) std::printf("saida: %s\n", saida.c_str());
    return status;
}

}  // namespace

void imprimeBoletosJanela(HostSession& session, const ExportacaoBoleto& exportacao, std::int64_t notaSaida,
                          std::int64_t primeiro) {
    chamaExportacao(session, exportacao, notaSaida, primeiro, {});
}

int cmdNotas(const Options& options) {
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    HostSession session(options.require("db"), options.idioma());
    db::Query notas(session.database());
    notas.sql().setText(sqlNotas());
    notas.open();
    printDataset(notas, format);
    return 0;
}

int cmdBoletos(const Options& options) {
    const std::string banco = options.require("banco");
    const ExportacaoBoleto* exportacao = exportacaoBoleto(banco);
    if (!exportacao) throw Error("--banco " + banco + ": no such boleto export");
    const std::int64_t nota = options.integer("nota");
    const std::int64_t primeiro = options.integer("primeiro");

    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    return imprimeBoletos(session, *exportacao, nota, primeiro, options.get("saida"));
}

void demoBoletos(HostSession& session, const std::filesystem::path& dir) {
    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    for (const ExportacaoBoleto& exportacao : exportacoesBoleto()) {
        if (!exportacao.demo) continue;
        const std::string nome(exportacao.nome);
        // The customer boleto prints the customer's own invoice.
        const bool moraxim = nome == "moraxim";
        std::string pdf = (dir / ("boletos-" + nome + ".pdf")).string();
        if (imprimeBoletos(session, exportacao, moraxim ? 2201 : 1234, moraxim ? 500 : 1000, pdf) != 0)
            throw Error("boletos " + nome + " failed");
    }
    // A customer whose CNPJ is alphanumeric.
    const std::string pdf = (dir / "boletos-bradesco-9121.pdf").string();
    if (imprimeBoletos(session, *exportacaoBoleto("bradesco"), 9121, 2000, pdf) != 0)
        throw Error("boletos bradesco 9121 failed");
}

}  // namespace darvo::host
