/*
 * Turns a bank's declaration into a payment file made of lots, and recounts such a file from its
 * lines. In the check pass, registrosDoItem says which records each item needs and keeps running
 * counts per lot and per file. escreveRegistros then walks Q_Lote, reopening the items query for
 * each lot, and passes the lot's data and counters to the records through one ContextoRemessa, so
 * what is set before a record is written decides what that record can hold. For a written file,
 * registrosDasLinhasLotes gives each line its record, and recontaLotes takes that list to compare
 * the numbers in the lines with its own.
 */
#include "remittance/EscritorLotes.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

// A row that names the code wins wherever it stands in the table; the row without codes is only
// remembered and returned after the whole table was searched. Codes are compared as they are,
// without trimming. The pointer refers into modalidades, so it holds only while that vector is
// unchanged.
const ModalidadeLote* DeclaracaoLotes::modalidade(std::string_view codigo) const {
    const ModalidadeLote* qualquer = nullptr;
    for (const ModalidadeLote& m : modalidades) {
        if (m.codigos.empty()) qualquer = &m;
        if (std::find(m.codigos.begin(), m.codigos.end(), codigo) != m.codigos.end()) return &m;
    }
    return qualquer;
}

bool DeclaracaoLotes::escreve(std::string_view codigo) const {
    const ModalidadeLote* m = modalidade(codigo);
    return m && !m->segmentos.empty();
}

// The order matters beyond this method: registrosDasLinhasLotes pairs this list with the record
// shapes by index.
std::vector<const R*> DeclaracaoLotes::registros() const {
    std::vector<const R*> out{headerArquivo, headerLote};
    for (const ModalidadeLote& m : modalidades)
        for (const SegmentoLote& s : m.segmentos) juntaUmaVez(out, s.registro);
    juntaUmaVez(out, trailerLote);
    for (const ModalidadeLote& m : modalidades) juntaUmaVez(out, m.trailerLote);
    juntaUmaVez(out, trailerArquivo);
    return out;
}

// Only constants within the first 19 positions are compared, enough to reach the record type and
// the segment's own constants.
const RecordShape* registroDaLinhaLotes(const std::vector<RecordShape>& registros, std::string_view linha) {
    return recordByConstants(registros, linha, 19);
}

// ---------------------------------------------------------------------------------------------------------------

std::string LeiauteLotes::sqlLog() const {
    return d_.logSemBranco ? "Select" + tag() + " * from darvo_fin.log_remessa_pagfor" : LeiauteDeclarado::sqlLog();
}

void LeiauteLotes::verificaDepois(const Verificacao& v) const { v.finalidade(); }

// The purpose and modality go in before the version, because a versaoDe rule receives this same
// context and may read them. A modality without a row gets an empty version.
void LeiauteLotes::loteDoItem(ContextoRemessa& c) const {
    c.lote.finalidade = c.s(col.finalidade_doc);
    c.lote.modalidade = c.modalidade;
    const ModalidadeLote* m = d_.modalidade(c.modalidade);
    c.lote.versao = !m ? std::string() : m->versaoDe ? m->versaoDe(c) : m->versao;
}

