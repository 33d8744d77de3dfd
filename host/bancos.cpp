/*
 * Keeps the tables of banks and boleto exports and the searches over them. Callers either walk a
 * whole table or get a pointer to one row, by name or, for a batch, by bank code and layout.
 * Searches return the first match, so row order counts wherever two rows could match.
 */
#include "bancos.h"

namespace darvo::host {

std::span<const Banco> bancos() {
    // Static, so the spans and row pointers handed out, and the lists inside the rows, stay valid
    // until the program ends.
    static const Banco kBancos[] = {
        // exportacao       titulo                   codigo  leiaute     retorno  lotes demo    arquivos de retorno demo
        {"bradesco",        "Bradesco PagFor",       237,    "CNAB 500", true,    {2301, 2302, 9101}, {"bradesco-agendamentos.ret", "bradesco-pagamentos.ret"}},
        {"itau",            "Itaú",                  341,    "",         true,    {3411},       {"itau-agendamentos.ret", "itau-pagamentos.ret"}},
        {"cnab240",         "CNAB 240 (FEBRABAN)",   0,      "CNAB 240", true,    {4001, 4002, 9111}, {"cnab240-pagamentos.ret", "cnab240-vazio.ret"}},
        {"bradescocnab240", "Bradesco CNAB 240",     237,    "CNAB 240", true,    {2371},       {"bradescocnab240-pagamentos.ret"}},
        {"santander",       "Santander",             33,     "",         true,    {3311},       {"santander-pagamentos.ret", "santander-sem-confirmacao.ret"}},
        {"brasil",          "Banco do Brasil",       1,      "",         true,    {1011},       {"brasil-pagamentos.ret"}},
        {"hsbc",            "HSBC",                  399,    "",         true,    {3991},       {"hsbc-consistencia.ret", "hsbc-pagamentos.ret"}},
        {"real",            "Banco Real",            356,    "",         true,    {3561},       {"real-pagamentos.ret"}},
        {"unibanco",        "Unibanco",              409,    "",         true,    {4091},       {"unibanco-pagamentos.ret"}},
        {"safra",           "Safra",                 422,    "",         true,    {4221},       {"safra-pagamentos.ret"}},
        {"citibank",        "Citibank",              745,    "",         false,   {7451},       {}},
    };
    return kBancos;
}

const Banco* banco(std::string_view exportacao) {
    for (const Banco& b : bancos())
        if (b.exportacao == exportacao) return &b;
    return nullptr;
}

// 237 with "CNAB 240" skips the "CNAB 500" row and gives bradescocnab240; 341 gives itau in any
// layout; an unlisted code with "CNAB 240" falls back to cnab240. 237 with any other layout gives
// nullptr.
const Banco* bancoDoLote(std::int64_t codigoBanco, std::string_view leiaute) {
    auto serve = [&](const Banco& b, std::int64_t codigo) {
        return b.codigo == codigo && (b.leiaute.empty() || b.leiaute == leiaute);
    };
    // Two passes are needed because cnab240 stands before bradescocnab240: a single pass accepting
    // code 0 would give Bradesco's CNAB 240 batches the general row.
    for (const Banco& b : bancos())
        if (serve(b, codigoBanco)) return &b;
    for (const Banco& b : bancos())
        if (serve(b, 0)) return &b;
    return nullptr;
}

std::span<const ExportacaoBoleto> exportacoesBoleto() {
    // `entrada` is the text the host uses to look up the entry point in the loaded library, so it
    // must match the exported name exactly.
    static const ExportacaoBoleto kExportacoes[] = {
        {"banco_do_brasil", "Banco do Brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", true},
        {"bradesco", "Bradesco", "ex_imprime_boletos_nota_saida_bradesco", true},
        {"solventra", "Solventra", "ex_imprime_boletos_nota_saida_solventra", true},
        {"real", "Banco Real", "ex_imprime_boletos_nota_saida_real", true},
        {"moraxim", "Moraxim", "ex_impressao_boleto_moraxim", true},
    };
    return kExportacoes;
}

const ExportacaoBoleto* exportacaoBoleto(std::string_view nome) {
    for (const ExportacaoBoleto& e : exportacoesBoleto())
        if (e.nome == nome) return &e;
    return nullptr;
}

}  // namespace darvo::host
