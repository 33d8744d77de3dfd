// Boletos of an outgoing invoice on the form printed for the customer Moraxim. The form has no geometry of its own:
// the component prints with the host's settings. The interest line is the amount a day of delay costs.
#include "frame/jobs.h"
#include "platform/text/number_format.h"
#include "printing/boletos.h"

namespace darvo::fin {
namespace {

using boletos::Campo;
using boletos::Titulo;

// VALOR x MORA (the daily rate as a fraction), rounded once to cents.
std::string JurosDiarios(const Titulo& t) {
    return formatCurrency(t.dinheiro("VALOR").times(t.dinheiro("MORA"), 2));
}

const boletos::Formulario kMoraxim{
    0, 0, print::Pitch::Cpi12, std::nullopt, false,
    {
        Campo{2, 2, [](const Titulo& t) { return t.texto("CIDADE"); }},
        Campo{2, 62, [](const Titulo& t) { return t.texto("DATA_VENCIMENTO"); }},
        Campo{6, 2, [](const Titulo& t) { return t.texto("DATA_EMISSAO"); }},
        Campo{6, 14, [](const Titulo& t) { return t.texto("NUMERO_TITULO"); }},
        Campo{6, 30, [](const Titulo&) { return std::string("DUPL."); }},
        Campo{6, 39, [](const Titulo&) { return std::string("N"); }},
        Campo{7, 71, [](const Titulo& t) { return t.valor("VALOR"); }, print::Style::Normal, true},
        Campo{9, 36, JurosDiarios},
        Campo{11, 2, [](const Titulo&) { return std::string("PROTESTAR APOS 03 DIAS DO VENCIMENTO"); }},
        Campo{12, 2, [](const Titulo&) { return std::string("NAO EFETUAR DEPOSITOS"); }},
        Campo{16, 9, [](const Titulo& t) { return t.texto("NOME_CGC_CLIENTE"); }},
        Campo{17, 9, boletos::EnderecoBairro},
        Campo{18, 9, boletos::CepCidade},
    }};

}  // namespace

void ImpressaoBoletoMoraxim(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint) {
    boletos::ImprimeBoletos(Q_Impressao_Boleto, RDprint, kMoraxim);
}

}  // namespace darvo::fin
