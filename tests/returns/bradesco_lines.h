#pragma once
// Bradesco PagFor return lines for tests, placed field by field at the layout's declared positions.
#include <string>
#include <string_view>
#include <vector>

#include "returns/U_ProcessarRetornoBradesco.h"

namespace darvo::testing::bradesco {

using namespace darvo::retorno::bradesco;
using darvo::retorno::Field;

// Writes `value` from the field's first position (Windows-1252 bytes); a value wider than the field runs on, so a
// test can also build malformed lines.
inline void put(std::string& line, const Field& field, std::string_view value) {
    auto from = static_cast<std::size_t>(field.from - 1);
    if (line.size() < from + value.size()) line.resize(from + value.size(), ' ');
    line.replace(from, value.size(), value);
}

// kind: the return kind digit of position 68 ('1' scheduling); direction: position 106 ('0' remittance).
inline std::string header(char kind, char direction = '1') {
    std::string line(500, ' ');
    put(line, Field{"", 1, 17, {}}, "02000987651234567");
    put(line, TipoRetorno, std::string(1, kind));
    put(line, Sentido, std::string(1, direction));
    put(line, Field{"", 495, 500, {}}, "000001");
    return line;
}

inline std::string trailer(int records) {
    std::string line(500, ' ');
    std::string count = std::to_string(records);
    put(line, Field{"", 1, 7, {}}, "9" + std::string(6 - count.size(), '0') + count);
    return line;
}

struct Detail {
    std::string numero = "D230101";  // positions 120-135: marker and number, or a tracking code
    std::string modalidade = "01";
    std::string efetiva = "20250314";
    std::vector<std::string> codigos = {"BW"};
    std::string fornecedor = "JOAO CONCEICAO DA SILVA";
    std::string vencimento = "20250311";
    std::string valorDocumento = "0000100700";   // 195-204: integer part and cents
    std::string valorPagamento = "000000000100700";  // 205-219
    std::string titulo = "4587-1/2";
    std::string cgc = "000123456789009";  // 3-17
};

inline std::string detail(const Detail& d) {
    std::string line(500, ' ');
    put(line, Field{"", 1, 2, {}}, "11");
    put(line, CGC, d.cgc);
    put(line, Fornecedor, d.fornecedor);
    put(line, Banco, "237");
    put(line, Agencia, "01234");
    put(line, DigitoAgencia, "5");
    put(line, ContaCorrente, "0000000012345");
    put(line, DigitoContaCorrente, "6 ");
    put(line, NumeroSemMarcador, d.numero);
    put(line, DataVencimento, d.vencimento);
    put(line, ValorDocumento, d.valorDocumento);
    put(line, ValorPagamento, d.valorPagamento);
    put(line, TipoDocumento, "01");
    put(line, Modalidade, d.modalidade);
    put(line, DataEfetiva, d.efetiva);
    for (std::size_t i = 0; i < d.codigos.size() && i < std::size(kOcorrencias); ++i)
        put(line, kOcorrencias[i], d.codigos[i]);
    put(line, NumeroTitulo, d.titulo);
    return line;
}

// A whole file: header, the details, trailer.
inline std::vector<std::string> file(char kind, const std::vector<Detail>& details) {
    std::vector<std::string> lines{header(kind)};
    for (const auto& d : details) lines.push_back(detail(d));
    lines.push_back(trailer(static_cast<int>(details.size()) + 2));
    return lines;
}

}  // namespace darvo::testing::bradesco
