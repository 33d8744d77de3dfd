#pragma once
// What the tests of the CNAB 240 family read in a written file. The file recounted from what was written: each
// lot's sequence, record count and total against its lot trailer, the lots and records against the file trailer,
// and the items each segment carries; an item's segment found by its reference; the run's messages.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/db/query.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"

namespace darvo::testing {

// Where an item's segment carries the item's number and its paid value (a J-52, or a PIX's J after its B, carries
// neither).
struct SegmentoItem {
    int referenciaDe, referenciaAte, valorDe, valorAte;
};

// The family's places of both, as the generic layout writes them.
inline const std::map<char, SegmentoItem> kSegmentosItem = {
    {'A', {74, 93, 120, 134}}, {'J', {183, 202, 153, 167}}, {'N', {18, 37, 96, 110}}, {'O', {123, 142, 108, 122}}};

struct Recontagem {
    std::multiset<std::string> itens;  // the numbers read, without trailing blanks
    std::int64_t somaLotes = 0;        // the lot totals, in cents
};

inline Recontagem recontaLotes(const std::vector<std::string>& r, const std::map<char, SegmentoItem>& segmentos) {
    auto numero = [](const std::string& s) { return std::stoll(s); };
    Recontagem out;
    std::int64_t lotes = 0, registrosLote = 0, totalLote = 0;
    std::string loteAtual, anterior;
    for (const std::string& line : r) {
        const std::string tipo = posicoesDe(line, 8, 8);
        if (tipo == "1") {
            ++lotes;
            registrosLote = 1;
            totalLote = 0;
            loteAtual = posicoesDe(line, 4, 7);
            anterior.clear();
            EXPECT_EQ(numero(loteAtual), lotes);
        } else if (tipo == "3") {
            ++registrosLote;
            EXPECT_EQ(posicoesDe(line, 4, 7), loteAtual);
            EXPECT_EQ(numero(posicoesDe(line, 9, 13)), registrosLote - 1) << line;  // the sequence runs through the lot
            const std::string seg = posicoesDe(line, 14, 14);
            // A J-52, or a J after a B (the bar-code part of a PIX by QR code), belongs to the item before it.
            const bool doAnterior = seg == "J" && (posicoesDe(line, 18, 19) == "52" || anterior == "B");
            anterior = seg;
            const auto s = segmentos.find(seg[0]);
            if (s == segmentos.end() || doAnterior) continue;
            out.itens.insert(fin::TiraEspacosDireita(posicoesDe(line, s->second.referenciaDe, s->second.referenciaAte)));
            totalLote += numero(posicoesDe(line, s->second.valorDe, s->second.valorAte));
        } else if (tipo == "5") {
            ++registrosLote;
            EXPECT_EQ(posicoesDe(line, 4, 7), loteAtual);
            EXPECT_EQ(numero(posicoesDe(line, 18, 23)), registrosLote) << "lot " << loteAtual;
            EXPECT_EQ(numero(posicoesDe(line, 24, 41)), totalLote) << "lot " << loteAtual;
            out.somaLotes += totalLote;
        }
    }
    EXPECT_EQ(numero(posicoesDe(r.back(), 18, 23)), lotes);
    EXPECT_EQ(numero(posicoesDe(r.back(), 24, 29)), static_cast<std::int64_t>(r.size()));
    return out;
}

// The items of a batch by the sending form's items statement, each as its tipo (when asked) and number, and
// the batch's valor_total.
struct ItensDoLote {
    std::multiset<std::string> itens;
    Money valorTotal;
};

inline ItensDoLote itensDoLote(db::Database& database, const std::string& sqlArquivo, std::int64_t lote,
                               DateTime dataPagamento, bool comTipo) {
    db::Query q(database);
    q.sql().setText(sqlArquivo);
    q.paramByName("sequencial_pagamento").asInteger(lote);
    q.paramByName("data_pagamento").asDateTime(dataPagamento);
    q.open();
    ItensDoLote out;
    for (; !q.eof(); q.next()) {
        out.itens.insert((comTipo ? q.fieldByName("tipo").asString() : std::string()) +
                         q.fieldByName("sequencial_item_pagamento").asString());
        out.valorTotal = q.fieldByName("valor_total").asMoney();
    }
    return out;
}

// The first detail of a segment whose item reference (at the segment's positions) is `ref`.
inline const std::string* segmento(const std::vector<std::string>& r, char letra, const std::string& ref) {
    const std::map<char, std::pair<int, int>> posicaoRef = {{'A', {74, 93}}, {'J', {183, 202}}, {'N', {18, 37}},
                                                           {'O', {123, 142}}};
    const auto [de, ate] = posicaoRef.at(letra);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (posicoesDe(r[i], 8, 8) == "3" && posicoesDe(r[i], 14, 14) == std::string(1, letra) &&
            utf8::substr(r[i], 14, 1) != " " && fin::TiraEspacosDireita(posicoesDe(r[i], de, ate)) == ref)
            return &r[i];
    return nullptr;
}
// The record after another.
inline const std::string& seguinte(const std::string* registro) { return *(registro + 1); }

// The run of a CNAB 240 family export with its messages: the file generated, the batch listed and cancelled.
class RemessaLotesFixture : public RemessaFixture {
protected:
    void esperaGerado(const std::string& nome) {
        dialogs.expectMessage(ui::MessageKind::Information, "Arquivo " + path(nome) + " gerado !");
    }
    void esperaCancelado() {
        dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For");
        dialogs.expectMessage(ui::MessageKind::Information, "Envio do arquivo cancelado !");
    }
    std::string situacao(std::int64_t lote) {
        return value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = " +
                     std::to_string(lote));
    }
};

}  // namespace darvo::testing
