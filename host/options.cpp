/*
 * Declares the command line with CLI11 and turns it into an Options object: the command's name,
 * its values as text and its flags. Validators check the text while it is parsed, so that a bad
 * number, name or path is refused before a job starts. parseCommandLine returns an exit status
 * when the program should stop and nothing when it should go on. The jobs then read their values
 * through require, integer and integers, which convert at that point.
 */
#include "options.h"

#include <stdlib.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bancos.h"
#include "commands.h"
#include "platform/db/backend.h"
#include "platform/errors.h"

namespace darvo::host {
namespace {

namespace fs = std::filesystem;

// A whole number above zero that fits the database's keys.
std::string numero(const std::string& text) {
    // The limit of 18 digits keeps stoll from overflowing: the largest such number,
    // 999999999999999999, is below the 64-bit maximum of 19 digits. Signs and spaces are refused
    // as non-digits, and "000" passes here but fails the test for zero.
    const bool digits = !text.empty() && text.size() <= 18 && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoll(text) <= 0) return "not a number: " + text;
    // An empty string tells CLI11 that the text is accepted; any other string is the error
    // message.
    return {};
}
const CLI::Validator kNumero([](std::string& text) { return numero(text); }, "NUMBER");

// Such numbers separated by commas.
std::vector<std::string> itens(const std::string& text) {
    // Empty items are kept, so that the validator can refuse them: "12,,7" gives "12", "" and "7",
    // and an empty text gives one empty item. For "12,30" the comma is at 2, so the first item is
    // "12" and the next starts at 3.
    std::vector<std::string> lista;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(',', start);
        lista.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lista;
        start = end + 1;
    }
}
const CLI::Validator kNumeros(
    [](std::string& text) -> std::string {
        // One bad item refuses the whole list, and the message quotes the list as typed.
        for (const std::string& item : itens(text))
            if (!numero(item).empty()) return "not a number: " + text;
        return {};
    },
    "NUMBER[,NUMBER...]");

// The folder of an output, made if need be: a file can be created in its nearest existing folder (tried, since
// permission bits do not tell for every user or file system).
const CLI::Validator kPastaGravavel(
    [](std::string& text) -> std::string {
        std::error_code ec;
        // The loop below climbs to the nearest existing folder: for /tmp/a/b with only /tmp
        // present, the probe goes to /tmp. The root is its own parent, which ends the climb. The
        // missing folders are not created here.
        fs::path p = fs::absolute(text, ec);
        while (!p.empty() && !fs::exists(p, ec) && p != p.parent_path()) p = p.parent_path();
        // mkstemp writes the name it chose over the six X, so probe must be a writable string, and
        // afterwards it holds the name to unlink.
        std::string probe = (p / ".darvo-XXXXXX").string();
        // When the nearest existing path is a file, no folder can be made below it, so the probe
        // is skipped and the text refused.
        const int fd = fs::is_directory(p, ec) ? mkstemp(probe.data()) : -1;
        if (fd < 0) return "cannot write to " + text;
        close(fd);
        unlink(probe.c_str());
        return {};
    },
    "DIR");

// An output file: its folder must be writable.
const CLI::Validator kArquivoGravavel(
    [](std::string& text) -> std::string {
        // The validator takes a modifiable string, hence the local copy. Only the folder is
        // tested, and the output file itself is neither opened nor created; its own message
        // replaces the folder's so that the user sees the path as typed.
        std::string pasta = fs::absolute(text).parent_path().string();
        return kPastaGravavel(pasta).empty() ? std::string() : "cannot write " + text;
    },
    "PATH");

// The accepted names come from the bank table, so a bank added there is accepted here without a
// change. Banks whose remittance is not built are included too.
std::vector<std::string> nomesRemessa() {
    std::vector<std::string> nomes;
    for (const Banco& b : bancos()) nomes.emplace_back(b.exportacao);
    return nomes;
}

std::vector<std::string> nomesRetorno() {
    std::vector<std::string> nomes;
    // Only banks that have a return are offered, as in the window's menu.
    for (const Banco& b : bancos())
        if (b.retorno) nomes.emplace_back(b.exportacao);
    return nomes;
}

std::vector<std::string> nomesBoleto() {
    std::vector<std::string> nomes;
    for (const ExportacaoBoleto& e : exportacoesBoleto()) nomes.emplace_back(e.nome);
    return nomes;
}

}  // namespace

std::string Options::require(const std::string& name) const {
    auto it = values.find(name);
    // An option given with an empty value counts as missing.
    if (it == values.end() || it->second.empty()) throw Error("missing option --" + name);
    return it->second;
}

// Expects text that a number check has passed. On other text stoll would take just the leading
// digits, 12 from "12-3", or throw an exception of its own.
std::int64_t Options::integer(const std::string& name) const { return std::stoll(require(name)); }

