#include "returns/Retorno.h"

#include <exception>

#include "darvo/host.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "returns/ReturnFile.h"

namespace darvo::retorno {
namespace {

// The item is still open: its return was not applied yet.
constexpr std::string_view kItemAberto = "   and (retorno <> 'O' or retorno is null) ";

Consulta consulta(std::string first, std::string_view where, bool onlyOpen) {
    Consulta lines{std::move(first), std::string(where)};
    if (onlyOpen) lines.emplace_back(kItemAberto);
    return lines;
}

}  // namespace

Consulta ConsultaItemPagamentoTitulo(std::string_view tag) {
    return consulta("Select " + std::string(tag) +
                        " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
                        "darvo_fin.item_pagamento_eletronico ",
                    " where sequencial_item_pagamento = :sequencial ", true);
}

Consulta ConsultaItemPagamento(std::string_view tag) {
    return consulta("Select " + std::string(tag) + " rownum, id_titulo_pagar_modalidade from "
                        "darvo_fin.item_pagamento_eletronico ",
                    " where sequencial_item_pagamento = :sequencial ", true);
}

Consulta ConsultaItemTransferencia(std::string_view tag) {
    return consulta("Select " + std::string(tag) + " rownum from darvo_fin.item_pagamento_transferencia ",
                    " where id_item_pagamento_transf = :sequencial ", true);
}

Consulta ConsultaTituloRastreamento(std::string_view tag) {
    return consulta("Select " + std::string(tag) + " rownum, id_titulo_pagar_modalidade from "
                        "darvo_fin.titulo_pagar_modalidade ",
                    " where codigo_rastreamento = :codigo_rastreamento ", false);
}

// ---- a row of Q_Retorno

LinhaResultado::LinhaResultado(db::Query& resultado, std::int64_t id) : resultado_(resultado) {
    // Appended, so the list keeps the file's order.
    resultado_.append();
    resultado_.fieldByName("ID").asInteger(id);
}

LinhaResultado::~LinhaResultado() {
    if (gravada_) return;
    try {
        resultado_.cancel();
    } catch (...) {
        // Already failing; the dataset stays as it was.
    }
}

void LinhaResultado::texto(std::string_view coluna, std::string_view valor) {
    resultado_.fieldByName(coluna).asString(valor);
}

void LinhaResultado::texto(std::string_view coluna, const ReturnLine& linha, const Field& campo) {
    texto(coluna, linha.text(campo));
}

void LinhaResultado::numero(std::string_view coluna, std::optional<std::int64_t> valor) {
    auto& field = resultado_.fieldByName(coluna);
    if (valor) field.asInteger(*valor);
    else field.clear();
}

void LinhaResultado::numero(std::string_view coluna, const ReturnLine& linha, const Field& campo) {
    numero(coluna, linha.number(campo));
}

void LinhaResultado::valor(std::string_view coluna, Money valor) { resultado_.fieldByName(coluna).asMoney(valor); }

void LinhaResultado::data(std::string_view coluna, std::optional<Date> valor) {
    auto& field = resultado_.fieldByName(coluna);
    if (valor) field.asDate(*valor);
    else field.clear();
}

std::string LinhaResultado::lido(std::string_view coluna) const { return resultado_.fieldByName(coluna).asString(); }

void LinhaResultado::campoTotalCompleto() {
    texto("CAMPO_TOTAL", lido("BANCO") + "/" + lido("AGENCIA") + "-" + lido("DIGITO_AGENCIA") + "/" +
                             lido("CONTA_CORRENTE") + "-" + lido("DIGITO_CONTA_CORRENTE"));
}

void LinhaResultado::campoTotalBancoFornecedor() { texto("CAMPO_TOTAL", lido("BANCO") + "/" + lido("FORNECEDOR")); }

void LinhaResultado::veredito(std::optional<Date> efetiva, bool sucesso) {
    if (!efetiva) return;
    texto("SITUACAO", sucesso ? "OK" : "REJEITADO");
    data("DATA_PAGAMENTO", sucesso ? efetiva : std::nullopt);
}

void LinhaResultado::grava() {
    resultado_.post();
    gravada_ = true;
}

// ---- the run

ProcessamentoRetorno::ProcessamentoRetorno(host::TF_Processar_Retorno& form) : form(form) {}

ProcessamentoRetorno::~ProcessamentoRetorno() = default;

db::Query& ProcessamentoRetorno::consulta(const Consulta& linhas) {
    for (auto& [texto, query] : consultas_)
        if (texto == linhas) return *query;
    auto query = std::make_unique<db::Query>("Data_Base");
    for (const auto& line : linhas) query->sql().add(line);
    return *consultas_.emplace_back(linhas, std::move(query)).second;
}

std::optional<ItemLocalizado> ProcessamentoRetorno::localiza(const Consulta& linhas, std::string_view parametro,
                                                             const Variant& valor) {
    try {
        db::Query& query = consulta(linhas);
        query.close();
        auto& param = query.paramByName(parametro);
        if (valor.type() == Variant::Type::Text) param.asString(valor.text());
        else param.asInteger(valor.toInteger());
        query.open();
        if (query.eof()) return std::nullopt;
        ItemLocalizado item;
        auto integer = [&query](std::string_view name) -> std::optional<std::int64_t> {
            db::Field* field = query.findField(name);
            if (!field || field->isNull()) return std::nullopt;
            return field->asInteger();
        };
        item.sequencialTituloPagar = integer("sequencial_titulo_pagar");
        item.idTituloPagarModalidade = integer("id_titulo_pagar_modalidade").value_or(0);
        item.idItemPagamentoTransf = integer("id_item_pagamento_transf");
        query.close();
        return item;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

LinhaResultado ProcessamentoRetorno::novaLinha() { return LinhaResultado(form.Q_Retorno, idAtual()); }

void ProcessamentoRetorno::recusaRemessa() const {
    ui::showWarning(std::string(kAvisoArquivoRemessa));
    throw SilentAbort();
}

void ProcessaRetorno(host::TF_Processar_Retorno& form, LeituraRetorno& leitura) {
    // 1. An empty result: the host's select of typed nulls gives one row of nulls.
    form.Q_Retorno.close();
    form.Q_Retorno.open();
    if (!form.Q_Retorno.isEmpty()) form.Q_Retorno.deleteRecord();

    // 2. A pass to count the lines, then the working pass from the start.
    const std::string path = form.Edit2.Text;
    const std::int64_t linhas = ReturnFile::countLines(path);
    if (form.Repaint) form.Repaint();
    ReturnFile arquivo(path);

    // 3. The header (reading past the end of an empty file gives an empty line).
    ProcessamentoRetorno run(form);
    {
        std::string_view bytes = arquivo.readLine();
        leitura.header(ReturnLine(bytes, path, arquivo.lineNumber()), run);
    }

    // 4.-6. The detail lines. The last line is the trailer: at most n - 2 considered lines after the header.
    // Their lookups share one read transaction, taken after the header (whose warning may wait on the user).
    std::optional<db::Database::ReadScope> leituraBanco;
    if (db::Database* banco = db::Database::find("Data_Base")) leituraBanco.emplace(*banco);
    while (!arquivo.eof() && (leitura.leAteOFim() || run.considerados_ < linhas - 2)) {
        std::string_view bytes = arquivo.readLine();
        if (leitura.detalhe(ReturnLine(bytes, path, arquivo.lineNumber()), run)) ++run.considerados_;
    }

    // 7.
    form.Q_Retorno.first();
    form.b_processa.setEnabled(leitura.habilitaProcessa(run));
}

}  // namespace darvo::retorno
