#pragma once
// A return file read as the return run reads it, without the database: the header, then every line the reading
// considers, its lookup, and (as if every item were open) its row and verdict. A conversion error ends the
// reading, as it ends the run.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "returns/Leitura.h"
#include "returns/ReturnFile.h"

namespace darvo::retorno::fuzz {

inline void check(bool condition) {
    if (!condition) std::abort();
}

// What a listed row must hold whatever the bytes.
inline void verificaLinha(const Segmento& segmento, const LinhaRetorno& row) {
    check(row.tipo.has_value());
    check(row.numeroPagamento.has_value());
    if (row.situacao) {
        check(*row.situacao == "OK" || *row.situacao == "REJEITADO");
        check((*row.situacao == "OK") == row.dataPagamento.has_value());
    } else {
        check(!row.dataPagamento && !row.agendamento);
    }
    if (row.agendamento) check(*row.agendamento == 0 || (*row.agendamento == 1 && *row.situacao == "OK"));
    if (segmento.fornecedor)
        check(row.fornecedor && row.fornecedor->size() <= 3 * static_cast<std::size_t>(segmento.fornecedor->width()));
    check(row.campoTotal.has_value());
}

inline void le(const Leitura& leitura, std::string_view bytes) {
    const std::int64_t linhas = ReturnFile::countLinesOfBytes(bytes);
    auto arquivo = ReturnFile::fromBytes(bytes, "fuzz");
    Contexto contexto(leitura);
    try {
        const ReturnLine header(arquivo.readLine(), "fuzz", arquivo.lineNumber());
        if (contexto.recusaRemessa(header)) return;
        contexto.leHeader(header);
        std::int64_t considerados = 0;
        while (!arquivo.eof() && (leitura.politica.leAteOFim || considerados < linhas - 2)) {
            const ReturnLine linha(arquivo.readLine(), "fuzz", arquivo.lineNumber());
            check(linha.bytes().size() <= ReturnFile::kMaxLineBytes);
            const Segmento* segmento = contexto.considera(linha);
            if (!segmento) continue;
            ++considerados;
            const auto pedido = contexto.pedido(linha, *segmento);
            if (!pedido) continue;
            // Every item is open: the number found is the title and the modality.
            const ItemLocalizado item{pedido->numero, pedido->numero, std::nullopt};
            verificaLinha(*segmento, contexto.linha(linha, *segmento, *pedido, item));
        }
        check(considerados <= linhas);
        contexto.habilitaProcessa();
    } catch (const ConversionError&) {
        // The run ends here, naming the line.
    }
}

}  // namespace darvo::retorno::fuzz
