#pragma once
// The error dialog: every error that escapes a handler of the library's forms is shown here, in the words the
// database gives it; the raw text stays as technical information the user can copy. Errors of the host's
// on-line accounting ("CTB_ONLINE") open the list of accounting inconsistencies instead.
#include <exception>
#include <string>

#include <QDialog>

#include "platform/db/query.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace darvo::fin {

class KeyPreview;

class TF_Erro : public QDialog {
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler of errors raised inside the library's forms, installed by DBSync. It never lets an exception
    // out except from the inconsistency branch (after its clean-up); a translation that fails shows a plain
    // error box with the raw message.
    void Translate(const std::exception& error);

    // Puts the shown message and the technical one on the clipboard.
    void Copiarinformaestcnicas1Click();
    void SpeedButton1Click();

    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

    std::string sMensagemTecnica;  // raw message of the last error shown

private:
    void ShowTranslated(const std::string& message);
    void Inconsistencias();

    db::Query Q_Mensagem;
    KeyPreview* keys_ = nullptr;
};

}  // namespace darvo::fin
