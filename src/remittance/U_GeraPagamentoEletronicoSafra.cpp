// Safra remittance: its modality rule, its amounts and its three records; the detail's positions 143-394 by
// modality. Writing them is the flat writer's (EscritorPlano); the run is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoSafra.h"

#include <string>
#include <string_view>

#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/NumeroTitulo.h"

namespace darvo::fin::safra {

namespace {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;

// ---- The layout's own rules. ----

// The layout tells modalities apart by substrings: "C" and "DOC" are "in" "CC, DOC, TED".
bool contida(std::string_view modalidade, std::string_view texto) {
    // The test for empty comes first because find() locates an empty string at position 0, which
    // would make a missing modality a credit. With it, a missing modality is neither credit nor
    // cheque and falls to variant C.
    return !modalidade.empty() && texto.find(modalidade) != std::string_view::npos;
}
// The modality is looked for inside the list, so a part of the list matches but a longer text does
// not: "TED" is a credit, "TED1" is not.
bool credito(std::string_view m) { return contida(m, "CC, DOC, TED"); }
// The search runs the other way round from credito: "CHQ" is looked for inside the modality, so a
// text that merely contains it counts as a cheque.
bool cheque(std::string_view m) { return m.find("CHQ") != std::string_view::npos; }
// Variant C: a bar-code title; its adjustments go to the trailer's sums.
bool codigoBarras(std::string_view m) { return !credito(m) && !cheque(m); }

// Positions 140-142 carry the whole modality: a longer one cannot be written.
bool escreveModalidade(std::string_view m) { return utf8::length(m) <= 3; }

// The beneficiary, when there is one, takes the supplier's place; "F" is a person.
bool favorecido(const ContextoRemessa& c) { return !c[col.razao_social_favorecido].isNull(); }
// The type comes from the beneficiary or the supplier by the same test that chooses the name and
// the document, so the three describe one party. Only an exact "F" after trimming is a person; an
// empty type counts as a company.
bool pessoa(const ContextoRemessa& c) { return c.aparado(favorecido(c) ? col.tipo_pessoa_favorecido : col.tipo_pessoa) == "F"; }

FieldValue nomeFavorecido(const ContextoRemessa& c) {
    return c.texto(favorecido(c) ? col.razao_social_favorecido : col.razao_social_fornecedor);
}
// The payee's CPF or CNPJ, 14 digits. The items query gives the CPF in a 15-character form whose first 14 would
// drop its last digit, and no CPF column for a company: the document is read from the payee's own column.
FieldValue documentoFavorecido(const ContextoRemessa& c) {
    // The beneficiary's name alone decides which column is read. When that name is present, its
    // own document column is used even if it is null; the supplier's document is not a fallback,
    // which would pair one party's name with the other's number.
    return c.texto(favorecido(c) ? col.cnpj_favorecido : col.cgc_fornecedor);
}

// Positions 367-379 carry the paid value in all three variants, also for bar-code titles, whose
// field at 127-139 carries the document value instead.
FieldValue valorBruto(const ContextoRemessa& c) { return FieldValue(c.valores.valorPago); }

// ---- The records. ----

const R& header() {
    // The fields run from 1 to 400 with no gap, so widening one means narrowing its neighbour. The
    // sequence is the fixed 000001 because the header opens the file; the details and the trailer
    // take theirs from the counter.
    static const R r{"header", 1, 400, {
        F(1, 1, "tipo_registro", N, "0"),
        F(2, 2, "operacao", N, "1"),
        F(3, 9, "literal_remessa", X, "REMESSA"),
        F(10, 11, "servico", N, "11"),
        F(12, 26, "literal_servico", X, "PAGTOS FORNECED"),
        F(27, 34, "identificacao_empresa", N, {first(8)}, parametro("identificacao_empresa")),
        F(35, 35, "fixo", X, "S"),
        F(36, 37, Blanks),
        F(38, 44, "codigo_agencia", N, {first(7)}, parametro("codigo_agencia")),
        F(45, 46, Blanks),
        F(47, 76, "razao_social_empresa", X, {first(30), upper, folded}, parametro("razao_social_empresa")),
        F(77, 79, "codigo_banco", N, {first(3)}, parametro("codigo_banco")),
        F(80, 94, "BANCO", X, {first(15), upper, folded}, parametro("BANCO")),
        F(95, 100, "data_gravacao", N, hoje("ddmmyy")),
        F(101, 387, Blanks),
        F(388, 388, "fixo", X, "S"),
        F(389, 394, "numero_pagamento", N, {first(6)}, pagamento("numero_pagamento")),
        F(395, 400, "sequencia", N, "000001"),
    }};
    return r;
}

// The fields every variant of 143-394 ends with, from 361.
std::vector<F> pagamentoEValor(bool digitoAgencia) {
    // Whichever branch follows, the result fills 361-394 completely. The variants may therefore
    // state fields only up to 360.
    std::vector<F> f{
        F(361, 366, "data_pagamento_sem_formato", N, dataItem(col.data_pagamento_sem_formato, "ddmmyy")),
        F(367, 379, "VALOR_BRUTO", Cents, valorBruto),
        F(380, 383, "moeda", X, "R$"),
    };
    // Cheques and bar-code titles leave 384-394 blank in one piece.
    if (!digitoAgencia) {
        f.push_back(F(384, 394, Blanks));
        return f;
    }
    // Only variant A asks for the agency's check digit, which splits the same eleven columns into
    // 8 blanks, the digit at 392 and 2 blanks.
    f.push_back(F(384, 391, Blanks));
    f.push_back(F(392, 392, "DIGITO_AGENCIA_FORNECEDOR", X, {first(1)}, item(col.digito_agencia_fornecedor)));
    f.push_back(F(393, 394, Blanks));
    return f;
}

// Callers pass the fields of 143-360 and this adds the common tail, so payment date, gross value
// and currency are stated once for the three variants.
R variante(const char* nome, std::vector<F> campos, bool digitoAgencia) {
    // The temporary vector lives until the loop ends, so its fields can be moved out instead of
    // copied.
    for (F& f : pagamentoEValor(digitoAgencia)) campos.push_back(std::move(f));
    return R{nome, 143, 394, std::move(campos)};
}

// Same place and same treatment in the three variants: the name is cut to 30 characters, then
// upper-cased and folded.
F nome() { return F(264, 293, "nome_favorecido", X, {first(30), upper, folded}, nomeFavorecido); }

std::size_t varianteDetalhe(const BlockKeys& k) {
    // The key is the text as written in the three columns 140-142, padding included. "CC" arrives
    // as "CC ", which does not occur in "CC, DOC, TED", so without the trim a credit to account
    // would be written as a bar-code title.
    const std::string m = TiraEspacos(k[0]);
    if (credito(m)) return 0;
    if (cheque(m)) return 1;
    return 2;
}

// Positions 143-394: A credits, B cheques, C bar-code titles.
const B& porModalidade() {
    // The variants stand in the order of the numbers varianteDetalhe returns: 0 credit, 1 cheque,
    // 2 bar-code title. The key is the field at 140, so moving the modality in detalhe() means
    // changing the key here too.
    static const B b{
        {variante("A: credito (CC, DOC, TED)", {
             F(143, 145, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
             F(146, 152, "codigo_agencia_fornecedor", N, {first(7)}, item(col.codigo_agencia_fornecedor)),
             F(153, 155, "zeros", N, "000"),
             F(156, 165, "conta_corrente", N, {first(10)}, item(col.conta_corrente)),
             F(166, 185, Blanks),
             F(186, 192, "codigo_agencia", N, {first(7)}, parametro("codigo_agencia")),
             F(193, 208, Blanks),
             F(209, 216, "CODIGO_ISPB", N, {first(8)}, item(col.codigo_ispb)),
             F(217, 247, Blanks),
             F(248, 263, "zeros", N, "0000000000000000"),
             nome(),
             F(294, 347, Blanks),
             F(348, 360, "zeros", N, "0000000000000"),
         }, true),
         variante("B: cheque (CHQ)", {
             F(143, 165, "zeros", N, "00000000000000000000000"),
             F(166, 185, Blanks),
             F(186, 192, "zeros", N, "0000000"),
             F(193, 247, Blanks),
             F(248, 263, "zeros", N, "0000000000000000"),
             nome(),
             F(294, 347, Blanks),
             F(348, 360, "zeros", N, "0000000000000"),
         }, false),
         variante("C: codigo de barras", {
             F(143, 145, "codigo_banco_fornecedor", N, {first(3)}, item(col.codigo_banco_fornecedor)),
             F(146, 165, "zeros", N, "00000000000000000000"),
             F(166, 185, Blanks),
             F(186, 192, "codigo_agencia", N, {first(7)}, parametro("codigo_agencia")),
             F(193, 208, "nosso_numero", N, [](const ContextoRemessa& c) {
                 // The offset counts from zero, so the first 15 characters are dropped and the
                 // field starts at the sixteenth: "1234567890123456789" leaves "6789".
                 return FieldValue(utf8::substr(c.s(col.nosso_numero), 15, std::string::npos));
             }),
             F(209, 247, Blanks),
             F(248, 250, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
             F(251, 263, "deducoes", Cents, deducoes),
             nome(),
             F(294, 303, Blanks),
             F(304, 347, "CODIGO_BARRA_BOLETO", N, {first(44)}, item(col.codigo_barra_boleto)),
             F(348, 360, "acrescimos", Cents, acrescimos),
         }, false)},
        {140},  // the modality, as written
        varianteDetalhe};
    return b;
}

const R& detalhe() {
    // A single detail layout serves every modality. The common part is 1-142 and 395-400; what
    // depends on the modality sits in the block at 143-394, except for the person type at 107 and
    // the choice of amount at 127-139.
    static const R r{"detalhe", 1, 400, {
        F(1, 1, "tipo_registro", N, "1"),
        F(2, 3, "TIPO_INSCRICAO_EMPRESA", N, parametro("TIPO_INSCRICAO_EMPRESA")),
        F(4, 17, "CNPJ_EMPRESA", N, {cnpj, first(14)}, parametro("CNPJ_EMPRESA")),
        F(18, 25, "identificacao_empresa", N, {first(8)}, parametro("identificacao_empresa")),
        F(26, 28, Blanks),
        F(29, 35, "CODIGO_AGENCIA", N, {first(7)}, parametro("CODIGO_AGENCIA")),
        F(36, 37, Blanks),
        F(38, 38, "tipo", X, item(col.tipo)),
        F(39, 62, "sequencial_item_pagamento", N, {trimmed}, item(col.sequencial_item_pagamento)),
        F(63, 76, "cnpj_cpf_favorecido", N, {cnpj, first(14)}, documentoFavorecido),
        F(77, 79, "TIPO_DOCUMENTO", X, {upper, folded}, item(col.tipo_documento)),
        F(80, 89, "numero_titulo", X, [](const ContextoRemessa& c) {
            return FieldValue(NumeroTituloSemSeparadores(c.s(col.numero_titulo)));
        }),
        F(90, 90, "fixo", N, "1"),
        F(91, 106, Blanks),
        F(107, 107, "tipo_pessoa_favorecido", X, [](const ContextoRemessa& c) {
            // The person type is stated for credits only; cheques and bar-code titles get a blank
            // here.
            if (!credito(c.modalidade)) return FieldValue(" ");
            return FieldValue(pessoa(c) ? "1" : "2");
        }),
        F(108, 108, "fixo", X, "C"),
        F(109, 110, "INDICATIVO_FORMA_PAGAMENTO", N, item(col.indicativo_forma_pagamento)),
        F(111, 120, "sequencial_titulo_pagar", N, item(col.sequencial_titulo_pagar)),
        F(121, 126, "data_vencimento_sem_formato", N, dataItem(col.data_vencimento_sem_formato, "ddmmyy")),
        F(127, 139, "valor", Cents, [](const ContextoRemessa& c) {
            // The list here also has "CHQ", so credits and cheques write the paid value and the
            // rest the document value. A bar-code title with document value 100.00, deductions
            // 5.00 and paid value 95.00 writes 100.00 here, 5.00 at 251-263 and 95.00 at 367-379.
            return FieldValue(contida(c.modalidade, "CC, DOC, TED, CHQ") ? c.valores.valorPago : c.valores.valorDocumento);
        }),
        F(140, 142, "modalidade_pagamento", X, [](const ContextoRemessa& c) { return FieldValue(c.modalidade); }),
        F(143, 394, "por_modalidade", porModalidade()),
        F(395, 400, "sequencia", N, sequencia),
    }};
    return r;
}

const R& trailer() {
    // Its amounts come from the run's counters, so it can only be written after the last detail.
    // The generated total appears twice, at 125-139 and 365-379, and both fields must keep the
    // same source. The sequence is one past the counter: with the counter at 6, the trailer is
    // record 7.
    static const R r{"trailer", 1, 400, {
        F(1, 1, "tipo_registro", N, "9"),
        F(2, 124, Blanks),
        F(125, 139, "valor_gerado", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.valorGerado); }),
        F(140, 248, Blanks),
        F(249, 263, "soma_acrescimos", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.acrescimosArquivo); }),
        F(264, 345, Blanks),
        F(346, 360, "soma_deducoes", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.deducoesArquivo); }),
        F(361, 364, Blanks),
        F(365, 379, "valor_gerado", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.valorGerado); }),
        F(380, 394, Blanks),
        F(395, 400, "sequencia", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.sequencia + 1); }),
    }};
    return r;
}

}  // namespace

const DeclaracaoPlano& declaracao() {
    // header(), detalhe() and trailer() return references to their own static objects, so the
    // addresses kept here stay valid for the whole program. somaAjustes lets only bar-code titles
    // into the sums of additions and deductions, the one variant whose detail writes those two
    // amounts, so that the trailer agrees with the details.
    static const DeclaracaoPlano d{
        .tag = "/*PRG #7326*/",
        .regra = RegraValores::PagForCobranca,
        .header = &header(),
        .detalhes = {{{}, &detalhe()}},
        .trailer = &trailer(),
        .escreveModalidade = escreveModalidade,
        .somaAjustes = [](const ContextoRemessa& c) { return codigoBarras(c.modalidade); },
    };
    return d;
}

}  // namespace darvo::fin::safra
