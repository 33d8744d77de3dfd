/*
 * Binds every bank suffix to the code that runs it: one static table holds remittance rows, which
 * work through function pointers, and return rows, which carry a reading instead. The two entry
 * routines at the end look a row up by kind and suffix, then call its run or hand its reading to
 * the return processor, and raise an Error when no row matches. The bank's declaration is a
 * template argument of the row builders, which lets one lambda body serve a whole family of
 * layouts.
 */
#include "frame/Exportacoes.h"

#include "platform/errors.h"
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/U_GeraPagamentoEletronicoItau.h"
#include "remittance/U_GeraPagamentoEletronicoReal.h"
#include "remittance/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/U_GeraPagamentoEletronicoSantander.h"
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"
#include "returns/Retorno.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoBrasil.h"
#include "returns/U_ProcessarRetornoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSafra.h"
#include "returns/U_ProcessarRetornoUnibanco.h"
#include "returns/U_ProcessarRetornoSantander.h"

namespace darvo::fin {
namespace {

// A remittance on the flat writer (header, details, trailer).
template <const DeclaracaoPlano& (*declaracao)()>
Exportacao plano(std::string_view sufixo) {
    // The lambdas capture nothing because declaracao is a template argument; a capturing lambda
    // would not convert to the plain function pointers that Exportacao holds. The field
    // registrosDasLinhas stays null in this family, so its users must test it before the call.
    return {sufixo, TipoExportacao::Remessa,
            [](SendingForm& form, ConfirmationForm& confirmation) { ExecutaPlano(declaracao(), form, confirmation); },
            &registrosDe<DeclaracaoPlano, declaracao>, &registroDaLinhaPlano,
            [](const std::vector<std::string>& linhas, const std::vector<const RecordShape*>& registroDe) {
                return recontaPlano(declaracao(), linhas, registroDe);
            }};
}

// A remittance on the lot writer (CNAB 240).
template <const DeclaracaoLotes& (*declaracao)()>
Exportacao lotes(std::string_view sufixo) {
    return {sufixo, TipoExportacao::Remessa,
            [](SendingForm& form, ConfirmationForm& confirmation) { ExecutaLotes(declaracao(), form, confirmation); },
            &registrosDe<DeclaracaoLotes, declaracao>, &registroDaLinhaLotes,
            [](const std::vector<std::string>& linhas, const std::vector<const RecordShape*>& registroDe) {
                return recontaLotes(declaracao(), linhas, registroDe);
            },
            [](const std::vector<RecordShape>& registros, const std::vector<std::string>& linhas) {
                // The record of a line is settled here from the whole file, so all the lines go in
                // together, unlike registroDaLinha, which sees one line at a time.
                return registrosDasLinhasLotes(declaracao(), registros, linhas);
            }};
}

// A return: its reading, under the reading's own name.
Exportacao retorno(const retorno::Leitura& leitura) {
    // The five nulls fill the remittance pointers by position, so a field inserted before leitura
    // needs its place here too. The row keeps the address of the reading, which must therefore
    // outlive the table.
    return {leitura.name, TipoExportacao::Retorno, nullptr, nullptr, nullptr, nullptr, nullptr, &leitura};
}

[[noreturn]] void indisponivel(std::string_view entrada, std::string_view sufixo) {
    throw Error("O serviço " + std::string(entrada) + std::string(sufixo) +
                " não está disponível nesta versão da biblioteca.");
}

}  // namespace

std::span<const Exportacao> exportacoes() {
    // Built on the first call and kept until the program ends, so the spans and row pointers
    // handed out stay valid. In the return rows the name before :: is looked up among namespaces
    // and types only, so the function retorno does not hide the namespace retorno.
    static const Exportacao kExportacoes[] = {
        plano<bradesco::declaracao>("bradesco"),
        lotes<cnab240::declaracao>("cnab240"),
        lotes<bradescocnab240::declaracao>("bradescocnab240"),
        lotes<brasil::declaracao>("brasil"),
        plano<citibank::declaracao>("citibank"),
        lotes<hsbc::declaracao>("hsbc"),
        lotes<itau::declaracao>("itau"),
        lotes<real::declaracao>("real"),
        plano<safra::declaracao>("safra"),
        lotes<santander::declaracao>("santander"),
        plano<unibanco::declaracao>("unibanco"),

        retorno(retorno::bradesco::Layout),
        retorno(retorno::cnab240::Layout),
        retorno(retorno::brasil::Layout),
        retorno(retorno::bradescocnab240::Layout),
        retorno(retorno::real::Layout),
        retorno(retorno::unibanco::Layout),
        retorno(retorno::hsbc::Layout),
        retorno(retorno::itau::Layout),
        retorno(retorno::santander::Layout),
        retorno(retorno::safra::Layout),
    };
    return kExportacoes;
}

// Both keys must match, since one suffix may have a row of each kind. The comparison is exact,
// letter case included.
const Exportacao* exportacao(TipoExportacao tipo, std::string_view sufixo) {
    for (const Exportacao& e : exportacoes())
        if (e.tipo == tipo && e.sufixo == sufixo) return &e;
    return nullptr;
}

void GeraPagamentoEletronico(std::string_view sufixo, SendingForm& form, ConfirmationForm& confirmation) {
    const Exportacao* e = exportacao(TipoExportacao::Remessa, sufixo);
    if (!e) indisponivel("ex_gera_pagamento_eletronico_", sufixo);
    // No null test is needed on gera: plano and lotes, the two builders of remittance rows, both
    // fill it.
    e->gera(form, confirmation);
}

void ProcessarRetorno(std::string_view sufixo, host::TF_Processar_Retorno& form) {
    const Exportacao* e = exportacao(TipoExportacao::Retorno, sufixo);
    if (!e) indisponivel("ex_processar_retorno_", sufixo);
    retorno::ProcessaRetorno(form, *e->leitura);
}

}  // namespace darvo::fin
