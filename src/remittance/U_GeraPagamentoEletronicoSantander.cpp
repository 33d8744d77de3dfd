// Santander remittance: its checks, its modality table and its records, made from the CNAB 240 family's with the
// fields Santander states otherwise. Writing the lots is the lot writer's; the run is the common pipeline.
#include "remittance/U_GeraPagamentoEletronicoSantander.h"

#include <cstdint>

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

namespace santander {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::substitui;

namespace {

// Records do not take this field directly; they receive it through comBanco.
F banco() { return F(1, 3, "codigo_banco", N, "033"); }

// A record of the family with Santander's bank code and its own fields in place.
R comBanco(const R& registro, std::vector<F> campos) {
    // The bank code is added to whatever the caller states, so no list below has to mention it. An
    // empty list is valid and gives the family's record with only the bank changed, as the lot
    // trailer uses it.
    campos.push_back(banco());
    return substitui(registro, campos);
}

FieldValue horaHHMM(const ContextoRemessa& c) {
    // Hours times 100 plus minutes gives the four digits of the field as one number: 14:30 becomes
    // 1430 and 09:05 becomes 905. Seconds are dropped.
    const auto t = timeOf(c.agora);
    return FieldValue(t.hours().count() * 100 + t.minutes().count());
}

// The item's number as the bank returns it: first 20, upper, then folded.
F numeroItem(int de, int ate) {
    // Segments J, I, O and N place this in 20 columns each, which is why the cut is at 20. Segment
    // A does not use it: there the number is only trimmed, without the upper-casing and folding.
    return F(de, ate, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento));
}
F identificacaoEmpresa(int de, int ate) {
    // In segments J, I, O and N this field follows the item's number directly and is also 20
    // columns wide, so moving one of the pair means moving the other.
    return F(de, ate, "identificacao_empresa", N, valores::parametro("identificacao_empresa"));
}

// The agreement code is the bank, the agency and the company's twelve digits; bank and agency are in the header
// already, so a segment I carries its last nine digits.
FieldValue convenioNoveDigitos(const ContextoRemessa& c) {
    // Separators are removed before counting, so that the last nine are digits whatever the
    // punctuation of the parameter. From "00331234000123456789" the field receives "123456789". A
    // code with nine digits or fewer is written whole, which also keeps the subtraction in substr
    // from going below zero.
    const std::string d = ApenasDigitos(c.parametro("codigo_convenio_santander"));
    return FieldValue(d.size() > 9 ? d.substr(d.size() - 9) : d);
}

// The company's account in both headers (positions 33-72 beyond what the family writes alike).
std::vector<F> contaEmpresa() {
    // Both headers start from this list and add their own fields to it. Positions such as 53-57
    // and 59-70 are not stated, so they stay as the family's headers have them. A change here
    // alters the file header and the lot header together.
    return {F(33, 52, "codigo_convenio_santander", N, valores::parametro("codigo_convenio_santander")),
            F(58, 58, "digito_agencia", N, {charAt(1), upper}, valores::parametro("digito_agencia")),
            F(71, 71, "digito_conta", N, {charAt(1), upper}, valores::parametro("digito_conta")),
            F(72, 72, Blanks)};
}

R headerArquivo() {
    std::vector<F> v = contaEmpresa();
    // From 164 on nothing is left to the family: version, density and the blanks at 172-240 cover
    // the rest of the record.
    v.insert(v.end(), {F(103, 132, "nome_banco", X, "Banco Santander"), F(164, 166, "versao_leiaute", N, "060"),
                       F(167, 171, "densidade", N, "00000"), F(172, 240, Blanks)});
    return comBanco(cnab240::registrosGenericos().headerArquivo, std::move(v));
}

R headerLote() {
    std::vector<F> v = contaEmpresa();
    // The address number goes out as zeros and the 15 columns after it as blanks, instead of what
    // the family's lot header would write there.
    v.insert(v.end(), {F(173, 177, "numero_endereco", N, "00000"), F(178, 192, Blanks), F(223, 240, Blanks)});
    return comBanco(cnab240::registrosGenericos().headerLote, std::move(v));
}

R segmentoA() {
    // The agency has all five columns of 24-28 and the account all twelve of 30-41, with 29 blank
    // between them. The payment date at 94-101 is read from the item's own column, whereas
    // segments I, N and O take theirs from dataPagamentoDDMMYYYY. The paid value stands at
    // 163-177.
    return comBanco(cnab240::registrosGenericos().segmentoA, {
        F(24, 28, "codigo_agencia_fornecedor", N, {first(5)}, item(col.codigo_agencia_fornecedor)),
        F(29, 29, Blanks),
        F(30, 41, "conta_corrente", N, {first(12)}, item(col.conta_corrente)),
        F(campos240::DocumentoA, "sequencial_item_pagamento", X, {trimmed}, item(col.sequencial_item_pagamento)),
        F(94, 101, "data_pagamento_sem_formato", N, dataDDMMYYYY(col.data_pagamento_sem_formato)),
        F(135, 154, "nosso_numero", N, item(col.nosso_numero)),
        F(163, 177, "valor_real", Amount, valorPago),
        F(178, 217, "OBSERVACAO_PAGFOR", X, {first(40)}, item(col.observacao_pagfor)),
        F(218, 229, Blanks),
    });
}

R segmentoB() {
    // This record follows segment A in the credit lots and segment N in the tax lots. A field
    // changed here for one of them changes the other as well.
    return comBanco(cnab240::registrosGenericos().segmentoB, {
        F(136, 150, "valor_documento", Amount, valorDocumento),
        F(166, 180, "DESCONTO", Amount, montante(col.desconto)),
        F(196, 210, "MULTA", Amount, montante(col.multa)),
        F(211, 214, "hora_geracao", N, horaHHMM),
        F(215, 225, Blanks),
        F(226, 229, "codigo_historico", N, "0183"),
        F(230, 230, "aviso", N, "0"),
        F(231, 240, Blanks),
    });
}

R segmentoJ() {
    // Discount and addition are written as zeros and the document value goes to 168-182. Date and
    // name come from the item's columns, and the bar code is cut to the 44 columns of 18-61.
    return comBanco(cnab240::registrosGenericos().segmentoJ, {
        F(18, 61, "CODIGO_BARRA_BOLETO", N, {first(44)}, item(col.codigo_barra_boleto)),
        F(62, 91, "razao_social_favorecido", X, {first(30)}, item(col.razao_social_favorecido)),
        F(92, 99, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(115, 129, "desconto", N, "0"),
        F(130, 144, "acrescimo", N, "0"),
        F(145, 152, "data_pagamento_sem_formato", N, dataDDMMYYYY(col.data_pagamento_sem_formato)),
        F(168, 182, "valor_documento", Amount, valorDocumento),
        numeroItem(183, 202),
        identificacaoEmpresa(203, 222),
        F(223, 240, Blanks),
    });
}

R segmentoI() {
    std::vector<F> v = cnab240::inicio("I");
    v.insert(v.end(), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 32, Blanks),
        F(33, 72, "razao_social_empresa", X, {first(40), upper, folded}, valores::parametro("razao_social_empresa")),
        F(73, 112, "finalidade", X, "OCT identificada"),
        F(113, 127, "valor_documento", Amount, valorDocumento),
        F(128, 135, "data_pagamento", N, dataPagamentoDDMMYYYY),
        numeroItem(136, 155),
        identificacaoEmpresa(156, 175),
        F(176, 184, "codigo_convenio_santander", N, convenioNoveDigitos),
        F(185, 240, Blanks),
    });
    // The record passes through comBanco with no further fields only to have the bank code in its
    // opening fields replaced.
    return comBanco(R{"segmento I", 1, 240, std::move(v)}, {});
}