void LeiauteLotes::registrosDoItem(ContextoRemessa& c, std::vector<const R*>& registros) {
    loteDoItem(c);
    // The purpose is trimmed so that a blank and an empty one fall into the same lot. Items of a
    // lot need not follow one another, since the key is looked up among all lots met so far.
    const std::string chave = TiraEspacos(c.lote.finalidade) + "/" + c.modalidade;
    auto lote = std::find_if(lotes_.begin(), lotes_.end(), [&](const LoteContado& l) { return l.chave == chave; });
    if (lote == lotes_.end()) {
        lotes_.push_back({chave, 0});
        // push_back may move the elements, so the iterator is taken anew. The lot header is asked
        // for only here, with the first item of each lot.
        lote = lotes_.end() - 1;
        registros.push_back(d_.headerLote);
    }
    std::int64_t detalhes = 0;
    if (const ModalidadeLote* m = d_.modalidade(c.modalidade))
        for (const SegmentoLote& s : m->segmentos)
            if (!s.quando || s.quando(c)) {
                registros.push_back(s.registro);
                ++detalhes;
            }
    detalhes = std::max<std::int64_t>(detalhes, 1);  // an item that writes nothing still counts once
    // The sequence in lot has five digits, the file's record count six: a lot or file past them is refused here,
    // not written for the file check to reject.
    constexpr std::int64_t kSequencia = 99999, kRegistros = 999999;
    // Testing the count both before and after the item gives one message per lot: from 99998, an
    // item of 3 details leads to 100001 and is logged, while the next one starts above the limit
    // and is not.
    if (lote->detalhes <= kSequencia && lote->detalhes + detalhes > kSequencia)
        c.remessa.logItem("O lote da modalidade " + c.modalidade + " passa de 99999 registros de detalhe! "
                          "Divida o pagamento em pagamentos menores.");
    lote->detalhes += detalhes;
    // Each lot adds a header and a trailer, and the file adds its own two: 10 details in 2 lots
    // make 10 + 4 + 2 = 16 records.
    const auto registrosArquivo = [&] { return detalhesArquivo_ + 2 * static_cast<std::int64_t>(lotes_.size()) + 2; };
    const bool cabia = registrosArquivo() <= kRegistros;
    detalhesArquivo_ += detalhes;
    if (cabia && registrosArquivo() > kRegistros)
        c.remessa.logItem("O arquivo passa de 999999 registros! Divida o pagamento em pagamentos menores.");
}

// Rebuilds the items statement from the form's base text for every lot, so no condition of the lot
// before remains in it.
void LeiauteLotes::abreItensDoLote(Remessa& remessa, ContextoRemessa& c) const {
    db::Query& itens = remessa.itens();
    itens.close();
    itens.sql().clear();
    itens.sql().setText(remessa.form().SQL_Arquivo);
    const bool comFinalidade =
        !TiraEspacos(d_.consulta.nuloPelaModalidade ? c.lote.modalidade : c.lote.finalidade).empty();
    const std::string& finalidade = comFinalidade ? d_.consulta.finalidade : d_.consulta.semFinalidade;
    // The line added first must open with WHERE and the other with AND, so a declaration that
    // changes this order has to change the texts too.
    if (d_.consulta.finalidadePrimeiro) itens.sql().add(finalidade);
    itens.sql().add(d_.consulta.modalidade);
    if (!d_.consulta.finalidadePrimeiro) itens.sql().add(finalidade);
    itens.paramByName("sequencial_pagamento").asInteger(c.Q_Pagamento.fieldByName("sequencial_pagamento").asInteger());
    itens.paramByName("data_pagamento").asDateTime(c.dataPagamento);
    itens.paramByName("modalidade_pagamento").asString(c.lote.modalidade);
    // The "is null" line has no such parameter, so it is bound only when the line that compares
    // the purpose was added.
    if (comFinalidade) itens.paramByName("finalidade_doc").asString(c.lote.finalidade);
    itens.open();
    c.localiza(itens);
}

