/*
 * Prints one pre-printed form per row of the boleto dataset and records the number used on the
 * title. ImprimeBoletos walks the rows, wraps the current one in a Titulo, and Coloca asks each
 * field of the form for its text and places it. The title is stored and committed before the next
 * form begins, so the print job and the database advance together. When something fails, the form
 * of a title not yet stored is dropped and the earlier ones are still printed.
 */
#include "printing/boletos.h"

#include "frame/U_Datamodule_Library.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"

namespace darvo::fin::boletos {
namespace {

// Stores the boleto's number and the printed state on the title, and commits at once.
void MarcaImpresso(std::int64_t numeroBoleto, std::int64_t sequencialTituloReceber) {
    // The title's previous state is not tested, so printing it again replaces its number. If the
    // commit fails after the update, the caller still treats the page as not stored.
    db::Query update("data_base");
    update.sql().add("update DARVO_FIN.TITULO_RECEBER");
    update.sql().add("set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'");
    update.sql().add("where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber");
    update.paramByName("numero_titulo_banco").asInteger(numeroBoleto);
    update.paramByName("sequencial_titulo_receber").asInteger(sequencialTituloReceber);
    update.execSQL();
    db::Query commit("data_base");
    commit.sql().add("commit");
    commit.execSQL();
}

void Coloca(print::TRDprint& RDprint, const Campo& campo, const Titulo& titulo) {
    std::string texto = campo.texto(titulo);
    int coluna = campo.coluna;
    // The column named is the last one the text fills: for column 77 a 6-character text starts at
    // 77 + 1 - 6 = 72. The length comes from utf8::length because an accented letter takes more
    // than one byte.
    if (campo.alinhaDireita) coluna = campo.coluna + 1 - static_cast<int>(utf8::length(texto));
    if (campo.fonte == print::Style::Normal) RDprint.Imp(campo.linha, coluna, texto);
    else RDprint.ImpF(campo.linha, coluna, texto, campo.fonte);
}

}  // namespace

// These read the dataset through a reference at the moment of the call, so a Titulo describes its
// title only until the query moves to another row.
std::string Titulo::texto(std::string_view coluna) const { return dataset_.fieldByName(coluna).asString(); }
Money Titulo::dinheiro(std::string_view coluna) const { return dataset_.fieldByName(coluna).asMoney(); }
std::string Titulo::valor(std::string_view coluna) const { return formatNumber(dinheiro(coluna)); }
std::string Titulo::moeda(std::string_view coluna) const { return formatCurrency(dinheiro(coluna)); }
std::string Titulo::numeroBoleto() const { return formatThousands(numeroBoleto_); }

std::string RazaoSocialCnpj(const Titulo& t) { return t.texto("RAZAO_SOCIAL") + " - " + t.texto("CNPJ_CLIENTE"); }
std::string EnderecoBairro(const Titulo& t) { return t.texto("ENDERECO") + " - " + t.texto("BAIRRO"); }
std::string CepCidade(const Titulo& t) { return t.texto("CEP") + " - " + t.texto("CIDADE"); }
std::string CepCidadeUf(const Titulo& t) { return CepCidade(t) + " - " + t.texto("UF"); }

std::string ListaNotas(std::int64_t sequencialTituloReceber) {
    db::Query notas("Data_Base");
    notas.sql().add("Select Observacao2 from Darvo_Fin.Titulo_Receber_Observacao ");
    notas.sql().add(" where sequencial_titulo_receber = :seq ");
    notas.paramByName("seq").asInteger(sequencialTituloReceber);
    notas.open();
    // The first invoice is taken outside the loop so that "/" stands only between numbers: 101 and
    // 102 give "Nota Fiscal: 101/102".
    if (notas.eof()) return {};
    std::string lista = "Nota Fiscal: " + notas.fieldByName("Observacao2").asString();
    for (notas.next(); !notas.eof(); notas.next()) lista += "/" + notas.fieldByName("Observacao2").asString();
    return lista;
}

void ImprimeBoletos(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint, const Formulario& formulario) {
    if (!Q_Impressao_Boleto.active()) Q_Impressao_Boleto.open();
    // The first number is read once and then counted up here: 1000 gives 1000, 1001, 1002 to the
    // first three titles.
    std::int64_t numeroBoleto =
        Q_Impressao_Boleto.eof() ? 0 : Q_Impressao_Boleto.fieldByName("numero_primeiro_boleto").asInteger();
    Q_Impressao_Boleto.first();
    // The parameter is read only for a form that has the list; otherwise no title runs the
    // ListaNotas query.
    bool comListaNotas = formulario.listaNotas && LeParametro("CODIGO_COOPERATIVA").toInteger() > 0;

    // With 0 lines the form's columns and pitch are ignored too. These settings are not put back
    // after the job.
    if (formulario.linhas > 0) {
        RDprint.TamanhoQteLinhas = formulario.linhas;
        RDprint.TamanhoQteColunas = formulario.colunas;
        RDprint.FonteTamanhoPadrao = formulario.pitch;
    }
    if (formulario.linhasPorPolegada) RDprint.TamanhoQteLPP = *formulario.linhasPorPolegada;
    RDprint.Abrir();
    bool paginaSemMarca = false;  // the current page belongs to a title not yet stored
    try {
        while (!Q_Impressao_Boleto.eof()) {
            paginaSemMarca = true;
            std::int64_t sequencial = Q_Impressao_Boleto.fieldByName("sequencial_titulo_receber").asInteger();
            Titulo titulo(Q_Impressao_Boleto, numeroBoleto, comListaNotas ? ListaNotas(sequencial) : std::string());
            for (const Campo& campo : formulario.campos) Coloca(RDprint, campo, titulo);
            // Stored after the fields are placed and before the page turns, so a title whose form
            // could not be filled in keeps its old state.
            MarcaImpresso(numeroBoleto, sequencial);
            // From here on a failure, even in turning the page or in the set-up, keeps this form
            // in the job, since its title is committed.
            paginaSemMarca = false;
            Q_Impressao_Boleto.next();
            ++numeroBoleto;
            // The query has already moved on, so the last title does not feed an extra blank form.
            if (!Q_Impressao_Boleto.eof()) RDprint.Novapagina();
        }
        RDprint.Setup();  // its answer changes nothing: the titles are already marked
    } catch (...) {
        // A form whose title was not stored must not reach the printer; the others are printed.
        if (RDprint.isOpen()) {
            if (paginaSemMarca) RDprint.discardPage();
            try {
                RDprint.Fechar();
            } catch (...) {
                RDprint.abort();  // the first failure is the one to report
            }
        }
        throw;
    }
    RDprint.Fechar();
}

}  // namespace darvo::fin::boletos
