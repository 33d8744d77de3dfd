#pragma once
// Banco Real's CNAB 240 return. Differences from the generic reading: every J is read (the J-52 complement too,
// by its positions 183-202); the document number is the trimmed field read as a number and listed unchanged;
// segment A takes both amounts from 120-134 and its payment date (94-101) as the effective date, and eight blanks
// there are converted like any date; "00" or "BD" in IR1 is "OK", and AGENDAMENTO is not set. Program tag 7967.
// The run is ProcessarRetornoREAL (frame/jobs.h).
#include "returns/LeiauteCNAB240.h"

namespace darvo::retorno::real {

using namespace cnab240;

inline constexpr Field ValorA{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 120, 134, FieldKind::Amount};

inline constexpr Field kCamposA[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA, DigitoAgenciaA,
                                     ContaA, DigitoContaA, FornecedorA, DocumentoA, DataA, ValorA,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr Segmento SegmentoA{'A', &BancoA, &FornecedorA, &DocumentoA, &DataA, &DataA, &ValorA,
                                    Conta::DaLinha, {"segmento A (Real)", 240, kCamposA}};

inline constexpr Variante Leitura{ComplementoJ::Considerado, NumeroDocumento::Direto, &SegmentoA,
                                  /*brancosSemData=*/false, /*marcaAgendamento=*/false};

inline constexpr const RecordLayout* kRegistros[] = {&HeaderArquivo, &HeaderLote,      &SegmentoA.registro,
                                                     &SegmentoJ.registro, &SegmentoO.registro, &SegmentoN.registro,
                                                     &NaoConsiderado};

inline const RecordLayout* recordFor(const ReturnLine& line, std::int64_t) { return registroDe(line, Leitura); }
inline constexpr FileLayout Layout{"real", recordFor, kRegistros};

}  // namespace darvo::retorno::real
