/*
 * Describes the bank's return file as constant data for the shared reader. Fields name column
 * ranges, record layouts group them, and segments tie a line's code to its item lookup, account,
 * amounts, dates and occurrence fields. The code of a type 2 line joins both selectors, so type
 * "2" with sub-type "9" is segment "29". Layout gathers all of this with a policy and one rule,
 * julga, which settles on the row what declarations cannot express: the paid mark, the tax caption
 * and the verdict. A changed position therefore needs no change in the logic, but a new segment
 * must fit what julga expects of it.
 */
#pragma once
// Unibanco's return: the answer to the 320-column remittance, in records of 500 positions. The header is passed
// over and every line after it is read to the end; position 1 is the record type ("1" the bank's own slips, "2"
// every other payment) and position 65 a type "2"'s sub-type, which places its fields. A line is paid when it
// carries no occurrence code and a paid status (PROCESSAR). The export is a row of frame/Exportacoes.cpp.
#include "returns/Leitura.h"

namespace darvo::retorno::unibanco {

// Positions count from 1 and both ends are included, so 1, 1 is a single character and 376, 377 is
// a two-character status.
inline constexpr Field TipoRegistro{"tipo de registro", 1, 1, FieldKind::Code};
inline constexpr Field SubTipo{"sub-tipo (tipo 2)", 65, 65, FieldKind::Code};
// Both types: the status (PROCESSAR).
inline constexpr Field Situacao{"PROCESSAR (situação)", 376, 377, FieldKind::Code};

// Type 1.
inline constexpr Field Fornecedor1{"FORNECEDOR", 165, 194, FieldKind::Text};
inline constexpr Field Agencia1{"AGENCIA", 195, 198, FieldKind::Text};
inline constexpr Field Conta1{"CONTA_CORRENTE", 199, 204, FieldKind::Number};
inline constexpr Field DigitoConta1{"DIGITO_CONTA_CORRENTE", 205, 205, FieldKind::Text};
inline constexpr Field Banco1{"BANCO", 215, 217, FieldKind::Number};
inline constexpr Field Numero1{"NUMERO_PAGAMENTO", 273, 282, FieldKind::Text};
// A type 1 line has its effective date at 378-383, where sub-type 9 keeps its first occurrence
// codes; the same columns mean different things by record, so a field must not be borrowed across
// layouts.
inline constexpr Field Efetiva1{"DATA_PAGAMENTO (efetivação)", 378, 383, FieldKind::DateDMY6};
inline constexpr Field Vencimento1{"DATA_VENCIMENTO", 399, 404, FieldKind::DateDMY6};
inline constexpr Field Documento1{"VALOR_DOCUMENTO", 405, 417, FieldKind::Amount};
// These are the last 13 of the 500 positions, so a line cut short at the end loses digits of the
// amount paid.
inline constexpr Field Pago1{"VALOR_PAGAMENTO", 488, 500, FieldKind::Amount};

// Type 2, every sub-type: the amount.
inline constexpr Field Valor2{"VALOR_DOCUMENTO e VALOR_PAGAMENTO", 66, 78, FieldKind::Amount};
// Sub-types 0 to 4, 7 and 8 (credits and slips).
inline constexpr Field Banco2{"BANCO", 44, 47, FieldKind::Number};
inline constexpr Field Agencia2{"AGENCIA", 48, 51, FieldKind::Text};
inline constexpr Field Conta2{"CONTA_CORRENTE", 52, 61, FieldKind::Number};
inline constexpr Field Numero2{"NUMERO_PAGAMENTO", 79, 93, FieldKind::Text};
inline constexpr Field Fornecedor2{"FORNECEDOR", 106, 135, FieldKind::Text};
inline constexpr Field Vencimento2{"DATA_VENCIMENTO", 253, 258, FieldKind::DateDMY6};
// Both check digits stand far from the branch and account they complete, which are at 48-51 and
// 52-61.
inline constexpr Field DigitoAgencia2{"DIGITO_AGENCIA", 324, 324, FieldKind::Text};
inline constexpr Field DigitoConta2{"DIGITO_CONTA_CORRENTE", 325, 325, FieldKind::Text};
inline constexpr Field Efetiva2{"DATA_PAGAMENTO (efetivação)", 351, 356, FieldKind::DateDMY6};
inline constexpr Field IR1{"IR1", 384, 385, FieldKind::Code};
inline constexpr Field IR2{"IR2", 386, 387, FieldKind::Code};
inline constexpr Field IR3{"IR3", 388, 389, FieldKind::Code};
// The five codes are not contiguous: the third ends at 389 and the fourth starts only at 400.
inline constexpr Field IR4{"IR4", 400, 401, FieldKind::Code};
inline constexpr Field IR5{"IR5", 402, 403, FieldKind::Code};
// Sub-type 9.
inline constexpr Field Efetiva9{"DATA_PAGAMENTO (efetivação)", 100, 105, FieldKind::DateDMY6};
// Sub-type 9 shares the bank, supplier, due date and amount columns with the credits, but has its
// own payment number, effective date and codes.
inline constexpr Field Numero9{"NUMERO_PAGAMENTO", 231, 245, FieldKind::Text};
inline constexpr Field IR1_9{"IR1", 378, 379, FieldKind::Code};
inline constexpr Field IR2_9{"IR2", 380, 381, FieldKind::Code};
// Position 382 belongs to none of the codes: the second ends at 381 and the third starts at 383.
inline constexpr Field IR3_9{"IR3", 383, 384, FieldKind::Code};
inline constexpr Field IR4_9{"IR4", 385, 386, FieldKind::Code};
inline constexpr Field IR5_9{"IR5", 387, 388, FieldKind::Code};
// Sub-type 6 (taxes): the paying account, the tax kind, and one date written year first.
inline constexpr Field Agencia6{"AGENCIA", 2, 5, FieldKind::Text};
inline constexpr Field Conta6{"CONTA_CORRENTE", 6, 11, FieldKind::Number};
inline constexpr Field DigitoConta6{"DIGITO_CONTA_CORRENTE", 12, 12, FieldKind::Text};
inline constexpr Field Fornecedor6{"FORNECEDOR", 13, 42, FieldKind::Text};
inline constexpr Field Tributo6{"tributo (1 DARF, 2 GPS)", 334, 334, FieldKind::Code};
// The same columns as Efetiva2 but in the opposite order: 240305 is 05/03/24 here, while DateDMY6
// would read 24/03/05. Sub-type 6 uses this one field as both due date and effective date.
inline constexpr Field Data6{"DATA_VENCIMENTO e DATA_PAGAMENTO", 351, 356, FieldKind::DateYMD6};
inline constexpr Field Numero6{"NUMERO_PAGAMENTO", 357, 367, FieldKind::Text};

// Order matters: julga looks at the first entry alone to decide a rejection, so IR1 must stay in
// front.
inline constexpr Field kOcorrencias[] = {IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kOcorrencias9[] = {IR1_9, IR2_9, IR3_9, IR4_9, IR5_9};

inline constexpr Field kCamposHeader[] = {TipoRegistro};
inline constexpr Field kCampos1[] = {TipoRegistro, Fornecedor1, Agencia1, Conta1, DigitoConta1, Banco1, Numero1,
                                     Situacao, Efetiva1, Vencimento1, Documento1, Pago1};
inline constexpr Field kCampos2[] = {TipoRegistro, Banco2, Agencia2, Conta2, SubTipo, Valor2, Numero2, Fornecedor2,
                                     Vencimento2, DigitoAgencia2, DigitoConta2, Efetiva2, Situacao,
                                     IR1, IR2, IR3, IR4, IR5};
inline constexpr Field kCampos9[] = {TipoRegistro, Banco2, SubTipo, Valor2, Efetiva9, Fornecedor2, Numero9, Vencimento2,
                                     Situacao, IR1_9, IR2_9, IR3_9, IR4_9, IR5_9};
inline constexpr Field kCampos6[] = {TipoRegistro, Agencia6, Conta6, DigitoConta6, Fornecedor6, SubTipo, Valor2,
                                     Tributo6, Data6, Numero6, Situacao, IR1, IR2, IR3, IR4, IR5};
// Just the two selectors are declared, because a line of this kind is not matched to an item and
// none of its other columns is needed.
inline constexpr Field kCamposOutro[] = {TipoRegistro, SubTipo};
inline constexpr RecordLayout Header{"header (não lido)", 500, kCamposHeader};
inline constexpr RecordLayout Registro1{"tipo 1 (boleto Unibanco)", 500, kCampos1};
inline constexpr RecordLayout Registro2{"tipo 2 (sub-tipos 0 a 4, 7 e 8)", 500, kCampos2};
inline constexpr RecordLayout Registro9{"tipo 2 (sub-tipo 9)", 500, kCampos9};
inline constexpr RecordLayout Registro6{"tipo 2 (sub-tipo 6, tributos)", 500, kCampos6};
inline constexpr RecordLayout RegistroOutro{"tipo 2 (outro sub-tipo, nunca localizado)", 500, kCamposOutro};
inline constexpr const RecordLayout* kRegistros[] = {&Header, &Registro1, &Registro2, &Registro9, &Registro6,
                                                     &RegistroOutro};

// A payment item with its title, by the number read as it stands.
constexpr Segmento item(Segmento s) {
    // The segments below give only the number field of the lookup; the statement and the
    // conversion are filled in here, and would overwrite any value passed in.
    s.busca.consulta = ConsultaItem::PagamentoTitulo;
    s.busca.conversao = Numero::Direto;
    s.tipo = "D";
    return s;
}
// No occurrence fields are named, and julga takes a segment without them as carrying no code, so a
// type 1 line is judged by its status alone. It is also the one segment whose document and paid
// amounts come from different columns.
inline constexpr Segmento Tipo1 = item({.codigo = "1",
                                        .busca = {.numero = &Numero1},
                                        .fornecedor = &Fornecedor1,
                                        .banco = &Banco1,
                                        .conta = {.agencia = &Agencia1, .numero = &Conta1, .digito = &DigitoConta1},
                                        .campoTotal = CampoTotal::BancoContaFornecedor,
                                        .valorDocumento = {&Documento1},
                                        .valorPagamento = {&Pago1},
                                        .vencimento = &Vencimento1,
                                        .efetiva = &Efetiva1,
                                        .registro = &Registro1});
// The sub-types that use these columns differ only in the code passed in. A sub-type that moves
// even one field needs a segment and a record layout of its own, as 9 and 6 have.
constexpr Segmento credito(std::string_view codigo) {
    return item({.codigo = codigo,
                 .busca = {.numero = &Numero2},
                 .fornecedor = &Fornecedor2,
                 .banco = &Banco2,
                 .conta = {&Agencia2, &DigitoAgencia2, &Conta2, &DigitoConta2},
                 .valorDocumento = {&Valor2},
                 .valorPagamento = {&Valor2},
                 .vencimento = &Vencimento2,
                 .efetiva = &Efetiva2,
                 .ocorrencias = kOcorrencias,
                 .registro = &Registro2});
}
// No account is declared, which is why CAMPO_TOTAL is built from bank and supplier instead of bank
// and account.
inline constexpr Segmento SubTipo9 = item({.codigo = "29",
                                           .busca = {.numero = &Numero9},
                                           .fornecedor = &Fornecedor2,
                                           .banco = &Banco2,
                                           .campoTotal = CampoTotal::BancoFornecedor,
                                           .valorDocumento = {&Valor2},
                                           .valorPagamento = {&Valor2},
                                           .vencimento = &Vencimento2,
                                           .efetiva = &Efetiva9,
                                           .ocorrencias = kOcorrencias9,
                                           .registro = &Registro9});
// BANCO is the bank itself and CAMPO_TOTAL names the tax (Regras).
inline constexpr Segmento SubTipo6 = item({.codigo = "26",
                                           .busca = {.numero = &Numero6},
                                           .fornecedor = &Fornecedor6,
                                           .conta = {.agencia = &Agencia6, .numero = &Conta6, .digito = &DigitoConta6},
                                           .valorDocumento = {&Valor2},
                                           .valorPagamento = {&Valor2},
                                           .vencimento = &Data6,
                                           .efetiva = &Data6,
                                           .ocorrencias = kOcorrencias,
                                           .registro = &Registro6});
// Any other sub-type is considered (it counts) and never matches.
inline constexpr Segmento OutroSubTipo{.codigo = "2", .efetiva = &Efetiva2, .registro = &RegistroOutro};
// Sub-type 5, for one, has no entry of its own; OutroSubTipo, whose code is the bare type "2",
// stands for such lines.
inline constexpr Segmento kSegmentos[] = {Tipo1,         credito("20"), credito("21"), credito("22"),
                                          credito("23"), credito("24"), credito("27"), credito("28"),
                                          SubTipo9,      SubTipo6,      OutroSubTipo};

// Goes into CODIGO_BANCO of each row julga handles, and into BANCO on tax lines, whose segment
// declares no bank field.
inline constexpr std::int64_t kUnibanco = 409;

// PROCESSAR from the status; the verdict of a dated line: a first code rejects it, a paid status with no code
// accepts it on its effective date, any other status leaves it unjudged. CODIGO_BANCO is the bank's.
inline void julga(const Contexto&, const ReturnLine& linha, const Segmento& segmento, LinhaRetorno& row) {
    row.codigoBanco = kUnibanco;
    // The paid statuses depend on the type: "17" or "22" for type 1, "52" for type 2. A type 1
    // line with "52" is not marked as paid.
    const bool processar = segmento.codigo == "1" ? linha.is(Situacao, "17") || linha.is(Situacao, "22")
                                                  : linha.is(Situacao, "52");
    // Stored before the date check below, so a line without an effective date still shows whether
    // its status was a paid one.
    row.processar = processar ? 1 : 0;
    // Only tax lines enter here. "1" at 334 gives the DARF caption, "2" the GPS one, and any other
    // value leaves CAMPO_TOTAL without a caption.
    if (segmento.codigo == "26") {
        row.banco = kUnibanco;
        row.campoTotal = linha.is(Tributo6, "1")   ? CampoTotal::BancoDarfFornecedor
                         : linha.is(Tributo6, "2") ? CampoTotal::BancoGpsFornecedor
                                                   : CampoTotal::Nenhum;
    }
    if (!row.situacao) return;  // no effective date: no verdict
    // The date and verdict already on the row are cleared first, so a line with neither a code nor
    // a paid status ends with both empty instead of keeping the earlier values.
    row.dataPagamento.reset();
    row.situacao.reset();
    // The test for an empty list must come first, as front() on an empty list is undefined. Only
    // the first field counts: a code in the second alone does not reject the line.
    const bool codigo = !segmento.ocorrencias.empty() && !linha.cut(segmento.ocorrencias.front()).empty();
    if (codigo) {
        // A code outweighs the status: a type 2 line with "52" and a filled first code is still
        // rejected, and its payment date stays empty although processar is 1.
        row.situacao = "REJEITADO";
    } else if (processar) {
        row.situacao = "OK";
        // The dereference relies on the segment naming an effective date, as each entry of
        // kSegmentos does; a new segment that reaches this point must name one too.
        row.dataPagamento = linha.effectiveDate(*segmento.efetiva);
    }
}

// Tipo_Retorno and Label8 stay as the host has them; the button is always enabled. A blank effective date is no
// date, as zeros are.
inline constexpr Politica Confirmacao{.cabecalho = Cabecalho::Nenhum,
                                      .brancosSemData = true,
                                      .botao = Botao::Sempre,
                                      .leAteOFim = true};

// The null in the first rule slot means no lookup rule is supplied, so the item is found by each
// segment's own busca; julga takes the second slot. Both selectors are needed here, since the type
// alone cannot choose among the type 2 segments.
inline constexpr Leitura Layout{.name = "unibanco",
                                .tag = "/*PRG #7973*/",
                                .estrutura = Estrutura::Plana,
                                .seletor = &TipoRegistro,
                                .segmentos = kSegmentos,
                                .politica = Confirmacao,
                                .header = &Header,
                                .records = kRegistros,
                                .regras = {nullptr, julga},
                                .subSeletor = &SubTipo};

}  // namespace darvo::retorno::unibanco
