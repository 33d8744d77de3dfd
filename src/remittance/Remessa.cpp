#include "remittance/Remessa.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>
#include <unordered_map>

#include "frame/Rotinas.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/database.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"
#include "platform/values/clock.h"
#include "platform/values/datetime.h"
#include "remittance/RecordLayout.h"
#include "remittance/U_Relatorio_Log_Remessa_Pagfor.h"

namespace darvo::fin {
namespace {

constexpr const char* kAlias = "Data_Base";
constexpr const char* kCR = "\r";

bool blank(std::string_view s) { return TiraEspacos(s).empty(); }

std::string upperAscii(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The directory as configured, with its separator; the file name upper-cased. Nothing else of the path changes.
std::string juntaCaminho(const std::string& diretorio, const std::string& nome) {
    if (diretorio.empty() || isSeparator(diretorio.back())) return diretorio + upperAscii(nome);
    return diretorio + "/" + upperAscii(nome);
}


// Part of a line by positions from..to (1-based), clipped at the line's end.
std::string_view posicoes(std::string_view linha, std::size_t de, std::size_t ate) {
    if (de > linha.size()) return {};
    return linha.substr(de - 1, ate - de + 1);
}

void info(const std::string& texto) { ui::dialogs().message(ui::MessageKind::Information, texto, ui::Buttons::OK); }

// Reads a written file line by line (bytes, line end CR LF or LF removed), from the start, as often as asked:
// the check never holds the whole file.
class LeitorArquivo {
public:
    explicit LeitorArquivo(const std::string& caminho) : caminho_(caminho) {}
    // Calls fn(number, line) for every line from the first while it returns true.
    template <class Fn>
    void percorre(Fn fn) const {
        std::ifstream in(std::filesystem::path(caminho_), std::ios::binary);
        if (!in) throw Error("Não foi possível ler o arquivo " + caminho_ + ".");
        std::string linha;
        for (std::int64_t n = 1; std::getline(in, linha); ++n) {
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (!fn(n, std::string_view(linha))) return;
        }
    }

private:
    std::string caminho_;
};

}  // namespace

bool UmaDe(std::string_view valor, std::initializer_list<std::string_view> lista) {
    for (std::string_view item : lista)
        if (valor == item) return true;
    return false;
}

std::optional<std::int64_t> NumeroBanco(std::string_view texto) {
    const std::string t = TiraEspacos(texto);
    if (t.empty() || t.size() > 18 || ApenasDigitos(t) != t) return std::nullopt;
    return std::stoll(t);
}

std::int64_t LeParametroInteiro(std::string_view chave) {
    const Variant valor = LeParametro(chave);
    if (valor.isNull()) return 0;
    try {
        return valor.toInteger();
    } catch (const Error&) {
        return 0;  // not a number: the switch is off
    }
}

// ---------------------------------------------------------------------------------------------------------------

std::string ArquivoRemessa::criaAoLado(const std::string& caminho) {
    linhas_ = 0;
    const std::filesystem::path final(caminho);
    std::random_device aleatorio;
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        char sufixo[32];
        std::snprintf(sufixo, sizeof sufixo, ".%08x.tmp", static_cast<unsigned>(aleatorio()));
        const std::string nome = (final.parent_path() / ("." + final.filename().string() + sufixo)).string();
        try {
            if (arquivo_.createNew(nome)) return nome;
        } catch (const Error& e) {
            throw Error("Não foi possível criar o arquivo " + caminho + ". " + e.what());
        }
    }
    throw Error("Não foi possível criar o arquivo " + caminho + ".");
}

void ArquivoRemessa::escreve(std::string_view registro) {
    arquivo_.writeLine(registro);
    ++linhas_;
}

void ArquivoRemessa::fecha() { arquivo_.close(); }

// ---------------------------------------------------------------------------------------------------------------

std::int64_t LeInteiro(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && texto[i] == ' ') ++i;
    bool negativo = false;
    if (i < texto.size() && (texto[i] == '-' || texto[i] == '+')) negativo = texto[i++] == '-';
    const std::size_t inicio = i;
    std::int64_t valor = 0;
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        if (valor > (INT64_MAX - 9) / 10) break;
        valor = valor * 10 + (texto[i] - '0');
    }
    if (i == inicio || i != texto.size())
        throw Error("'" + cp1252::toUtf8(texto) + "' não é um valor inteiro válido");
    return negativo ? -valor : valor;
}

