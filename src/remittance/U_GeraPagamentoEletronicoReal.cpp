// Banco Real's remittance: what its file differs in from the CNAB 240 family (company block, bank name,
// document values where the family writes the paid value, the tax segments' variants) and its modality table.
#include "remittance/U_GeraPagamentoEletronicoReal.h"

#include <initializer_list>

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "remittance/Remessa.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"

namespace darvo::fin::real {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::substitui;

namespace {

// Each of the ten records built in registros() takes this field, the two headers by way of
// contaEmpresa, so positions 1-3 read 356 from the first record to the last. A record added there
// needs it too.
F banco() { return F(1, 3, "codigo_banco", N, "356"); }

// Positions 33-52 of both headers: agency and account of the company with the service code.
std::vector<F> contaEmpresa(std::vector<F> mais) {
    // The four fields after the bank code fill 33-52 without a gap: 4 columns of agency, 7 of
    // account, "PG" and 7 blanks make 20. Longer parameters are cut to their first 4 and first 7
    // characters.
    std::vector<F> v{
        banco(),
        F(33, 36, "codigo_agencia", N, {first(4)}, parametro("codigo_agencia")),
        F(37, 43, "numero_conta", N, {first(7)}, parametro("numero_conta")),
        F(44, 45, "servico", X, "PG"),
        F(46, 52, Blanks),
    };
    // The caller's own fields go after the shared ones, so one list reaches substitui. They should
    // stay clear of 1-3 and 33-52, which this function already fills for both headers.
    v.insert(v.end(), mais.begin(), mais.end());
    return v;
}

// Segment A takes the item's number only trimmed. Segments J, N and O cut it to 20 characters,
// upper-case it and fold it, so the same item can read differently in A than in those records.
FieldValue referencia(const ContextoRemessa& c) { return FieldValue(TiraEspacos(c.s(col.sequencial_item_pagamento))); }

// The modality read as a number: 11, 16 to 20 and 22 to 27 are "010" lots, every other "030".
std::string versao(const ContextoRemessa& c) {
    // A modality that does not read as a number leaves m empty, and the test on m before *m sends
    // it to "030". The ranges take in codes that are not taxes: "20", which declaracao() lists
    // among the credits, gets "010", while "21" gets "030".
    const auto m = NumeroBanco(c.lote.modalidade);
    const bool v010 = m && (*m == 11 || (*m >= 16 && *m <= 20) || (*m >= 22 && *m <= 27));
    return v010 ? "010" : "030";
}

// Positions 135-230 of a segment N, by the lot's modality (133-134).
std::size_t varianteN(const BlockKeys& k) {
    // The result is an index into the variants of tributoN(), so the two must keep the same order.
    // "16" has no test of its own and reaches variant 0 through the last return, as would any code
    // not named here; a new tax code therefore needs a test before that line.
    if (k[0] == "17") return 1;
    if (k[0] == "18") return 2;
    if (k[0] == "22" || k[0] == "23") return 3;
    if (k[0] == "24" || k[0] == "25" || k[0] == "26" || k[0] == "27") return 4;
    return 0;
}

// One field of segment N holds five alternative layouts, each covering 135-230 in full. The
// writer's key is the field at 133, which varianteN turns into the index of the layout. Segment N
// below does not replace 133-134, so the key comes from the family's record. A layout inserted in
// the middle shifts the later indexes, and varianteN must change with it.
const B& tributoN() {
    static const B b{
        {R{"DARF (16)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(143, 159, "numero_referencia_tributo", N, {first(17)}, item(col.numero_referencia_tributo)),
             F(160, 174, "valor_documento", Amount, valorDocumento),
             F(175, 189, "MULTA", Amount, montante(col.multa)),
             F(190, 204, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(205, 212, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
             F(213, 230, Blanks),
         }},
         R{"GPS (17)", 135, 230, {
             F(135, 140, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(141, 155, "valor_documento", Amount, valorDocumento),
             F(156, 170, "acrescimos", Amount, acrescimos),
             F(171, 185, "atualizacao_monetaria", N, "0"),
             F(186, 230, Blanks),
         }},
         R{"DARF Simples (18)", 135, 230, {
             F(135, 142, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(143, 157, "valor_receita_bruta_acumulada", Amount, montante(col.valor_receita_bruta_acumulada)),
             F(158, 164, "percentual_receita", N, percentualReceita),
             F(165, 179, "valor_documento", Amount, valorDocumento),
             F(180, 194, "MULTA", Amount, montante(col.multa)),
             F(195, 209, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(210, 230, Blanks),
         }},
         R{"GARE (22, 23)", 135, 230, {
             F(135, 142, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
             F(143, 154, "inscricao_estadual_tributo", N, {digits, first(12)}, item(col.inscricao_estadual_tributo)),
             F(155, 167, "codigo_divida_ativa", N, {digits, first(13)}, item(col.codigo_divida_ativa)),
             F(168, 173, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(174, 186, "numero_parcela_notificacao", N, {digits, first(13)}, item(col.numero_parcela_notificacao)),
             F(187, 201, "valor_documento", Amount, valorDocumento),
             F(202, 215, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(216, 229, "MULTA", Amount, montante(col.multa)),
             F(230, 230, Blanks),
         }},
         R{"IPVA, DPVAT, licenciamento (24 a 27)", 135, 230, {
             F(135, 138, "exercicio", N, {first(4)}, item(col.exercicio)),
             F(139, 147, "renavam", N, {digits, first(9)}, item(col.renavam)),
             F(148, 149, "unidade_federativa", X, {first(2)}, item(col.unidade_federativa)),
             F(150, 154, "codigo_municipio", N, {digits, first(5)}, item(col.codigo_municipio)),
             F(155, 161, "placa", N, {digits, first(7)}, item(col.placa)),
             F(162, 162, "numero_parcela_notificacao", X, {charAt(1)}, item(col.numero_parcela_notificacao)),
             F(163, 163, "licenciamento", X, [](const ContextoRemessa& c) {
                 // Only modality "26" marks this column with "1"; the other three codes that share
                 // the layout do not.
                 return FieldValue(c.lote.modalidade == "26" ? "1" : "");
             }),
             F(164, 230, Blanks),
         }}},
        {133},
        varianteN};
    return b;
}

// The members have one type and registros() fills them by position, so the order here must match
// the order of its initializers. Swapping two of them would still compile and would put one
// record's layout in another's place.
struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoB, segmentoJ, segmentoN, segmentoO, segmentoW, trailerLote,
        trailerArquivo;
};

const Registros& registros() {
    // Built on the first call and kept until the program ends. declaracao() stores the addresses
    // of these members, so they must not become temporaries or be rebuilt for each run.
    static const Registros r = [] {
        // The family's records are read through a const reference and serve only as the starting
        // point: what a list below does not name stays as the family has it.
        const cnab240::Registros& g = cnab240::registrosGenericos();
        return Registros{
            substitui(g.headerArquivo, contaEmpresa({
                F(103, 132, "nome_banco", X, "ABN AMRO REAL S.A."),
                F(164, 166, "versao_leiaute", N, "040"),
                F(167, 171, "densidade", N, "00000"),
                F(172, 240, Blanks),
            })),
            substitui(g.headerLote, contaEmpresa({F(223, 240, Blanks)})),
            substitui(g.segmentoA, {
                banco(),
                F(18, 20, "CODIGO_COMPENSACAO", N, {first(3)}, item(col.codigo_compensacao)),
                F(campos240::DocumentoA, "sequencial_item_pagamento", X, referencia),
                F(94, 101, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
                F(120, 134, "valor_documento", Amount, valorDocumento),
                F(178, 229, Blanks),
            }),
            substitui(g.segmentoB, {
                banco(),
                F(128, 135, "data_vencimento", N, "0"),
                F(136, 150, "valor_pagamento", N, "0"),
                F(196, 210, "MULTA", Amount, montante(col.multa)),
                F(227, 240, Blanks),
            }),
            substitui(g.segmentoJ, {
                banco(),
                F(18, 61, "codigo_barras", N, {folded, upper}, [](const ContextoRemessa& c) {
                    // The bar code is worked out by the family's helper, not copied from a column.
                    // It receives the same due date column that 92-99 writes, so a change of date
                    // source has to be made in both places.
                    return FieldValue(cnab240::CodigoBarras(c, col.data_vencimento_sem_formato));
                }),
                F(92, 99, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
                F(153, 167, "valor_documento_boleto", Amount, montante(col.valor_documento)),
                F(campos240::DocumentoJ, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento)),
                F(203, 222, "nosso_numero", X, {first(20)}, item(col.nosso_numero)),
                F(223, 240, Blanks),
            }),
            substitui(g.segmentoN, {
                banco(),
                F(18, 37, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento)),
                F(96, 110, "valor_documento", Amount, valorDocumento),
                F(119, 132, "id_contribuinte", N, {digits, first(14)}, item(col.id_contribuinte)),
                F(135, 230, "tributo", tributoN()),
            }),
            substitui(g.segmentoO, {
                banco(),
                F(92, 99, "data_vencimento", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
                F(100, 107, "data_pagamento", N, dataPagamentoDDMMYYYY),
                F(108, 122, "valor_documento", Amount, valorDocumento),
                F(123, 142, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento)),
            }),
            substitui(g.segmentoWGuia, {banco(), F(17, 176, Blanks)}),
            substitui(g.trailerLote, {banco()}),
            substitui(g.trailerArquivo, {banco()}),
        };
    }();
    return r;
}

// Decides whether a lot of modality "11" writes segment W after segment O. The flag is compared as
// a number; when the column holds none, the comparison is false and the item gets segment O alone.
bool fgts(const ContextoRemessa& c) { return NumeroBanco(c.s(col.pagamento_fgts)) == 1; }

}  // namespace

const DeclaracaoLotes& declaracao() {
    // Built once, on the first call. The lambda is there because the list of credit codes has to
    // be computed before the declaration can be put together.
    static const DeclaracaoLotes d = [] {
        const Registros& r = registros();
        const std::vector<SegmentoLote> ab = {{&r.segmentoA}, {&r.segmentoB}};
        // Every other code is a credit (A and B); "19" has no tax part of its own, so it writes nothing and the
        // checks refuse it.
        std::vector<std::string> creditos;
        // The thirteen codes skipped are exactly those the other rows name: 11, 16 to 19, 22 to
        // 27, 30 and 31. The 87 left become credits, so no code stands in two rows. Giving a code
        // a row of its own means excluding it here as well.
        for (int m = 0; m <= 99; ++m)
            if (m != 11 && m != 19 && m != 30 && m != 31 && !(m >= 16 && m <= 18) && !(m >= 22 && m <= 27)) {
                // Codes are kept as two-character text, like those of the other rows: 1 becomes
                // "01" and 20 stays "20". Without the added zero, the codes below ten would be
                // listed with a single character.
                creditos.push_back((m < 10 ? "0" : "") + std::to_string(m));
            }
        // The record pointers lead into the static object of registros(), which stays in place
        // after this lambda returns. The lot's amount takes the document value while the generated
        // total takes the paid value: an item with document value 100.00 and paid value 95.00
        // counts 100.00 in the first and 95.00 in the second. The designated initializers must
        // follow the order in which the struct declares its members.
        return DeclaracaoLotes{
            .tag = "/*PRG #7863*/",
            .regra = RegraValores::PagFor,
            .headerArquivo = &r.headerArquivo,
            .headerLote = &r.headerLote,
            .trailerLote = &r.trailerLote,
            .trailerArquivo = &r.trailerArquivo,
            .modalidades = {
                {.codigos = {"30", "31"}, .versaoDe = versao, .segmentos = {{&r.segmentoJ}}},
                {.codigos = {"11"}, .versaoDe = versao, .segmentos = {{&r.segmentoO}, {&r.segmentoW, fgts}}},
                {.codigos = {"16", "17", "18", "22", "23", "24", "25", "26", "27"}, .versaoDe = versao,
                 .segmentos = {{&r.segmentoN}}},
                {.codigos = {"19"}, .versaoDe = versao},
                {.codigos = std::move(creditos), .versaoDe = versao, .segmentos = ab},
            },
            .valorDoLote = [](const ContextoRemessa& c) { return c.valores.valorDocumento; },
            .valorGerado = [](const ContextoRemessa& c) { return c.valores.valorPago; },
            .confereValor = true,
            .camposValorLote = {"valor_documento"},
        };
    }();
    return d;
}

}  // namespace darvo::fin::real
