/*
 * Supplies the SQL behind boleto printing and the list of invoices to print, and turns an invoice
 * number into its key. The path for one invoice starts at sequencialNotaSaida, whose key goes with
 * the first boleto number into preparaImpressaoBoleto, which leaves the dataset ready for the
 * export to open. The lookup and the list are tied to the session's company by Get_Empresa, while
 * the boleto statement filters by key alone and so relies on the key it is given.
 */
#include "erp/forms/boletos_form.h"

namespace darvo::host {

// Titles without a collection kind stay in through the left join, with null in
// VALOR_MINIMO_BOLETO, TAXA_ADICIONAL and observacao_especie. taxa_mora works as a fraction, not a
// percentage: 1500.00 at 0.002 gives MORA_DIARIA 3.00, and a null rate gives 0. Titles due on the
// same day are ordered by key, so the row order is repeatable.
std::string sqlImpressaoBoleto() {
    return "select :numero_primeiro_boleto numero_primeiro_boleto,\n"
           "       t.sequencial_titulo_receber,\n"
           "       t.data_vencimento DATA_VENCIMENTO,\n"
           "       t.data_emissao DATA_EMISSAO,\n"
           "       t.numero_titulo NUMERO_TITULO,\n"
           "       t.valor VALOR,\n"
           "       t.desconto VALOR_DESCONTO,\n"
           "       t.data_desconto DATA_DESCONTO,\n"
           "       round(t.valor * nvl(t.taxa_mora, 0), 2) MORA_DIARIA,\n"
           "       nvl(t.taxa_mora, 0) MORA,\n"
           "       e.cnpj CNPJ,\n"
           "       c.razao_social || ' - ' || c.cgc NOME_CGC_CLIENTE,\n"
           "       c.razao_social RAZAO_SOCIAL,\n"
           "       c.cgc CNPJ_CLIENTE,\n"
           "       c.endereco || ', ' || c.numero ENDERECO,\n"
           "       c.bairro BAIRRO,\n"
           "       c.cep CEP,\n"
           "       c.cidade CIDADE,\n"
           "       c.uf UF,\n"
           "       c.codigo_cliente CODIGO_CLIENTE,\n"
           "       t.codigo_representante CODIGO_REPRESENTANTE,\n"
           "       c.codigo_cliente || '/' || t.codigo_representante CODIGO_CLIENTE_REPRESENTANTE,\n"
           "       ec.valor_minimo_boleto VALOR_MINIMO_BOLETO,\n"
           "       ec.taxa_adicional TAXA_ADICIONAL,\n"
           "       ec.observacao observacao_especie\n"
           "  from darvo_fin.relacionamento_titulo_receber r\n"
           "  join darvo_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
           "  join darvo_fin.cliente c on c.codigo_cliente = t.codigo_cliente\n"
           "  join darvo_fis.empresa e on e.codigo_empresa = t.codigo_empresa\n"
           "  left join darvo_fin.especie_cobranca ec on ec.codigo_especie_cobranca = t.codigo_especie_cobranca\n"
           " where r.sequencial_nota_saida = :sequencial_nota_saida\n"
           "   and t.data_baixa is null\n"
           " order by t.data_vencimento, t.sequencial_titulo_receber";
}

// The inner join to open titles drops an invoice once all its titles are settled, rather than
// showing it with 0. VALOR adds up the open titles, not the invoice total: titles of 100, 100 and
// 50, one with situacao 'I', give TITULOS 3, IMPRESSOS 1, VALOR 250.
std::string sqlNotas() {
    return "select nf.nota_saida NOTA_SAIDA,\n"
           "       nf.sequencial_nota_saida SEQUENCIAL_NOTA_SAIDA,\n"
           "       nf.data_emissao DATA_EMISSAO,\n"
           "       c.razao_social CLIENTE,\n"
           "       count(*) TITULOS,\n"
           "       sum(case when t.situacao = 'I' then 1 else 0 end) IMPRESSOS,\n"
           "       sum(t.valor) VALOR\n"
           "  from darvo_mat.nota_saida nf\n"
           "  join darvo_fin.cliente c on c.codigo_cliente = nf.codigo_cliente\n"
           "  join darvo_fin.relacionamento_titulo_receber r on r.sequencial_nota_saida = nf.sequencial_nota_saida\n"
           "  join darvo_fin.titulo_receber t on t.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
           " where nf.codigo_empresa = DARVO.PKG_DARVO.Get_Empresa\n"
           "   and t.data_baixa is null\n"
           " group by nf.nota_saida, nf.sequencial_nota_saida, nf.data_emissao, c.razao_social\n"
           " order by nf.nota_saida";
}

void preparaImpressaoBoleto(db::Query& Q_Impressao_Boleto, std::int64_t sequencialNotaSaida,
                            std::int64_t numeroPrimeiroBoleto) {
    // Closing first lets the same dataset be prepared again for another invoice.
    Q_Impressao_Boleto.close();
    Q_Impressao_Boleto.sql().setText(sqlImpressaoBoleto());
    Q_Impressao_Boleto.paramByName("numero_primeiro_boleto").asInteger(numeroPrimeiroBoleto);
    Q_Impressao_Boleto.paramByName("sequencial_nota_saida").asInteger(sequencialNotaSaida);
}

std::optional<std::int64_t> sequencialNotaSaida(db::Database& database, std::int64_t notaSaida) {
    db::Query nota(database);
    nota.sql().add("select sequencial_nota_saida from darvo_mat.nota_saida");
    nota.sql().add(" where nota_saida = :nota_saida and codigo_empresa = DARVO.PKG_DARVO.Get_Empresa");
    nota.paramByName("nota_saida").asInteger(notaSaida);
    nota.open();
    // Just the first row is read, so the number is taken to be unique within a company.
    if (nota.eof()) return std::nullopt;
    return nota.fieldByName("sequencial_nota_saida").asInteger();
}

}  // namespace darvo::host
