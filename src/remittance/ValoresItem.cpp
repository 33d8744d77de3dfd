/*
 * Works out what a payment item adds to and takes off its paid value, and from that the document
 * value, under two separate rules. Both start from the gross value, leave a transfer without
 * adjustments and share the dated discount, the daily discount and the exact percentage. The first
 * rule chooses between parts that compete for one place, while the second adds its parts up.
 * Nothing is kept between calls.
 */
#include "remittance/ValoresItem.h"

#include <algorithm>

namespace darvo::fin {
namespace {

bool onOrAfter(const std::optional<DateTime>& date, DateTime reference) { return date && *date >= reference; }

// The title's discount: an amount, or a percentage of the paid value.
Money descontoDoTitulo(const EntradaValoresItem& item) {
    return item.tipoDesconto == "P" ? PercentualDe(item.valorBruto, item.desconto) : item.desconto;
}

}  // namespace

Money PercentualDe(Money valor, Money percentual) {
    // valor and percentual are in ten-thousandths: their product over 100 % is in 10^-10, a cent is 10^8 of those.
    const __int128 produto = static_cast<__int128>(valor.units()) * percentual.units();
    constexpr __int128 kCentavo = 100'000'000;
    __int128 centavos = produto / kCentavo;
    const __int128 resto = produto % kCentavo;
    if (2 * (resto < 0 ? -resto : resto) >= kCentavo) centavos += produto < 0 ? -1 : 1;
    return Money::fromCents(static_cast<std::int64_t>(centavos));
}

Money DescontoDiario(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje) {
    if (!onOrAfter(item.dataVencimentoOriginal, dataPagamento)) return Money();
    const Date vencimento = dateOf(*item.dataVencimentoOriginal);
    if (!(hoje < vencimento)) return Money();
    return item.descontoDiario * daysBetween(hoje, vencimento);
}

ValoresItem CalculaValoresItem(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje) {
    ValoresItem v;
    v.valorPago = item.valorBruto;
    if (item.titulo) {
        const Money zero;
        if (item.despesas != zero) v.acrescimo = item.despesas;
        if (item.diasAtraso > 0) {
            if (v.acrescimo != zero) {
                // With expenses the interest is the fine, not the interest on arrears, when there is a fine.
                if (item.multa > zero)
                    v.juros = item.multa;
                else if (item.moraDiaria > zero)
                    v.juros = item.valorMora;
            } else {
                v.acrescimo = item.multa;
                v.juros = item.valorMora;
            }
        }
        if (item.abatimento > zero) v.abatimento = item.abatimento;

        const Money diario = item.descontoDiario > zero ? DescontoDiario(item, dataPagamento, hoje) : zero;
        // With a rebate, the dated and the daily discount exclude each other; without one, the
        // dated discount takes the rebate's place and the daily one is added to it. For a dated 10
        // and a daily 4, a rebate of 6 deducts 16 and no rebate deducts 14.
        if (v.abatimento != zero) {
            if (onOrAfter(item.dataDesconto1, dataPagamento) && item.desconto > zero)
                v.desconto = descontoDoTitulo(item);
            else
                v.desconto = diario;
        } else {
            if (onOrAfter(item.dataDesconto1, dataPagamento)) v.abatimento = descontoDoTitulo(item);
            v.desconto = diario;
        }
        v.acrescimos = v.acrescimo + v.juros;
        v.deducoes = v.abatimento + v.desconto;
        const auto& semAjustes = item.semAjustesSemDocumento;
        if (item.valorDocumento == zero &&
            std::find(semAjustes.begin(), semAjustes.end(), item.modalidade) != semAjustes.end()) {
            // Only the totals are cleared: the document value then equals the paid value, while
            // the separate parts keep their amounts.
            v.acrescimos = zero;
            v.deducoes = zero;
        }
    }
    v.valorDocumento = v.valorPago - v.acrescimos + v.deducoes;
    return v;
}

ValoresItem CalculaValoresCNAB240(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje) {
    ValoresItem v;
    v.valorPago = item.valorBruto;
    if (item.titulo) {
        // Fine and arrears count here whatever diasAtraso holds, and only the totals are filled;
        // the separate parts stay at zero.
        v.acrescimos = item.multa + item.valorMora + item.taxaBoleto + item.despesas;
        v.deducoes = item.abatimento;
        if (onOrAfter(item.dataDesconto1, dataPagamento)) v.deducoes += descontoDoTitulo(item);
        v.deducoes += DescontoDiario(item, dataPagamento, hoje);
    }
    v.valorDocumento = v.valorPago - v.acrescimos + v.deducoes;
    return v;
}

}  // namespace darvo::fin
