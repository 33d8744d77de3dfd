#pragma once
// A CNAB 240 family file recounted from what was written: each lot's sequence, record count and total against
// its lot trailer, the lots and records against the file trailer, and the items each segment carries.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/db/query.h"
#include "remessa_fixture.h"

namespace darvo::testing {

// Where an item's segment carries the item's number and its paid value (a J-52 carries neither).
struct SegmentoItem {
    int referenciaDe, referenciaAte, valorDe, valorAte;
};

struct Recontagem {
    std::multiset<std::string> itens;  // the numbers read, without trailing blanks
    std::int64_t somaLotes = 0;        // the lot totals, in cents
};

inline Recontagem recontaLotes(const std::vector<std::string>& r, const std::map<char, SegmentoItem>& segmentos) {
    auto numero = [](const std::string& s) { return std::stoll(s); };
    Recontagem out;
    std::int64_t lotes = 0, registrosLote = 0, totalLote = 0;
    std::string loteAtual;
    for (const std::string& line : r) {
        const std::string tipo = posicoesDe(line, 8, 8);
        if (tipo == "1") {
            ++lotes;
            registrosLote = 1;
            totalLote = 0;
            loteAtual = posicoesDe(line, 4, 7);
            EXPECT_EQ(numero(loteAtual), lotes);
        } else if (tipo == "3") {
            ++registrosLote;
            EXPECT_EQ(posicoesDe(line, 4, 7), loteAtual);
            EXPECT_EQ(numero(posicoesDe(line, 9, 13)), registrosLote - 1) << line;  // the sequence runs through the lot
            const auto s = segmentos.find(posicoesDe(line, 14, 14)[0]);
            if (s == segmentos.end() || (s->first == 'J' && posicoesDe(line, 18, 19) == "52")) continue;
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

}  // namespace darvo::testing
