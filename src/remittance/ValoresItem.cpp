#include "remittance/ValoresItem.h"

namespace darvo::fin {
namespace {

bool onOrAfter(const std::optional<DateTime>& date, DateTime reference) { return date && *date >= reference; }

Money descontoDoTitulo(const EntradaValoresItem& item) {
    if (item.tipoDesconto != "P") return item.desconto;
    return item.valorBruto.times(item.desconto).dividedBy(100);
}

Money descontoDiarioAteVencimento(const EntradaValoresItem& item, Date hoje) {
    return item.descontoDiario * daysBetween(hoje, dateOf(*item.dataVencimentoOriginal));
}

}  // namespace

ValoresItem CalculaValoresItem(const EntradaValoresItem& item, DateTime dataPagamento, Date hoje,
                               const OpcoesValoresItem& opcoes) {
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

        const bool descontoDiarioVale = onOrAfter(item.dataVencimentoOriginal, dataPagamento) &&
                                        item.descontoDiario > zero;
        if (v.abatimento != zero) {
            if (onOrAfter(item.dataDesconto1, dataPagamento) && item.desconto > zero)
                v.desconto = descontoDoTitulo(item);
            else if (descontoDiarioVale)
                v.desconto = descontoDiarioAteVencimento(item, hoje);
        } else {
            if (onOrAfter(item.dataDesconto1, dataPagamento)) v.abatimento = descontoDoTitulo(item);
            if (descontoDiarioVale &&
                (!opcoes.descontoDiarioSoAntesDoVencimento || hoje < dateOf(*item.dataVencimentoOriginal)))
                v.desconto = descontoDiarioAteVencimento(item, hoje);
        }
        v.acrescimos = v.acrescimo + v.juros;
        v.deducoes = v.abatimento + v.desconto;
        if (item.modalidade == "31" && item.valorDocumento == zero) {
            v.acrescimos = zero;
            v.deducoes = zero;
        }
    }
    v.valorDocumento = v.valorPago - v.acrescimos + v.deducoes;
    return v;
}

}  // namespace darvo::fin