// Keeps the order typed, which matters for duplicatas, where the first invoice is the current one:
// "205,101" gives 205, then 101.
std::vector<std::int64_t> Options::integers(const std::string& name) const {
    std::vector<std::int64_t> numeros;
    for (const std::string& item : itens(require(name))) numeros.push_back(std::stoll(item));
    return numeros;
}

std::optional<int> parseCommandLine(int argc, char** argv, Options& options) {
    CLI::App app("The reference host of the DARVO finance library: every job headless, or the window.", "darvo-host");
    // Exactly one command is required, so options.command is set whenever parsing succeeds.
    app.require_subcommand(1);
    app.set_version_flag("--versao", "darvo-host 1.0", "Print the version and exit");

    // Options of one command; the value lands in options.values under the option's name.
    struct Comando {
        // Owned by the CLI::App above; a Comando is a light handle that can be copied while that
        // object lives.
        CLI::App* app;
        Options& options;
        // The callback runs during the parse, long after this call has returned, so it copies the
        // name and refers to the caller's Options. The returned option lets the caller chain
        // required() and check().
        CLI::Option* valor(const std::string& name, const std::string& help) {
            return app->add_option_function<std::string>(
                "--" + name, [&o = options, name](const std::string& v) { o.values[name] = v; }, help);
        }
        // A flag is stored only when given, so its absence means no.
        void chave(const std::string& name, const std::string& help) {
            app->add_flag_callback("--" + name, [&o = options, name] { o.flags.insert(name); }, help);
        }
    };
    auto comando = [&](const char* name, const char* help) {
        Comando c{app.add_subcommand(name, help), options};
        // Runs when this command is parsed. The lambda copies only the pointer to the name, so
        // callers must pass a string that lives on, such as a literal.
        c.app->callback([&options, name] { options.command = name; });
        c.valor("idioma", "Language of the library's forms: 1 Portuguese, 2 Spanish, 3 English")
            ->check(CLI::IsMember({"1", "2", "3"}));
        return c;
    };
    // With obrigatorio the file must exist already; without it, as for init-demo, it is enough
    // that its folder can be written. A server's URI skips both tests. The inner lambda copies
    // arquivo, which is gone by the time the parse runs.
    auto banco = [](Comando& c, bool obrigatorio) {
        // A server's URI is checked by connecting; a file by the file system.
        CLI::Validator arquivo = obrigatorio ? CLI::Validator(CLI::ExistingFile) : CLI::Validator(kArquivoGravavel);
        c.valor("db", "Database file (darvo-host init-demo creates one) or postgresql://user@host/database")
            ->required()
            ->check(CLI::Validator(
                [arquivo](std::string& text) { return darvo::db::namesServer(text) ? std::string() : arquivo(text); },
                "FILE|URI"));
    };
    const CLI::IsMember formatos({"tabela", "csv", "json"});

    Comando demo = comando("demo", "Create the demo database in DIR and run every built job on it");
    // This command has no --db, since it makes its own database in the folder.
    demo.valor("dir", "Folder for the database and every file the jobs write")->required()->check(kPastaGravavel);

    Comando initDemo = comando("init-demo", "Create a fresh demo database");
    banco(initDemo, false);
    initDemo.chave("substituir", "Replace the file --db names when it exists (otherwise it is refused)");

    Comando pagamentos = comando("pagamentos", "List the payment batches as the sending form does");
    banco(pagamentos, true);
    pagamentos.chave("enviados", "The sent batches instead of the approved ones");
    pagamentos.valor("formato", "tabela, csv or json")->check(formatos);

    Comando remessa = comando("remessa", "Write the remittance file of an approved batch");
    banco(remessa, true);
    remessa.valor("banco", "The remittance export")->required()->check(CLI::IsMember(nomesRemessa()));
    remessa.valor("pagamento", "The batch (sequencial_pagamento)")->required()->check(kNumero);
    remessa.valor("dir", "Folder for the file, in place of the account's for this run")->check(kPastaGravavel);
    remessa.valor("arquivo-alternativo", "The answer to the file dialog when the day's file exists")->check(kArquivoGravavel);
    remessa.valor("relatorio", "PDF of a report preview (the error listing)")->check(kArquivoGravavel);
    remessa.chave("nao", "Answer No to the Yes/No questions");

    Comando retorno = comando("retorno", "Read a bank's return file into the return form and print its rows");
    banco(retorno, true);
    retorno.valor("banco", "The return export")->required()->check(CLI::IsMember(nomesRetorno()));
    retorno.valor("arquivo", "The return file")->required()->check(CLI::ExistingFile);
    retorno.valor("formato", "tabela, csv or json")->check(formatos);

    Comando notas = comando("notas", "List the invoices that have boletos to print");
    banco(notas, true);
    notas.valor("formato", "tabela, csv or json")->check(formatos);

    Comando boletos = comando("boletos", "Print the boletos of an invoice");
    banco(boletos, true);
    boletos.valor("banco", "The boleto export")->required()->check(CLI::IsMember(nomesBoleto()));
    boletos.valor("nota", "The invoice number")->required()->check(kNumero);
    boletos.valor("primeiro", "Number of the first boleto")->required()->check(kNumero);
    boletos.valor("saida", "Output file (.pdf, .txt or .prn); none: the preview")->check(kArquivoGravavel);

    Comando duplicatas = comando("duplicatas", "Print the duplicatas of invoices on a customer's layout");
    banco(duplicatas, true);
    duplicatas.valor("layout", "corvamilha (Dup.txt to the printer) or brunazelo (pages)")->required()->check(
        CLI::IsMember({"corvamilha", "brunazelo"}));
    duplicatas.valor("nota", "The invoice numbers, separated by commas; the first is the current one")
        ->required()
        ->check(kNumeros);
    // Free text, so nothing is checked.
    duplicatas.valor("condicoes", "The answer to the special-conditions question (brunazelo; none: its default)");
    duplicatas.valor("saida", "Output file of brunazelo's pages (.pdf, .txt or .prn); none: the preview")
        ->check(kArquivoGravavel);
    duplicatas.valor("dispositivo", "Printer device or file for Dup.txt (corvamilha); none: the print queue")
        ->check(kArquivoGravavel);

    Comando transferencias = comando("transferencias", "List the stored bank transfers");
    banco(transferencias, true);
    transferencias.valor("formato", "tabela, csv or json")->check(formatos);

    Comando cheques = comando("cheques", "Number and print an account's pending cheques at the cheque desk");
    banco(cheques, true);
    cheques.valor("banco", "Bank code")->required()->check(kNumero);
    // Taken as text without a number check, unlike the bank and the account.
    cheques.valor("agencia", "Agency code")->required();
    cheques.valor("conta", "Account number")->required()->check(kNumero);
    cheques.valor("inicial", "First cheque number")->required()->check(kNumero);
    // The default is not stored here: when the option is left out, options.values has no entry for
    // it.
    cheques.valor("final", "Last cheque number (default 999999)")->check(kNumero);
    cheques.valor("saida", "Output file (.pdf, .txt or .prn) of the cheques, their backs beside it (name + \"-verso\"); none: the preview")
        ->check(kArquivoGravavel);
    cheques.valor("copia", "First copy number: the copies go to Cheque.txt and the printer; none: no copies")->check(kNumero);
    cheques.valor("relatorio", "PDF of the list of cheques issued")->check(kArquivoGravavel);
    cheques.valor("recibos", "PDF of the receipts of every pending cheque (made before the cheques)")->check(kArquivoGravavel);
    cheques.valor("dispositivo", "Printer device or file for Cheque.txt; none: the print queue")->check(kArquivoGravavel);
    cheques.chave("nao", "Answer No to the Yes/No questions");

    Comando gui = comando("gui", "Open the window");
    banco(gui, true);
    gui.valor("captura", "Write a picture of the window once its list is filled, and exit")->check(kArquivoGravavel);

    // This command and valida take no --db, and main runs both before it creates the application
    // object.
    Comando explica = comando("explica", "Print a remittance or return file field by field, as its layout declares it");
    explica.valor("leiaute", "The layout")->required()->check(CLI::IsMember(leiautesExplicaveis()));
    explica.valor("arquivo", "The file")->required()->check(CLI::ExistingFile);
    Comando valida = comando("valida", "Check a remittance file against its layout: each record, field, counter and total; exit 0 only when clean");
    valida.valor("leiaute", "The remittance layout")->required()->check(CLI::IsMember(leiautesValidaveis()));
    valida.valor("arquivo", "The file")->required()->check(CLI::ExistingFile);

    try {
        // Runs the checks and callbacks. On an error options may be partly filled, so a caller
        // must not use it once a status is returned.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports help and version as exceptions with code 0; exit prints their text and
        // returns that code.
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --versao
        // The filter searches all declared commands, not just parsed ones. For "pagar --db x" none
        // matches, so the message names the unknown command. A first argument starting with a dash
        // is an option and gets the general message.
        if (argc > 1 && argv[1][0] != '-' && app.get_subcommands([&](CLI::App* s) { return s->get_name() == argv[1]; }).empty()) {
            std::fprintf(stderr, "darvo-host: unknown command %s\n\n%s", argv[1], app.help().c_str());
            return 1;
        }
        // The message, then the usage of the command it was for.
        std::fprintf(stderr, "darvo-host: %s\n\n%s", e.what(), app.help().c_str());
        // Replaces CLI11's own error codes with 1, the status runJob gives for an error.
        return 1;
    }
    return std::nullopt;
}

}  // namespace darvo::host
