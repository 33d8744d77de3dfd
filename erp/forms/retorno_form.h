#pragma once
// The host's return form as the ERP opens it: Q_Retorno, a cached-updates dataset opened from a select of typed
// nulls (so its columns, types and text widths are the host's), and Q_LocalizaPagamento.
// Tests that drive the exports build the same form.
#include <cstddef>

#include "darvo/host.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

namespace darvo::host {

struct ColunaRetorno {
    const char* name;
    db::FieldType type;
    std::size_t size;  // text width in characters
};

inline constexpr ColunaRetorno kColunasRetorno[] = {
    {"ID", db::FieldType::Integer, 0},
    {"SITUACAO", db::FieldType::String, 26},
    {"CGC", db::FieldType::String, 26},
    {"FORNECEDOR", db::FieldType::String, 26},
    {"BANCO", db::FieldType::Integer, 0},
    {"AGENCIA", db::FieldType::String, 26},
    {"DIGITO_AGENCIA", db::FieldType::String, 26},
    {"CONTA_CORRENTE", db::FieldType::Integer, 0},
    {"DIGITO_CONTA_CORRENTE", db::FieldType::String, 26},
    {"CAMPO_TOTAL", db::FieldType::String, 51},
    {"NUMERO_PAGAMENTO", db::FieldType::String, 26},
    {"VALOR_DOCUMENTO", db::FieldType::Money, 0},
    {"VALOR_PAGAMENTO", db::FieldType::Money, 0},
    {"TIPO_DOCUMENTO", db::FieldType::Integer, 0},
    {"FORMA_PAGAMENTO", db::FieldType::Integer, 0},
    {"DATA_VENCIMENTO", db::FieldType::DateTime, 0},
    {"DATA_PAGAMENTO", db::FieldType::DateTime, 0},
    {"IR1", db::FieldType::String, 26},
    {"IR2", db::FieldType::String, 26},
    {"IR3", db::FieldType::String, 26},
    {"IR4", db::FieldType::String, 26},
    {"IR5", db::FieldType::String, 26},
    {"NUMERO_TITULO", db::FieldType::String, 26},
    {"TIPO", db::FieldType::String, 1},
    {"CODIGO_BANCO", db::FieldType::Integer, 0},
    {"ID_TITULO_PAGAR_MODALIDADE", db::FieldType::Integer, 0},
    {"PROCESSAR", db::FieldType::Integer, 0},
    {"AGENDAMENTO", db::FieldType::Integer, 0},
};

// Opens the form's datasets: Q_Retorno holds one row of nulls (PROCESSAR 0) until a return export empties it;
// Q_LocalizaPagamento gets its statement.
void AbreFormularioRetorno(TF_Processar_Retorno& form);

}  // namespace darvo::host
