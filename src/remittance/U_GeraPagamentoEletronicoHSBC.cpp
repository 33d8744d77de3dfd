// HSBC remittance: its checks, its modality table and its records, each the generic CNAB 240 record with the
// bank's fields in place of those that differ. Writing the lots is the lot writer's (EscritorLotes).
#include "remittance/U_GeraPagamentoEletronicoHSBC.h"

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin::hsbc {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::substitui;

namespace {

// Used only to compare with the payee's bank in verifica. The records write "399" through doBanco
// as a literal of its own, so the two have to change together.
constexpr std::int64_t kHSBC = 399;

// Reads the lot's modality, not the item's, so the headers and the trailer of one lot take the
// same branch as its items.
bool loteBoleto(const ContextoRemessa& c) { return UmaDe(c.lote.modalidade, {"30", "31"}); }
// Goes by the item's modality; declaracao attaches it to segment D as the condition for writing
// that record.
bool inss(const ContextoRemessa& c) { return c.modalidade == "34"; }

// What the item pays once its additions are taken off.
Money valorLiquido(const ContextoRemessa& c) { return c.valores.valorPago - c.valores.acrescimos; }
// The amount of segments A and D. valorDoLote adds the same valorLiquido to the lot, so records
// and trailer agree: paid 1,050.00 with additions of 50.00 gives 1,000.00 in both places.
FieldValue liquido(const ContextoRemessa& c) { return FieldValue(valorLiquido(c)); }
// A slip carries its deductions or, without them, its additions; never both.
FieldValue deducoesJ(const ContextoRemessa& c) {
    // A negative total of deductions is written as zero, never with a sign.
    return FieldValue(c.valores.deducoes > Money() ? c.valores.deducoes : Money());
}
FieldValue acrescimosJ(const ContextoRemessa& c) {
    // Tests the deductions exactly as deducoesJ does, which keeps the two fields exclusive.
    // Deductions of 10.00 and additions of 5.00 write 10.00 at 117-129 and zero at 132-144;
    // without the deductions, 5.00 goes to 132-144.
    const bool so = !(c.valores.deducoes > Money()) && c.valores.acrescimos > Money();
    return FieldValue(so ? c.valores.acrescimos : Money());
}

// Every record begins with the bank's code.
R doBanco(const R& registro) { return substitui(registro, {F(1, 3, "codigo_banco", N, "399")}); }

// Positions 18-72 of the file header; the lot header takes the account's digit as its first character.
std::vector<F> empresa(bool lote) {
    // The fields run on from 18 to 72 with no gap, so the company block of the generic header is
    // replaced whole. Both headers share it, and a changed position here moves in both.
    return {
        F(18, 18, "tipo_inscricao_empresa", N, "2"),
        F(19, 32, "cnpj_empresa", N, {number14}, valores::parametro("cnpj_empresa")),
        F(33, 38, "identificacao_empresa", N, valores::parametro("identificacao_empresa")),
        F(39, 52, Blanks),
        F(53, 57, "codigo_agencia", N, valores::parametro("codigo_agencia")),
        F(58, 58, Blanks),
        F(59, 70, "numero_conta_HSBC", N, valores::parametro("numero_conta_HSBC")),
        lote ? F(71, 71, "digito_conta_HSBC", X, {charAt(1), upper}, valores::parametro("digito_conta_HSBC"))
             : F(71, 71, "digito_conta_HSBC", X, {upper}, valores::parametro("digito_conta_HSBC")),
        F(72, 72, Blanks),
    };
}

// Takes the list by value, so the caller's block is left as it was, and puts each header's own
// fields after the shared company block.
std::vector<F> mais(std::vector<F> campos, std::initializer_list<F> outros) {
    campos.insert(campos.end(), outros);
    return campos;
}

R headerArquivo(const cnab240::Registros& g) {
    // Substitution works from the inside out: the company block and the header's own fields go
    // over the generic record first, then doBanco sets positions 1-3.
    return doBanco(substitui(g.headerArquivo, mais(empresa(false), {
        F(164, 166, "versao_leiaute", N, "020"),
        F(167, 171, "densidade_gravacao", N, "01600"),
        F(172, 174, "reservado_banco", X, "CPG"),
        F(175, 177, "ano_2000", X, "Y2K"),
        F(178, 240, Blanks),
    })));
}

R headerLote(const cnab240::Registros& g) {
    return doBanco(substitui(g.headerLote, mais(empresa(true), {
        // A boleto lot states "01" whatever its purpose.
        F(10, 11, "finalidade_doc", N, [](const ContextoRemessa& c) {
            // A lot that is not of boletos states the purpose it was grouped by, the one its items
            // were selected with.
            return FieldValue(loteBoleto(c) ? std::string("01") : c.lote.finalidade);
        }),
        F(223, 223, "indicativo", X, "N"),
        F(224, 240, Blanks),
    })));
}

// Modalities "05", "07" and "34" name no agency; "02" and "34" no account, "07" the bank's own filler.
FieldValue agenciaA(const ContextoRemessa& c) {
    // Five zeros fill 24-28 exactly. This set differs from those of contaA: "05" loses its agency
    // but keeps the real account and digit.
    return FieldValue(UmaDe(c.modalidade, {"05", "07", "34"}) ? std::string("00000") : c.s(col.codigo_agencia_fornecedor));
}
// Must keep the same modality sets as digitoContaA, or a filler account would be followed by a
// real digit. "07" gives account "111111111111" with digit "1"; "02" and "34" give zeros with
// digit "0".
FieldValue contaA(const ContextoRemessa& c) {
    if (UmaDe(c.modalidade, {"02", "34"})) return FieldValue("000000000000");
    if (c.modalidade == "07") return FieldValue("111111111111");
    return c.texto(col.conta_corrente_hsbc);
}
FieldValue digitoContaA(const ContextoRemessa& c) {
    if (UmaDe(c.modalidade, {"02", "34"})) return FieldValue("0");
    if (c.modalidade == "07") return FieldValue("1");
    // Trimmed before the cut, so a leading blank is not taken for the digit; a longer value gives
    // its first character and an empty one stays empty.
    return FieldValue(utf8::substr(c.aparado(col.digito_conta_corrente_hsbc), 0, 1));
}

R segmentoA(const cnab240::Registros& g) {
    // The date at 94-101 is the item's due date, and the amount is net of additions. The account
    // block 24-43 is stated piece by piece, since agency, account and digit each depend on the
    // modality.
    return doBanco(substitui(g.segmentoA, {
        F(18, 20, "CODIGO_COMPENSACAO", X, {first(3), upper, folded}, item(col.codigo_compensacao)),
        F(24, 28, "codigo_agencia_fornecedor", N, agenciaA),
        F(29, 29, Blanks),
        F(30, 41, "conta_corrente_HSBC", N, contaA),
        F(42, 42, "digito_conta_corrente_HSBC", X, digitoContaA),
        F(43, 43, Blanks),
        F(campos240::hsbc::DocumentoA, "sequencial_item_pagamento", X, {trimmed}, item(col.sequencial_item_pagamento)),
        F(90, 93, Blanks),
        F(94, 101, "DATA_VENCIMENTO_SEM_FORMATO", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(102, 104, "moeda", X, "R$"),
        F(105, 121, Blanks),
        F(campos240::hsbc::ValorA, "valor_liquido", Cents, liquido),
        F(135, 135, "indicativo", X, "N"),
        F(136, 229, Blanks),
    }));
}

R segmentoB(const cnab240::Registros& g) {
    return doBanco(substitui(g.segmentoB, {
        F(19, 32, "cnpj_favorecido", N, {number14}, item(col.cnpj_favorecido)),
        // The postal code as stored ("80010-010"): the five digits, then the three after the dash.
        F(118, 122, "CEP_FORNECEDOR", X, {first(5), upper}, item(col.cep_fornecedor)),
        F(123, 125, "CEP_FORNECEDOR_complemento", X, {upper}, [](const ContextoRemessa& c) {
            // The offset counts from zero and steps over the dash at index 5: "80010-010" gives
            // "010". It relies on the code being stored with that dash.
            return FieldValue(utf8::substr(c.s(col.cep_fornecedor), 6, 3));
        }),
        F(128, 240, Blanks),
    }));
}

// The INSS payment of modality "34", after its segment B.
R segmentoD(const R& b) {
    // Only positions 1-13 still come from segment B; 14 to 240 are all stated here. A change to
    // the later fields of segment B therefore does not reach this record.
    R d = substitui(b, {
        F(14, 14, "segmento", X, "D"),
        F(15, 39, Blanks),
        F(40, 53, "cnpj_favorecido", N, {number14}, item(col.cnpj_favorecido)),
        F(54, 57, "CODIGO_PARAMETRO_PAG_INSS", N, item(col.codigo_parametro_pag_inss)),
        F(58, 63, "competencia", N, [](const ContextoRemessa& c) {
            // Skips the two digits of the day and keeps month and year: a date held as "15032024"
            // gives "032024".
            return FieldValue(utf8::substr(c.s(col.data_vencimento), 2, 6));
        }),
        F(64, 78, "valor_liquido", Cents, liquido),
        F(79, 93, "outras_entidades", N, "000000000000000"),
        F(94, 108, "acrescimos", Cents, acrescimos),
        F(109, 240, Blanks),
    });
    // Named apart from the segment B it was built from, so the two records can be told from each
    // other.
    d.name = "segmento D";
    return d;
}

R segmentoJ(const cnab240::Registros& g) {
    // From 100 on, amounts sit in slots of fifteen positions, two blanks and then thirteen digits:
    // 100-101 with 102-114, 115-116 with 117-129. Thirteen digits in cents reach
    // 99,999,999,999.99, and widening an amount means taking its blanks away.
    return doBanco(substitui(g.segmentoJ, {
        F(18, 20, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
        F(21, 21, "moeda", N, "9"),
        // As it is: without a digit the record is one character short, which the file check reports.
        F(22, 22, "DIGITO_CODIGO_BARRA", Unfilled, {charAt(1)}, item(col.digito_codigo_barra)),
        F(23, 26, "fator_vencimento", N, item(col.fator_vencimento)),
        F(27, 36, "valor_documento", Cents, montante(col.valor_documento)),
        F(37, 61, "campo_livre", X, {folded, upper}, item(col.campo_livre)),
        F(92, 99, "DATA_VENCIMENTO", N, item(col.data_vencimento)),
        F(100, 101, Blanks),
        F(102, 114, "valor_documento_calculado", Cents, valorDocumento),
        F(115, 116, Blanks),
        F(117, 129, "deducoes", Cents, deducoesJ),
        F(130, 131, Blanks),
        F(132, 144, "acrescimos", Cents, acrescimosJ),
        F(153, 154, Blanks),
        F(campos240::hsbc::ValorJ, "valor_documento_pago", Cents, montante(col.valor_documento)),
        F(168, 169, Blanks),
        F(170, 182, "quantidade_moeda", N, "0"),
        F(campos240::DocumentoJ, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento)),
        F(203, 224, Blanks),
        F(225, 225, "indicativo", X, "N"),
        F(226, 240, Blanks),
    }));
}

R trailerLote(const cnab240::Registros& g) {
    // The total at 27-41 is the running counter of the lot, so it is right only once the lot's
    // items have been added.
    return doBanco(substitui(g.trailerLote, {
        F(24, 26, Blanks),
        F(27, 41, "valor_total_lote", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.totalLote); }),
        F(42, 42, Blanks),
        // Zeros in a boleto lot, blanks in any other.
        F(43, 57, "quantidade_moeda", X, [](const ContextoRemessa& c) {
            // The field is X because it needs both forms: an empty value stays blank here, while
            // under a numeric picture it would be filled with zeros.
            return FieldValue(loteBoleto(c) ? "000000000000000" : "");
        }),
        F(58, 240, Blanks),
    }));
}

R trailerArquivo(const cnab240::Registros& g) { return doBanco(substitui(g.trailerArquivo, {F(30, 240, Blanks)})); }

// Owns the finished records. declaracao hands out pointers to these members, so the object must
// outlive every use of the declaration.
struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoB, segmentoD, segmentoJ, trailerLote, trailerArquivo;
};

