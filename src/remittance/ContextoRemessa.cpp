/*
 * Gives the record declarations of a remittance file their values and runs the check pass over the
 * items. A context is built on a run, localiza binds it to the open items query, and for each row
 * preparaItem and then calculaValores fill the state that the functions in valores read when a
 * record is formatted. LeiauteDeclarado uses a context of its own for checking: preparaVerificacao
 * creates it, and verificaItem applies the modality, bank and family checks before trying the
 * item's records without writing them.
 */
#include "remittance/ContextoRemessa.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/values/clock.h"
#include "remittance/Remessa.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

// Q_Pagamento must already stand on the batch's row, because its date is read here. The clock is
// read once, so dates and times within a run agree. The text form of the date is made from
// dataPagamento, which works because that member is declared before it.
ContextoRemessa::ContextoRemessa(Remessa& r, RegraValores regra_)
    : remessa(r),
      Q_Pagamento(r.form().Q_Pagamento),
      Q_Parametro(r.form().Q_Parametro),
      regra(regra_),
      agora(Clock::now()),
      dataPagamento(r.form().Q_Pagamento.fieldByName("data_pagamento").asDateTime()),
      dataPagamentoDDMMYYYY(formatDateTime("ddmmyyyy", dataPagamento)) {}

// campos_ follows the catalogue's order, so a Coluna's index leads straight to its field. The
// index is not checked on reading, so this must run before any column is read, and again whenever
// the items query is reopened.
void ContextoRemessa::localiza(db::Query& itens) {
    const std::vector<const char*>& nomes = col.nomes();
    campos_.assign(nomes.size(), nullptr);
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        campos_[i] = itens.findField(nomes[i]);
        if (!campos_[i]) throw Error(std::string("A consulta dos itens do pagamento não tem a coluna ") + nomes[i] + ".");
    }
}

void ContextoRemessa::escreve(const R& registro) {
    // append adds to the end of the string, so the previous record has to be removed first.
    linha_.clear();
    registro.append(*this, linha_);
    remessa.escreveLinha(linha_);
}

FieldValue ContextoRemessa::texto(Coluna c) const {
    const Variant& v = (*this)[c].value();
    // Borrowed text belongs to the row and must be used before the query moves; for other types
    // the converted string is handed over to the FieldValue.
    if (v.type() == Variant::Type::Text) return FieldValue::borrowed(v.text());
    return FieldValue(v.toString());
}

std::string ContextoRemessa::aparado(Coluna c) const { return TiraEspacos((*this)[c].asString()); }

std::optional<DateTime> ContextoRemessa::data(Coluna c) const {
    const db::Field& f = (*this)[c];
    if (f.isNull()) return std::nullopt;
    return f.asDateTime();
}

const db::Field& ContextoRemessa::campoDe(db::Query& q, std::vector<CampoPorNome>& vistos,
                                          std::string_view nome) const {
    // Names are compared exactly, so another letter case makes a second entry. The field is
    // remembered rather than its text, so the value is read anew on each call.
    for (const CampoPorNome& v : vistos)
        if (v.nome == nome) return *v.campo;
    const db::Field& f = q.fieldByName(nome);
    vistos.push_back({std::string(nome), &f});
    return f;
}

std::string ContextoRemessa::parametro(std::string_view coluna) const {
    return campoDe(Q_Parametro, parametros_, coluna).asString();
}

std::string ContextoRemessa::pagamento(std::string_view coluna) const {
    return campoDe(Q_Pagamento, pagamento_, coluna).asString();
}

// Must run before calculaValores, which passes both results on to the amount rules.
void ContextoRemessa::preparaItem() {
    const ColunasItem& k = col;
    modalidade = aparado(k.modalidade_pagamento);
    titulo = aparado(k.tipo) == "D";
}

// On a fault the amounts are reset first, so that records formatted afterwards do not carry those
// of the previous item.
void ContextoRemessa::calculaValores() {
    try {
        calculaValoresDoItem();
    } catch (const Error& e) {
        // An amount that is no number fails the item like a field that cannot carry its value: noted where faults
        // are collected (the writer, the check pass), so the batch is listed; thrown anywhere else.
        valores = ValoresItem();
        if (!FieldFaultCollector::note({"", e.what()})) throw;
    }
}

