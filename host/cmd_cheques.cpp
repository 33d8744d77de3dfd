// cheques: a person at the cheque desk. The desk is the library's own form; the host opens it through the entry
// point, types into its fields, leaves each one (so its exit check runs) and presses its buttons.
#include <cstdio>
#include <filesystem>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolButton>

#include "cmd_cheques.h"
#include "commands.h"
#include "dataset_output.h"
#include "demo_pasta.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/print/raw.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {
namespace {

// SaidaCheques picks the file by comparing a job's title with this text exactly; a job under a
// different title goes to the cheques' file.
constexpr const char* kTituloVerso = "Verso de Cheques";

// The console's answers, remembering whether an error box was shown. The copy number is typed from the request,
// the receipts' dialog previews them, and each report is written to its own PDF.
class Balcao : public ui::ConsoleDialogs {
public:
    Balcao(const PedidoCheques& pedido, bool nao)
        : ui::ConsoleDialogs(ui::ConsoleOptions{.answerNo = nao}), pedido_(pedido) {}
    ui::Answer message(ui::MessageKind kind, const std::string& text, ui::Buttons buttons) override {
        if (kind == ui::MessageKind::Error) recusou = true;
        return ui::ConsoleDialogs::message(kind, text, buttons);
    }
    int showModal(QWidget& form) override {
        if (form.objectName() == "F_Impressao_Cheque_Ravonel_Numero" && !pedido_.copia.empty()) {
            auto* edit = form.findChild<QLineEdit*>("Edit_Copia");
            if (!edit) throw Error("O diálogo da cópia não tem o campo Edit_Copia.");
            edit->setText(QString::fromStdString(pedido_.copia));
            std::fprintf(stderr, "Form: %s [%s, OK]\n", form.windowTitle().toStdString().c_str(), pedido_.copia.c_str());
            return ui::ModalResult::OK;
        }
        if (form.objectName() == "F_Relatorio_Recibo") {
            std::fprintf(stderr, "Form: %s [&Visualiza]\n", form.windowTitle().toStdString().c_str());
            // The click runs the form's handler before it returns, and a document previewed there
            // comes back through preview() below, which writes it to the recibos path.
            if (auto* visualiza = form.findChild<QToolButton*>("B_Visualiza")) visualiza->click();
            return ui::ModalResult::OK;
        }
        return ui::ConsoleDialogs::showModal(form);
    }
    void preview(const ui::Document& document) override {
        // The title chooses the path, and a title other than these two gives an empty string. An
        // empty path, whether from the title or from an option left out, writes no PDF; the
        // console's preview runs either way.
        const std::string pdf = document.title() == "Recibo"                     ? pedido_.recibos
                                : document.title() == "Relação Cheques Emitidos" ? pedido_.relatorio
                                                                                 : std::string();
        if (!pdf.empty()) {
            document.writePdf(pdf);
            std::fprintf(stderr, "PDF: %s\n", pdf.c_str());
        }
        ui::ConsoleDialogs::preview(document);
    }
    // Set by an error box and never cleared, so imprimeCheques can test it after each field and
    // once more at the end.
    bool recusou = false;

private:
    // Held by reference: the request must outlive this object.
    const PedidoCheques& pedido_;
};

// The cheques to --saida, their backs beside it (name + "-verso").
class SaidaCheques : public print::Output {
public:
    explicit SaidaCheques(const std::string& saida) : cheques_(print::outputForFile(saida)) {
        // Only the stem changes, so folder and extension stay: "out/cheques.prn" has the stem
        // "cheques" and gives "out/cheques-verso.prn". Both outputs are therefore chosen by the
        // same extension.
        std::filesystem::path verso(saida);
        verso.replace_filename(verso.stem().string() + "-verso" + verso.extension().string());
        versoPath_ = verso.string();
        verso_ = print::outputForFile(versoPath_);
    }
    void deliver(const print::JobDocument& document, const ui::PrintChoice& choice) override {
        (document.title() == kTituloVerso ? verso_ : cheques_)->deliver(document, choice);
    }
    const std::string& versoPath() const { return versoPath_; }

private:
    std::shared_ptr<print::Output> cheques_, verso_;
    std::string versoPath_;
};

QWidget* mesa() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "F_Impressao_Cheque_Ravonel") return w;
    throw Error("A mesa de cheques não abriu.");
}

