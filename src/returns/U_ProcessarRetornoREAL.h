#pragma once
// Banco Real's CNAB 240 return. Differences from the generic reading: every J is read (the J-52 complement too,
// by its positions 183-202); the document number is the trimmed field read as a number and listed unchanged;
// segment A takes both amounts from 120-134 and its payment date (94-101) as the effective date, and eight blanks
// there are converted like any date; "00" or "BD" in IR1 is "OK", and AGENDAMENTO is not set. The export is
// a row of the table of exports (frame/Exportacoes.cpp).
#include "returns/U_ProcessarRetornoCNAB240.h"

namespace darvo::retorno::real {

using namespace cnab240;

inline constexpr Field ValorA{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", at::ValorPagamentoA, FieldKind::Amount};

inline constexpr Field kCamposA[] = {CodigoBanco, TipoRegistro, CodigoSegmento, BancoA, AgenciaA, DigitoAgenciaA,
                                     ContaA, DigitoContaA, FornecedorA, DocumentoA, DataA, ValorA,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr RecordLayout RegistroA{"segmento A (Real)", 240, kCamposA};

// The generic segment with the document number read as it stands.
constexpr Segmento direto(Segmento s) {
    s.busca.conversao = Numero::Direto;
    return s;
}
inline constexpr Segmento SegmentoA = [] {
    Segmento s = direto(cnab240::SegmentoA);
    s.valorDocumento = s.valorPagamento = {&ValorA};
    s.efetiva = &DataA;
    s.registro = &RegistroA;
    return s;
}();
inline constexpr Segmento kSegmentos[] = {SegmentoA, direto(SegmentoJ), direto(SegmentoO), direto(SegmentoN)};
inline constexpr const RecordLayout* kRegistros[] = {&HeaderArquivo, &HeaderLote, &RegistroA, &RegistroJ,
                                                     &RegistroO,     &RegistroN,  &NaoConsiderado};

inline constexpr Politica Confirmacao{.sucesso = {kPagoOuAgendado, /*soPrimeiro=*/true}};

inline constexpr Leitura Layout =
    leitura("real", "/*PRG #7967*/", kSegmentos, kRegistros, ComplementoJ::Considerado, Confirmacao);

}  // namespace darvo::retorno::real
