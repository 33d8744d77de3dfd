#pragma once
// The remittance pipeline shared by every bank export, written once: the items query, the common checks with
// the error log, the log listing, directory, remittance number and file name, the existing-file loop, writing,
// the check of the written file (ValidaArquivoRemessa) and the completion updates. A bank module supplies a
// LeiauteRemessa (its checks, its records, its tag and where its run departs from the common one).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "darvo/host.h"
#include "frame/Rotinas.h"
#include "frame/jobs.h"
#include "platform/text/text_file.h"

namespace darvo::fin {

class Remessa;

// What a bank's layout gives the pipeline.
class LeiauteRemessa {
public:
    virtual ~LeiauteRemessa() = default;

    // The unit's program tag, as its statements carry it: "/*PRG #7326*/".
    virtual std::string tag() const = 0;
    // The log query; the Itaú and Santander units write it without the blank before the tag.
    virtual std::string sqlLog() const { return "Select " + tag() + " * from darvo_fin.log_remessa_pagfor"; }
    virtual std::string extensao() const { return ".REM"; }
    // The CNPJ/CPF check of titles (when "validar_cnpj_cpf" is 1); some layouts never make it.
    virtual bool verificaDocumento() const { return true; }
    // An empty batch ends the run after the log check, silently: no file, no message.
    virtual bool loteVazioEncerra() const { return false; }
    // While a chosen file exists too, warn and ask again (false: the chosen file is taken as chosen).
    virtual bool repeteArquivoExistente() const { return true; }
    // A failure while the records are written is caught: the file is closed as far as written, the failure
    // shown once and the batch left unsent. Otherwise it reaches the host.
    virtual bool capturaFalhaEscrita() const { return false; }
    // The end of the success message: "Arquivo " + path + this.
    virtual std::string sufixoGerado() const { return " gerado !"; }

    // Called when the check pass has opened the items, before the first row (to look up the columns).
    virtual void preparaVerificacao(Remessa&) {}
    // The layout's own checks of the current row of Q_Arquivo, after the common ones. A failing check calls
    // remessa.logItem(...) and the visit goes on; a check never throws for a bad value.
    virtual void verificaItem(Remessa& remessa) = 0;
    // Writes every record through remessa.escreveLinha(); the file is open and the run totals are reset.
    virtual void escreveRegistros(Remessa& remessa) = 0;
};

// The file being written: Windows-1252, one record a line, every line ended by CR LF.
class ArquivoRemessa {
public:
    ArquivoRemessa() = default;
    ArquivoRemessa(const ArquivoRemessa&) = delete;
    ArquivoRemessa& operator=(const ArquivoRemessa&) = delete;

    // Creates a new file beside `caminho` under a name of its own (never an existing one) and returns that name;
    // throws darvo::Error naming `caminho` when it cannot.
    std::string criaAoLado(const std::string& caminho);
    // One record, given as UTF-8 text; throws darvo::Error when the write fails.
    void escreve(std::string_view registro);
    // Flushes and closes; throws darvo::Error when the data could not be written. Does nothing when closed.
    void fecha();
    bool aberto() const { return arquivo_.isOpen(); }
    std::int64_t linhas() const { return linhas_; }

private:
    TextFile arquivo_;
    std::int64_t linhas_ = 0;
};

// One run of an export: its state lives for one call.
class Remessa {
public:
    Remessa(LeiauteRemessa& leiaute, SendingForm& form, ConfirmationForm& confirmation);
    Remessa(const Remessa&) = delete;
    Remessa& operator=(const Remessa&) = delete;

    // The whole run in the common order. Ends normally (file written and completed, or written and refused by
    // the check), by darvo::SilentAbort after the library's own message, or by an error for the host.
    void executa();