// ---------------------------------------------------------------------------------------------------------------

namespace {

// The library's connection, which the run's statements use.
db::Database& baseDaBiblioteca() {
    db::Database* base = db::Database::find(kAlias);
    if (!base) throw Error("A conexão Data_Base não está aberta.");
    return *base;
}

}  // namespace

Remessa::Remessa(LeiauteRemessa& leiaute, SendingForm& form, ConfirmationForm& confirmation)
    : leiaute_(leiaute), form_(form), confirmation_(confirmation) {}

void Remessa::executa() {
    limpaLog();
    abreItens();
    verificaItens(false);
    if (logTemLinhas()) listaFalhas({});
    if (leiaute_.loteVazioEncerra()) {
        itens().first();
        if (itens().eof()) return;
    }
    verificaDiretorio();
    {
        // The day's file number is the next after the files recorded for the payment date: on a shared server,
        // two sessions sending batches of one date take their numbers one after the other, each after the
        // other's record.
        const db::Database::NamedLock vez(
            baseDaBiblioteca(),
            "darvo remessa " + toIsoText(form_.Q_Pagamento.fieldByName("data_pagamento").asDateTime()).substr(0, 10));
        nomeiaArquivo();
        abreArquivo();
        try {
            escreveRegistros();
            if (falhaDeCampo_.empty()) {
                fechaArquivo();
                ValidaArquivoRemessa();
                conclui();
                return;
            }
        } catch (...) {
            descartaArquivo();
            throw;
        }
        descartaArquivo();
    }
    // Listed once the date's turn is given back: the listing waits on the clerk.
    listaFalhas(falhaDeCampo_);
}

bool Remessa::logTemLinhas() {
    db::Query q(kAlias);
    q.sql().add(leiaute_.sqlLog());
    q.open();
    return !q.eof();
}

void Remessa::listaFalhas(const std::string& seNadaListado) {
    limpaLog();
    abreItens();  // the writer of lots leaves the items query on its last lot
    verificaItens(true);
    verificaLog();
    // Nothing listed the second time: a fault the writer found that no check names fails the run in the writer's
    // words; a batch mended meanwhile is sent by the next run.
    if (!seNadaListado.empty()) throw Error(seNadaListado);
    info("Envio do arquivo cancelado !");
    throw SilentAbort();
}

void Remessa::limpaLog() {
    db::Query q(kAlias);
    q.sql().add("DELETE DARVO_FIN.LOG_REMESSA_PAGFOR");
    q.execSQL();
}

void Remessa::abreItens() {
    db::Query& a = form_.Q_Arquivo;
    a.close();
    a.sql().clear();
    a.sql().setText(form_.SQL_Arquivo);
    a.paramByName("sequencial_pagamento").asInteger(form_.Q_Pagamento.fieldByName("sequencial_pagamento").asInteger());
    a.paramByName("data_pagamento").asDateTime(form_.Q_Pagamento.fieldByName("data_pagamento").asDateTime());
    a.open();
}

