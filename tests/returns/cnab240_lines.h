#pragma once
// CNAB 240 return records for tests, placed field by field at the declared positions. Every record is 240
// characters; the defaults make a paid segment of item 450101 of the demo batch 4501.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bradesco_lines.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoREAL.h"

namespace darvo::testing::cnab240 {

using namespace darvo::retorno::cnab240;
using darvo::retorno::Field;

using bradesco::put;
inline void put(std::string& line, int from, std::string_view value) { put(line, Field{"", from, from, {}}, value); }

inline std::string headerArquivo(std::string_view banco = "756") {
    std::string line(240, ' ');
    put(line, 1, banco);
    put(line, 4, "00000");
    put(line, 143, "2");  // a return
    return line;
}

inline std::string headerLote(std::string_view forma, std::string_view banco = "756") {
    std::string line(240, ' ');
    put(line, 1, banco);
    put(line, 4, "00011C20");
    put(line, FormaLancamento, forma);
    put(line, 14, "045");
    return line;
}

inline std::string trailerLote(std::string_view banco = "756") {
    std::string line(240, ' ');
    put(line, 1, banco);
    put(line, 4, "00015");
    return line;
}

inline std::string trailerArquivo(std::string_view banco = "756") {
    std::string line(240, ' ');
    put(line, 1, banco);
    put(line, 4, "99999");
    return line;
}

struct Detalhe {
    char segmento = 'A';  // A, J, O, N; B or anything else for a record that is passed over
    std::string documento = "D450101";
    std::string efetiva = "17032025";       // A 155-162, J 145-152, O 100-107, N 88-95
    std::vector<std::string> codigos = {"00"};
    std::string valor = "000000000100700";  // A 163-177, J 153-167, O 108-122, N 96-110
    std::string banco = "756";              // positions 1-3
    std::string data = "17032025";          // A 94-101 (the payment date), J and O due date
    std::string valorA = "000000000100000"; // A 120-134, the amount the remittance asked for
    std::string barras = "23791234567890123456789012345678901234567890";  // J and O, positions 18-61
    std::string fornecedor = "JOAO CONCEICAO DA SILVA";
    bool j52 = false;        // a J-52 complement: blank in 15 and "52" in 18-19 (barras and names not written)
    std::optional<char> posicao15;  // position 15: "0", or blank in a J-52, unless set
};

inline std::string detalhe(const Detalhe& d) {
    std::string line(240, ' ');
    put(line, 1, d.banco);
    put(line, 4, "00013");
    put(line, 9, "00001");
    put(line, 14, std::string(1, d.segmento));
    put(line, 15, std::string(1, d.posicao15.value_or(d.j52 ? ' ' : '0')));
    put(line, 16, "00");
    switch (d.segmento) {
        case 'A':
            put(line, BancoA, "237");
            put(line, AgenciaA, "01234");
            put(line, DigitoAgenciaA, "5");
            put(line, ContaA, "000000012345");
            put(line, DigitoContaA, "6");
            put(line, FornecedorA, d.fornecedor);
            put(line, DocumentoA, d.documento);
            put(line, DataA, d.data);
            put(line, 102, "BRL");
            put(line, retorno::real::ValorA, d.valorA);
            put(line, EfetivaA, d.efetiva);
            put(line, ValorEfetivoA, d.valor);
            break;
        case 'J':
            if (d.j52) {
                put(line, IdentificacaoJ52, "52");
                put(line, 20, "2");
                put(line, 36, "DARVO COMERCIO DE MAQUINAS LTDA");
            } else {
                put(line, 18, d.barras);
                put(line, FornecedorJ, d.fornecedor);
                put(line, VencimentoJ, d.data);
                put(line, EfetivaJ, d.efetiva);
                put(line, ValorJ, d.valor);
            }
            put(line, DocumentoJ, d.documento);
            break;
        case 'O':
            put(line, 18, d.barras);
            put(line, FornecedorO, d.fornecedor);
            put(line, VencimentoO, d.data);
            put(line, EfetivaO, d.efetiva);
            put(line, ValorO, d.valor);
            put(line, DocumentoO, d.documento);
            break;
        case 'N':
            put(line, DocumentoN, d.documento);
            put(line, FornecedorN, d.fornecedor);
            put(line, DataN, d.efetiva);
            put(line, ValorN, d.valor);
            break;
        default:
            put(line, 18, "2000123456789000100");
            break;
    }
    for (std::size_t i = 0; i < d.codigos.size() && i < std::size(kOcorrencias); ++i)
        put(line, kOcorrencias[i], d.codigos[i]);
    return line;
}

// Lines of a file: a Detalhe, or a record given whole (headers and trailers).
struct Linha {
    Linha(Detalhe d) : text(detalhe(d)) {}
    Linha(std::string line) : text(std::move(line)) {}
    std::string text;
};

// A whole file: file header, the lines, file trailer.
inline std::vector<std::string> arquivo(const std::vector<Linha>& linhas, std::string_view banco = "756") {
    std::vector<std::string> out{headerArquivo(banco)};
    for (const auto& l : linhas) out.push_back(l.text);
    out.push_back(trailerArquivo(banco));
    return out;
}

}  // namespace darvo::testing::cnab240
