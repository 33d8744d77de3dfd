// Banco do Brasil remittance: what differs from the CNAB 240 layout, stated over its records.
#include "remittance/U_GeraPagamentoEletronicoBrasil.h"

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin::brasil {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::comBanco;
using cnab240::substitui;

namespace {

constexpr const char* kBanco = "001";

// The item as the bank's return names it: its key alone.
FieldValue numeroItem(const ContextoRemessa& c) { return FieldValue(TiraEspacos(c.s(col.sequencial_item_pagamento))); }
// The cut at 20 characters fits the stretches this is used for, 18-37, 123-142 and 183-202, each
// 20 wide. Segment A writes the same key with its own picture.
const F referenciaEm(int de, int ate) { return F(de, ate, "sequencial_item_pagamento", X, {first(20), upper, folded}, numeroItem); }

// The clearing: none within the bank or for the modalities that stay in it; a TED below 5.000,00 goes as a DOC.
FieldValue camara(const ContextoRemessa& c) {
    const std::string modalidade = c.s(col.modalidade_pagamento);
    // Either condition is enough: a TED to a payee at bank 1 has no clearing, and neither do
    // modalities 02, 04 and 05 at any bank. The stored compensation code is not consulted in these
    // cases.
    if (NumeroBanco(c.s(col.codigo_banco_fornecedor)) == 1 || UmaDe(modalidade, {"02", "04", "05"}))
        return FieldValue("000");
    const std::string codigo = c.s(col.codigo_compensacao);
    // Only "018" is subject to the value limit; any other stored code goes out as it is.
    if (codigo != "018") return FieldValue(codigo);
    const Money limite = Money::fromCents(500000);
    // Both values must be below 5,000.00 for the change to "700". With 4,999.99 in both it is
    // "700"; a document of 4,900.00 with a gross value of 5,000.00 stays "018", as does exactly
    // 5,000.00.
    return FieldValue(c.montante(col.valor_documento) < limite && c.montante(col.valor_bruto) < limite ? "700" : "018");
}

// The paid value as ten-thousandths of the gross revenue, rounded half to even; no revenue writes zeros.
FieldValue percentualReceita(const ContextoRemessa& c) {
    const std::int64_t receita = c.montante(col.valor_receita_bruta_acumulada).units();
    // Returning here also keeps the division below from having a zero divisor.
    if (receita == 0) return FieldValue("");
    // Multiplying before dividing keeps four decimal places in integer arithmetic. Both amounts
    // are in the same units, so the scale cancels out: 1.00 paid over a revenue of 3.00 gives
    // 3333.
    const std::int64_t n = c.valores.valorPago.units() * 10000;
    std::int64_t q = n / receita;
    // The remainder is doubled to compare it with half the divisor without fractions. For 2.00
    // over 3.00 the quotient is 6666 and the doubled remainder exceeds the revenue, so the result
    // is 6667.
    const std::int64_t resto = (n % receita) * 2;
    // An exact half goes up only from an odd quotient. 1.00 over 20,000.00 is 0.5 and stays 0,
    // while 3.00 over 20,000.00 is 1.5 and becomes 2.
    if (resto > receita || (resto == receita && q % 2 != 0)) ++q;
    return FieldValue(q);
}

// Positions 135-230 of a segment N of DARF, GPS and DARF Simples: the DARF's reference is numeric here and the
// Simples percentage rounds.
const B& tributo() {
    static const B b = [] {
        // The generic block is found through position 135 of segment N, so a block has to start or
        // lie there in the generic layout.
        const B& generico = *cnab240::registrosGenericos().segmentoN.fieldAt(135)->block;
        // Variants are taken by index, so this depends on the generic order of DARF, GPS and DARF
        // Simples. The middle one is unchanged, and reusing the generic keys and chooser makes the
        // selection work as it does there.
        return B{{substitui(generico.variants[0], {F(143, 159, "numero_referencia_tributo", N, {first(17)},
                                                     item(col.numero_referencia_tributo))}),
                  generico.variants[1],
                  substitui(generico.variants[2], {F(158, 164, "percentual_receita", N, percentualReceita)})},
                 generico.keys,
                 generico.choose};
    }();
    return b;
}

// There are two lot trailers because slips keep a stretch that the other lots blank. As declaracao
// stores addresses of these members, the instance must not be copied and then pointed to.
struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoADoc, segmentoASemConta, segmentoB, segmentoJ, segmentoJ52,
        segmentoN, segmentoNDarj, segmentoNGare, segmentoO, segmentoW, trailerLote, trailerLoteBoletos,
        trailerArquivo;
};

const Registros& registros() {
    static const Registros r = [] {
        const cnab240::Registros& g = cnab240::registrosGenericos();
        // Positions 33-52 of both headers: the agreement, the bank's product code.
        const std::vector<F> convenio = {
            F(33, 41, "codigo_convenio_pagamento", N, {first(9)}, valores::parametro("codigo_convenio_pagamento")),
            F(42, 45, "produto", X, "0126"), F(46, 52, Blanks)};
        // Adds the agreement fields to those the caller lists, so both headers share one
        // definition of 33-52. The capture by reference is sound because the function is used only
        // while this initializer runs.
        auto comConvenio = [&convenio](R registro, std::vector<F> outros) {
            outros.insert(outros.end(), convenio.begin(), convenio.end());
            return comBanco(substitui(std::move(registro), outros), kBanco);
        };
        const R a = comBanco(substitui(g.segmentoA, {F(18, 20, "codigo_camara", N, {first(3), upper, folded}, camara),
                                                     F(campos240::DocumentoA, "sequencial_item_pagamento", X, {trimmed}, numeroItem),
                                                     F(178, 229, Blanks)}),
                             kBanco);
        // Modality 03 differs from the common segment A only at position 29, which is blank.
        R aDoc = substitui(a, {F(29, 29, Blanks)});
        aDoc.name = "segmento A (DOC 03)";
        // Modality 10 pays without an account, so the whole stretch 21-43 is blank. It is a
        // separate record chosen by the table of modalities, not a block keyed on written
        // positions.
        R aSemConta = substitui(a, {F(21, 43, Blanks)});
        aSemConta.name = "segmento A (sem conta 10)";
        // Segment N: the revenue code is numeric here.
        const std::vector<F> n = {referenciaEm(18, 37),
                                  F(111, 116, "codigo_receita_tributo", N, {first(6)}, item(col.codigo_receita_tributo))};
        // The three N segments share the reference and the numeric revenue code; only the plain
        // one also replaces the tax block. The lot header fixes its version at "020", so the
        // modality entries in declaracao state none.
        return Registros{
            .headerArquivo = comConvenio(g.headerArquivo, {F(103, 132, "BANCO", X, "BANCO DO BRASIL"),
                                                           F(164, 166, "versao_arquivo", N, "030"),
                                                           F(167, 171, "densidade_gravacao", N, "00000"),
                                                           F(172, 225, Blanks), F(226, 228, "reservado", N, "000"),
                                                           F(229, 240, Blanks)}),
            .headerLote = comConvenio(g.headerLote, {F(14, 16, "versao_lote", N, "020"), F(223, 240, Blanks)}),
            .segmentoA = a,
            .segmentoADoc = aDoc,
            .segmentoASemConta = aSemConta,
            .segmentoB = comBanco(substitui(g.segmentoB, {F(211, 240, Blanks)}), kBanco),
            .segmentoJ = comBanco(substitui(g.segmentoJ, {F(18, 61, "codigo_barras", N, {folded, upper},
                                                            cnab240::codigoBarras(col.data_vencimento_sem_formato)),
                                                          F(92, 99, "data_vencimento", N,
                                                            dataDDMMYYYY(col.data_vencimento_sem_formato)),
                                                          referenciaEm(183, 202),
                                                          F(203, 222, "nosso_numero", X, {first(20)}, item(col.nosso_numero))}),
                                  kBanco),
            // The J-52 carries the account's bank code.
            .segmentoJ52 = g.segmentoJ52,
            .segmentoN = comBanco(substitui(g.segmentoN, {n[0], n[1], F(135, 230, "tributo", tributo())}), kBanco),
            .segmentoNDarj = comBanco(substitui(g.segmentoNDarj, n), kBanco),
            .segmentoNGare = comBanco(substitui(g.segmentoNGare, n), kBanco),
            .segmentoO = comBanco(substitui(g.segmentoO, {F(92, 99, "data_vencimento", N,
                                                            dataDDMMYYYY(col.data_vencimento_sem_formato)),
                                                          F(100, 107, "data_pagamento", N, dataPagamentoDDMMYYYY),
                                                          referenciaEm(123, 142)}),
                                  kBanco),
            .segmentoW = comBanco(g.segmentoWGuia, kBanco),
            .trailerLote = comBanco(substitui(g.trailerLote, {F(60, 65, Blanks)}), kBanco),
            .trailerLoteBoletos = comBanco(g.trailerLote, kBanco),
            .trailerArquivo = comBanco(g.trailerArquivo, kBanco),
        };
    }();
    return r;
}

// The modality and the service as stored: the bank's checks compare them untrimmed.
void verifica(const ContextoRemessa& c, const Verificacao& v) {
    // The rules below concern titles, so an item without one passes with no check.
    if (!c.titulo) return;
    const std::string m = c.s(col.modalidade_pagamento);
    const std::string servico = c.s(col.finalidade_doc);
    // This demands one service and the next test forbids one, so an empty service fails for
    // modality 04 but passes for 05.
    if (m == "04" && servico != "30")
        v.falha("Modalidade (cartão salário) deve ser utilizada apenas com o seviço (pagamento de salários)!");
    if (m == "05" && servico == "20")
        v.falha("Modalidade (credito em conta poupança) não deve ser utilizada com o seviço (pagamento de fornecedor)!");
    // The service is checked first and the slip's data only once it is "98", so an item gets one
    // message at a time. An empty service counts as wrong here.
    if (m == "30" || m == "31") {
        if (servico != "98")
            v.falha("Modalidade (pagamento título BB/Outros) deve ser utilizada com o seviço (pagamento diversos)!");
        else if (c.s(col.campo_livre).empty())
            v.falha("Na Modalidade (pagamento título BB/Outros) deve ser informado os dados do Boleto (Campo Livre)!");
    }
}

// Adds segment W to a modality 11 item when pagamento_fgts reads as 1; otherwise the O goes alone.
bool fgts(const ContextoRemessa& c) { return NumeroBanco(c.s(col.pagamento_fgts)) == 1; }

}  // namespace

