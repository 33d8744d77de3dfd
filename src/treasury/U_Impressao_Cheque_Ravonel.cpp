/*
 * Runs the desk that numbers and prints the pending cheques of one bank account, with the dialogs
 * that add movements to the list and change a payee. The list lives in work_cheque, which is
 * filled from the bank movements when the desk opens and dropped when it closes; a row is pending
 * while its imprime is 1. Bank, branch and account are resolved in that order down to seq_conta,
 * the key that filters the grid, the total and the batch. A batch prints first, writing each
 * number to its bank movement, then is numbered in work_cheque, offered for backs, copies and
 * report, and marked imprime = 0. Changes made by direct SQL show up after Atualiza, which reopens
 * the table.
 */
#include "treasury/U_Impressao_Cheque_Ravonel.h"

#include <memory>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/DataGrid.h"
#include "forms/U_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/jobs.h"
#include "frame/lifecycle.h"
#include "platform/errors.h"
#include "platform/text/number_format.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/dialogs.h"
#include "treasury/Cheque.h"

namespace darvo::fin {
namespace {

// One mask for both grids and the total, so an amount reads the same wherever the desk shows it.
constexpr const char* kValor = "###,###,##0.00";

// A typed code that is not where it should be: the message, the focus back on the edit, and nothing else.
[[noreturn]] void Recusa(QWidget* edit, const char* mensagem) {
    ui::showError(mensagem);
    edit->setFocus();
    // Thrown rather than returned so that a whole chain stops at the refused code: when SaidaBanco
    // calls SaidaAgencia and the branch is unknown, SaidaConta is not reached.
    throw SilentAbort();
}

// A numeric edit that starts at "0", the value the exit routines read as "nothing chosen". The
// validator limits what is typed to 0 through 999999999; text set from code does not pass through
// it.
ui::DBEdit* numero(QWidget* pai, const char* nome, int x, int y, int w) {
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(nome);
    e->setGeometry(x, y, w, 21);
    e->setValidator(new QIntValidator(0, 999999999, e));
    e->setText("0");
    return e;
}

// A name box for display: read-only and skipped by focus, so its text comes from the lookups and
// the Tab key goes from one code to the next.
QLineEdit* nome(QWidget* pai, const char* objeto, int x, int y, int w) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(objeto);
    e->setGeometry(x, y, w, 21);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QLabel* rotulo(QWidget* pai, const char* texto, int x, int y, int w = 90) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    // The 3 pixel drop centres a 16 pixel caption beside a 21 pixel edit given the same y.
    l->setGeometry(x, y + 3, w, 16);
    return l;
}

QToolButton* botao(QWidget* pai, const char* objeto, const char* texto, int x, int y, int w = 21) {
    auto* b = new QToolButton(pai);
    b->setObjectName(objeto);
    b->setText(QString::fromUtf8(texto));
    // Without focus, a click on the button leaves the cursor in the edit and does not set off its
    // exit check. A lookup can therefore be opened over a half-typed code without it being refused
    // first.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, w, 21);
    return b;
}

// The columns of work_cheque, and the insert that fills it from the bank movements (creation and "Adicionar").
constexpr const char* kInsereMovimentos =
    "INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, NOMINAL, VALOR,\n"
    "                         IMPRIME, RECIBO, DATA)\n"
    "SELECT sequencial_movimento_bancario, sequencial_conta_corrente, documento, nominal, valor, 1, imprime_recibo,\n"
    "       data\n"
    "  FROM darvo_fin.movimento_bancario\n";

// Runs one statement in a query of its own, so it cannot disturb a cursor the caller is still
// reading. `parametros` binds the values after the text is set and may be omitted when the
// statement has none.
void executa(const std::string& texto, const std::function<void(db::Query&)>& parametros = {}) {
    db::Query q("Data_Base");
    q.sql().setText(texto);
    if (parametros) parametros(q);
    q.execSQL();
}

}  // namespace

// ---- the desk ----

