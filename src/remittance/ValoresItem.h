#pragma once
// The working amounts of a payment item (surcharge, interest, rebate, discount, additions, deductions and the
// document value), derived the same way by the layouts that share the PagFor rule; a layout states its
// difference through the options.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace darvo::fin {

// The item's columns the rule reads.
struct EntradaValoresItem {
    bool titulo = false;  // tipo "D"; a transfer keeps every part at 0
    std::string modalidade;  // trimmed
    Money valorBruto;        // VALOR_BRUTO, the paid value
    Money valorDocumento;    // valor_documento
    Money despesas;          // DESPESAS
    std::int64_t diasAtraso = 0;  // DIAS_ATRASO
    Money multa;             // MULTA
    Money moraDiaria;        // MORA_DIARIA
    Money valorMora;         // VALOR_MORA
    Money abatimento;        // ABATIMENTO
    Money desconto;          // DESCONTO
    std::string tipoDesconto;  // TIPO_DESCONTO, trimmed ("P": a percentage of the paid value)
    Money descontoDiario;    // DESCONTO_DIARIO
    std::optional<DateTime> dataDesconto1;           // DATA_DESCONTO1 (null: never on or after a date)
    std::optional<DateTime> dataVencimentoOriginal;  // DATA_VENCIMENTO_ORIGINAL
};

struct OpcoesValoresItem {
    // Without a rebate, the daily discount counts only while today is before the original due date (Itaú).
    bool descontoDiarioSoAntesDoVencimento = false;
};

struct ValoresItem {
    Money valorPago;       // paid value
    Money acrescimo;       // surcharge
    Money juros;           // interest
    Money abatimento;      // rebate
    Money desconto;        // discount
    Money acrescimos;      // additions = surcharge + interest
    Money deducoes;        // deductions = rebate + discount
    Money valorDocumento;  // paid value - additions + deductions
};

// dataPagamento: the batch's payment date, the reference of the discount dates; hoje: the workstation's date.
ValoresItem CalculaValoresItem(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje,
                               const OpcoesValoresItem& opcoes = {});

}  // namespace darvo::fin
