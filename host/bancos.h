#pragma once
// The banks the host offers, one row each: the command line, the demo run and the window all read this table,
// so adding a bank is one row here.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace darvo::host {

struct Banco {
    // Suffix of the bank's entry points (ex_gera_pagamento_eletronico_*, ex_processar_retorno_*).
    std::string_view exportacao;
    // As the window's menu names it.
    const char* titulo;
    // codigo_banco of the batch's account; 0: any bank whose account uses `leiaute`.
    std::int64_t codigo;
    // LEIAUTE_PAGFOR of the account; empty: any layout of the bank.
    std::string_view leiaute;
    // Whether the library has a return export for it.
    bool retorno;
    // Demo batches (sequencial_pagamento) the demo sends through the remittance; none until it is built.
    std::initializer_list<std::int64_t> lotesDemo;
    // Demo return files (erp/db/retorno) the demo reads through the return; none until it is built.
    std::initializer_list<std::string_view> arquivosDemo;

    bool remessaConstruida() const { return lotesDemo.size() > 0; }
    bool retornoConstruido() const { return arquivosDemo.size() > 0; }
};

// In the order the sending form offers them.
std::span<const Banco> bancos();
// nullptr for an unknown suffix.
const Banco* banco(std::string_view exportacao);
// The export that suits a batch's bank and layout: a row of the bank itself, else the row of any bank in that
// layout; nullptr when none.
const Banco* bancoDoLote(std::int64_t codigoBanco, std::string_view leiaute);

// A boleto export: the name the host's command line takes and the library's entry point.
struct ExportacaoBoleto {
    std::string_view nome;
    const char* titulo;
    const char* entrada;
    // Printed in the demo run (its entry point is built).
    bool demo;
};
std::span<const ExportacaoBoleto> exportacoesBoleto();
// nullptr for an unknown name.
const ExportacaoBoleto* exportacaoBoleto(std::string_view nome);

}  // namespace darvo::host
