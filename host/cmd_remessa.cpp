// remessa and pagamentos: the host's sending form on the command line, in the demo and in the window.
#include "cmd_remessa.h"

#include <cstdio>

#include "bancos.h"
#include "commands.h"
#include "dataset_output.h"
#include "erp/forms/remessa_forms.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/ui/console/console_dialogs.h"
#include "platform/ui/dialogs.h"

namespace darvo::host {
namespace {

using RemittanceEntry = void (*)(TF_Enviar_Pagamento_Banco**, TF_Enviar_Pagamento_Banco_Senha*);

// The sending form on one batch, the directory overridden for this run when asked (the parameter row of the
// account is not changed).
std::unique_ptr<TF_Enviar_Pagamento_Banco> formularioDoLote(HostSession& session, std::int64_t lote,
                                                            const std::optional<std::filesystem::path>& diretorio) {
    auto form = criaFormEnvio(session.database());
    // Set before abrePagamentos opens the queries. The post below then stays in this form's cached
    // row; without it the override would be written to the account's parameters.
    form->Q_Parametro.setCachedUpdates(true);
    abrePagamentos(*form);
    if (!selecionaPagamento(*form, lote))
        throw Error("--pagamento " + std::to_string(lote) + ": no approved batch with that number");
    // With no directory asked for, or no parameter row, the form keeps what it loaded.
    if (diretorio && !form->Q_Parametro.eof()) {
        std::filesystem::create_directories(*diretorio);
        std::string texto = diretorio->string();
        // The field is given a trailing slash: "out/remessa" becomes "out/remessa/", and "out/"
        // stays as it is.
        if (texto.back() != '/') texto += '/';
        form->Q_Parametro.edit();
        form->Q_Parametro.fieldByName("diretorio_arquivo_remessa").asString(texto);
        form->Q_Parametro.post();
    }
    return form;
}

// Calls the export; its failures and its silent abort go to the caller.
void envia(HostSession& session, const std::string& nome, std::int64_t lote,
           const std::optional<std::filesystem::path>& diretorio) {
    if (!banco(nome)) throw Error("--banco " + nome + ": no such remittance export");
    auto entry = session.entry<RemittanceEntry>(("ex_gera_pagamento_eletronico_" + nome).c_str());
    auto form = formularioDoLote(session, lote, diretorio);
    TF_Enviar_Pagamento_Banco_Senha confirmation;
    // The export takes the address of a form pointer. The form stays owned here and is destroyed
    // with the confirmation when envia returns, so neither may be used after that.
    TF_Enviar_Pagamento_Banco* pointer = form.get();
    entry(&pointer, &confirmation);
}

}  // namespace

// Runs envia as a job and turns the outcome into an exit status: 0 only if the batch reads "E"
// afterwards, 1 for a cancel (status 2) that left rows in the log, and otherwise runJob's own
// status.
int enviaRemessa(HostSession& session, const std::string& nome, std::int64_t sequencialPagamento,
                 const std::optional<std::filesystem::path>& diretorio) {
    const int status = runJob([&] {
        envia(session, nome, sequencialPagamento, diretorio);
        // The export ends normally after a file it refused too: only a batch marked sent is a job done.
        db::Query q(session.database());
        q.sql().add("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = :lote");
        q.paramByName("lote").asInteger(sequencialPagamento);
        q.open();
        // A batch row that is gone counts as not sent. The throw happens inside the job, so runJob
        // turns it into a failing status like the export's own errors.
        if (q.eof() || q.fieldByName("situacao").asString() != "E")
            throw Error("batch " + std::to_string(sequencialPagamento) + " was not sent");
    });
    // A batch listed with its faults and cancelled by the library did not complete: an error, not a cancel.
    if (status == 2) {
        db::Query log(session.database());
        log.sql().add("select count(*) from darvo_fin.log_remessa_pagfor");
        log.open();
        // count(*) returns one row even for an empty table, so the field is read without testing
        // eof. A status of 2 with 3 log rows becomes 1; with none it stays 2.
        if (log.field(0).asInteger() > 0) {
            std::fprintf(stderr, "darvo-host: batch %lld was not sent: its faults are listed above\n",
                         static_cast<long long>(sequencialPagamento));
            return 1;
        }
    }
    return status;
}

int cmdRemessa(const Options& options) {
    const std::string banco = options.require("banco");
    const std::int64_t lote = options.integer("pagamento");
    std::optional<std::filesystem::path> diretorio;
    if (options.has("dir")) diretorio = options.get("dir");

    ui::ConsoleOptions console;
    console.answerNo = options.has("nao");
    if (options.has("arquivo-alternativo")) console.openFileAnswer = options.get("arquivo-alternativo");
    if (options.has("relatorio")) console.reportPdf = options.get("relatorio");
    ui::ConsoleDialogs dialogs(console);
    ui::ScopedDialogs scope(dialogs);

    HostSession session(options.require("db"), options.idioma());
    session.loadLibrary();
    return enviaRemessa(session, banco, lote, diretorio);
}

// Copies the form's batches into a separate query, because the form is gone when this returns, and
// adds the export that serves each one. The fields are defined by hand as there is no SQL behind
// the copy, and cached updates keep the appended rows in memory.
std::unique_ptr<db::Query> listaPagamentos(db::Database& database, bool enviados) {
    auto form = criaFormEnvio(database);
    abrePagamentos(*form, enviados);
    auto lista = std::make_unique<db::Query>(database);
    lista->setCachedUpdates(true);
    lista->defineField("sequencial_pagamento", db::FieldType::Integer);
    lista->defineField("numero_pagamento", db::FieldType::Integer);
    lista->defineField("data_pagamento", db::FieldType::DateTime);
    lista->defineField("codigo_banco", db::FieldType::Integer);
    lista->defineField("LEIAUTE_PAGFOR", db::FieldType::String, 10);
    lista->defineField("SITUACAO", db::FieldType::String, 1);
    lista->defineField("valor_total", db::FieldType::Money);
    lista->defineField("exportacao", db::FieldType::String, 20);
    lista->open();
    for (db::Query& p = form->Q_Pagamento; !p.eof(); p.next()) {
        lista->append();
        for (const char* coluna : {"sequencial_pagamento", "numero_pagamento", "data_pagamento", "codigo_banco",
                                   "LEIAUTE_PAGFOR", "SITUACAO", "valor_total"})
            lista->fieldByName(coluna).setValue(p.fieldByName(coluna).value());
        // No export for this bank and layout gives a null pointer, stored as an empty exportacao;
        // the batch is still listed.
        const Banco* b = bancoDoLote(p.fieldByName("codigo_banco").asInteger(), p.fieldByName("LEIAUTE_PAGFOR").asString());
        lista->fieldByName("exportacao").asString(b ? std::string(b->exportacao) : std::string());
        lista->post();
    }
    // Appending leaves the cursor on the last row, so a caller reading forward would otherwise see
    // only that one.
    lista->first();
    return lista;
}

int cmdPagamentos(const Options& options) {
    const OutputFormat format = parseOutputFormat(options.get("formato", "tabela"));
    HostSession session(options.require("db"), options.idioma());
    printDataset(*listaPagamentos(session.database(), options.has("enviados")), format);
    return 0;
}

void demoRemessa(HostSession& session, const std::filesystem::path& dir) {
    ui::ConsoleDialogs dialogs;
    ui::ScopedDialogs scope(dialogs);
    for (const Banco& b : bancos()) {
        const std::string nome(b.exportacao);
        for (std::int64_t lote : b.lotesDemo) {
            std::printf("  ex_gera_pagamento_eletronico_%s, batch %lld\n", nome.c_str(), static_cast<long long>(lote));
            // Calls envia and not enviaRemessa, so the first failure leaves both loops and the
            // later batches are not tried; cmdDemo counts the whole step as one failure.
            envia(session, nome, lote, dir / "remessa");
        }
    }
}

void enviaRemessaSelecionada(HostSession& session, std::int64_t lote) {
    if (lote <= 0) {
        ui::showInformation("Selecione um pagamento aprovado.");
        return;
    }
    // This form serves only to check that the batch is approved and to read its bank and layout.
    // envia opens another one, so this one is released before that call.
    auto form = criaFormEnvio(session.database());
    abrePagamentos(*form);
    if (!selecionaPagamento(*form, lote)) {
        ui::showInformation("O pagamento " + std::to_string(lote) + " não está aprovado.");
        return;
    }
    const Banco* b = bancoDoLote(form->Q_Pagamento.fieldByName("codigo_banco").asInteger(),
                                 form->Q_Pagamento.fieldByName("LEIAUTE_PAGFOR").asString());
    form.reset();
    if (!b) {
        ui::showInformation("Nenhuma exportação serve ao banco e leiaute deste pagamento.");
        return;
    }
    // nullopt keeps the account's own directory. There is no runJob here, so failures and aborts
    // of the export go to the caller.
    envia(session, std::string(b->exportacao), lote, std::nullopt);
}

}  // namespace darvo::host
