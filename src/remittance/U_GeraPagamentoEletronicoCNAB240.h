#pragma once
// FEBRABAN CNAB 240 remittance: one file header, one lot per row of Q_Lote (lot header, the detail segments of
// the lot's items, lot trailer), one file trailer; every record 240 characters. The export is a
// row of the table of exports (frame/Exportacoes.cpp).
//
// The banks whose files are CNAB 240 variants start from this unit's declarations: its records
// (registrosGenericos, with the fields that differ replaced by substitui) and its modality table (declaracao()),
// and state only what differs.
#include <string>
#include <vector>

#include "platform/values/datetime.h"
#include "remittance/ContextoRemessa.h"
#include "remittance/EscritorLotes.h"

namespace darvo::fin::cnab240 {

// The due-date factor of a bar code: days from 7 October 1997, restarting at 1000 once they reach 10000
// (22 February 2025), so it never has more than four digits.
int FatorVencimento(Date vencimento);

// The 44-character bar code of a segment J. An item without an amount on its slip gets the factor from its due
// date (vencimentoDoFator), the paid value, and the check digit computed over the code.
std::string CodigoBarras(const ContextoRemessa& c, Coluna vencimentoDoFator);

struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoB, segmentoJ, segmentoJ52, segmentoN, segmentoO, segmentoW,
        trailerLote, trailerArquivo;
    // Records this layout does not write and the banks that pay state taxes and FGTS guides share: the segment N
    // of a DARJ (21) and of a GARE (22 to 24), and the segment W that identifies the FGTS guide.
    R segmentoNDarj, segmentoNGare, segmentoWGuia;
};
const Registros& registrosGenericos();

// The record with the declared fields the new fields touch replaced by them: a bank's difference. Together the
// new fields must cover whole declared fields (one field for several, or several for one); a declared field they
// cut is a programming error (darvo::Error).
R substitui(R registro, const std::vector<F>& novos);
// Positions 1-14 of every detail segment (bank, lot, record type, sequence in lot, segment letter).
std::vector<F> inicio(const char* segmento);
// The record with a bank's own code in positions 1-3, as the banks that write their code in every record do.
R comBanco(R registro, const char* codigo);
// The fields of a record that lie within positions de..ate: a run of the layout a bank's record shares.
std::vector<F> campos(const R& registro, int de, int ate);
// CodigoBarras as a field's value.
Valor codigoBarras(Coluna vencimentoDoFator);

// The layout's declarations: checks, modality table, records.
const DeclaracaoLotes& declaracao();

}  // namespace darvo::fin::cnab240