R segmentoO() {
    // The amount is not in this list, so it remains the family's field. The item's number and the
    // company's identification take 123-162, two blocks of 20 columns.
    return comBanco(cnab240::registrosGenericos().segmentoO, {
        F(18, 61, "CODIGO_BARRA_BOLETO", N, {first(44)}, item(col.codigo_barra_boleto)),
        F(62, 91, "nome_contribuinte", X, {first(30)}, item(col.nome_contribuinte)),
        F(92, 99, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(100, 107, "data_pagamento", N, dataPagamentoDDMMYYYY),
        numeroItem(123, 142),
        identificacaoEmpresa(143, 162),
    });
}

// The share of the gross revenue, in ten-thousandths, rounded half to even; no revenue writes zeros.
FieldValue percentualReceita(const ContextoRemessa& c) {
    // Inside this namespace the name finds this function before one of the same name brought in by
    // the using directives, so the "18" layout below uses this rounding.
    const Money receita = c.montante(col.valor_receita_bruta_acumulada);
    // This return also guards the division further down, where the revenue is the divisor.
    if (receita.isZero()) return FieldValue("");
    // The product is formed in 128 bits because a large amount times 10000 may not fit in 64. Both
    // amounts are in the same unit, which cancels out: 150.00 over 10000.00 gives 150, that is
    // 1.50 percent.
    __int128 num = static_cast<__int128>(c.valores.valorDocumento.units()) * 10000;
    __int128 den = receita.units();
    // A negative revenue passes its sign to the numerator. The comparison of the remainder with
    // the divisor needs a divisor above zero.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const int sinal = num < 0 ? -1 : 1;
    // Integer division drops the fraction towards zero, so q may be one short in size; the
    // remainder decides.
    __int128 q = num / den;
    // The remainder has the sign of num; multiplying by sinal makes it positive. It is doubled so
    // that it can be compared with the whole divisor instead of a half that might not be an
    // integer.
    const __int128 resto = (num % den) * sinal * 2;
    // An exact half moves q only when q is odd. With a revenue of 20000 units, a value of 5 gives
    // 2.5 and stays at 2, while 7 gives 3.5 and goes to 4. Adding sinal moves q away from zero for
    // negative results as well.
    if (resto > den || (resto == den && q % 2 != 0)) q += sinal;
    return FieldValue(static_cast<std::int64_t>(q));
}

// Position 162 of a vehicle tax: "5", or for "25" (licensing) the first character of the installment.
FieldValue cotaVeiculo(const ContextoRemessa& c) {
    // "25" shares its layout with "24", "26" and "27", so the difference has to be made here and
    // not in the choice of variant.
    if (c.lote.modalidade == "25") return FieldValue(utf8::substr(c.s(col.numero_parcela_notificacao), 0, 1));
    return FieldValue("5");
}

// Positions 135-230 of a segment N by the lot's modality (133-134).
std::size_t varianteN(const BlockKeys& k) {
    // The numbers are positions in tributoN(), where the GPS layout comes first and DARF second,
    // so "17" is 0 and "16" is 1. The last return, 5, is one past the last layout. The codes that
    // declaracao() gives to segment N are all named above it, and a new one must be added in both
    // places.
    const std::string_view m = k[0];
    if (m == "17") return 0;
    if (m == "16") return 1;
    if (m == "18") return 2;
    if (m == "22" || m == "23") return 3;
    if (m == "24" || m == "25" || m == "26" || m == "27") return 4;
    return 5;
}

const B& tributoN() {
    // Each layout fills 135-230 completely, and all but the vehicle one state the paid value. "16"
    // writes zeros at 175-189 and the additions as one amount at 190-204, while "18", "22" and
    // "23" state fine and interest in separate fields. The last two of those give them 14 columns
    // each instead of 15.
    static const B b{
        {R{"N1 (17)", 135, 230, {
             F(135, 140, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(141, 155, "valor_pago", Amount, valorPago),
             F(156, 170, "acrescimos", Amount, acrescimos),
             F(171, 185, "zeros", N, "0"),
             F(186, 230, Blanks),
         }},
         R{"N2 (16)", 135, 230, {
             F(135, 142, "data_pagamento", N, dataPagamentoDDMMYYYY),
             F(143, 159, "numero_referencia_tributo", N, {first(17)}, item(col.numero_referencia_tributo)),
             F(160, 174, "valor_pago", Amount, valorPago),
             F(175, 189, "zeros", N, "0"),
             F(190, 204, "acrescimos", Amount, acrescimos),
             F(205, 212, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
             F(213, 230, Blanks),
         }},
         R{"N3 (18)", 135, 230, {
             F(135, 142, "data_pagamento", N, dataPagamentoDDMMYYYY),
             F(143, 157, "valor_receita_bruta_acumulada", Amount, montante(col.valor_receita_bruta_acumulada)),
             F(158, 164, "percentual_receita", N, percentualReceita),
             F(165, 179, "valor_pago", Amount, valorPago),
             F(180, 194, "MULTA", Amount, montante(col.multa)),
             F(195, 209, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(210, 230, Blanks),
         }},
         R{"N5 (22, 23)", 135, 230, {
             F(135, 142, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
             F(143, 154, "inscricao_estadual_tributo", N, {digits, first(12)}, item(col.inscricao_estadual_tributo)),
             F(155, 167, "codigo_divida_ativa", N, {digits, first(13)}, item(col.codigo_divida_ativa)),
             F(168, 173, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(174, 186, "numero_parcela_notificacao", N, {digits, first(13)}, item(col.numero_parcela_notificacao)),
             F(187, 201, "valor_pago", Amount, valorPago),
             F(202, 215, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(216, 229, "MULTA", Amount, montante(col.multa)),
             F(230, 230, Blanks),
         }},
         R{"IPVA, licenciamento, DPVAT (24-27)", 135, 230, {
             F(135, 138, "exercicio", N, {first(4)}, item(col.exercicio)),
             F(139, 147, "renavam", N, {digits, first(9)}, item(col.renavam)),
             F(148, 149, "unidade_federativa", X, {first(2)}, item(col.unidade_federativa)),
             F(150, 154, "codigo_municipio", N, {digits, first(5)}, item(col.codigo_municipio)),
             F(155, 161, "placa", N, {digits, first(7)}, item(col.placa)),
             F(162, 162, "opcao_pagamento", X, cotaVeiculo),
             F(163, 163, "opcao_retirada", X,
               [](const ContextoRemessa& c) { return FieldValue(c.lote.modalidade == "26" ? "1" : ""); }),
             F(164, 175, "novo_renavam", N, {digits, first(12)}, item(col.novo_renavam)),
             F(176, 230, Blanks),
         }}},
        {133},
        varianteN};
    return b;
}

R segmentoN() {
    // The field at 133-134 is more than output: tributoN() has 133 as its key, so the layout of
    // 135-230 depends on what is written there. It must hold the lot's modality exactly as
    // varianteN compares it.
    return comBanco(cnab240::registrosGenericos().segmentoN, {
        numeroItem(18, 37),
        identificacaoEmpresa(38, 57),
        F(58, 87, "nome_contribuinte", X, {first(30)}, item(col.nome_contribuinte)),
        // A GPS (17) takes the digits of the contributor's type first.
        F(117, 118, "tipo_contribuinte", N, [](const ContextoRemessa& c) {
            // The order matters for "17": the other characters are removed before the cut, so
            // "A12" gives "12". For the other modalities the first two characters are taken as
            // they stand, "A1" in the same case.
            const std::string t = c.s(col.tipo_contribuinte);
            return FieldValue(utf8::substr(c.lote.modalidade == "17" ? ApenasDigitos(t) : t, 0, 2));
        }),
        F(133, 134, "modalidade_pagamento", X, modalidadeLote),
        F(135, 230, "tributo", tributoN()),
    });
}

// The functions are called with their namespace because each member has the name of the function
// that builds it; unqualified, the name inside the struct would mean the member itself.
struct Registros {
    R headerArquivo = santander::headerArquivo();
    R headerLote = santander::headerLote();
    R segmentoA = santander::segmentoA();
    R segmentoB = santander::segmentoB();
    R segmentoJ = santander::segmentoJ();
    R segmentoI = santander::segmentoI();
    R segmentoN = santander::segmentoN();
    R segmentoO = santander::segmentoO();
    // Apart from the bank code, the lot trailer is the family's own.
    R trailerLote = comBanco(cnab240::registrosGenericos().trailerLote, {});
    R trailerArquivo = comBanco(cnab240::registrosGenericos().trailerArquivo, {F(30, 240, Blanks)});
};

// An item adds its paid value to ValorGerado only when its modality writes its records.
Money valorGerado(const ContextoRemessa& c) {
    // Asks the finished table whether the lot's modality has records, which keeps the total in
    // step with the rows below without a second list of codes. It runs per item, after the table
    // exists; calling it while declaracao() is still building its static object would enter that
    // initialization again.
    return declaracao().escreve(c.lote.modalidade) ? c.valores.valorPago : Money();
}

}  // namespace

const DeclaracaoLotes& declaracao() {
    // Declared before d because d holds pointers to its members. Statics are destroyed in reverse
    // order, so the records also outlive the table that points to them.
    static const Registros r;
    // The lots differ by row: credits write A and B, bills J and the family's J-52 unchanged, "35"
    // only I, taxes N and B, and "11" only O. In the query pieces the purpose clause opens with
    // WHERE and the modality clause with AND, so the purpose has to come first, which
    // finalidadePrimeiro states; changing one without the other breaks the SQL. A code added to a
    // row is counted by valorGerado from then on.
    static const DeclaracaoLotes d{
        .tag = "/*PRG #7990*/",
        .regra = RegraValores::PagForIntegral,
        .headerArquivo = &r.headerArquivo,
        .headerLote = &r.headerLote,
        .trailerLote = &r.trailerLote,
        .trailerArquivo = &r.trailerArquivo,
        .modalidades = {
            {.codigos = {"01", "03", "05", "10", "20"}, .versao = "031", .segmentos = {{&r.segmentoA}, {&r.segmentoB}}},
            {.codigos = {"30", "31"}, .versao = "030",
             .segmentos = {{&r.segmentoJ}, {&cnab240::registrosGenericos().segmentoJ52}}},
            {.codigos = {"35"}, .versao = "030", .segmentos = {{&r.segmentoI}}},
            {.codigos = {"17", "16", "18", "22", "23", "24", "25", "26", "27"}, .versao = "010",
             .segmentos = {{&r.segmentoN}, {&r.segmentoB}}},
            {.codigos = {"11"}, .versao = "010", .segmentos = {{&r.segmentoO}}},
        },
        .consulta = {.modalidade = "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ",
                     .finalidade = "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC             ",
                     .semFinalidade = "WHERE V.FINALIDADE_DOC is null ",
                     .finalidadePrimeiro = true},
        .verifica = VerificaLancamentoServicoLinha,
        .valorGerado = valorGerado,
        .confereValor = true,
        .verificaDocumento = true,
        .headerLoteNoPrimeiroItem = true,
        .modalidadeDepois = true,
        .extensao = ".TXT",
        .sufixoGerado = " gerado!",
        .logSemBranco = true,
        .camposValorLote = {"valor_pagamento", "valor_documento"},
    };
    return d;
}

}  // namespace santander

}  // namespace darvo::fin
