// The desk's backs, copies, list of cheques issued and receipts.
#include "treasury/U_Impressao_Cheque_Ravonel_Relatorios.h"

#include <QIntValidator>
#include <QLabel>

#include "forms/DataGrid.h"
#include "frame/Rotinas.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/errors.h"
#include "platform/print/raw.h"
#include "platform/report/query_rows.h"
#include "platform/text/number_format.h"
#include "platform/text/text_file.h"
#include "platform/text/utf8.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/dialogs.h"
#include "treasury/Cheque.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"

namespace darvo::fin {
namespace {

using report::Align;
using report::Element;

// One constant serves both the writing and the raw printing, so the file sent to the printer is
// the one just built. The name has no folder, so it resolves against the process's current
// directory.
constexpr const char* kArquivoCopia = "Cheque.txt";

// "1,2,3" from movement keys: integers only ever reach the statement's text.
std::string ListaIn(const std::vector<std::int64_t>& chaves) {
    // The comma goes in only once the list has content, so 4 and 9 give "4,9" and a single key
    // gives no comma. No keys give an empty string, which inside IN () is not valid SQL; callers
    // have to replace it before building the statement.
    std::string lista;
    for (std::int64_t c : chaves) lista += (lista.empty() ? "" : ",") + std::to_string(c);
    return lista;
}

// The pending cheques of the account in the scratch table, in the grid's order.
void AbrePendentes(db::Query& q, std::int64_t conta) {
    // The text is appended to whatever the query already holds, so q must arrive with no SQL in
    // it; both callers hand over a query they have just built. The movement key breaks ties
    // between rows with the same document, which keeps the order the same from one run to the
    // next.
    q.sql().add("SELECT documento, nominal, valor, data, sequencial_movimento_bancario");
    q.sql().add("  FROM work_cheque");
    q.sql().add(" WHERE imprime = 1");
    q.sql().add("   AND sequencial_conta_corrente = :conta");
    q.sql().add(" ORDER BY documento, sequencial_movimento_bancario");
    q.paramByName("conta").asInteger(conta);
    q.open();
}

// Null columns become empty strings here, so the backs and the copies can join texts without
// testing each field. The query must be standing on a row when this is called.
std::string Texto(db::Query& q, const char* campo) {
    const db::Field& f = q.fieldByName(campo);
    return f.isNull() ? std::string() : f.asString();
}

}  // namespace

// ---- backs ----

void TF_Impressao_Cheque_Ravonel::Impressao_Verso() {
    // The layout is read from the table passed to LeLeiaute, so the bank's row has to be found
    // first. An unknown bank code ends the action before the lists are gathered or the printer is
    // opened.
    if (!TB_Banco.locate("CODIGO_BANCO", Variant(static_cast<long long>(Numero(AdrockSpinEdit1)))))
        throw Error("Banco Inexistente !");
    const cheque::LeiauteCheque leiaute = cheque::LeLeiaute(TB_Banco);
    Atualiza();

    // One statement is written once and run again for each pending cheque with a different
    // :movimento. The join starts from the titles paid, so a cheque that paid none returns no rows
    // and drops out of the lists below.
    db::Query Q_Impressao_Verso("Data_Base");
    Q_Impressao_Verso.sql().add("SELECT TRIM(T.Numero_Titulo) Numero_Titulo, TRIM(T.Numero_Titulo_Banco) Numero_Titulo_Banco,");
    Q_Impressao_Verso.sql().add("       TRIM(T.Codigo_Especie) Codigo_Especie");
    Q_Impressao_Verso.sql().add("  FROM DARVO_FIN.TITULO_PAGO P, DARVO_FIN.TITULO T");
    Q_Impressao_Verso.sql().add(" WHERE T.Sequencial_Titulo = P.Sequencial_Titulo");
    Q_Impressao_Verso.sql().add("   AND P.Sequencial_Movimento_Bancario = :movimento");
    Q_Impressao_Verso.sql().add(" ORDER BY P.Sequencial_Titulo_Pago");

    // The lists first: cheques without titles take no position, and with none at all no form is fed.
    std::vector<std::string> listas;
    // This query stays open while the titles query is run again inside the loop, which is why they
    // are two separate objects.
    db::Query pendentes("Data_Base");
    AbrePendentes(pendentes, seq_conta);
    for (; !pendentes.eof(); pendentes.next()) {
        // The previous cheque's result has to be closed before the new key is set, otherwise the
        // open would not start from this cheque's titles. On the first pass there is nothing open
        // yet.
        Q_Impressao_Verso.close();
        Q_Impressao_Verso.paramByName("movimento").asInteger(
            pendentes.fieldByName("sequencial_movimento_bancario").asInteger());
        // The vector is created anew for each cheque, so titles of one do not leak into the next
        // one's list.
        std::vector<cheque::TituloVerso> titulos;
        for (Q_Impressao_Verso.open(); !Q_Impressao_Verso.eof(); Q_Impressao_Verso.next())
            titulos.push_back({Texto(Q_Impressao_Verso, "Numero_Titulo"), Texto(Q_Impressao_Verso, "Numero_Titulo_Banco"),
                               Texto(Q_Impressao_Verso, "Codigo_Especie")});
        if (!titulos.empty()) listas.push_back(cheque::ListaTitulosVerso(titulos));
    }
    if (listas.empty()) return;

    // The job's own name, so a preview, a queue or a host tells the backs from the cheques.
    struct Titulo {
        // The members are initialised in this order: the reference is bound first, then the
        // current title is copied through it. Swapping them would read an unbound reference. The
        // destructor puts the old title back on every way out, including a set-up given up and an
        // exception.
        print::TRDprint& impressora;
        std::string anterior = impressora.Titulo;
        ~Titulo() { impressora.Titulo = anterior; }
    } titulo{RDprint1};
    RDprint1.Titulo = "Verso de Cheques";
    // A set-up given up prints nothing.
    if (!cheque::AbreImpressora(RDprint1, leiaute)) return;
    // Once the printer is open, leaving this block by an exception must go through the abort
    // below; normal completion goes through Fechar. Keep any new drawing code inside the try.
    try {
        // k is the position on the current form, from 0 to QUANTIDADE_CHEQUES - 1. With two
        // cheques to a form, three lists take position 0, position 1, and then position 0 of a
        // second form.
        int k = 0;
        bool primeiro = true;
        for (const std::string& lista : listas) {
            // The page is changed when a further list needs it and not when the form fills up, so
            // a last form that is exactly full is not followed by a blank one. The primeiro flag
            // stops a feed before the first list, where k is also 0.
            if (k == 0 && !primeiro) RDprint1.Novapagina();
            primeiro = false;
            // Cheques on one form differ by column, not by line. With a LARGURA of 80, position 1
            // is shifted by 80 and its text starts at column 85.
            const int desloca = k * leiaute.LARGURA;
            const int linha = leiaute.extenso1.linha;
            // The lead text is 40 characters long, so from column 5 it runs to column 44 and the
            // first piece at column 46 clears it. Changing the wording means changing the 46 as
            // well.
            RDprint1.Imp(linha, desloca + 5, "Este cheque destina-se ao pagamento de: ");
            // PedacosVerso has to return at least one piece, because front() is taken without a
            // test. Later pieces go on the following lines and start back at column 5, under the
            // lead text.
            const std::vector<std::string> pedacos = cheque::PedacosVerso(lista);
            RDprint1.Imp(linha, desloca + 46, pedacos.front());
            for (std::size_t i = 1; i < pedacos.size(); ++i)
                RDprint1.Imp(linha + static_cast<int>(i), desloca + 5, pedacos[i]);
            // The counter moves on after drawing and wraps to 0, which is what makes the next pass
            // ask for a new page.
            if (++k == leiaute.QUANTIDADE_CHEQUES) k = 0;
        }
    } catch (...) {
        RDprint1.abort();  // the component must take the next job
        throw;
    }
    RDprint1.Fechar();
}

// ---- copies ----

TF_Impressao_Cheque_Ravonel_Numero::TF_Impressao_Cheque_Ravonel_Numero(QWidget* parent) : TFilter(parent) {
    setObjectName("F_Impressao_Cheque_Ravonel_Numero");
    setWindowTitle(QString::fromUtf8("Informe o número da cópia cheque..."));
    resize(300, 90);
    auto* rotulo = new QLabel(QString::fromUtf8("Cópia"), client());
    rotulo->setGeometry(12, 15, 50, 16);
    Edit_Copia = new ui::DBEdit(client());
    Edit_Copia->setObjectName("Edit_Copia");
    Edit_Copia->setGeometry(64, 12, 100, 21);
    // The validator limits what is typed, but an empty edit can still reach the caller, so
    // Imprime_Copia checks the number again.
    Edit_Copia->setValidator(new QIntValidator(1, 999999999, Edit_Copia));
    Edit_Copia->setFocus();
}

// Numbers the copies from the figure the user confirms, writes them all to a text file, and prints
// the file only when it was completed. Cancelling the dialog leaves inicial_copia as it was;
// accepting a valid number stores it at once, even if no copy is then written.
void TF_Impressao_Cheque_Ravonel::Imprime_Copia() {
    {
        TF_Impressao_Cheque_Ravonel_Numero numero(this);
        // Zero means no copy number has been given yet on this desk, and the edit is left blank.
        // After a run the edit offers the number following the last copy.
        if (inicial_copia > 0) numero.Edit_Copia->setText(QString::number(inicial_copia));
        if (ui::dialogs().showModal(numero) != ui::ModalResult::OK) return;
        const std::int64_t primeira = Numero(numero.Edit_Copia);
        // Numero returns 0 for an empty edit, so this also catches a dialog confirmed with nothing
        // typed.
        if (primeira < 1) {
            ui::showError("Número da cópia inválido !");
            throw SilentAbort();
        }
        inicial_copia = primeira;
    }

    db::Query Q_Impressao("Data_Base");
    // Two selects that exclude each other: the titles the cheque paid or, only when it paid none,
    // its Empenho rows. A cheque with both shows just the titles. The parameter :movimento appears
    // in both halves and is set once by name.
    Q_Impressao.sql().add("SELECT 1 Ordem, P.Sequencial_Titulo_Pago Sequencia, M.Codigo_Especie_Movimento, M.Data,");
    Q_Impressao.sql().add("       RPAD(T.Numero_Titulo, 10) Numero_Titulo, NVL(T.Codigo_Fornecedor, 0) Codigo_Fornecedor,");
    Q_Impressao.sql().add("       RPAD(DARVO_FIN.Descricao_Titulo(T.Sequencial_Titulo), 40) Descricao, M.Nominal,");
    Q_Impressao.sql().add("       P.Valor_Liquido, B.Nome Nome_Banco, T.Codigo_Especie, M.Documento");
    Q_Impressao.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M, DARVO_FIN.TITULO_PAGO P, DARVO_FIN.TITULO T,");
    Q_Impressao.sql().add("       DARVO_FIN.CONTA_CORRENTE C, DARVO_FIN.AGENCIA A, DARVO_FIN.BANCO B");
    Q_Impressao.sql().add(" WHERE M.Sequencial_Movimento_Bancario = :movimento");
    Q_Impressao.sql().add("   AND P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario");
    Q_Impressao.sql().add("   AND T.Sequencial_Titulo = P.Sequencial_Titulo");
    Q_Impressao.sql().add("   AND C.Sequencial_Conta_Corrente = M.Sequencial_Conta_Corrente");
    Q_Impressao.sql().add("   AND A.Sequencial_Agencia = C.Sequencial_Agencia");
    Q_Impressao.sql().add("   AND B.Codigo_Banco = A.Codigo_Banco");
    Q_Impressao.sql().add("UNION ALL");
    Q_Impressao.sql().add("SELECT 2 Ordem, E.Sequencial_Empenho Sequencia, M.Codigo_Especie_Movimento, M.Data,");
    // The filler is a space, a dash and eight spaces, ten characters in all, the same width that
    // RPAD gives a title number in the first select.
    Q_Impressao.sql().add("       ' -        ' Numero_Titulo, 0 Codigo_Fornecedor, RPAD(E.Descricao, 38) Descricao, M.Nominal,");
    Q_Impressao.sql().add("       M.Valor Valor_Liquido, B.Nome Nome_Banco, ' ' Codigo_Especie, M.Documento");
    Q_Impressao.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M, Darvo_Ger.Empenho E,");
    Q_Impressao.sql().add("       DARVO_FIN.CONTA_CORRENTE C, DARVO_FIN.AGENCIA A, DARVO_FIN.BANCO B");
    Q_Impressao.sql().add(" WHERE M.Sequencial_Movimento_Bancario = :movimento");
    Q_Impressao.sql().add("   AND E.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario");
    Q_Impressao.sql().add("   AND C.Sequencial_Conta_Corrente = M.Sequencial_Conta_Corrente");
    Q_Impressao.sql().add("   AND A.Sequencial_Agencia = C.Sequencial_Agencia");
    Q_Impressao.sql().add("   AND B.Codigo_Banco = A.Codigo_Banco");
    Q_Impressao.sql().add("   AND NOT EXISTS (SELECT 1 FROM DARVO_FIN.TITULO_PAGO P");
    Q_Impressao.sql().add("                    WHERE P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario)");
    // A union is sorted by column position: 1 is Ordem and 2 is Sequencia. Adding a column at the
    // front of the selects would change the sort.
    Q_Impressao.sql().add(" ORDER BY 1, 2");

    TextFile arquivo;
    // The counter starts one below the first number because it is raised just before each copy is
    // written. Starting at 7 with three copies gives 7, 8 and 9, and the next run is offered 10.
    std::int64_t c = inicial_copia - 1;
    int escritas = 0;
    try {
        arquivo.rewrite(kArquivoCopia);
        db::Query pendentes("Data_Base");
        AbrePendentes(pendentes, seq_conta);
        for (; !pendentes.eof(); pendentes.next()) {
            Q_Impressao.close();
            Q_Impressao.paramByName("movimento").asInteger(
                pendentes.fieldByName("sequencial_movimento_bancario").asInteger());
            Q_Impressao.open();
            // A cheque with neither titles nor Empenho rows is skipped before the counter moves,
            // so it leaves no gap in the copy numbers.
            if (Q_Impressao.eof()) continue;
            cheque::CopiaCheque copia;
            // The bank and the date repeat on every row of the result, so they are taken from the
            // first one. This has to happen before the loop below, which runs the query to its
            // end.
            copia.banco = Texto(Q_Impressao, "Nome_Banco");
            copia.agencia = TiraEspacos(Edit1->text().toStdString());
            copia.data = Q_Impressao.fieldByName("Data").asDate();
            // Number, payee and value come from the scratch row and not from the movement, so a
            // payee changed at the desk is the one shown on the copy.
            copia.numero = Texto(pendentes, "documento");
            copia.nominal = Texto(pendentes, "nominal");
            copia.valor = pendentes.fieldByName("valor").asMoney();
            // Extenso1 is a member of the desk and keeps its last value, so it must be given this
            // cheque's amount right before its text is read.
            Extenso1.setValue(copia.valor);
            copia.extenso = Extenso1.text();
            for (; !Q_Impressao.eof(); Q_Impressao.next())
                copia.titulos.push_back({Texto(Q_Impressao, "Codigo_Especie"), Texto(Q_Impressao, "Numero_Titulo"),
                                         Texto(Q_Impressao, "Descricao"),
                                         Q_Impressao.fieldByName("Valor_Liquido").asMoney()});
            for (const std::string& linha : cheque::LinhasCopia(copia, ++c)) arquivo.writeLine(linha);
            ++escritas;
        }
        // Closing stays inside the try so that an error raised while finishing the file is also
        // reported, and stops the run before anything is printed.
        arquivo.close();
    } catch (const Error& e) {
        // Nothing reaches the printer from a file that was not written whole.
        ui::showError(e.what());
        throw SilentAbort();
    }
    // With no copies written the file is empty, so nothing is sent to the printer and
    // inicial_copia keeps the number the user confirmed.
    if (escritas == 0) return;
    inicial_copia = c + 1;  // the next run goes on from here
    print::printRawFile(kArquivoCopia);
}

// ---- the list of cheques issued ----

TF_Rel_Cheque_Emitido::TF_Rel_Cheque_Emitido() : Q_Relatorio("Data_Base") {
    QRLabel1->text = "Relação Cheques Emitidos";
    QuickRep1.page.paper = report::Paper::Letter;
    QuickRep1.page.margins = {10, 10, 10, 10};
    QuickRep1.font = {.family = "Arial", .size = 8};

    const report::Font negrito{.family = "Arial", .size = 8, .bold = true};
    report::Band& cabecalho = QuickRep1.columnHeader;
    // The element is kept as a pointer because the layout is built here, before the bank is known;
    // Abre completes the text later.
    QRLabelBanco = &cabecalho.add({.kind = Element::Kind::Label, .name = "QRLabelBanco", .text = "Banco: ",
                                   .top = 1, .width = 190, .font = negrito});
    struct Coluna {
        const char* titulo;
        const char* campo;
        double esquerda, largura;
        Align alinha;
        const char* picture;
    };
    // Each row describes a heading and its detail field together, so the two share one position
    // and width. The field names must match the column aliases selected in Abre. The last column
    // ends at 172 + 23 = 195, and the totals are placed to end at the same edge.
    static constexpr Coluna kColunas[] = {
        {"Cta. Contabil", "CODIGO_CONTA_CONTABIL", 0, 24, Align::Left, ""},
        {"No. Título", "NUMERO_TITULO", 25, 20, Align::Left, ""},
        {"No. Tit. Banco", "NUMERO_TITULO_BANCO", 46, 34, Align::Left, ""},
        {"Data", "DATA", 81, 16, Align::Left, "dd/mm/yyyy"},
        {"Cheque", "DOCUMENTO", 98, 14, Align::Right, ""},
        {"Favorecido", "NOMINAL", 115, 56, Align::Left, ""},
        {"Valor", "VALOR", 172, 23, Align::Right, "###,###,##0.00"},
    };
    for (const Coluna& c : kColunas) {
        cabecalho.add({.kind = Element::Kind::Label, .text = c.titulo, .left = c.esquerda, .top = 6,
                       .width = c.largura, .align = c.alinha, .font = negrito});
        QuickRep1.detail.add({.kind = Element::Kind::Field, .field = c.campo, .picture = c.picture,
                              .left = c.esquerda, .top = 0.5, .width = c.largura, .align = c.alinha});
    }
    cabecalho.add({.kind = Element::Kind::Rule, .top = 10.5});
    cabecalho.height = 11.5;
    QuickRep1.detail.height = 4;

    // Rows are grouped by GRUPO, which joins the code and the name, so cheques without titles, all
    // with code 0, are still told apart by payee.
    report::Group grupo;
    grupo.field = "GRUPO";
    grupo.header.add({.kind = Element::Kind::Label, .text = "Fornecedor", .top = 1, .width = 20, .font = negrito});
    grupo.header.add({.kind = Element::Kind::Field, .field = "NOME", .left = 20, .top = 1, .width = 150,
                      .font = negrito});
    grupo.header.height = 5.5;
    grupo.footer.add({.kind = Element::Kind::Rule, .left = 172, .top = 0.3, .width = 23});
    // The box is wider than the value column so that a larger total fits: 150 + 45 is again 195,
    // which keeps the figures right-aligned under the column.
    grupo.footer.add({.kind = Element::Kind::Sum, .field = "VALOR", .picture = "###,###,##0.00", .left = 150,
                      .top = 0.8, .width = 45, .align = Align::Right, .font = negrito});
    grupo.footer.height = 6;
    // The group is moved into the report, so its header and footer have to be complete by this
    // point.
    QuickRep1.groups.push_back(std::move(grupo));

    report::Band& resumo = QuickRep1.summary;
    resumo.add({.kind = Element::Kind::Rule, .top = 0.5});
    resumo.add({.kind = Element::Kind::Label, .text = "Total Geral", .left = 115, .top = 1.5, .width = 40,
                .font = negrito});
    resumo.add({.kind = Element::Kind::Sum, .field = "VALOR", .picture = "###,###,##0.00", .left = 150, .top = 1.5,
                .width = 45, .align = Align::Right, .font = negrito});
    resumo.height = 7;
}

// Prepares the statement for the given movements and leaves the query closed; Prepara hands it on
// to be read. It can be called again on the same object, as the old text is cleared first.
void TF_Rel_Cheque_Emitido::Abre(const std::vector<std::int64_t>& movimentos, const std::string& banco) {
    QRLabelBanco->text = "Banco: " + banco;
    // An empty batch becomes the key 0, which keeps IN (...) valid SQL.
    const std::string in = movimentos.empty() ? "0" : ListaIn(movimentos);
    db::Query& q = Q_Relatorio;
    q.close();
    q.sql().clear();
    // One row per title paid, valued at that title's net amount: a cheque that paid titles of 100
    // and 50 gives two rows that add up to 150. The supplier's data is used where there is one and
    // the client's otherwise, hence the two outer joins.
    q.sql().add("SELECT M.Documento, NVL(F.Codigo_Conta_Contabil, C.Codigo_Conta_Contabil) Codigo_Conta_Contabil,");
    q.sql().add("       NVL(F.Razao_Social, C.Razao_Social) Nome, NVL(T.Codigo_Fornecedor, T.Codigo_Cliente) Codigo_Fornecedor,");
    q.sql().add("       M.Nominal, P.Valor_Liquido Valor, T.Sequencial_Titulo, T.Numero_Titulo, T.Numero_Titulo_Banco,");
    q.sql().add("       T.Data_Vencimento, M.Data,");
    q.sql().add("       NVL(T.Codigo_Fornecedor, T.Codigo_Cliente) || '-' || NVL(F.Razao_Social, C.Razao_Social) Grupo");
    q.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M");
    q.sql().add("  JOIN DARVO_FIN.TITULO_PAGO P ON P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario");
    q.sql().add("  JOIN DARVO_FIN.TITULO T ON T.Sequencial_Titulo = P.Sequencial_Titulo");
    q.sql().add("  LEFT JOIN DARVO_MAT.Fornecedor F ON F.Codigo_Fornecedor = T.Codigo_Fornecedor");
    q.sql().add("  LEFT JOIN DARVO_FIN.cliente C ON C.Codigo_Cliente = T.Codigo_Cliente");
    q.sql().add(" WHERE M.Sequencial_Movimento_Bancario IN (" + in + ")");
    q.sql().add("UNION ALL");
    // Cheques that paid no title get one row with their own value and payee. The columns must
    // follow the first select in number, order and type, which is why the account is the text '0'
    // and the code the number 0, with nulls for the four title columns.
    q.sql().add("SELECT M.Documento, '0' Codigo_Conta_Contabil, M.Nominal Nome, 0 Codigo_Fornecedor, M.Nominal,");
    q.sql().add("       M.Valor, NULL, NULL, NULL, NULL, M.Data, '0-' || M.Nominal Grupo");
    q.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M");
    q.sql().add(" WHERE M.Sequencial_Movimento_Bancario IN (" + in + ")");
    // This test keeps the halves apart; without it a cheque with titles would be counted again at
    // its full value in the totals.
    q.sql().add("   AND NOT EXISTS (SELECT 1 FROM DARVO_FIN.TITULO_PAGO P");
    q.sql().add("                    WHERE P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario)");
    // The positions are 11 for the date, 4 for the supplier or client code and 1 for the document.
    // As the date comes first, rows of one supplier stand together only within a day. Adding or
    // moving a column means renumbering these.
    q.sql().add(" ORDER BY 11, 4, 1");
}

// Abre must have run before, since this only lays out the statement it left in Q_Relatorio.
report::Pages TF_Rel_Cheque_Emitido::Prepara() {
    report::QueryRows rows(Q_Relatorio);
    return Prepare(&rows);
}

void TF_Rel_Cheque_Emitido::Visualiza() { ui::dialogs().preview(Prepara()); }

void TF_Impressao_Cheque_Ravonel::Imprime_Relacao() {
    // The batch as the numbering takes it: from the toolbar, the next pending one.
    db::Query Q_Cheque("Data_Base");
    // The list is built from pending rows, so cheques already taken off the pending list are not
    // in it. Nothing is numbered or changed here.
    AbreLote(Q_Cheque);
    std::vector<std::int64_t> movimentos;
    // Only the keys are collected; the report reads the movements again from the bank tables, not
    // from the scratch table.
    for (; !Q_Cheque.eof(); Q_Cheque.next())
        movimentos.push_back(Q_Cheque.fieldByName("sequencial_movimento_bancario").asInteger());
    Q_Cheque.close();
    TF_Rel_Cheque_Emitido relacao;
    relacao.Abre(movimentos, Edit2->text().toStdString());
    relacao.Visualiza();
}

// ---- receipts ----

TF_Recibo_Cheque::TF_Recibo_Cheque() : Q_Recibo("Data_Base") {
    QuickRep1.title = "Recibo";
    QuickRep1.page = {.paper = report::Paper::A4, .orientation = report::Orientation::Portrait,
                      .margins = {10, 10, 10, 10}};
    QuickRep1.font = {.family = "Arial", .size = 10};
    const report::Font negrito{.family = "Arial", .size = 10, .bold = true};
    // An A4 sheet is 297 mm high, and two margins of 10 leave 277. One detail of 270 fits and a
    // second does not, so a taller top margin or band has to stay within those 7 mm.
    report::Band& d = QuickRep1.detail;
    // A receipt fills its page: the next one starts on a new sheet.
    d.height = 270;
    auto rotulo = [&](const char* texto, double esquerda, double topo, double largura) {
        d.add({.kind = Element::Kind::Label, .text = texto, .left = esquerda, .top = topo, .width = largura});
    };
    // The element's address is returned so that a caller can set what the parameters do not cover,
    // as the list of titles does with its wrapping.
    auto campo = [&](const char* nome, const char* f, double esquerda, double topo, double largura,
                     Align alinha = Align::Left, const char* picture = "") {
        return &d.add({.kind = Element::Kind::Field, .name = nome, .field = f, .picture = picture,
                       .left = esquerda, .top = topo, .width = largura, .align = alinha});
    };
    // For texts worked out from the row while the report is laid out, after this constructor has
    // ended. The functions passed in must therefore not hold references to its local variables.
    auto calculado = [&](const char* nome, double esquerda, double topo, double largura, bool quebra,
                         std::function<std::string(const report::RowSource&)> texto) {
        d.add({.kind = Element::Kind::Field, .name = nome, .left = esquerda, .top = topo, .width = largura,
               .wrap = quebra, .compute = std::move(texto)});
    };
    // Nulls turn into empty text, so a receipt without address data prints blank lines. The
    // lambdas below copy this helper by value, because it is gone by the time they run.
    auto texto = [](const report::RowSource& r, const char* f) {
        const Variant v = r.value(f);
        return v.isNull() ? std::string() : v.toString();
    };
    d.add({.kind = Element::Kind::Label, .text = "R E C I B O", .top = 4, .width = 190, .align = Align::Center,
           .font = report::Font{.family = "Arial", .size = 16, .bold = true}});
    calculado("QREmpresa", 0, 24, 190, false,
              [=](const report::RowSource& r) { return "Recebemos de " + utf8::upper(texto(r, "EMPRESA")); });
    rotulo("A Importância de :", 0, 34, 34);
    // The words are made from LIQUIDO, the cheque's own value, while the figures lower down come
    // from sums over its titles. The lambda uses Extenso1 through this, so the object has to
    // outlive the layout, as it does when Prepara is called on it.
    calculado("QRExtenso", 34, 34, 156, true, [this](const report::RowSource& r) {
        Extenso1.setValue(r.value("LIQUIDO").toMoney());
        return utf8::upper(Extenso1.text());
    });
    rotulo("Referente a:", 0, 52, 34);
    campo("QRRelacao", "RELACAO_TITULOS", 34, 52, 156)->wrap = true;

    constexpr const char* kValor = "##,###,##0.00";
    rotulo("VALOR............... R$", 0, 80, 48);
    campo("QRValorBruto", "VALOR_BRUTO", 48, 80, 30, Align::Right, kValor);
    rotulo("ACRÉSCIMOS.......... R$", 0, 86, 48);
    campo("QRAcrescimo1", "ACRESCIMO1", 48, 86, 30, Align::Right, kValor);
    campo("QRContaAcrescimo1", "DESCRICAO_ACRESCIMO1", 82, 86, 70);
    campo("QRAcrescimo2", "ACRESCIMO2", 48, 91, 30, Align::Right, kValor);
    campo("QRContaAcrescimo2", "DESCRICAO_ACRESCIMO2", 82, 91, 70);
    rotulo("DESCONTOS........... R$", 0, 97, 48);
    campo("QRDesconto1", "DESCONTO1", 48, 97, 30, Align::Right, kValor);
    campo("QRContaDesconto1", "DESCRICAO_DESCONTO1", 82, 97, 70);
    campo("QRDesconto2", "DESCONTO2", 48, 102, 30, Align::Right, kValor);
    campo("QRContaDesconto2", "DESCRICAO_DESCONTO2", 82, 102, 70);
    rotulo("LÍQUIDO............. R$", 0, 108, 48);
    campo("QRLiquido", "VALOR_LIQUIDO", 48, 108, 30, Align::Right, kValor);
    d.add({.kind = Element::Kind::Rule, .top = 116});

    campo("QRNome", "NOME", 0, 122, 190);
    // The comma belongs to the number and appears only with it: street and 12 give "street, 12",
    // and the street alone stays as it is. The city and state below follow the same pattern.
    calculado("QREndereco", 0, 127, 190, false, [=](const report::RowSource& r) {
        const std::string numero = texto(r, "NUMERO");
        return texto(r, "ENDERECO") + (numero.empty() ? "" : ", " + numero);
    });
    calculado("QRCidade", 0, 132, 190, false, [=](const report::RowSource& r) {
        const std::string uf = texto(r, "UF");
        return texto(r, "CIDADE") + (uf.empty() ? "" : " - " + uf);
    });
    rotulo("CNPJ/CPF:", 0, 137, 20);
    campo("QRCgc", "CGC", 20, 137, 80);
    rotulo("NUMERO DO CHEQUE:", 0, 146, 40);
    campo("QRDocumento", "DOCUMENTO", 40, 146, 40);
    calculado("QRBanco", 0, 151, 190, false, [=](const report::RowSource& r) { return "Banco: " + texto(r, "BANCO"); });
    calculado("QRLocalData", 0, 165, 190, false, [=](const report::RowSource& r) {
        const Date data = r.value("DATA").toDate();
        // The month comes out as two digits, so "03" is turned into 3 before NomeMes supplies its
        // name.
        const int mes = std::stoi(formatDate("mm", data));
        return utf8::upper(texto(r, "CIDADE_EMPRESA")) + ", " + formatDate("dd", data) + " de " +
               utf8::upper(NomeMes(mes)) + " de " + formatDate("yyyy", data);
    });
    d.add({.kind = Element::Kind::Rule, .left = 95, .top = 190, .width = 95});
    campo("QRAssinatura", "NOME", 95, 191, 95, Align::Center);
}

// Builds one row, and so one page, per cheque of the account. The query is left closed with its
// parameters set, and Prepara must follow.
void TF_Recibo_Cheque::Abre(const std::vector<std::int64_t>& movimentos, std::int64_t conta) {
    const std::string in = movimentos.empty() ? "0" : ListaIn(movimentos);
    const Variant obrigatorio = LeParametro("obrigatorio_banco_pagar");
    // A missing parameter counts as not required; only the exact text "1" turns the bank filter
    // on.
    const bool exigeBanco = !obrigatorio.isNull() && obrigatorio.toString() == "1";
    db::Query& q = Q_Recibo;
    q.close();
    q.sql().clear();
    // Joins shared by both selects, kept in one place so that they cannot drift apart. They refer
    // to E and M, so the call must come after those tables are in the FROM text. The accounts for
    // additions and discounts are outer joins, so a company without them still gets its receipts;
    // the bank, agency and current account are required.
    auto contas = [&] {
        q.sql().add("  LEFT JOIN DARVO_FIN.PARAMETROS PR ON PR.Codigo_Empresa = E.Codigo_Empresa");
        q.sql().add("  LEFT JOIN DARVO_FIN.CONTA_CONTABIL CA1 ON CA1.Codigo_Conta_Contabil = PR.Conta_Acrescimo1");
        q.sql().add("  LEFT JOIN DARVO_FIN.CONTA_CONTABIL CA2 ON CA2.Codigo_Conta_Contabil = PR.Conta_Acrescimo2");
        q.sql().add("  LEFT JOIN DARVO_FIN.CONTA_CONTABIL CD1 ON CD1.Codigo_Conta_Contabil = PR.Conta_Desconto1");
        q.sql().add("  LEFT JOIN DARVO_FIN.CONTA_CONTABIL CD2 ON CD2.Codigo_Conta_Contabil = PR.Conta_Desconto2");
        q.sql().add("  JOIN DARVO_FIN.CONTA_CORRENTE CC ON CC.Sequencial_Conta_Corrente = M.Sequencial_Conta_Corrente");
        q.sql().add("  JOIN DARVO_FIN.AGENCIA A ON A.Sequencial_Agencia = CC.Sequencial_Agencia");
        q.sql().add("  JOIN DARVO_FIN.BANCO B ON B.Codigo_Banco = A.Codigo_Banco");
    };
    q.sql().add("SELECT M.Sequencial_Movimento_Bancario, M.Codigo_Especie_Movimento, M.Documento, M.Data,");
    q.sql().add("       CA1.Descricao DESCRICAO_ACRESCIMO1, CA2.Descricao DESCRICAO_ACRESCIMO2,");
    q.sql().add("       CD1.Descricao DESCRICAO_DESCONTO1, CD2.Descricao DESCRICAO_DESCONTO2,");
    // The titles of a cheque are added up into a single row. MAX reduces the name and address
    // columns to one value each, so a cheque that paid three titles still gives one receipt.
    q.sql().add("       SUM(P.VALOR_BRUTO) VALOR_BRUTO, SUM(P.ACRESCIMO1) ACRESCIMO1, SUM(P.ACRESCIMO2) ACRESCIMO2,");
    q.sql().add("       SUM(P.DESCONTO1) DESCONTO1, SUM(P.DESCONTO2) DESCONTO2, SUM(P.VALOR_LIQUIDO) VALOR_LIQUIDO,");
    q.sql().add("       M.Valor LIQUIDO, MAX(DARVO_FIN.DESCRICAO_TITULO(T.Sequencial_Titulo)) NOME,");
    q.sql().add("       MAX(NVL(F.Endereco, C.Endereco)) ENDERECO, MAX(NVL(F.Numero, C.Numero)) NUMERO,");
    q.sql().add("       MAX(NVL(F.UF, C.UF)) UF, MAX(NVL(F.Cidade, C.Cidade)) CIDADE, MAX(NVL(F.CGC, C.CGC)) CGC,");
    q.sql().add("       E.Razao_Social EMPRESA, E.Cidade CIDADE_EMPRESA,");
    q.sql().add("       DARVO_FIN.F_TITULOS_PAGOS_CHEQUE(M.Sequencial_Movimento_Bancario) RELACAO_TITULOS,");
    q.sql().add("       B.Codigo_Banco || ' - ' || B.Nome BANCO");
    q.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M");
    q.sql().add("  JOIN DARVO_FIN.TITULO_PAGO P ON P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario");
    q.sql().add("  JOIN DARVO_FIN.TITULO T ON T.Sequencial_Titulo = P.Sequencial_Titulo");
    q.sql().add("  LEFT JOIN DARVO_MAT.FORNECEDOR F ON F.Codigo_Fornecedor = T.Codigo_Fornecedor");
    q.sql().add("  LEFT JOIN DARVO_FIN.CLIENTE C ON C.Codigo_Cliente = T.Codigo_Cliente");
    q.sql().add("  JOIN DARVO_FIS.EMPRESA E ON E.Codigo_Empresa = :empresa");
    contas();
    q.sql().add(" WHERE M.Sequencial_Movimento_Bancario IN (" + in + ")");
    q.sql().add("   AND M.Sequencial_Conta_Corrente = :conta");
    q.sql().add("   AND T.Codigo_Empresa = :empresa");
    if (exigeBanco) q.sql().add("   AND T.Codigo_Banco IS NOT NULL");
    // The brackets keep the OR from undoing the filters before it. A title with a null
    // Codigo_Especie fails the first comparison in SQL and is accepted only when Origem is 'F'.
    q.sql().add("   AND (T.Codigo_Especie <> 'REC' OR T.Origem = 'F')");
    q.sql().add(" GROUP BY M.Sequencial_Movimento_Bancario, M.Codigo_Especie_Movimento, M.Documento, M.Data,");
    q.sql().add("       CA1.Descricao, CA2.Descricao, CD1.Descricao, CD2.Descricao, M.Valor, E.Razao_Social, E.Cidade,");
    q.sql().add("       B.Codigo_Banco, B.Nome");
    q.sql().add("UNION ALL");
    // The column names come from the first select, so these values are matched by position alone.
    // A cheque of 500 without titles shows 500 gross, four zeros for additions and discounts, 500
    // net and 500 as LIQUIDO, with the payee as NOME and nulls for the address.
    q.sql().add("SELECT M.Sequencial_Movimento_Bancario, M.Codigo_Especie_Movimento, M.Documento, M.Data,");
    q.sql().add("       CA1.Descricao, CA2.Descricao, CD1.Descricao, CD2.Descricao,");
    q.sql().add("       M.Valor, 0, 0, 0, 0, M.Valor, M.Valor, M.Nominal, NULL, NULL, NULL, NULL, NULL,");
    q.sql().add("       E.Razao_Social, E.Cidade, NULL, B.Codigo_Banco || ' - ' || B.Nome");
    q.sql().add("  FROM DARVO_FIN.MOVIMENTO_BANCARIO M");
    q.sql().add("  JOIN DARVO_FIS.EMPRESA E ON E.Codigo_Empresa = :empresa");
    contas();
    q.sql().add(" WHERE M.Sequencial_Movimento_Bancario IN (" + in + ")");
    q.sql().add("   AND M.Sequencial_Conta_Corrente = :conta");
    // Any paid title rules a cheque out of this half, even one that the filters above reject, so a
    // cheque whose titles all fail those filters gets no receipt.
    q.sql().add("   AND NOT EXISTS (SELECT 1 FROM DARVO_FIN.TITULO_PAGO P");
    q.sql().add("                    WHERE P.Sequencial_Movimento_Bancario = M.Sequencial_Movimento_Bancario)");
    // Position 3 is the document and 4 the date, so the receipts come out by cheque number.
    q.sql().add(" ORDER BY 3, 4");
    q.paramByName("empresa").asInteger(EmpresaAtual());
    q.paramByName("conta").asInteger(conta);
}

report::Pages TF_Recibo_Cheque::Prepara() {
    report::QueryRows rows(Q_Recibo);
    return report::layOut(QuickRep1, &rows);
}

// Holds only the movement keys and the account. The two handlers read them from this object when a
// button is pressed, and each builds its own report, so previewing and then printing reads the
// data twice.
TF_Relatorio_Recibo::TF_Relatorio_Recibo(QWidget* parent, std::vector<std::int64_t> movimentos, std::int64_t conta)
    : TF_Print_Form(parent), Movimentos(std::move(movimentos)), Conta(conta) {
    setObjectName("F_Relatorio_Recibo");
    setWindowTitle(QString::fromUtf8("Impressão de Recibos"));
    EventoVisualizaFilho = [this] {
        TF_Recibo_Cheque recibo;
        recibo.Abre(Movimentos, Conta);
        ui::dialogs().preview(recibo.Prepara());
    };
    EventoImprimeFilho = [this] {
        // Giving up the printer set-up returns before the statement is built. The settings chosen
        // there go along with the pages through PrintDialog1.
        if (!Configura()) return;
        TF_Recibo_Cheque recibo;
        recibo.Abre(Movimentos, Conta);
        ui::dialogs().print(recibo.Prepara(), PrintDialog1);
    };
}

// Works on the rows selected in the grid and not on the next batch, unlike the list of cheques
// issued. With nothing selected it informs the user and returns normally, without raising an
// error.
void TF_Impressao_Cheque_Ravonel::Imprime_Recibo() {
    std::vector<std::int64_t> movimentos;
    for (const Variant& chave : DBGrid1->grid()->selectedKeys("sequencial_movimento_bancario"))
        movimentos.push_back(chave.toInteger());
    if (movimentos.empty()) {
        ui::showInformation("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !");
        return;
    }
    // The keys are moved into the dialog, so movimentos must not be used after this line.
    TF_Relatorio_Recibo dialogo(this, std::move(movimentos), seq_conta);
    ui::dialogs().showModal(dialogo);
}

}  // namespace darvo::fin
