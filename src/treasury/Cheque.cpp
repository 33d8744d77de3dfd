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
        if (p <= n) {
            utf8::append(linha, w[static_cast<std::size_t>(p - 1)]);
        } else if (p == n + 2) {
            linha += Replica(U'*', std::max(0, alvo - p));
            linha += ")";
            return true;
        }
    }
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
    if (l.QUANTIDADE_LINHAS < 1 || l.LARGURA < 1 || l.QUANTIDADE_CHEQUES < 1)
        throw Error("O banco " + banco.fieldByName("CODIGO_BANCO").asString() +
                    " não tem o formulário de cheque configurado (linhas, largura e cheques por folha).");
    return l;
}

bool AbreImpressora(print::TRDprint& impressora, const LeiauteCheque& leiaute) {
    auto formulario = [&] {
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
        impressora.abort();
        throw;
    }
    if (!confirmada) {
        impressora.abort();
        return false;
    }
    formulario();
    return true;
}

std::string ValorFormatado(Money valor) { return formatFloat("###,###,##0.00", valor); }

LinhasExtenso LinhasValorExtenso(std::string_view palavras, std::string_view valor, bool valorDentro) {
    const std::u32string w = utf8::decode(ascii::upper(palavras));
    const int L = static_cast<int>(utf8::length(valor));
    LinhasExtenso r;
    const int fim1 = valorDentro ? 52 - L : 55;
    r.linha1 = valorDentro ? "(" + std::string(valor) + ")(" : "(";
    if (Preenche(r.linha1, w, 1, fim1, fim1)) {
        r.linha2 = "(" + Replica(U'*', valorDentro ? 57 : 54) + ")";
        return r;
    }
    Preenche(r.linha2, w, fim1 + 1, 110, valorDentro ? 107 - L : 110);
    return r;
}

std::string NominalCheque(std::string_view nominal) {
    const int n = static_cast<int>(utf8::length(nominal));
    return std::string(nominal) + (n < 55 ? Replica(U'*', 55 - n) : std::string());
}

std::string LocalData(std::string_view cidade, Date data) {
    const std::string texto = shortDate(data);  // dd/mm/yyyy
    const int mes = std::stoi(texto.substr(3, 2));
    return std::string(cidade) + ", " + texto.substr(0, 2) + "    " + utf8::substr(NomeMes(mes), 0, 9);
}

}  // namespace darvo::fin::cheque
