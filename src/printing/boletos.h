#pragma once
// Invoice boletos on the banks' pre-printed continuous forms: one form per title of the host's boleto dataset,
// only the variable fields filled in at their lines and columns, numbered from the first number the host gives,
// and each title marked printed with its number as soon as its form is placed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/query.h"
#include "platform/print/rdprint.h"

namespace darvo::fin::boletos {

// The dataset's current title as a form reads it.
class Titulo {
public:
    Titulo(db::Query& dataset, std::int64_t numeroBoleto, std::string listaNotas)
        : dataset_(dataset), numeroBoleto_(numeroBoleto), listaNotas_(std::move(listaNotas)) {}

    // The column in the dataset's text form (dates as dd/mm/yyyy).
    std::string texto(std::string_view coluna) const;
    // "1.234,50": thousands separators and two decimals.
    std::string valor(std::string_view coluna) const;
    // "R$ 1.234,50".
    std::string moeda(std::string_view coluna) const;
    Money dinheiro(std::string_view coluna) const;
    // The running number with thousands separators ("1.000").
    std::string numeroBoleto() const;
    // "Nota Fiscal: " and the invoices linked to the title joined by "/"; empty when none or not asked for.
    const std::string& listaNotas() const { return listaNotas_; }

private:
    db::Query& dataset_;
    std::int64_t numeroBoleto_;
    std::string listaNotas_;
};

// One field of a form. With alinhaDireita the text ends in `coluna` (it starts at coluna + 1 - its length).
// The Normal font places it with Imp, in the form's pitch; any other with ImpF.
struct Campo {
    int linha = 0;
    int coluna = 0;
    std::function<std::string(const Titulo&)> texto;
    print::Style fonte = print::Style::Normal;
    bool alinhaDireita = false;
};

struct Formulario {
    int linhas = 0;  // 0: the form takes the component's own lines, columns and pitch
    int colunas = 0;
    print::Pitch pitch = print::Pitch::Cpi12;
    std::optional<print::LinesPerInch> linhasPorPolegada;  // none: as the host configured its component
    bool listaNotas = false;  // the form prints the invoice list when "CODIGO_COOPERATIVA" is above 0
    std::vector<Campo> campos;
};

// The whole job: opens the dataset, sets the form on the component and opens the job; per title places the
// fields, stores the boleto number and the state 'I' on the title and commits, then turns the page when a title
// follows; at the end runs the printer set-up and closes the job. On a failure the title being handled is
// taken off the job, the job is closed with the titles already stored, and the failure goes on.
void ImprimeBoletos(db::Query& Q_Impressao_Boleto, print::TRDprint& RDprint, const Formulario& formulario);

// The invoice numbers linked to a title, as the forms print them; empty when the title has none.
std::string ListaNotas(std::int64_t sequencialTituloReceber);

// The Solventra and Real forms: the same fields, each form at its own places.
const Formulario& FormularioSolventra();
const Formulario& FormularioReal();

// Fields several forms print.
std::string RazaoSocialCnpj(const Titulo& t);  // RAZAO_SOCIAL " - " CNPJ_CLIENTE
std::string EnderecoBairro(const Titulo& t);   // ENDERECO " - " BAIRRO
std::string CepCidade(const Titulo& t);        // CEP " - " CIDADE
std::string CepCidadeUf(const Titulo& t);      // CEP " - " CIDADE " - " UF

}  // namespace darvo::fin::boletos
