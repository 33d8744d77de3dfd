/*
 * Runs one return file for the form: it empties the result list, checks the line length, reads the
 * header, then takes the detail lines one by one. A Contexto picks and judges the lines,
 * Localizador finds the item a line points at, and Resultado posts the row to Q_Retorno. All three
 * live for a single run and share the file's order, so a line is classified before its lookup and
 * posted only after a match. The form's return kind and caption are copies of the Contexto's,
 * refreshed by mostra when they may have changed. The button is set at the end, when the whole
 * file has been seen.
 */
#include "returns/Retorno.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "darvo/host.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/ui/dialogs.h"
#include "returns/ReturnFile.h"

namespace darvo::retorno {
namespace {

// The item is still open: its return was not applied yet.
constexpr std::string_view kItemAberto = "   and (retorno <> 'O' or retorno is null) ";

// Builds a statement as separate SQL lines. The open-item condition starts with "and", so it has
// to follow a where line.
Consulta consulta(std::string first, std::string_view where, bool onlyOpen) {
    Consulta lines{std::move(first), std::string(where)};
    if (onlyOpen) lines.emplace_back(kItemAberto);
    return lines;
}

// The lookups of one run: each statement prepared once, run once a line. No row, or any error (a value that does
// not convert, a database error), is no match.
class Localizador {
public:
    // The tag is kept as a view, so its text must outlive the run's lookups.
    explicit Localizador(std::string_view tag) : tag_(tag) {}

