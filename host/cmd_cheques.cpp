// cheques: a person at the cheque desk. The desk is the library's own form; the host opens it through the entry
// point, types into its fields, leaves each one (so its exit check runs) and presses its buttons.
#include <cstdio>

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>

#include "cmd_cheques.h"
#include "commands.h"
#include "dataset_output.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/print/output.h"
#include "platform/ui/console/console_dialogs.h"

namespace darvo::host {
namespace {

// The console's answers, remembering whether an error box was shown.
class Balcao : public ui::ConsoleDialogs {
public:
    using ui::ConsoleDialogs::ConsoleDialogs;
    ui::Answer message(ui::MessageKind kind, const std::string& text, ui::Buttons buttons) override {
        if (kind == ui::MessageKind::Error) recusou = true;
        return ui::ConsoleDialogs::message(kind, text, buttons);
    }
    bool recusou = false;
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
    edit.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    edit.setText(QString::fromStdString(texto));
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

int imprimeCheques(HostSession& session, const PedidoCheques& pedido) {
    Balcao& dialogos = dynamic_cast<Balcao&>(ui::dialogs());
    if (!pedido.saida.empty()) print::setDefaultOutput(print::outputForFile(pedido.saida));
    struct Restaura {
        ~Restaura() { print::setDefaultOutput(nullptr); }
    } restaura;

    session.entry<void (*)(void*, unsigned char)>("ex_impressao_cheque_ravonel")(nullptr, 0);
    QWidget& form = *mesa();
    form.show();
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
    for (const auto& c : campos) {
        if (!c.valor.empty()) digita(form, c.campo, c.valor, c.proximo);
        if (dialogos.recusou) return 2;
    }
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
    cheque.click();
    QApplication::processEvents();
    form.hide();

    db::Query conta(session.database());
    conta.sql().setText(
        "SELECT C.sequencial_conta_corrente FROM darvo_fin.conta_corrente C, darvo_fin.agencia A\n"
        " WHERE A.sequencial_agencia = C.sequencial_agencia AND A.codigo_banco = :banco\n"
        "   AND A.codigo_agencia = :agencia AND C.numero_conta = :conta");
    conta.paramByName("banco").asString(pedido.banco);
    conta.paramByName("agencia").asString(texto(form, "Edit1"));
    conta.paramByName("conta").asString(texto(form, "AdrockSpinEdit2"));
    conta.open();
    if (!conta.eof()) listaCheques(session, conta.field(0).asInteger());
    if (dialogos.recusou) return 2;
    if (!pedido.saida.empty()) std::printf("saida: %s\n", pedido.saida.c_str());
    return 0;
}

int cmdCheques(const Options& options) {
    PedidoCheques pedido{options.require("banco"), options.get("agencia"), options.get("conta"),
                         options.get("inicial"), options.get("final"), options.get("saida")};
    Balcao dialogs(ui::ConsoleOptions{.answerNo = options.has("nao")});
    ui::ScopedDialogs scope(dialogs);
    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    int status = 0;
    const int job = runJob([&] { status = imprimeCheques(session, pedido); });
    return job != 0 ? job : status;
}

void demoCheques(HostSession& session, const std::filesystem::path& dir) {
    Balcao dialogs;
    ui::ScopedDialogs scope(dialogs);
    const std::string prn = (dir / "cheques.prn").string();
    if (imprimeCheques(session, {"1", "", "", "1001", "1003", prn}) != 0) throw Error("cheques failed");
}

}  // namespace darvo::host
