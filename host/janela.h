#pragma once
// The host's window, for a clerk: the batches as the sending form lists them, and a menu with every job the
// library exports, each enabled once its entry point is built. Jobs run on the selected batch or ask what they
// need; a failure goes to the library's error dialog and the window stays usable.
#include <cstdint>
#include <functional>
#include <string>

#include <QMainWindow>

#include "host_session.h"

class QAction;
class QMenu;
class QTableWidget;

namespace darvo::host {

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // `banco` names the database in the status bar.
    JanelaPrincipal(HostSession& session, const std::string& banco);

    QTableWidget& lista() { return *lista_; }
    // Reads the batch list again (after every job).
    void atualizaLista();
    // sequencial_pagamento of the selected batch, or 0.
    std::int64_t pagamentoSelecionado() const;
    // The menu action that calls an entry point (its name), or nullptr. The remittance's action is
    // "ex_gera_pagamento_eletronico": its export follows the selected batch.
    QAction* acao(const std::string& entrada) const;

private:
    QAction* adiciona(QMenu& menu, const QString& titulo, const std::string& entrada, bool construida,
                      std::function<void()> job);
    // Runs a job with the busy cursor, its errors to the library's error dialog, then refreshes the list.
    void executa(const std::function<void()>& job);
    void atualizaEnvio();

    HostSession& session_;
    QTableWidget* lista_;
    QAction* envio_ = nullptr;
};

}  // namespace darvo::host
