/*
 * Builds the return form's datasets from kColunasRetorno, so that the field definitions and the
 * select's casts come from one table and agree.
 */
#include "erp/forms/retorno_form.h"

namespace darvo::host {

void AbreFormularioRetorno(TF_Processar_Retorno& form) {
    auto& q = form.Q_Retorno;
    q.close();
    q.clearFieldDefs();
    q.sql().clear();
    q.setCachedUpdates(true);
    std::string select = "Select ";
    for (const auto& c : kColunasRetorno) {
        q.defineField(c.name, c.type, c.size);
        // CAMPO_TOTAL becomes cast(null as varchar2(51)); Integer and Money both become number and
        // differ just in the field defined above.
        std::string type = c.type == db::FieldType::String     ? "varchar2(" + std::to_string(c.size) + ")"
                           : c.type == db::FieldType::DateTime ? "date"
                                                               : "number";
        std::string value = std::string(c.name) == "PROCESSAR" ? "0" : "null";
        // 7 is the length of "Select ", so the first column gets no comma.
        if (select.size() > 7) select += ", ";
        select += "cast(" + value + " as " + type + ") " + c.name;
    }
    q.sql().add(select);
    q.sql().add("from dual");
    q.open();

    auto& localiza = form.Q_LocalizaPagamento;
    localiza.close();
    localiza.sql().clear();
    localiza.sql().add("select sequencial_item_pagamento from darvo_fin.item_pagamento_eletronico");
    localiza.sql().add(" where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade");
    localiza.sql().add(" order by sequencial_item_pagamento");
    // The type is declared here because no value is set yet.
    localiza.paramByName("id_titulo_pagar_modalidade").setDataType(db::FieldType::Integer);
}

}  // namespace darvo::host
