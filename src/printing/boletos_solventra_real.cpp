// The Solventra and Real forms print the same fields; the forms differ only in the places of the fields and in
// how the interest instruction is split. One table holds both.
#include "platform/text/utf8.h"
#include "printing/boletos.h"

namespace darvo::fin::boletos {
namespace {

using print::Style;

// The place and font of a field on one of the two forms; the members mean the same as in Campo, so
// with alinhaDireita the column is where the text ends.
struct Lugar {
    int linha = 0;
    int coluna = 0;
    Style fonte = Style::Normal;
    bool alinhaDireita = false;
};

// One field with its place on each form. An empty place means that form does not print it: CIDADE
// has no place on the Solventra form.
struct Linha {
    std::function<std::string(const Titulo&)> texto;
    std::optional<Lugar> solventra;
    std::optional<Lugar> real;
};

std::string Literal(const char* texto) { return texto; }

// Built on the first call and kept. The order of the rows is the order in which the fields are
// placed. The invoice list takes two rows: the first 55 characters, of which "Nota Fiscal: " uses
// 13, and the text from the 56th on one line below. A text that the two forms split differently
// needs separate rows, each with one place empty.
const std::vector<Linha>& Linhas() {
    static const std::vector<Linha> linhas{
        {[](const Titulo& t) { return t.texto("CIDADE"); }, std::nullopt, Lugar{2, 1}},
        {[](const Titulo& t) { return t.texto("DATA_VENCIMENTO"); },
         Lugar{3, 62, Style::Bold | Style::Cpi12}, Lugar{2, 68, Style::Bold | Style::Cpi12}},
        {[](const Titulo& t) { return t.texto("DATA_EMISSAO"); }, Lugar{7, 1}, Lugar{6, 1}},
        {[](const Titulo& t) { return t.texto("NUMERO_TITULO"); }, Lugar{7, 13}, Lugar{6, 13}},
        {[](const Titulo& t) { return t.texto("DATA_EMISSAO"); }, Lugar{7, 44, Style::Cpi17}, Lugar{6, 47}},
        {[](const Titulo& t) { return t.valor("VALOR"); },
         Lugar{9, 69, Style::Normal, true}, Lugar{7, 77, Style::Normal, true}},
        {[](const Titulo&) { return Literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"); },
         Lugar{12, 1, Style::Cpi12}, std::nullopt},
        {[](const Titulo&) { return Literal("DE 5% AO MES"); }, Lugar{13, 1, Style::Cpi12}, std::nullopt},
        {[](const Titulo&) { return Literal("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"); },
         std::nullopt, Lugar{9, 1}},
        {[](const Titulo&) { return Literal("AO MES"); }, std::nullopt, Lugar{10, 1}},
        {[](const Titulo& t) { return utf8::substr(t.listaNotas(), 0, 55); },
         Lugar{15, 1, Style::Cpi20}, Lugar{12, 1, Style::Cpi20}},
        {[](const Titulo& t) { return utf8::substr(t.listaNotas(), 55, 111); },
         Lugar{16, 1, Style::Cpi20}, Lugar{13, 1, Style::Cpi20}},
        {RazaoSocialCnpj, Lugar{21, 3, Style::Cpi20}, Lugar{15, 5, Style::Cpi20}},
        {EnderecoBairro, Lugar{22, 3, Style::Cpi20}, Lugar{16, 5, Style::Cpi20}},
        {CepCidadeUf, Lugar{23, 3, Style::Cpi20}, Lugar{17, 5, Style::Cpi20}},
    };
    return linhas;
}

// The member pointer chooses which of the two places is read from each row, and rows without that
// place are skipped. The text functions are copied into the form's fields. The true asks for the
// invoice list, which ImprimeBoletos still fetches only when its parameter is above 0.
Formulario Monta(int linhas, std::optional<print::LinesPerInch> lpp, std::optional<Lugar> Linha::*forma) {
    Formulario formulario{linhas, 82, print::Pitch::Cpi12, lpp, true, {}};
    for (const Linha& linha : Linhas())
        if (const auto& lugar = linha.*forma)
            formulario.campos.push_back(Campo{lugar->linha, lugar->coluna, linha.texto, lugar->fonte, lugar->alinhaDireita});
    return formulario;
}

}  // namespace

// 32 lines at 8 lines per inch make a form 4 inches high, so the line count and the spacing must
// change together. The form is built once and shared by later calls.
const Formulario& FormularioSolventra() {
    static const Formulario formulario = Monta(32, print::LinesPerInch::Eight, &Linha::solventra);
    return formulario;
}

// No spacing is given here, so the 24 lines are printed at the one already set on the component.
const Formulario& FormularioReal() {
    static const Formulario formulario = Monta(24, std::nullopt, &Linha::real);
    return formulario;
}

}  // namespace darvo::fin::boletos
