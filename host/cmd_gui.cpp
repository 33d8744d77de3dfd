// gui: the host's window, for a person: the payment batches and the job menu.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>

#include "commands.h"
#include "gui_actions.h"
#include "host_session.h"
#include "platform/db/query.h"
#include "platform/ui/guard.h"

namespace darvo::host {
namespace {

// The batches as the sending form lists them; refreshed after every job.
void fillBatches(HostSession& session, QTableWidget& table) {
    db::Query q(session.database());
    q.sql().add("select /*PRG# 3613*/ p.sequencial_pagamento, p.numero_pagamento, p.data_pagamento, p.codigo_banco,");
    q.sql().add("       p.situacao from darvo_fin.pagamento_eletronico p order by p.sequencial_pagamento");
    table.clear();
    table.setRowCount(0);
    try {
        q.open();
    } catch (const std::exception& e) {
        table.setColumnCount(1);
        table.setHorizontalHeaderLabels({"Pagamentos"});
        table.insertRow(0);
        table.setItem(0, 0, new QTableWidgetItem(QString::fromStdString(e.what())));
        return;
    }
    table.setColumnCount(static_cast<int>(q.fieldCount()));
    QStringList heads;
    for (const auto& name : q.fieldNames()) heads << QString::fromStdString(name);
    table.setHorizontalHeaderLabels(heads);
    for (int row = 0; !q.eof(); q.next(), ++row) {
        table.insertRow(row);
        for (std::size_t c = 0; c < q.fieldCount(); ++c)
            table.setItem(row, static_cast<int>(c), new QTableWidgetItem(QString::fromStdString(q.field(c).asString())));
    }
    table.resizeColumnsToContents();
}

}  // namespace

int cmdGui(const Options& options) {
    HostSession session(options.require("db"));
    session.loadLibrary();

    QMainWindow window;
    window.setWindowTitle("DARVO - Financeiro");
    auto* table = new QTableWidget(&window);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->horizontalHeader()->setStretchLastSection(true);
    window.setCentralWidget(table);
    fillBatches(session, *table);

    QMenu* jobs = window.menuBar()->addMenu("&Financeiro");
    for (const GuiAction& action : guiActions()) {
        QAction* item = jobs->addAction(action.caption);
        QObject::connect(item, &QAction::triggered, &window, ui::guard([&session, &window, table, action](bool) {
            action.run(session, window, selectedBatch(*table));
            fillBatches(session, *table);
        }));
    }
    jobs->addSeparator();
    QObject::connect(jobs->addAction("Sai&r"), &QAction::triggered, &window, &QMainWindow::close);
    window.statusBar()->showMessage(QString::fromStdString(options.require("db")));
    window.resize(900, 500);
    window.show();
    return QApplication::exec();
}

int selectedBatch(const QTableWidget& table) {
    int row = table.currentRow();
    if (row < 0 || !table.item(row, 0)) return 0;
    return table.item(row, 0)->text().toInt();
}

}  // namespace darvo::host
