// Bradesco PagFor remittance: its twelve checks, its working amounts and its three records. Everything else is
// the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"

#include <optional>
#include <string>

#include "frame/Rotinas.h"
#include "frame/jobs.h"
#include "platform/text/utf8.h"
#include "platform/values/clock.h"
#include "remittance/NumeroTitulo.h"
#include "remittance/Remessa.h"
#include "remittance/ValoresItem.h"

namespace darvo::fin {
namespace bradesco {
namespace {

using namespace darvo::fin::pictures;

// ---- The items query's columns this layout reads. ----

enum Col : std::size_t {
    tipo, sequencial_titulo_pagar, codigo_fornecedor, sequencial_item_pagamento, tipo_pessoa, cgc_fornecedor,
    cpf_fornecedor, razao_social_fornecedor, endereco_fornecedor, cep_fornecedor, razao_social_favorecido,
    tipo_pessoa_favorecido, cnpj_favorecido, cpf_favorecido, modalidade_pagamento, codigo_banco_fornecedor,
    codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente, digito_conta_corrente, tipo_conta,
    tipo_conta_titulo_pagar, finalidade_doc, carteira, nosso_numero, campo_livre, digito_codigo_barra,
    codigo_indice, fator_vencimento, valor_documento, valor_bruto, valor_total, despesas, dias_atraso, multa,
    mora_diaria, valor_mora, abatimento, desconto, tipo_desconto, desconto_diario, data_desconto1,
    data_vencimento_original, data_vencimento, data_emissao, data_desconto, tipo_documento, numero_titulo,
    instrucao, codigo_rastreamento, hora_consulta_saldo, moeda, reconhecimento_divida, codigo_motivo_alegacao,
    origem, kColunas
};

constexpr std::array<const char*, kColunas> kNomes = {
    "tipo", "sequencial_titulo_pagar", "codigo_fornecedor", "sequencial_item_pagamento", "tipo_pessoa",
    "cgc_fornecedor", "cpf_fornecedor", "razao_social_fornecedor", "endereco_fornecedor", "cep_fornecedor",
    "RAZAO_SOCIAL_FAVORECIDO", "tipo_pessoa_favorecido", "cnpj_favorecido", "cpf_favorecido",
    "modalidade_pagamento", "codigo_banco_fornecedor", "codigo_agencia_fornecedor", "digito_agencia_fornecedor",
    "conta_corrente", "digito_conta_corrente", "tipo_conta", "tipo_conta_titulo_pagar", "finalidade_doc",
    "carteira", "nosso_numero", "campo_livre", "DIGITO_CODIGO_BARRA", "CODIGO_INDICE", "fator_vencimento",
    "valor_documento", "VALOR_BRUTO", "valor_total", "DESPESAS", "DIAS_ATRASO", "MULTA", "MORA_DIARIA",
    "VALOR_MORA", "ABATIMENTO", "DESCONTO", "TIPO_DESCONTO", "DESCONTO_DIARIO", "DATA_DESCONTO1",
    "DATA_VENCIMENTO_ORIGINAL", "data_vencimento", "data_emissao", "data_desconto", "tipo_documento",
    "numero_titulo", "Instrucao", "codigo_rastreamento", "hora_consulta_saldo", "MOEDA", "RECONHECIMENTO_DIVIDA",
    "CODIGO_MOTIVO_ALEGACAO", "origem"};

using ColunasItem = Colunas<kColunas>;

// ---- Values shared by the checks and the records. ----

std::string texto(const ColunasItem& c, Col col) { return c[col].asString(); }
std::string aparado(const ColunasItem& c, Col col) { return c.aparado(col); }
bool vazio(const ColunasItem& c, Col col) { return c.vazio(col); }

bool banco237(const ColunasItem& c) { return NumeroBanco(c[codigo_banco_fornecedor].asString()) == 237; }

bool modalidadeConhecida(const std::string& m) { return UmaDe(m, {"01", "02", "03", "05", "07", "08", "30", "31"}); }

std::optional<DateTime> dataOuNulo(const db::Field& f) {
    if (f.isNull()) return std::nullopt;
    return f.asDateTime();
}

// ---- The records. ----

// What the records read: the batch, the account's parameters, the current item and its working amounts.
struct Contexto {
    db::Query& pagamento;
    db::Query& parametro;
    const ColunasItem& item;
    DateTime agora;
    DateTime dataPagamento;
    std::string dataPagamentoArquivo;
    // The current item.
    std::string modalidade;  // trimmed
    bool transferencia = false;
    bool favorecido = false;
    bool pessoa = false;
    bool boleto237 = false;  // modality "31" of bank 237
    ValoresItem valores;
    // Counters.
    std::int64_t sequencia = 1;
    std::int64_t qtdeDetalhes = 0;
    Money valorGerado;