const Registros& registros() {
    // Built once, on the first call. Segment D is derived from segment B and so has to be made
    // before B is moved into the result.
    static const Registros r = [] {
        const cnab240::Registros& g = cnab240::registrosGenericos();
        R b = segmentoB(g);
        R d = segmentoD(b);
        return Registros{headerArquivo(g), headerLote(g), segmentoA(g), std::move(b), std::move(d), segmentoJ(g),
                         trailerLote(g),   trailerArquivo(g)};
    }();
    return r;
}

// The checks add up rather than exclude each other. Modality "03" to bank 399 with purpose "10"
// goes through bank, account and own number; with purpose "50" the last is skipped. A boleto has
// its account and portfolio checked only when the payee's bank is 399.
void verifica(const ContextoRemessa& c, const Verificacao& v) {
    const std::string& m = c.modalidade;
    // Compares the bank as a number, so the way its code is padded does not matter.
    const bool banco399 = NumeroBanco(c.s(col.codigo_banco_fornecedor)) == kHSBC;
    if (UmaDe(m, {"01", "02", "03", "05", "07", "30", "31", "34"})) v.bancoFornecedor();
    if (UmaDe(m, {"01", "30", "31"}) && banco399) v.contaCompleta(false);
    if (m == "02") v.agencia(false);
    if (m == "03") v.contaCompleta(false);
    if (UmaDe(m, {"30", "31"}) && banco399) v.carteira("30 ou 31");
    // As the bank's unit has it: a DOC to HSBC other than purpose 50 needs its own number.
    if (m == "03" && banco399 && c.aparado(col.finalidade_doc) != "50") v.nossoNumero();
}

