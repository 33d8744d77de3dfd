// FEBRABAN CNAB 240 remittance: its checks, its working amounts, the lots with their counters, and the records.
// Everything else is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "frame/Rotinas.h"
#include "frame/jobs.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "platform/values/clock.h"
#include "remittance/NumeroTitulo.h"

namespace darvo::fin {
namespace cnab240 {

using namespace darvo::fin::pictures;

const std::array<const char*, kColunas> kNomes = {
    "tipo", "sequencial_titulo_pagar", "codigo_fornecedor", "sequencial_item_pagamento", "modalidade_pagamento",
    "finalidade_doc", "codigo_banco_fornecedor", "codigo_agencia_fornecedor", "digito_agencia_fornecedor",
    "conta_corrente", "digito_conta_corrente", "CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "tipo_conta_titulo_pagar",
    "carteira", "nosso_numero", "campo_livre", "DIGITO_CODIGO_BARRA", "CODIGO_INDICE", "fator_vencimento",
    "valor_documento", "VALOR_BRUTO", "DESPESAS", "TAXA_BOLETO", "MULTA", "VALOR_MORA", "ABATIMENTO", "DESCONTO",
    "TIPO_DESCONTO", "DESCONTO_DIARIO", "DATA_DESCONTO1", "DATA_VENCIMENTO_ORIGINAL", "data_vencimento_sem_formato",
    "data_vencimento_boleto", "data_pagamento_boleto", "tipo_documento", "numero_titulo", "razao_social_favorecido",
    "tipo_pessoa_favorecido", "cnpj_favorecido", "endereco_fornecedor", "BAIRRO_FORNECEDOR", "CIDADE_FORNECEDOR",
    "CEP_FORNECEDOR", "UF_FORNECEDOR", "TIPO_PESSOA_PAGADOR", "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_PAGADOR",
    "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "RAZAO_SOCIAL_SACADOR", "codigo_barra_boleto", "pagamento_fgts",
    "numero_lacre_conect_social", "digito_lacre_conect_social", "nome_contribuinte", "codigo_receita_tributo",
    "tipo_contribuinte", "id_contribuinte", "exercicio", "numero_referencia_tributo",
    "valor_receita_bruta_acumulada", "valor_outras_entidades"};

namespace {

// 7 October 1997 as a day number (days since 30/12/1899).
constexpr int kBaseFator = 35710;

std::string aparado(const ColunasItem& c, Col col) { return TiraEspacos(c[col].asString()); }
bool vazio(const ColunasItem& c, Col col) { return aparado(c, col).empty(); }

bool umaDe(const std::string& m, std::initializer_list<const char*> lista) {
    for (const char* x : lista)
        if (m == x) return true;
    return false;
}

// Account credits (segments A and B), and the modalities of that family that write no segment.
bool familiaAB(const std::string& m) { return umaDe(m, {"01", "03", "05", "41", "43"}); }
bool familiaABSemRegistro(const std::string& m) { return umaDe(m, {"02", "44", "45", "47"}); }
bool familiaJ(const std::string& m) { return m == "30" || m == "31"; }
bool familiaN(const std::string& m) { return umaDe(m, {"16", "17", "18"}); }

// A bank code as a number ("0237" is 237); a blank or a text that is no number is none.
std::optional<std::int64_t> numero(const std::string& texto) {
    const std::string t = TiraEspacos(texto);
    if (t.empty() || t.size() > 18 || ApenasDigitos(t) != t) return std::nullopt;
    return std::stoll(t);
}

std::string ddmmyyyy(const db::Field& f) { return f.isNull() ? std::string() : formatDateTime("ddmmyyyy", f.asDateTime()); }

std::optional<DateTime> dataOuNulo(const db::Field& f) {
    if (f.isNull()) return std::nullopt;
    return f.asDateTime();
}

// "1" for a person, "2" for anyone else.
FieldValue tipoInscricao(const std::string& tipoPessoa) { return FieldValue(TiraEspacos(tipoPessoa) == "F" ? "1" : "2"); }

// ---- Values shared by the records. ----

ValueOf<Contexto> item(Col col) {
    return [col](const Contexto& c) { return FieldValue(c.s(col)); };
}
ValueOf<Contexto> dataDe(Col col) {
    return [col](const Contexto& c) { return FieldValue(ddmmyyyy(c.item[col])); };
}
ValueOf<Contexto> montante(Col col) {
    return [col](const Contexto& c) { return FieldValue(c.item[col].asMoney()); };
}
ValueOf<Contexto> parametro(const char* coluna) {
    return [coluna](const Contexto& c) { return FieldValue(c.p(coluna)); };
}
FieldValue referenciaItem(const Contexto& c) { return FieldValue(TiraEspacos(c.s(tipo) + c.s(sequencial_item_pagamento))); }
FieldValue valorPago(const Contexto& c) { return FieldValue(c.valores.valorPago); }
FieldValue dataPagamento(const Contexto& c) { return FieldValue(c.dataPagamentoDDMMYYYY); }
FieldValue codigoBanco(const Contexto& c) { return FieldValue(c.codigoBanco); }
FieldValue numeroLote(const Contexto& c) { return FieldValue(c.numeroLote); }
FieldValue moraEOutras(const Contexto& c) {
    return FieldValue(c.item[valor_mora].asMoney() + c.item[valor_outras_entidades].asMoney());
}

// The 44-character bar code of a segment J. An item without an amount on its slip gets the factor from its due
// date, the paid value, and the check digit computed over the code.
std::string codigoBarras(const Contexto& c) {
    const Money valorDoc = c.item[valor_documento].asMoney();
    std::string code;
    auto campo = [&code](int largura, Picture p, std::initializer_list<TextOp> ops, const FieldValue& v) {
        detail::appendField(code, "codigo_barras", largura, p, std::vector<TextOp>(ops), v);
    };
    campo(3, N, {}, c.s(codigo_banco_fornecedor));
    code += "9";
    if (!valorDoc.isZero()) {
        campo(1, N, {charAt(1)}, c.s(digito_codigo_barra));
        campo(4, N, {}, c.s(fator_vencimento));
        campo(10, Amount, {}, valorDoc);
    } else {
        code += "0";
        const db::Field& vencimento = c.item[data_vencimento_original];
        campo(4, N, {}, vencimento.isNull() ? FieldValue() : FieldValue(FatorVencimento(vencimento.asDate())));
        campo(10, Amount, {}, c.item[valor_bruto].asMoney());
    }
    campo(25, X, {folded, upper}, c.s(campo_livre));
    if (valorDoc.isZero() && code.size() > 4) code[4] = static_cast<char>('0' + DigitoCodigoBarras(code));
    return code;
}

// ---- The records. ----

// Positions 1-14 of every detail segment.
std::vector<F> inicio(const char* segmento) {
    return {F(1, 3, "codigo_banco", N, codigoBanco), F(4, 7, "numero_lote", N, numeroLote),
            F(8, 8, "tipo_registro", N, "3"),
            F(9, 13, "sequencia_lote", N, [](const Contexto& c) { return FieldValue(c.sequencia); }),
            F(14, 14, "segmento", X, segmento)};
}

R registro(std::string nome, std::vector<F> campos, std::initializer_list<F> resto) {
    campos.insert(campos.end(), resto);
    return R{std::move(nome), 1, 240, std::move(campos)};
}

// Positions 18-72 of the file header; the lot header gives the agreement code another picture.
std::vector<F> empresa(bool lote) {
    std::vector<F> v{
        F(18, 18, "tipo_inscricao_empresa", N, [](const Contexto& c) {
            const auto n = numero(c.p("tipo_inscricao_empresa"));
            return FieldValue(n ? std::to_string(*n) : std::string());
        }),
        F(19, 32, "cnpj_empresa", N, {digits, first(14)}, parametro("cnpj_empresa"))};
    if (lote) {
        v.push_back(F(33, 41, "codigo_convenio_pagamento", N, {first(9)}, parametro("codigo_convenio_pagamento")));
        v.push_back(F(42, 52, Blanks));
    } else {
        v.push_back(F(33, 52, "codigo_convenio_pagamento", X, parametro("codigo_convenio_pagamento")));
    }
    v.push_back(F(53, 57, "codigo_agencia", N, {first(5)}, parametro("codigo_agencia")));
    v.push_back(F(58, 58, "digito_agencia", X, {charAt(1)}, parametro("digito_agencia")));
    v.push_back(F(59, 70, "numero_conta", N, {first(12)}, parametro("numero_conta")));
    v.push_back(F(71, 71, "digito_conta", X, {charAt(1), upper}, parametro("digito_conta")));
    v.push_back(F(72, 72, "digito_conta_2", X, {charAt(2), upper}, parametro("digito_conta")));
    return v;
}

R headerArquivo() {
    std::vector<F> v{F(1, 3, "codigo_banco", N, codigoBanco), F(4, 7, "lote", N, "0000"),
                     F(8, 8, "tipo_registro", N, "0"), F(9, 17, Blanks)};
    for (F& f : empresa(false)) v.push_back(std::move(f));
    return registro("header arquivo", std::move(v), {
        F(73, 102, "razao_social_empresa", X, {first(30), upper, folded}, parametro("razao_social_empresa")),
        F(103, 132, "BANCO", X, {first(30), upper, folded}, parametro("BANCO")),
        F(133, 142, Blanks),
        F(143, 143, "codigo_remessa", N, "1"),
        F(144, 151, "data_geracao", N, [](const Contexto& c) { return FieldValue(formatDateTime("ddmmyyyy", c.agora)); }),
        F(152, 157, "hora_geracao", N, [](const Contexto& c) {
            const auto t = timeOf(c.agora);
            return FieldValue(t.hours().count() * 10000 + t.minutes().count() * 100 + t.seconds().count());
        }),
        F(158, 163, "numero_pagamento", N,
          [](const Contexto& c) { return FieldValue(c.pagamento.fieldByName("numero_pagamento").asString()); }),
        F(164, 166, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", N, parametro("VERSAO_LEIAUTE_ARQUIVO_PAGFOR")),
        F(167, 171, "DENSIDADE_GRAVACAO_PAGFOR", N, parametro("DENSIDADE_GRAVACAO_PAGFOR")),
        F(172, 191, "pix", X, [](const Contexto& c) {
            const auto pix = numero(c.pagamento.fieldByName("REMESSA_PIX").asString());
            return FieldValue(pix == 1 ? "PIX" : "");
        }),
        F(192, 240, Blanks),
    });
}

R headerLote() {
    std::vector<F> v{F(1, 3, "codigo_banco", N, codigoBanco), F(4, 7, "numero_lote", N, numeroLote),
                     F(8, 8, "tipo_registro", N, "1"), F(9, 9, "operacao", X, "C"),
                     F(10, 11, "finalidade_doc", N, [](const Contexto& c) { return FieldValue(c.finalidadeLote); }),
                     F(12, 13, "modalidade_pagamento", N, [](const Contexto& c) { return FieldValue(c.modalidadeLote); }),
                     F(14, 16, "versao_lote", N, [](const Contexto& c) { return FieldValue(c.versaoLote); }),
                     F(17, 17, Blanks)};
    for (F& f : empresa(true)) v.push_back(std::move(f));
    return registro("header lote", std::move(v), {
        F(73, 102, "razao_social_empresa", X, {first(30), upper, folded}, parametro("razao_social_empresa")),
        F(103, 142, Blanks),
        F(143, 172, "endereco", X, {first(30), upper, folded}, parametro("endereco")),
        F(173, 192, Blanks),
        F(193, 212, "cidade", X, {first(20), upper, folded}, parametro("cidade")),
        F(213, 217, "cep", N, parametro("cep")),
        F(218, 220, "complemento_cep", N, parametro("complemento_cep")),
        F(221, 222, "uf", X, {first(2), upper, folded}, parametro("uf")),
        F(223, 224, "forma_lancamento", X, [](const Contexto& c) {
            return FieldValue(familiaAB(c.modalidadeLote) || familiaABSemRegistro(c.modalidadeLote) ? "01" : "");
        }),
        F(225, 240, Blanks),
    });
}

R segmentoA() {
    return registro("segmento A", inicio("A"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 20, "CODIGO_COMPENSACAO", N, item(codigo_compensacao)),
        F(21, 23, "codigo_banco_fornecedor", N, item(codigo_banco_fornecedor)),
        F(24, 28, "codigo_agencia_fornecedor", N, item(codigo_agencia_fornecedor)),
        F(29, 29, "digito_agencia_fornecedor", X, {charAt(1)}, item(digito_agencia_fornecedor)),
        F(30, 41, "conta_corrente", N, item(conta_corrente)),
        F(42, 42, "digito_conta_corrente", X, {trimmed, charAt(1)}, item(digito_conta_corrente)),
        F(43, 43, "digito_conta_corrente_2", X, {trimmed, charAt(2)}, item(digito_conta_corrente)),
        F(44, 73, "razao_social_favorecido", X, {first(30), upper, folded}, item(razao_social_favorecido)),
        F(74, 93, "referencia_item", X, referenciaItem),
        F(94, 101, "data_pagamento", N, dataPagamento),
        F(102, 104, "moeda", X, "BRL"),
        F(105, 119, "quantidade_moeda", N, "0"),
        F(120, 134, "valor_pagamento", Amount, valorPago),
        F(135, 154, Blanks),
        F(155, 162, "data_real", N, "0"),
        F(163, 177, "valor_real", N, "0"),
        F(178, 217, Blanks),
        F(218, 219, "COMP_TIPO_SERVICO", N, item(comp_tipo_servico)),
        F(220, 224, "finalidade_doc", N, item(finalidade_doc)),
        F(225, 226, "tipo_conta", X, [](const Contexto& c) {
            if (c.modalidade != "41" && c.modalidade != "43") return FieldValue("");
            const std::string t = TiraEspacos(c.s(tipo_conta_titulo_pagar));
            return FieldValue(t == "02" || t == "12" ? "PP" : "CC");
        }),
        F(227, 229, Blanks),
        F(230, 230, "aviso", N, "0"),
        F(231, 240, Blanks),
    });
}

R segmentoB() {
    return registro("segmento B", inicio("B"), {
        F(15, 17, Blanks),
        F(18, 18, "tipo_inscricao_favorecido", N, [](const Contexto& c) { return tipoInscricao(c.s(tipo_pessoa_favorecido)); }),
        F(19, 32, "cnpj_favorecido", N, {digits, first(14)}, item(cnpj_favorecido)),
        F(33, 62, "endereco_fornecedor", X, {folded, first(30), upper}, item(endereco_fornecedor)),
        F(63, 82, Blanks),
        F(83, 97, "BAIRRO_FORNECEDOR", X, {folded, first(15), upper}, item(bairro_fornecedor)),
        F(98, 117, "CIDADE_FORNECEDOR", X, {folded, first(20), upper}, item(cidade_fornecedor)),
        F(118, 122, "CEP_FORNECEDOR", N, {digits8, first(5)}, item(cep_fornecedor)),
        F(123, 125, "CEP_FORNECEDOR_complemento", X, [](const Contexto& c) {
            return FieldValue(utf8::substr(NumeroZeros8(c.s(cep_fornecedor)), 5, 3));
        }),
        F(126, 127, "UF_FORNECEDOR", X, {upper}, item(uf_fornecedor)),
        F(128, 135, "data_vencimento", N, dataDe(data_vencimento_sem_formato)),
        F(136, 150, "valor_pagamento", Amount, valorPago),
        F(151, 165, "ABATIMENTO", Amount, montante(abatimento)),
        F(166, 180, "deducoes", Amount, [](const Contexto& c) { return FieldValue(c.valores.deducoes); }),
        F(181, 195, "VALOR_MORA", Amount, montante(valor_mora)),
        F(196, 210, "multa", N, "0"),
        F(211, 225, Blanks),
        F(226, 226, "aviso", N, "0"),
        F(227, 232, "codigo_ug", N, "0"),
        F(233, 240, Blanks),
    });
}

R segmentoJ() {
    return registro("segmento J", inicio("J"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 61, "codigo_barras", N, {folded, upper}, [](const Contexto& c) { return FieldValue(codigoBarras(c)); }),
        F(62, 91, "razao_social_favorecido", X, {first(30), upper, folded}, item(razao_social_favorecido)),
        F(92, 99, "DATA_VENCIMENTO_ORIGINAL", N, dataDe(data_vencimento_original)),
        F(100, 114, "valor_documento", Amount, [](const Contexto& c) { return FieldValue(c.valores.valorDocumento); }),
        F(115, 129, "deducoes", Amount, [](const Contexto& c) { return FieldValue(c.valores.deducoes); }),
        F(130, 144, "acrescimos", Amount, [](const Contexto& c) { return FieldValue(c.valores.acrescimos); }),
        F(145, 152, "data_pagamento", N, dataPagamento),
        F(153, 167, "valor_pagamento", Amount, valorPago),
        F(168, 182, "quantidade_moeda", N, "0"),
        F(183, 202, "referencia_item", X, referenciaItem),
        F(203, 222, Blanks),
        F(223, 224, "codigo_indice", N, item(codigo_indice)),
        F(225, 240, Blanks),
    });
}

R segmentoJ52() {
    return registro("segmento J-52", inicio("J"), {
        F(15, 15, Blanks),
        F(16, 17, "codigo_movimento", N, "00"),
        F(18, 19, "registro_opcional", N, "52"),
        F(20, 20, "tipo_inscricao_pagador", N, [](const Contexto& c) { return tipoInscricao(c.s(tipo_pessoa_pagador)); }),
        F(21, 35, "CNPJ_CPF_PAGADOR", N, {digits, first(15)}, item(cnpj_cpf_pagador)),
        F(36, 75, "RAZAO_SOCIAL_PAGADOR", X, {folded, first(40), upper}, item(razao_social_pagador)),
        F(76, 76, "tipo_inscricao_favorecido", N, [](const Contexto& c) { return tipoInscricao(c.s(tipo_pessoa_favorecido)); }),
        F(77, 91, "CNPJ_FAVORECIDO", N, {digits, first(15)}, item(cnpj_favorecido)),
        F(92, 131, "RAZAO_SOCIAL_FAVORECIDO", X, {folded, first(40), upper}, item(razao_social_favorecido)),
        F(132, 132, "tipo_inscricao_sacador", N, [](const Contexto& c) { return tipoInscricao(c.s(tipo_pessoa_sacador)); }),
        F(133, 147, "CNPJ_CPF_SACADOR", N, {digits, first(15)}, item(cnpj_cpf_sacador)),
        F(148, 187, "RAZAO_SOCIAL_SACADOR", X, {folded, first(40), upper}, item(razao_social_sacador)),
        F(188, 240, Blanks),
    });
}

R segmentoO() {
    return registro("segmento O", inicio("O"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 61, "codigo_barra_boleto", X, {first(44), folded, upper}, item(codigo_barra_boleto)),
        F(62, 91, "razao_social_favorecido", X, {first(30), upper, folded}, item(razao_social_favorecido)),
        F(92, 99, "data_vencimento_boleto", N, dataDe(data_vencimento_boleto)),
        F(100, 107, "data_pagamento_boleto", N, dataDe(data_pagamento_boleto)),
        F(108, 122, "valor_pagamento", Amount, valorPago),
        F(123, 142, "referencia_item", X, referenciaItem),
        F(143, 162, "nosso_numero", X, {first(20)}, item(nosso_numero)),
        F(163, 240, Blanks),
    });
}

// Positions 135-230 of a segment N, by the lot's modality: DARF (16), GPS (17), DARF Simples (18).
std::size_t varianteN(std::string_view modalidade) {
    if (modalidade == "17") return 1;
    if (modalidade == "18") return 2;
    return 0;
}

const B& tributoN() {
    static const B b{
        {R{"DARF (16)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(exercicio)),
             F(143, 159, "numero_referencia_tributo", X, {first(17)}, item(numero_referencia_tributo)),
             F(160, 174, "valor_principal", Amount, valorPago),
             F(175, 189, "MULTA", Amount, montante(multa)),
             F(190, 204, "juros_encargos", Amount, moraEOutras),
             F(205, 212, "data_vencimento", N, dataDe(data_vencimento_sem_formato)),
             F(213, 230, Blanks),
         }},
         R{"GPS (17)", 135, 230, {
             F(135, 140, "exercicio", N, {first(6)}, item(exercicio)),
             F(141, 155, "valor_tributo", Amount, valorPago),
             F(156, 170, "valor_outras_entidades", Amount, montante(valor_outras_entidades)),
             F(171, 185, "atualizacao_monetaria", N, "0"),
             F(186, 230, Blanks),
         }},
         R{"DARF Simples (18)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(exercicio)),
             F(143, 157, "valor_receita_bruta_acumulada", Amount, montante(valor_receita_bruta_acumulada)),
             F(158, 164, "percentual_receita", N, [](const Contexto& c) {
                 // The paid value as ten-thousandths of the gross revenue; no revenue writes zeros.
                 const Money receita = c.item[valor_receita_bruta_acumulada].asMoney();
                 if (receita.isZero()) return FieldValue("");
                 return FieldValue(c.valores.valorPago.units() * 10000 / receita.units());
             }),
             F(165, 179, "valor_principal", Amount, valorPago),
             F(180, 194, "MULTA", Amount, montante(multa)),
             F(195, 209, "juros_encargos", Amount, moraEOutras),
             F(210, 230, Blanks),
         }}},
        [](const Contexto& c) { return varianteN(c.modalidadeLote); },
        [](std::string_view linha) { return varianteN(linha.size() >= 134 ? linha.substr(132, 2) : ""); }};
    return b;
}