// The two lookups of the common checks: prepared once for the check pass, run for every title.
struct Remessa::ConsultasComuns {
    ConsultasComuns(const std::string& tag) : baixado(kAlias), fornecedor(kAlias) {
        baixado.sql().add("SELECT " + tag + " sequencial_titulo_pagar, codigo_fornecedor from darvo_fin.Titulo_Pagar ");
        baixado.sql().add("  where sequencial_titulo_pagar = :sequencial");
        baixado.sql().add("    and data_baixa is not null");
        fornecedor.sql().add("select " + tag + " tipo_pessoa from darvo_mat.fornecedor");
        fornecedor.sql().add(" where codigo_fornecedor = :codigo_fornecedor");
    }
    // The item's columns these checks read, looked up once the items are open.
    void localiza(db::Query& itens) {
        tipo = &itens.fieldByName("tipo");
        titulo = &itens.fieldByName("sequencial_titulo_pagar");
        codigoFornecedor = &itens.fieldByName("codigo_fornecedor");
        documento = &itens.fieldByName("cgc_fornecedor");
    }
    db::Query baixado;
    db::Query fornecedor;
    const db::Field* tipo = nullptr;
    const db::Field* titulo = nullptr;
    const db::Field* codigoFornecedor = nullptr;
    const db::Field* documento = nullptr;
    std::unordered_map<std::int64_t, std::string> tipoPessoa;  // by supplier
};

void Remessa::verificaItens(bool campos) {
    verificandoCampos_ = campos;
    registrosLog_ = 0;
    validarCnpjCpf_ = leiaute_.verificaDocumento() && LeParametroInteiro("validar_cnpj_cpf") == 1;
    ConsultasComuns consultas(leiaute_.tag());
    db::Query& a = itens();
    a.first();
    consultas.localiza(a);
    leiaute_.preparaVerificacao(*this);
    for (; !a.eof(); a.next()) {
        if (TiraEspacos(consultas.tipo->asString()) == "D") verificaComuns(consultas);
        leiaute_.verificaItem(*this);
    }
}

void Remessa::verificaComuns(ConsultasComuns& consultas) {
    db::Query& q = consultas.baixado;
    q.close();
    q.paramByName("sequencial").asInteger(consultas.titulo->asInteger());
    q.open();
    if (!q.eof())
        GravaLogRemessa("Título já está liquidado!", q.fieldByName("codigo_fornecedor").asInteger(),
                        q.fieldByName("sequencial_titulo_pagar").asInteger());
    q.close();
    if (!validarCnpjCpf_) return;
    // A supplier's kind is asked of the database once a run, however many of its titles the batch pays.
    const std::int64_t codigoFornecedor = consultas.codigoFornecedor->asInteger();
    auto visto = consultas.tipoPessoa.find(codigoFornecedor);
    if (visto == consultas.tipoPessoa.end()) {
        std::string tipo;
        db::Query& f = consultas.fornecedor;
        f.close();
        f.paramByName("codigo_fornecedor").asInteger(codigoFornecedor);
        f.open();
        if (!f.eof()) tipo = f.fieldByName("tipo_pessoa").asString();
        f.close();
        visto = consultas.tipoPessoa.emplace(codigoFornecedor, std::move(tipo)).first;
    }
    const std::string& tipoPessoa = visto->second;
    const std::string documento = consultas.documento->asString();
    if (tipoPessoa != "F") {
        confirmation_.CheckCGC1.setNumero(documento);
        if (!confirmation_.CheckCGC1.Valid()) logItem("CNPJ " + documento + " está inválido!");
    } else {
        confirmation_.CheckCPF1.setNumero(documento);
        if (!confirmation_.CheckCPF1.Valid()) logItem("CPF " + documento + " está inválido!");
    }
}

void Remessa::GravaLogRemessa(std::string_view mensagem, std::int64_t codigoFornecedor,
                              std::int64_t sequencialTituloPagar) {
    db::Query q(kAlias);
    q.sql().add("Begin ");
    q.sql().add("INSERT INTO DARVO_FIN.LOG_REMESSA_PAGFOR(SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO) ");
    q.sql().add(" VALUES (:SEQUENCIAL, :CODIGO, :MENSAGEM); ");
    q.sql().add(" COMMIT; ");
    q.sql().add("End; ");
    q.paramByName("sequencial").asInteger(sequencialTituloPagar);
    q.paramByName("codigo").asInteger(codigoFornecedor);
    q.paramByName("mensagem").asString(mensagem);
    q.execSQL();
    ++registrosLog_;
}

