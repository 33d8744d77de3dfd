/*
 * Lists bank transfers between two current accounts and edits one of them in a detail form, the
 * origin and the destination side being handled by the same code with index 0 or 1. Both forms
 * work on the list's single query: the detail binds its edits to it, and hooks its checks to the
 * query's beforePost and beforeDelete. Leaving a field, or picking from its search dialog, looks
 * up the dependent values and writes them into the record. When the two accounts have different
 * indexes, an exchange rate is proposed and, on saving, written back to the quotation table. A
 * refused check shows its message and throws SilentAbort, which ends the operation under way.
 */
#include "treasury/U_Transferencia_Novo.h"

#include <memory>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/U_PesquisaGlobal.h"
#include "frame/Rotinas.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/jobs.h"
#include "frame/library.h"
#include "frame/lifecycle.h"
#include "platform/errors.h"
#include "platform/i18n/form_texts.h"
#include "platform/text/ascii.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/query_model.h"

namespace darvo::fin {
namespace {

// Index 0 is the origin and 1 the destination in every array and parameter called lado; the words
// are the suffixes of the column aliases in the list's query.
constexpr const char* kLado[2] = {"ORIGEM", "DESTINO"};

// Builds the column of one side: campo("NUMERO_CONTA", 1) gives "NUMERO_CONTA_DESTINO". The case
// of the name is kept, so the lower-case names of SaidaConta give mixed ones such as
// "codigo_banco_DESTINO".
std::string campo(const char* nome, int lado) { return std::string(nome) + "_" + kLado[lado]; }

// Column names reach these statements only from this unit.
bool colunaConhecida(const std::string& coluna, std::initializer_list<const char*> conhecidas) {
    // The comparison ignores case, but the caller puts its own spelling into the statement, not
    // the entry found here.
    for (const char* c : conhecidas)
        if (ascii::equalsNoCase(coluna, c)) return true;
    return false;
}

// Text made only of spaces counts as empty too, so a field the user blanked out is treated like a
// Null one.
bool vazio(const Variant& v) { return v.isNull() || TiraEspacos(v.toString()).empty(); }

// The first column of the statement's first row; Null when there is none or the statement fails.
Variant primeiroValor(const std::function<void(db::Query&)>& monta) {
    // The caller supplies the text and the parameters through the callback; opening, reading and
    // error handling stay here. The query lives only for this call, so the value is taken out
    // before it closes.
    try {
        db::Query q("Data_Base");
        monta(q);
        q.open();
        return q.eof() ? Variant() : q.field(0).value();
    } catch (const SilentAbort&) {
        // Handlers are tried in order, so an abort is passed on before the general handler below
        // can turn it into a Null.
        throw;
    } catch (const std::exception&) {
        // A failed statement looks the same to the caller as one without rows, so a Null result
        // does not prove that the record is missing.
        return {};
    }
}

}  // namespace

// Finds the account by number and company together, since the number alone does not select one.
// The result is Null when either is Null, when no row matches, when the column itself is Null or
// when the statement fails.
Variant PegarCampoConta(const std::string& coluna, const Variant& conta, const Variant& empresa) {
    // A column name cannot be a bound parameter and is joined into the statement as text, so it
    // has to pass this list first. To read another column, add its name here.
    if (!colunaConhecida(coluna, {"CODIGO_INDICE"})) throw Error("PegarCampoConta: coluna desconhecida " + coluna);
    if (conta.isNull() || empresa.isNull()) return {};
    return primeiroValor([&](db::Query& q) {
        q.sql().add("SELECT " + coluna + "  FROM DARVO_FIN.CONTA_CORRENTE ");
        q.sql().add(" WHERE numero_conta   = :conta  ");
        q.sql().add("   AND codigo_empresa = :empresa");
        q.paramByName("conta").asString(conta.toString());
        q.paramByName("empresa").setValue(empresa);
    });
}

// Has no early return for a Null index: in SQL an equality with Null matches no row, so the result
// is Null all the same.
Variant PegarCampoIndice(const std::string& coluna, const Variant& indice) {
    if (!colunaConhecida(coluna, {"DESCRICAO"})) throw Error("PegarCampoIndice: coluna desconhecida " + coluna);
    return primeiroValor([&](db::Query& q) {
        q.sql().add("SELECT " + coluna + "  FROM DARVO_FIN.Indice              ");
        q.sql().add(" WHERE codigo_indice = :codigo_indice");
        q.paramByName("codigo_indice").setValue(indice);
    });
}

// Does not go through primeiroValor, so a database error reaches the caller instead of becoming a
// Null rate. Without an index the result is a default Money and the database is not asked; with an
// index that has no value for the date, NVL makes the rate 1.
Variant PegarCotacaoIndice(const Variant& indice, const Variant& data) {
    if (indice.isNull()) return Variant(Money());
    db::Query q("Data_Base");
    q.sql().add("SELECT NVL(DARVO_FIN.VALOR_INDICE(:INDICE, :DATA),1) COTACAO FROM DUAL");
    q.paramByName("INDICE").asString(indice.toString());
    // A missing date is passed as Null; the parameter is set as a date first and then cleared.
    if (data.isNull()) q.paramByName("DATA").asDate(Date{}).clear();
    else q.paramByName("DATA").asDate(data.toDate());
    q.open();
    if (q.eof()) return Variant(Money());
    return q.fieldByName("COTACAO").value();
}

// ---- the list ----

TF_Transferencia_Novo::TF_Transferencia_Novo(QWidget* parent) : TF_EntryGrid2(parent) {
    setObjectName("F_Transferencia_Novo");
    setWindowTitle("Transferência");
    resize(874, 475);
    // Accounts, companies, agencies and banks are joined twice, once per side, and the aliases
    // ending in _ORIGEM and _DESTINO are what campo builds. The two history joins are outer ones,
    // because a transfer may have no history code and must still appear in the list.
    Q_Transferencia.sql().setText(
        "SELECT T.SEQUENCIAL_TRANSFERENCIA, T.DATA, CO.NUMERO_CONTA NUMERO_CONTA_ORIGEM, CO.NOME NOME_CONTA_ORIGEM,\n"
        "       CD.NUMERO_CONTA NUMERO_CONTA_DESTINO, CD.NOME NOME_CONTA_DESTINO, T.VALOR, T.VALOR_CAMBIO,\n"
        "       T.HISTORICO, T.SEQUENCIAL_CONTA_ORIGEM, T.SEQUENCIAL_CONTA_DESTINO, T.CODIGO_ESPECIE_ORIGEM,\n"
        "       T.CODIGO_ESPECIE_DESTINO, T.CODIGO_HISTORICO_ORIGEM, T.CODIGO_HISTORICO_DESTINO, T.DOCUMENTO,\n"
        "       T.NOMINAL, T.MOVIMENTO_BANCARIO_ORIGEM, T.MOVIMENTO_BANCARIO_DESTINO,\n"
        "       CO.CODIGO_EMPRESA CODIGO_EMPRESA_ORIGEM, EO.RAZAO_SOCIAL RAZAO_EMPRESA_ORIGEM,\n"
        "       CD.CODIGO_EMPRESA CODIGO_EMPRESA_DESTINO, ED.RAZAO_SOCIAL RAZAO_EMPRESA_DESTINO,\n"
        "       AO.CODIGO_AGENCIA CODIGO_AGENCIA_ORIGEM, AO.NOME NOME_AGENCIA_ORIGEM,\n"
        "       AD.CODIGO_AGENCIA CODIGO_AGENCIA_DESTINO, AD.NOME NOME_AGENCIA_DESTINO,\n"
        "       BO.CODIGO_BANCO CODIGO_BANCO_ORIGEM, BO.NOME NOME_BANCO_ORIGEM,\n"
        "       BD.CODIGO_BANCO CODIGO_BANCO_DESTINO, BD.NOME NOME_BANCO_DESTINO,\n"
        "       HO.DESCRICAO DESCRICAO_HISTORICO_ORIGEM, HD.DESCRICAO DESCRICAO_HISTORICO_DESTINO\n"
        "  FROM DARVO_FIN.TRANSFERENCIA_BANCARIA T\n"
        "  JOIN DARVO_FIN.CONTA_CORRENTE CO ON CO.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_ORIGEM\n"
        "  JOIN DARVO_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_DESTINO\n"
        "  JOIN DARVO_FIS.EMPRESA EO ON EO.CODIGO_EMPRESA = CO.CODIGO_EMPRESA\n"
        "  JOIN DARVO_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA\n"
        "  JOIN DARVO_FIN.AGENCIA AO ON AO.SEQUENCIAL_AGENCIA = CO.SEQUENCIAL_AGENCIA\n"
        "  JOIN DARVO_FIN.AGENCIA AD ON AD.SEQUENCIAL_AGENCIA = CD.SEQUENCIAL_AGENCIA\n"
        "  JOIN DARVO_FIN.BANCO BO ON BO.CODIGO_BANCO = AO.CODIGO_BANCO\n"
        "  JOIN DARVO_FIN.BANCO BD ON BD.CODIGO_BANCO = AD.CODIGO_BANCO\n"
        "  LEFT JOIN DARVO_FIN.HISTORICO_BANCARIO HO ON HO.CODIGO_HISTORICO_BANCARIO = T.CODIGO_HISTORICO_ORIGEM\n"
        "  LEFT JOIN DARVO_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = T.CODIGO_HISTORICO_DESTINO\n"
        " ORDER BY T.DATA DESC");
    // Only columns of the transfer table itself. The names, banks and agencies of the query come
    // from the joined tables and are there for display, and the two MOVIMENTO_BANCARIO columns are
    // read but not written here.
    static constexpr const char* kColunas =
        "SEQUENCIAL_TRANSFERENCIA, DATA, VALOR, HISTORICO, SEQUENCIAL_CONTA_ORIGEM, SEQUENCIAL_CONTA_DESTINO, "
        "CODIGO_ESPECIE_ORIGEM, CODIGO_ESPECIE_DESTINO, CODIGO_HISTORICO_ORIGEM, CODIGO_HISTORICO_DESTINO, DOCUMENTO, "
        "VALOR_CAMBIO, NOMINAL";
    // A blank amount is stored as 0, here and in the update below. A new column has to be added in
    // kColunas and at the same position in the VALUES list, as the two are matched by order.
    Upd_Transferencia.insertSQL().setText(
        std::string("INSERT INTO DARVO_FIN.TRANSFERENCIA_BANCARIA (") + kColunas +
        ")\nVALUES (:SEQUENCIAL_TRANSFERENCIA, :DATA, NVL(:VALOR, 0), :HISTORICO, :SEQUENCIAL_CONTA_ORIGEM, "
        ":SEQUENCIAL_CONTA_DESTINO, :CODIGO_ESPECIE_ORIGEM, :CODIGO_ESPECIE_DESTINO, :CODIGO_HISTORICO_ORIGEM, "
        ":CODIGO_HISTORICO_DESTINO, :DOCUMENTO, :VALOR_CAMBIO, :NOMINAL)");
    // The row is found by the key's old value, since the key is itself among the columns being
    // set.
    Upd_Transferencia.modifySQL().setText(
        "UPDATE DARVO_FIN.TRANSFERENCIA_BANCARIA\n"
        "   SET SEQUENCIAL_TRANSFERENCIA = :SEQUENCIAL_TRANSFERENCIA, DATA = :DATA, VALOR = NVL(:VALOR, 0),\n"
        "       HISTORICO = :HISTORICO, SEQUENCIAL_CONTA_ORIGEM = :SEQUENCIAL_CONTA_ORIGEM,\n"
        "       SEQUENCIAL_CONTA_DESTINO = :SEQUENCIAL_CONTA_DESTINO, CODIGO_ESPECIE_ORIGEM = :CODIGO_ESPECIE_ORIGEM,\n"
        "       CODIGO_ESPECIE_DESTINO = :CODIGO_ESPECIE_DESTINO, CODIGO_HISTORICO_ORIGEM = :CODIGO_HISTORICO_ORIGEM,\n"
        "       CODIGO_HISTORICO_DESTINO = :CODIGO_HISTORICO_DESTINO, DOCUMENTO = :DOCUMENTO,\n"
        "       VALOR_CAMBIO = :VALOR_CAMBIO, NOMINAL = :NOMINAL\n"
        " WHERE SEQUENCIAL_TRANSFERENCIA = :OLD_SEQUENCIAL_TRANSFERENCIA");
    Upd_Transferencia.deleteSQL().setText(
        "DELETE FROM DARVO_FIN.TRANSFERENCIA_BANCARIA WHERE SEQUENCIAL_TRANSFERENCIA = :OLD_SEQUENCIAL_TRANSFERENCIA");
    // The query is a join of many tables, so its changes are written by the three statements of
    // Upd_Transferencia and not derived from the SELECT.
    Q_Transferencia.setCachedUpdates(true);
    Q_Transferencia.setUpdateObject(&Upd_Transferencia);
    Q_Transferencia.setDisplayFormat("VALOR", "##,###,##0.00");
    Q_Transferencia.setDisplayFormat("VALOR_CAMBIO", "##,###,##0.00");
    // The key is drawn when the record is started, not when it is saved. The destination's bank,
    // agency and account number are proposed from the values of RecebeParametros; its company and
    // account key stay empty until the user fills in that side.
    Q_Transferencia.onNewRecord = [this](db::Query& q) {
        q.fieldByName("SEQUENCIAL_TRANSFERENCIA").asInteger(ProximoSequencial("DARVO_FIN.SQ_TRANSFERENCIA_BANCARIA"));
        q.fieldByName("CODIGO_BANCO_DESTINO").asInteger(cod_banco);
        q.fieldByName("CODIGO_AGENCIA_DESTINO").asString(cod_agencia);
        q.fieldByName("DOCUMENTO").asString("-");
        q.fieldByName("NUMERO_CONTA_DESTINO").asString(std::to_string(num_conta));
    };
    MainTable = &Q_Transferencia;
    DBGrid1 = new ui::QueryGrid(Q_Transferencia, client());
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->model().setDisplayFormat("VALOR", "##,###,##0.00");
    DBGrid1->model().setDisplayFormat("VALOR_CAMBIO", "##,###,##0.00");
    DBGrid1->addColumn("SEQUENCIAL_TRANSFERENCIA", "Chave");
    DBGrid1->addColumn("DATA", "Data");
    DBGrid1->addColumn("NUMERO_CONTA_ORIGEM", "Conta Origem");
    DBGrid1->addColumn("NOME_CONTA_ORIGEM", "Nome");
    DBGrid1->addColumn("NUMERO_CONTA_DESTINO", "Conta Destino");
    DBGrid1->addColumn("NOME_CONTA_DESTINO", "Nome");
    DBGrid1->addColumn("VALOR", "Valor");
    Grid = DBGrid1;
    DBGrid1->OnTitleClick = [this](const std::string& f) { OnCliqueTituloAsc(Q_Transferencia, f); };
    DBGrid1->OnDblClick = [this] { B_AlteraClick(); };
    auto* layout = new QVBoxLayout(client());
    layout->addWidget(DBGrid1);
    // The detail's constructor installs handlers that read its MainTable but runs none of them, so
    // setting MainTable just after it is early enough. It has to be set before the form is shown
    // or a record is posted.
    F_Detalhe = new TF_Transferencia_Novo_Detalhe(*this);
    F_Detalhe->MainTable = &Q_Transferencia;
}

TF_Transferencia_Novo::~TF_Transferencia_Novo() {
    // The detail form goes first: it holds handlers on the list's query.
    Q_Transferencia.beforePost = nullptr;
    // Both handlers capture the detail form, so they are removed before it is deleted and cannot
    // be called on a dead object.
    Q_Transferencia.beforeDelete = nullptr;
    // Deleted by hand because base class destructors run after the members are gone: left to its
    // parent widget, the form would outlive Q_Transferencia, to which its edits are bound.
    delete F_Detalhe;
}

// Only stores the defaults, which are read each time a record is started, so it has to be called
// before B_NovoClick to have an effect on that record.
void TF_Transferencia_Novo::RecebeParametros(const std::string& agencia, std::int64_t banco, std::int64_t conta) {
    cod_agencia = agencia;
    cod_banco = banco;
    num_conta = conta;
}

// The keys are unlocked explicitly because an earlier B_AlteraClick leaves the same detail form
// with them locked.
void TF_Transferencia_Novo::B_NovoClick() {
    IndiceDiferente = false;
    F_Detalhe->PermiteChaves(true);
    F_Detalhe->NovoRegistro(&Q_Transferencia);
    AtualizaGrid();
}

void TF_Transferencia_Novo::B_AlteraClick() {
    if (!Q_Transferencia.active() || Q_Transferencia.isEmpty()) return;
    // Must come before the form is shown: SaidaHistorico, run on showing, takes a read-only
    // account edit as the sign of an existing transfer and then keeps the kinds locked.
    F_Detalhe->PermiteChaves(false);
    F_Detalhe->AlteraRegistro(&Q_Transferencia);
    AtualizaGrid();
}

void TF_Transferencia_Novo::B_ExcluiClick() {
    if (!Q_Transferencia.active() || Q_Transferencia.isEmpty()) return;
    // The refresh sits in a destructor so that the grid is reloaded on a normal return and also
    // when the deletion ends in an exception, such as the abort of AntesDeExcluir.
    struct Atualiza {
        TF_Transferencia_Novo& f;
        ~Atualiza() { f.AtualizaGrid(); }
    } atualiza{*this};
    F_Detalhe->ExcluiRegistro(&Q_Transferencia);
}

// ---- the detail ----

namespace {

// Read-only edits show values that were looked up; they also refuse the focus, so Tab goes from
// one field to be typed to the next.
ui::DBEdit* edit(QWidget* pai, const char* nome, int x, int y, int w, bool somenteLeitura = false) {
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(nome);
    e->setGeometry(x, y, w, 21);
    if (somenteLeitura) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

// The label sits 3 pixels below the given y, so passing the same y as for the 21-pixel edit beside
// it lines up the two texts.
QLabel* rotulo(QWidget* pai, const char* texto, int x, int y) {
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setGeometry(x, y + 3, 72, 16);
    return l;
}

// Without a focus policy a click does not take the focus away from the edit, so pressing the
// search button does not by itself run the edit's OnExit check.
QToolButton* botao(QWidget* pai, const char* nome, int x, int y) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText("...");
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, 21, 21);
    return b;
}

}  // namespace