const DeclaracaoLotes& declaracao() {
    static const DeclaracaoLotes d = [] {
        const Registros& r = registros();
        // The same segment B closes the three groups built on segment A, whichever version of A
        // they use.
        const SegmentoLote b{&r.segmentoB};
        // Starts from a copy of the generic declaration, so members not assigned below stay
        // generic.
        DeclaracaoLotes out = cnab240::declaracao();
        out.headerArquivo = &r.headerArquivo;
        out.headerLote = &r.headerLote;
        out.trailerLote = &r.trailerLote;
        out.trailerArquivo = &r.trailerArquivo;
        // The groups split where the records differ: 03 and 10 leave the first one only for their
        // own segment A. Slips also name their own lot trailer, which takes the place of the
        // general one set above.
        out.modalidades = {
            {.codigos = {"01", "02", "04", "05"}, .segmentos = {{&r.segmentoA}, b}},
            {.codigos = {"03"}, .segmentos = {{&r.segmentoADoc}, b}},
            {.codigos = {"10"}, .segmentos = {{&r.segmentoASemConta}, b}},
            {.codigos = {"30", "31"}, .segmentos = {{&r.segmentoJ}, {&r.segmentoJ52}},
             .trailerLote = &r.trailerLoteBoletos},
            {.codigos = {"11"}, .segmentos = {{&r.segmentoO}, {&r.segmentoW, fgts}}},
            {.codigos = {"16", "17", "18"}, .segmentos = {{&r.segmentoN}}},
            {.codigos = {"21"}, .segmentos = {{&r.segmentoNDarj}}},
            {.codigos = {"22", "23", "24"}, .segmentos = {{&r.segmentoNGare}}},
        };
        out.verifica = verifica;
        // Set on the copy, so the query of the generic layout is not affected, and the rest of the
        // query settings remain as inherited.
        out.consulta.nuloPelaModalidade = true;
        return out;
    }();
    return d;
}

}  // namespace darvo::fin::brasil