    std::optional<ItemLocalizado> localiza(const Pedido& pedido) {
        // The try also covers building the statement and binding the parameter, so a failure there
        // drops the line instead of ending the run.
        try {
            db::Query& query = consulta(pedido.consulta);
            // A lookup that found no row or threw returns before the close further down, so the
            // query may still be open from the previous line.
            query.close();
            // Only the tracking statement takes text. The others bind the number, and the
            // parameter names must match those written in consultaItem.
            if (pedido.consulta == ConsultaItem::Rastreamento)
                query.paramByName("codigo_rastreamento").asString(pedido.texto);
            else
                query.paramByName("sequencial").asInteger(pedido.numero);
            query.open();
            // Only the first row is read; further rows with the same key are ignored.
            if (query.eof()) return std::nullopt;
            ItemLocalizado item;
            // The statements select different columns, so a column that is absent is treated like
            // a null one. The plain transfer statement selects none of the three keys and still
            // counts as a match.
            auto integer = [&query](std::string_view name) -> std::optional<std::int64_t> {
                db::Field* field = query.findField(name);
                if (!field || field->isNull()) return std::nullopt;
                return field->asInteger();
            };
            item.sequencialTituloPagar = integer("sequencial_titulo_pagar");
            // 0 stands for no modality, and linha copies it into the row as it is.
            item.idTituloPagarModalidade = integer("id_titulo_pagar_modalidade").value_or(0);
            item.idItemPagamentoTransf = integer("id_item_pagamento_transf");
            query.close();
            return item;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

private:
    // Created on first use and kept, so a file that needs one kind of lookup builds one statement.
    // The enum value is the index into the table.
    db::Query& consulta(ConsultaItem qual) {
        auto& query = consultas_.at(static_cast<std::size_t>(qual));
        if (!query) {
            query = std::make_unique<db::Query>("Data_Base");
            for (const auto& line : consultaItem(qual, tag_)) query->sql().add(line);
        }
        return *query;
    }

    std::string_view tag_;
    // Sized by the last enumerator. One added after PagamentoTituloSemTag would make at() throw,
    // and localiza would turn that into no match for those lines.
    static constexpr std::size_t kConsultas = static_cast<std::size_t>(ConsultaItem::PagamentoTituloSemTag) + 1;
    std::array<std::unique_ptr<db::Query>, kConsultas> consultas_;
};

// Q_Retorno's columns, found once a run; every row is posted here.
class Resultado {
public:
    // Holds references to the dataset's fields, so it is built once Q_Retorno is open and must not
    // be used after the fields are gone.
    explicit Resultado(db::Query& q)
        : q_(q),
          id_(q.fieldByName("ID")),
          situacao_(q.fieldByName("SITUACAO")),
          cgc_(q.fieldByName("CGC")),
          fornecedor_(q.fieldByName("FORNECEDOR")),
          banco_(q.fieldByName("BANCO")),
          agencia_(q.fieldByName("AGENCIA")),
          digitoAgencia_(q.fieldByName("DIGITO_AGENCIA")),
          conta_(q.fieldByName("CONTA_CORRENTE")),
          digitoConta_(q.fieldByName("DIGITO_CONTA_CORRENTE")),
          campoTotal_(q.fieldByName("CAMPO_TOTAL")),
          numeroPagamento_(q.fieldByName("NUMERO_PAGAMENTO")),
          valorDocumento_(q.fieldByName("VALOR_DOCUMENTO")),
          valorPagamento_(q.fieldByName("VALOR_PAGAMENTO")),
          tipoDocumento_(q.fieldByName("TIPO_DOCUMENTO")),
          formaPagamento_(q.fieldByName("FORMA_PAGAMENTO")),
          dataVencimento_(q.fieldByName("DATA_VENCIMENTO")),
          dataPagamento_(q.fieldByName("DATA_PAGAMENTO")),
          ocorrencias_{&q.fieldByName("IR1"), &q.fieldByName("IR2"), &q.fieldByName("IR3"), &q.fieldByName("IR4"),
                       &q.fieldByName("IR5")},
          numeroTitulo_(q.fieldByName("NUMERO_TITULO")),
          tipo_(q.fieldByName("TIPO")),
          codigoBanco_(q.fieldByName("CODIGO_BANCO")),
          idModalidade_(q.fieldByName("ID_TITULO_PAGAR_MODALIDADE")),
          processar_(q.fieldByName("PROCESSAR")),
          agendamento_(q.fieldByName("AGENDAMENTO")) {}

    // Appended, so the list keeps the file's order. Text is UTF-8; the dataset cuts it to the column's width.
    void grava(std::int64_t id, const LinhaRetorno& row) {
        q_.append();
        // From append to post the dataset holds a half-filled row, which is why any exception in
        // between has to pass through the cancel.
        try {
            id_.asInteger(id);
            poe(situacao_, row.situacao);
            poe(cgc_, row.cgc);
            poe(fornecedor_, row.fornecedor);
            poe(banco_, row.banco);
            poe(agencia_, row.agencia);
            poe(digitoAgencia_, row.digitoAgencia);
            poe(conta_, row.conta);
            poe(digitoConta_, row.digitoConta);
            poe(numeroPagamento_, row.numeroPagamento);
            poe(valorDocumento_, row.valorDocumento);
            poe(valorPagamento_, row.valorPagamento);
            poe(tipoDocumento_, row.tipoDocumento);
            poe(formaPagamento_, row.formaPagamento);
            poe(dataVencimento_, row.dataVencimento);
            poe(dataPagamento_, row.dataPagamento);
            for (std::size_t i = 0; i < ocorrencias_.size(); ++i) poe(*ocorrencias_[i], row.ocorrencias[i]);
            poe(numeroTitulo_, row.numeroTitulo);
            poe(tipo_, row.tipo);
            poe(codigoBanco_, row.codigoBanco);
            poe(idModalidade_, row.idTituloPagarModalidade);
            poe(processar_, row.processar);
            poe(agendamento_, row.agendamento);
            // Comes after the columns above, because the text is put together from what those
            // fields now hold.
            if (row.campoTotal) campoTotal(*row.campoTotal);
            q_.post();
        } catch (...) {
            // Drops the unfinished row, then lets the error go on and end the run. Rows posted
            // earlier stay in the list.
            q_.cancel();
            throw;
        }
    }

private:
    // A value the row leaves empty stays as inserted.
    template <class T>
    static void poe(db::Field& f, const std::optional<T>& v) {
        // An empty optional is not written as an empty text or 0, which keeps a column that was
        // not filled apart from one that was.
        if (!v) return;
        // The type of the value picks the setter at compile time. Whatever is not text, integer or
        // money goes to asDate, so a new column type needs its own branch.
        if constexpr (std::is_same_v<T, std::string>) f.asString(*v);
        else if constexpr (std::is_same_v<T, std::int64_t>) f.asInteger(*v);
        else if constexpr (std::is_same_v<T, Money>) f.asMoney(*v);
        else f.asDate(*v);
    }
    // From the values just stored (cut to their widths).
    void campoTotal(CampoTotal forma) {
        // With bank 1, agency 1234, digit 5, account 6789 and digit 0, Completo gives
        // "1/1234-5/6789-0", while BancoAgenciaConta gives "1/1234/6789".
        switch (forma) {
            case CampoTotal::Completo:
                campoTotal_.asString(banco_.asString() + "/" + agencia_.asString() + "-" + digitoAgencia_.asString() +
                                     "/" + conta_.asString() + "-" + digitoConta_.asString());
                break;
            case CampoTotal::BancoFornecedor:
                campoTotal_.asString(banco_.asString() + "/" + fornecedor_.asString());
                break;
            case CampoTotal::BancoAgenciaConta:
                campoTotal_.asString(banco_.asString() + "/" + agencia_.asString() + "/" + conta_.asString());
                break;
            case CampoTotal::BancoContaFornecedor:
                campoTotal_.asString(banco_.asString() + "/" + agencia_.asString() + "/" + conta_.asString() + "-" +
                                     digitoConta_.asString() + "/" + fornecedor_.asString());
                break;
            case CampoTotal::BancoDarfFornecedor:
                campoTotal_.asString(banco_.asString() + "/DARF/" + fornecedor_.asString());
                break;
            case CampoTotal::BancoGpsFornecedor:
                campoTotal_.asString(banco_.asString() + "/GPS/" + fornecedor_.asString());
                break;
            // Leaves the column as inserted, just as a row without a campoTotal does.
            case CampoTotal::Nenhum: break;
        }
    }

    db::Query& q_;
    db::Field &id_, &situacao_, &cgc_, &fornecedor_, &banco_, &agencia_, &digitoAgencia_, &conta_, &digitoConta_,
        &campoTotal_, &numeroPagamento_, &valorDocumento_, &valorPagamento_, &tipoDocumento_, &formaPagamento_,
        &dataVencimento_, &dataPagamento_;
    std::array<db::Field*, 5> ocorrencias_;
    db::Field &numeroTitulo_, &tipo_, &codigoBanco_, &idModalidade_, &processar_, &agendamento_;
};

// The host's Tipo_Retorno and Label8 follow the reading.
void mostra(host::TF_Processar_Retorno& form, const Contexto& contexto) {
    // The kind is copied on each call, but the caption only once the reading has set one, so a
    // layout that never sets it keeps the form's text. An equal caption is not set again, as this
    // can run for every detail line.
    form.Tipo_Retorno = contexto.tipoRetorno;
    if (contexto.legenda && form.Label8.Caption != *contexto.legenda)
        form.Label8.setCaption(std::string(*contexto.legenda));
}

}  // namespace

// The columns selected here decide what the row can carry: without sequencial_titulo_pagar or
// id_item_pagamento_transf, NUMERO_TITULO comes only from the line itself. Names must agree with
// those localiza asks for.
Consulta consultaItem(ConsultaItem qual, std::string_view tag) {
    const std::string t(tag);
    switch (qual) {
        case ConsultaItem::PagamentoTitulo:
            return consulta("Select " + t + " rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
                                            "darvo_fin.item_pagamento_eletronico ",
                            " where sequencial_item_pagamento = :sequencial ", true);
        case ConsultaItem::Pagamento:
            return consulta("Select " + t + " rownum, id_titulo_pagar_modalidade from "
                                            "darvo_fin.item_pagamento_eletronico ",
                            " where sequencial_item_pagamento = :sequencial ", true);
        case ConsultaItem::Transferencia:
            return consulta("Select " + t + " rownum from darvo_fin.item_pagamento_transferencia ",
                            " where id_item_pagamento_transf = :sequencial ", true);
        // Differs from Transferencia by also selecting the key, which linha then uses as the title
        // number.
        case ConsultaItem::TransferenciaChave:
            return consulta("Select " + t + " rownum, id_item_pagamento_transf  from darvo_fin.item_pagamento_transferencia ",
                            " where id_item_pagamento_transf = :sequencial ", true);
        case ConsultaItem::PagamentoTituloSemTag: {
            Consulta lines = consulta("select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                                      " from darvo_fin.item_pagamento_eletronico ", true);
            // The helper returns select, from and the open-item line, so index 2 puts the where
            // between from and the "and" that continues it.
            lines.insert(lines.begin() + 2, "where sequencial_item_pagamento = :sequencial ");
            return lines;
        }
        // Searches the title's modality and not a payment item, so the open-item condition is left
        // out.
        case ConsultaItem::Rastreamento:
            return consulta("Select " + t + " rownum, id_titulo_pagar_modalidade from "
                                            "darvo_fin.titulo_pagar_modalidade ",
                            " where codigo_rastreamento = :codigo_rastreamento ", false);
    }
    return {};
}

// Empties Q_Retorno before the file is examined, so a run that ends in an error or a refusal does
// not leave the previous file's rows on the list.
void ProcessaRetorno(host::TF_Processar_Retorno& form, const Leitura& leitura) {
    // 1. An empty result: the host's select of typed nulls gives one row of nulls.
    form.Q_Retorno.close();
    form.Q_Retorno.open();
    if (!form.Q_Retorno.isEmpty()) form.Q_Retorno.deleteRecord();

    // 2. A pass to count the lines, then the working pass from the start.
    const std::string path = form.Edit2.Text;
    // Counted in a pass of its own because the loop limit depends on the total before the first
    // detail is read.
    const std::int64_t linhas = ReturnFile::countLines(path);
    if (form.Repaint) form.Repaint();
    // Lines of another length than the layout's are shifted or cut: none of them read, all of them told. A file
    // without a single line of that length is no return of this layout at all.
    const std::size_t tamanho = leitura.header ? static_cast<std::size_t>(leitura.header->length) : 0;
    if (tamanho) {
        // A separate reader, so the working pass still starts at the first line. It stops at the
        // first line of the right length.
        ReturnFile procura(path);
        bool algumaLinha = false;
        while (!algumaLinha && !procura.eof()) algumaLinha = procura.readLine().size() == tamanho;
        if (!algumaLinha)
            throw Error("O arquivo \"" + path + "\" não é um retorno deste leiaute: nenhuma linha tem " +
                        std::to_string(tamanho) + " posições.");
    }
    std::int64_t ignoradas = 0;
    // Counts as well as tests, so it must be called once for a line. An empty line is not reported
    // as a wrong length and goes on to considera.
    auto tamanhoErrado = [&](std::string_view linha) {
        if (!tamanho || linha.empty() || linha.size() == tamanho) return false;
        ++ignoradas;
        return true;
    };
    ReturnFile arquivo(path);

    // 3. The header (reading past the end of an empty file gives an empty line).
    Contexto contexto(leitura, form.Tipo_Retorno);
    {
        std::string_view bytes = arquivo.readLine();
        const ReturnLine header(bytes, path, arquivo.lineNumber());
        // Tested before leHeader, so a refused file changes neither the return kind nor the
        // caption on the form.
        if (contexto.recusaRemessa(header)) {
            ui::showWarning(std::string(kAvisoArquivoRemessa));
            throw SilentAbort();
        }
        contexto.leHeader(header);
        // Shows the header's result at once, and it stays on the form if a later line ends the
        // run.
        mostra(form, contexto);
    }

    // 4.-6. The detail lines. The last line is the trailer: at most n - 2 considered lines after the header.
    // Their lookups share one read transaction, taken after the header (whose warning may wait on the user).
    std::optional<db::Database::ReadScope> leituraBanco;
    // Without a registered database the run goes on with no shared transaction. Declared before
    // the Localizador, the scope is destroyed after it, so the prepared queries are gone when the
    // transaction ends.
    if (db::Database* banco = db::Database::find("Data_Base")) leituraBanco.emplace(*banco);
    Localizador localizador(leitura.tag);
    Resultado resultado(form.Q_Retorno);
    // After the header, only classification can change the kind or caption during the loop, so
    // other layouts skip the refresh.
    const bool classifica = leitura.politica.classificacao != Classificacao::Nenhuma;
    std::int64_t considerados = 0;
    // A file of 10 lines allows 8 considered lines: the header and the trailer are the other two.
    // Lines passed over do not use up the limit, so a file with many of them ends at eof instead.
    // With 0 or 1 lines the limit is negative and the loop does not run.
    while (!arquivo.eof() && (leitura.politica.leAteOFim || considerados < linhas - 2)) {
        std::string_view bytes = arquivo.readLine();
        // Skipped before considera, so such a line neither classifies the file nor replaces the
        // batch header.
        if (tamanhoErrado(bytes)) continue;
        const ReturnLine linha(bytes, path, arquivo.lineNumber());
        const Segmento* segmento = contexto.considera(linha);
        if (!segmento) continue;
        // Numbered before the lookup, so IDs can have gaps: if the second of three considered
        // lines finds no item, the list holds IDs 1 and 3.
        const std::int64_t id = ++considerados;
        // Done before the lookup, so a line that is not listed in the end still updates the form.
        if (classifica) mostra(form, contexto);
        const std::optional<Pedido> pedido = contexto.pedido(linha, *segmento);
        if (!pedido) continue;
        const std::optional<ItemLocalizado> item = localizador.localiza(*pedido);
        if (!item) continue;
        // The context's kind was already updated by considera for this same line, and the verdict
        // relies on that.
        LinhaRetorno row = contexto.linha(linha, *segmento, *pedido, *item);
        // Set by a bank's ajusta rule. The number taken from the line is then replaced by the
        // payment item of the modality, or by "0" when there is none.
        if (row.numeroDaModalidade) {
            auto& localiza = form.Q_LocalizaPagamento;
            localiza.close();
            localiza.paramByName("id_titulo_pagar_modalidade").asInteger(row.idTituloPagarModalidade.value_or(0));
            localiza.open();
            row.numeroPagamento =
                localiza.eof() ? std::string("0") : localiza.fieldByName("sequencial_item_pagamento").asString();
        }
        // Only matched lines get here, so a considered line without an item leaves no row.
        resultado.grava(id, row);
    }

    // 7.
    form.Q_Retorno.first();
    // Called before mostra because it may change the return kind, and the form must show the final
    // one.
    const bool habilita = contexto.habilitaProcessa();
    mostra(form, contexto);
    form.b_processa.setEnabled(habilita);
    // Told last, once the list and the button are ready, so the message does not hold up the
    // result.
    if (ignoradas)
        ui::showWarning(std::to_string(ignoradas) + " linhas ignoradas: tamanho diferente de " + std::to_string(tamanho));
}

}  // namespace darvo::retorno
