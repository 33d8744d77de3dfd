// The host's return form in the window: the file chosen in the file dialog is read through the bank's export, and
// the form shows the judged lines, the kind of file and whether "Processa Retorno" may run.
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "cmd_retorno.h"
#include "erp/forms/retorno_form.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/ui/query_model.h"

namespace darvo::host {

void processaRetornoJanela(HostSession& session, QWidget& parent, const Banco& banco) {
    const std::string nome(banco.exportacao);
    auto entry = session.entry<void (*)(TF_Processar_Retorno**)>(("ex_processar_retorno_" + nome).c_str());
    std::optional<std::string> arquivo = ui::dialogs().openFile({"Arquivo de retorno", "", "ret"});
    if (!arquivo) return;

    TF_Processar_Retorno form(session.database());
    AbreFormularioRetorno(form);
    form.Edit2.Text = *arquivo;
    {
        ui::BusyCursor busy;
        // An error goes to the library's error dialog; the rows listed before it stay listed, as in the ERP's grid.
        ui::runGuarded([&] {
            TF_Processar_Retorno* pointer = &form;
            entry(&pointer);
        });
    }

    QDialog dialog(&parent);
    dialog.setObjectName("F_Processar_Retorno");
    dialog.setWindowTitle("Processar Retorno de Pagamento Eletrônico - " + QString::fromUtf8(banco.titulo));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caminho = new QLabel(QString::fromStdString(*arquivo), &dialog);
    caminho->setObjectName("Edit2");
    layout->addWidget(caminho);
    auto* tipo = new QLabel(QString::fromStdString(form.Label8.Caption), &dialog);
    tipo->setObjectName("Label8");
    layout->addWidget(tipo);
    auto* grid = new ui::QueryGrid(form.Q_Retorno, &dialog);
    grid->setObjectName("Q_Retorno");
    grid->model().refresh();
    grid->model().fetchAll();  // Q_Retorno holds its rows already
    layout->addWidget(grid, 1);
    auto* processa = new QPushButton(QString::fromStdString(form.b_processa.Caption), &dialog);
    processa->setObjectName("b_processa");
    processa->setEnabled(form.b_processa.Enabled);
    layout->addWidget(processa);
    // Applying the rows to the titles is the ERP's own step, outside this library.
    QObject::connect(processa, &QPushButton::clicked, &dialog, [&dialog] {
        QMessageBox::information(&dialog, "Processa Retorno", "A baixa dos títulos é feita pelo ERP.");
    });
    dialog.resize(1000, 500);
    ui::dialogs().showModal(dialog);
}

}  // namespace darvo::host