void Remessa::logItem(std::string_view mensagem) {
    db::Query& a = itens();
    GravaLogRemessa(mensagem, a.fieldByName("codigo_fornecedor").asInteger(),
                    a.fieldByName("sequencial_titulo_pagar").asInteger());
}

void Remessa::verificaLog() {
    if (!logTemLinhas()) return;
    {
        db::Query& p = form_.Q_Pagamento;
        TF_Relatorio_Log_Remessa_Pagfor relatorio;
        relatorio.QRLabel2->text = "Empresa: " + p.fieldByName("razao_social_empresa").asString();
        relatorio.QRLabel3->text = "Data Pagamento: " + p.fieldByName("Data_Pagamento").asString();
        relatorio.QRLabel11->text = "Número Pagamento: " + p.fieldByName("Sequencial_Pagamento").asString();
        relatorio.Q_Relatorio.close();
        relatorio.Q_Relatorio.open();
        relatorio.Preview();
    }
    info("Envio do arquivo cancelado !");
    throw SilentAbort();
}

std::string Remessa::diretorio() const {
    db::Query& par = form_.Q_Parametro;
    if (!par.active() || par.eof()) return {};
    return par.fieldByName("diretorio_arquivo_remessa").asString();
}

void Remessa::verificaDiretorio() {
    // A directory of blanks only is as missing as an empty one: it would put the file in a folder named by blanks.
    if (blank(diretorio())) {
        ui::dialogs().message(ui::MessageKind::Error, "É necessário parametrizar o diretório do arquivo de remessa!",
                              ui::Buttons::OK);
        throw SilentAbort();
    }
}

void Remessa::nomeiaArquivo() {
    db::Query& r = form_.Q_Remessa;
    r.close();
    r.paramByName("data").asDateTime(form_.Q_Pagamento.fieldByName("data_pagamento").asDateTime());
    r.open();
    const std::int64_t numero = r.fieldByName("remessa").asInteger();

    const Date hoje = Clock::today();
    std::string nome = "PG" + CompletaZeros(std::to_string(static_cast<unsigned>(hoje.day())), 2) +
                       CompletaZeros(std::to_string(static_cast<unsigned>(hoje.month())), 2) +
                       CompletaZeros(std::to_string(numero), 2);
    defineArquivo(juntaCaminho(diretorio(), nome + leiaute_.extensao()), upperAscii(nome));

    bool perguntou = false;
    while (files::taken(caminho_) && (!perguntou || leiaute_.repeteArquivoExistente())) {
        ui::dialogs().message(ui::MessageKind::Warning,
                              "O arquivo " + caminho_ + " já existe no diretório! Por favor, digite outro nome!",
                              ui::Buttons::OK);
        confirmation_.OpenDialog1.FileName = caminho_;
        if (!confirmation_.OpenDialog1.Execute()) throw SilentAbort();
        perguntou = true;
        const std::filesystem::path escolhido(confirmation_.OpenDialog1.FileName);
        std::string pasta = escolhido.parent_path().string();
        if (!pasta.empty() && !isSeparator(pasta.back())) pasta += '/';
        defineArquivo(pasta + upperAscii(escolhido.filename().string()), upperAscii(escolhido.stem().string()));
    }
}

void Remessa::defineArquivo(std::string caminho, std::string nomePuro) {
    caminho_ = std::move(caminho);
    nomePuro_ = std::move(nomePuro);
}

void Remessa::abreArquivo() { temporario_ = arquivo_.criaAoLado(caminho_); }

void Remessa::descartaArquivo() {
    try {
        arquivo_.fecha();
    } catch (const std::exception&) {
    }
    if (!temporario_.empty()) files::removeQuietly(temporario_);
    temporario_.clear();
}