    // ---- The steps, in their order, for a layout whose run departs from executa(). ----
    // Empties the error log, so rows of an earlier run never cancel a clean batch.
    void limpaLog();
    // Step 1: Q_Arquivo from SQL_Arquivo with the batch's key and payment date, opened.
    void abreItens();
    // Step 2: the visit of every item with the common checks, then the layout's; with `campos`, also every field
    // of the item's records (see verificandoCampos).
    void verificaItens(bool campos);
    // Step 3: when the log holds rows, their listing is previewed and the run cancelled.
    void verificaLog();
    // Step 4: the remittance directory must be configured.
    void verificaDiretorio();
    // Steps 5 to 7: remittance number, file name and path, and the existing-file loop.
    void nomeiaArquivo();
    // Step 8: creates the file the records go to: a new file beside the final name, which it takes only once
    // checked and recorded (conclui), so no failure leaves a file under that name.
    void abreArquivo();
    // Step 9: resets the run totals, then the layout writes its records.
    void escreveRegistros();
    // Step 10: closes the file and checks it.
    void fechaArquivo();
    void ValidaArquivoRemessa();
    // Step 11: only when the check found nothing: in one transaction, counter raised, file name stored and the
    // batch marked sent while it is still approved, then the file put under its final name without replacing
    // anything; then the message. Any failure leaves no file and the batch as it was.
    void conclui();
    // The written file, dropped (a failed or refused run).
    void descartaArquivo();

    // ---- For the layouts. ----
    // Inserts one log row and commits it at once.
    void GravaLogRemessa(std::string_view mensagem, std::int64_t codigoFornecedor, std::int64_t sequencialTituloPagar);
    // Logs a fault of the current item with its keys.
    void logItem(std::string_view mensagem);
    // The log rows this run has written so far.
    std::int64_t registrosLog() const { return registrosLog_; }
    // Whether the check pass formats the items' records too. A sound batch's fields are judged by the writer,
    // which formats them anyway; a batch found faulty is checked again field by field, so that its listing
    // names every fault at once.
    bool verificandoCampos() const { return verificandoCampos_; }
    // Writes one record (UTF-8 text, one character a position).
    void escreveLinha(std::string_view registro) { arquivo_.escreve(registro); }

    LeiauteRemessa& leiaute() { return leiaute_; }
    SendingForm& form() { return form_; }
    ConfirmationForm& confirmation() { return confirmation_; }
    db::Query& itens() { return form_.Q_Arquivo; }

    const std::string& caminho() const { return caminho_; }
    const std::string& nomePuro() const { return nomePuro_; }
    // The path and bare name of the file (tests and layouts that name their files otherwise).
    void defineArquivo(std::string caminho, std::string nomePuro);

    // Run state.
    std::int64_t QtdeDetalhes = 0;
    int ErroArquivo = 0;

private:
    struct ConsultasComuns;
    void verificaComuns(ConsultasComuns& consultas);
    bool logTemLinhas();
    // A faulty batch: checked again with its fields, listed and cancelled.
    [[noreturn]] void listaFalhas(const std::string& seNadaListado);
    std::string diretorio() const;

    LeiauteRemessa& leiaute_;
    SendingForm& form_;
    ConfirmationForm& confirmation_;
    ArquivoRemessa arquivo_;
    std::string caminho_;
    std::string nomePuro_;
    std::string temporario_;  // the file as written, until it takes its final name
    // The records this run wrote into the file (none when the file is not the run's own).
    std::optional<std::int64_t> registrosGravados_;
    std::int64_t registrosLog_ = 0;
    bool validarCnpjCpf_ = false;
    bool verificandoCampos_ = false;
    std::string falhaDeCampo_;  // the first field the writer could not fill, when one
};

// Whether a code is one of a list ("01", "05", ...).
bool UmaDe(std::string_view valor, std::initializer_list<std::string_view> lista);
// A bank code by its number ("0237" is 237); a blank or a text that is no number is no bank.
std::optional<std::int64_t> NumeroBanco(std::string_view texto);

// A configuration switch read as an integer ("validar_cnpj_cpf"): Null or not a number reads as 0, off.
std::int64_t LeParametroInteiro(std::string_view chave);

// The standard integer conversion of the file check: optional leading blanks, a sign, digits; anything else
// throws darvo::Error naming the text.
std::int64_t LeInteiro(std::string_view texto);

}  // namespace darvo::fin