    std::string s(Col col) const { return item[col].asString(); }

    void preparaItem() {
        modalidade = aparado(item, modalidade_pagamento);
        transferencia = aparado(item, tipo) != "D";
        favorecido = !item[razao_social_favorecido].isNull();
        pessoa = aparado(item, favorecido ? tipo_pessoa_favorecido : tipo_pessoa) == "F";
        boleto237 = modalidade == "31" && banco237(item);
        EntradaValoresItem e;
        e.titulo = aparado(item, tipo) == "D";
        e.modalidade = modalidade;
        e.valorBruto = item[valor_bruto].asMoney();
        e.valorDocumento = item[valor_documento].asMoney();
        e.despesas = item[despesas].asMoney();
        e.diasAtraso = item[dias_atraso].asInteger();
        e.multa = item[multa].asMoney();
        e.moraDiaria = item[mora_diaria].asMoney();
        e.valorMora = item[valor_mora].asMoney();
        e.abatimento = item[abatimento].asMoney();
        e.desconto = item[desconto].asMoney();
        e.tipoDesconto = aparado(item, tipo_desconto);
        e.descontoDiario = item[desconto_diario].asMoney();
        e.dataDesconto1 = dataOuNulo(item[data_desconto1]);
        e.dataVencimentoOriginal = dataOuNulo(item[data_vencimento_original]);
        valores = CalculaValoresItem(e, dataPagamento, dateOf(agora));
    }
    // Step 7: a detail never carries both.
    Money deducoesEscritas() const { return valores.deducoes > Money() ? valores.deducoes : Money(); }
    Money acrescimosEscritos() const {
        return valores.deducoes <= Money() && valores.acrescimos > Money() ? valores.acrescimos : Money();
    }
};

using R = Record<Contexto>;
using F = Field<Contexto>;
using B = Block<Contexto>;

ValueOf<Contexto> item(Col col) {
    return [col](const Contexto& c) { return FieldValue(c.s(col)); };
}
ValueOf<Contexto> parametro(const char* coluna) {
    return [coluna](const Contexto& c) { return FieldValue(c.parametro.fieldByName(coluna).asString()); };
}

const R& header() {
    static const R r{"header", 1, 500, {
        F(1, 1, "tipo_registro", N, "0"),
        F(2, 9, "identificacao_empresa", N, parametro("identificacao_empresa")),
        F(10, 10, "tipo_inscricao_empresa", N, "2"),
        F(11, 25, "cnpj_empresa", N, {digits15}, parametro("cnpj_empresa")),
        F(26, 65, "razao_social_empresa", X, {first(40), upper, folded}, parametro("razao_social_empresa")),
        F(66, 67, "servico", N, "20"),
        F(68, 68, "origem", N, "1"),
        F(69, 73, "numero_pagamento", N,
          [](const Contexto& c) { return FieldValue(c.pagamento.fieldByName("numero_pagamento").asString()); }),
        F(74, 78, "retorno", N, "00000"),
        F(79, 86, "data_gravacao", N, [](const Contexto& c) { return FieldValue(formatDateTime("yyyymmdd", c.agora)); }),
        F(87, 92, "hora_gravacao", N, [](const Contexto& c) {
            const auto t = timeOf(c.agora);
            return FieldValue(t.hours().count() * 10000 + t.minutes().count() * 100 + t.seconds().count());
        }),
        F(93, 97, Blanks),
        F(98, 100, Blanks),
        F(101, 105, Blanks),
        F(106, 106, "tipo_processamento", N, "0"),
        F(107, 180, Blanks),
        F(181, 260, Blanks),
        F(261, 494, Blanks),
        F(495, 500, "sequencia", N, "000001"),
    }};
    return r;
}

// Which document, account block and complementary information a written line carries: by its position 2, its
// modality (264-265) and its bank (96-98). Positions count characters; a line in UTF-8 may hold wider letters.
std::string posicoesDaLinha(std::string_view linha, int de, int ate) {
    return utf8::substr(linha, static_cast<std::size_t>(de - 1), static_cast<std::size_t>(ate - de + 1));
}
std::string modalidadeDaLinha(std::string_view linha) { return posicoesDaLinha(linha, 264, 265); }
bool banco237DaLinha(std::string_view linha) { return posicoesDaLinha(linha, 96, 98) == "237"; }

// Positions 3-17: the document of a company (15 digits) or of a person (the query's 15-character CPF form).
const B& inscricao() {
    static const B b{
        {R{"empresa", 3, 17, {F(3, 17, "cnpj", N, {digits15}, [](const Contexto& c) {
              return FieldValue(c.s(c.favorecido ? cnpj_favorecido : cgc_fornecedor));
          })}},
         R{"pessoa", 3, 17, {F(3, 17, "cpf", N, [](const Contexto& c) {
              return FieldValue(c.s(c.favorecido ? cpf_favorecido : cpf_fornecedor));
          })}}},
        [](const Contexto& c) -> std::size_t { return c.pessoa ? 1 : 0; },
        [](std::string_view linha) -> std::size_t { return posicoesDaLinha(linha, 2, 2) == "1" ? 1 : 0; }};
    return b;
}

std::size_t varianteConta(const std::string& m, bool boleto237) {
    if (UmaDe(m, {"01", "03", "05", "07", "08"}) || (m == "31" && boleto237)) return 0;
    if (m == "02") return 1;
    return 2;
}

// Positions 99-119.
const B& blocoConta() {
    static const B b{
        {R{"conta", 99, 119, {
             F(99, 103, "codigo_agencia_fornecedor", N, item(codigo_agencia_fornecedor)),
             F(104, 104, "digito_agencia_fornecedor", X, item(digito_agencia_fornecedor)),
             F(105, 117, "conta_corrente", N, item(conta_corrente)),
             F(118, 119, "digito_conta_corrente", X, {trimmed, first(2)}, item(digito_conta_corrente)),
         }},
         R{"agencia (02)", 99, 119, {
             F(99, 103, "codigo_agencia_fornecedor", N, item(codigo_agencia_fornecedor)),
             F(104, 104, "digito_agencia_fornecedor", N, item(digito_agencia_fornecedor)),
             F(105, 117, "conta_corrente", N, "0000000000000"),
             F(118, 119, Blanks),
         }},
         R{"sem conta", 99, 119, {
             F(99, 103, "codigo_agencia", N, "00000"),
             F(104, 104, Blanks),
             F(105, 117, "conta_corrente", N, "0000000000000"),
             F(118, 119, Blanks),
         }}},
        [](const Contexto& c) { return varianteConta(c.modalidade, c.boleto237); },
        [](std::string_view linha) { return varianteConta(modalidadeDaLinha(linha), banco237DaLinha(linha)); }};
    return b;
}

std::size_t varianteComplemento(const std::string& m, bool banco237) {
    if (m == "01" || m == "05") return 0;
    if (m == "02") return 1;
    if (UmaDe(m, {"03", "07", "08"})) return 2;
    if (m == "31") return 3;
    if (m == "30") return banco237 ? 5 : 4;
    return 99;  // the check pass refuses any other modality
}

// Positions 374-413.
const B& blocoComplemento() {
    static const B b{
        {R{"sem informacao (01, 05)", 374, 413, {F(374, 413, Blanks)}},
         R{"instrucao (02)", 374, 413, {F(374, 413, "Instrucao", X, {folded, first(40), upper}, item(instrucao))}},
         R{"doc/ted (03, 07, 08)", 374, 413, {
             F(374, 374, "campo_livre", X, {charAt(1), folded, upper}, item(campo_livre)),
             F(375, 380, "zeros", N, "000000"),
             F(381, 382, "finalidade_doc", N, item(finalidade_doc)),
             F(383, 384, "tipo_conta_titulo_pagar", N, item(tipo_conta_titulo_pagar)),
             F(385, 413, Blanks),
         }},
         R{"boleto (31)", 374, 413, {
             F(374, 398, "campo_livre", X, {first(25), upper}, item(campo_livre)),
             F(399, 399, "DIGITO_CODIGO_BARRA", X, {charAt(1)}, item(digito_codigo_barra)),
             F(400, 400, "CODIGO_INDICE", X, {charAt(1)}, item(codigo_indice)),
             F(401, 413, Blanks),
         }},
         R{"rastreamento (30, outro banco)", 374, 413, {
             F(374, 398, "campo_livre", X, {folded, first(25), upper}, item(campo_livre)),
             F(399, 399, "DIGITO_CODIGO_BARRA", X, {charAt(1)}, item(digito_codigo_barra)),
             F(400, 400, "MOEDA", X, {charAt(1)}, item(moeda)),
             F(401, 402, "RECONHECIMENTO_DIVIDA", X, item(reconhecimento_divida)),
             F(403, 406, "CODIGO_MOTIVO_ALEGACAO", X, item(codigo_motivo_alegacao)),
             F(407, 413, Blanks),
         }},
         R{"rastreamento (30, 237)", 374, 413, {F(374, 413, Blanks)}}},
        [](const Contexto& c) { return varianteComplemento(c.modalidade, banco237(c.item)); },
        [](std::string_view linha) { return varianteComplemento(modalidadeDaLinha(linha), banco237DaLinha(linha)); }};
    return b;
}

const R& detalhe() {
    static const R r{"detalhe", 1, 500, {
        F(1, 1, "tipo_registro", N, "1"),
        F(2, 2, "tipo_inscricao", N, [](const Contexto& c) { return FieldValue(c.pessoa ? "1" : "2"); }),
        F(3, 17, "inscricao", inscricao()),
        F(18, 47, "razao_social", X, {first(30), upper, folded}, [](const Contexto& c) {
            return FieldValue(c.s(c.favorecido ? razao_social_favorecido : razao_social_fornecedor));
        }),
        F(48, 87, "endereco_fornecedor", X, {folded, first(40), upper},
          [](const Contexto& c) { return c.favorecido ? FieldValue() : FieldValue(c.s(endereco_fornecedor)); }),
        F(88, 95, "cep_fornecedor", N, {digits8, first(8)},
          [](const Contexto& c) { return c.favorecido ? FieldValue() : FieldValue(c.s(cep_fornecedor)); }),
        F(96, 98, "codigo_banco", N, [](const Contexto& c) {
            return UmaDe(c.modalidade, {"01", "02", "05"}) ? FieldValue("237") : FieldValue(c.s(codigo_banco_fornecedor));
        }),
        F(99, 119, "conta", blocoConta()),
        F(120, 135, "numero_pagamento", X, {trimmed}, [](const Contexto& c) {
            return c.modalidade == "30" ? FieldValue(c.s(codigo_rastreamento))
                                        : FieldValue(c.s(tipo) + c.s(sequencial_item_pagamento));
        }),
        F(136, 138, "carteira", N, [](const Contexto& c) { return c.boleto237 ? FieldValue(c.s(carteira)) : FieldValue("000"); }),
        F(139, 150, "nosso_numero", N,
          [](const Contexto& c) { return c.boleto237 ? FieldValue(c.s(nosso_numero)) : FieldValue("000000000000"); }),
        F(151, 165, Blanks),
        F(166, 173, "data_vencimento", N, item(data_vencimento)),
        F(174, 181, "data_emissao", N, item(data_emissao)),
        F(182, 189, "data_desconto", N, [](const Contexto& c) {
            const bool usaDesconto = !c.item[data_desconto].isNull() || c.valores.deducoes <= Money();
            return FieldValue(c.s(usaDesconto ? data_desconto : data_vencimento));
        }),
        F(190, 190, "zero", N, "0"),
        F(191, 194, "fator_vencimento", N,
          [](const Contexto& c) { return c.modalidade == "31" ? FieldValue(c.s(fator_vencimento)) : FieldValue("0000"); }),
        F(195, 204, "valor_documento", Amount, [](const Contexto& c) {
            if (c.transferencia) return FieldValue(Money());
            if (c.modalidade == "31") return FieldValue(c.item[valor_documento].asMoney());
            return FieldValue(c.valores.valorDocumento);
        }),
        F(205, 219, "valor_pagamento", Amount, [](const Contexto& c) { return FieldValue(c.valores.valorPago); }),
        F(220, 234, "valor_desconto", Amount, [](const Contexto& c) { return FieldValue(c.deducoesEscritas()); }),
        F(235, 249, "valor_acrescimo", Amount, [](const Contexto& c) { return FieldValue(c.acrescimosEscritos()); }),
        F(250, 251, "tipo_documento", N, [](const Contexto& c) {
            if (c.transferencia) return FieldValue("01");
            if (c.modalidade != "01") return FieldValue("04");
            return FieldValue(c.s(tipo_documento));
        }),
        F(252, 261, "numero_nota", N, {folded}, [](const Contexto& c) {
            if (c.modalidade == "01" && UmaDe(aparado(c.item, tipo_documento), {"01", "03"}))
                return FieldValue(NumeroTituloSemSeparadores(c.s(numero_titulo)));
            return FieldValue("0000000000");
        }),
        F(262, 263, Blanks),
        F(264, 265, "modalidade_pagamento", N, item(modalidade_pagamento)),
        F(266, 273, "data_pagamento", N, [](const Contexto& c) { return FieldValue(c.dataPagamentoArquivo); }),
        F(274, 276, Blanks),
        F(277, 278, "situacao_agendamento", N, "01"),
        F(279, 288, Blanks),
        F(289, 289, "tipo_movimento", N, [](const Contexto& c) { return FieldValue(c.modalidade == "30" ? "5" : "0"); }),
        F(290, 291, "codigo_movimento", N, "00"),
        F(292, 295, "hora_consulta_saldo", X, item(hora_consulta_saldo)),
        F(296, 310, Blanks),
        F(311, 325, Blanks),
        F(326, 331, Blanks),
        F(332, 371, Blanks),
        F(372, 372, Blanks),
        F(373, 373, Blanks),
        F(374, 413, "informacao_complementar", blocoComplemento()),
        F(414, 415, "codigo_lancamento", N, "00"),
        F(416, 450, "numero_titulo", X, {folded, trimmed}, item(numero_titulo)),
        F(451, 472, Blanks),
        F(473, 477, "origem", N, [](const Contexto& c) { return FieldValue(aparado(c.item, origem) == "L" ? "00298" : "00000"); }),
        F(478, 478, Blanks),
        F(479, 479, "tipo_conta", N, [](const Contexto& c) {
            return c.modalidade == "01" || c.modalidade == "05" ? FieldValue(c.s(tipo_conta)) : FieldValue("0");
        }),
        F(480, 486, "conta_complementar", N, parametro("conta_complementar")),
        F(487, 494, Blanks),
        F(495, 500, "sequencia", N, [](const Contexto& c) { return FieldValue(c.sequencia); }),
    }};
    return r;
}

const R& trailer() {
    static const R r{"trailer", 1, 500, {
        F(1, 1, "tipo_registro", N, "9"),
        F(2, 7, "quantidade_registros", N, [](const Contexto& c) { return FieldValue(c.sequencia + 1); }),
        F(8, 24, "valor_total", Amount, [](const Contexto& c) { return FieldValue(c.valorGerado); }),
        F(25, 494, Blanks),
        F(495, 500, "sequencia", N, [](const Contexto& c) { return FieldValue(c.qtdeDetalhes + 2); }),
    }};
    return r;
}

// ---- The layout as the pipeline sees it. ----

class Leiaute final : public LeiauteRemessa {
public:
    std::string tag() const override { return "/*PRG #7326*/"; }
    bool loteVazioEncerra() const override { return true; }