// Builds both sides in one loop and keeps their edits in arrays indexed by side, so one handler
// per field serves origin and destination. What exists on one side only, the nominal row and the
// index and rate row, is added after the loop.
TF_Transferencia_Novo_Detalhe::TF_Transferencia_Novo_Detalhe(TF_Transferencia_Novo& lista)
    : TF_DetailGrid2(&lista), Lista(lista) {
    setObjectName("F_Transferencia_Novo_Detalhe");
    setWindowTitle(QString::fromUtf8("Detalhes Transferência"));
    setSizeable(false);
    QWidget* c = client();
    rotulo(c, "Chave", 8, 6);
    edtChave = edit(c, "edtChave", 80, 6, 90, true);
    rotulo(c, "Data", 200, 6);
    edtData = edit(c, "edtData", 240, 6, 90);

    const char* nomesEmpresa[2] = {"b_EmpresaO", "b_EmpresaD"};
    const char* nomesConta[2] = {"b_conta", "b_conta2"};
    const char* nomesHistorico[2] = {"b_historico", "b_historico2"};
    const char* nomesEspecie[2] = {"b_especie", "b_especie2"};
    // The buttons are separate named members, not arrays, so the loop reaches them through
    // pointers to those members.
    QToolButton** bEmpresa[2] = {&b_EmpresaO, &b_EmpresaD};
    QToolButton** bConta[2] = {&b_conta, &b_conta2};
    QToolButton** bHistorico[2] = {&b_historico, &b_historico2};
    QToolButton** bEspecie[2] = {&b_especie, &b_especie2};
    for (int lado = 0; lado < 2; ++lado) {
        auto* g = new QGroupBox(lado == 0 ? "Origem" : "Destino", c);
        // The origin is taller because of its nominal row at y 162. The destination starts at 163,
        // which cuts off its index and rate row at y 166 until AjustaAltura makes the box 192
        // high.
        g->setGeometry(4, lado == 0 ? 32 : 222, 477, lado == 0 ? 186 : 163);
        (lado == 0 ? gbOrigem : gbDestino) = g;
        rotulo(g, "Empresa", 8, 18);
        edtEmpresa[lado] = edit(g, lado == 0 ? "edtEmpresaO" : "edtEmpresaD", 80, 18, 50);
        *bEmpresa[lado] = botao(g, nomesEmpresa[lado], 132, 18);
        edtRazao[lado] = edit(g, "edtRazao", 156, 18, 312, true);
        rotulo(g, "Conta", 8, 42);
        edtConta[lado] = edit(g, lado == 0 ? "edtContaO" : "edtContaD", 80, 42, 80);
        *bConta[lado] = botao(g, nomesConta[lado], 162, 42);
        edtNomeConta[lado] = edit(g, "edtNomeConta", 186, 42, 282, true);
        rotulo(g, "Banco", 8, 66);
        edtBanco[lado] = edit(g, "edtBanco", 80, 66, 50, true);
        edtNomeBanco[lado] = edit(g, "edtNomeBanco", 132, 66, 336, true);
        rotulo(g, "Agência", 8, 90);
        edtAgencia[lado] = edit(g, "edtAgencia", 80, 90, 50, true);
        edtNomeAgencia[lado] = edit(g, "edtNomeAgencia", 132, 90, 336, true);
        rotulo(g, "Histórico", 8, 114);
        edtHistorico[lado] = edit(g, lado == 0 ? "edtHistoricoO" : "edtHistoricoD", 80, 114, 50);
        *bHistorico[lado] = botao(g, nomesHistorico[lado], 132, 114);
        edtDescricaoHistorico[lado] = edit(g, "edtDescricaoHistorico", 156, 114, 312, true);
        rotulo(g, "Espécie", 8, 138);
        edtEspecie[lado] = edit(g, lado == 0 ? "edtEspecieO" : "edtEspecieD", 80, 138, 50);
        *bEspecie[lado] = botao(g, nomesEspecie[lado], 132, 138);
        LigaF3(edtEmpresa[lado], *bEmpresa[lado]);
        LigaF3(edtConta[lado], *bConta[lado]);
        LigaF3(edtHistorico[lado], *bHistorico[lado]);
        LigaF3(edtEspecie[lado], *bEspecie[lado]);
        // The side is captured by value; a reference to the loop variable would dangle once the
        // constructor has returned.
        onClick(*bEmpresa[lado], [this, lado] { PesquisaEmpresa(lado); });
        onClick(*bConta[lado], [this, lado] { PesquisaConta(lado); });
        onClick(*bHistorico[lado], [this, lado] { PesquisaHistorico(lado); });
        onClick(*bEspecie[lado], [this, lado] { PesquisaEspecie(lado); });
        edtEmpresa[lado]->OnExit = [this, lado] { SaidaEmpresa(lado); };
        // Remembers the number held before the user types; VisualizarIndice compares it with the
        // number accepted later to tell whether an account was changed.
        edtConta[lado]->OnEnter = [this, lado] {
            (lado == 0 ? OldContaOrigem : OldContaDestino) = MainTable->fieldByName(campo("NUMERO_CONTA", lado)).asString();
        };
        edtConta[lado]->OnExit = [this, lado] { SaidaConta(lado); };
        edtHistorico[lado]->OnExit = [this, lado] { SaidaHistorico(lado); };
    }
    lblNominal = rotulo(gbOrigem, "Nominal", 8, 162);
    edtNominal = edit(gbOrigem, "edtNominal", 80, 162, 388);
    edtNominal->setMaxLength(40);
    // The kinds get their exit handlers outside the loop because the sides differ: only the origin
    // can be a cheque and so has the nominal to show and fill.
    edtEspecie[0]->OnExit = [this] { SaidaEspecieOrigem(); };
    edtEspecie[1]->OnExit = [this] { ValidaEspecie(1); };
    rotulo(gbDestino, "Índice", 8, 166);
    lblIndice = new QLabel(gbDestino);
    lblIndice->setObjectName("lblIndice");
    i18n::markValue(*lblIndice);  // the index's name
    lblIndice->setGeometry(80, 169, 200, 16);
    rotulo(gbDestino, "Câmbio", 290, 166);
    edtCambio = edit(gbDestino, "edtCambio", 350, 166, 118);

    pnlDadosFinais = new QWidget(c);
    pnlDadosFinais->setObjectName("pnlDadosFinais");
    pnlDadosFinais->setGeometry(4, 448, 477, 70);
    rotulo(pnlDadosFinais, "Documento", 8, 4);
    edtDocumento = edit(pnlDadosFinais, "edtDocumento", 80, 4, 110);
    rotulo(pnlDadosFinais, "Valor", 250, 4);
    edtValor = edit(pnlDadosFinais, "edtValor", 300, 4, 168);
    edtValor->setAlignment(Qt::AlignRight);
    // The display's thousands separators must not stay in the typed value.
    edtValor->OnEnter = [this] {
        // For example, 1.234,50 becomes 1234,50 on entering the field.
        edtValor->setText(QString::fromStdString(SubstituiTexto(edtValor->text().toStdString(), ".", "")));
    };
    rotulo(pnlDadosFinais, "Complemento", 8, 30)->setFixedWidth(84);
    edtComplemento = edit(pnlDadosFinais, "edtComplemento", 94, 30, 374);
    AjustaAltura(false);

    FirstTabField = edtData;
    // The handler already installed by the base class is kept and run first, so this form's
    // loading is added to it and does not replace it.
    auto mostraBase = OnShow;
    OnShow = [this, mostraBase] {
        if (mostraBase) mostraBase();
        MostraRegistro();
    };
    // The checks hang on the query and not on a button, so they run for any post or delete of it.
    // This is also why the list's destructor has to take them off.
    lista.Q_Transferencia.beforePost = [this](db::Query&) { AntesDeGravar(); };
    lista.Q_Transferencia.beforeDelete = [this](db::Query&) { AntesDeExcluir(); };
}

