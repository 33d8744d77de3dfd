#pragma once
// The writer of the flat layouts (400, 500, 320 and 600 columns), written once: a header (where the layout has
// one), one detail per item in the query's order (its record picked by the item's modality), a trailer, with the
// record sequence, QtdeDetalhes, ValorGerado, ValorEsperado and the file's sums of adjustments. A bank states only its declarations (DeclaracaoPlano).
#include <string>
#include <string_view>
#include <vector>

#include "remittance/ContextoRemessa.h"

namespace darvo::fin {

// The detail record of some modalities (no codes: of every modality no other row names).
struct DetalhePlano {
    std::vector<std::string> codigos;
    const R* registro = nullptr;
};

struct DeclaracaoPlano {
    std::string tag;  // "/*PRG #7326*/"
    RegraValores regra = RegraValores::PagFor;
    const R* header = nullptr;  // none: the file begins with its first detail
    std::vector<DetalhePlano> detalhes;
    const R* trailer = nullptr;
    // The modalities the layout writes; any other is refused by the checks.
    std::vector<std::string> modalidades;
    // In place of the list, for a layout that tells its modalities by a rule (substrings of a text).
    bool (*escreveModalidade)(std::string_view modalidade) = nullptr;
    // The layout's checks of an item after the modality's, in its order.
    LeiauteDeclarado::Verifica verifica = nullptr;
    // The modality check after the layout's own instead (the order of its list).
    bool modalidadeDepois = false;
    // The amount a detail adds to ValorGerado (none: the paid value).
    Money (*valorGerado)(const ContextoRemessa&) = nullptr;
    // The details whose additions and deductions the file sums for its trailer (none: no sums).
    bool (*somaAjustes)(const ContextoRemessa&) = nullptr;
    // The amount every item adds to ValorEsperado (none: ValorEsperado is valor_total of the first item).
    Money (*valorEsperado)(const ContextoRemessa&) = nullptr;
    // The run's record counts kept apart: QtdeControle the header (where there is one) and the trailer,
    // QtdeRegistros the items, QtdeDetalhes every record (otherwise QtdeDetalhes counts the items alone).
    bool contaControle = false;
    // The detail field whose amount the trailer's "valor_total" sums (the first of these a detail has): how a
    // written file's total is recomputed from its lines.
    std::vector<std::string> camposValor{"valor_pagamento"};

    // The detail record of a modality, or nullptr.
    const R* detalhe(std::string_view modalidade) const;
    std::vector<const R*> registros() const;
};

// The pipeline's layout for a flat declaration: an empty batch ends the run silently after the checks.
class LeiautePlano final : public LeiauteDeclarado {
public:
    explicit LeiautePlano(const DeclaracaoPlano& d)
        : LeiauteDeclarado(d.tag, d.regra, d.verifica, d.modalidadeDepois), d_(d) {}

    bool loteVazioEncerra() const override { return true; }
    void escreveRegistros(Remessa& remessa) override;

private:
    bool escreve(std::string_view modalidade) const override;
    void registrosDoItem(ContextoRemessa& c, std::vector<const R*>& registros) override;
    std::vector<const R*> registrosDoArquivo() const override {
        return d_.header ? std::vector<const R*>{d_.header} : std::vector<const R*>{};
    }

    const DeclaracaoPlano& d_;
};

// The record a written line is: the first whose constants the line holds (the record type at its first positions,
// "1" or "PAY", and where several records share a type, the constants that tell them apart).
const RecordShape* registroDaLinhaPlano(const std::vector<RecordShape>& registros, std::string_view linha);
// A written file recounted from its lines: each record's "sequencia", the trailer's "quantidade_registros",
// "qtd_pagamentos" (the details) and "valor_total", where the layout's records have them.
std::vector<LineFault> recontaPlano(const DeclaracaoPlano& d, const std::vector<std::string>& linhas,
                                    const std::vector<const RecordShape*>& registroDe);

// A run of an export on a declaration: the job routine of a bank.
void ExecutaPlano(const DeclaracaoPlano& declaracao, SendingForm& form, ConfirmationForm& confirmation);

}  // namespace darvo::fin
