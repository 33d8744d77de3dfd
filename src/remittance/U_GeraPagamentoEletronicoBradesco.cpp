// Bradesco PagFor remittance: its checks, the few rules of its amounts and its three records.
// Writing them is the flat writer's (EscritorPlano); the run is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include <string>

#include "frame/CamposPagFor.h"
#include "remittance/EscritorPlano.h"
#include "remittance/NumeroTitulo.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

namespace bradesco {
namespace {

using namespace darvo::fin::pictures;
namespace at = campos500;

// ---- The layout's own rules. ----

const std::vector<std::string> kModalidades = {"01", "02", "03", "05", "07", "08", "30", "31"};

// The bank code is compared as a number, not as text, so the test does not hang on how the column
// spells 237. It is combined with the modality in boleto237, which opens the wallet and bank
// number fields at 136-150.
bool banco237(const ContextoRemessa& c) { return NumeroBanco(c.s(col.codigo_banco_fornecedor)) == 237; }
// A Bradesco slip: modality "31" of bank 237.
bool boleto237(const ContextoRemessa& c) { return c.modalidade == "31" && banco237(c); }
// The beneficiary, when there is one, takes the supplier's place; "F" is a person.
bool favorecido(const ContextoRemessa& c) { return !c[col.razao_social_favorecido].isNull(); }
// The kind of document is read from the beneficiary's column or the supplier's, by the same test
// that picks the name and the number, so the three describe one party. Only "F" makes a person;
// any other value, empty included, is written as a company.
bool pessoa(const ContextoRemessa& c) { return c.aparado(favorecido(c) ? col.tipo_pessoa_favorecido : col.tipo_pessoa) == "F"; }
// A detail never carries both deductions and additions.
Money deducoesEscritas(const ContextoRemessa& c) { return c.valores.deducoes > Money() ? c.valores.deducoes : Money(); }
// The condition mirrors deducoesEscritas: deductions win and additions are written only without
// them. Deductions of 10.00 with additions of 3.00 give 10.00 at 220-234 and zero at 235-249;
// deductions of zero with the same additions give zero and 3.00.
Money acrescimosEscritos(const ContextoRemessa& c) {
    return c.valores.deducoes <= Money() && c.valores.acrescimos > Money() ? c.valores.acrescimos : Money();
}

// The three modalities handed over are the same that get the doc/ted variant in
// varianteComplemento, so a change to one list should be weighed against the other.
void verifica(const ContextoRemessa& c, const Verificacao& v) { v.documentosBradesco(c.modalidade, {"03", "07", "08"}); }

// ---- The records. ----

const R& header() {
    // The fields run from 1 to 500 without a gap, reserved stretches being declared as Blanks. A
    // field that changes width must be balanced by its neighbour. The fixed sequence 000001 is
    // what makes the trailer's "details plus two" come out right.
    static const R r{"header", 1, 500, {
        F(1, 1, "tipo_registro", N, "0"),
        F(2, 9, "identificacao_empresa", N, valores::parametro("identificacao_empresa")),
        F(10, 10, "tipo_inscricao_empresa", N, "2"),
        F(11, 25, "cnpj_empresa", N, {cnpj15}, valores::parametro("cnpj_empresa")),
        F(26, 65, "razao_social_empresa", X, {first(40), upper, folded}, valores::parametro("razao_social_empresa")),
        F(66, 67, "servico", N, "20"),
        F(68, 68, "origem", N, "1"),
        F(69, 73, "numero_pagamento", N, valores::pagamento("numero_pagamento")),
        F(74, 78, "retorno", N, "00000"),
        F(79, 86, "data_gravacao", N, valores::hoje("yyyymmdd")),
        F(87, 92, "hora_gravacao", N, valores::horaHHMMSS),
        F(93, 97, Blanks),
        F(98, 100, Blanks),
        F(101, 105, Blanks),
        F(at::Sentido, "tipo_processamento", N, "0"),
        F(107, 180, Blanks),
        F(181, 260, Blanks),
        F(261, 494, Blanks),
        F(495, 500, "sequencia", N, "000001"),
    }};
    return r;
}

// Positions 3-17: the CNPJ of a company (15 digits, or its 14 characters when alphanumeric) or the CPF of a person
// (the query's 15-character form).
const B& inscricao() {
    // The choice follows the digit written at position 2, not the item itself. A tipo_pessoa of
    // "F" writes "1" there, which selects variant 1 and the CPF columns; "2" selects variant 0 and
    // the CNPJ columns. The index returned is the place in the list, so the two variants cannot be
    // swapped without changing the lambda.
    static const B b{
        {R{"empresa", 3, 17, {F(at::Inscricao, "cnpj", N, {cnpj15}, [](const ContextoRemessa& c) {
              // The beneficiary's name decides, not the presence of a number: a beneficiary with a
              // name and no CNPJ does not fall back to the supplier's.
              return c.texto(favorecido(c) ? col.cnpj_favorecido : col.cgc_fornecedor);
          })}},
         R{"pessoa", 3, 17, {F(at::Inscricao, "cpf", N, [](const ContextoRemessa& c) {
              return c.texto(favorecido(c) ? col.cpf_favorecido : col.cpf_fornecedor);
          })}}},
        {2},  // the kind of document
        [](const BlockKeys& k) -> std::size_t { return k[0] == "1" ? 1 : 0; }};
    return b;
}

// Keys of the account and complementary blocks: the modality (264-265) and the bank (96-98) as written.
constexpr int kModalidade = 264;
constexpr int kBanco = 96;

// Returns the index of a variant of blocoConta: 0 writes branch and account, 1 the branch alone, 2
// neither. The keys arrive in the order that block lists them, so k[0] is the modality and k[1]
// the bank.
std::size_t varianteConta(const BlockKeys& k) {
    const std::string_view m = k[0];
    // A slip (31) has an account only at this bank: with "237" at 96-98 it takes variant 0, with
    // "341" it falls through to variant 2. The other five modalities take the account whatever the
    // bank.
    if (UmaDe(m, {"01", "03", "05", "07", "08"}) || (m == "31" && k[1] == "237")) return 0;
    if (m == "02") return 1;
    // Of the accepted modalities, what reaches this point is 30 at any bank and 31 at a bank other
    // than 237.
    return 2;
}

// Positions 99-119.
const B& blocoConta() {
    // The order of the three variants is the contract with varianteConta, and each one fills the
    // same 21 positions. Where the account is not written, its field holds zeros while its digit
    // is blank, because one is numeric and the other text.
    static const B b{
        {R{"conta", 99, 119, {
             F(at::Agencia, "codigo_agencia_fornecedor", N, valores::item(col.codigo_agencia_fornecedor)),
             F(at::DigitoAgencia, "digito_agencia_fornecedor", X, valores::item(col.digito_agencia_fornecedor)),
             F(at::Conta, "conta_corrente", N, valores::item(col.conta_corrente)),
             F(at::DigitoConta, "digito_conta_corrente", X, {trimmed, first(2)}, valores::item(col.digito_conta_corrente)),
         }},
         R{"agencia (02)", 99, 119, {
             F(at::Agencia, "codigo_agencia_fornecedor", N, valores::item(col.codigo_agencia_fornecedor)),
             F(at::DigitoAgencia, "digito_agencia_fornecedor", N, valores::item(col.digito_agencia_fornecedor)),
             F(at::Conta, "conta_corrente", N, "0000000000000"),
             F(118, 119, Blanks),
         }},
         R{"sem conta", 99, 119, {
             F(at::Agencia, "codigo_agencia", N, "00000"),
             F(104, 104, Blanks),
             F(at::Conta, "conta_corrente", N, "0000000000000"),
             F(118, 119, Blanks),
         }}},
        {kModalidade, kBanco},
        varianteConta};
    return b;
}

// Returns an index into the six variants of blocoComplemento. Unlike varianteConta, it looks at
// the bank only for modality 30; a slip of modality 31 has the same layout at every bank.
std::size_t varianteComplemento(const BlockKeys& k) {
    const std::string_view m = k[0];
    if (m == "01" || m == "05") return 0;
    if (m == "02") return 1;
    if (UmaDe(m, {"03", "07", "08"})) return 2;
    if (m == "31") return 3;
    // A tracked slip at 237 gets the blank variant 5, since its tracking code already stands in
    // the payment number; at another bank variant 4 spells out the slip's data.
    if (m == "30") return k[1] == "237" ? 5 : 4;
    // The valid indexes are 0 to 5, so 99 matches no variant instead of borrowing the layout of
    // another modality. A modality added to kModalidades needs its own branch above.
    return 99;  // the check pass refuses any other modality
}

// Positions 374-413.
const B& blocoComplemento() {
    // Each variant spans the full 40 positions, blanks included; doc/ted, for instance, is 1 + 6 +
    // 2 + 2 + 29. The position in this list is the number varianteComplemento returns, so new
    // variants belong at the end.
    static const B b{
        {R{"sem informacao (01, 05)", 374, 413, {F(374, 413, Blanks)}},
         R{"instrucao (02)", 374, 413, {F(374, 413, "Instrucao", X, {folded, first(40), upper}, valores::item(col.instrucao))}},
         R{"doc/ted (03, 07, 08)", 374, 413, {
             F(374, 374, "campo_livre", X, {charAt(1), folded, upper}, valores::item(col.campo_livre)),
             F(375, 380, "zeros", N, "000000"),
             F(381, 382, "finalidade_doc", N, valores::item(col.finalidade_doc)),
             F(383, 384, "tipo_conta_titulo_pagar", N, valores::item(col.tipo_conta_titulo_pagar)),
             F(385, 413, Blanks),
         }},
         R{"boleto (31)", 374, 413, {
             F(374, 398, "campo_livre", X, {first(25), upper}, valores::item(col.campo_livre)),
             F(399, 399, "DIGITO_CODIGO_BARRA", X, {charAt(1)}, valores::item(col.digito_codigo_barra)),
             F(400, 400, "CODIGO_INDICE", X, {charAt(1)}, valores::item(col.codigo_indice)),
             F(401, 413, Blanks),
         }},
         R{"rastreamento (30, outro banco)", 374, 413, {
             F(374, 398, "campo_livre", X, {folded, first(25), upper}, valores::item(col.campo_livre)),
             F(399, 399, "DIGITO_CODIGO_BARRA", X, {charAt(1)}, valores::item(col.digito_codigo_barra)),
             F(400, 400, "MOEDA", X, {charAt(1)}, valores::item(col.moeda)),
             F(401, 402, "RECONHECIMENTO_DIVIDA", X, valores::item(col.reconhecimento_divida)),
             F(403, 406, "CODIGO_MOTIVO_ALEGACAO", X, valores::item(col.codigo_motivo_alegacao)),
             F(407, 413, Blanks),
         }},
         R{"rastreamento (30, 237)", 374, 413, {F(374, 413, Blanks)}}},
        {kModalidade, kBanco},
        varianteComplemento};
    return b;
}

const R& detalhe() {
    // One record serves all modalities; what varies is settled by the lambdas and by three blocks
    // keyed on positions 2, 96-98 and 264-265. The account block at 99 depends on the modality at
    // 264, which comes later in the record, so its variant cannot be told from the positions to
    // its left.
    static const R r{"detalhe", 1, 500, {
        F(1, 1, "tipo_registro", N, "1"),
        F(2, 2, "tipo_inscricao", N, [](const ContextoRemessa& c) { return FieldValue(pessoa(c) ? "1" : "2"); }),
        F(at::Inscricao, "inscricao", inscricao()),
        F(at::Favorecido, "razao_social", X, {first(30), upper, folded}, [](const ContextoRemessa& c) {
            return c.texto(favorecido(c) ? col.razao_social_favorecido : col.razao_social_fornecedor);
        }),
        F(48, 87, "endereco_fornecedor", X, {folded, first(40), upper},
          [](const ContextoRemessa& c) { return favorecido(c) ? FieldValue() : c.texto(col.endereco_fornecedor); }),
        F(88, 95, "cep_fornecedor", N, {digits8, first(8)},
          [](const ContextoRemessa& c) { return favorecido(c) ? FieldValue() : c.texto(col.cep_fornecedor); }),
        F(at::Banco, "codigo_banco", N, [](const ContextoRemessa& c) {
            // Modalities 01, 02 and 05 write 237 whatever bank the supplier has on file. For the
            // others the stored code goes out, and it then acts as the bank key of both blocks, so
            // it decides the variants of 30 and 31.
            return UmaDe(c.modalidade, {"01", "02", "05"}) ? FieldValue("237") : c.texto(col.codigo_banco_fornecedor);
        }),
        F(99, 119, "conta", blocoConta()),
        F(at::NumeroPagamento, "numero_pagamento", X, {trimmed}, [](const ContextoRemessa& c) {
            // Outside modality 30 the number is the type and the item's key joined without a
            // separator: a type "T" and an item 1234 give "T1234".
            return c.modalidade == "30" ? c.texto(col.codigo_rastreamento)
                                        : FieldValue(c.s(col.tipo) + c.s(col.sequencial_item_pagamento));
        }),
        F(136, 138, "carteira", N, [](const ContextoRemessa& c) { return boleto237(c) ? c.texto(col.carteira) : FieldValue("000"); }),
        F(139, 150, "nosso_numero", N,
          [](const ContextoRemessa& c) { return boleto237(c) ? c.texto(col.nosso_numero) : FieldValue("000000000000"); }),
        F(151, 165, Blanks),
        F(at::DataVencimento, "data_vencimento", N, valores::item(col.data_vencimento)),
        F(174, 181, "data_emissao", N, valores::item(col.data_emissao)),
        F(182, 189, "data_desconto", N, [](const ContextoRemessa& c) {
            // The due date stands in only when there is a deduction and no discount date. With
            // deductions of 10.00 and a null data_desconto, data_vencimento is written; with no
            // deductions, the null discount date itself is passed on.
            const bool usaDesconto = !c[col.data_desconto].isNull() || c.valores.deducoes <= Money();
            return c.texto(usaDesconto ? col.data_desconto : col.data_vencimento);
        }),
        F(190, 190, "zero", N, "0"),
        F(191, 194, "fator_vencimento", N,
          [](const ContextoRemessa& c) { return c.modalidade == "31" ? c.texto(col.fator_vencimento) : FieldValue("0000"); }),
        F(at::ValorDocumento, "valor_documento", Amount, [](const ContextoRemessa& c) {
            // An item without a title has no document value, so zero is written before the
            // modality is looked at.
            if (!c.titulo) return FieldValue(Money());
            // For a slip the value comes straight from the column; the other modalities use the
            // one computed under the PagFor rule named in declaracao.
            if (c.modalidade == "31") return FieldValue(c.montante(col.valor_documento));
            return FieldValue(c.valores.valorDocumento);
        }),
        F(at::ValorPagamento, "valor_pagamento", Amount, valores::valorPago),
        F(220, 234, "valor_desconto", Amount, [](const ContextoRemessa& c) { return FieldValue(deducoesEscritas(c)); }),
        F(235, 249, "valor_acrescimo", Amount, [](const ContextoRemessa& c) { return FieldValue(acrescimosEscritos(c)); }),
        F(at::TipoDocumento, "tipo_documento", N, [](const ContextoRemessa& c) {
            // The order of the tests matters: an item without a title is "01" in every modality,
            // even a slip, which would otherwise be "04". The stored type is used only for a title
            // paid by modality 01.
            if (!c.titulo) return FieldValue("01");
            if (c.modalidade != "01") return FieldValue("04");
            return c.texto(col.tipo_documento);
        }),
        F(252, 261, "numero_nota", N, {folded}, [](const ContextoRemessa& c) {
            // The stored type is tested here, not the one written at positions before it. Only
            // types 01 and 03 in modality 01 carry a note number; the rest get ten zeros.
            if (c.modalidade == "01" && UmaDe(c.aparado(col.tipo_documento), {"01", "03"}))
                return FieldValue(NumeroTituloSemSeparadores(c.s(col.numero_titulo)));
            return FieldValue("0000000000");
        }),
        F(262, 263, Blanks),
        F(at::Modalidade, "modalidade_pagamento", N, valores::item(col.modalidade_pagamento)),
        F(at::DataPagamento, "data_pagamento", N, valores::pagamento("Data_Pagamento_Arquivo")),
        F(274, 276, Blanks),
        F(277, 278, "situacao_agendamento", N, "01"),
        F(279, 288, Blanks),
        F(289, 289, "tipo_movimento", N, [](const ContextoRemessa& c) { return FieldValue(c.modalidade == "30" ? "5" : "0"); }),
        F(290, 291, "codigo_movimento", N, "00"),
        F(292, 295, "hora_consulta_saldo", X, valores::item(col.hora_consulta_saldo)),
        F(296, 310, Blanks),
        F(311, 325, Blanks),
        F(326, 331, Blanks),
        F(332, 371, Blanks),
        F(372, 372, Blanks),
        F(373, 373, Blanks),
        F(374, 413, "informacao_complementar", blocoComplemento()),
        F(414, 415, "codigo_lancamento", N, "00"),
        F(at::NumeroTitulo, "numero_titulo", X, {folded, trimmed}, valores::item(col.numero_titulo)),
        F(451, 472, Blanks),
        F(473, 477, "origem", N, [](const ContextoRemessa& c) { return FieldValue(c.aparado(col.origem) == "L" ? "00298" : "00000"); }),
        F(478, 478, Blanks),
        F(479, 479, "tipo_conta", N, [](const ContextoRemessa& c) {
            return c.modalidade == "01" || c.modalidade == "05" ? c.texto(col.tipo_conta) : FieldValue("0");
        }),
        F(480, 486, "conta_complementar", N, valores::parametro("conta_complementar")),
        F(487, 494, Blanks),
        F(495, 500, "sequencia", N, valores::sequencia),
    }};
    return r;
}

const R& trailer() {
    // Both counts rely on the counters being final, so this record must be rendered after the last
    // detail. With three details the header is 1, the details 2 to 4 and the trailer 5, which is
    // qtdeDetalhes + 2.
    static const R r{"trailer", 1, 500, {
        F(1, 1, "tipo_registro", N, "9"),
        F(2, 7, "quantidade_registros", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.sequencia + 1); }),
        F(8, 24, "valor_total", Amount, [](const ContextoRemessa& c) { return FieldValue(c.contadores.valorGerado); }),
        F(25, 494, Blanks),
        F(495, 500, "sequencia", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.qtdeDetalhes + 2); }),
    }};
    return r;
}


}  // namespace

const DeclaracaoPlano& declaracao() {
    // The pointers lead to function-local statics, which outlive every use of this object. There
    // is a single detail entry because the differences between modalities live inside detalhe;
    // accepting a new one means checking varianteConta, varianteComplemento and verifica too.
    static const DeclaracaoPlano d{
        .tag = "/*PRG #7326*/",
        .regra = RegraValores::PagFor,
        .header = &header(),
        .detalhes = {{{}, &detalhe()}},
        .trailer = &trailer(),
        .modalidades = kModalidades,
        .verifica = verifica,
    };
    return d;
}

}  // namespace bradesco

}  // namespace darvo::fin
