#pragma once
// The shared lookup dialogs, created at load and freed by LibExit. Their search screens come with the treasury
// forms; until then they are plain dialogs that nothing opens.
#include <QDialog>

namespace darvo::fin {

class TF_PesquisaGlobal : public QDialog {
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr) : QDialog(parent) {
        setObjectName("F_PesquisaGlobal");
        setWindowTitle("Pesquisa");
    }
};

// Word-search variant.
class TF_PesquisaGlobal2 : public TF_PesquisaGlobal {
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr) : TF_PesquisaGlobal(parent) { setObjectName("F_PesquisaGlobal2"); }
};

// Grid variant.
class TF_PesquisaGlobal5 : public TF_PesquisaGlobal {
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr) : TF_PesquisaGlobal(parent) { setObjectName("F_PesquisaGlobal5"); }
};

// Multi-select report variant.
class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr) : TF_PesquisaGlobal5(parent) {
        setObjectName("F_PesquisaGlobal5Report");
    }
};

}  // namespace darvo::fin
