// Boletos of an outgoing invoice on Banco do Brasil's pre-printed form.
#include "frame/jobs.h"
#include "printing/boletos.h"

namespace darvo::fin {
namespace {

using boletos::Campo;
using boletos::Titulo;
using print::Style;

const boletos::Formulario kBancoDoBrasil{
    24, 82, print::Pitch::Cpi12, std::nullopt, false,
    {
        Campo{2, 67, [](const Titulo& t) { return t.texto("DATA_VENCIMENTO"); }, Style::Bold | Style::Cpi12},
        Campo{5, 2, [](const Titulo& t) { return t.texto("DATA_EMISSAO"); }},
        Campo{5, 14, [](const Titulo& t) { return t.texto("NUMERO_TITULO"); }},
        Campo{5, 38, [](const Titulo&) { return std::string("DM"); }},
        Campo{5, 47, [](const Titulo&) { return std::string("N"); }},
        Campo{5, 51, [](const Titulo& t) { return t.texto("DATA_EMISSAO"); }},
        Campo{6, 80, [](const Titulo& t) { return t.valor("VALOR"); }, Style::Normal, true},
        Campo{8, 2, [](const Titulo& t) { return t.numeroBoleto(); }},
        Campo{9, 2, [](const Titulo& t) { return "Permanencia por dia: " + t.moeda("MORA_DIARIA"); }},
        Campo{10, 2, [](const Titulo&) { return std::string("Apos o vencimento pagar somente no Banco do Brasil."); }},
        Campo{11, 2, [](const Titulo& t) { return "CNPJ cedente : " + t.texto("CNPJ"); }},
        Campo{12, 2, [](const Titulo&) { return std::string("PROTESTAR 05 DIAS APÓS O VENCIMENTO"); }},
        Campo{15, 6, [](const Titulo& t) { return t.texto("NOME_CGC_CLIENTE"); }},
        Campo{16, 6, boletos::EnderecoBairro},
        Campo{17, 6, boletos::CepCidade},
        Campo{17, 80, [](const Titulo& t) { return t.texto("CODIGO_CLIENTE_REPRESENTANTE"); }, Style::Normal, true},
    }};

}  // namespace

// The query may arrive closed or already open, and it is left open, standing after its last title,
// when the job ends normally.
void ImprimeBoletosNotaSaidaBancoDoBrasil(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint) {
    boletos::ImprimeBoletos(Q_Impressao_Boleto, RDprint, kBancoDoBrasil);
}

}  // namespace darvo::fin
