// Boletos of an outgoing invoice on Bradesco's pre-printed form.
#include "frame/jobs.h"
#include "platform/text/number_format.h"
#include "printing/boletos.h"

namespace darvo::fin {
namespace {

using boletos::Campo;
using boletos::Titulo;
using print::Style;

// Titles below the collection kind's minimum amount pay an extra fee.
std::string TaxaAdicional(const Titulo& t) {
    // The minimum must be strictly above the title's value: with a minimum of 100,00 a title of
    // 99,99 gets the fee text, while one of exactly 100,00 gets an empty string.
    if (!(t.dinheiro("VALOR_MINIMO_BOLETO") > t.dinheiro("VALOR"))) return {};
    return "Taxa Adicional: " + formatFloat("###,##0.00", t.dinheiro("TAXA_ADICIONAL"));
}

const boletos::Formulario kBradesco{
    24, 82, print::Pitch::Cpi12, std::nullopt, false,
    {
        Campo{1, 68, [](const Titulo& t) { return t.texto("DATA_VENCIMENTO"); }, Style::Bold | Style::Cpi12},
        Campo{2, 1, [](const Titulo& t) { return t.texto("CIDADE"); }},
        Campo{5, 1, [](const Titulo& t) { return t.texto("DATA_EMISSAO"); }},
        Campo{5, 13, [](const Titulo& t) { return t.texto("NUMERO_TITULO"); }},
        Campo{5, 43, [](const Titulo& t) { return t.texto("DATA_EMISSAO"); }},
        Campo{6, 77, [](const Titulo& t) { return t.valor("VALOR"); }, Style::Normal, true},
        Campo{8, 1, [](const Titulo& t) { return t.moeda("VALOR_DESCONTO"); }},
        Campo{8, 23, [](const Titulo& t) { return t.texto("DATA_DESCONTO"); }},
        Campo{8, 35, [](const Titulo& t) { return t.moeda("MORA_DIARIA"); }},
        Campo{10, 1, [](const Titulo& t) { return t.numeroBoleto(); }},
        Campo{11, 1, [](const Titulo& t) { return "CNPJ cedente: " + t.texto("CNPJ"); }},
        Campo{12, 1, [](const Titulo&) { return std::string("PROTESTAR 05 DIAS APÓS O VENCIMENTO"); }},
        Campo{13, 1, TaxaAdicional},
        Campo{14, 1, [](const Titulo& t) { return t.texto("observacao_especie"); }},
        Campo{15, 5, boletos::RazaoSocialCnpj},
        Campo{16, 5, boletos::EnderecoBairro},
        Campo{17, 5, boletos::CepCidadeUf},
        Campo{17, 77, [](const Titulo& t) { return t.texto("CODIGO_CLIENTE") + "/" + t.texto("CODIGO_REPRESENTANTE"); },
              Style::Normal, true},
    }};

}  // namespace

// Each call marks the titles it prints with their numbers, so running it again renumbers them from
// the first number the dataset then gives.
void ImprimeBoletosNotaSaidaBradesco(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint) {
    boletos::ImprimeBoletos(Q_Impressao_Boleto, RDprint, kBradesco);
}

}  // namespace darvo::fin