void Remessa::escreveRegistros() {
    QtdeDetalhes = 0;
    confirmation_.ValorGerado = Money();
    confirmation_.ValorEsperado = Money();
    confirmation_.QtdeControle = 0;
    confirmation_.QtdeRegistros = 0;
    ErroArquivo = 0;
    falhaDeCampo_.clear();
    // A value no field can carry is written as zeros and noted; the file is then dropped and the batch listed.
    FieldFaultCollector falhas;
    try {
        leiaute_.escreveRegistros(*this);
    } catch (const SilentAbort&) {
        try { arquivo_.fecha(); } catch (const std::exception&) {}
        throw;
    } catch (const std::exception& e) {
        try { arquivo_.fecha(); } catch (const std::exception&) {}
        if (!leiaute_.capturaFalhaEscrita()) throw;
        // Caught, but never taken for success: the batch stays unsent.
        ErroArquivo = 1;
        info(e.what());
    }
    if (!falhas.faults().empty()) falhaDeCampo_ = falhas.faults().front().message;
}

void Remessa::fechaArquivo() {
    arquivo_.fecha();
    registrosGravados_ = arquivo_.linhas();
}

void Remessa::ValidaArquivoRemessa() {
    const std::int64_t B = form_.Q_Pagamento.fieldByName("codigo_banco").asInteger();
    const std::string L = form_.Q_Pagamento.fieldByName("LEIAUTE_PAGFOR").asString();
    auto falha = [this](const std::string& mensagem) {
        ErroArquivo = 1;
        info(mensagem);
    };
    const LeitorArquivo arquivo(temporario_.empty() ? caminho_ : temporario_);
    const bool pagfor500 = B == 237 && L == "CNAB 500";
    const bool bradesco240 = B == 237 && L == "CNAB 240";

    // 1 and 2. Record length: the first rule that matches.
    auto tamanhoDe = [&](std::string_view registro) -> std::int64_t {
        if (B == 1) return 240;
        if (pagfor500) return 500;
        if (bradesco240) return 240;
        if (B == 341 || B == 356 || B == 399 || B == 33 || B == 756) return 240;
        if (B == 409) return 320;
        if (L == "CNAB 240") return 240;
        if (B == 745) {
            if (registro.substr(0, 3) == "PAY") return 600;
            if (registro.substr(0, 3) == "TRL") return 100;
            return -1;  // not measured
        }
        if (L == "CNAB 320") return 320;
        if (L == "CNAB 400") return 400;
        if (L == "CNAB 500") return 500;
        if (L == "CNAB 600") return 600;
        return 0;
    };
    // How the layout's last record is found: its type and sequence at the record's end (each record after the
    // header read), its type at position 8 (each record from the third read), or "TRL" with its count.
    enum class Final { Sequencia, Tipo, Trl, Nenhum };
    const Final final = pagfor500 || B == 409                                             ? Final::Sequencia
                        : B == 341 || B == 356 || bradesco240 || B == 1 || B == 399 ? Final::Tipo
                        : B == 745                                                    ? Final::Trl
                                                                                      : Final::Nenhum;
    const std::size_t fimRegistro = pagfor500 ? 500 : 320;

    // One pass over the file gathers what every check below needs: the first two records and the last one, the
    // number of records, the first of a wrong length, the first whose integers cannot be read, and the last
    // record's type and sequence. The checks then fail in the order they are made.
    std::string primeira, segunda, ultima;
    std::int64_t T = 0, tamanhoErrado = 0, ilegivel = 0, tipo = 0, sequencia = 0;
    arquivo.percorre([&](std::int64_t n, std::string_view l) {
        if (n == 1) primeira = l;
        if (n == 2) segunda = l;
        T = n;
        if (!tamanhoErrado) {
            const std::int64_t esperado = tamanhoDe(l);
            if (esperado >= 0 && static_cast<std::int64_t>(l.size()) != esperado) tamanhoErrado = n;
        }
        if (final == Final::Trl) ultima = l;
        if (ilegivel) return true;
        try {
            if (final == Final::Sequencia && n >= 2) {
                tipo = LeInteiro(posicoes(l, 1, 1));
                sequencia = LeInteiro(posicoes(l, fimRegistro - 5, fimRegistro));
            } else if (final == Final::Tipo && n >= 3) {
                tipo = LeInteiro(posicoes(l, 8, 8));
            }
        } catch (const Error&) {
            ilegivel = n;
        }
        return true;
    });
    auto linha = [&](std::int64_t n) -> std::string_view {  // record 1 or 2; empty past the end
        return n == 1 ? std::string_view(primeira) : n == 2 ? std::string_view(segunda) : std::string_view();
    };
    if (tamanhoErrado)
        falha("Arquivo com erro na linha " + std::to_string(tamanhoErrado) + " (Tamanho inválido)." + kCR +
              "Tente gerá-lo novamente!");

    // The file holds exactly the records the run wrote: a record split by what a field carried, or one short,
    // is no file to send, whatever the layout checks below.
    if (registrosGravados_ && *registrosGravados_ != T) {
        falha("O arquivo tem " + std::to_string(T) + " registros, mas foram gravados " +
              std::to_string(*registrosGravados_) + "!" + kCR + "Tente gerá-lo novamente!");
        return;
    }

    // A position read as an integer that holds none: the check names the line, as it does a wrong length.
    struct LinhaIlegivel {
        std::int64_t numero;
    };
    auto inteiro = [](std::int64_t n, std::string_view texto) {
        try {
            return LeInteiro(texto);
        } catch (const Error&) {
            throw LinhaIlegivel{n};
        }
    };
    try {
        // 3. Header (a failure here ends the check).
        const std::string headerArquivo = "Problemas com o Header do arquivo, tente gerá-lo novamente!";
        if (pagfor500) {
            if (!(inteiro(1, posicoes(linha(1), 1, 1)) == 0 && inteiro(1, posicoes(linha(1), 495, 500)) == 1)) {
                falha(headerArquivo);
                return;
            }
        } else if (B == 1 || B == 341 || B == 356 || B == 399 || bradesco240) {
            if (!(inteiro(1, posicoes(linha(1), 1, 3)) == B && inteiro(1, posicoes(linha(1), 8, 8)) == 0)) {
                falha(headerArquivo);
                return;
            }
            if (!(inteiro(2, posicoes(linha(2), 1, 3)) == B && inteiro(2, posicoes(linha(2), 8, 8)) == 1)) {
                falha("Problemas com o Header do Lote, tente gerá-lo novamente!");
                return;
            }
        } else if (B == 409) {
            if (!(inteiro(1, posicoes(linha(1), 1, 1)) == 0 && inteiro(1, posicoes(linha(1), 315, 320)) == 1)) {
                falha("Problemas com o Header do arquivo(linha 1). Tente gerá-lo novamente!");
                return;
            }
        }

        // 4. Trailer: the records after the header are read as the layout's integers; the last one is record T.
        const std::string faltaTrailler =
            "Problemas com o final do arquivo, faltando o registro Trailler! Tente gerá-lo novamente!";
        const std::string trailerLinha = "Problemas com o registro Trailler(linha " + std::to_string(T) +
                                         ")! Tente gerá-lo novamente!";
        const std::string faltamLinhas = "Faltando linhas no arquivo, tente gerá-lo novamente!";
        if (ilegivel) throw LinhaIlegivel{ilegivel};
        if (final == Final::Sequencia) {
            if (tipo != 9)
                falha(pagfor500 ? faltaTrailler : trailerLinha);
            else if (T != sequencia)
                falha(faltamLinhas);
        } else if (final == Final::Tipo) {
            if (tipo != 9) falha(B == 1 || B == 399 ? faltaTrailler : trailerLinha);
        } else if (final == Final::Trl) {
            if (ultima.substr(0, 3) != "TRL")
                falha(trailerLinha);
            else if (inteiro(T, posicoes(ultima, 4, 18)) + 1 != T)
                falha(faltamLinhas);
        }
    } catch (const LinhaIlegivel& e) {
        falha("Arquivo com erro na linha " + std::to_string(e.numero) + " (valor não numérico)." + kCR +
              "Tente gerá-lo novamente!");
        return;
    }

    // 5. Counts.
    const std::string Q = std::string("A quantidade de títulos que deveriam ser enviados ao banco,") + kCR +
                          "não confere com a quantidade gerada!";
    const std::int64_t registros = confirmation_.QtdeRegistros;
    const std::int64_t controle = confirmation_.QtdeControle;
    if (pagfor500) {
        if (T - 2 != QtdeDetalhes) falha(Q);
    } else if (B == 341 || B == 356 || B == 399 || bradesco240) {
        if (registros - controle != QtdeDetalhes) falha(Q);
    } else if (B == 409) {
        if (registros + controle != QtdeDetalhes) falha(Q);
    } else if (B == 1) {
        if (registros - controle != QtdeDetalhes)
            falha(std::string("A quantidade de títulos/lançamentos que deveriam ser enviados ao banco,") + kCR +
                  "não confere com a quantidade gerada!");
    }

    // 6. Amount, to the cent.
    if (confirmation_.ValorGerado.roundedToCents() != confirmation_.ValorEsperado.roundedToCents())
        falha(std::string("O Valor Total a Pagar não confere com a soma ") + kCR +
              "dos valores de pagamento de cada título!");
}

