/*
 * Interprets one line of a CNAB 240 return according to a variant of the format. The record type
 * and segment code decide which layout applies and whether the line is a payment detail at all.
 * For a detail, the document number is read in the variant's way, and the remaining fields go into
 * a Detalhe with the acceptance drawn from the first occurrence code. No state is kept from one
 * line to the next.
 */
#include "returns/LeiauteCNAB240.h"

#include "frame/Rotinas.h"

namespace darvo::retorno::cnab240 {
namespace {

bool complementoJ52(const ReturnLine& linha, const Variante& variante) {
    switch (variante.complemento) {
        case ComplementoJ::BrancoE52: return linha.cut(BrancoJ52).empty() && linha.is(IdentificacaoJ52, "52");
        case ComplementoJ::Apenas52: return linha.is(IdentificacaoJ52, "52");
        case ComplementoJ::Considerado: return false;
    }
    // Reached only with a value that no case lists; such a J line counts as an ordinary one.
    return false;
}

}  // namespace

const Segmento* segmentoConsiderado(const ReturnLine& linha, const Variante& variante) {
    if (!linha.is(TipoRegistro, "3")) return nullptr;
    const std::string_view segmento = linha.cut(CodigoSegmento);
    if (segmento == "A") return variante.segmentoA;
    // A J-52 record complements a payment, so taking it for a segment J would read its positions
    // as a payment's.
    if (segmento == "J") return complementoJ52(linha, variante) ? nullptr : &SegmentoJ;
    if (segmento == "O") return &SegmentoO;
    if (segmento == "N") return &SegmentoN;
    return nullptr;
}

const RecordLayout* registroDe(const ReturnLine& linha, const Variante& variante) {
    if (linha.is(TipoRegistro, "0")) return &HeaderArquivo;
    if (linha.is(TipoRegistro, "1")) return &HeaderLote;
    // Record types other than 0, 1 and 3, unread segments and J-52 records come back null here and
    // fall to NaoConsiderado, so the result is never null.
    if (const Segmento* segmento = segmentoConsiderado(linha, variante)) return &segmento->registro;
    return &NaoConsiderado;
}

Documento documento(const ReturnLine& linha, const Segmento& segmento, const Variante& variante) {
    const std::string_view campo = linha.cut(*segmento.documento);
    Documento doc;
    // For "00123", ApenasDigitos keeps the text "00123" beside the key 123, while ValorDigitos
    // rebuilds the text from the key as "123". Without digits, ApenasDigitos leaves the key unset.
    switch (variante.numero) {
        case NumeroDocumento::ApenasDigitos: {
            doc.numeroPagamento = fin::ApenasDigitos(campo);
            // A number past 64 bits reads as the largest one, which is no item.
            if (!doc.numeroPagamento.empty()) doc.sequencial = fin::ValorDigitos(doc.numeroPagamento);
            break;
        }
        case NumeroDocumento::ValorDigitos:
            doc.sequencial = fin::ValorDigitos(campo);
            doc.numeroPagamento = std::to_string(*doc.sequencial);
            break;
        case NumeroDocumento::Direto:
            doc.sequencial = linha.lookupNumber(*segmento.documento);
            doc.numeroPagamento = linha.text(*segmento.documento);
            break;
    }
    return doc;
}

Detalhe leDetalhe(const ReturnLine& linha, const Segmento& segmento, const Variante& variante) {
    Detalhe d;
    d.banco = linha.number(*segmento.banco);
    d.fornecedor = linha.text(*segmento.fornecedor);
    switch (segmento.conta) {
        case Conta::DaLinha:
            d.temConta = true;
            d.agencia = linha.text(AgenciaA);
            d.digitoAgencia = linha.text(DigitoAgenciaA);
            d.conta = linha.number(ContaA);
            d.digitoConta = linha.text(DigitoContaA);
            break;
        case Conta::CodigoBarras:
            // Depends on the bank read above: only a bar code of bank 356 yields agency and
            // account, and it fills neither check digit.
            if (d.banco == kBancoContaNoCodigoBarras) {
                d.temConta = true;
                d.agencia = linha.text(AgenciaO);
                d.conta = linha.number(ContaO);
            } else {
                d.campoTotalCompleto = false;
            }
            break;
        case Conta::BancoFornecedor: d.campoTotalCompleto = false; break;
        case Conta::Vazia: break;
    }
    d.valor = linha.amount(*segmento.valor);
    d.vencimento = linha.dueDate(*segmento.vencimento);
    // The loop runs to the size of d.ocorrencias, which must not exceed the five entries of
    // kOcorrencias.
    for (std::size_t i = 0; i < d.ocorrencias.size(); ++i) d.ocorrencias[i] = linha.text(kOcorrencias[i]);
    d.codigoBanco = linha.number(CodigoBanco);

    d.efetiva = linha.effectiveDate(*segmento.efetiva, variante.brancosSemData);
    const std::string_view ir1 = linha.cut(IR1);
    // Only the first code decides: "00" is accepted, "BD" is accepted and scheduled, and anything
    // else is neither.
    d.aceito = ir1 == "00" || ir1 == "BD";
    d.agendado = ir1 == "BD";
    return d;
}

}  // namespace darvo::retorno::cnab240