// Switches between two fixed layouts. With the index row the destination box ends at 222 + 192 =
// 414 and the final panel starts at 478; without it, 385 and 448. A change to one height needs the
// panel's position and the form's height changed with it.
void TF_Transferencia_Novo_Detalhe::AjustaAltura(bool indiceVisivel) {
    resize(485, indiceVisivel ? 599 : 563);
    gbDestino->resize(gbDestino->width(), indiceVisivel ? 192 : 163);
    pnlDadosFinais->move(pnlDadosFinais->x(), indiceVisivel ? 478 : 448);
}

// Locks what identifies the transfer: date, companies, accounts and kinds. History codes, nominal,
// rate, document, amount and complement stay open on an existing transfer. SaidaHistorico may
// afterwards lock the kinds again, even when they are permitted here.
void TF_Transferencia_Novo_Detalhe::PermiteChaves(bool permite) {
    for (ui::DBEdit* e : {edtData, edtEmpresa[0], edtEmpresa[1], edtConta[0], edtConta[1], edtEspecie[0], edtEspecie[1]}) {
        e->setReadOnly(!permite);
        e->setFocusPolicy(permite ? Qt::StrongFocus : Qt::NoFocus);
    }
    for (QToolButton* b : {b_EmpresaO, b_EmpresaD, b_conta, b_conta2, b_especie, b_especie2}) b->setEnabled(permite);
}

