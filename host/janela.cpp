/*
 * Builds the main window: a table of payment batches and menus whose actions run finance jobs.
 * Jobs added through adiciona pass through executa, which guards them against exceptions and then
 * reads the table again. The selected row is the shared state: its first cell gives the batch to
 * send, and its export cell decides whether sending is enabled. Language changes go straight to
 * the session instead.
 */
#include "janela.h"

#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>

#include "bancos.h"
#include "cmd_boletos.h"
#include "cmd_duplicatas.h"
#include "cmd_remessa.h"
#include "cmd_retorno.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "platform/values/display.h"

namespace darvo::host {
namespace {

struct Coluna {
    const char* campo;
    const char* titulo;
};
// The first column must stay sequencial_pagamento and show plain digits: pagamentoSelecionado
// reads the batch number back from its text.
constexpr Coluna kColunas[] = {
    {"sequencial_pagamento", "Pagamento"}, {"numero_pagamento", "Número"}, {"data_pagamento", "Data"},
    {"codigo_banco", "Banco"},             {"LEIAUTE_PAGFOR", "Leiaute"},  {"SITUACAO", "Situação"},
    {"valor_total", "Total"},              {"exportacao", "Exportação"},
};
// Index of "exportacao" in kColunas, counted from 0; it must follow when columns move.
constexpr int kColunaExportacao = 7;

// A number typed in an input box; 0 when cancelled or not a positive number.
std::int64_t numeroDigitado(const std::string& titulo, const std::string& pergunta) {
    const std::string texto = ui::dialogs().inputBox(titulo, pergunta, "");
    try {
        std::size_t usado = 0;
        const long long n = std::stoll(texto, &usado);
        // stoll stops at the first character it cannot use, so the whole text must be consumed:
        // "12a" gives 12 with usado 2 of 3 and is refused. "-5" is read in full but fails n > 0.
        if (usado == texto.size() && n > 0) return n;
    } catch (const std::exception&) {
    }
    // Empty text makes stoll throw too, but passes without a warning.
    if (!texto.empty()) ui::showWarning("\"" + texto + "\" não é um número válido.");
    return 0;
}

std::string nomeEmpresa(HostSession& session) {
    db::Query q(session.database());
    q.sql().add("select codigo_empresa, razao_social from darvo_fis.empresa where codigo_empresa = :empresa");
    q.paramByName("empresa").asInteger(session.company());
    q.open();
    if (q.eof()) return "Empresa " + std::to_string(session.company());
    return q.fieldByName("codigo_empresa").asString() + " - " + q.fieldByName("razao_social").asString();
}

}  // namespace

JanelaPrincipal::JanelaPrincipal(HostSession& session, const std::string& banco)
    : session_(session), lista_(new QTableWidget(this)) {
    setWindowTitle("DARVO - Financeiro");
    lista_->setObjectName("Q_Pagamento");
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->horizontalHeader()->setStretchLastSection(true);
    lista_->verticalHeader()->hide();
    setCentralWidget(lista_);

    QMenu& menu = *menuBar()->addMenu("&Financeiro");
    // atualizaEnvio uses envio_ without a null test, so it must be set before the first
    // atualizaLista below. The action starts enabled, and that first refresh sets its real state.
    envio_ = adiciona(menu, "&Enviar Pagamento Eletrônico para o Banco...", "ex_gera_pagamento_eletronico", true,
                      [this] { enviaRemessaSelecionada(session_, pagamentoSelecionado()); });
    QMenu& retornos = *menu.addMenu("Processar &Retorno");
    // The actions keep references to these entries, so the table must outlive the window; the same
    // holds for the boleto and duplicata tables below.
    for (const Banco& b : bancos()) {
        // Banks without a return are left out; one whose return is not built gets a disabled
        // entry.
        if (!b.retorno) continue;
        adiciona(retornos, QString::fromUtf8(b.titulo) + "...",
                 "ex_processar_retorno_" + std::string(b.exportacao), b.retornoConstruido(),
                 [this, &b] { processaRetornoJanela(session_, *this, b); });
    }
    QMenu& boletos = *menu.addMenu("Imprimir &Boletos da Nota");
    for (const ExportacaoBoleto& e : exportacoesBoleto()) {
        adiciona(boletos, QString::fromUtf8(e.titulo) + "...", e.entrada, e.demo, [this, &e] {
            const std::int64_t nota = numeroDigitado("Imprimir Boletos", "Número da nota fiscal:");
            // 0 means cancelled or invalid, and the job ends before the next question.
            if (!nota) return;
            const std::int64_t primeiro = numeroDigitado("Imprimir Boletos", "Número do primeiro boleto:");
            if (!primeiro) return;
            imprimeBoletosJanela(session_, e, nota, primeiro);
        });
    }
    menu.addSeparator();
    // The transfer list, modal or beside the window (a modeless list lives until the library is unloaded).
    for (const bool modal : {true, false})
        adiciona(menu, QString::fromUtf8(modal ? "&Transferências Bancárias..." : "Transferências Bancárias (não modal)..."),
                 modal ? "ex_transferencia" : "ex_transferencia_nao_modal", true, [this, modal] {
                     session_.entry<void (*)(void*, unsigned char)>("ex_transferencia")(nullptr, modal ? 1 : 0);
                 });
    // The cheque desk, likewise.
    for (const bool modal : {true, false})
        adiciona(menu, QString::fromUtf8(modal ? "&Cheques..." : "Cheques (não modal)..."),
                 modal ? "ex_impressao_cheque_ravonel" : "ex_impressao_cheque_ravonel_nao_modal", true, [this, modal] {
                     session_.entry<void (*)(void*, unsigned char)>("ex_impressao_cheque_ravonel")(nullptr, modal ? 1 : 0);
                 });
    QMenu& duplicatas = *menu.addMenu("Imprimir &Duplicatas da Nota");
    for (const LeiauteDuplicata& l : leiautesDuplicata()) {
        adiciona(duplicatas, QString::fromUtf8(l.titulo) + "...", l.entrada, true, [this, &l] {
            const std::int64_t nota = numeroDigitado("Imprimir Duplicatas", "Número da nota fiscal:");
            if (nota) imprimeDuplicataJanela(session_, l, nota);
        });
    }
    menu.addSeparator();
    QAction* sair = menu.addAction("Sai&r");
    connect(sair, &QAction::triggered, this, &QMainWindow::close);

    // The library's forms in another language: the LANGUAGE row and DBSync again; open forms follow.
    QMenu& idioma = *menuBar()->addMenu("&Idioma");
    auto* idiomas = new QActionGroup(this);
    const char* const nomes[] = {"&Português", "&Espanhol", "&Inglês"};
    for (int n = 1; n <= 3; ++n) {
        // Languages count from 1 and nomes from 0, hence n - 1. The group is exclusive, so
        // choosing one unchecks the former.
        QAction* a = idioma.addAction(QString::fromUtf8(nomes[n - 1]));
        a->setObjectName(QString("Idioma%1").arg(n));
        a->setCheckable(true);
        a->setChecked(session_.language() == n);
        idiomas->addAction(a);
        connect(a, &QAction::triggered, this, [this, n] { session_.setLanguage(n); });
    }

    statusBar()->showMessage(QString::fromStdString("Empresa: " + nomeEmpresa(session_) + "    Banco de dados: " + banco));
    connect(lista_, &QTableWidget::itemSelectionChanged, this, [this] { atualizaEnvio(); });
    atualizaLista();
    resize(1000, 520);
}

QAction* JanelaPrincipal::adiciona(QMenu& menu, const QString& titulo, const std::string& entrada, bool construida,
                                   std::function<void()> job) {
    QAction* a = menu.addAction(titulo);
    // acao finds the action by this name, so names must differ across the menus.
    a->setObjectName(QString::fromStdString(entrada));
    a->setEnabled(construida);
    if (!construida) a->setToolTip("Ainda não disponível nesta versão da biblioteca.");
    connect(a, &QAction::triggered, this, [this, job = std::move(job)] { executa(job); });
    return a;
}

void JanelaPrincipal::executa(const std::function<void()>& job) {
    ui::runGuarded([&] {
        // Destroyed when the lambda is left, also by an exception, so it is gone before runGuarded
        // handles the error.
        ui::BusyCursor busy;
        job();
    });
    atualizaLista();
}

void JanelaPrincipal::atualizaLista() {
    // Read before clear() deletes the items, so that the same batch can be selected again in the
    // new list.
    const std::int64_t selecionado = pagamentoSelecionado();
    lista_->clear();
    lista_->setRowCount(0);
    lista_->setColumnCount(static_cast<int>(std::size(kColunas)));
    QStringList titulos;
    for (const Coluna& c : kColunas) titulos << QString::fromUtf8(c.titulo);
    lista_->setHorizontalHeaderLabels(titulos);
    // A statement that fails shows its message in the list, and the menu stays usable.
    try {
        auto lista = listaPagamentos(session_.database());
        for (int row = 0; !lista->eof(); lista->next(), ++row) {
            lista_->insertRow(row);
            for (int c = 0; c < static_cast<int>(std::size(kColunas)); ++c) {
                const db::Field& campo = lista->fieldByName(kColunas[c].campo);
                const bool valor = campo.dataType() == db::FieldType::Money;
                auto* item = new QTableWidgetItem(QString::fromStdString(displayText(campo.value(), valor ? "#,##0.00" : "")));
                if (isNumeric(campo.value())) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                lista_->setItem(row, c, item);
            }
            // Compares batch numbers and not row positions, as rows may shift. A batch no longer
            // listed leaves nothing selected.
            if (lista->fieldByName("sequencial_pagamento").asInteger() == selecionado) lista_->selectRow(row);
        }
    } catch (const std::exception& e) {
        // Drops the rows already read past the first. The message in column 0 does not parse as a
        // number, so sending stays disabled.
        lista_->setRowCount(1);
        lista_->setItem(0, 0, new QTableWidgetItem(QString::fromStdString(e.what())));
    }
    lista_->resizeColumnsToContents();
    atualizaEnvio();
}

std::int64_t JanelaPrincipal::pagamentoSelecionado() const {
    const int row = lista_->currentRow();
    // currentRow is -1 when there is none. Text that is not a number gives 0 as well, through
    // toLongLong.
    if (row < 0 || !lista_->item(row, 0)) return 0;
    return lista_->item(row, 0)->text().toLongLong();
}

void JanelaPrincipal::atualizaEnvio() {
    // Enabled when the selected batch's export is built.
    const int row = lista_->currentRow();
    // No row, a missing cell and an export that banco() does not find all leave b null, which
    // disables sending.
    const QTableWidgetItem* exportacao = row >= 0 ? lista_->item(row, kColunaExportacao) : nullptr;
    const Banco* b = exportacao ? banco(exportacao->text().toStdString()) : nullptr;
    envio_->setEnabled(pagamentoSelecionado() > 0 && b && b->remessaConstruida());
}

QAction* JanelaPrincipal::acao(const std::string& entrada) const {
    // The search covers all descendants, since the actions belong to the menus and not directly to
    // the window.
    return findChild<QAction*>(QString::fromStdString(entrada));
}

}  // namespace darvo::host
