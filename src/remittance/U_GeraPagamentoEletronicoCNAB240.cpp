// FEBRABAN CNAB 240 remittance: its checks, its modality table and its records. Writing the lots is
// the lot writer's (EscritorLotes); the run is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"

#include <algorithm>
#include <initializer_list>

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

namespace cnab240 {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;

namespace {

// 7 October 1997 as a day number (days since 30/12/1899).
constexpr int kBaseFator = 35710;

// The account-credit modalities (segments A and B, and those of the family that write none): their lot header
// carries "01" as its form of entry.
const std::initializer_list<std::string_view> kCreditoEmConta = {"01", "02", "03", "05", "41", "43", "44", "45", "47"};

// The bank code is read from the run's parameters when a record is written, so the shared records
// hold no bank of their own; comBanco swaps this field for a fixed code.
FieldValue codigoBanco(const ContextoRemessa& c) { return FieldValue(c.parametro("codigo_banco")); }
// Interest and other-entity amounts go out as one sum where the layout has a single charges field:
// the DARF, the DARF Simples and the GARE. The GPS has a separate field for valor_outras_entidades
// and does not use this.
FieldValue moraEOutras(const ContextoRemessa& c) {
    return FieldValue(c.montante(col.valor_mora) + c.montante(col.valor_outras_entidades));
}

}  // namespace

// The code grows strictly left to right, so the order of the calls is the layout: bank 3, currency
// digit 1, check digit 1, factor 4, amount 10, free field 25, which add up to 44. A changed width
// or a moved call shifts everything after it.
std::string CodigoBarras(const ContextoRemessa& c, Coluna vencimentoDoFator) {
    const Money valorDoc = c.montante(col.valor_documento);
    std::string code;
    // Each piece goes through the same formatting as a record field, with its own width, picture
    // and text operations, and is appended to the code under construction.
    auto campo = [&code](int largura, Picture p, std::initializer_list<TextOp> ops, const FieldValue& v) {
        detail::appendField(code, "codigo_barras", largura, p, std::vector<TextOp>(ops), v);
    };
    campo(3, N, {}, c.s(col.codigo_banco_fornecedor));
    code += "9";
    // A slip with an amount already has its check digit and factor, and they are copied as they
    // came. Recomputing only one of the three values here would leave the digit out of step with
    // the rest of the code.
    if (!valorDoc.isZero()) {
        campo(1, N, {charAt(1)}, c.s(col.digito_codigo_barra));
        campo(4, N, {}, c.s(col.fator_vencimento));
        campo(10, Amount, {}, valorDoc);
    } else {
        // A zero holds the place of the check digit, which can only be worked out once the amount
        // and the free field have been appended.
        code += "0";
        const db::Field& vencimento = c[vencimentoDoFator];
        // A null due date passes an empty value on, so no factor is computed from a date that is
        // not there. For 1 March 2025 the factor is 1007.
        campo(4, N, {}, vencimento.isNull() ? FieldValue() : FieldValue(FatorVencimento(vencimento.asDate())));
        // With no amount on the slip, the code carries valor_bruto instead of valor_documento.
        campo(10, Amount, {}, c.montante(col.valor_bruto));
    }
    campo(25, X, {folded, upper}, c.s(col.campo_livre));
    // This has to stay after the free field, because the digit depends on the complete code. Index
    // 4 is the fifth character, the zero reserved above; the size test keeps the write inside the
    // string. Slips with an amount skip this step and keep their own digit.
    if (valorDoc.isZero() && code.size() > 4) code[4] = static_cast<char>('0' + DigitoCodigoBarras(code));
    return code;
}

namespace {

// Joins the leading fields, which several records share, to the fields of one record and gives the
// result the full width of 1 to 240. The two parts must follow each other in ascending position,
// since substitui finds its insertion points by that order.
R registro(std::string nome, std::vector<F> campos, std::initializer_list<F> resto) {
    campos.insert(campos.end(), resto);
    return R{std::move(nome), 1, 240, std::move(campos)};
}

// Positions 18-72 of the file header; the lot header gives the agreement code another picture.
std::vector<F> empresa(bool lote) {
    // Both headers share these positions, so a change here reaches the file header and every lot
    // header. Only 33-52 depends on the flag.
    std::vector<F> v{
        F(18, 18, "tipo_inscricao_empresa", N, [](const ContextoRemessa& c) {
            // A parameter that does not read as a number gives an empty value, so the optional is
            // not dereferenced when it holds nothing.
            const auto n = NumeroBanco(c.parametro("tipo_inscricao_empresa"));
            return FieldValue(n ? std::to_string(*n) : std::string());
        }),
        F(19, 32, "cnpj_empresa", N, {cnpj, first(14)}, valores::parametro("cnpj_empresa"))};
    // In the lot header the agreement code is nine digits in 33-41 followed by eleven blanks; in
    // the file header it is text across all twenty positions, 33-52. Both forms end at 52, so the
    // branch fields that follow keep their place.
    if (lote) {
        v.push_back(F(33, 41, "codigo_convenio_pagamento", N, {first(9)}, valores::parametro("codigo_convenio_pagamento")));
        v.push_back(F(42, 52, Blanks));
    } else {
        v.push_back(F(33, 52, "codigo_convenio_pagamento", X, valores::parametro("codigo_convenio_pagamento")));
    }
    v.push_back(F(53, 57, "codigo_agencia", N, {first(5)}, valores::parametro("codigo_agencia")));
    v.push_back(F(58, 58, "digito_agencia", X, {charAt(1)}, valores::parametro("digito_agencia")));
    v.push_back(F(59, 70, "numero_conta", N, {first(12)}, valores::parametro("numero_conta")));
    // The account's check digit may have two characters in a single parameter: the first goes to
    // 71 and the second to 72. With "X1", 71 gets X and 72 gets 1.
    v.push_back(F(71, 71, "digito_conta", X, {charAt(1), upper}, valores::parametro("digito_conta")));
    v.push_back(F(72, 72, "digito_conta_2", X, {charAt(2), upper}, valores::parametro("digito_conta")));
    return v;
}

// The file header carries lot 0000 and record type 0, the counterpart of lot 9999 and type 9 in
// trailerArquivo. Its fields run without a gap from 1 to 240, so widening one means narrowing its
// neighbour.
R headerArquivo() {
    std::vector<F> v{F(campos240::CodigoBanco, "codigo_banco", N, codigoBanco), F(4, 7, "lote", N, "0000"),
                     F(campos240::TipoRegistro, "tipo_registro", N, "0"), F(9, 17, Blanks)};
    for (F& f : empresa(false)) v.push_back(std::move(f));
    return registro("header arquivo", std::move(v), {
        F(73, 102, "razao_social_empresa", X, {first(30), upper, folded}, valores::parametro("razao_social_empresa")),
        F(103, 132, "BANCO", X, {first(30), upper, folded}, valores::parametro("BANCO")),
        F(133, 142, Blanks),
        F(143, 143, "codigo_remessa", N, "1"),
        F(144, 151, "data_geracao", N, valores::hoje("ddmmyyyy")),
        F(152, 157, "hora_geracao", N, valores::horaHHMMSS),
        F(158, 163, "numero_pagamento", N, valores::pagamento("numero_pagamento")),
        F(164, 166, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", N, valores::parametro("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")),
        F(167, 171, "DENSIDADE_GRAVACAO_PAGFOR", N, valores::parametro("DENSIDADE_GRAVACAO_PAGFOR")),
        F(172, 191, "pix", X, [](const ContextoRemessa& c) {
            // NumeroBanco gives an optional, and an empty one is not equal to 1, so a missing or
            // non-numeric REMESSA_PIX leaves 172-191 blank just as any number other than 1 does.
            const auto pix = NumeroBanco(c.pagamento("REMESSA_PIX"));
            return FieldValue(pix == 1 ? "PIX" : "");
        }),
        F(192, 240, Blanks),
    });
}

// The purpose, modality and version come from the current lot in the context, so one declaration
// serves every row of the modality table; the version is the one that table states, fixed or
// through versaoCredito.
R headerLote() {
    std::vector<F> v{F(campos240::CodigoBanco, "codigo_banco", N, codigoBanco), F(4, 7, "numero_lote", N, numeroLote),
                     F(campos240::TipoRegistro, "tipo_registro", N, "1"), F(9, 9, "operacao", X, "C"),
                     F(10, 11, "finalidade_doc", N, [](const ContextoRemessa& c) { return FieldValue(c.lote.finalidade); }),
                     F(campos240::FormaLancamento, "modalidade_pagamento", N, modalidadeLote),
                     F(14, 16, "versao_lote", N, [](const ContextoRemessa& c) { return FieldValue(c.lote.versao); }),
                     F(17, 17, Blanks)};
    for (F& f : empresa(true)) v.push_back(std::move(f));
    return registro("header lote", std::move(v), {
        F(73, 102, "razao_social_empresa", X, {first(30), upper, folded}, valores::parametro("razao_social_empresa")),
        F(103, 142, Blanks),
        F(143, 172, "endereco", X, {first(30), upper, folded}, valores::parametro("endereco")),
        F(173, 192, Blanks),
        F(193, 212, "cidade", X, {first(20), upper, folded}, valores::parametro("cidade")),
        F(213, 217, "cep", N, valores::parametro("cep")),
        F(218, 220, "complemento_cep", N, valores::parametro("complemento_cep")),
        F(221, 222, "uf", X, {first(2), upper, folded}, valores::parametro("uf")),
        F(223, 224, "forma_lancamento", X, [](const ContextoRemessa& c) {
            // Tests the lot's modality against the account-credit list: a lot of modality 41
            // writes "01", while a lot of modality 30 leaves 223-224 blank.
            return FieldValue(UmaDe(c.lote.modalidade, kCreditoEmConta) ? "01" : "");
        }),
        F(225, 240, Blanks),
    });
}

// The credit itself: the payee's bank, branch and account, the dates and the amount. Segment B
// follows it in the modality table with the payee's registration and address, so the two describe
// the same item.
R segmentoA() {
    return registro("segmento A", inicio("A"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 20, "CODIGO_COMPENSACAO", N, item(col.codigo_compensacao)),
        F(campos240::BancoFavorecidoA, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
        F(campos240::AgenciaFavorecidoA, "codigo_agencia_fornecedor", N, item(col.codigo_agencia_fornecedor)),
        F(campos240::DigitoAgenciaA, "digito_agencia_fornecedor", X, {charAt(1)}, item(col.digito_agencia_fornecedor)),
        F(campos240::ContaFavorecidoA, "conta_corrente", N, item(col.conta_corrente)),
        F(campos240::DigitoContaA, "digito_conta_corrente", X, {trimmed, charAt(1)}, item(col.digito_conta_corrente)),
        F(43, 43, "digito_conta_corrente_2", X, {trimmed, charAt(2)}, item(col.digito_conta_corrente)),
        F(campos240::FavorecidoA, "razao_social_favorecido", X, {first(30), upper, folded}, item(col.razao_social_favorecido)),
        F(campos240::DocumentoA, "referencia_item", X, referenciaItem),
        F(campos240::DataPagamentoA, "data_pagamento", N, dataPagamentoDDMMYYYY),
        F(102, 104, "moeda", X, "BRL"),
        F(105, 119, "quantidade_moeda", N, "0"),
        F(campos240::ValorPagamentoA, "valor_pagamento", Amount, valorPago),
        F(135, 154, Blanks),
        F(campos240::DataRealA, "data_real", N, "0"),
        F(campos240::ValorRealA, "valor_real", N, "0"),
        F(178, 217, Blanks),
        F(218, 219, "COMP_TIPO_SERVICO", N, item(col.comp_tipo_servico)),
        F(220, 224, "finalidade_doc", N, item(col.finalidade_doc)),
        F(225, 226, "tipo_conta", X, [](const ContextoRemessa& c) {
            // The account type is stated for modalities 41 and 43 only. There, types 02 and 12
            // write PP and any other value, an empty one included, writes CC: type " 12 " under
            // modality 41 is trimmed and gives PP, and the same type under modality 03 leaves the
            // field blank.
            if (c.modalidade != "41" && c.modalidade != "43") return FieldValue("");
            const std::string t = TiraEspacos(c.s(col.tipo_conta_titulo_pagar));
            return FieldValue(t == "02" || t == "12" ? "PP" : "CC");
        }),
        F(227, 229, Blanks),
        F(230, 230, "aviso", N, "0"),
        F(231, 240, Blanks),
    });
}

// The second half of an account credit, declared next to segment A and sharing its start through
// inicio. The item's paid value appears in both segments from the same source, valorPago, so they
// cannot disagree.
R segmentoB() {
    return registro("segmento B", inicio("B"), {
        F(15, 17, Blanks),
        F(18, 18, "tipo_inscricao_favorecido", N, [](const ContextoRemessa& c) { return tipoInscricao(c.s(col.tipo_pessoa_favorecido)); }),
        F(19, 32, "cnpj_favorecido", N, {cnpj, first(14)}, item(col.cnpj_favorecido)),
        F(33, 62, "endereco_fornecedor", X, {folded, first(30), upper}, item(col.endereco_fornecedor)),
        F(63, 82, Blanks),
        F(83, 97, "BAIRRO_FORNECEDOR", X, {folded, first(15), upper}, item(col.bairro_fornecedor)),
        F(98, 117, "CIDADE_FORNECEDOR", X, {folded, first(20), upper}, item(col.cidade_fornecedor)),
        F(118, 122, "CEP_FORNECEDOR", N, {digits8, first(5)}, item(col.cep_fornecedor)),
        F(123, 125, "CEP_FORNECEDOR_complemento", X, [](const ContextoRemessa& c) {
            // The postal code is split over two fields: the five digits before this one and the
            // last three here. From 01310100, positions 118-122 get 01310 and 123-125 get 100.
            // Both halves start from an eight-digit form, so the split falls in the same place.
            return FieldValue(utf8::substr(NumeroZeros8(c.s(col.cep_fornecedor)), 5, 3));
        }),
        F(126, 127, "UF_FORNECEDOR", X, {upper}, item(col.uf_fornecedor)),
        F(128, 135, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(136, 150, "valor_pagamento", Amount, valorPago),
        F(151, 165, "ABATIMENTO", Amount, montante(col.abatimento)),
        F(166, 180, "deducoes", Amount, deducoes),
        F(181, 195, "VALOR_MORA", Amount, montante(col.valor_mora)),
        F(196, 210, "multa", N, "0"),
        F(211, 225, Blanks),
        F(226, 226, "aviso", N, "0"),
        F(227, 232, "codigo_ug", N, "0"),
        F(233, 240, Blanks),
    });
}

// The bar code is built by CodigoBarras when the record is written. The original due date is
// passed to it and also printed in the due date field, so the factor computed for a slip without
// an amount agrees with the date in the record.
R segmentoJ() {
    return registro("segmento J", inicio("J"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(campos240::CodigoBarrasJ, "codigo_barras", N, {folded, upper}, codigoBarras(col.data_vencimento_original)),
        F(campos240::FavorecidoJ, "razao_social_favorecido", X, {first(30), upper, folded}, item(col.razao_social_favorecido)),
        F(campos240::VencimentoJ, "DATA_VENCIMENTO_ORIGINAL", N, dataDDMMYYYY(col.data_vencimento_original)),
        F(campos240::ValorDocumentoJ, "valor_documento", Amount, valorDocumento),
        F(115, 129, "deducoes", Amount, deducoes),
        F(130, 144, "acrescimos", Amount, acrescimos),
        F(campos240::DataPagamentoJ, "data_pagamento", N, dataPagamentoDDMMYYYY),
        F(campos240::ValorPagamentoJ, "valor_pagamento", Amount, valorPago),
        F(168, 182, "quantidade_moeda", N, "0"),
        F(campos240::DocumentoJ, "referencia_item", X, referenciaItem),
        F(203, 222, Blanks),
        F(223, 224, "codigo_indice", N, item(col.codigo_indice)),
        F(225, 240, Blanks),
    });
}

// Carries the same segment letter as segment J; the 52 in positions 18-19 is what tells the two
// apart. It names three parties, payer, payee and drawer, each as registration type, registration
// number and name.
R segmentoJ52() {
    return registro("segmento J-52", inicio("J"), {
        F(15, 15, Blanks),
        F(16, 17, "codigo_movimento", N, "00"),
        F(18, 19, "registro_opcional", N, "52"),
        F(20, 20, "tipo_inscricao_pagador", N, [](const ContextoRemessa& c) { return tipoInscricao(c.s(col.tipo_pessoa_pagador)); }),
        F(21, 35, "CNPJ_CPF_PAGADOR", N, {cnpj, first(15)}, item(col.cnpj_cpf_pagador)),
        F(36, 75, "RAZAO_SOCIAL_PAGADOR", X, {folded, first(40), upper}, item(col.razao_social_pagador)),
        F(76, 76, "tipo_inscricao_favorecido", N, [](const ContextoRemessa& c) { return tipoInscricao(c.s(col.tipo_pessoa_favorecido)); }),
        F(77, 91, "CNPJ_FAVORECIDO", N, {cnpj, first(15)}, item(col.cnpj_favorecido)),
        F(92, 131, "RAZAO_SOCIAL_FAVORECIDO", X, {folded, first(40), upper}, item(col.razao_social_favorecido)),
        F(132, 132, "tipo_inscricao_sacador", N, [](const ContextoRemessa& c) { return tipoInscricao(c.s(col.tipo_pessoa_sacador)); }),
        F(133, 147, "CNPJ_CPF_SACADOR", N, {cnpj, first(15)}, item(col.cnpj_cpf_sacador)),
        F(148, 187, "RAZAO_SOCIAL_SACADOR", X, {folded, first(40), upper}, item(col.razao_social_sacador)),
        F(188, 240, Blanks),
    });
}

// Bills with a bar code, modality 11. The bar code, due date and payment date are read from the
// item's own boleto columns; segments A, J and N take the payment date from dataPagamentoDDMMYYYY
// instead.
R segmentoO() {
    return registro("segmento O", inicio("O"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(campos240::CodigoBarrasO, "codigo_barra_boleto", X, {first(44), folded, upper}, item(col.codigo_barra_boleto)),
        F(campos240::FavorecidoO, "razao_social_favorecido", X, {first(30), upper, folded}, item(col.razao_social_favorecido)),
        F(campos240::VencimentoO, "data_vencimento_boleto", N, dataDDMMYYYY(col.data_vencimento_boleto)),
        F(campos240::DataPagamentoO, "data_pagamento_boleto", N, dataDDMMYYYY(col.data_pagamento_boleto)),
        F(campos240::ValorPagamentoO, "valor_pagamento", Amount, valorPago),
        F(campos240::DocumentoO, "referencia_item", X, referenciaItem),
        F(143, 162, "nosso_numero", X, {first(20)}, item(col.nosso_numero)),
        F(163, 240, Blanks),
    });
}

// Positions 135-230 of a segment N, by the lot's modality (133-134): DARF (16), GPS (17), DARF Simples (18).
std::size_t varianteN(const BlockKeys& k) {
    // The number returned is an index into the list of variants in tributoN, so the two must be
    // kept in the same order: 0 DARF, 1 GPS, 2 DARF Simples. Any modality other than 17 or 18
    // falls to the DARF.
    if (k[0] == "17") return 1;
    if (k[0] == "18") return 2;
    return 0;
}

// Each variant fills 135 to 230 completely, so the record has the same width whichever is chosen.
// The choice is made by the key at 133, the modality field that segmentoN writes just before the
// block. The block is static, so the reference returned stays valid after the call.
const B& tributoN() {
    static const B b{
        {R{"DARF (16)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(143, 159, "numero_referencia_tributo", X, {first(17)}, item(col.numero_referencia_tributo)),
             F(160, 174, "valor_principal", Amount, valorPago),
             F(175, 189, "MULTA", Amount, montante(col.multa)),
             F(190, 204, "juros_encargos", Amount, moraEOutras),
             F(205, 212, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
             F(213, 230, Blanks),
         }},
         R{"GPS (17)", 135, 230, {
             F(135, 140, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(141, 155, "valor_tributo", Amount, valorPago),
             F(156, 170, "valor_outras_entidades", Amount, montante(col.valor_outras_entidades)),
             F(171, 185, "atualizacao_monetaria", N, "0"),
             F(186, 230, Blanks),
         }},
         R{"DARF Simples (18)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(143, 157, "valor_receita_bruta_acumulada", Amount, montante(col.valor_receita_bruta_acumulada)),
             F(158, 164, "percentual_receita", N, [](const ContextoRemessa& c) {
                 // The paid value as ten-thousandths of the gross revenue; no revenue writes zeros.
                 const Money receita = c.montante(col.valor_receita_bruta_acumulada);
                 // Guards the division below, since an item may come without gross revenue.
                 if (receita.isZero()) return FieldValue("");
                 // Multiplying before dividing keeps the fraction, and the scale of the units
                 // cancels out. A payment of 50.00 on revenue of 1,000.00 gives 500, written as
                 // 0000500 in the seven positions.
                 return FieldValue(c.valores.valorPago.units() * 10000 / receita.units());
             }),
             F(165, 179, "valor_principal", Amount, valorPago),
             F(180, 194, "MULTA", Amount, montante(col.multa)),
             F(195, 209, "juros_encargos", Amount, moraEOutras),
             F(210, 230, Blanks),
         }}},
        {133},
        varianteN};
    return b;
}

// The common part of the tax guides, up to 132, then the modality at 133-134 and the variable
// block at 135-230. segmentoNDarj and segmentoNGare are derived from this record, so a change to
// positions 15-132 reaches the state guides too.
R segmentoN() {
    return registro("segmento N", inicio("N"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(campos240::DocumentoN, "referencia_item", X, referenciaItem),
        F(38, 57, Blanks),
        F(campos240::ContribuinteN, "nome_contribuinte", X, {first(30), upper, folded}, item(col.nome_contribuinte)),
        F(campos240::DataPagamentoN, "data_pagamento", N, dataPagamentoDDMMYYYY),
        F(campos240::ValorPagamentoN, "valor_pagamento", Amount, valorPago),
        F(111, 116, "codigo_receita_tributo", X, {first(6)}, item(col.codigo_receita_tributo)),
        F(117, 118, "tipo_contribuinte", N, {first(2)}, item(col.tipo_contribuinte)),
        F(119, 132, "id_contribuinte", N, {cnpj, first(14)}, item(col.id_contribuinte)),
        F(133, 134, "modalidade_pagamento", X, {first(2)}, modalidadeLote),
        F(135, 230, "tributo", tributoN()),
        F(231, 240, Blanks),
    });
}

// The occurrence codes stay blank up to 240, so the record keeps its width.
R segmentoW() {
    // Unlike the records built on inicio, this one takes the bank code from the payment record and
    // not from the run's parameters.
    return R{"segmento W", 1, 240, {
        F(1, 3, "codigo_banco", N, {first(3)}, valores::pagamento("codigo_banco")),
        F(4, 7, "numero_lote", N, numeroLote),
        F(campos240::TipoRegistro, "tipo_registro", N, "3"),
        F(9, 13, "sequencia_lote", N, sequencia),
        F(14, 14, "segmento", X, "W"),
        F(15, 15, "complemento_registro", N, "1"),
        F(16, 16, "uso_informacoes", N, "1"),
        F(17, 96, Blanks),
        F(97, 176, Blanks),
        F(177, 178, "identificador_tributo", N, "01"),
        F(179, 187, "numero_lacre_conect_social", N, {first(9)}, item(col.numero_lacre_conect_social)),
        F(188, 189, "digito_lacre_conect_social", N, {first(2)}, item(col.digito_lacre_conect_social)),
        F(190, 240, Blanks),
    }};
}

// State taxes: positions 133-230 of a DARJ (21) and of a GARE (22 to 24) over the common part of a segment N.
R segmentoNDarj() {
    // The first new field, 133-140, runs over both the modality field and the start of the block
    // at 135. substitui accepts that because the eight new fields together cover 133 to 230
    // without a gap. With both gone, no variant is chosen by modality in this record.
    R r = substitui(segmentoN(), {
        F(133, 140, "inscricao_estadual_tributo", N, {digits, folded, first(8)}, item(col.inscricao_estadual_tributo)),
        F(141, 156, "numero_titulo", N, {digits, folded, first(16)}, item(col.numero_titulo)),
        F(157, 171, "valor_principal", Amount, valorPago),
        F(172, 186, "atualizacao_monetaria", N, "0"),
        F(187, 201, "VALOR_MORA", Amount, montante(col.valor_mora)),
        F(202, 216, "MULTA", Amount, montante(col.multa)),
        F(217, 224, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(225, 230, "exercicio", N, {first(6)}, item(col.exercicio)),
    });
    // The copy still bears the name of the segment it came from; a name of its own tells the
    // records apart, for instance in the error substitui raises.
    r.name = "segmento N (DARJ 21)";
    return r;
}

R segmentoNGare() {
    // The modality stays at 133-134 but with a numeric picture, and plain fields take the place of
    // the block at 135-230. The interest and fine fields are fourteen positions wide here, against
    // fifteen in the federal guides, which leaves 230 for a blank.
    R r = substitui(segmentoN(), {
        F(133, 134, "modalidade_pagamento", N, {first(2)}, modalidadeLote),
        F(135, 142, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(143, 154, "inscricao_estadual_tributo", N, {digits, folded, first(12)}, item(col.inscricao_estadual_tributo)),
        F(155, 167, "codigo_divida_ativa", N, {digits, folded, first(13)}, item(col.codigo_divida_ativa)),
        F(168, 173, "exercicio", N, {first(6)}, item(col.exercicio)),
        F(174, 186, "numero_parcela_notificacao", N, {digits, folded, first(13)}, item(col.numero_parcela_notificacao)),
        F(187, 201, "valor_principal", Amount, valorPago),
        F(202, 215, "juros_encargos", Amount, moraEOutras),
        F(216, 229, "MULTA", Amount, montante(col.multa)),
        F(230, 230, Blanks),
    });
    r.name = "segmento N (GARE 22-24)";
    return r;
}

// The FGTS guide identified in full: its revenue code, the contributor and the guide's own identifier.
R segmentoWGuia() {
    // Everything from 179 on is replaced. The seal number and its digit move from 179-189 to
    // 217-227 to make room for the revenue code, the contributor and the guide's identifier; 1 to
    // 178 stay as in segmentoW.
    return substitui(segmentoW(), {
        F(179, 184, "codigo_receita_tributo", X, {first(6)}, item(col.codigo_receita_tributo)),
        F(185, 186, "tipo_contribuinte", X, {first(2)}, item(col.tipo_contribuinte)),
        F(187, 200, "id_contribuinte", X, {alphanumerics, first(14)}, item(col.id_contribuinte)),
        F(201, 216, "id_fgts", X, {first(16)}, item(col.id_fgts)),
        F(217, 225, "numero_lacre_conect_social", N, {first(9)}, item(col.numero_lacre_conect_social)),
        F(226, 227, "digito_lacre_conect_social", N, {first(2)}, item(col.digito_lacre_conect_social)),
        F(228, 240, Blanks),
    });
}

// The record count and the total are read from the running counters at the moment of writing, so
// this record is right only when written after the lot's details and before the counters move on
// to another lot.
R trailerLote() {
    return R{"trailer lote", 1, 240, {
        F(campos240::CodigoBanco, "codigo_banco", N, codigoBanco),
        F(4, 7, "numero_lote", N, numeroLote),
        F(campos240::TipoRegistro, "tipo_registro", N, "5"),
        F(9, 17, Blanks),
        F(18, 23, "quantidade_registros_lote", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.registrosLote); }),
        F(24, 41, "valor_total_lote", Amount, [](const ContextoRemessa& c) { return FieldValue(c.contadores.totalLote); }),
        F(42, 59, "quantidade_moeda", N, "0"),
        F(60, 65, "numero_aviso_debito", N, "000000"),
        F(66, 240, Blanks),
    }};
}

// Lot 9999 and type 9 close the file. The number of lots comes from the lot data and the number of
// records from the counters, both read when the record is written, so it has to be the last one.
R trailerArquivo() {
    return R{"trailer arquivo", 1, 240, {
        F(campos240::CodigoBanco, "codigo_banco", N, codigoBanco),
        F(4, 7, "lote", N, "9999"),
        F(campos240::TipoRegistro, "tipo_registro", N, "9"),
        F(9, 17, Blanks),
        F(18, 23, "qtde_lotes", N, [](const ContextoRemessa& c) { return FieldValue(c.lote.qtdeLotes); }),
        F(24, 29, "QtdeRegistros", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.qtdeRegistros); }),
        F(30, 35, "quantidade_contas", N, "000000"),
        F(36, 240, Blanks),
    }};
}


// Which checks run depends on the item's modality. Account credits 01, 03, 05, 41 and 43 need bank
// and full account, 02 only the branch, 30 only the bank, and 31 the bank plus the bar code data.
// The other modalities get just the two checks at the end, which run for every item.
void verifica(const ContextoRemessa& c, const Verificacao& v) {
    const std::string& m = c.modalidade;
    if (UmaDe(m, {"01", "03", "05", "41", "43", "30", "31"})) v.bancoFornecedor();
    if (m == "02") v.agencia();
    if (UmaDe(m, {"01", "03", "05", "41", "43"})) v.contaCompleta();
    if (m == "31") {
        // The wallet check applies to slips only when the bank test for 237 holds; the bar code
        // and factor checks that follow apply to every slip of modality 31.
        if (v.banco237()) v.carteira();
        v.codigoBarras();
        v.fatorVencimento();
    }
    v.numeroTitulo();
    v.leiauteBanco();
}

// Bank 041 states its own version of the account-credit lots.
std::string versaoCredito(const ContextoRemessa& c) {
    // Bank 41 takes the version from the same parameter that fills 164-166 of the file header;
    // every other bank, and a code that does not read as a number, gets 045.
    return NumeroBanco(c.parametro("codigo_banco")) == 41 ? c.parametro("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") : "045";
}

// Condition attached to segment W in the modality table: a bill of modality 11 gets that segment
// only if its pagamento_fgts reads as 1. An empty or non-numeric column counts as no.
bool fgts(const ContextoRemessa& c) { return NumeroBanco(c.s(col.pagamento_fgts)) == 1; }

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

std::vector<F> inicio(const char* segmento) {
    // The letter is the only thing that varies between callers. The fields end at 14, so the
    // segments built on this start their own fields at 15.
    return {F(campos240::CodigoBanco, "codigo_banco", N, codigoBanco), F(4, 7, "numero_lote", N, numeroLote),
            F(campos240::TipoRegistro, "tipo_registro", N, "3"),
            F(9, 13, "sequencia_lote", N, sequencia),
            F(campos240::Segmento, "segmento", X, segmento)};
}

// Below 10000 days the count is the factor; from there it cycles through 1000 to 9999, hence the
// modulo of 9000. 21 February 2025 is day 9999 and gives 9999, the next day is 10000 and gives
// 1000, and day 19000 gives 1000 again.
int FatorVencimento(Date vencimento) {
    const int dias = toDayNumber(vencimento) - kBaseFator;
    if (dias < 10000) return dias;
    return 1000 + (dias - 10000) % 9000;
}

const Registros& registrosGenericos() {
    // The initialisers follow the order of the members of Registros. All of them have the same
    // type, so two swapped entries would compile and write the wrong record. The object is built
    // once and lives until the program ends, which lets declaracao keep pointers into it.
    static const Registros r{headerArquivo(), headerLote(),    segmentoA(),     segmentoB(),
                             segmentoJ(),     segmentoJ52(),   segmentoN(),     segmentoO(),
                             segmentoW(),     trailerLote(),   trailerArquivo(), segmentoNDarj(),
                             segmentoNGare(), segmentoWGuia()};
    return r;
}

// The record comes by value, so the shared original is left as it was and the changed copy is
// returned. The whole check runs before anything is removed. A new field that touches no declared
// field is simply added.
R substitui(R registro, const std::vector<F>& novos) {
    // The new fields, together, must cover every declared field they touch.
    auto coberta = [&novos](int posicao) {
        // Tests a single position, so a declared field may be covered by several new fields side
        // by side.
        return std::any_of(novos.begin(), novos.end(), [posicao](const F& n) { return n.from <= posicao && posicao <= n.to; });
    };
    // Two ranges touch when each starts no later than the other ends; sharing one position is
    // enough.
    auto toca = [&novos](const F& f) {
        return std::any_of(novos.begin(), novos.end(), [&f](const F& n) { return f.from <= n.to && f.to >= n.from; });
    };
    auto& campos = registro.fields;
    for (const F& f : campos) {
        if (!toca(f)) continue;
        // Goes position by position through the declared field. Replacing 179-187 of segmentoW
        // with a lone field at 179-184 would stop at 185, and the error names the field and the
        // record.
        for (int p = f.from; p <= f.to; ++p)
            if (!coberta(p)) throw Error("Campo " + f.name + " de " + registro.name + " é cortado pelos campos novos.");
    }
    campos.erase(std::remove_if(campos.begin(), campos.end(), toca), campos.end());
    // Each new field goes in front of the first one that starts after it ends, or at the end if
    // there is none. That keeps the list in ascending position as long as it was so before. The
    // place is searched again for every field because an insertion invalidates earlier iterators.
    for (const F& novo : novos)
        campos.insert(std::find_if(campos.begin(), campos.end(), [&](const F& f) { return f.from > novo.to; }), novo);
    return registro;
}

R comBanco(R registro, const char* codigo) { return substitui(std::move(registro), {F(1, 3, "codigo_banco", N, codigo)}); }

// Only fields wholly inside the range are copied; one that crosses either limit is left out, not
// cut. Asking segmentoN for 133 to 200 returns the modality field alone, because the block at
// 135-230 passes the upper limit.
std::vector<F> campos(const R& registro, int de, int ate) {
    std::vector<F> out;
    for (const F& f : registro.fields)
        if (f.from >= de && f.to <= ate) out.push_back(f);
    return out;
}

// Wraps CodigoBarras for use in a field declaration. The column is captured by value because the
// function returned outlives this call, and the code is computed only when a record is written for
// an item.
Valor codigoBarras(Coluna vencimento) {
    return [vencimento](const ContextoRemessa& c) { return FieldValue(CodigoBarras(c, vencimento)); };
}

const DeclaracaoLotes& declaracao() {
    // Built once, on the first call. The segments and headers are pointers into the static records
    // of registrosGenericos, so they stay valid as long as this table does. Rows with versaoDe
    // compute the lot version from the context, and the others state it. Rows without segments
    // declare no detail records here, as for 02 and the state taxes 21 to 24.
    static const DeclaracaoLotes d = [] {
        const Registros& r = registrosGenericos();
        // Segments A and B in the order they are written, without a condition; segment W in the
        // table below shows the form with one.
        const std::vector<SegmentoLote> ab = {{&r.segmentoA}, {&r.segmentoB}};
        return DeclaracaoLotes{
            .tag = "/*PRG #7863*/",
            .regra = RegraValores::CNAB240,
            .headerArquivo = &r.headerArquivo,
            .headerLote = &r.headerLote,
            .trailerLote = &r.trailerLote,
            .trailerArquivo = &r.trailerArquivo,
            .modalidades = {
                {.codigos = {"01", "03", "05", "41", "43"}, .versaoDe = versaoCredito, .segmentos = ab},
                {.codigos = {"02", "44", "45", "47"}, .versaoDe = versaoCredito},
                {.codigos = {"30", "31"}, .versao = "040", .segmentos = {{&r.segmentoJ}, {&r.segmentoJ52}}},
                {.codigos = {"11"}, .versao = "012", .segmentos = {{&r.segmentoO}, {&r.segmentoW, fgts}}},
                {.codigos = {"16", "17", "18"}, .versao = "012", .segmentos = {{&r.segmentoN}}},
                {.codigos = {"21", "22", "23", "24"}, .versao = "012"},
            },
            .verifica = verifica,
        };
    }();
    return d;
}

}  // namespace cnab240

}  // namespace darvo::fin