void TF_Transferencia_Novo_Detalhe::Novo() {
    TF_DetailGrid2::Novo();
    // Does the same resets as the list's B_NovoClick, so a record started through this method does
    // not inherit the locked keys or the rate flag of the one shown before.
    Lista.IndiceDiferente = false;
    PermiteChaves(true);
}

// Binds the edits to the current record and sets the remembered values from it. These come before
// the calls that compare against them, so merely opening a record does not count as a change.
void TF_Transferencia_Novo_Detalhe::MostraRegistro() {
    db::Query* q = MainTable;
    struct Ligacao {
        ui::DBEdit* e;
        const char* f;
    };
    const Ligacao ligacoes[] = {
        {edtChave, "SEQUENCIAL_TRANSFERENCIA"}, {edtData, "DATA"}, {edtNominal, "NOMINAL"},
        {edtCambio, "VALOR_CAMBIO"}, {edtDocumento, "DOCUMENTO"}, {edtValor, "VALOR"}, {edtComplemento, "HISTORICO"}};
    for (const auto& l : ligacoes) l.e->setDataSource(q, l.f);
    for (int lado = 0; lado < 2; ++lado) {
        edtEmpresa[lado]->setDataSource(q, campo("CODIGO_EMPRESA", lado));
        edtRazao[lado]->setDataSource(q, campo("RAZAO_EMPRESA", lado));
        edtConta[lado]->setDataSource(q, campo("NUMERO_CONTA", lado));
        edtNomeConta[lado]->setDataSource(q, campo("NOME_CONTA", lado));
        edtBanco[lado]->setDataSource(q, campo("CODIGO_BANCO", lado));
        edtNomeBanco[lado]->setDataSource(q, campo("NOME_BANCO", lado));
        edtAgencia[lado]->setDataSource(q, campo("CODIGO_AGENCIA", lado));
        edtNomeAgencia[lado]->setDataSource(q, campo("NOME_AGENCIA", lado));
        edtHistorico[lado]->setDataSource(q, campo("CODIGO_HISTORICO", lado));
        edtDescricaoHistorico[lado]->setDataSource(q, campo("DESCRICAO_HISTORICO", lado));
        edtEspecie[lado]->setDataSource(q, campo("CODIGO_ESPECIE", lado));
        // Taking the stored number as accepted lets SaidaConta tell a retyped number from one that
        // was only passed through.
        contaAceita_[lado] = q->fieldByName(campo("NUMERO_CONTA", lado)).asString();
    }
    // Old and new numbers start out equal, so the VisualizarIndice call below sees no change of
    // account and leaves the stored rate alone.
    NewContaOrigem = OldContaOrigem = q->fieldByName("NUMERO_CONTA_ORIGEM").asString();
    NewContaDestino = OldContaDestino = q->fieldByName("NUMERO_CONTA_DESTINO").asString();
    VisualizarIndice();
    // Set before the two SaidaHistorico calls; otherwise the codes would look new and the stored
    // kinds would be replaced by the histories' defaults.
    Historico_Origem = q->fieldByName("CODIGO_HISTORICO_ORIGEM").value();
    Historico_Destino = q->fieldByName("CODIGO_HISTORICO_DESTINO").value();
    SaidaHistorico(0);
    SaidaHistorico(1);
    // Same rule as in SaidaEspecieOrigem, but without moving the focus or filling in the nominal.
    const bool cheque = q->fieldByName("CODIGO_ESPECIE_ORIGEM").asString() == "CHE";
    lblNominal->setVisible(cheque);
    edtNominal->setVisible(cheque);
}