// A boleto lot sums what the slips are worth; any other lot what its credits pay net.
Money valorDoLote(const ContextoRemessa& c) { return loteBoleto(c) ? c.valores.valorDocumento : valorLiquido(c); }
// Feeds the run's total, which is gross while the lot's is net: an item paid at 1,050.00 with
// additions of 50.00 adds 1,050.00 here and 1,000.00 to its lot.
Money valorPago(const ContextoRemessa& c) { return c.valores.valorPago; }

}  // namespace

// The names in camposValorLote are field names of the records: "valor_liquido" in segments A and
// D, "valor_documento_pago" in J. Renaming a field there means renaming it here.
const DeclaracaoLotes& declaracao() {
    static const DeclaracaoLotes d = [] {
        const Registros& r = registros();
        // The pointers stay valid after the lambda returns because they lead into the static
        // object of registros(). The modality entry without codes serves the lots that are not
        // "30" or "31".
        return DeclaracaoLotes{
            .tag = "/*PRG #7325*/",
            .regra = RegraValores::PagFor,
            .headerArquivo = &r.headerArquivo,
            .headerLote = &r.headerLote,
            .trailerLote = &r.trailerLote,
            .trailerArquivo = &r.trailerArquivo,
            .modalidades = {
                {.codigos = {"30", "31"}, .versao = "020", .segmentos = {{&r.segmentoJ}}},
                {.versao = "020", .segmentos = {{&r.segmentoA}, {&r.segmentoB}, {&r.segmentoD, inss}}},
            },
            .consulta = {.modalidade = "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ",
                         .finalidade = "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC",
                         .semFinalidade = "WHERE V.FINALIDADE_DOC is null",
                         .finalidadePrimeiro = true},
            .verifica = verifica,
            .valorDoLote = valorDoLote,
            .valorGerado = valorPago,
            .confereValor = true,
            .itemUmRegistro = true,
            .verificaDocumento = true,
            .capturaFalhaEscrita = false,
            .camposValorLote = {"valor_liquido", "valor_documento_pago"},
        };
    }();
    return d;
}

}  // namespace darvo::fin::hsbc