void LeiauteLotes::escreveRegistros(Remessa& remessa) {
    ConfirmationForm& conf = remessa.confirmation();
    db::Query& lote = remessa.form().Q_Lote;
    db::Query& itens = remessa.itens();
    ContextoRemessa c(remessa, regra());
    ContadoresRemessa& n = c.contadores;
    auto escreve = [&c](const R& registro) { c.escreve(registro); };
    // The counts as far as written, so that the file check sees them even after a failure.
    auto registro = [&] {
        ++n.qtdeRegistros;
        conf.QtdeRegistros = n.qtdeRegistros;
    };
    // Headers and trailers are counted before they are written, so a file trailer that prints the
    // record count includes itself.
    auto controle = [&] {
        registro();
        ++n.qtdeControle;
        conf.QtdeControle = n.qtdeControle;
    };
    // Details are counted after they are written, either before the item's next record or at the
    // item's end.
    auto detalhe = [&] {
        ++n.qtdeDetalhes;
        remessa.QtdeDetalhes = n.qtdeDetalhes;
        ++n.registrosLote;
        registro();
    };

    if (d_.confereValor) {
        // The items of the check pass are still open: every one carries the batch total.
        itens.first();
        // This has to be read before the first lot, because abreItensDoLote closes and reopens the
        // same query. With no items, ValorEsperado is left as it was.
        if (!itens.eof()) conf.ValorEsperado = itens.fieldByName("valor_total").asMoney();
    }
    lote.close();
    lote.paramByName("sequencial_pagamento").asInteger(c.Q_Pagamento.fieldByName("sequencial_pagamento").asInteger());
    lote.open();
    for (bool primeiro = true; !lote.eof(); lote.next()) {
        c.lote.numero = lote.fieldByName("numero_lote").asString();
        c.lote.finalidade = lote.fieldByName("finalidade_doc").asString();
        c.lote.modalidade = lote.fieldByName("modalidade_pagamento").asString();
        const ModalidadeLote* modalidade = d_.modalidade(c.lote.modalidade);
        // The file header waits for the first lot row because the number of lots is a column of
        // that row.
        if (primeiro) {
            primeiro = false;
            c.lote.qtdeLotes = lote.fieldByName("qtde_lotes").asString();
            controle();
            escreve(*d_.headerArquivo);
        }
        // A versaoDe rule runs after the lot's fields are set but before its items are opened, so
        // it can rely on the lot and not on one of its items.
        c.lote.versao = !modalidade ? std::string() : modalidade->versaoDe ? modalidade->versaoDe(c) : modalidade->versao;
        bool comHeader = false;
        auto headerLote = [&] {
            comHeader = true;
            controle();
            ++n.registrosLote;
            escreve(*d_.headerLote);
        };
        if (!d_.headerLoteNoPrimeiroItem) headerLote();

        abreItensDoLote(remessa, c);
        // The sequence restarts in every lot and is raised before each item, so the first detail
        // carries 1.
        n.sequencia = 0;
        for (; !itens.eof(); itens.next()) {
            ++n.sequencia;
            c.preparaItem();
            c.calculaValores();
            bool escrito = false;
            if (modalidade)
                for (const SegmentoLote& s : modalidade->segmentos) {
                    if (s.quando && !s.quando(c)) continue;
                    // Between two records of one item the sequence and the counts rise, unless they share them.
                    if (escrito && !d_.itemUmRegistro) {
                        // An item with two segments writes the first as 1 and the second as 2, and
                        // the next item starts at 3. With itemUmRegistro both carry 1, the item
                        // counts as one detail and the next item gets 2.
                        ++n.sequencia;
                        detalhe();
                    }
                    // Acts only when the header was held back for the first record; comHeader
                    // keeps it to one per lot.
                    if (!comHeader) headerLote();
                    escreve(*s.registro);
                    escrito = true;
                }
            // The item's last record; an item that writes none still counts once.
            detalhe();
            // Amounts are added once per item, however many segments it wrote, and depend on
            // calculaValores having run for this item.
            n.totalLote += d_.valorDoLote ? d_.valorDoLote(c) : c.valores.valorPago;
            if (d_.acrescimoDoLote) n.acrescimosLote += d_.acrescimoDoLote(c);
            if (d_.deducaoDoLote) n.deducoesLote += d_.deducaoDoLote(c);
            if (d_.valorGerado) {
                n.valorGerado += d_.valorGerado(c);
                conf.ValorGerado = n.valorGerado;
            }
        }

        controle();
        escreve(modalidade && modalidade->trailerLote ? *modalidade->trailerLote : *d_.trailerLote);
        // The 1 stands for the lot's trailer, which controle does not add to registrosLote. The
        // header adds one more, so 3 details give 1 + 1 + 3 = 5 by the time the trailer is
        // written.
        n.registrosLote = 1;
        n.totalLote = Money();
        n.acrescimosLote = Money();
        n.deducoesLote = Money();
    }
    controle();
    escreve(*d_.trailerArquivo);
}

