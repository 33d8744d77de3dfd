#pragma once
// The error dialog: every error that escapes a handler of the library's forms is shown here.
#include <exception>
#include <string>

#include <QDialog>

namespace darvo::fin {

class TF_Erro : public QDialog {
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The application's exception handler, installed by DBSync.
    void Translate(const std::exception& error);

    std::string sMensagemTecnica;  // raw message of the last error shown
};

}  // namespace darvo::fin