R segmentoN() {
    return registro("segmento N", inicio("N"), {
        F(15, 15, "tipo_movimento", N, "0"),
        F(16, 17, "codigo_instrucao", N, "00"),
        F(18, 37, "referencia_item", X, referenciaItem),
        F(38, 57, Blanks),
        F(58, 87, "nome_contribuinte", X, {first(30), upper, folded}, item(nome_contribuinte)),
        F(88, 95, "data_pagamento", N, dataPagamento),
        F(96, 110, "valor_pagamento", Amount, valorPago),
        F(111, 116, "codigo_receita_tributo", X, {first(6)}, item(codigo_receita_tributo)),
        F(117, 118, "tipo_contribuinte", N, {first(2)}, item(tipo_contribuinte)),
        F(119, 132, "id_contribuinte", N, {digits, first(14)}, item(id_contribuinte)),
        F(133, 134, "modalidade_pagamento", X, {first(2)}, [](const Contexto& c) { return FieldValue(c.modalidadeLote); }),
        F(135, 230, "tributo", tributoN()),
        F(231, 240, Blanks),
    });
}

// The occurrence codes stay blank up to 240, so the record keeps its width.
R segmentoW() {
    return R{"segmento W", 1, 240, {
        F(1, 3, "codigo_banco", N, {first(3)}, [](const Contexto& c) { return FieldValue(c.codigoBancoPagamento); }),
        F(4, 7, "numero_lote", N, numeroLote),
        F(8, 8, "tipo_registro", N, "3"),
        F(9, 13, "sequencia_lote", N, [](const Contexto& c) { return FieldValue(c.sequencia); }),
        F(14, 14, "segmento", X, "W"),
        F(15, 15, "complemento_registro", N, "1"),
        F(16, 16, "uso_informacoes", N, "1"),
        F(17, 96, Blanks),
        F(97, 176, Blanks),
        F(177, 178, "identificador_tributo", N, "01"),
        F(179, 187, "numero_lacre_conect_social", N, {first(9)}, item(numero_lacre_conect_social)),
        F(188, 189, "digito_lacre_conect_social", N, {first(2)}, item(digito_lacre_conect_social)),
        F(190, 240, Blanks),
    }};
}

