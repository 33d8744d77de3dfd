#pragma once
// The library's bank exports, one row each: the entry points, the registry of remittance layouts, the register
// of return readings and the suites that run over every layout all read this table, so adding a bank is one row
// in Exportacoes.cpp (beside its module).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/jobs.h"
#include "remittance/RecordLayout.h"

namespace darvo::retorno { struct Leitura; }

namespace darvo::fin {

enum class TipoExportacao { Remessa, Retorno };

struct Exportacao {
    // The suffix of the entry point: ex_gera_pagamento_eletronico_<sufixo> or ex_processar_retorno_<sufixo>.
    std::string_view sufixo;
    TipoExportacao tipo;
    // A remittance: its run, its records and the record a written line is.
    void (*gera)(SendingForm& form, ConfirmationForm& confirmation) = nullptr;
    std::vector<RecordShape> (*registros)() = nullptr;
    const RecordShape* (*registroDaLinha)(const std::vector<RecordShape>& registros, std::string_view linha) = nullptr;
    // Its counters and totals recomputed from a written file's lines, and the record of each line where the family
    // reads it by what stands before it.
    std::vector<LineFault> (*reconta)(const std::vector<std::string>& linhas,
                                      const std::vector<const RecordShape*>& registroDe) = nullptr;
    std::vector<const RecordShape*> (*registrosDasLinhas)(const std::vector<RecordShape>& registros,
                                                          const std::vector<std::string>& linhas) = nullptr;
    // A return: its reading.
    const retorno::Leitura* leitura = nullptr;
};

std::span<const Exportacao> exportacoes();
// nullptr when the library has no such export built.
const Exportacao* exportacao(TipoExportacao tipo, std::string_view sufixo);

// The runs behind the bank entry points; an export not built yet raises a clear error naming it.
void GeraPagamentoEletronico(std::string_view sufixo, SendingForm& form, ConfirmationForm& confirmation);
void ProcessarRetorno(std::string_view sufixo, host::TF_Processar_Retorno& form);

}  // namespace darvo::fin
