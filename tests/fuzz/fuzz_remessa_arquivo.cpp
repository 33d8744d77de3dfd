// The check of a written remittance file reads it back as any file: any bytes, for any bank and layout the check
// knows, give its messages or none, never a crash. The file's first line picks the bank, as a bank's file would
// be checked against its own account. The same bytes, as text a database column could hold, go through the record
// writer: a record it writes always has its width and no control character, or the field's fault is told.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

#include "darvo/host.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/text/utf8.h"
#include "platform/ui/dialogs.h"
#include "remittance/RecordLayout.h"
#include "remittance/Remessa.h"

using namespace darvo;

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

// No screen: every box is counted and answered with OK.
class SemTela final : public ui::Dialogs {
public:
    int mensagens = 0;
    ui::Answer message(ui::MessageKind, const std::string&, ui::Buttons) override {
        ++mensagens;
        return ui::Answer::OK;
    }
    std::string inputBox(const std::string&, const std::string&, const std::string& padrao) override { return padrao; }
    std::optional<std::string> openFile(const ui::FileRequest&) override { return std::nullopt; }
    void setClipboardText(const std::string&) override {}
    void beginBusy() override {}
    void endBusy() override {}
    void preview(const ui::Document&) override {}
    void print(const ui::Document&, const ui::PrintChoice&) override {}
    bool printerSetup(ui::PrintChoice&) override { return false; }
    int showModal(QWidget&) override { return 0; }
    void show(QWidget&) override {}
};

// The check measures the file by the bank and the layout of the batch's account.
struct Conta {
    std::int64_t banco;
    const char* leiaute;
};
constexpr Conta kContas[] = {{237, "CNAB 500"}, {237, "CNAB 240"}, {1, "CNAB 240"},   {341, "CNAB 240"},
                             {356, "CNAB 240"}, {399, "CNAB 240"}, {33, "CNAB 240"},  {756, "CNAB 240"},
                             {409, "CNAB 320"}, {745, "CNAB 600"}, {422, "CNAB 400"}, {104, "CNAB 240"}};

const Conta& contaDe(std::string_view bytes) {
    const std::string_view primeira = bytes.substr(0, bytes.find('\n'));
    if (primeira.substr(0, 3) == "PAY" || primeira.substr(0, 3) == "TRL") return kContas[9];
    const std::size_t tamanho = primeira.size() - (primeira.ends_with('\r') ? 1 : 0);
    if (tamanho == 500) return kContas[0];
    if (tamanho == 320) return kContas[8];
    if (tamanho == 400) return kContas[10];
    const std::string_view banco = primeira.substr(0, 3);
    for (const Conta& c : kContas) {
        const std::string codigo = std::to_string(c.banco);
        if (banco == std::string(3 - std::min<std::size_t>(3, codigo.size()), '0') + codigo) return c;
    }
    return kContas[11];
}

class SemRegistros final : public fin::LeiauteRemessa {
public:
    std::string tag() const override { return "/*PRG #0000*/"; }
    void verificaItem(fin::Remessa&) override {}
    void escreveRegistros(fin::Remessa&) override {}
};

struct Ambiente {
    Ambiente() {
        database.open(":memory:");
        for (const Conta& c : kContas) {
            auto form = std::make_unique<fin::SendingForm>(database);
            form->Q_Pagamento.sql().add("select " + std::to_string(c.banco) + " as codigo_banco, '" + c.leiaute +
                                        "' as LEIAUTE_PAGFOR");
            form->Q_Pagamento.open();
            forms.push_back(std::move(form));
        }
        caminho = (std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                        : std::filesystem::temp_directory_path()) /
                  ("darvo-fuzz-remessa-" + std::to_string(getpid()) + ".REM");
        ui::setDialogs(&dialogos);
    }
    db::Database database;
    std::vector<std::unique_ptr<fin::SendingForm>> forms;
    SemTela dialogos;
    SemRegistros leiaute;
    std::filesystem::path caminho;
};

// A record of every picture, each field given the same hostile text.
struct Texto {
    std::string valor;
};
using RegistroTexto = fin::Record<Texto>;
const RegistroTexto& registroTexto() {
    using namespace fin::pictures;
    using F = fin::Field<Texto>;
    auto texto = [](const Texto& t) { return fin::FieldValue(t.valor); };
    static const RegistroTexto r{"texto", 1, 80, {
        F(1, 2, "uf", X, {upper}, texto),
        F(3, 32, "nome", X, {first(30), upper, folded}, texto),
        F(33, 44, "conta", N, texto),
        F(45, 52, "data_vencimento", N, texto),
        F(53, 60, "cep", N, {digits8, first(8)}, texto),
        F(61, 80, "referencia", X, {folded, trimmed}, texto),
    }};
    return r;
}

void escreveTexto(std::string_view bytes) {
    const Texto t{std::string(bytes)};
    auto semControle = [](const std::string& linha) {
        for (char c : linha) check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
    };
    try {
        const std::string linha = registroTexto().write(t);
        check(darvo::utf8::length(linha) == 80);
        semControle(linha);
    } catch (const Error&) {
        // a field that cannot carry the text names itself
    }
    fin::FieldFaultCollector falhas;
    const std::string linha = registroTexto().write(t);
    semControle(linha);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Ambiente ambiente;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    escreveTexto(bytes.substr(0, 512));
    const Conta& conta = contaDe(bytes);
    fin::SendingForm& form = *ambiente.forms[static_cast<std::size_t>(&conta - kContas)];
    {
        std::FILE* f = std::fopen(ambiente.caminho.c_str(), "wb");
        check(f != nullptr);
        check(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size());
        std::fclose(f);
    }
    // The run's totals as a writer of this many lines would leave them.
    std::int64_t linhas = 0;
    for (char c : bytes) linhas += c == '\n';
    fin::ConfirmationForm confirmacao;
    confirmacao.QtdeRegistros = linhas;
    confirmacao.QtdeControle = 4;
    fin::Remessa remessa(ambiente.leiaute, form, confirmacao);
    remessa.defineArquivo(ambiente.caminho.string(), ambiente.caminho.filename().string());
    remessa.QtdeDetalhes = linhas - 4;
    ambiente.dialogos.mensagens = 0;
    try {
        remessa.ValidaArquivoRemessa();
    } catch (const Error&) {
        // A field the check reads as a number and is none ends the run with the error, for the host.
        return 0;
    }
    // A fault is shown, and only a fault.
    check((remessa.ErroArquivo == 1) == (ambiente.dialogos.mensagens > 0));
    return 0;
}
