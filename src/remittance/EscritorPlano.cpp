/*
 * Writes a flat remittance file from a declaration, and recounts a written file from its lines.
 * ExecutaPlano wraps the declaration in a LeiautePlano and gives it to Remessa to run;
 * escreveRegistros then makes one pass over the items, writing and counting through a single
 * ContextoRemessa. recontaPlano goes the other way: it derives sequence, counts and total from the
 * text lines and compares them with what the records state.
 */
#include "remittance/EscritorPlano.h"

#include <algorithm>
#include <limits>


namespace darvo::fin {

// A row that names the modality wins wherever it stands; a row without codes is only remembered
// until the loop ends. With rows {"01"} for A and {} for B, "01" gives A and "99" gives B. Of
// several rows without codes the last one counts.
const R* DeclaracaoPlano::detalhe(std::string_view modalidade) const {
    const R* qualquer = nullptr;
    for (const DetalhePlano& d : detalhes) {
        if (d.codigos.empty()) qualquer = d.registro;
        if (std::find(d.codigos.begin(), d.codigos.end(), modalidade) != d.codigos.end()) return d.registro;
    }
    return qualquer;
}

std::vector<const R*> DeclaracaoPlano::registros() const {
    std::vector<const R*> out;
    juntaUmaVez(out, header);
    for (const DetalhePlano& d : detalhes) juntaUmaVez(out, d.registro);
    juntaUmaVez(out, trailer);
    return out;
}

const RecordShape* registroDaLinhaPlano(const std::vector<RecordShape>& registros, std::string_view linha) {
    return recordByConstants(registros, linha, std::numeric_limits<int>::max());
}

// ---------------------------------------------------------------------------------------------------------------

bool LeiautePlano::escreve(std::string_view modalidade) const {
    if (d_.escreveModalidade) return d_.escreveModalidade(modalidade);
    return std::find(d_.modalidades.begin(), d_.modalidades.end(), modalidade) != d_.modalidades.end();
}

void LeiautePlano::registrosDoItem(ContextoRemessa& c, std::vector<const R*>& registros) {
    if (const R* detalhe = d_.detalhe(c.modalidade)) registros.push_back(detalhe);
}

void LeiautePlano::escreveRegistros(Remessa& remessa) {
    ConfirmationForm& conf = remessa.confirmation();
    db::Query& itens = remessa.itens();
    itens.first();
    ContextoRemessa c(remessa, regra());
    c.localiza(itens);
    ContadoresRemessa& n = c.contadores;
    auto escreve = [&c](const R& registro) { c.escreve(registro); };

    n.sequencia = 1;
    if (d_.header) escreve(*d_.header);
    if (d_.contaControle && d_.header) {
        n.qtdeControle = 1;
        n.qtdeDetalhes = 1;
    }
    // Read before the loop, while the query stands on its first item; an empty query has no row to
    // read.
    if (!d_.valorEsperado) conf.ValorEsperado = itens.eof() ? Money() : c.montante(col.valor_total);
    for (; !itens.eof(); itens.next()) {
        c.preparaItem();
        c.calculaValores();
        // Raised before the detail is written, so the first item carries 2; an item without a
        // record still uses up a number.
        ++n.sequencia;
        if (d_.valorEsperado) conf.ValorEsperado += d_.valorEsperado(c);
        // The checks refuse a modality without a record; should one come, the file check reports the count.
        const R* detalhe = d_.detalhe(c.modalidade);
        if (detalhe) escreve(*detalhe);
        ++n.qtdeDetalhes;
        ++n.qtdeRegistros;
        // Only a written detail adds to the generated amount, though the counts above rise for
        // every item.
        if (detalhe) n.valorGerado += d_.valorGerado ? d_.valorGerado(c) : c.valores.valorPago;
        if (d_.somaAjustes && d_.somaAjustes(c)) {
            n.acrescimosArquivo += c.valores.acrescimos;
            n.deducoesArquivo += c.valores.deducoes;
        }
    }
    // With a header and three items this ends at QtdeControle 2, QtdeRegistros 3 and QtdeDetalhes
    // 5; without contaControle, QtdeDetalhes would be 3.
    if (d_.contaControle) {
        ++n.qtdeControle;
        ++n.qtdeDetalhes;
        conf.QtdeControle = n.qtdeControle;
        conf.QtdeRegistros = n.qtdeRegistros;
    }
    remessa.QtdeDetalhes = n.qtdeDetalhes;
    conf.ValorGerado = n.valorGerado;
    // Last, when the counts and sums held in c are final; the declaration must name a trailer.
    escreve(*d_.trailer);
}

void ExecutaPlano(const DeclaracaoPlano& declaracao, SendingForm& form, ConfirmationForm& confirmation) {
    // The layout keeps a reference to the declaration, which must outlive the run.
    LeiautePlano leiaute(declaracao);
    Remessa(leiaute, form, confirmation).executa();
}

// ---------------------------------------------------------------------------------------------------------------

std::vector<LineFault> recontaPlano(const DeclaracaoPlano& d, const std::vector<std::string>& linhas,
                                    const std::vector<const RecordShape*>& registroDe) {
    std::vector<LineFault> faltas;
    const std::string trailer = d.trailer ? d.trailer->name : std::string();
    const std::string header = d.header ? d.header->name : std::string();
    // The sequence is 1 before the first record, header or not: without a header the first detail carries 2.
    const std::int64_t semHeader = d.header ? 0 : 1;
    std::int64_t detalhes = 0;
    for (const RecordShape* r : registroDe)
        if (r && r->name != trailer && r->name != header) ++detalhes;
    // Each amount has at most 18 digits, but their sum may pass 64 bits.
    __int128 total = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i + 1);
        const RecordShape* r = registroDe[i];
        if (!r) continue;  // the line check tells it
        checkCount(faltas, n, fieldNamed(linhas[i], *r, "sequencia"), n + semHeader);
        if (r->name == trailer) {
            checkCount(faltas, n, fieldNamed(linhas[i], *r, "quantidade_registros"), static_cast<std::int64_t>(linhas.size()));
            checkCount(faltas, n, fieldNamed(linhas[i], *r, "valor_total"), total);
            for (const ExplainedField& f : explain(linhas[i], *r))
                if (f.name == "qtd_pagamentos") checkCount(faltas, n, f, detalhes);
            continue;
        }
        // Only the first declared field that the record has is used, even when its text is not
        // digits: it then adds nothing and no later name is tried.
        for (const std::string& nome : d.camposValor)
            if (const std::optional<ExplainedField> valor = fieldNamed(linhas[i], *r, nome)) {
                if (const std::optional<std::int64_t> v = digitsOf(*valor)) total += *v;
                break;
            }
    }
    return faltas;
}

}  // namespace darvo::fin
