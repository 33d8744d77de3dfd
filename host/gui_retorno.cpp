// The host's return form in the window: choose the bank's export and the file, read it through the library and
// see the judged lines, the kind of file and whether "Processa Retorno" may run.
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "bancos.h"
#include "erp/forms/retorno_form.h"
#include "gui_actions.h"
#include "platform/ui/guard.h"
#include "platform/ui/query_model.h"

namespace darvo::host {

void runRetornoWindow(HostSession& session, QMainWindow& window, int) {
    TF_Processar_Retorno form(session.database());
    AbreFormularioRetorno(form);

    QDialog dialog(&window);
    dialog.setWindowTitle("Processar Retorno de Pagamento Eletrônico");
    auto* layout = new QVBoxLayout(&dialog);
    auto* top = new QHBoxLayout;
    auto* banco = new QComboBox(&dialog);
    for (const Banco& b : bancos())
        if (b.retorno) banco->addItem(QString::fromStdString(std::string(b.exportacao)));
    auto* arquivo = new QLineEdit(&dialog);
    auto* escolher = new QPushButton("...", &dialog);
    auto* ler = new QPushButton("&Ler arquivo", &dialog);
    top->addWidget(new QLabel("Banco", &dialog));
    top->addWidget(banco);
    top->addWidget(new QLabel("Arquivo", &dialog));
    top->addWidget(arquivo, 1);
    top->addWidget(escolher);
    top->addWidget(ler);
    layout->addLayout(top);
    auto* tipo = new QLabel(&dialog);
    layout->addWidget(tipo);
    auto* grid = new ui::QueryGrid(form.Q_Retorno, &dialog);
    layout->addWidget(grid, 1);
    auto* processa = new QPushButton(QString::fromStdString(form.b_processa.Caption), &dialog);
    processa->setEnabled(form.b_processa.Enabled);
    layout->addWidget(processa);

    form.Label8.OnChange = [&] { tipo->setText(QString::fromStdString(form.Label8.Caption)); };
    form.b_processa.OnChange = [&] { processa->setEnabled(form.b_processa.Enabled); };
    form.Repaint = [&] { dialog.repaint(); };

    QObject::connect(escolher, &QPushButton::clicked, &dialog, ui::guard([&](bool) {
        QString path = QFileDialog::getOpenFileName(&dialog, "Arquivo de retorno", arquivo->text());
        if (!path.isEmpty()) arquivo->setText(path);
    }));
    QObject::connect(ler, &QPushButton::clicked, &dialog, ui::guard([&](bool) {
        form.Edit2.Text = arquivo->text().toStdString();
        auto entry = session.entry<void (*)(TF_Processar_Retorno**)>(
            ("ex_processar_retorno_" + banco->currentText().toStdString()).c_str());
        TF_Processar_Retorno* pointer = &form;
        struct Refresh {
            ui::QueryGrid* grid;
            ~Refresh() { grid->model().refresh(); }  // rows posted before an error stay listed
        } refresh{grid};
        entry(&pointer);
    }));
    // Applying the rows to the titles is the ERP's own step, outside this library.
    QObject::connect(processa, &QPushButton::clicked, &dialog, [&dialog] {
        QMessageBox::information(&dialog, "Processa Retorno", "A baixa dos títulos é feita pelo ERP.");
    });
    dialog.resize(1000, 500);
    dialog.exec();
}

}  // namespace darvo::host