void ContextoRemessa::calculaValoresDoItem() {
    const ColunasItem& k = col;
    EntradaValoresItem e;
    e.titulo = titulo;
    e.modalidade = modalidade;
    e.valorBruto = montante(k.valor_bruto);
    e.valorDocumento = montante(k.valor_documento);
    e.despesas = montante(k.despesas);
    e.multa = montante(k.multa);
    e.valorMora = montante(k.valor_mora);
    e.abatimento = montante(k.abatimento);
    e.desconto = montante(k.desconto);
    e.tipoDesconto = aparado(k.tipo_desconto);
    e.descontoDiario = montante(k.desconto_diario);
    e.dataDesconto1 = data(k.data_desconto1);
    e.dataVencimentoOriginal = data(k.data_vencimento_original);
    const Date hoje = dateOf(agora);
    // The two rule families read different columns: days late and daily interest here, the slip
    // fee for CNAB240. Plain PagFor keeps the default list of slips in semAjustesSemDocumento,
    // PagForCobranca replaces it, and PagForIntegral empties it, which switches that step off.
    if (regra != RegraValores::CNAB240) {
        if (regra == RegraValores::PagForCobranca) e.semAjustesSemDocumento = kCobranca;
        else if (regra == RegraValores::PagForIntegral) e.semAjustesSemDocumento = {};
        e.diasAtraso = (*this)[k.dias_atraso].asInteger();
        e.moraDiaria = montante(k.mora_diaria);
        valores = CalculaValoresItem(e, dataPagamento, hoje);
    } else {
        e.taxaBoleto = montante(k.taxa_boleto);
        valores = CalculaValoresCNAB240(e, dataPagamento, hoje);
    }
}

// ---------------------------------------------------------------------------------------------------------------

namespace valores {

// The handle is captured when a record is declared, but the column is read when the record is
// formatted, so one declaration serves all rows.
Valor item(Coluna c) {
    return [c](const ContextoRemessa& x) { return x.texto(c); };
}
Valor montante(Coluna c) {
    return [c](const ContextoRemessa& x) { return FieldValue(x.montante(c)); };
}
// The pattern is kept as a pointer, so it must outlive the declaration, as a string literal does.
// The same holds for the names and patterns given to parametro, pagamento and hoje.
Valor dataItem(Coluna c, const char* padrao) {
    return [c, padrao](const ContextoRemessa& x) {
        const auto d = x.data(c);
        return d ? FieldValue(formatDateTime(padrao, *d)) : FieldValue();
    };
}
Valor dataDDMMYYYY(Coluna c) { return dataItem(c, "ddmmyyyy"); }
FieldValue referenciaItem(const ContextoRemessa& c) {
    return FieldValue(TiraEspacos(c.s(col.tipo) + c.s(col.sequencial_item_pagamento)));
}
Valor parametro(const char* coluna) {
    return [coluna](const ContextoRemessa& c) { return FieldValue(c.parametro(coluna)); };
}
Valor pagamento(const char* coluna) {
    return [coluna](const ContextoRemessa& c) { return FieldValue(c.pagamento(coluna)); };
}
FieldValue dataPagamentoDDMMYYYY(const ContextoRemessa& c) { return FieldValue(c.dataPagamentoDDMMYYYY); }
Valor hoje(const char* padrao) {
    return [padrao](const ContextoRemessa& c) { return FieldValue(formatDateTime(padrao, c.agora)); };
}
FieldValue horaHHMMSS(const ContextoRemessa& c) {
    const auto t = timeOf(c.agora);
    // 14:05:09 gives 140509, but 09:05:03 gives 90503: the leading zero is not part of the number.
    return FieldValue(t.hours().count() * 10000 + t.minutes().count() * 100 + t.seconds().count());
}
// This and the next three read what calculaValores last left in the context, so it must have run
// for the current item.
FieldValue valorPago(const ContextoRemessa& c) { return FieldValue(c.valores.valorPago); }
FieldValue acrescimos(const ContextoRemessa& c) { return FieldValue(c.valores.acrescimos); }
FieldValue deducoes(const ContextoRemessa& c) { return FieldValue(c.valores.deducoes); }
FieldValue valorDocumento(const ContextoRemessa& c) { return FieldValue(c.valores.valorDocumento); }
FieldValue percentualReceita(const ContextoRemessa& c) {
    const std::int64_t receita = c.montante(col.valor_receita_bruta_acumulada).units();
    // Leaves before the division, which a revenue of 0 would make invalid.
    if (receita == 0) return FieldValue("");
    const std::int64_t num = c.valores.valorDocumento.units() * 10000;
    std::int64_t q = num / receita;
    const std::int64_t r = num % receita;
    const std::int64_t dobro = 2 * (r < 0 ? -r : r), den = receita < 0 ? -receita : receita;
    const bool negativo = (num < 0) != (receita < 0);
    // Division truncates toward zero, so the correction moves away from it; the sign is worked out
    // apart because q may be 0. With a revenue of 20000 units, a document of 1 gives 0 remainder
    // 10000, a tie that stays at the even 0, while 3 gives 1 remainder 10000 and goes up to 2.
    if (dobro > den || (dobro == den && q % 2 != 0)) q += negativo ? -1 : 1;
    return FieldValue(q);
}
FieldValue sequencia(const ContextoRemessa& c) { return FieldValue(c.contadores.sequencia); }
FieldValue numeroLote(const ContextoRemessa& c) { return FieldValue(c.lote.numero); }
FieldValue modalidadeLote(const ContextoRemessa& c) { return FieldValue(c.lote.modalidade); }
FieldValue tipoInscricao(std::string_view tipoPessoa) { return FieldValue(TiraEspacos(tipoPessoa) == "F" ? "1" : "2"); }

}  // namespace valores