TF_Impressao_Cheque_Ravonel::TF_Impressao_Cheque_Ravonel(QWidget* parent) : TF_Single_Form(parent) {
    // Builds the widgets first, then the handlers, then the data. The order matters at the end:
    // the handlers use the edits and grids created above, and work_cheque has to exist before the
    // first Atualiza opens it.
    setObjectName("F_Impressao_Cheque_Ravonel");
    setWindowTitle(QString::fromUtf8("Impressão de Cheques"));
    resize(640, 470);
    B_Cheque = addButton("B_Cheque", "&Cheque", "Imprime cheques");
    B_Verso = addButton("B_Verso", "&Verso", "");
    B_Copia = addButton("B_Copia", "Cóp&ia ", "Imprime cópia de cheque");
    B_Relacao = addButton("B_Relacao", "&Relação", "");
    B_Recibo = addButton("B_Recibo", "Reci&bo", "Imprime recibo");
    B_SelecionarTodos = addButton("B_SelecionarTodos", "Selecio&nar Todos", "");

    QWidget* c = client();
    auto* conta = new QGroupBox("Conta", c);
    conta->setGeometry(4, 4, 440, 96);
    rotulo(conta, "Banco", 8, 18);
    AdrockSpinEdit1 = numero(conta, "AdrockSpinEdit1", 70, 18, 50);
    B_Banco = botao(conta, "B_Banco", "...", 122, 18);
    Edit2 = nome(conta, "Edit2", 146, 18, 284);
    rotulo(conta, "Agência", 8, 42);
    Edit1 = new ui::DBEdit(conta);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(70, 42, 50, 21);
    Edit1->setMaxLength(10);
    B_Agencia = botao(conta, "B_Agencia", "...", 122, 42);
    Edit3 = nome(conta, "Edit3", 146, 42, 284);
    rotulo(conta, "Conta", 8, 66);
    AdrockSpinEdit2 = numero(conta, "AdrockSpinEdit2", 70, 66, 76);
    B_Conta = botao(conta, "B_Conta", "...", 148, 66);
    Edit4 = nome(conta, "Edit4", 172, 66, 140);
    B_Consulta = botao(conta, "B_Consulta", "Executa a consulta", 316, 66, 118);
    B_Consulta->setToolTip("Executa a consulta");

    auto* numeracao = new QGroupBox(QString::fromUtf8("Numeração de Cheques"), c);
    numeracao->setGeometry(450, 4, 180, 96);
    rotulo(numeracao, "Inicial", 8, 24, 50);
    AdrockSpinEdit3 = numero(numeracao, "AdrockSpinEdit3", 60, 24, 100);
    rotulo(numeracao, "Final", 8, 56, 50);
    AdrockSpinEdit4 = numero(numeracao, "AdrockSpinEdit4", 60, 56, 100);
    AdrockSpinEdit4->setText("999999");

    TB_Work_Cheque.setTableName("work_cheque");
    // Keeps the rows sorted by DOCUMENTO, the first sort key of AbreLote too.
    TB_Work_Cheque.setIndexFieldNames("DOCUMENTO");
    TB_Work_Cheque.setDisplayFormat("VALOR", kValor);
    DBGrid1 = new DataGrid(TB_Work_Cheque, c);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(4, 106, 540, 300);
    DBGrid1->addColumn("DOCUMENTO", "Nº", 80);
    DBGrid1->addColumn("NOMINAL", "Nominal", 300);
    DBGrid1->addColumn("VALOR", "Valor", 110);
    DBGrid1->grid()->model().setDisplayFormat("VALOR", kValor);
    // Selecting all rows from B_SelecionarTodos needs a grid that accepts more than one.
    DBGrid1->grid()->setMultiSelect(true);
    DBGrid1->grid()->OnDblClick = [this] { Modifica(); };

    B_Adiciona = botao(c, "B_Adiciona", "&Adiciona", 550, 106, 80);
    B_Modifica = botao(c, "B_Modifica", "&Modifica", 550, 132, 80);
    B_Exclui = botao(c, "B_Exclui", "&Exclui", 550, 158, 80);
    rotulo(c, "Valor Total", 330, 412, 80);
    Edit_Total = nome(c, "Edit_Total", 414, 412, 130);
    Edit_Total->setAlignment(Qt::AlignRight);

    // Leaving an edit resolves its code into a name and a key. The lookup buttons end in the same
    // three routines, so typed and picked codes pass the same checks.
    AdrockSpinEdit1->OnExit = [this] { SaidaBanco(); };
    Edit1->OnExit = [this] { SaidaAgencia(); };
    AdrockSpinEdit2->OnExit = [this] { SaidaConta(); };
    LigaF3(AdrockSpinEdit1, B_Banco);
    LigaF3(Edit1, B_Agencia);
    LigaF3(AdrockSpinEdit2, B_Conta);
    onClick(B_Banco, [this] { PesquisaBanco(); });
    onClick(B_Agencia, [this] { PesquisaAgencia(); });
    onClick(B_Conta, [this] { PesquisaConta(); });
    onClick(B_Consulta, [this] { ExecutaConsulta(); });
    onClick(B_Cheque, [this] { B_ChequeClick(); });
    onClick(B_Verso, [this] { Impressao_Verso(); });
    onClick(B_Copia, [this] { Imprime_Copia(); });
    onClick(B_Relacao, [this] { Imprime_Relacao(); });
    onClick(B_Recibo, [this] { Imprime_Recibo(); });
    onClick(B_SelecionarTodos, [this] { DBGrid1->grid()->selectAllRows(); });
    onClick(B_Adiciona, [this] { Adiciona(); });
    onClick(B_Modifica, [this] { Modifica(); });
    onClick(B_Exclui, [this] { Exclui(); });

    // work_cheque is not open yet, so this disables every button that needs rows; they come alive
    // at the first query that finds some.
    AtualizaBotoes();
    TB_Banco.setTableName("DARVO_FIN.BANCO");
    TB_Banco.setIndexFieldNames("CODIGO_BANCO");
    // Stays open for the life of the desk: Imprime_Cheque positions it on the bank and reads the
    // cheque form from that row.
    TB_Banco.open();
    CriaTabela();
    // One edit dialog is kept and reused by Modifica; the desk is its parent and so destroys it.
    F_Modifica = new TF_Impressao_Cheque_Modifica_Ravonel(this);
}

TF_Impressao_Cheque_Ravonel::~TF_Impressao_Cheque_Ravonel() {
    // Closed before the drop, so the desk no longer holds a cursor on the table it is about to
    // remove.
    TB_Work_Cheque.close();
    try {
        executa("DROP table work_cheque");
    } catch (const std::exception&) {
        // Another desk may have dropped it already; closing never fails here.
    }
}