void TF_Transferencia_Novo_Detalhe::SaidaEmpresa(int lado) {
    db::Field& empresa = MainTable->fieldByName(campo("CODIGO_EMPRESA", lado));
    // An empty company is refused at once, with the focus put back, because the account is later
    // searched within this company.
    if (vazio(empresa.value())) {
        ui::showError("Informe a Empresa! ");
        edtEmpresa[lado]->setFocus();
        throw SilentAbort();
    }
    MainTable->fieldByName(campo("RAZAO_EMPRESA", lado))
        .setValue(BuscaValor("darvo_fis.empresa", "razao_social", "codigo_empresa", empresa.value(), ""));
    edtRazao[lado]->load();
}

// Puts the result of a search dialog into the edit's field. A record that is only being browsed
// has to enter edit state first; one being inserted or edited is left in its state. The edit's
// exit handler is not run from here, so the callers run the check themselves.
void TF_Transferencia_Novo_Detalhe::Escolhe(ui::DBEdit* edit, const Variant& valor) {
    if (MainTable->state() == db::DatasetState::Browse) MainTable->edit();
    MainTable->fieldByName(edit->dataField()).setValue(valor);
    edit->load();
}

void TF_Transferencia_Novo_Detalhe::PesquisaEmpresa(int lado) {
    // The number passed to Pesquisa is the position of the column whose value comes back: 2 is the
    // company's code here, and 4 is the account's key in PesquisaConta. It has to follow any
    // change in the order of the SELECT.
    const Variant escolhida =
        Pesquisa("SELECT razao_social \"Razão Social\", codigo_empresa \"Código\" FROM DARVO_FIS.empresa", 2, false);
    if (escolhida.isNull()) return;
    Escolhe(edtEmpresa[lado], escolhida);
    SaidaEmpresa(lado);
}

