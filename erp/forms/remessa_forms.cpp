#include "erp/forms/remessa_forms.h"

#include <utility>

#include "platform/db/backend.h"

namespace darvo::host {

std::string sqlPagamentos() {
    return "select /*PRG# 3613*/ V.*,\n"
           "       TO_CHAR(V.data_pagamento,'YYYYMMDD') DATA_PAGAMENTO_ARQUIVO\n"
           "  from darvo_fin.V_Pagamento_Eletronico V\n"
           " where V.situacao = :situacao\n"
           " order by V.data_pagamento, V.sequencial_pagamento";
}

std::string sqlParametro() {
    return "select /*PRG# 3613*/ PAR.*,\n"
           "       E.razao_social razao_social_empresa, E.cnpj cnpj_empresa,\n"
           "       E.tipo_inscricao tipo_inscricao_empresa, E.endereco, E.cidade, E.uf,\n"
           "       SUBSTR(REPLACE(E.cep,'-',''),1,5) cep, SUBSTR(REPLACE(E.cep,'-',''),6,3) complemento_cep,\n"
           "       A.codigo_banco, B.nome BANCO, A.codigo_agencia, A.digito_agencia,\n"
           "       C.numero_conta, C.digito_conta, C.numero_conta_hsbc, C.digito_conta_hsbc\n"
           "  from darvo_fin.parametro_pagamento_eletronico PAR\n"
           "  join darvo_fin.conta_corrente C on C.sequencial_conta_corrente = PAR.sequencial_conta_corrente\n"
           "  join darvo_fin.agencia A on A.sequencial_agencia = C.sequencial_agencia\n"
           "  join darvo_fin.banco B on B.codigo_banco = A.codigo_banco\n"
           "  join darvo_fis.empresa E on E.codigo_empresa = C.codigo_empresa\n"
           " where PAR.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE";
}

// The layouts that select a lot append "WHERE V..." lines, so the statement ends with the inline view V. The items
// come in the order of the item tables' keys (the batch's titles, then its transfers): the embedded engine reads each
// side of the view in its batch index, which holds that order, while a server's planner gives a union's rows in no
// stated order and is told it. (The embedded engine would pass the sorted view through a co-routine at a third
// less speed.) The totals come from the item tables: nothing is summed over the view, so a batch of any size streams.
std::string sqlArquivo(bool ordemDeclarada) {
    return "select /*PRG# 3613*/ V.*,\n"
           "       NVL((select SUM(X.valor_bruto) from darvo_fin.item_pagamento_eletronico X\n"
           "             where X.sequencial_pagamento = :sequencial_pagamento), 0)\n"
           "     + NVL((select SUM(X.valor) from darvo_fin.item_pagamento_transferencia X\n"
           "             where X.sequencial_pagamento = :sequencial_pagamento), 0) valor_total,\n"
           "       (select COUNT(*) from darvo_fin.item_pagamento_eletronico X\n"
           "         where X.sequencial_pagamento = :sequencial_pagamento)\n"
           "     + (select COUNT(*) from darvo_fin.item_pagamento_transferencia X\n"
           "         where X.sequencial_pagamento = :sequencial_pagamento) qtd_pagamentos\n"
           "  from (select I.* from darvo_fin.V_Item_Pagamento_Remessa I\n"
           "         where I.sequencial_pagamento = :sequencial_pagamento\n"
           "           and I.data_pagamento_sem_formato = :data_pagamento" +
           std::string(ordemDeclarada ? "\n         order by I.tipo, I.sequencial_item_pagamento" : "") + ") V";
}

std::string sqlRemessa() {
    return "select /*PRG# 3613*/\n"
           "       nvl((max(substr(nome_arquivo,length(nome_arquivo)-1,2))+1),0) remessa\n"
           "  from darvo_fin.pagamento_eletronico\n"
           " where trunc(data_pagamento) = :data";
}

std::string sqlLote() {
    return "select /*PRG# 3613*/ L.finalidade_doc, L.modalidade_pagamento,\n"
           "       ROW_NUMBER() OVER (ORDER BY L.modalidade_pagamento, L.finalidade_doc) NUMERO_LOTE,\n"
           "       COUNT(*) OVER () QTDE_LOTES\n"
           "  from (select distinct I.finalidade_doc, I.modalidade_pagamento\n"
           "          from darvo_fin.V_Item_Pagamento_Remessa I\n"
           "         where I.sequencial_pagamento = :sequencial_pagamento\n"
           "           and I.finalidade_doc is not null) L\n"
           " order by NUMERO_LOTE";
}

std::unique_ptr<TF_Enviar_Pagamento_Banco> criaFormEnvio(db::Database& database) {
    auto form = std::make_unique<TF_Enviar_Pagamento_Banco>(database);
    form->Q_Pagamento.sql().setText(sqlPagamentos());
    form->Q_Parametro.sql().setText(sqlParametro());
    form->SQL_Arquivo = sqlArquivo(database.has(db::Capability::UnorderedReads));
    form->Q_Arquivo.sql().setText(form->SQL_Arquivo);
    form->Q_Remessa.sql().setText(sqlRemessa());
    form->Q_Lote.sql().setText(sqlLote());
    return form;
}

void abrePagamentos(TF_Enviar_Pagamento_Banco& form, bool enviados) {
    form.Q_Pagamento.close();
    form.Q_Pagamento.paramByName("situacao").asString(enviados ? "E" : "A");
    form.Q_Pagamento.open();
}

bool selecionaPagamento(TF_Enviar_Pagamento_Banco& form, std::int64_t sequencialPagamento) {
    db::Query& p = form.Q_Pagamento;
    if (!p.active()) abrePagamentos(form);
    p.first();
    while (!p.eof() && p.fieldByName("sequencial_pagamento").asInteger() != sequencialPagamento) p.next();
    if (p.eof()) return false;
    form.Q_Parametro.close();
    form.Q_Parametro.paramByName("SEQUENCIAL_CONTA_CORRENTE")
        .asInteger(p.fieldByName("sequencial_conta_corrente").asInteger());
    form.Q_Parametro.open();
    return true;
}

}  // namespace darvo::host