void Remessa::conclui() {
    if (ErroArquivo != 0) {
        descartaArquivo();
        return;
    }
    const std::string tag = leiaute_.tag();
    db::Database* base = &baseDaBiblioteca();
    const bool propria = !base->inTransaction();
    if (propria) base->startTransaction();
    try {
        {
            db::Query q(kAlias);
            q.sql().add("UPDATE " + tag + " DARVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ");
            q.sql().add("   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 ");
            q.sql().add(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL");
            q.paramByName("SEQUENCIAL").asInteger(form_.Q_Pagamento.fieldByName("sequencial_conta_corrente").asInteger());
            q.execSQL();
        }
        const std::int64_t lote = form_.Q_Pagamento.fieldByName("sequencial_pagamento").asInteger();
        {
            db::Query q(kAlias);
            q.sql().add("UPDATE " + tag + " DARVO_FIN.PAGAMENTO_ELETRONICO ");
            q.sql().add("   SET NOME_ARQUIVO = :nome_arquivo_puro ");
            q.sql().add("WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ");
            q.paramByName("nome_arquivo_puro").asString(nomePuro_);
            q.paramByName("sequencial_pagamento").asInteger(lote);
            q.execSQL();
        }
        {
            // Only a batch still approved is sent: of two runs of one batch, the second finds it sent.
            db::Query q(kAlias);
            q.sql().add("UPDATE " + tag + " DARVO_FIN.PAGAMENTO_ELETRONICO ");
            q.sql().add("   SET SITUACAO = 'E' ");
            q.sql().add(" WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento");
            q.sql().add("   AND SITUACAO = 'A'");
            q.paramByName("sequencial_pagamento").asInteger(lote);
            q.execSQL();
            if (q.rowsAffected() == 0)
                throw Error("O pagamento " + form_.Q_Pagamento.fieldByName("numero_pagamento").asString() +
                            " já foi enviado ao banco (ou não está mais aprovado). O arquivo desta execução foi "
                            "descartado.");
        }
        if (!files::placeWithoutReplacing(temporario_, caminho_))
            throw Error("O arquivo " + caminho_ + " já existe no diretório! Ele não foi substituído e o pagamento "
                        "não foi enviado.");
        temporario_.clear();
        try {
            if (propria) base->commit();
        } catch (...) {
            files::removeQuietly(caminho_);  // ours: just put there, never recorded
            throw;
        }
    } catch (...) {
        if (propria && base->inTransaction()) {
            try {
                base->rollback();
            } catch (const std::exception&) {
            }
        }
        throw;
    }
    info("Arquivo " + caminho_ + leiaute_.sufixoGerado());
}

}  // namespace darvo::fin
