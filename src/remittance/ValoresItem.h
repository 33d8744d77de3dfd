#pragma once
// The working amounts of a payment item (surcharge, interest, rebate, discount, additions, deductions and the
// document value), by the two rules the layouts use: the PagFor rule and the CNAB 240 rule. Every derived amount
// is exact: a percentage is computed without an intermediate rounding and rounded once, to the cents every amount
// field is written in.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace darvo::fin {

inline constexpr std::string_view kBoleto31[] = {"31"};
inline constexpr std::string_view kCobranca[] = {"COB", "CAB"};

// The item's columns the rules read.
struct EntradaValoresItem {
    bool titulo = false;  // tipo "D"; a transfer keeps every part at 0
    std::string modalidade;  // trimmed
    Money valorBruto;        // VALOR_BRUTO, the paid value
    Money valorDocumento;    // valor_documento
    Money despesas;          // DESPESAS
    Money taxaBoleto;        // TAXA_BOLETO (CNAB 240 rule)
    std::int64_t diasAtraso = 0;  // DIAS_ATRASO (PagFor rule)
    Money multa;             // MULTA
    Money moraDiaria;        // MORA_DIARIA (PagFor rule)
    Money valorMora;         // VALOR_MORA
    Money abatimento;        // ABATIMENTO
    Money desconto;          // DESCONTO
    std::string tipoDesconto;  // TIPO_DESCONTO, trimmed ("P": a percentage of the paid value)
    Money descontoDiario;    // DESCONTO_DIARIO
    std::optional<DateTime> dataDesconto1;           // DATA_DESCONTO1 (null: never on or after a date)
    std::optional<DateTime> dataVencimentoOriginal;  // DATA_VENCIMENTO_ORIGINAL
    // PagFor rule: the modalities whose slip without a document value carries no adjustments.
    std::span<const std::string_view> semAjustesSemDocumento = kBoleto31;
};

struct ValoresItem {
    Money valorPago;       // paid value
    Money acrescimo;       // surcharge (PagFor rule)
    Money juros;           // interest (PagFor rule)
    Money abatimento;      // rebate (PagFor rule)
    Money desconto;        // discount (PagFor rule)
    Money acrescimos;      // additions
    Money deducoes;        // deductions
    Money valorDocumento;  // paid value - additions + deductions
};

// The PagFor rule. dataPagamento: the batch's payment date, the reference of the discount dates; hoje: the
// workstation's date.
ValoresItem CalculaValoresItem(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje);
// The CNAB 240 rule: additions MULTA + VALOR_MORA + TAXA_BOLETO + DESPESAS; deductions ABATIMENTO + the discount
// (until DATA_DESCONTO1) + the daily discount.
ValoresItem CalculaValoresCNAB240(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje);

// `percentual` % of `valor`, exact, rounded once to cents (half away from zero): 1.234,33 at 1,5 % is 18,51.
Money PercentualDe(Money valor, Money percentual);

// The daily discount up to the original due date: DESCONTO_DIARIO for each day from today to that date, counted
// only while that date is on or after the payment date and today is before it (never negative).
Money DescontoDiario(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje);

}  // namespace darvo::fin
