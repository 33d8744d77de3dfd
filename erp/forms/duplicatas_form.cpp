/*
 * Gives the invoice list form its statements and page, then prepares each print job by writing the
 * chosen keys to darvo.clausula_in and moving the list to the current invoice. montaNotaFaturada
 * has to run before selecionaNotas, which opens the list with the statement set there. The table
 * darvo.clausula_in is what the two sides share: selecionaNotas fills it through listaClausulaIn,
 * once with invoices and once with their open titles.
 */
#include "erp/forms/duplicatas_form.h"

#include "platform/errors.h"

namespace darvo::host {
namespace {

// The columns both duplicata texts deliver, from the title (t), its customer (c) and invoice (nf).
constexpr const char* kColunas =
    "select t.sequencial_titulo_receber,\n"
    "       t.data_emissao,\n"
    "       nf.nota_saida,\n"
    "       t.valor,\n"
    "       t.numero_titulo,\n"
    "       t.data_vencimento,\n"
    "       c.razao_social,\n"
    "       c.endereco || ', ' || c.numero endereco,\n"
    "       c.cidade descricao,\n"
    "       c.uf,\n"
    "       c.cep,\n"
    "       c.cgc,\n"
    "       c.inscricao_estadual\n";

}  // namespace

// Sets texts and page settings but opens nothing. Both duplicata texts end inside their where
// clause with a line break, so further conditions can be appended directly. The load's text joins
// invoices by sequencial_romaneio alone: with two invoices on one load, each of its titles comes
// back twice, once per invoice, unless a condition on nf is added.
void montaNotaFaturada(TF_Nota_Faturada& form) {
    form.Q_Nota_Faturada.sql().setText(
        "select nf.sequencial_nota_saida SEQUENCIAL_NOTA_SAIDA,\n"
        "       nf.nota_saida NOTA_SAIDA,\n"
        "       nf.data_emissao DATA_EMISSAO,\n"
        "       nf.sequencial_romaneio SEQUENCIAL_ROMANEIO,\n"
        "       c.razao_social CLIENTE,\n"
        "       nf.valor_total VALOR_TOTAL\n"
        "  from darvo_mat.nota_saida nf\n"
        "  join darvo_fin.cliente c on c.codigo_cliente = nf.codigo_cliente\n"
        " where nf.codigo_empresa = DARVO.PKG_DARVO.Get_Empresa\n"
        " order by nf.nota_saida");
    // Titles of the invoice itself. The export adds its filter and order after the last line.
    form.SQL_Duplicata = std::string(kColunas) +
                         "  from darvo_mat.nota_saida nf, darvo_fin.relacionamento_titulo_receber r,\n"
                         "       darvo_fin.titulo_receber t, darvo_fin.cliente c\n"
                         " where r.sequencial_nota_saida = nf.sequencial_nota_saida\n"
                         "   and t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                         "   and c.codigo_cliente = t.codigo_cliente\n"
                         "   and t.data_baixa is null\n";
    // Titles billed on the invoice's whole load.
    form.Q_Impressao_Duplicata_Romaneio.sql().setText(
        std::string(kColunas) +
        "  from darvo_mat.nota_saida nf, darvo_fin.relacionamento_titulo_receber r,\n"
        "       darvo_fin.titulo_receber t, darvo_fin.cliente c\n"
        " where r.sequencial_romaneio = nf.sequencial_romaneio\n"
        "   and t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        "   and c.codigo_cliente = t.codigo_cliente\n"
        "   and t.data_baixa is null\n");
    // Counts the load's relationship rows, settled titles included, since data_baixa is not looked
    // at. A load without titles still gives one row, with 0.
    form.Q_Quantidade_Romaneio.sql().setText(
        "select count(*) QUANTIDADE from darvo_fin.relacionamento_titulo_receber\n"
        " where sequencial_romaneio = :SEQUENCIAL_ROMANEIO");
    // The dataset gets an ordered copy. SQL_Duplicata itself stays without an order by, because a
    // condition appended after one would not be valid SQL.
    form.Q_Impressao_Duplicata.sql().setText(form.SQL_Duplicata + " order by nf.nota_saida");
    form.Q_Observacao.sql().setText(
        "select * from darvo_fin.titulo_receber_observacao where sequencial_titulo_receber = :sequencial_titulo_receber");
    // The duplicata form: 36 lines of 80 columns at 10 cpi, 6 lines to the inch.
    form.RDprint_Duplicata.TamanhoQteLinhas = 36;
    form.RDprint_Duplicata.TamanhoQteColunas = 80;
    // Pitches and counts belong together: 80 columns at 10 to the inch make 8 inches, 36 lines at
    // 6 to the inch make 6.
    form.RDprint_Duplicata.FonteTamanhoPadrao = print::Pitch::Cpi10;
    form.RDprint_Duplicata.TamanhoQteLPP = print::LinesPerInch::Six;
    form.RDprint_Duplicata.Titulo = "Duplicatas";
}

// Deletes before inserting, so nothing from an earlier selection stays under `chave`; other keys
// are untouched. An empty `numeros` just clears the key.
void listaClausulaIn(db::Database& database, int chave, const std::vector<std::int64_t>& numeros) {
    db::Query limpa(database);
    limpa.sql().setText("delete from darvo.clausula_in where chave = :chave");
    limpa.paramByName("chave").asInteger(chave);
    limpa.execSQL();
    db::Query insere(database);
    insere.sql().setText("insert into darvo.clausula_in (chave, numero) values (:chave, :numero)");
    for (std::int64_t numero : numeros) {
        insere.paramByName("chave").asInteger(chave);
        insere.paramByName("numero").asInteger(numero);
        insere.execSQL();
    }
}

// For invoices {10, 12}, where 10 has open titles 31 and 32 and 12 has 40, key 0 receives 10 and
// 12 and key 2 receives 31, 32 and 40. Settled titles are left out.
void selecionaNotas(TF_Nota_Faturada& form, const std::vector<std::int64_t>& sequenciaisNotaSaida) {
    db::Database& database = form.Q_Nota_Faturada.database();
    listaClausulaIn(database, kChaveNotas, sequenciaisNotaSaida);
    std::vector<std::int64_t> titulos;
    db::Query q(database);
    q.sql().setText(
        "select r.sequencial_titulo_receber from darvo_fin.relacionamento_titulo_receber r\n"
        "  join darvo_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
        " where r.sequencial_nota_saida = :nota and t.data_baixa is null\n"
        " order by r.sequencial_titulo_receber");
    for (std::int64_t nota : sequenciaisNotaSaida) {
        // Closed before the new value is set, so that open runs the query again for this invoice.
        q.close();
        q.paramByName("nota").asInteger(nota);
        for (q.open(); !q.eof(); q.next()) titulos.push_back(q.fieldByName("sequencial_titulo_receber").asInteger());
    }
    listaClausulaIn(database, kChaveTitulos, titulos);

    db::Query& lista = form.Q_Nota_Faturada;
    // Reopening reads the list afresh and starts the search below from its first row.
    lista.close();
    lista.open();
    // With no selection both keys are already cleared and the list stays at its start; front() on
    // an empty vector would be undefined.
    if (sequenciaisNotaSaida.empty()) return;
    while (!lista.eof() && lista.fieldByName("SEQUENCIAL_NOTA_SAIDA").asInteger() != sequenciaisNotaSaida.front())
        lista.next();
    // Reached, for instance, when the invoice belongs to another company. The keys have been
    // replaced by then.
    if (lista.eof()) throw Error("Nota " + std::to_string(sequenciaisNotaSaida.front()) + " não está na lista.");
}

}  // namespace darvo::host