void TF_Transferencia_Novo_Detalhe::PesquisaConta(int lado) {
    const Variant empresa = MainTable->fieldByName(campo("CODIGO_EMPRESA", lado)).value();
    // The callback binds only the company; :wordsearch is left to Pesquisa. Only active accounts
    // are offered, the same condition that SaidaConta applies.
    const Variant chave = Pesquisa(
        "SELECT C.nome \"Nome\", C.Numero_Conta \"Número\", B.nome \"Banco\", c.sequencial_conta_corrente \"Id\"\n"
        "  FROM DARVO_FIN.Conta_Corrente C, DARVO_FIN.Agencia A, DARVO_FIN.Banco B\n"
        " WHERE C.nome like :wordsearch \n"
        "   AND C.sequencial_agencia = A.sequencial_agencia \n"
        "   AND A.codigo_banco       = B.codigo_banco \n"
        "   AND C.Codigo_empresa     = :codigo_empresa \n"
        "   AND C.ativa              = 'S'",
        4, true, [&](db::Query& q) { q.paramByName("codigo_empresa").setValue(empresa); });
    if (chave.isNull()) return;
    // The key is kept besides the number because the number may not be unique within a company;
    // SaidaConta uses it to find exactly the account that was picked.
    chaveEscolhida_[lado] = chave;
    db::Query q("Data_Base");
    q.sql().add("select numero_conta  ");
    q.sql().add("  from darvo_fin.conta_corrente  ");
    q.sql().add(" where sequencial_conta_corrente = :sequencial_conta_corrente ");
    q.paramByName("sequencial_conta_corrente").setValue(chave);
    q.open();
    Escolhe(edtConta[lado], q.eof() ? Variant() : q.field(0).value());
    // Has to come before SaidaConta, which would otherwise see a text different from the accepted
    // one and drop the key just chosen.
    contaAceita_[lado] = edtConta[lado]->text().toStdString();
    SaidaConta(lado);
}

// Looks up the active account by number and company and copies its key, name, bank and agency into
// the record. If number 1234 exists at two banks of the company, a typed 1234 takes the first row
// returned, while one picked in the dialog is narrowed down by its key.
void TF_Transferencia_Novo_Detalhe::SaidaConta(int lado) {
    const std::string texto = edtConta[lado]->text().toStdString();
    // A key belongs to the number it was chosen with; once the user types another number it would
    // exclude the right account, so it is forgotten.
    if (texto != contaAceita_[lado]) chaveEscolhida_[lado] = Variant();
    db::Query c("Data_Base");
    c.sql().add("SELECT C.sequencial_conta_corrente, C.numero_conta, C.nome, B.codigo_banco, B.nome nome_banco,");
    c.sql().add("       A.codigo_agencia, A.nome nome_agencia");
    c.sql().add("  FROM darvo_fin.conta_corrente C, darvo_fin.agencia A, darvo_fin.banco B");
    c.sql().add(" WHERE C.sequencial_agencia = A.sequencial_agencia");
    c.sql().add("   AND A.codigo_banco = B.codigo_banco");
    c.sql().add("   AND C.numero_conta = :conta");
    c.sql().add("   AND C.codigo_empresa = :codigo_empresa");
    c.sql().add("   AND C.ativa = 'S'");
    if (!chaveEscolhida_[lado].isNull()) c.sql().add("   AND c.sequencial_conta_corrente = :sequencial");
    c.paramByName("conta").asString(texto);
    c.paramByName("codigo_empresa").setValue(MainTable->fieldByName(campo("CODIGO_EMPRESA", lado)).value());
    if (!chaveEscolhida_[lado].isNull()) c.paramByName("sequencial").setValue(chaveEscolhida_[lado]);
    c.open();
    // No match is not reported here: the account key and the bank code become 0 and the names and
    // agency become empty text, so nothing of the previous account stays beside the new number.
    const bool achou = !c.eof();
    auto texto_ = [&](const char* f) { return achou ? c.fieldByName(f).value() : Variant(std::string()); };
    db::Query& q = *MainTable;
    // Setting a field needs an editing state, and the user may have passed through the edit
    // without changing anything.
    if (q.state() == db::DatasetState::Browse) q.edit();
    q.fieldByName(lado == 0 ? "sequencial_conta_origem" : "sequencial_conta_destino")
        .setValue(achou ? c.fieldByName("sequencial_conta_corrente").value() : Variant(0LL));
    q.fieldByName(campo("codigo_banco", lado)).setValue(achou ? c.fieldByName("codigo_banco").value() : Variant(0LL));
    q.fieldByName(campo("nome_banco", lado)).setValue(texto_("nome_banco"));
    q.fieldByName(campo("codigo_agencia", lado)).setValue(texto_("codigo_agencia"));
    q.fieldByName(campo("nome_agencia", lado)).setValue(texto_("nome_agencia"));
    q.fieldByName(campo("nome_conta", lado)).setValue(texto_("nome"));
    for (ui::DBEdit* e : {edtBanco[lado], edtNomeBanco[lado], edtAgencia[lado], edtNomeAgencia[lado], edtNomeConta[lado]})
        e->load();
    if (lado == 1) VisualizarIndice();
    // From now on this text is the accepted one, so leaving the field again without a change keeps
    // the chosen key.
    contaAceita_[lado] = texto;
    (lado == 0 ? NewContaOrigem : NewContaDestino) = q.fieldByName(campo("NUMERO_CONTA", lado)).asString();
}