// Rebuilds work_cheque from nothing, so rows left by an earlier run do not return. The drop may
// fail and is ignored, while a failure in the create, the index or the insert reaches the caller.
void TF_Impressao_Cheque_Ravonel::CriaTabela() {
    try {
        executa("DROP table work_cheque");
    } catch (const std::exception&) {
        // Not there yet: creating it below says whether it is usable.
    }
    executa("CREATE table work_cheque (\n"
            "  documento                     VARCHAR2(10) not null,\n"
            "  nominal                       VARCHAR2(40),\n"
            "  valor                         NUMBER(12,2) not null,\n"
            "  imprime                       NUMBER(1),\n"
            "  recibo                        NUMBER(1),\n"
            "  sequencial_movimento_bancario NUMBER not null,\n"
            "  sequencial_conta_corrente     NUMBER not null,\n"
            "  DATA                          date)");
    executa("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO) ");
    // Loads the cheques still without a number ('-') for all accounts at once, each with imprime =
    // 1. Choosing an account later filters these rows and does not read the movements again.
    executa(std::string(kInsereMovimentos) +
            " WHERE codigo_especie_movimento = 'CHE'\n"
            "   AND documento = '-'\n"
            " ORDER BY documento, nominal, sequencial_movimento_bancario");
}

// Reads an edit as an integer, with 0 for empty or non-numeric text. Callers treat 0 as "not
// given", so a blank edit and a typed 0 behave alike.
std::int64_t TF_Impressao_Cheque_Ravonel::Numero(const ui::DBEdit* edit) {
    bool ok = false;
    const qlonglong n = edit->text().trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

void TF_Impressao_Cheque_Ravonel::SaidaBanco() {
    // Another bank makes the old numbering meaningless. The 0 in the first number is also what
    // lets SaidaConta propose the next cheque.
    AdrockSpinEdit3->setText("0");
    AdrockSpinEdit4->setText("999999");
    const std::int64_t banco = Numero(AdrockSpinEdit1);
    if (banco == 0) return;
    db::Query q("Data_Base");
    q.sql().add("SELECT nome, codigo_banco, sequencial_conta_corrente FROM Darvo_Fin.Banco");
    q.sql().add("WHERE  codigo_banco = :banco");
    q.paramByName("banco").asInteger(banco);
    q.open();
    if (q.eof()) Recusa(AdrockSpinEdit1, "Banco Inexistente !");
    Edit2->setText(QString::fromStdString(q.fieldByName("nome").asString()));
    // Branch and account belong to the former bank, so their texts and keys are cleared together;
    // a key left behind would point the list at an account no longer on screen.
    Edit1->clear();
    Edit3->clear();
    AdrockSpinEdit2->setText("0");
    Edit4->clear();
    sequencial_agencia = 0;
    seq_conta = 0;
    // A bank may name a default account. When it does, its branch and number are filled in as if
    // typed; when the column is null or the account is not found, both stay blank for the user.
    const db::Field& padrao = q.fieldByName("sequencial_conta_corrente");
    if (padrao.isNull()) return;
    db::Query c("Data_Base");
    c.sql().add("SELECT A.codigo_agencia, C.numero_conta");
    c.sql().add("  FROM Darvo_Fin.Conta_Corrente C, Darvo_Fin.Agencia A");
    c.sql().add(" WHERE A.sequencial_agencia = C.sequencial_agencia");
    c.sql().add("   AND C.sequencial_conta_corrente = :conta");
    c.paramByName("conta").asInteger(padrao.asInteger());
    c.open();
    if (c.eof()) return;
    Edit1->setText(QString::fromStdString(c.field(0).asString()));
    AdrockSpinEdit2->setText(QString::fromStdString(c.field(1).asString()));
    // The branch goes first because SaidaConta searches within sequencial_agencia, which
    // SaidaAgencia sets.
    SaidaAgencia();
    SaidaConta();
}

void TF_Impressao_Cheque_Ravonel::SaidaAgencia() {
    const std::string agencia = TiraEspacos(Edit1->text().toStdString());
    if (agencia.empty()) return;
    db::Query q("Data_Base");
    q.sql().add("SELECT Nome, sequencial_agencia FROM DARVO_Fin.Agencia ");
    q.sql().add("WHERE Agencia.Codigo_Banco = :bank  AND ");
    q.sql().add("Agencia.Codigo_Agencia = :ag ");
    // A branch code is unique only together with its bank, so the bank edit takes part in the
    // search.
    q.paramByName("bank").asInteger(Numero(AdrockSpinEdit1));
    q.paramByName("ag").asString(agencia);
    q.open();
    if (q.eof()) Recusa(Edit1, "Agência Inexistente !");
    Edit3->setText(QString::fromStdString(q.fieldByName("Nome").asString()));
    sequencial_agencia = q.fieldByName("sequencial_agencia").asInteger();
}

void TF_Impressao_Cheque_Ravonel::SaidaConta() {
    // Cleared before anything can return or throw, so a blank or refused account never leaves the
    // former key in force.
    seq_conta = 0;
    const std::int64_t conta = Numero(AdrockSpinEdit2);
    if (conta == 0) return;
    db::Query q("Data_Base");
    q.sql().add("SELECT nome, sequencial_conta_corrente FROM Darvo_Fin.Conta_Corrente");
    q.sql().add("WHERE  sequencial_agencia = :agencia");
    q.sql().add("AND    numero_conta = :conta");
    q.paramByName("agencia").asInteger(sequencial_agencia);
    // Bound as text made from the parsed number, so leading zeros typed by the user are dropped:
    // "00123" is searched as "123".
    q.paramByName("conta").asString(std::to_string(conta));
    q.open();
    if (q.eof()) Recusa(AdrockSpinEdit2, "Conta Inexistente !");
    Edit4->setText(QString::fromStdString(q.fieldByName("nome").asString()));
    seq_conta = q.fieldByName("sequencial_conta_corrente").asInteger();
    // Proposes the next number only while the first one is 0; a number already typed by the user
    // is kept.
    if (Numero(AdrockSpinEdit3) == 0) AdrockSpinEdit3->setText(QString::number(ProximoCheque()));
}

// Takes the highest numeric document among the account's cheques and adds 1. With "998", "1000",
// "12A" and "-" the result is 1001; with no numbered cheque it is 1.
std::int64_t TF_Impressao_Cheque_Ravonel::ProximoCheque() const {
    // Compared as numbers: "1000" comes after "999", and a document that is not a number ("12A") is no cheque
    // number at all.
    db::Query q("Data_Base");
    q.sql().add("select documento from darvo_fin.movimento_bancario ");
    q.sql().add(" where sequencial_conta_corrente = :conta");
    q.sql().add("   and codigo_especie_movimento = 'CHE'");
    q.sql().add("   and documento <> '-'");
    q.paramByName("conta").asInteger(seq_conta);
    std::int64_t maior = 0;
    for (q.open(); !q.eof(); q.next()) {
        const std::string documento = q.field(0).asString();
        // The limit of 15 digits keeps std::stoll within 64 bits, where a longer run of digits
        // could throw. Rows skipped here do not count towards the highest number.
        if (documento.empty() || documento.size() > 15 || ApenasDigitos(documento) != documento) continue;
        maior = std::max<std::int64_t>(maior, std::stoll(documento));
    }
    return maior + 1;
}

void TF_Impressao_Cheque_Ravonel::ExecutaConsulta() {
    // The button takes no focus, so the account edit may not have been left yet: the account is
    // resolved here again. A refusal throws and the refresh below does not run.
    SaidaConta();
    Atualiza();
}

void TF_Impressao_Cheque_Ravonel::Atualiza() {
    // The account key is an integer of ours, never typed text.
    TB_Work_Cheque.setFilter("(imprime = 1) and (sequencial_conta_corrente = " + std::to_string(seq_conta) + ")");
    TB_Work_Cheque.setFiltered(true);
    // Closing and reopening makes the table read rows that were inserted or updated by separate
    // statements. The grid, the buttons and the total follow in that order because they depend on
    // the fresh rows.
    TB_Work_Cheque.close();
    TB_Work_Cheque.open();
    DBGrid1->reload();
    AtualizaBotoes();
    CalculaTotal();
}

void TF_Impressao_Cheque_Ravonel::AtualizaBotoes() {
    // The buttons listed here act on existing rows. B_Adiciona is left out because it must work on
    // an empty list.
    const bool linhas = TB_Work_Cheque.active() && !TB_Work_Cheque.isEmpty();
    for (QToolButton* b : {B_Cheque, B_Verso, B_Copia, B_Relacao, B_Recibo, B_SelecionarTodos, B_Modifica, B_Exclui})
        b->setEnabled(linhas);
}

// Sums in the database with the same conditions as the filter in Atualiza, so the total matches
// the grid. The two must change together.
void TF_Impressao_Cheque_Ravonel::CalculaTotal() {
    db::Query q("Data_Base");
    q.sql().add("SELECT SUM(Valor) VALOR");
    q.sql().add("  FROM work_cheque");
    q.sql().add(" WHERE imprime = 1");
    q.sql().add("   AND sequencial_conta_corrente = :conta");
    q.paramByName("conta").asInteger(seq_conta);
    q.open();
    // SUM over no rows still returns one row, holding null, so the null test is what turns an
    // empty list into zero.
    const Money total = q.eof() || q.field(0).isNull() ? Money() : q.field(0).asMoney();
    Edit_Total->setText(QString::fromStdString(formatFloat(kValor, total)));
}

void TF_Impressao_Cheque_Ravonel::PesquisaBanco() {
    const Variant codigo = Pesquisa(
        "SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\"\n"
        "  FROM DARVO_FIN.BANCO\n"
        " WHERE NOME like :wordsearch",
        1, true);
    // A null result means nothing was picked, and the edits stay as they are. The same holds for
    // the branch and account lookups.
    if (codigo.isNull()) return;
    AdrockSpinEdit1->setText(QString::fromStdString(codigo.toString()));
    SaidaBanco();
}

void TF_Impressao_Cheque_Ravonel::PesquisaAgencia() {
    const std::int64_t banco = Numero(AdrockSpinEdit1);
    const Variant codigo = Pesquisa(
        "SELECT Codigo_Agencia \"Código\", Nome \"Nome\"\n"
        "  FROM Darvo_Fin.Agencia\n"
        " WHERE Codigo_Banco = :banco\n"
        "   AND Nome like :wordsearch\n"
        " ORDER BY Codigo_Agencia",
        1, true, [&](db::Query& q) { q.paramByName("banco").asInteger(banco); });
    if (codigo.isNull()) return;
    Edit1->setText(QString::fromStdString(codigo.toString()));
    SaidaAgencia();
}

// Lists the accounts of the current company in the branch held by sequencial_agencia, so the
// branch has to be resolved first.
void TF_Impressao_Cheque_Ravonel::PesquisaConta() {
    const Variant numeroConta = Pesquisa(
        "SELECT Numero_Conta \"Nro. da Conta\", Nome \"Nome\"\n"
        "  FROM Darvo_Fin.Conta_Corrente\n"
        " WHERE sequencial_agencia = :agencia\n"
        "   AND codigo_empresa = :empresa\n"
        "   AND Nome like :wordsearch\n"
        " ORDER BY Numero_Conta",
        1, true, [&](db::Query& q) {
            q.paramByName("agencia").asInteger(sequencial_agencia);
            q.paramByName("empresa").asInteger(EmpresaAtual());
        });
    if (numeroConta.isNull()) return;
    AdrockSpinEdit2->setText(QString::fromStdString(numeroConta.toString()));
    SaidaConta();
}

void TF_Impressao_Cheque_Ravonel::Adiciona() {
    TF_Impressao_Cheque_Adiciona_Ravonel dialogo(*this);
    ui::dialogs().showModal(dialogo);
    // Refreshes however the dialog was closed, since rows are added while it is open and not on
    // its way out.
    Atualiza();
}

void TF_Impressao_Cheque_Ravonel::Modifica() {
    if (!TB_Work_Cheque.active() || TB_Work_Cheque.isEmpty()) return;
    // Moves the dataset to the grid's current row before it is edited; Exclui does the same before
    // it deletes.
    DBGrid1->grid()->locateCurrent();
    F_Modifica->AlteraRegistro(&TB_Work_Cheque);
    // The dialog lets the payee alone be changed, so neither the total nor the buttons need
    // recomputing.
    DBGrid1->reload();
}

void TF_Impressao_Cheque_Ravonel::Exclui() {
    if (!TB_Work_Cheque.active() || TB_Work_Cheque.isEmpty()) return;
    DBGrid1->grid()->locateCurrent();
    if (!ui::confirm("Deseja excluir o registro ?")) return;
    // Removes the row from work_cheque and leaves the bank movement untouched, so the cheque can
    // be brought back through "Adicionar Cheques".
    TB_Work_Cheque.deleteRecord();
    Atualiza();
}

// Opens the batch for both the printing and the numbering that follows it. Conditions and order
// must serve both, because each pass counts upwards from the first number and the nth row has to
// get the same number on paper and in the list.
void TF_Impressao_Cheque_Ravonel::AbreLote(db::Query& Q_Cheque) {
    Q_Cheque.close();
    Q_Cheque.sql().clear();
    Q_Cheque.sql().add("SELECT documento, nominal, data, valor, sequencial_movimento_bancario");
    Q_Cheque.sql().add("  FROM work_cheque");
    Q_Cheque.sql().add(" WHERE imprime = 1");
    Q_Cheque.sql().add("   AND sequencial_conta_corrente = :conta");
    Q_Cheque.sql().add("   AND rownum <= :qtde");
    Q_Cheque.sql().add(" ORDER BY documento, nominal, sequencial_movimento_bancario");
    Q_Cheque.paramByName("conta").asInteger(seq_conta);
    // The range sets the most cheques the batch may hold, both ends included: 101 to 110 allows
    // 10.
    Q_Cheque.paramByName("qtde").asInteger(Numero(AdrockSpinEdit4) - Numero(AdrockSpinEdit3) + 1);
    Q_Cheque.open();
}

void TF_Impressao_Cheque_Ravonel::B_ChequeClick() {
    const std::int64_t inicial = Numero(AdrockSpinEdit3);
    const std::int64_t final_ = Numero(AdrockSpinEdit4);
    if (inicial == 0 || final_ == 0) {
        ui::showError("Número inicial e/ou final não pode ser ZERO !");
        return;
    }
    if (final_ < inicial) {
        ui::showError("Número inicial não pode ser maior que o final !");
        return;
    }
    // Imprime_Cheque takes its first number from here, so it is set before the question is asked.
    inicial_cheque = inicial;
    if (ui::confirm("Deseja imprimir o(s) cheque(s) ?")) Imprime_Cheque();

    // Whatever the answer, the batch is numbered at the desk and leaves its pending list.
    db::Query Q_Cheque("Data_Base");
    AbreLote(Q_Cheque);
    // The keys are read out and the cursor closed before the updates begin, because they rewrite
    // DOCUMENTO, the column the batch is sorted by.
    std::vector<std::int64_t> lote;
    for (; !Q_Cheque.eof(); Q_Cheque.next())
        lote.push_back(Q_Cheque.fieldByName("sequencial_movimento_bancario").asInteger());
    Q_Cheque.close();
    clausula_in_movimento.clear();
    contador = inicial;
    // Numbers the rows in batch order and collects their keys for the closing update. With first
    // number 100 and movements 41, 42 and 57, the documents become "100", "101" and "102", the
    // clause "41,42,57", and contador ends at 103.
    for (std::int64_t movimento : lote) {
        executa("UPDATE WORK_CHEQUE SET DOCUMENTO = :doc WHERE sequencial_movimento_bancario = :sequencial",
                [&](db::Query& q) {
                    q.paramByName("doc").asString(std::to_string(contador));
                    q.paramByName("sequencial").asInteger(movimento);
                });
        clausula_in_movimento += (clausula_in_movimento.empty() ? "" : ",") + std::to_string(movimento);
        ++contador;
    }

    struct Pergunta {
        const char* texto;
        void (TF_Impressao_Cheque_Ravonel::*trabalho)();
    };
    // Pairs each question with the method that answers it, asked in this order. The batch is still
    // imprime = 1 at this point; marking it earlier would take it out of the filtered list that
    // the loop tests.
    static constexpr Pergunta kPerguntas[] = {
        {"Deseja imprimir o(s) verso(s) do(s) cheque(s) ?", &TF_Impressao_Cheque_Ravonel::Impressao_Verso},
        {"Deseja imprimir a(s) cópia(s) de cheque(s) ?", &TF_Impressao_Cheque_Ravonel::Imprime_Copia},
        {"Deseja imprimir a relação de cheques emitidos ?", &TF_Impressao_Cheque_Ravonel::Imprime_Relacao},
    };
    for (const Pergunta& p : kPerguntas) {
        TB_Work_Cheque.open();
        if (TB_Work_Cheque.isEmpty()) break;
        if (ui::confirm(p.texto)) (this->*p.trabalho)();
    }

    // Oracle refuses an empty IN list: an empty batch has nothing to take off.
    if (!clausula_in_movimento.empty())
        executa("UPDATE WORK_CHEQUE\n   SET IMPRIME = 0 \nWHERE  sequencial_movimento_bancario IN (" +
                clausula_in_movimento + ")");
    Atualiza();
}

// Prints the batch side by side on the bank's form and records each number on its bank movement.
// Everything that can refuse or find nothing to do comes before the printer is opened, so those
// exits leave no job behind.
void TF_Impressao_Cheque_Ravonel::Imprime_Cheque() {
    if (!TB_Banco.locate("CODIGO_BANCO", Variant(static_cast<long long>(Numero(AdrockSpinEdit1)))))
        Recusa(AdrockSpinEdit1, "Banco Inexistente !");
    // Reads the row that locate has just made current, so nothing may move TB_Banco between the
    // two.
    const cheque::LeiauteCheque leiaute = cheque::LeLeiaute(TB_Banco);
    db::Query Q_Cheque("Data_Base");
    AbreLote(Q_Cheque);
    // An empty batch ends here, before the user is shown a printer set-up for nothing.
    if (Q_Cheque.eof()) return;

    db::Query cidade("Data_Base");
    cidade.sql().add("SELECT cidade FROM DARVO_FIS.Empresa WHERE codigo_empresa = :empresa");
    cidade.paramByName("empresa").asInteger(EmpresaAtual());
    cidade.open();
    // Without a company row the place is empty and the cheques are still printed.
    const std::string local = cidade.eof() ? std::string() : cidade.field(0).asString();

    db::Query parametro("Data_Base");
    parametro.sql().add("SELECT P.IMPRIMIR_VALOR_EXTENSO");
    parametro.sql().add("  FROM DARVO_FIN.PARAMETROS P, DARVO_FIN.MOVIMENTO_BANCARIO M");
    parametro.sql().add(" WHERE P.CODIGO_EMPRESA = M.CODIGO_EMPRESA");
    parametro.sql().add("   AND M.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial");

    // A set-up given up prints nothing and numbers no movement.
    if (!cheque::AbreImpressora(RDprint1, leiaute)) return;
    try {
        // n is the cheque number and k the position across the form. With two cheques abreast,
        // five cheques give k = 0, 1, 0, 1, 0, and a new page starts before the third and the
        // fifth. `primeiro` prevents a blank page ahead of the first.
        std::int64_t n = inicial_cheque;
        int k = 0;
        bool primeiro = true;
        for (; !Q_Cheque.eof(); Q_Cheque.next()) {
            if (k == 0 && !primeiro) RDprint1.Novapagina();
            primeiro = false;
            const std::int64_t movimento = Q_Cheque.fieldByName("sequencial_movimento_bancario").asInteger();
            // The setting is looked up for each cheque because the company comes from the movement
            // itself. The query is closed before its parameter changes, then opened for the new
            // key.
            parametro.close();
            parametro.paramByName("sequencial").asInteger(movimento);
            parametro.open();
            // A missing setting counts as off, and the words then take the whole line without the
            // figures.
            const bool valorDentro = !parametro.eof() && parametro.field(0).asInteger() != 0;

            // The layout describes the leftmost cheque, so the others shift by whole widths: with
            // LARGURA 80, column 10 of the second cheque prints at 90. Lines are the same for all.
            const int desloca = k * leiaute.LARGURA;
            auto imprime = [&](const cheque::Posicao& p, const std::string& texto) {
                RDprint1.Imp(p.linha, p.coluna + desloca, texto);
            };
            const Money valor = Q_Cheque.fieldByName("valor").asMoney();
            const std::string V = cheque::ValorFormatado(valor);
            imprime(leiaute.valor, "(" + V + ")");
            // The component turns the value into words, so it has to be set before text() is read
            // in the next statement.
            Extenso1.setValue(valor);
            const cheque::LinhasExtenso extenso = cheque::LinhasValorExtenso(Extenso1.text(), V, valorDentro);
            imprime(leiaute.extenso1, extenso.linha1);
            imprime(leiaute.extenso2, extenso.linha2);
            const std::string nominal = Q_Cheque.fieldByName("nominal").asString();
            imprime(leiaute.nominal, cheque::NominalCheque(nominal));
            const Date data = Q_Cheque.fieldByName("data").asDate();
            imprime(leiaute.data, cheque::LocalData(local, data));
            imprime(leiaute.ano, formatDate("yyyy", data));

            // Replacing '-' with the number takes the movement out of the pending ones CriaTabela
            // loads and lets ProximoCheque count it. The payee is written too, because it may have
            // been changed in work_cheque since it was copied.
            executa("UPDATE Darvo_Fin.Movimento_Bancario\n"
                    "   SET Documento = :doc,\n"
                    "       Nominal = :nome\n"
                    " WHERE Sequencial_Movimento_Bancario = :sequencial",
                    [&](db::Query& q) {
                        q.paramByName("doc").asString(std::to_string(n));
                        q.paramByName("nome").asString(nominal);
                        q.paramByName("sequencial").asInteger(movimento);
                    });
            // Advances once per printed cheque, in step with contador in B_ChequeClick; skipping a
            // row here would make the two numberings differ.
            ++n;
            if (++k == leiaute.QUANTIDADE_CHEQUES) k = 0;
        }
    } catch (...) {
        RDprint1.abort();  // the component must take the next job
        throw;
    }
    RDprint1.Fechar();
}

// ---- "Adicionar Cheques" ----

TF_Impressao_Cheque_Adiciona_Ravonel::TF_Impressao_Cheque_Adiciona_Ravonel(TF_Impressao_Cheque_Ravonel& mesa)
    : TF_Global_Form(&mesa), Mesa(mesa) {
    // The dialog keeps a reference to the desk, which must outlive it; Adiciona ensures this by
    // holding the dialog as a local while it is shown.
    setObjectName("F_Impressao_Cheque_Adiciona_Ravonel");
    setWindowTitle("Adicionar Cheques");
    resize(560, 400);
    B_OK = addButton("B_OK", "&OK", "");
    B_Cancela = addButton("B_Cancela", "&Cancela", "");
    QWidget* c = client();
    auto* grupo = new QGroupBox(c);
    grupo->setGeometry(4, 4, 548, 52);
    RadioNaoImpressos = new QRadioButton(QString::fromUtf8("Não Impressos"), grupo);
    RadioNaoImpressos->setObjectName("RadioNaoImpressos");
    RadioNaoImpressos->setGeometry(8, 16, 110, 20);
    RadioNaoImpressos->setChecked(true);
    RadioImpressos = new QRadioButton("Impressos", grupo);
    RadioImpressos->setObjectName("RadioImpressos");
    RadioImpressos->setGeometry(120, 16, 90, 20);
    rotulo(grupo, "Período", 214, 16, 50);
    DataInicial = new ui::DBEdit(grupo);
    DataInicial->setObjectName("DataInicial");
    DataInicial->setGeometry(266, 16, 84, 21);
    DataFinal = new ui::DBEdit(grupo);
    DataFinal->setObjectName("DataFinal");
    DataFinal->setGeometry(356, 16, 84, 21);
    B_Consulta = botao(grupo, "B_Consulta", "Executa a consulta", 446, 16, 96);
    DBGrid1 = new DataGrid(Q_Movimento, c);
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setGeometry(4, 62, 548, 300);
    DBGrid1->addColumn("DOCUMENTO", "Nº", 80);
    DBGrid1->addColumn("DATA", "Data", 80);
    DBGrid1->addColumn("NOMINAL", "Nominal", 260);
    DBGrid1->addColumn("VALOR", "Valor", 100);
    DBGrid1->grid()->model().setDisplayFormat("VALOR", kValor);

    // The period applies to printed cheques alone, so its edits follow that radio button.
    auto periodo = [this] {
        DataInicial->setEnabled(RadioImpressos->isChecked());
        DataFinal->setEnabled(RadioImpressos->isChecked());
    };
    // Called once by hand because toggled fires on a change, and the initial state is not one.
    periodo();
    connectGuarded(RadioImpressos, &QRadioButton::toggled, this, periodo);
    onClick(B_Consulta, [this] { ExecutaConsulta(); });
    onClick(B_OK, [this] { AdicionaAtual(); });
    onClick(B_Cancela, [this] { reject(); });
    DBGrid1->grid()->OnDblClick = [this] { AdicionaAtual(); };
}

// Lists the account's cheques that can still be added: those without a number, or those already
// numbered within a period. The dates are checked before the current query is closed, so a refused
// period leaves the grid as it was.
void TF_Impressao_Cheque_Adiciona_Ravonel::ExecutaConsulta() {
    const bool impressos = RadioImpressos->isChecked();
    std::optional<Date> de, ate;
    if (impressos) {
        de = parseShortDate(DataInicial->text().trimmed().toStdString());
        ate = parseShortDate(DataFinal->text().trimmed().toStdString());
        // An empty date and one that cannot be parsed get the same message. Focus goes to the
        // first date at fault: DataInicial when both are missing, DataFinal when it is the only
        // one.
        if (!de || !ate) {
            ui::showError("Período inicial e/ou final não pode ficar em branco !");
            (de ? DataFinal : DataInicial)->setFocus();
            throw SilentAbort();
        }
        if (*de > *ate) {
            ui::showError("Período inicial não pode ser maior que o final !");
            DataInicial->setFocus();
            throw SilentAbort();
        }
    }
    Q_Movimento.close();
    Q_Movimento.sql().clear();
    Q_Movimento.sql().add("SELECT M.sequencial_movimento_bancario, M.documento, M.data, M.nominal, M.valor");
    Q_Movimento.sql().add("  FROM darvo_fin.movimento_bancario M");
    Q_Movimento.sql().add(" WHERE M.sequencial_conta_corrente = :conta");
    Q_Movimento.sql().add("   AND M.codigo_especie_movimento = 'CHE'");
    // The two date parameters exist in the text of this branch alone, so the binding further down
    // must test the same condition.
    if (impressos) {
        Q_Movimento.sql().add("   AND M.Documento <> '-'");
        Q_Movimento.sql().add("   AND M.data BETWEEN :inicio AND :fim");
    } else {
        Q_Movimento.sql().add("   AND M.Documento = '-'");
    }
    // Hides what is already pending at the desk. Rows with imprime = 0 do not count, so a cheque
    // that left the list in an earlier batch can be chosen again.
    Q_Movimento.sql().add("   AND NOT EXISTS (SELECT 1 FROM work_cheque W");
    Q_Movimento.sql().add("                    WHERE W.sequencial_movimento_bancario = M.sequencial_movimento_bancario");
    Q_Movimento.sql().add("                      AND W.imprime = 1)");
    Q_Movimento.sql().add(" ORDER BY M.data, M.documento, M.sequencial_movimento_bancario");
    Q_Movimento.paramByName("conta").asInteger(Mesa.seq_conta);
    if (impressos) {
        Q_Movimento.paramByName("inicio").asDate(*de);
        Q_Movimento.paramByName("fim").asDate(*ate);
    }
    Q_Movimento.open();
    DBGrid1->reload();
}

// Puts the current movement on the desk's list in one of three ways: no row in work_cheque inserts
// one, a row with imprime = 0 is switched back on, and a pending one is refused. The table has no
// unique key on the movement, so this lookup is what prevents duplicates.
void TF_Impressao_Cheque_Adiciona_Ravonel::AdicionaAtual() {
    if (!Q_Movimento.active() || !DBGrid1->grid()->locateCurrent()) return;
    const std::int64_t movimento = Q_Movimento.fieldByName("sequencial_movimento_bancario").asInteger();
    db::Query w("Data_Base");
    w.sql().add("SELECT imprime FROM work_cheque WHERE sequencial_movimento_bancario = :sequencial");
    w.paramByName("sequencial").asInteger(movimento);
    w.open();
    auto porMovimento = [&](db::Query& q) { q.paramByName("sequencial").asInteger(movimento); };
    if (!w.eof()) {
        if (w.field(0).asInteger() == 1) {
            ui::showError("Este registro já existe !");
            throw SilentAbort();
        }
        // The row returns with the document and payee it already holds in work_cheque; they are
        // not copied again from the bank movement.
        executa("UPDATE work_cheque SET imprime = 1 WHERE sequencial_movimento_bancario = :sequencial", porMovimento);
    } else {
        executa(std::string(kInsereMovimentos) + " WHERE sequencial_movimento_bancario = :sequencial", porMovimento);
    }
    w.close();
    // Runs the query again so the added cheque leaves this grid, then refreshes the desk behind
    // it. The dialog stays open for further additions.
    ExecutaConsulta();
    Mesa.Atualiza();
}

// ---- "Modificar Cheque" ----

TF_Impressao_Cheque_Modifica_Ravonel::TF_Impressao_Cheque_Modifica_Ravonel(QWidget* parent)
    : TF_Detail_Grid(parent) {
    setObjectName("F_Impressao_Cheque_Modifica_Ravonel");
    setWindowTitle("Modificar Cheque");
    resize(420, 130);
    QWidget* c = client();
    rotulo(c, "Nº", 8, 8, 60);
    EditNumero = new ui::DBEdit(c);
    EditNumero->setObjectName("EditNumero");
    EditNumero->setGeometry(70, 8, 90, 21);
    // Number and amount are shown for reference and stay disabled; the payee is the one field open
    // to change.
    EditNumero->setEnabled(false);
    rotulo(c, "Nominal", 8, 34, 60);
    EditNominal = new ui::DBEdit(c);
    EditNominal->setObjectName("EditNominal");
    EditNominal->setGeometry(70, 34, 330, 21);
    // Matches the VARCHAR2(40) of NOMINAL in work_cheque, so a longer name is stopped while typing
    // and not by the database.
    EditNominal->setMaxLength(40);
    rotulo(c, "Valor", 8, 60, 60);
    EditValor = new ui::DBEdit(c);
    EditValor->setObjectName("EditValor");
    EditValor->setGeometry(70, 60, 110, 21);
    EditValor->setEnabled(false);
    FirstTabField = EditNominal;
}

// The edits are bound at each showing because MainTable is not known when the dialog is built. The
// binding comes before the base handler, which then works with edits already tied to their
// columns.
void TF_Impressao_Cheque_Modifica_Ravonel::showEvent(QShowEvent* event) {
    EditNumero->setDataSource(MainTable, "DOCUMENTO");
    EditNominal->setDataSource(MainTable, "NOMINAL");
    EditValor->setDataSource(MainTable, "VALOR");
    TF_Detail_Grid::showEvent(event);
}

void AbreImpressaoChequeRavonel(bool modal) {
    // Ownership of the desk passes to ExibeFormulario, so nothing here may keep a pointer to it.
    ExibeFormulario(std::make_unique<TF_Impressao_Cheque_Ravonel>(), modal);
}

}  // namespace darvo::fin