    void preparaVerificacao(Remessa& remessa) override { colunas_.localiza(remessa.itens()); }
    void verificaItem(Remessa& remessa) override { verifica(remessa, colunas_); }

    void escreveRegistros(Remessa& remessa) override {
        SendingForm& form = remessa.form();
        ConfirmationForm& conf = remessa.confirmation();
        db::Query& itens = remessa.itens();
        itens.first();
        ColunasItem colunas(kNomes);
        colunas.localiza(itens);
        Contexto c{form.Q_Pagamento, form.Q_Parametro, colunas, Clock::now(),
                   form.Q_Pagamento.fieldByName("data_pagamento").asDateTime(),
                   form.Q_Pagamento.fieldByName("Data_Pagamento_Arquivo").asString()};
        std::string linha;
        linha.reserve(512);

        header().append(c, linha);
        remessa.escreveLinha(linha);
        conf.ValorEsperado = itens.eof() ? Money() : colunas[valor_total].asMoney();
        for (; !itens.eof(); itens.next()) {
            c.preparaItem();
            ++c.sequencia;
            linha.clear();
            detalhe().append(c, linha);
            remessa.escreveLinha(linha);
            ++c.qtdeDetalhes;
            c.valorGerado += c.valores.valorPago;
        }
        remessa.QtdeDetalhes = c.qtdeDetalhes;
        conf.ValorGerado = c.valorGerado;
        linha.clear();
        trailer().append(c, linha);
        remessa.escreveLinha(linha);
    }

private:
    ColunasItem colunas_{kNomes};

