/*
 * Tells the user about an error in the database's words and gives on-line accounting errors their
 * own list. Translate is the way in: it hands over to Inconsistencias, or fetches the wording and
 * passes it to ShowTranslated, with a plain box when the query fails. One dialog serves one error
 * after another, so Q_Mensagem, sMensagemTecnica and Memo1 are reused; the technical text is set
 * before the dialog opens, because the copy action reads it.
 */
#include "frame/U_Erro.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include "forms/FormBase.h"
#include "forms/KeyPreview.h"
#include "frame/Idiomas.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"

namespace darvo::fin {
namespace {

constexpr const char* kMarcaContabil = "CTB_ONLINE";

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Runs one block on the library's connection.
void executa(const std::string& bloco) {
    db::Query query("Data_Base");
    query.sql().add(bloco);
    query.execSQL();
}

}  // namespace

// LibraryLoad creates this dialog before the data module that holds Database1, so the query only
// gets the connection's name here; opening it in this constructor would come too early.
TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent), Q_Mensagem("Data_Base") {
    setObjectName("F_Erro");
    LigaIdioma(*this);
    setWindowTitle("Mensagem");
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Created first so that it lies beneath the other children: it covers the whole 479 x 208
    // window, and the transparent memo lets its gradient show through.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setFrameShape(QFrame::Box);
    Image1->setStyleSheet("QLabel#Image1 { border: 1px solid navy; background: qlineargradient(x1:0, y1:0, x2:1, "
                          "y2:0, stop:0 #dbe4f3, stop:0.3 white); }");
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setStyleSheet("QPlainTextEdit#Memo1 { color: navy; background: transparent; }");

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("&OK");
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setStyleSheet("QToolButton#SpeedButton1 { color: navy; font-weight: bold; }");
    connectGuarded(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString::fromUtf8("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName("Copiarinformaestcnicas1");
    connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = PopupMenu1->addAction("Fechar");
    Fechar1->setObjectName("Fechar1");
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    connectGuarded(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    // Replaces the text editor's own context menu with PopupMenu1; the position arrives in the
    // memo's coordinates and must be mapped to the screen's.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->mapToGlobal(at)); });

    // Enter closes the dialog through Fechar1; it never moves the focus here.
    keys_ = new KeyPreview(*this, EnterKey{.moves = false, .gridNextColumn = false, .memoKeepsEnter = false});
    keys_->addMenu(*PopupMenu1);
}

void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click() {
    std::string texto = "****** Mensagem Exibida ******\n";
    texto += Memo1->toPlainText().toStdString();
    texto += "\n\n****** Mensagem Técnica ******\n";
    texto += sMensagemTecnica;
    ui::dialogs().setClipboardText(texto);
}

void TF_Erro::Translate(const std::exception& error) {
    const std::string message = error.what();
    // The marker may stand anywhere in the text. This branch returns before sMensagemTecnica is
    // touched, so that keeps the text of an earlier error.
    if (message.find(kMarcaContabil) != std::string::npos) {
        Inconsistencias();
        return;
    }
    // An engine failure already told in the user's words keeps the engine's text as the technical one.
    const auto* traduzido = dynamic_cast<const Error*>(&error);
    // what() also serves as the technical text for an exception that is not an Error, or an Error
    // whose technical() is empty.
    sMensagemTecnica = traduzido && !traduzido->technical().empty() ? traduzido->technical() : message;
    std::string traduzida;
    try {
        Q_Mensagem.close();
        Q_Mensagem.sql().clear();
        Q_Mensagem.sql().add("select darvo.pkg_erro.mensagem_erro(:1) mensagem from dual");
        // Bound as a parameter, so quotes in the message cannot break the statement.
        Q_Mensagem.paramByName("1").asString(message);
        Q_Mensagem.open();
        traduzida = Q_Mensagem.fieldByName("mensagem").asString();
        Q_Mensagem.close();
    } catch (const std::exception&) {
        // Without the database's words the user still sees what went wrong.
        Q_Mensagem.close();
        ui::showError(message);
        return;
    }
    // Outside the try block, so an error while showing the dialog is not taken for a failed
    // translation.
    ShowTranslated(traduzida);
}

void TF_Erro::ShowTranslated(const std::string& message) {
    // An error raised while the dialog is up (its own buttons) cannot open it a second time.
    if (isVisible()) {
        ui::showError(message);
        return;
    }
    Memo1->setPlainText(q(message));
    Memo1->moveCursor(QTextCursor::Start);
    Memo1->setFocus();
    // The dialog is reused, so the result of its last closing is cleared.
    setResult(0);
    ui::dialogs().showModal(*this);
}

// Has the database store the inconsistencies, lists them in a modal form when there are rows, and
// runs the clean-up whether that succeeded or threw.
void TF_Erro::Inconsistencias() {
    const std::string grava = std::string("BEGIN") + "  DARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;" + "END;";
    const std::string limpa = std::string("BEGIN") + "  DARVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;" +
                              "  DELETE DARVO_FIS.INCONSISTENCIA_CONTABILIZACAO;" + "END;";
    try {
        executa(grava);
        auto form = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        form->Q_Inconsistencia.close();
        form->Q_Inconsistencia.open();
        // With no rows no window opens, but the clean-up below still runs.
        if (!form->Q_Inconsistencia.isEmpty()) {
            form->cxGrid1->reload();
            ui::dialogs().showModal(*form);
        }
    } catch (...) {
        // The stored rows are the accounting's scratch list: they go even when the list could not be shown.
        try {
            executa(limpa);
        } catch (...) {
        }
        // Rethrows the first error; a failing clean-up was swallowed above so that it cannot
        // replace the real cause.
        throw;
    }
    // The form went out of scope with the try block, so its query is destroyed before the rows are
    // deleted.
    executa(limpa);
}

}  // namespace darvo::fin
