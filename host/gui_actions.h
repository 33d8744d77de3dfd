#pragma once
// The jobs of the host window's menu: each area adds its action to the table in gui_actions.cpp.
#include <vector>

#include "host_session.h"

class QMainWindow;
class QTableWidget;

namespace darvo::host {

struct GuiAction {
    const char* caption;
    // Runs the job for a person (Qt dialogs); batch is the sequencial_pagamento selected in the list, or 0.
    void (*run)(HostSession& session, QMainWindow& window, int batch);
};

const std::vector<GuiAction>& guiActions();
int selectedBatch(const QTableWidget& table);

void runRetornoWindow(HostSession& session, QMainWindow& window, int batch);

}  // namespace darvo::host