// The layout keeps a reference to the declaration, which must therefore outlive the run. A new
// layout for each run makes the check pass counts start from zero.
void ExecutaLotes(const DeclaracaoLotes& declaracao, SendingForm& form, ConfirmationForm& confirmation) {
    LeiauteLotes leiaute(declaracao);
    Remessa(leiaute, form, confirmation).executa();
}

// ---------------------------------------------------------------------------------------------------------------

std::vector<const RecordShape*> registrosDasLinhasLotes(const DeclaracaoLotes& d, const std::vector<RecordShape>& formas,
                                                        const std::vector<std::string>& linhas) {
    // The shapes are the declaration's records in the same order.
    const std::vector<const R*> registros = d.registros();
    // Records are matched by address, and the shape at the same index is returned. A record beyond
    // the end of formas gives nullptr.
    auto forma = [&](const R* r) -> const RecordShape* {
        for (std::size_t i = 0; i < registros.size() && i < formas.size(); ++i)
            if (registros[i] == r) return &formas[i];
        return nullptr;
    };
    // The constant positions a record declares within 1..19: the more, the more a line holding them says.
    auto constantes = [](const RecordShape& f) {
        // A constant at 14 and another at 18-19 count 1 + 2 = 3, against 1 for a record with the
        // first alone. A constant that runs past 19 adds nothing.
        int n = 0;
        for (const FieldShape& c : f.fields)
            if (!c.constant.empty() && c.to <= 19) n += c.width();
        return n;
    };
    // Accepts a null record, since a modality row may have no trailer of its own.
    auto cabe = [&](const R* r, std::string_view linha) -> const RecordShape* {
        const RecordShape* f = r ? forma(r) : nullptr;
        return f && holdsConstants(*f, linha, 19) ? f : nullptr;
    };
    std::vector<const RecordShape*> out;
    out.reserve(linhas.size());
    const ModalidadeLote* modalidade = nullptr;
    for (const std::string& linha : linhas) {
        const RecordShape* r = registroDaLinhaLotes(formas, linha);
        // Offsets start at 0 here: 7 is position 8, the record type, and 11 with length 2 is
        // positions 12-13, the lot's modality. The modality found in a lot header applies to the
        // lines after it until the next lot header.
        const std::string tipo = utf8::substr(linha, 7, 1);
        if (tipo == "1") modalidade = d.modalidade(utf8::substr(linha, 11, 2));
        if (r && modalidade && tipo == "3") {
            const RecordShape* melhor = nullptr;
            // The comparison is strict, so of two segments with equally many constants the one
            // declared first is kept.
            for (const SegmentoLote& s : modalidade->segmentos)
                if (const RecordShape* f = cabe(s.registro, linha); f && (!melhor || constantes(*f) > constantes(*melhor)))
                    melhor = f;
            if (melhor) r = melhor;
        } else if (r && modalidade && tipo == "5") {
            if (const RecordShape* f = cabe(modalidade->trailerLote, linha)) r = f;
        }
        // A line without a record still gets its nullptr entry, because recontaLotes reads this
        // list by line index.
        out.push_back(r);
    }
    return out;
}