template <class W>
W& controle(QWidget& form, const char* nome) {
    auto* w = form.findChild<W*>(nome);
    if (!w) throw Error(std::string("A mesa de cheques não tem o controle ") + nome + ".");
    return *w;
}

// Types into an edit and leaves it for the next one, as Tab would.
void digita(QWidget& form, const char* nome, const std::string& texto, const char* proximo) {
    auto& edit = controle<QLineEdit>(form, nome);
    // The edit must hold the focus first, or moving on would not count as leaving it and its exit
    // check would not run. For the same reason proximo must name a different edit.
    edit.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    edit.setText(QString::fromStdString(texto));
    // setText clears QLineEdit's modified flag; setting it again makes the value look typed to
    // code that asks isModified().
    edit.setModified(true);
    controle<QLineEdit>(form, proximo).setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

std::string texto(QWidget& form, const char* nome) { return controle<QLineEdit>(form, nome).text().toStdString(); }

void listaCheques(HostSession& session, std::int64_t conta) {
    db::Query q(session.database());
    q.sql().setText(
        "SELECT sequencial_movimento_bancario, data, documento, nominal, valor\n"
        "  FROM darvo_fin.movimento_bancario\n"
        " WHERE sequencial_conta_corrente = :conta AND codigo_especie_movimento = 'CHE'\n"
        " ORDER BY documento, sequencial_movimento_bancario");
    q.paramByName("conta").asInteger(conta);
    q.open();
    printDataset(q, OutputFormat::Table);
}

}  // namespace