// Decides whether the transfer needs a rate. Suppose the national index is 1: from 1 to 2 the rate
// of 2 is fetched, from 2 to 1 also that of 2, and from 2 to 3 that of the origin, 2. With equal
// indexes, or when one of them cannot be found, the index row is hidden and the rate is emptied.
void TF_Transferencia_Novo_Detalhe::VisualizarIndice() {
    db::Query& q = *MainTable;
    const Variant iO = PegarCampoConta("CODIGO_INDICE", q.fieldByName("NUMERO_CONTA_ORIGEM").value(),
                                       q.fieldByName("CODIGO_EMPRESA_ORIGEM").value());
    const Variant iD = PegarCampoConta("CODIGO_INDICE", q.fieldByName("NUMERO_CONTA_DESTINO").value(),
                                       q.fieldByName("CODIGO_EMPRESA_DESTINO").value());
    const Variant m = LeParametro("moeda_nacional");
    const bool diferentes = !iO.isNull() && !iD.isNull() && iO.toString() != iD.toString();
    const bool mudou = NewContaOrigem != OldContaOrigem || NewContaDestino != OldContaDestino;
    db::Field& cambio = q.fieldByName("VALOR_CAMBIO");
    if (diferentes) {
        AjustaAltura(true);
        // The label names the destination's index, whichever side supplies the rate.
        lblIndice->setText(QString::fromStdString(PegarCampoIndice("DESCRICAO", iD).toString()));
        if (mudou) {
            // This flag makes AntesDeGravar write the rate, which the user may still edit, back to
            // the quotation table.
            Lista.IndiceDiferente = true;
            const Variant& indice = iO.toString() != m.toString() ? iO : iD;
            cambio.setValue(PegarCotacaoIndice(indice, q.fieldByName("DATA").value()));
        } else {
            // An existing transfer keeps the rate it was stored with and writes no quotation.
            Lista.IndiceDiferente = false;
        }
    } else {
        Lista.IndiceDiferente = false;
        AjustaAltura(false);
        lblIndice->clear();
        // Written only when there is a rate to remove, so a record without one is not modified
        // just by being shown.
        if (!cambio.isNull()) cambio.setValue(Variant());
    }
    edtCambio->load();
}

// Applies a history code to its side: it checks the code, proposes the kind that goes with it,
// locks or unlocks the kind and shows the description. A refused code throws in the first call,
// before anything in the record is touched.
void TF_Transferencia_Novo_Detalhe::SaidaHistorico(int lado) {
    ValidaHistorico(lado);
    db::Query& q = *MainTable;
    const Variant codigo = q.fieldByName(campo("CODIGO_HISTORICO", lado)).value();
    // A reference, so the assignment below updates the form's own remembered code.
    Variant& lembrado = lado == 0 ? Historico_Origem : Historico_Destino;
    auto busca = [&](const char* f) {
        return BuscaValor("darvo_fin.historico_bancario", f, "codigo_historico_bancario", codigo, "");
    };
    // The default kind is proposed only when the code has changed. Without this test each pass
    // through the field would overwrite a kind the user had picked for the same history.
    if (codigo.toString() != lembrado.toString()) {
        lembrado = codigo;
        q.fieldByName(campo("CODIGO_ESPECIE", lado)).setValue(busca("codigo_especie_movimento"));
        edtEspecie[lado]->load();
    }
    const bool altera = busca("permite_alterar_especie").toString() == "1";
    // An existing transfer never changes its kinds.
    const bool editavel = altera && !edtConta[lado]->isReadOnly();
    edtEspecie[lado]->setColor(editavel ? QColor(Qt::white) : palette().color(QPalette::Button));
    edtEspecie[lado]->setReadOnly(!editavel);
    (lado == 0 ? b_especie : b_especie2)->setEnabled(editavel);
    const Variant descricao = busca("descricao");
    // Compared first because this also runs when a record is merely shown, and an equal
    // description should not cause a write.
    if (q.fieldByName(campo("DESCRICAO_HISTORICO", lado)).asString() != descricao.toString())
        q.fieldByName(campo("DESCRICAO_HISTORICO", lado)).setValue(descricao);
    edtDescricaoHistorico[lado]->load();
}

void TF_Transferencia_Novo_Detalhe::SaidaEspecieOrigem() {
    // Comes first because it throws on a wrong kind, so neither the nominal nor the focus changes
    // then.
    ValidaEspecie(0);
    db::Query& q = *MainTable;
    const bool cheque = q.fieldByName("CODIGO_ESPECIE_ORIGEM").asString() == "CHE";
    lblNominal->setVisible(cheque);
    edtNominal->setVisible(cheque);
    if (!cheque) {
        // The nominal is hidden for any other kind, so the focus goes straight on to the
        // destination's first field.
        edtEmpresa[1]->setFocus();
        return;
    }
    // The origin company's name is only a proposal: a nominal already typed is kept.
    if (vazio(q.fieldByName("NOMINAL").value())) {
        q.fieldByName("NOMINAL").setValue(q.fieldByName("RAZAO_EMPRESA_ORIGEM").value());
        edtNominal->load();
    }
    edtNominal->setFocus();
}

// Accepts a history that is marked for transfers and has an existing kind. Both codes may be
// empty, but once one is filled both are needed on saving: with origin 12 and a blank destination,
// the check of side 1 looks for code 0 and is refused unless such a history exists.
void TF_Transferencia_Novo_Detalhe::ValidaHistorico(int lado) {
    db::Query& q = *MainTable;
    const Variant codigos[2] = {q.fieldByName("CODIGO_HISTORICO_ORIGEM").value(),
                                q.fieldByName("CODIGO_HISTORICO_DESTINO").value()};
    if (vazio(codigos[0]) && vazio(codigos[1])) return;
    db::Query h("Data_Base");
    h.sql().add("SELECT H.DESCRICAO, H.CODIGO_ESPECIE_MOVIMENTO, H.PERMITE_ALTERAR_ESPECIE, E.TIPO");
    h.sql().add("  FROM DARVO_FIN.HISTORICO_BANCARIO H, DARVO_FIN.ESPECIE_MOVIMENTO E");
    h.sql().add(" WHERE H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO");
    h.sql().add("   AND H.CODIGO_HISTORICO_BANCARIO = :codigo");
    h.sql().add("   AND H.TRANSFERENCIA = 1");
    h.paramByName("codigo").asInteger(vazio(codigos[lado]) ? 0 : codigos[lado].toInteger());
    h.open();
    if (!h.eof()) return;
    ui::showError(lado == 0 ? "Histórico de Origem Inválido! Utilize somente históricos para transferência manual."
                            : "Histórico de Destino Inválido! Utilize somente históricos para transferência manual.");
    // The focus goes back to the offending code before the abort, so the user can correct it
    // directly.
    edtHistorico[lado]->setFocus();
    throw SilentAbort();
}

