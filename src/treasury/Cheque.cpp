/*
 * Prepares the printing of bank cheques and of their copies. LeLeiaute takes the form's sizes and
 * print positions from the bank's row, and AbreImpressora applies the sizes to the printer and
 * asks for confirmation. The other functions turn amounts, words, names, dates and titles into
 * text of fixed widths and keep no state between calls. Widths are counted in characters, not
 * bytes, so accented letters do not shift the columns.
 */
#include "treasury/Cheque.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "platform/db/query.h"
#include "platform/errors.h"
#include "platform/print/rdprint.h"
#include "platform/text/ascii.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"

namespace darvo::fin::cheque {
namespace {

// A null column reads as 0. LeLeiaute refuses that for the three form sizes but accepts it for
// print positions.
int inteiro(db::Query& q, const char* campo) {
    db::Field& f = q.fieldByName(campo);
    return f.isNull() ? 0 : static_cast<int>(f.asInteger());
}

Posicao posicao(db::Query& q, const char* linha, const char* coluna) { return {inteiro(q, linha), inteiro(q, coluna)}; }

// Takes positions de..ate of the words, one character each. The words end when position n + 2 is reached
// (n their length): asterisks up to the target and ")" close the line. True when they ended on this line.
bool Preenche(std::string& linha, const std::u32string& w, int de, int ate, int alvo) {
    const int n = static_cast<int>(w.size());
    for (int p = de; p <= ate; ++p) {
        // Positions count from 1. With 10 characters of words, 1 to 10 are copied, 11 adds
        // nothing, and 12 writes the asterisks and the closing.
        if (p <= n) {
            utf8::append(linha, w[static_cast<std::size_t>(p - 1)]);
        } else if (p == n + 2) {
            // The target can lie before the closing position, for example 99 against 102, and max
            // then gives no asterisks instead of a negative count.
            linha += Replica(U'*', std::max(0, alvo - p));
            linha += ")";
            return true;
        }
    }
    // Also reached when the words fill this line to its last position or the one before: the
    // closing then falls in the next call's range.
    return false;
}

}  // namespace

LeiauteCheque LeLeiaute(db::Query& banco) {
    LeiauteCheque l;
    l.QUANTIDADE_LINHAS = inteiro(banco, "QUANTIDADE_LINHAS");
    l.LARGURA = inteiro(banco, "LARGURA");
    l.QUANTIDADE_CHEQUES = inteiro(banco, "QUANTIDADE_CHEQUES");
    l.IMPRESSAO_OITAVOS = inteiro(banco, "IMPRESSAO_OITAVOS") == 1;
    l.valor = posicao(banco, "LINHA_VALOR", "COLUNA_VALOR");
    l.extenso1 = posicao(banco, "LINHA_EXTENSO1", "COLUNA_EXTENSO1");
    l.extenso2 = posicao(banco, "LINHA_EXTENSO2", "COLUNA_EXTENSO2");
    l.nominal = posicao(banco, "LINHA_NOMINAL", "COLUNA_NOMINAL");
    l.data = posicao(banco, "LINHA_DATA", "COLUNA_DATA");
    l.ano = posicao(banco, "LINHA_ANO", "COLUNA_ANO");
    // Null sizes have become 0 by now and stop here, before they could reach the printer as an
    // empty page.
    if (l.QUANTIDADE_LINHAS < 1 || l.LARGURA < 1 || l.QUANTIDADE_CHEQUES < 1)
        throw Error("O banco " + banco.fieldByName("CODIGO_BANCO").asString() +
                    " não tem o formulário de cheque configurado (linhas, largura e cheques por folha).");
    return l;
}

bool AbreImpressora(print::TRDprint& impressora, const LeiauteCheque& leiaute) {
    auto formulario = [&] {
        // The cheques lie side by side: a width of 80 with 2 cheques gives 160 columns.
        impressora.TamanhoQteColunas = leiaute.LARGURA * leiaute.QUANTIDADE_CHEQUES;
        impressora.TamanhoQteLinhas = leiaute.QUANTIDADE_LINHAS;
        impressora.TamanhoQteLPP = leiaute.IMPRESSAO_OITAVOS ? print::LinesPerInch::Eight : print::LinesPerInch::Six;
    };
    formulario();
    impressora.Abrir();
    bool confirmada = false;
    try {
        confirmada = impressora.Setup();
    } catch (...) {
        // Abrir has already run, so the job is aborted on an exception as well as on a refusal;
        // only a true result leaves the printer open for the caller.
        impressora.abort();
        throw;
    }
    if (!confirmada) {
        impressora.abort();
        return false;
    }
    // Set a second time so that the form's sizes hold, whatever Setup left in these fields.
    formulario();
    return true;
}

std::string ValorFormatado(Money valor) { return formatFloat("###,###,##0.00", valor); }

LinhasExtenso LinhasValorExtenso(std::string_view palavras, std::string_view valor, bool valorDentro) {
    const std::u32string w = utf8::decode(ascii::upper(palavras));
    const int L = static_cast<int>(utf8::length(valor));
    LinhasExtenso r;
    // With the amount inside, its brackets and the next "(" take L + 3 columns, so the words get
    // 52 - L and the line stays within 55. For "1.234,56", L is 8 and 44 positions are left.
    const int fim1 = valorDentro ? 52 - L : 55;
    r.linha1 = valorDentro ? "(" + std::string(valor) + ")(" : "(";
    if (Preenche(r.linha1, w, 1, fim1, fim1)) {
        r.linha2 = "(" + Replica(U'*', valorDentro ? 57 : 54) + ")";
        return r;
    }
    // Goes on from the position after the first line's last one; 110 is the last position taken,
    // so longer words are cut there.
    Preenche(r.linha2, w, fim1 + 1, 110, valorDentro ? 107 - L : 110);
    return r;
}

std::string NominalCheque(std::string_view nominal) {
    const int n = static_cast<int>(utf8::length(nominal));
    // Names of 55 characters or more pass unchanged; they are not cut.
    return std::string(nominal) + (n < 55 ? Replica(U'*', 55 - n) : std::string());
}

std::string LocalData(std::string_view cidade, Date data) {
    const std::string texto = shortDate(data);  // dd/mm/yyyy
    // Depends on shortDate giving two-digit day and month: "05/03/2024" yields "03", so month 3.
    // The year is left out of the result, as the form has a separate position for it.
    const int mes = std::stoi(texto.substr(3, 2));
    return std::string(cidade) + ", " + texto.substr(0, 2) + "    " + utf8::substr(NomeMes(mes), 0, 9);
}

std::string ListaTitulosVerso(const std::vector<TituloVerso>& titulos) {
    std::string lista;
    for (const TituloVerso& t : titulos) {
        const std::string& banco = t.Numero_Titulo_Banco;
        // A lone "." or "-" counts as no bank number, and the title's own number is listed
        // instead.
        const bool semBanco = banco.empty() || banco == "." || banco == "-";
        lista += (lista.empty() ? "" : ", ") + t.Codigo_Especie + "-" + (semBanco ? t.Numero_Titulo : banco);
    }
    return lista;
}

std::vector<std::string> PedacosVerso(std::string_view lista) {
    std::vector<std::string> pedacos;
    const int n = static_cast<int>(utf8::length(lista));
    if (n == 0) return pedacos;
    pedacos.push_back(utf8::substr(lista, 0, 20));
    // After a first piece of 20 characters come up to five of 60, so text past 320 is dropped. A
    // list of 100 gives pieces of 20, 60 and 20.
    for (int de = 20; de < std::min(n, 320); de += 60) pedacos.push_back(utf8::substr(lista, de, 60));
    return pedacos;
}

std::vector<std::string> LinhasCopia(const CopiaCheque& copia, std::int64_t contador) {
    constexpr int kTitulosPagina = 14;
    const std::string numeroCopia = std::to_string(contador);
    const std::string extenso = utf8::upper(copia.extenso);
    const std::string banco = Espacos(12) + utf8::substr(copia.banco, 0, 40);
    const std::string agencia = Espacos(12) + copia.agencia + Espacos(44) + shortDate(copia.data);
    const std::string nominal = Espacos(29) + utf8::substr(copia.nominal, 0, 45);
    const std::string regua = Espacos(5) + std::string(69, '=');
    // Exactly 14 titles stay on one page; 15 already split the copy.
    const bool continua = copia.titulos.size() > static_cast<std::size_t>(kTitulosPagina);

    std::vector<std::string> linhas;
    auto vazias = [&](int n) { linhas.insert(linhas.end(), static_cast<std::size_t>(std::max(0, n)), std::string()); };
    // Twelve heading lines come before the titles, so a one-page copy, filled up to 22 title
    // lines, has 34.
    linhas.push_back(Espacos(46) + "Copia: " + numeroCopia + "/1");
    linhas.push_back(banco);
    linhas.push_back(agencia);
    vazias(2);
    linhas.push_back(Espacos(8) + AlinhaDireita(copia.numero, 10) + Espacos(30) +
                     formatFloat("#,###,##0.00", copia.valor));
    vazias(1);
    linhas.push_back(Espacos(7) + utf8::substr(extenso, 0, 65));
    // The third argument is a length, so this line carries characters 66 to 165 of the words and
    // the rest is left out.
    linhas.push_back(Espacos(7) + utf8::substr(extenso, 65, 100));
    vazias(1);
    linhas.push_back(nominal);
    linhas.push_back(regua);

    int pagina = 1;
    int naPagina = 0;
    for (std::size_t i = 0; i < copia.titulos.size(); ++i) {
        // The break is made only when another title is waiting, so 28 titles fill two pages and no
        // empty third one follows.
        if (continua && naPagina == kTitulosPagina) {
            vazias(4);
            linhas.push_back("       CONTINUA NA PROXIMA COPIA");
            vazias(3);
            ++pagina;
            naPagina = 0;
            linhas.push_back("       CONTINUACAO DA COPIA ANTERIOR         Copia: " + numeroCopia + "/" +
                             std::to_string(pagina));
            linhas.push_back(banco);
            linhas.push_back(agencia);
            // These blanks stand where the first page has number, amount and words. This heading
            // takes 13 lines instead of 12, hence one title line fewer on the last page of a
            // continued copy.
            vazias(8);
            linhas.push_back(nominal);
            linhas.push_back(regua);
        }
        const LinhaCopia& t = copia.titulos[i];
        linhas.push_back(Espacos(3) + AlinhaDireita(TiraEspacos(t.especie), 5) + " " + AlinhaDireita(TiraEspacos(t.numero), 8) + " " +
                         t.descricao + " " + AlinhaDireita(formatFloat("#,###,##0.00", t.valor), 12));
        ++naPagina;
    }
    // A copy of one page holds 22 title lines; the last page of a continued copy 21.
    vazias((continua ? 21 : 22) - naPagina);
    return linhas;
}

}  // namespace darvo::fin::cheque