// Drives the desk in a fixed order: dialogs and output in place, form opened, fields filled,
// pending cheques queried, receipts, cheques, then the listing. Dialogs and output come first
// because they are needed while the clicked buttons run. Status 2 covers an error box, no account
// shown and nothing pending; a control that is not found throws instead.
int imprimeCheques(HostSession& session, const PedidoCheques& pedido, bool nao) {
    Balcao dialogos(pedido, nao);
    ui::ScopedDialogs scope(dialogos);
    std::shared_ptr<SaidaCheques> saida;
    if (!pedido.saida.empty()) {
        saida = std::make_shared<SaidaCheques>(pedido.saida);
        print::setDefaultOutput(saida);
    }
    // Clears the default output on every way out, early returns and exceptions included. As a
    // later local it is destroyed before saida and the dialog scope.
    struct Restaura {
        ~Restaura() { print::setDefaultOutput(nullptr); }
    } restaura;

    session.entry<void (*)(void*, unsigned char)>("ex_impressao_cheque_ravonel")(nullptr, 0);
    QWidget& form = *mesa();
    form.show();
    // Focus events go to widgets of the active window, so the desk is made active and its pending
    // events run before digita moves the focus.
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();

    // Each field in turn, as a person would; the first one refused ends the run (its message is out).
    const struct {
        const std::string& valor;
        const char* campo;
        const char* proximo;
    } campos[] = {
        {pedido.banco, "AdrockSpinEdit1", "Edit1"},           {pedido.agencia, "Edit1", "AdrockSpinEdit2"},
        {pedido.conta, "AdrockSpinEdit2", "AdrockSpinEdit3"}, {pedido.inicial, "AdrockSpinEdit3", "AdrockSpinEdit4"},
        {pedido.final_, "AdrockSpinEdit4", "AdrockSpinEdit3"},
    };
    // An empty value is not typed, which leaves whatever the desk put in that field. The demo's
    // request ("1", "", "", "1001", "1003") therefore types the bank, then the first and last
    // numbers.
    for (const auto& c : campos) {
        if (!c.valor.empty()) digita(form, c.campo, c.valor, c.proximo);
        if (dialogos.recusou) return 2;
    }
    // Without text in Edit4 the desk has no account to show, so the run stops before the query
    // even if no error box appeared.
    if (texto(form, "Edit4").empty()) return 2;
    std::printf("Conta: %s / %s / %s\n", texto(form, "Edit2").c_str(), texto(form, "Edit3").c_str(),
                texto(form, "Edit4").c_str());

    controle<QToolButton>(form, "B_Consulta").click();
    QApplication::processEvents();
    std::printf("Pendentes: %s\n", texto(form, "Edit_Total").c_str());
    auto& cheque = controle<QToolButton>(form, "B_Cheque");
    if (!cheque.isEnabled()) {
        std::fprintf(stderr, "Nenhum cheque pendente nesta conta.\n");
        return 2;
    }
    if (!pedido.recibos.empty()) {
        controle<QToolButton>(form, "B_SelecionarTodos").click();
        controle<QToolButton>(form, "B_Recibo").click();
        QApplication::processEvents();
    }
    cheque.click();
    QApplication::processEvents();
    // Hidden, not destroyed: its fields are still read below.
    form.hide();

    db::Query conta(session.database());
    conta.sql().setText(
        "SELECT C.sequencial_conta_corrente FROM darvo_fin.conta_corrente C, darvo_fin.agencia A\n"
        " WHERE A.sequencial_agencia = C.sequencial_agencia AND A.codigo_banco = :banco\n"
        "   AND A.codigo_agencia = :agencia AND C.numero_conta = :conta");
    conta.paramByName("banco").asString(pedido.banco);
    // Agency and account are read from the desk and not from the request, where both may be empty,
    // as they are in the demo.
    conta.paramByName("agencia").asString(texto(form, "Edit1"));
    conta.paramByName("conta").asString(texto(form, "AdrockSpinEdit2"));
    conta.open();
    if (!conta.eof()) listaCheques(session, conta.field(0).asInteger());
    if (dialogos.recusou) return 2;
    if (saida) std::printf("saida: %s\nverso: %s\n", pedido.saida.c_str(), saida->versoPath().c_str());
    if (!pedido.copia.empty()) std::printf("copia: %s\n", QDir::current().filePath("Cheque.txt").toStdString().c_str());
    return 0;
}

int cmdCheques(const Options& options) {
    // Filled by position, so the values must follow the member order of PedidoCheques; all are
    // strings, and a swap would still compile.
    PedidoCheques pedido{options.require("banco"), options.get("agencia"),   options.get("conta"),
                         options.get("inicial"),   options.get("final"),     options.get("saida"),
                         options.get("copia"),     options.get("relatorio"), options.get("recibos")};
    if (options.has("dispositivo"))
        print::setRawPrinter(print::RawDestination{print::RawDestination::Kind::Device, options.require("dispositivo")});
    // Messages printed before the library is loaded go through the console too.
    ui::ConsoleDialogs console(ui::ConsoleOptions{.answerNo = options.has("nao")});
    // Declared before the session, so the console is still installed while the session is
    // destroyed. imprimeCheques puts its own Balcao in place for the job.
    ui::ScopedDialogs scope(console);
    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    int status = 0;
    const int job = runJob([&] { status = imprimeCheques(session, pedido, options.has("nao")); });
    // If the job throws, status still holds its initial 0, so runJob's result has to be looked at
    // first.
    return job != 0 ? job : status;
}

void demoCheques(HostSession& session, const std::filesystem::path& dir) {
    // Cheque.txt goes to the current directory, its printer data to a file: both the demo's for this step.
    PastaDemo pasta(dir, "cheques-copia.prn");
    const PedidoCheques pedido{"1", "", "", "1001", "1003", (dir / "cheques.prn").string(), "1",
                               (dir / "cheques-relacao.pdf").string(), (dir / "cheques-recibos.pdf").string()};
    // A refusal is only a status, so it is turned into an exception for cmdDemo to count the step
    // as failed.
    if (imprimeCheques(session, pedido) != 0) throw Error("cheques failed");
}

}  // namespace darvo::host
