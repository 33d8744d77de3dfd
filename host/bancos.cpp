#include "bancos.h"

namespace darvo::host {

std::span<const Banco> bancos() {
    static const Banco kBancos[] = {
        // exportacao       codigo  leiaute     retorno  lotes demo    arquivos de retorno demo
        {"bradesco",        237,    "CNAB 500", true,    {2301, 2302}, {"bradesco-agendamentos.ret", "bradesco-pagamentos.ret"}},
        {"itau",            341,    "",         true,    {},           {}},
        {"cnab240",         0,      "CNAB 240", true,    {4001, 4002}, {"cnab240-pagamentos.ret", "cnab240-vazio.ret"}},
        {"bradescocnab240", 237,    "CNAB 240", true,    {},           {"bradescocnab240-pagamentos.ret"}},
        {"santander",       33,     "",         true,    {},           {}},
        {"brasil",          1,      "",         true,    {},           {"brasil-pagamentos.ret"}},
        {"hsbc",            399,    "",         true,    {},           {}},
        {"real",            356,    "",         true,    {},           {"real-pagamentos.ret"}},
        {"unibanco",        409,    "",         true,    {},           {}},
        {"safra",           422,    "",         true,    {},           {}},
        {"citibank",        745,    "",         false,   {},           {}},
    };
    return kBancos;
}

const Banco* banco(std::string_view exportacao) {
    for (const Banco& b : bancos())
        if (b.exportacao == exportacao) return &b;
    return nullptr;
}

const Banco* bancoDoLote(std::int64_t codigoBanco, std::string_view leiaute) {
    auto serve = [&](const Banco& b, std::int64_t codigo) {
        return b.codigo == codigo && (b.leiaute.empty() || b.leiaute == leiaute);
    };
    for (const Banco& b : bancos())
        if (serve(b, codigoBanco)) return &b;
    for (const Banco& b : bancos())
        if (serve(b, 0)) return &b;
    return nullptr;
}

std::span<const ExportacaoBoleto> exportacoesBoleto() {
    static const ExportacaoBoleto kExportacoes[] = {
        {"banco_do_brasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", true},
        {"bradesco", "ex_imprime_boletos_nota_saida_bradesco", true},
        {"solventra", "ex_imprime_boletos_nota_saida_solventra", true},
        {"real", "ex_imprime_boletos_nota_saida_real", true},
        {"moraxim", "ex_impressao_boleto_moraxim", false},
    };
    return kExportacoes;
}

const ExportacaoBoleto* exportacaoBoleto(std::string_view nome) {
    for (const ExportacaoBoleto& e : exportacoesBoleto())
        if (e.nome == nome) return &e;
    return nullptr;
}

}  // namespace darvo::host