// ---------------------------------------------------------------------------------------------------------------

std::vector<RecordShape> formasDe(const std::vector<const R*>& registros) {
    std::vector<RecordShape> out;
    for (const R* r : registros) out.push_back(r->shape());
    return out;
}

void juntaUmaVez(std::vector<const R*>& registros, const R* registro) {
    // Records are compared by address, and a null one is ignored, so a caller may pass a record
    // that a layout lacks.
    if (registro && std::find(registros.begin(), registros.end(), registro) == registros.end())
        registros.push_back(registro);
}

// A new context for each pass starts with fresh counters and an empty memoria. The items query
// must be open by now.
void LeiauteDeclarado::preparaVerificacao(Remessa& remessa) {
    verificacao_ = std::make_unique<ContextoRemessa>(remessa, regra_);
    verificacao_->localiza(remessa.itens());
    arquivoVerificado_ = false;
}

void LeiauteDeclarado::verificaItem(Remessa& remessa) {
    ContextoRemessa& c = *verificacao_;
    // Comparing the log count before and after shows whether any check refused this item.
    const std::int64_t antes = remessa.registrosLog();
    c.preparaItem();
    const Verificacao v(c);
    if (!modalidadeDepois_) v.modalidade(escreve(c.modalidade));
    // A layout without bank checks passes a null function.
    if (verifica_) verifica_(c, v);
    if (modalidadeDepois_) v.modalidade(escreve(c.modalidade));
    verificaDepois(v);
    // An item the checks refused is listed already; its fields would only repeat why.
    if (remessa.verificandoCampos() && remessa.registrosLog() == antes) verificaCampos(c);
}

// The item's records formatted as the writer will: a value no field of them can carry (no number where a number
// goes, a negative amount, no date, an amount that is no number) is logged naming the field, so the batch is
// listed, not written.
void LeiauteDeclarado::verificaCampos(ContextoRemessa& c) {
    // Must exist before the amounts are calculated: calculaValores notes its fault here instead of
    // throwing.
    FieldFaultCollector falhas;
    std::string linha;
    try {
        c.calculaValores();
        registros_.clear();
        // The once-a-file records are tried with the first item that gets this far, so a fault in
        // a header is listed once per pass. The flag is set first, so a failure does not repeat
        // them.
        if (!arquivoVerificado_) {
            arquivoVerificado_ = true;
            registros_ = registrosDoArquivo();
        }
        registrosDoItem(c, registros_);
        for (const R* r : registros_) {
            linha.clear();
            r->check(c, linha);
        }
    } catch (const std::exception& e) {
        // An exception ends the attempt for this item's remaining records; faults collected before
        // it are still logged below.
        c.remessa.logItem(e.what());
    }
    for (const FieldFault& f : falhas.faults()) c.remessa.logItem(f.message);
}

}  // namespace darvo::fin
