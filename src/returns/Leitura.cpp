/*
 * Turns the lines of a bank's return file into typed rows, driven by the tables of a Leitura.
 * Contexto carries the state: the header sets the return kind and caption, considera picks the
 * segment of a later line and may reclassify the file, pedido says what to look up, and linha
 * fills and judges the row once an item is found. The calls must come in that order, because a
 * verdict uses the return kind as it stands at that line. habilitaProcessa comes last and may
 * still change the kind. recordFor makes the same segment choice without touching any state.
 */
#include "returns/Leitura.h"

#include <algorithm>

#include "frame/Rotinas.h"

namespace darvo::retorno {
namespace {

// Positions every CNAB 240 record shares.
constexpr Field kTipoRegistro{"tipo de registro", 8, 8, FieldKind::Code};
constexpr Field kBrancoJ52{"branco no J-52", 15, 15, FieldKind::Code};
constexpr Field kIdentificacaoJ52{"registro opcional (52)", 18, 19, FieldKind::Code};

// True when one of the codes in the line is in the list. An empty list or a segment without code
// fields gives false, and that test also keeps first(1) from being called on an empty span.
bool algum(const ReturnLine& linha, std::span<const Field> ocorrencias, const Codigos& codigos) {
    if (codigos.lista.empty() || ocorrencias.empty()) return false;
    const auto campos = codigos.soPrimeiro ? ocorrencias.first(1) : ocorrencias;
    return std::any_of(campos.begin(), campos.end(), [&](const Field& ir) {
        const std::string_view lido = linha.cut(ir);
        return std::find(codigos.lista.begin(), codigos.lista.end(), lido) != codigos.lista.end();
    });
}

// Tells whether a J line is passed over under the layout's rule. Only the caller checks that the
// segment is J, so calling this for another letter would test positions that mean something else
// there.
bool complementoJ52(const ReturnLine& linha, ComplementoJ regra) {
    switch (regra) {
        case ComplementoJ::BrancoE52: return linha.cut(kBrancoJ52).empty() && linha.is(kIdentificacaoJ52, "52");
        case ComplementoJ::Apenas52: return linha.is(kIdentificacaoJ52, "52");
        case ComplementoJ::Considerado: return false;
    }
    return false;
}

// An exact code wins wherever it stands in the list, because the catch-all is only remembered
// until the loop ends. With two catch-alls the last one would be used for an unlisted code.
const Segmento* segmentoDe(const Leitura& leitura, std::string_view codigo) {
    const Segmento* outro = nullptr;
    for (const Segmento& s : leitura.segmentos) {
        if (s.codigo == codigo) return &s;
        if (s.codigo.empty()) outro = &s;
    }
    return outro;
}

// The segment of a detail line, or nullptr when the reading passes it over.
const Segmento* detalheDe(const Leitura& leitura, const ReturnLine& linha) {
    // In CNAB 240 the record type is tested before the segment letter, since batch headers and
    // trailers can hold other data at the letter's position. A blank letter is passed over here
    // even when the layout has a catch-all.
    if (leitura.estrutura == Estrutura::Cnab240) {
        if (!linha.is(kTipoRegistro, "3")) return nullptr;
        const std::string_view codigo = linha.cut(*leitura.seletor);
        if (codigo.empty()) return nullptr;
        // Has to come before the table search, or a complement would be taken for a J payment and
        // use up one of the considered lines.
        if (codigo == "J" && complementoJ52(linha, leitura.complementoJ)) return nullptr;
        return segmentoDe(leitura, codigo);
    }
    const std::string_view codigo = linha.cut(*leitura.seletor);
    // Code "A" with sub-type "01" looks for a segment "A01" first. When there is none, the search
    // below falls back to "A" and then to the catch-all.
    if (leitura.subSeletor && !codigo.empty()) {
        const std::string composto = std::string(codigo) + std::string(linha.cut(*leitura.subSeletor));
        for (const Segmento& s : leitura.segmentos)
            if (s.codigo == composto) return &s;
    }
    return segmentoDe(leitura, codigo);
}

std::optional<std::string> texto(const ReturnLine& linha, const Field* campo) {
    if (!campo) return std::nullopt;
    return linha.text(*campo);
}

// With a cents field the amount is put together from both fields; without one the single field
// holds it all.
std::optional<Money> valor(const ReturnLine& linha, const Valor& v) {
    if (!v.campo) return std::nullopt;
    return v.centavos ? linha.amount(*v.campo, *v.centavos) : linha.amount(*v.campo);
}

}  // namespace

const RecordLayout* Leitura::recordFor(const ReturnLine& line, std::int64_t count) const {
    if (estrutura == Estrutura::Cnab240) {
        if (line.is(kTipoRegistro, "0")) return header;
        if (line.is(kTipoRegistro, "1")) return lote;
        if (const Segmento* s = detalheDe(*this, line)) return s->registro;
        return outro;
    }
    if (line.number() == 1) return header;
    if (line.number() >= count && !politica.leAteOFim) return outro;
    const Segmento* s = detalheDe(*this, line);
    return s ? s->registro : nullptr;
}

bool Contexto::recusaRemessa(const ReturnLine& header) const {
    const Politica& p = leitura.politica;
    return p.remessa && header.is(*p.remessa, p.codigoRemessa);
}

void Contexto::leHeader(const ReturnLine& header) {
    const Politica& p = leitura.politica;
    switch (p.cabecalho) {
        case Cabecalho::Pagamentos:
            tipoRetorno = 0;
            legenda = kConfirmacaoPagamentos;
            break;
        case Cabecalho::DoHeader:
            // DoHeader needs the policy's tipoRetorno field set, as it is dereferenced without a
            // test.
            tipoRetorno = header.digit(*p.tipoRetorno);
            legenda = tipoRetorno == 1 ? p.legendaTipo1 : kConfirmacaoPagamentos;
            break;
        case Cabecalho::Agendamento: tipoRetorno = 1; break;
        case Cabecalho::Nenhum: break;
    }
}

const Segmento* Contexto::considera(const ReturnLine& linha) {
    if (leitura.estrutura == Estrutura::Cnab240 && linha.is(kTipoRegistro, "1")) {
        // Kept whole: its form of entry is converted when a listed detail needs it, so a malformed one ends the
        // run naming the batch header's line.
        lote_ = linha.bytes();
        // The line number also marks that a batch header was seen: formaDoLote takes 0 as none
        // yet.
        loteLinha_ = linha.number();
        // Only a view is kept, so the file name must outlive this object.
        arquivo_ = linha.file();
        return nullptr;
    }
    const Segmento* segmento = detalheDe(leitura, linha);
    // Done before any lookup, so a line whose item is not found still counts towards the file's
    // kind.
    if (segmento) classifica(linha, *segmento);
    return segmento;
}

// Under PorLinha the last considered line decides: a "00" line followed by one without it leaves
// the kind at 1, while pagamentoVisto stays true for the button.
void Contexto::classifica(const ReturnLine& linha, const Segmento& segmento) {
    static constexpr std::string_view kPago[] = {"00"};
    const Classificacao c = leitura.politica.classificacao;
    if (c == Classificacao::Nenhuma) return;
    if (algum(linha, segmento.ocorrencias, {kPago})) {
        tipoRetorno = 0;
        legenda = kConfirmacaoPagamentos;
        pagamentoVisto = true;
    } else if (c == Classificacao::PorLinha) {
        tipoRetorno = 1;
        legenda = kConfirmacaoAgendamento;
    }
}

std::optional<Pedido> Contexto::pedido(const ReturnLine& linha, const Segmento& segmento) const {
    std::optional<Busca> escolhida;
    // A rule that returns nothing leaves the segment's own lookup in force. A rule that returns a
    // Busca without a number field stops the lookup altogether.
    if (leitura.regras.busca) escolhida = leitura.regras.busca(*this, linha, segmento);
    const Busca& busca = escolhida ? *escolhida : segmento.busca;
    if (!busca.numero) return std::nullopt;
    Pedido p{busca.consulta};
    const Field& campo = *busca.numero;
    switch (busca.conversao) {
        // A field "00012" looks up 12 and keeps "00012" as the payment number; ValorDigitos would
        // keep "12".
        case Numero::ApenasDigitos: {
            p.numeroPagamento = fin::ApenasDigitos(linha.cut(campo));
            // A number past 64 bits reads as the largest one, which is no item.
            if (p.numeroPagamento.empty()) return std::nullopt;
            p.numero = fin::ValorDigitos(p.numeroPagamento);
            break;
        }
        case Numero::ValorDigitos:
            p.numero = fin::ValorDigitos(linha.cut(campo));
            p.numeroPagamento = std::to_string(p.numero);
            break;
        case Numero::Direto: {
            // A failed conversion drops the line quietly instead of ending the run.
            auto n = linha.lookupNumber(campo);
            if (!n) return std::nullopt;
            p.numero = *n;
            p.numeroPagamento = linha.text(campo);
            break;
        }
        case Numero::Texto:
            p.texto = linha.text(campo);
            p.numeroPagamento = p.texto;
            break;
    }
    return p;
}

std::optional<std::int64_t> Contexto::formaDoLote() const {
    // Empty before the first batch header.
    if (!loteLinha_) return std::nullopt;
    return lote().number(*leitura.formaDoLote);
}

// Expects a line that considera accepted and whose item was found. Not const, because a rejected
// scheduling is remembered for the button.
LinhaRetorno Contexto::linha(const ReturnLine& l, const Segmento& s, const Pedido& pedido, const ItemLocalizado& item) {
    LinhaRetorno row;
    row.tipo = std::string(s.tipo);
    row.cgc = texto(l, s.cgc);
    row.fornecedor = texto(l, s.fornecedor);
    if (s.banco) row.banco = l.number(*s.banco);
    const Conta& c = s.conta;
    // A bank field that gave no number differs from doBanco too, so that line takes the branch
    // without an account.
    if (!c.doBanco || row.banco == c.doBanco) {
        // The agency governs both check digits: a segment with a digit field but no agency leaves
        // the digit columns untouched.
        if (c.agencia) {
            row.agencia = l.text(*c.agencia);
            row.digitoAgencia = texto(l, c.digitoAgencia).value_or("");
            row.digitoConta = texto(l, c.digito).value_or("");
        }
        if (c.numero) row.conta = l.number(*c.numero);
        row.campoTotal = s.campoTotal;
    } else {
        row.campoTotal = CampoTotal::BancoFornecedor;
    }
    row.tipoDocumento = s.tipoDocumento ? l.number(*s.tipoDocumento) : 0;
    if (s.formaPagamento) row.formaPagamento = l.number(*s.formaPagamento);
    // Bounded by both sizes, so a segment with fewer than five codes leaves the remaining columns
    // empty.
    for (std::size_t i = 0; i < s.ocorrencias.size() && i < row.ocorrencias.size(); ++i)
        row.ocorrencias[i] = l.text(s.ocorrencias[i]);
    // The line's own title number comes first, then the title key found, then the transfer key;
    // with none of them the column stays empty.
    if (s.numeroTitulo) row.numeroTitulo = l.text(*s.numeroTitulo);
    else if (item.sequencialTituloPagar) row.numeroTitulo = std::to_string(*item.sequencialTituloPagar);
    else if (item.idItemPagamentoTransf) row.numeroTitulo = std::to_string(*item.idItemPagamentoTransf);
    const bool transferencia =
        pedido.consulta == ConsultaItem::Transferencia || pedido.consulta == ConsultaItem::TransferenciaChave;
    row.idTituloPagarModalidade = transferencia ? 0 : item.idTituloPagarModalidade;
    row.numeroPagamento = pedido.numeroPagamento;
    row.valorDocumento = valor(l, s.valorDocumento);
    row.valorPagamento = valor(l, s.valorPagamento);
    if (s.vencimento) row.dataVencimento = l.dueDate(*s.vencimento);
    if (s.codigoBanco) row.codigoBanco = l.number(*s.codigoBanco);
    if (!s.formaPagamento && leitura.formaDoLote) row.formaPagamento = formaDoLote();

    // The verdict: only a dated line has one.
    const Politica& p = leitura.politica;
    // Without an effective date the row keeps no verdict, no payment date and no AGENDAMENTO.
    if (auto efetiva = s.efetiva ? l.effectiveDate(*s.efetiva, p.brancosSemData) : std::nullopt) {
        bool ok;
        // The scheduling codes apply only when the kind is 1, the policy lists some, and no code
        // forces a payment verdict. Only a rejection in this branch sets agendamentoRejeitado.
        if (tipoRetorno == 1 && !p.sucessoAgendamento.lista.empty() && !algum(l, s.ocorrencias, p.pagamentoSempre)) {
            ok = algum(l, s.ocorrencias, p.sucessoAgendamento);
            if (!ok) agendamentoRejeitado = true;
        } else {
            ok = algum(l, s.ocorrencias, p.sucesso);
        }
        row.situacao = ok ? "OK" : "REJEITADO";
        if (ok) row.dataPagamento = efetiva;
        if (!p.agendado.empty() && !s.ocorrencias.empty())
            row.agendamento = l.is(s.ocorrencias.front(), p.agendado) ? 1 : 0;
    }
    // Runs last, so a bank's rule sees the finished row and can overwrite anything in it, the
    // verdict included.
    if (leitura.regras.ajusta) leitura.regras.ajusta(*this, l, s, row);
    return row;
}

bool Contexto::habilitaProcessa() {
    switch (leitura.politica.botao) {
        case Botao::Sempre: return true;
        case Botao::TipoOuRejeicao: return tipoRetorno != 1 || agendamentoRejeitado;
        case Botao::PagamentoVisto:
            // Replaces whatever kind the last line left, so the form must be updated after this
            // call.
            tipoRetorno = pagamentoVisto ? 0 : 1;
            return pagamentoVisto || agendamentoRejeitado;
        case Botao::TipoDiferenteDe1: return tipoRetorno != 1;
    }
    return true;
}

const Leitura* findFileLayout(std::string_view name) {
    for (const Leitura* leitura : fileLayouts())
        if (leitura->name == name) return leitura;
    return nullptr;
}

}  // namespace darvo::retorno