// Needs one entry in registroDe for each line.
std::vector<LineFault> recontaLotes(const DeclaracaoLotes& d, const std::vector<std::string>& linhas,
                                    const std::vector<const RecordShape*>& registroDe) {
    std::vector<LineFault> faltas;
    std::int64_t lotes = 0, registrosArquivo = 0, registrosLote = 0, sequencia = 0;
    // Each amount fits 64 bits, but a sum of many might not, hence the wider type.
    __int128 totalLote = 0;
    // An item writes its modality's segments in their declared order: a segment not after the one before it
    // starts the next item. Its amount is counted once, from its first record that carries one.
    const ModalidadeLote* modalidade = nullptr;
    int segmentoAnterior = -1;
    bool valorContado = false;
    // The shapes and the declared records are different types, so they are matched by name.
    // Without a modality, or for a record outside its segments, the result is -1.
    auto indiceSegmento = [&](const RecordShape& r) {
        if (!modalidade) return -1;
        for (std::size_t k = 0; k < modalidade->segmentos.size(); ++k)
            if (modalidade->segmentos[k].registro && modalidade->segmentos[k].registro->name == r.name)
                return static_cast<int>(k);
        return -1;
    };
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const auto n = static_cast<std::int64_t>(i + 1);
        const std::string& linha = linhas[i];
        const RecordShape* r = registroDe[i];
        if (!r) continue;  // the line check tells it
        const std::optional<ExplainedField> tipo = fieldAt(linha, *r, 8);
        const char t = tipo && tipo->text.size() == 1 ? tipo->text[0] : ' ';
        switch (t) {
            case '0': ++registrosArquivo; break;
            case '1':
                ++lotes;
                ++registrosArquivo;
                // Here the 1 is the lot header, and the trailer adds itself further down: a lot of
                // 3 details gives 1 + 3 + 1 = 5, the same as the writer's count.
                registrosLote = 1;
                sequencia = 0;
                totalLote = 0;
                modalidade = d.modalidade(utf8::substr(linha, 11, 2));
                // This also makes the lot's first detail start a new item, which clears
                // valorContado.
                segmentoAnterior = -1;
                checkCount(faltas, n, fieldAt(linha, *r, 4), lotes);
                break;
            case '3': {
                checkCount(faltas, n, fieldAt(linha, *r, 4), lotes);
                const std::optional<ExplainedField> campo = fieldAt(linha, *r, 9);
                const std::optional<std::int64_t> lida = campo ? digitsOf(*campo) : std::nullopt;
                // Where an item's records share its number, a record under the number before it continues that item.
                const bool continua = d.itemUmRegistro && sequencia > 0 && lida == sequencia;
                if (!continua) {
                    ++sequencia;
                    ++registrosLote;
                    ++registrosArquivo;
                    // The recount keeps its own sequence instead of taking over the number read,
                    // so one wrong number does not shift the checks of the lines after it.
                    checkCount(faltas, n, campo, sequencia);
                }
                const int indice = indiceSegmento(*r);
                // With segments A and B declared in that order, the lines A, B, A give indexes 0,
                // 1, 0: B continues the item and the second A starts another. An equal index also
                // starts one, as when each item has a single segment.
                if (!continua && (indice < 0 || segmentoAnterior < 0 || indice <= segmentoAnterior)) valorContado = false;
                segmentoAnterior = indice;
                // A B, C or W beside a segment repeats or adds to its amount.
                const std::optional<ExplainedField> segmento = fieldAt(linha, *r, 14);
                if (valorContado || (segmento && (segmento->text == "B" || segmento->text == "C" || segmento->text == "W")))
                    break;
                // The first listed field the record has settles the item's amount, even if its
                // text is not a number; in that case nothing is added.
                for (const std::string& nome : d.camposValorLote)
                    if (const std::optional<ExplainedField> valor = fieldNamed(linha, *r, nome)) {
                        if (const std::optional<std::int64_t> v = digitsOf(*valor)) totalLote += *v;
                        valorContado = true;
                        break;
                    }
                break;
            }
            case '5':
                ++registrosLote;
                ++registrosArquivo;
                checkCount(faltas, n, fieldAt(linha, *r, 4), lotes);
                checkCount(faltas, n, fieldAt(linha, *r, 18), registrosLote);
                checkCount(faltas, n, fieldNamed(linha, *r, "valor_total_lote"), totalLote);
                break;
            case '9':
                ++registrosArquivo;
                checkCount(faltas, n, fieldAt(linha, *r, 18), lotes);
                // The count includes the file header and this trailer, which was added just above.
                checkCount(faltas, n, fieldAt(linha, *r, 24), registrosArquivo);
                break;
            default: break;
        }
    }
    return faltas;
}

}  // namespace darvo::fin
