// duplicatas: the ERP's invoice list form on the command line. The chosen invoices go into darvo.clausula_in (the
// invoices under key 0, their open titles under key 2), the form is handed to a duplicata export of the loaded
// library, and what became of the titles is printed.
#include <cstdio>
#include <filesystem>
#include <memory>

#include <QDir>

#include "cmd_duplicatas.h"
#include "commands.h"
#include "dataset_output.h"
#include "demo_pasta.h"
#include "erp/forms/boletos_form.h"
#include "erp/forms/duplicatas_form.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/raw.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {
namespace {

using EntradaDuplicata = void (*)(TF_Nota_Faturada**);

// Brunazelo prints one job a title: the file holds the pages of every job of the run.
class TodasAsPaginas : public print::Output {
public:
    explicit TodasAsPaginas(std::string caminho) : caminho_(std::move(caminho)), arquivo_(print::outputForFile(caminho_)) {}
    void deliver(const print::JobDocument& document, const ui::PrintChoice& choice) override {
        for (const print::Page& page : document.job().pages) todas_.pages.push_back(page);
        todas_.title = document.job().title;
        arquivo_->deliver(print::JobDocument(todas_), choice);
    }

private:
    std::string caminho_;
    std::shared_ptr<print::Output> arquivo_;
    print::Job todas_;
};

using Leiaute = LeiauteDuplicata;
constexpr Leiaute kLeiautes[] = {
    {"corvamilha", "Duplicatas Corvamilha", "ex_impressao_duplicata_corvamilha"},
    {"brunazelo", "Duplicatas Brunazelo", "ex_impressao_duplicata_brunazelo"},
};

const Leiaute& leiaute(const std::string& nome) {
    for (const Leiaute& l : kLeiautes)
        if (nome == l.nome) return l;
    throw Error("--layout " + nome + ": no such duplicata export");
}

// The invoices (by number) chosen on the ERP's list form, as it hands them to an export.
void escolheNotas(HostSession& session, TF_Nota_Faturada& form, const std::vector<std::int64_t>& notas) {
    std::vector<std::int64_t> sequenciais;
    for (std::int64_t nota : notas) {
        std::optional<std::int64_t> sequencial = sequencialNotaSaida(session.database(), nota);
        if (!sequencial) throw Error("Nota " + std::to_string(nota) + " não encontrada.");
        sequenciais.push_back(*sequencial);
    }
    montaNotaFaturada(form);
    selecionaNotas(form, sequenciais);
}

void chamaExportacao(HostSession& session, const Leiaute& l, TF_Nota_Faturada& form) {
    TF_Nota_Faturada* pointer = &form;
    session.entry<EntradaDuplicata>(l.entrada)(&pointer);
}

// Runs a duplicata export on the invoices (by number). `saida`: where Brunazelo's pages go, by extension (empty:
// the preview). Returns the job's exit status.
int imprimeDuplicatas(HostSession& session, const Leiaute& l, const std::vector<std::int64_t>& notas,
                      const std::string& saida) {
    TF_Nota_Faturada form(session.database());
    escolheNotas(session, form, notas);
    if (!saida.empty()) form.RDprint_Duplicata.setOutput(std::make_shared<TodasAsPaginas>(saida));
    form.RDprint_Duplicata.OnWarning = [](const print::Clipping& c) {
        std::fprintf(stderr, "Warning: %s\n", c.message().c_str());
    };

    const int status = runJob([&] { chamaExportacao(session, l, form); });

    db::Query titulos(session.database());
    titulos.sql().setText(
        "select t.numero_titulo, t.situacao_duplicata\n"
        "  from darvo_fin.titulo_receber t\n"
        " where t.sequencial_titulo_receber in (select numero from darvo.clausula_in where chave = 2)\n"
        "    or t.sequencial_titulo_receber in (select r.sequencial_titulo_receber\n"
        "                                         from darvo_fin.relacionamento_titulo_receber r\n"
        "                                         join darvo_mat.nota_saida nf\n"
        "                                           on nf.sequencial_romaneio = r.sequencial_romaneio\n"
        "                                        where nf.sequencial_nota_saida in\n"
        "                                              (select numero from darvo.clausula_in where chave = 0))\n"
        " order by t.sequencial_titulo_receber");
    titulos.open();
    printDataset(titulos, OutputFormat::Table);
    if (status == 0 && std::string(l.nome) == "corvamilha") std::printf("arquivo: %s\n", QDir::current().filePath("Dup.txt").toStdString().c_str());
    if (status == 0 && !saida.empty() && std::string(l.nome) == "brunazelo") std::printf("saida: %s\n", saida.c_str());
    return status;
}

}  // namespace

int cmdDuplicatas(const Options& options) {
    const Leiaute& l = leiaute(options.require("layout"));
    const std::vector<std::int64_t> notas = options.integers("nota");
    ui::ConsoleOptions console;
    if (options.has("condicoes")) console.inputAnswer = options.get("condicoes");
    if (options.has("dispositivo"))
        print::setRawPrinter(print::RawDestination{print::RawDestination::Kind::Device, options.require("dispositivo")});
    ui::ConsoleDialogs dialogs(console);
    ui::ScopedDialogs scope(dialogs);
    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    return imprimeDuplicatas(session, l, notas, options.get("saida"));
}

std::span<const LeiauteDuplicata> leiautesDuplicata() { return kLeiautes; }

void imprimeDuplicataJanela(HostSession& session, const LeiauteDuplicata& leiaute, std::int64_t nota) {
    TF_Nota_Faturada form(session.database());
    escolheNotas(session, form, {nota});
    chamaExportacao(session, leiaute, form);
}

void demoDuplicatas(HostSession& session, const std::filesystem::path& dir) {
    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    {
        // Dup.txt goes to the current directory, the printer data to a file: both the demo's for this step.
        PastaDemo pasta(dir, "duplicatas-corvamilha.prn");
        if (imprimeDuplicatas(session, leiaute("corvamilha"), {2001}, {}) != 0) throw Error("duplicatas corvamilha failed");
    }
    const std::string pdf = (dir / "duplicatas-brunazelo.pdf").string();
    if (imprimeDuplicatas(session, leiaute("brunazelo"), {2101, 2102, 9121}, pdf) != 0)
        throw Error("duplicatas brunazelo failed");
}

}  // namespace darvo::host
