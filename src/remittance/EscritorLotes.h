#pragma once
// The writer of the CNAB 240 family, written once: the file header with the first lot, one lot per row of
// Q_Lote (lot header, the lot's items query, the segments of each item by the lot's modality, lot trailer), the
// file trailer, and every counter and run total. A bank states only its declarations (DeclaracaoLotes): records,
// modality table, items-query lines, checks, and which amounts feed the lot total and ValorGerado.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "remittance/ContextoRemessa.h"

namespace darvo::fin {

// A segment an item writes, and when (no condition: always).
struct SegmentoLote {
    const R* registro = nullptr;
    bool (*quando)(const ContextoRemessa&) = nullptr;
};

// One row of a layout's modality table.
struct ModalidadeLote {
    std::vector<std::string> codigos;  // none: every modality no other row names
    // The lot header's layout version: a constant, or (versaoDe) one of the bank's rules.
    std::string versao;
    std::string (*versaoDe)(const ContextoRemessa&) = nullptr;
    // The detail records of each item, in order; none: the item writes nothing but still counts.
    std::vector<SegmentoLote> segmentos;
    // The lot trailer of these modalities, when it is not the layout's own.
    const R* trailerLote = nullptr;
};

// The lines that narrow the base items statement to a lot.
struct ConsultaLote {
    std::string modalidade = "WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ";
    std::string finalidade = "  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ";
    std::string semFinalidade = "  AND V.FINALIDADE_DOC is null ";
    // The purpose's line first (its text then opens with WHERE, the modality's with AND).
    bool finalidadePrimeiro = false;
    // Whether the lot's modality, not its purpose, being empty picks the "is null" line.
    bool nuloPelaModalidade = false;
};

struct DeclaracaoLotes {
    std::string tag;  // "/*PRG #7863*/"
    RegraValores regra = RegraValores::CNAB240;
    const R* headerArquivo = nullptr;
    const R* headerLote = nullptr;
    const R* trailerLote = nullptr;
    const R* trailerArquivo = nullptr;
    std::vector<ModalidadeLote> modalidades;
    ConsultaLote consulta;
    // The layout's checks of an item after the modality's, in its order.
    LeiauteDeclarado::Verifica verifica = nullptr;
    // The amount an item adds to its lot's total, and to ValorGerado (none: ValorGerado stays 0).
    Money (*valorDoLote)(const ContextoRemessa&) = nullptr;
    Money (*valorGerado)(const ContextoRemessa&) = nullptr;
    // What an item adds to its lot's further sums (acrescimosLote, deducoesLote); none: they stay 0.
    Money (*acrescimoDoLote)(const ContextoRemessa&) = nullptr;
    Money (*deducaoDoLote)(const ContextoRemessa&) = nullptr;
    // ValorEsperado is valor_total of the items query, so the file check compares the amounts (else 0).
    bool confereValor = false;
    // The records of one item share its sequence number and count once in the lot and the run totals.
    bool itemUmRegistro = false;
    // The CNPJ/CPF check of titles when "validar_cnpj_cpf" is 1.
    bool verificaDocumento = false;
    // A failure while writing is caught and shown, the batch left unsent; else it reaches the host.
    bool capturaFalhaEscrita = true;
    // The lot header goes just before the first item's records, not at the lot's start: a lot whose items write
    // nothing has its trailer alone.
    bool headerLoteNoPrimeiroItem = false;
    // The modality check after the layout's own checks instead of before them.
    bool modalidadeDepois = false;
    // The file's extension, the end of the success message, and the log query without the blank before the tag.
    std::string extensao = ".REM";
    std::string sufixoGerado = " gerado !";
    bool logSemBranco = false;

    // The detail field whose amount the lot trailer's total sums (the first of these an item's leading segment
    // has): how a written file's totals are recomputed from its lines.
    std::vector<std::string> camposValorLote{"valor_pagamento"};

    // The row of a modality (nullptr: the layout has none for it).
    const ModalidadeLote* modalidade(std::string_view codigo) const;
    // Whether items of the modality write detail records: any other is refused by the checks.
    bool escreve(std::string_view codigo) const;
    // The records, each once: file header, lot header, the segments, lot trailer(s), file trailer.
    std::vector<const R*> registros() const;
};

// The pipeline's layout for a CNAB 240 family declaration.
class LeiauteLotes final : public LeiauteDeclarado {
public:
    explicit LeiauteLotes(const DeclaracaoLotes& d)
        : LeiauteDeclarado(d.tag, d.regra, d.verifica, d.modalidadeDepois), d_(d) {}

    std::string sqlLog() const override;
    std::string extensao() const override { return d_.extensao; }
    std::string sufixoGerado() const override { return d_.sufixoGerado; }
    bool verificaDocumento() const override { return d_.verificaDocumento; }
    bool capturaFalhaEscrita() const override { return d_.capturaFalhaEscrita; }
    void escreveRegistros(Remessa& remessa) override;

private:
    bool escreve(std::string_view modalidade) const override { return d_.escreve(modalidade); }
    // An item without a purpose belongs to no lot and would never be written.
    void verificaDepois(const Verificacao& v) const override;
    void registrosDoItem(ContextoRemessa& c, std::vector<const R*>& registros) override;
    std::vector<const R*> registrosDoArquivo() const override { return {d_.headerArquivo}; }
    void abreItensDoLote(Remessa& remessa, ContextoRemessa& c) const;
    // The lot's row of Q_Lote as the writer sets it, for the current item of the check pass.
    void loteDoItem(ContextoRemessa& c) const;

    const DeclaracaoLotes& d_;
    // The check pass: the detail records of each lot (by purpose and modality) and of the file so far.
    struct LoteContado {
        std::string chave;
        std::int64_t detalhes = 0;
    };
    std::vector<LoteContado> lotes_;
    std::int64_t detalhesArquivo_ = 0;
};

// The record a written line is: by its record type (position 8) and, for a detail, the constants of its segment
// (14-19).
const RecordShape* registroDaLinhaLotes(const std::vector<RecordShape>& registros, std::string_view linha);

// A written file recounted from its lines: lot numbers, each lot's sequence, record count and total, the file
// trailer's lots and records.
std::vector<LineFault> recontaLotes(const DeclaracaoLotes& d, const std::vector<std::string>& linhas,
                                    const std::vector<const RecordShape*>& registroDe);
// The record of each line of a written file: a detail or lot trailer by its constants among the records of its
// lot's modality first (segments that share their constants differ by the lot they stand in); of the lot's
// segments whose constants a line holds, the one with the most constant positions (a J-52 over its J).
std::vector<const RecordShape*> registrosDasLinhasLotes(const DeclaracaoLotes& d, const std::vector<RecordShape>& formas,
                                                        const std::vector<std::string>& linhas);

// A run of an export on a declaration: the job routine of a bank.
void ExecutaLotes(const DeclaracaoLotes& declaracao, SendingForm& form, ConfirmationForm& confirmation);

}  // namespace darvo::fin