    static void verifica(Remessa& r, const ColunasItem& c) {
        const std::string m = aparado(c, modalidade_pagamento);
        const bool b237 = banco237(c);
        const std::string bancoTexto = aparado(c, codigo_banco_fornecedor);
        const char* contaCompleta =
            "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";
        const char* codigoBarras =
            "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!";
        auto contaIncompleta = [&] {
            return vazio(c, codigo_agencia_fornecedor) || vazio(c, digito_agencia_fornecedor) ||
                   vazio(c, conta_corrente) || vazio(c, digito_conta_corrente);
        };

        // 1, and a modality this layout has no record for.
        if (!modalidadeConhecida(m)) r.logItem("Modalidade de pagamento inválida ou não preenchida!");
        // 2
        if (UmaDe(m, {"03", "07", "08", "31"}) && vazio(c, codigo_banco_fornecedor))
            r.logItem("Código banco fornecedor incorreto!");
        // 3
        if (m == "31" && b237 && contaIncompleta()) r.logItem(contaCompleta);
        // 4
        if (m == "02" && (vazio(c, codigo_agencia_fornecedor) || vazio(c, digito_agencia_fornecedor)))
            r.logItem("Verifique a Agencia e dígito da Agência!");
        // 5
        if ((m == "01" || m == "05") && contaIncompleta()) r.logItem(contaCompleta);
        // 6
        if (UmaDe(m, {"03", "07", "08"}) &&
            (vazio(c, codigo_agencia_fornecedor) || vazio(c, conta_corrente) || vazio(c, digito_conta_corrente)))
            r.logItem("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
        // 7
        if (m == "31" && b237 && vazio(c, carteira))
            r.logItem("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
        // 8
        if (m == "31" && b237 && vazio(c, nosso_numero))
            r.logItem("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
        // 9
        if (aparado(c, tipo) == "D" && m == "01" && UmaDe(aparado(c, tipo_documento), {"01", "03"}) &&
            !EhNumeroDecimal(NumeroTituloSemSeparadores(texto(c, numero_titulo))))
            r.logItem("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
        // 10 and 11: the bar code's parts, by the bank's code as text
        if (m == "31") {
            const Col livre = bancoTexto != "237" ? campo_livre : nosso_numero;
            if (utf8::length(aparado(c, livre)) <= 4 || vazio(c, digito_codigo_barra) || vazio(c, codigo_indice))
                r.logItem(codigoBarras);
        }
        // 12
        if (m == "31" && vazio(c, fator_vencimento))
            r.logItem("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    }
};

}  // namespace

std::vector<RecordShape> registros() { return {header().shape(), detalhe().shape(), trailer().shape()}; }

const RecordShape* registroDaLinha(const std::vector<RecordShape>& registros, std::string_view linha) {
    if (linha.empty() || registros.size() < 3) return nullptr;
    switch (linha[0]) {
    case '0': return &registros[0];
    case '1': return &registros[1];
    case '9': return &registros[2];
    default: return nullptr;
    }
}

}  // namespace bradesco

void GeraPagamentoEletronicoBradesco(SendingForm& form, ConfirmationForm& confirmation) {
    bradesco::Leiaute leiaute;
    Remessa(leiaute, form, confirmation).executa();
}

}  // namespace darvo::fin