R trailerLote() {
    return R{"trailer lote", 1, 240, {
        F(1, 3, "codigo_banco", N, codigoBanco),
        F(4, 7, "numero_lote", N, numeroLote),
        F(8, 8, "tipo_registro", N, "5"),
        F(9, 17, Blanks),
        F(18, 23, "quantidade_registros_lote", N, [](const Contexto& c) { return FieldValue(c.registrosLote); }),
        F(24, 41, "valor_total_lote", Amount, [](const Contexto& c) { return FieldValue(c.totalLote); }),
        F(42, 59, "quantidade_moeda", N, "0"),
        F(60, 65, "numero_aviso_debito", N, "000000"),
        F(66, 240, Blanks),
    }};
}

R trailerArquivo() {
    return R{"trailer arquivo", 1, 240, {
        F(1, 3, "codigo_banco", N, codigoBanco),
        F(4, 7, "lote", N, "9999"),
        F(8, 8, "tipo_registro", N, "9"),
        F(9, 17, Blanks),
        F(18, 23, "qtde_lotes", N, [](const Contexto& c) { return FieldValue(c.qtdeLotes); }),
        F(24, 29, "QtdeRegistros", N, [](const Contexto& c) { return FieldValue(c.qtdeRegistros); }),
        F(30, 35, "quantidade_contas", N, "000000"),
        F(36, 240, Blanks),
    }};
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

Valores CalculaValores(const ColunasItem& i, DateTime dataPagamento, Date hoje) {
    Valores v;
    v.valorPago = i[valor_bruto].asMoney();
    if (aparado(i, tipo) == "D") {
        v.acrescimos = i[multa].asMoney() + i[valor_mora].asMoney() + i[taxa_boleto].asMoney() + i[despesas].asMoney();
        v.deducoes = i[abatimento].asMoney();
        const auto dataDesconto = dataOuNulo(i[data_desconto1]);
        if (dataDesconto && *dataDesconto >= dataPagamento) {
            const Money d = i[desconto].asMoney();
            v.deducoes += aparado(i, tipo_desconto) == "P" ? v.valorPago.times(d).dividedBy(100) : d;
        }
        const auto vencimento = dataOuNulo(i[data_vencimento_original]);
        if (vencimento && *vencimento >= dataPagamento && hoje < dateOf(*vencimento))
            v.deducoes += i[desconto_diario].asMoney() * daysBetween(hoje, dateOf(*vencimento));
    }
    v.valorDocumento = v.valorPago - v.acrescimos + v.deducoes;
    return v;
}

int FatorVencimento(Date vencimento) {
    const int dias = toDayNumber(vencimento) - kBaseFator;
    if (dias < 10000) return dias;
    return 1000 + (dias - 10000) % 9000;
}

std::vector<RecordShape> Registros::shapes() const {
    return {headerArquivo.shape(), headerLote.shape(), segmentoA.shape(),  segmentoB.shape(),
            segmentoJ.shape(),     segmentoJ52.shape(), segmentoN.shape(), segmentoO.shape(),
            segmentoW.shape(),     trailerLote.shape(), trailerArquivo.shape()};
}

const Registros& registrosGenericos() {
    static const Registros r{headerArquivo(), headerLote(), segmentoA(),   segmentoB(),
                             segmentoJ(),     segmentoJ52(), segmentoN(),  segmentoO(),
                             segmentoW(),     trailerLote(), trailerArquivo()};
    return r;
}

R substitui(R registro, const std::vector<F>& novos) {
    for (const F& novo : novos) {
        auto& campos = registro.fields;
        for (const F& f : campos)
            if (f.from <= novo.to && f.to >= novo.from && (f.from < novo.from || f.to > novo.to))
                throw Error("Campo " + novo.name + " de " + registro.name + " corta o campo " + f.name + ".");
        campos.erase(std::remove_if(campos.begin(), campos.end(),
                                    [&](const F& f) { return f.from >= novo.from && f.to <= novo.to; }),
                     campos.end());
        campos.insert(std::find_if(campos.begin(), campos.end(), [&](const F& f) { return f.from > novo.to; }), novo);
    }
    return registro;
}

// ---------------------------------------------------------------------------------------------------------------

bool Leiaute::escreveModalidade(const std::string& m) const {
    return familiaAB(m) || familiaJ(m) || m == "11" || familiaN(m);
}

std::string Leiaute::versaoLote(const Contexto& c) const {
    const std::string& m = c.modalidadeLote;
    if (familiaAB(m) || familiaABSemRegistro(m))
        return numero(c.codigoBanco) == 41 ? c.p("VERSAO_LEIAUTE_ARQUIVO_PAGFOR") : "045";
    if (familiaJ(m)) return "040";
    if (m == "11" || familiaN(m) || umaDe(m, {"21", "22", "23", "24"})) return "012";
    return "";  // the checks refuse every other modality
}

void Leiaute::verificaItem(Remessa& r) {
    const ColunasItem& c = colunas_;
    const std::string m = aparado(c, modalidade_pagamento);
    const std::string bancoTexto = aparado(c, codigo_banco_fornecedor);
    const char* codigoBarrasErrado =
        "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";

    // 1, and a modality this layout writes no record for: its items would vanish from the file.
    if (m.empty() || !escreveModalidade(m)) r.logItem("Modalidade de pagamento inválida ou não preenchida!");
    // 2
    if ((familiaAB(m) || familiaJ(m)) && bancoTexto.empty()) r.logItem("Código banco fornecedor incorreto!");
    // 3
    if (m == "02" && (vazio(c, codigo_agencia_fornecedor) || vazio(c, digito_agencia_fornecedor)))
        r.logItem("Verifique a Agencia e dígito da Agência!");
    // 4
    if (familiaAB(m) && (vazio(c, codigo_agencia_fornecedor) || vazio(c, digito_agencia_fornecedor) ||
                         vazio(c, conta_corrente) || vazio(c, digito_conta_corrente)))
        r.logItem("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (m == "31") {
        // 5
        if (numero(bancoTexto) == 237 && vazio(c, carteira))
            r.logItem("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
        // 6 and 7: the bar code's parts, by the bank's code as text
        const Col livre = bancoTexto != "237" ? campo_livre : nosso_numero;
        if (utf8::length(aparado(c, livre)) <= 4 || vazio(c, digito_codigo_barra) || vazio(c, codigo_indice))
            r.logItem(codigoBarrasErrado);
        // 8
        if (vazio(c, fator_vencimento))
            r.logItem("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
    // 9
    if (aparado(c, tipo) == "D" && m == "01" && umaDe(aparado(c, tipo_documento), {"01", "03"}) &&
        !EhNumeroDecimal(NumeroTituloSemSeparadores(c[numero_titulo].asString())))
        r.logItem("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    // 10
    db::Query& par = r.form().Q_Parametro;
    const bool temParametro = par.active() && !par.eof();
    if (!temParametro || TiraEspacos(par.fieldByName("VERSAO_LEIAUTE_ARQUIVO_PAGFOR").asString()).empty() ||
        TiraEspacos(par.fieldByName("DENSIDADE_GRAVACAO_PAGFOR").asString()).empty())
        r.logItem("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                  "corretamente no Cadastro do Banco " +
                  (temParametro ? par.fieldByName("codigo_banco").asString() : std::string()));
    // An item without a purpose belongs to no lot and would never be written.
    if (vazio(c, finalidade_doc)) r.logItem("Finalidade do pagamento não preenchida!");
}

void Leiaute::escreve(Remessa& remessa, const R& registro, const Contexto& c, std::string& linha) const {
    linha.clear();
    registro.append(c, linha);
    remessa.escreveLinha(linha);
}

void Leiaute::entreRegistros(Remessa& remessa, Contexto& c) {
    ++c.sequencia;
    ++remessa.QtdeDetalhes;
    ++c.registrosLote;
    ++c.qtdeRegistros;
    remessa.confirmation().QtdeRegistros = c.qtdeRegistros;
}

void Leiaute::escreveDetalhes(Remessa& remessa, Contexto& c, std::string& linha) const {
    const std::string& m = c.modalidadeLote;
    if (familiaAB(m)) {
        escreve(remessa, registros_.segmentoA, c, linha);
        entreRegistros(remessa, c);
        escreve(remessa, registros_.segmentoB, c, linha);
    } else if (familiaJ(m)) {
        escreve(remessa, registros_.segmentoJ, c, linha);
        entreRegistros(remessa, c);
        escreve(remessa, registros_.segmentoJ52, c, linha);
    } else if (m == "11") {
        escreve(remessa, registros_.segmentoO, c, linha);
        if (numero(c.s(pagamento_fgts)) == 1) {
            entreRegistros(remessa, c);
            escreve(remessa, registros_.segmentoW, c, linha);
        }
    } else if (familiaN(m)) {
        escreve(remessa, registros_.segmentoN, c, linha);
    }
}

void Leiaute::escreveRegistros(Remessa& remessa) {
    SendingForm& form = remessa.form();
    ConfirmationForm& conf = remessa.confirmation();
    db::Query& pagamento = form.Q_Pagamento;
    db::Query& lote = form.Q_Lote;
    db::Query& itens = remessa.itens();
    const DateTime agora = Clock::now();
    const DateTime dataPagamento = pagamento.fieldByName("data_pagamento").asDateTime();
    Contexto c{pagamento, form.Q_Parametro, colunas_, agora, dataPagamento, formatDateTime("ddmmyyyy", dataPagamento),
               form.Q_Parametro.fieldByName("codigo_banco").asString(), pagamento.fieldByName("codigo_banco").asString()};
    // The counts as far as written, so that the file check sees them even after a failure.
    auto controle = [&] {
        ++c.qtdeRegistros;
        ++conf.QtdeControle;
        conf.QtdeRegistros = c.qtdeRegistros;
    };
    std::string linha;
    linha.reserve(256);

    lote.close();
    lote.paramByName("sequencial_pagamento").asInteger(pagamento.fieldByName("sequencial_pagamento").asInteger());
    lote.open();
    bool primeiro = true;
    for (; !lote.eof(); lote.next()) {
        c.numeroLote = lote.fieldByName("numero_lote").asString();
        c.finalidadeLote = lote.fieldByName("finalidade_doc").asString();
        c.modalidadeLote = lote.fieldByName("modalidade_pagamento").asString();
        if (primeiro) {
            primeiro = false;
            c.qtdeLotes = lote.fieldByName("qtde_lotes").asString();
            controle();
            escreve(remessa, registros_.headerArquivo, c, linha);
        }
        c.versaoLote = versaoLote(c);
        controle();
        ++c.registrosLote;
        escreve(remessa, registros_.headerLote, c, linha);

        // The lot's items: the base statement with the lot's modality and purpose.
        itens.close();
        itens.sql().clear();
        itens.sql().setText(form.SQL_Arquivo);
        itens.sql().add("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
        const bool comFinalidade = !TiraEspacos(c.finalidadeLote).empty();
        itens.sql().add(comFinalidade ? "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC " : "  AND V.FINALIDADE_DOC is null ");
        itens.paramByName("sequencial_pagamento").asInteger(pagamento.fieldByName("sequencial_pagamento").asInteger());
        itens.paramByName("data_pagamento").asDateTime(dataPagamento);
        itens.paramByName("modalidade_pagamento").asString(c.modalidadeLote);
        if (comFinalidade) itens.paramByName("finalidade_doc").asString(c.finalidadeLote);
        itens.open();
        colunas_.localiza(itens);

        c.sequencia = 0;
        for (; !itens.eof(); itens.next()) {
            ++c.sequencia;
            c.modalidade = aparado(colunas_, modalidade_pagamento);
            c.valores = CalculaValores(colunas_, dataPagamento, dateOf(agora));
            escreveDetalhes(remessa, c, linha);
            // The item's last record; an item that writes none still counts once.
            ++remessa.QtdeDetalhes;
            ++c.registrosLote;
            ++c.qtdeRegistros;
            conf.QtdeRegistros = c.qtdeRegistros;
            c.totalLote += c.valores.valorPago;
        }

        controle();
        escreve(remessa, registros_.trailerLote, c, linha);
        c.registrosLote = 1;
        c.totalLote = Money();
    }
    controle();
    escreve(remessa, registros_.trailerArquivo, c, linha);
}

// ---------------------------------------------------------------------------------------------------------------

std::vector<RecordShape> registros() { return registrosGenericos().shapes(); }

const RecordShape* registroDaLinha(const std::vector<RecordShape>& registros, std::string_view linha) {
    if (registros.size() < 11 || linha.size() < 14) return nullptr;
    for (std::size_t i = 0; i < 3; ++i)
        if (linha[i] < '0' || linha[i] > '9') return nullptr;
    switch (linha[7]) {
    case '0': return &registros[0];
    case '1': return &registros[1];
    case '5': return &registros[9];
    case '9': return &registros[10];
    case '3': break;
    default: return nullptr;
    }
    switch (linha[13]) {
    case 'A': return &registros[2];
    case 'B': return &registros[3];
    case 'J': return linha.size() >= 19 && linha[14] == ' ' && linha.substr(17, 2) == "52" ? &registros[5] : &registros[4];
    case 'N': return &registros[6];
    case 'O': return &registros[7];
    case 'W': return &registros[8];
    default: return nullptr;
    }
}

}  // namespace cnab240

void GeraPagamentoEletronicoCNAB240(SendingForm& form, ConfirmationForm& confirmation) {
    cnab240::Leiaute leiaute;
    Remessa(leiaute, form, confirmation).executa();
}

}  // namespace darvo::fin