// The origin's kind must be of type D and the destination's of type C. As with the histories, two
// empty kinds pass and a single empty one does not: its lookup finds no row, the type stays empty
// and matches neither letter.
void TF_Transferencia_Novo_Detalhe::ValidaEspecie(int lado) {
    db::Query& q = *MainTable;
    const Variant codigos[2] = {q.fieldByName("CODIGO_ESPECIE_ORIGEM").value(),
                                q.fieldByName("CODIGO_ESPECIE_DESTINO").value()};
    if (vazio(codigos[0]) && vazio(codigos[1])) return;
    db::Query e("Data_Base");
    e.sql().add("SELECT TIPO FROM DARVO_FIN.ESPECIE_MOVIMENTO WHERE CODIGO_ESPECIE_MOVIMENTO = :codigo");
    e.paramByName("codigo").asString(codigos[lado].isNull() ? std::string() : codigos[lado].toString());
    e.open();
    const std::string tipo = e.eof() ? std::string() : e.field(0).asString();
    if (tipo == (lado == 0 ? "D" : "C")) return;
    ui::showError(lado == 0
                      ? "ATENÇÃO: Apenas é permitido informar espécie de origem do tipo 'Débito'. Por favor verifique!"
                      : "ATENÇÃO! Apenas é permitido informar espécie de destino do tipo 'Crédito'. Por favor verifique!");
    edtEspecie[lado]->setFocus();
    throw SilentAbort();
}

// Offers codes under the same conditions that ValidaHistorico tests, so a code picked here passes
// that check; change the two together.
void TF_Transferencia_Novo_Detalhe::PesquisaHistorico(int lado) {
    const Variant codigo = Pesquisa(
        "SELECT H.CODIGO_HISTORICO_BANCARIO \"Código\", H.DESCRICAO \"Descrição\"\n"
        "  FROM DARVO_FIN.HISTORICO_BANCARIO H, DARVO_FIN.ESPECIE_MOVIMENTO E\n"
        " WHERE H.CODIGO_ESPECIE_MOVIMENTO = E.CODIGO_ESPECIE_MOVIMENTO\n"
        "   AND H.TRANSFERENCIA = 1",
        1, false);
    if (codigo.isNull()) return;
    Escolhe(edtHistorico[lado], codigo);
    SaidaHistorico(lado);
}

// The type is joined into the statement as text, which works without a parameter because it is one
// of two constants, D or C, chosen by side.
void TF_Transferencia_Novo_Detalhe::PesquisaEspecie(int lado) {
    const Variant codigo = Pesquisa(std::string("SELECT CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\"\n"
                                                "  FROM DARVO_FIN.ESPECIE_MOVIMENTO\n WHERE TIPO = '") +
                                        (lado == 0 ? "D" : "C") + "'",
                                    1, false);
    if (!codigo.isNull()) Escolhe(edtEspecie[lado], codigo);
    // Runs even when the dialog was cancelled, so the nominal row and the focus follow the kind
    // now in the record. The destination has nothing that depends on its kind.
    if (lado == 0) SaidaEspecieOrigem();
}

// Runs before each post of the list's query. The indexes are read again from the record because
// VisualizarIndice keeps only the flag, not which index gave the rate.
void TF_Transferencia_Novo_Detalhe::AntesDeGravar() {
    db::Query& q = *MainTable;
    if (Lista.IndiceDiferente) {
        // The quotation of the index whose rate was used: the origin's when it is the foreign side.
        const Variant iO = PegarCampoConta("CODIGO_INDICE", q.fieldByName("NUMERO_CONTA_ORIGEM").value(),
                                           q.fieldByName("CODIGO_EMPRESA_ORIGEM").value());
        const Variant iD = PegarCampoConta("CODIGO_INDICE", q.fieldByName("NUMERO_CONTA_DESTINO").value(),
                                           q.fieldByName("CODIGO_EMPRESA_DESTINO").value());
        const Variant m = LeParametro("moeda_nacional");
        // Follows the choice made in VisualizarIndice, so the rate goes back to the index it came
        // from: with national index 1, an origin of 2 updates 2, and an origin of 1 with a
        // destination of 2 also updates 2.
        const Variant& indice = !iO.isNull() && iO.toString() != m.toString() ? iO : iD;
        try {
            db::Query u("Data_Base");
            // Changes only a quotation that already exists for this index and exactly this date;
            // when there is none, no row is touched and none is created.
            u.sql().add("UPDATE DARVO_FIN.Movimento_Indice");
            u.sql().add("   SET Valor = :valor");
            u.sql().add(" WHERE codigo_indice = :codigo_indice");
            u.sql().add("   AND data = :data");
            u.paramByName("valor").setValue(q.fieldByName("VALOR_CAMBIO").value());
            u.paramByName("codigo_indice").setValue(indice);
            u.paramByName("data").setValue(q.fieldByName("DATA").value());
            u.execSQL();
        } catch (const Error&) {
            // The quotation is the database's; the transfer is saved all the same.
        }
    }
    // Repeated here because a post can come without the user having left each field. The first
    // refusal throws, so only one message is shown.
    ValidaHistorico(0);
    ValidaHistorico(1);
    ValidaEspecie(0);
    ValidaEspecie(1);
}

// A transfer whose bank movement has been reconciled on either side must not be deleted. The
// movements are looked up one after the other, the origin first, and the first reconciled one
// stops the deletion.
void TF_Transferencia_Novo_Detalhe::AntesDeExcluir() {
    db::Query& q = *MainTable;
    for (int lado = 0; lado < 2; ++lado) {
        db::Query m("Data_Base");
        m.sql().add("select data_conciliacao from darvo_fin.movimento_bancario m");
        m.sql().add(" where m.sequencial_movimento_bancario = :sequencial_movimento");
        m.sql().add("   and data_conciliacao is not null");
        m.paramByName("sequencial_movimento")
            .setValue(q.fieldByName(lado == 0 ? "movimento_bancario_origem" : "movimento_bancario_destino").value());
        m.open();
        // No row means that the movement is not reconciled, or that the transfer has no movement
        // on this side, since a Null key matches nothing.
        if (m.eof()) continue;
        ui::showWarning(std::string("ATENÇÃO: ") + "\x7f" + "O movimento bancário referente a conta " +
                        (lado == 0 ? "origem" : "destino") + " (" + q.fieldByName(campo("NUMERO_CONTA", lado)).asString() +
                        ") foi conciliado no dia " + m.field(0).asString() + ". " +
                        "Para realizar a exclusão deverá ser feito o cancelamento da conciliação!");
        throw SilentAbort();
    }
}

// The only pointer to the form is handed to ExibeFormulario, so the form must not be used from
// here afterwards.
void AbreTransferencia(bool modal) { ExibeFormulario(std::make_unique<TF_Transferencia_Novo>(), modal); }

}  // namespace darvo::fin
