// Itaú remittance: its checks, its modality table and its records. The headers, segments A, B, J and J-52 and the
// lot trailer are the CNAB 240 family's with the fields Itaú states otherwise; segments O and N are its own.
// Writing the lots is the lot writer's; the run is the common pipeline.
#include "remittance/U_GeraPagamentoEletronicoItau.h"

#include <cstdint>
#include <initializer_list>

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "platform/text/utf8.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin {

namespace itau {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::substitui;
namespace em = campos240::itau;  // positions its return reads back

namespace {

// Credits to an account, PIX included: the item's amount in its lot is its paid value; any other item's is its
// document value.
const std::initializer_list<std::string_view> kCredito = {"01", "02", "03", "05", "06", "07", "10",
                                                     "41", "43", "45", "47", "60"};

// True for "45" alone. Modality "47" is also a PIX but names bank and account like an ordinary
// credit, so it must not take this branch; only the institution code at 105-119 treats the two
// alike.
bool pix(const ContextoRemessa& c) { return c.lote.modalidade == "45"; }

// A value formatted as a field of its own inside a composed one, so a value the piece cannot carry is a fault
// named after it, as any field's.
std::string peca(std::string_view nome, int largura, Picture p, const FieldValue& valor) {
    // No modifiers are passed, so cutting or cleaning the value is up to the caller. The width
    // makes the piece keep its place in the composed field: bank "33" as three N positions is
    // "033".
    std::string out;
    detail::appendField(out, nome, largura, p, {}, valor);
    return out;
}

R comBanco(const R& registro, std::vector<F> campos) {
    // The bank code joins the caller's own fields, so a single substitution does both. Records
    // built on a generic one go through here, and so need not state 1-3 themselves.
    campos.push_back(F(1, 3, "codigo_banco", N, "341"));
    return substitui(registro, campos);
}

// Positions 15-17 of every detail segment but B.
F complemento() { return F(15, 17, "complemento_registro", N, "000"); }

// Positions 1-17 of segments O and N.
std::vector<F> inicio(const char* letra) {
    // The first field of the generic start has to be positions 1-3, since it is overwritten by
    // place and not looked up; the complement then follows at 15-17.
    std::vector<F> v = cnab240::inicio(letra);
    v.front() = F(1, 3, "codigo_banco", N, "341");
    v.push_back(complemento());
    return v;
}

// No generic record lies underneath, unlike with comBanco. The fields of campos and resto must
// cover 1 to 240 between them, as nothing else fills a gap.
R registro(const char* nome, std::vector<F> campos, std::initializer_list<F> resto) {
    campos.insert(campos.end(), resto);
    return R{nome, 1, 240, std::move(campos)};
}

// Both headers: the company's account without agreement code nor agency digit, the account's digit at 72.
std::vector<F> contaEmpresa() {
    // Agency (53-57) and account number (59-70) are not listed, so they stay as the generic
    // headers have them. Only the digit moves: 71 becomes blank and 72 carries it.
    return {F(33, 52, Blanks), F(58, 58, Blanks), F(71, 71, Blanks),
            F(72, 72, "digito_conta", N, {charAt(1), upper}, valores::parametro("digito_conta"))};
}

R headerArquivo() {
    // The shared account block comes first and the header's own fields are added to it; the two
    // lists must not claim the same position. The same holds in headerLote.
    std::vector<F> v = contaEmpresa();
    v.insert(v.end(), {F(9, 14, Blanks), F(15, 17, "versao_leiaute", N, "080"),
                       F(103, 132, "nome_banco", X, "BANCO ITAU SA"), F(158, 166, "zeros", N, "000000000"),
                       F(167, 171, "zeros", N, "00000"), F(172, 240, Blanks)});
    return comBanco(cnab240::registrosGenericos().headerArquivo, std::move(v));
}

R headerLote() {
    std::vector<F> v = contaEmpresa();
    v.insert(v.end(), {F(14, 16, "versao_lote", N, "040"), F(173, 177, "numero_endereco", N, "00000"),
                       F(178, 192, Blanks), F(223, 240, Blanks)});
    return comBanco(cnab240::registrosGenericos().headerLote, std::move(v));
}

// ---- Segment A and its account block. ----

FieldValue digitoConta(const ContextoRemessa& c) {
    // One character stands after a blank; two stand as they are.
    const std::string d = TiraEspacos(c.s(col.digito_conta_corrente));
    // The blank is put in by hand because an X field would leave a lone digit in the first of its
    // two positions. "7" becomes " 7" at 42-43, "12" stays "12", and an empty digit stays empty.
    return FieldValue(utf8::length(d) == 1 ? " " + d : d);
}

// Goes by the lot's modality. Account and digit both ask here, so they turn to zeros together.
bool semConta(const ContextoRemessa& c) { return c.lote.modalidade == "02" || c.lote.modalidade == "10"; }

// Positions 24-43 by the clearing code (18-20, "009" for a PIX transfer) and the payee's bank (21-23).
std::size_t varianteConta(const BlockKeys& k) {
    // The PIX test comes first because a PIX lot leaves the bank at 21-23 blank, which would
    // otherwise pass for another bank. Keys "000" and "237" give 1, "000" and "341" give 2, and
    // "009" gives 0 whatever the bank.
    if (k[0] == "009") return 0;
    return k[1] == "341" ? 2 : 1;
}

const B& blocoConta() {
    // The order of the three records is the index varianteConta returns, and each covers 24-43 in
    // full. The numbers 18 and 21 are where the two key fields start, so moving either field in
    // segmentoA means changing them here too.
    static const B b{
        {R{"PIX", 24, 43, {F(24, 43, Blanks)}},
         R{"outro banco", 24, 43, {
             F(24, 28, "codigo_agencia_fornecedor", N, {first(5)}, item(col.codigo_agencia_fornecedor)),
             F(29, 29, Blanks),
             F(30, 41, "conta_corrente", N, {first(12)}, item(col.conta_corrente)),
             F(42, 43, "digito_conta_corrente", X, digitoConta),
         }},
         R{"Itaú", 24, 43, {
             F(24, 24, "zero", N, "0"),
             F(25, 28, "codigo_agencia_fornecedor", N, {first(4)}, item(col.codigo_agencia_fornecedor)),
             F(29, 29, Blanks),
             F(30, 36, "zeros", N, "0000000"),
             // A payment order (02, 10) names no account.
             F(37, 41, "conta_corrente", N, [](const ContextoRemessa& c) {
                 // Written as zeros and not left out, so the account's five positions at 37-41
                 // stay numeric.
                 return semConta(c) ? FieldValue("00000") : c.texto(col.conta_corrente);
             }),
             F(42, 42, Blanks),
             F(43, 43, "digito_conta_corrente", X, {trimmed, charAt(1)}, [](const ContextoRemessa& c) {
                 // The digit takes one position here, against two for another bank, hence the
                 // first character of the trimmed value.
                 return semConta(c) ? FieldValue("0") : c.texto(col.digito_conta_corrente);
             }),
         }}},
        {18, 21},
        varianteConta};
    return b;
}

R segmentoA() {
    // Positions 18-23 are more than data: the block at 24-43 chooses its form from what they hold.
    // A change in how the clearing code or the bank is written has to be matched in varianteConta.
    return comBanco(cnab240::registrosGenericos().segmentoA, {
        complemento(),
        F(18, 20, "camara", N, [](const ContextoRemessa& c) { return FieldValue(pix(c) ? "009" : "000"); }),
        F(21, 23, "codigo_banco_fornecedor", X, [](const ContextoRemessa& c) {
            // The field is X so that a PIX can leave it blank. The bank number is therefore
            // formatted as a three-digit N piece first, which also gives varianteConta the exact
            // "341" it compares with.
            return FieldValue(pix(c) ? std::string() : peca("codigo_banco_fornecedor", 3, N, c.s(col.codigo_banco_fornecedor)));
        }),
        F(24, 43, "conta_favorecido", blocoConta()),
        F(campos240::DocumentoA, "sequencial_item_pagamento", X, {trimmed}, item(col.sequencial_item_pagamento)),
        F(94, 101, "data_pagamento_sem_formato", N, dataDDMMYYYY(col.data_pagamento_sem_formato)),
        F(102, 104, "tipo_moeda", X, "009"),
        // A PIX names the payee's institution.
        F(105, 119, "codigo_ispb", N, [](const ContextoRemessa& c) {
            // Wider than pix(): "47" states the institution as well. For other modalities the
            // empty value in a numeric field is written as zeros.
            if (!UmaDe(c.lote.modalidade, {"45", "47"})) return FieldValue("");
            // Eight digits of the code, then "04", then five zeros make up the fifteen positions.
            // The two literals are joined by the language into "0400000"; "12345678" gives
            // "123456780400000". Formatting the code to a width of eight keeps "04" at 113-114.
            return FieldValue(peca("codigo_ispb", 8, N, c.s(col.codigo_ispb)) + "04" "00000");
        }),
        F(178, 197, Blanks),
        F(198, 203, "zeros", N, "0"),
        F(204, 217, "cnpj_favorecido", N, {cnpj, first(14)}, item(col.cnpj_favorecido)),
        F(218, 229, Blanks),
    });
}

// ---- Segment B after A (its PIX form) and after N (its state-tax form). ----

R segmentoB() {
    // The base of the PIX, tax and ICMS forms, which replace parts of it: a change here reaches
    // them wherever they do not state the position themselves.
    return comBanco(cnab240::registrosGenericos().segmentoB, {
        F(118, 125, "CEP_FORNECEDOR", N, {digits8}, item(col.cep_fornecedor)),
        F(128, 227, "EMAIL_FORNECEDOR", X, {folded, first(100), upper}, item(col.email_fornecedor)),
        F(228, 240, Blanks),
    });
}

R segmentoBPix() {
    // The key type takes 15-17, which the other detail segments fill with zeros, and the key takes
    // the hundred positions of the e-mail.
    R r = substitui(segmentoB(), {
        F(15, 17, "TIPO_CHAVE", X, item(col.tipo_chave)),
        F(128, 227, "CHAVE_PIX", X, {upper}, item(col.chave_pix)),
    });
    r.name = "segmento B (PIX)";
    return r;
}

R segmentoBTributo() {
    // The blanks from 128 on are split at 166 on purpose: segmentoBIcms puts its three fields in
    // place of 128-166 and keeps 167-240 as it is.
    R r = substitui(segmentoB(), {F(15, 32, Blanks), F(128, 166, Blanks), F(167, 240, Blanks)});
    r.name = "segmento B (tributo)";
    return r;
}

R segmentoBIcms() {
    // Eleven, fourteen and fourteen positions fill 128-166 exactly, the stretch segmentoBTributo
    // leaves blank for them.
    R r = substitui(segmentoBTributo(), {
        F(128, 138, "FONE_FORNECEDOR", X, {digits, folded, first(11), upper}, item(col.fone_fornecedor)),
        F(139, 152, "acrescimos", Amount, acrescimos),
        F(153, 166, "valor_honorario", Amount, montante(col.valor_honorario)),
    });
    r.name = "segmento B (ICMS 22)";
    return r;
}

// ---- Segments J, J-52 and their PIX QR-code forms. ----

FieldValue multaEMora(const ContextoRemessa& c) { return FieldValue(c.montante(col.multa) + c.montante(col.valor_mora)); }

R segmentoJ() {
    // The value at 27-36 belongs to the bar code and is read from the item's column. The one at
    // 153-167 is the document value of the run, the same amount valorDoLote adds for "30" and
    // "31", so the slips add up to their lot's trailer.
    return comBanco(cnab240::registrosGenericos().segmentoJ, {
        complemento(),
        F(18, 20, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
        F(21, 21, "moeda", N, "9"),
        F(22, 22, "DIGITO_CODIGO_BARRA", N, {charAt(1)}, item(col.digito_codigo_barra)),
        F(23, 26, "fator_vencimento", N, item(col.fator_vencimento)),
        F(27, 36, "VALOR_DOCUMENTO", Amount, montante(col.valor_documento)),
        F(37, 61, "campo_livre", X, {folded, upper}, item(col.campo_livre)),
        F(92, 99, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(130, 144, "multa_mora", Amount, multaEMora),
        F(153, 167, "valor_pagamento", Amount, valorDocumento),
        F(campos240::DocumentoJ, "sequencial_item_pagamento", X, {first(20), upper, folded}, item(col.sequencial_item_pagamento)),
        F(203, 240, Blanks),
    });
}

// The bar-code part of a PIX by QR code, after its A and B.
R segmentoJPix() {
    // One numeric field of 44 zeros replaces the six bar-code fields at 18-61, as this form has no
    // bar code to state. Dates, amounts and document number remain those of segmentoJ.
    R r = substitui(segmentoJ(), {F(18, 61, "codigo_barras", N, "0")});
    r.name = "segmento J (PIX QR code)";
    return r;
}

// The generic record with only the bank code and the zeros at 15-17 changed; segmentoJ52Pix builds
// on it.
R segmentoJ52() { return comBanco(cnab240::registrosGenericos().segmentoJ52, {complemento()}); }

R segmentoJ52Pix() {
    // Neither value goes through a modifier: nothing is cut, folded or put in capitals, so letters
    // keep their case. The room is 77 characters for the QR code and 32 for the key.
    R r = substitui(segmentoJ52(), {
        F(132, 208, "PIX_QRCODE", X, item(col.pix_qrcode)),
        F(209, 240, "CHAVE_PIX", X, item(col.chave_pix)),
    });
    r.name = "segmento J-52 (PIX QR code)";
    return r;
}

// ---- Segment O. ----

R segmentoO() {
    // Document value and payment value are the same amount, which is also what valorDoLote adds to
    // the lot for "13", "19" and "28". The positions taken from em are shared with the reading of
    // the return, so they are changed in that header and not here.
    return registro("segmento O", inicio("O"), {
        F(em::LinhaDigitavelO, "linha_digitavel_boleto", X, {first(48)}, item(col.linha_digitavel_boleto)),
        F(em::FavorecidoO, "nome_contribuinte", X, {first(30)}, item(col.nome_contribuinte)),
        F(em::VencimentoO, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)),
        F(104, 106, "moeda", X, "REA"),
        F(107, 121, "valor_documento", Amount, valorDocumento),
        F(em::ValorPagamentoO, "valor_pagamento", Amount, valorDocumento),
        F(em::DataPagamentoO, "data_pagamento", N, dataPagamentoDDMMYYYY),
        F(145, 159, "zeros", N, "0"),
        F(160, 174, Blanks),
        F(em::DocumentoO, "sequencial_item_pagamento", X, {trimmed}, item(col.sequencial_item_pagamento)),
        F(195, 240, Blanks),
    });
}

// ---- Segment N: the variant code (18-19) picks positions 20-165. ----

// The variant of each tax modality.
FieldValue codigoTributo(const ContextoRemessa& c) {
    // The numbering does not follow the modalities: "17" is variant "01" and "16" is "02". Another
    // modality gives an empty value, which the numeric field writes as "00" and varianteN matches
    // to none of its codes.
    const std::string& m = c.lote.modalidade;
    return FieldValue(m == "17" ? "01" : m == "16" ? "02" : m == "18" ? "03" : m == "22" ? "05" : m == "25" ? "07"
                      : m == "27" ? "08" : "");
}

// Turns the code written at 18-19 into an index of tributoN's list, so the numbers returned must
// follow the order of that list.
std::size_t varianteN(const BlockKeys& k) {
    const std::string_view v = k[0];
    if (v == "01") return 0;
    if (v == "02") return 1;
    if (v == "03") return 2;
    if (v == "05") return 3;
    // Both vehicle taxes share one layout; only the code at 18-19 tells them apart.
    if (v == "07" || v == "08") return 4;
    // One past the last index of the list, so an unknown code selects no layout. The modalities
    // declaracao gives to segment N all have a code of their own and do not get here.
    return 5;
}

// The whole part of the document value's share of the gross revenue in ten-thousandths; no revenue writes zeros.
FieldValue parteReceita(const ContextoRemessa& c) {
    const Money receita = c.montante(col.valor_receita_bruta_acumulada);
    // Leaves before the division, which a revenue of zero would make invalid.
    if (receita.isZero()) return FieldValue("");
    // Multiplied before dividing, so the fraction is not lost, and in 128 bits, because the amount
    // times 10000 could overflow 64. Both amounts are in the same unit, which cancels out: 250.00
    // of 10,000.00 gives 250, written "0250" for 2.50%. One third gives 3333, cut and not rounded.
    const __int128 parte = static_cast<__int128>(c.valores.valorDocumento.units()) * 10000 / receita.units();
    return FieldValue(static_cast<std::int64_t>(parte));
}

// This and the next two helpers hold the fields that several tax layouts keep at the same
// positions, so moving one here moves it in each layout that calls it.
F tipoContribuinte() { return F(24, 24, "tipo_contribuinte", N, {first(1)}, item(col.tipo_contribuinte)); }
F idContribuinte() { return F(25, 38, "id_contribuinte", N, {cnpj, first(14)}, item(col.id_contribuinte)); }
F receita() { return F(20, 23, "codigo_receita_tributo", X, {first(4)}, item(col.codigo_receita_tributo)); }
// Takes the first position and covers eight, the length of a DDMMYYYY date: 120 gives 120-127. The
// layouts differ only in where the dates start.
F campoVencimento(int de) { return F(de, de + 7, "data_vencimento_sem_formato", N, dataDDMMYYYY(col.data_vencimento_sem_formato)); }
F campoPagamento(int de) { return F(de, de + 7, "data_pagamento", N, dataPagamentoDDMMYYYY); }

const B& tributoN() {
    // Five layouts for the same stretch, in the order varianteN counts them; each covers 20-165 in
    // full, with blanks up to the end. The key 18 is the start of the tax code in segmentoN. A new
    // layout needs its code in codigoTributo, its index in varianteN and its place in this list.
    static const B b{
        {R{"INSS (01)", 20, 165, {
             F(20, 23, "codigo_parametro_pag_inss", N, {first(4)}, item(col.codigo_parametro_pag_inss)),
             F(24, 29, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(30, 43, "id_contribuinte", N, {cnpj, first(14)}, item(col.id_contribuinte)),
             F(em::ValorInssN, "valor_pago", Amount, valorPago),
             F(58, 71, "acrescimos", Amount, acrescimos),
             F(72, 85, "zeros", N, "0"),
             F(em::ValorTotalInssN, "valor_documento", Amount, valorDocumento),
             campoPagamento(em::DataPagamentoInssN.from),
             F(108, 165, Blanks),
         }},
         R{"DARF (02)", 20, 165, {
             receita(), tipoContribuinte(), idContribuinte(),
             F(39, 46, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(47, 63, "numero_referencia_tributo", N, {first(17)}, item(col.numero_referencia_tributo)),
             F(64, 77, "valor_pago", Amount, valorPago),
             F(78, 91, "zeros", N, "0"),
             F(92, 105, "acrescimos", Amount, acrescimos),
             F(106, 119, "valor_documento", Amount, valorDocumento),
             campoVencimento(120), campoPagamento(128),
             F(136, 165, Blanks),
         }},
         R{"DARF Simples (03)", 20, 165, {
             receita(), tipoContribuinte(), idContribuinte(),
             F(39, 46, "exercicio", N, {first(8)}, item(col.exercicio)),
             F(47, 55, "valor_receita_bruta_acumulada", Amount, montante(col.valor_receita_bruta_acumulada)),
             F(56, 59, "percentual_receita", N, parteReceita),
             F(60, 63, Blanks),
             F(64, 77, "valor_pago", Amount, valorPago),
             F(78, 91, "MULTA", Amount, montante(col.multa)),
             F(92, 105, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(106, 119, "valor_documento", Amount, valorDocumento),
             campoVencimento(120), campoPagamento(128),
             F(136, 165, Blanks),
         }},
         R{"ICMS (05)", 20, 165, {
             receita(), tipoContribuinte(), idContribuinte(),
             F(39, 50, "inscricao_estadual_tributo", N, {digits, folded, first(12)}, item(col.inscricao_estadual_tributo)),
             F(51, 63, "codigo_divida_ativa", N, {digits, folded, first(13)}, item(col.codigo_divida_ativa)),
             F(64, 69, "exercicio", N, {first(6)}, item(col.exercicio)),
             F(70, 82, "numero_parcela_notificacao", N, {digits, folded, first(13)}, item(col.numero_parcela_notificacao)),
             F(83, 96, "valor_pago", Amount, valorPago),
             F(97, 110, "VALOR_MORA", Amount, montante(col.valor_mora)),
             F(111, 124, "MULTA", Amount, montante(col.multa)),
             F(125, 138, "valor_documento", Amount, valorDocumento),
             campoVencimento(139), campoPagamento(147),
             F(155, 165, Blanks),
         }},
         R{"IPVA, DPVAT (07, 08)", 20, 165, {
             F(20, 23, Blanks), tipoContribuinte(), idContribuinte(),
             F(39, 42, "exercicio", N, {first(4)}, item(col.exercicio)),
             F(43, 51, "renavam", N, {digits, folded, first(9)}, item(col.renavam)),
             F(52, 53, "unidade_federativa", X, {first(2)}, item(col.unidade_federativa)),
             F(54, 58, "codigo_municipio", N, {digits, folded, first(5)}, item(col.codigo_municipio)),
             F(59, 65, "placa", N, {digits, folded, first(7)}, item(col.placa)),
             F(66, 66, "numero_parcela_notificacao", X, {charAt(1)}, item(col.numero_parcela_notificacao)),
             F(67, 80, "valor_documento", Amount, valorDocumento),
             F(81, 94, "deducoes", Amount, deducoes),
             F(95, 108, "valor_total", Amount, valorDocumento),
             campoVencimento(109), campoPagamento(117),
             F(125, 165, Blanks),
         }}},
        {18},
        varianteN};
    return b;
}

R segmentoN() {
    // The code at 18-19 decides which layout fills 20-165, so both must come from the same item.
    // What follows the block is common to the taxes.
    return registro("segmento N", inicio("N"), {
        F(18, 19, "codigo_tributo", N, codigoTributo),
        F(20, 165, "tributo", tributoN()),
        F(em::ContribuinteN, "nome_contribuinte", X, {first(30), upper, folded}, item(col.nome_contribuinte)),
        F(em::DocumentoN, "sequencial_item_pagamento", X, {trimmed}, item(col.sequencial_item_pagamento)),
        F(216, 240, Blanks),
    });
}

// ---- Lot trailers by the family of the lot's last segment, and the file trailer. ----

FieldValue totalLote(const ContextoRemessa& c) { return FieldValue(c.contadores.totalLote); }

// A, B or J: the lot total and eighteen zeros.
R trailerLote() {
    // The blanks are split at 230 so that the O and N trailers can replace everything up to there
    // and keep 231-240.
    return comBanco(cnab240::registrosGenericos().trailerLote, {F(60, 230, Blanks), F(231, 240, Blanks)});
}

R trailerLoteO() {
    // The total at 24-41 stays as in trailerLote, and 42-56 repeats it in a narrower field.
    R r = substitui(trailerLote(), {F(42, 56, "valor_total_lote_2", Amount, totalLote), F(57, 230, Blanks)});
    r.name = "trailer lote O";
    return r;
}

// N: positions 38-51 by the lot's modality.
R trailerLoteN(const char* nome, F campo38) {
    // The totals are fourteen digits wide here, so 24-37 replaces the wider generic amount.
    // campo38 has to cover exactly 38-51, the gap left between its neighbours.
    R r = substitui(trailerLote(), {
        F(24, 37, "valor_total_lote", Amount, totalLote),
        std::move(campo38),
        F(52, 65, "acrescimos_lote", Amount, [](const ContextoRemessa& c) { return FieldValue(c.contadores.acrescimosLote); }),
        F(66, 79, "valor_total_lote_2", Amount, totalLote),
        F(80, 230, Blanks),
    });
    r.name = nome;
    return r;
}

R trailerArquivo() { return comBanco(cnab240::registrosGenericos().trailerArquivo, {F(30, 240, Blanks)}); }

// Each member starts from the builder of the same name. The itau:: prefix is needed, since inside
// the struct the plain name means the member and not the function. declaracao points into this
// object, so it must not be copied or moved away from under it.
struct Registros {
    R headerArquivo = itau::headerArquivo();
    R headerLote = itau::headerLote();
    R segmentoA = itau::segmentoA();
    R segmentoB = itau::segmentoB();
    R segmentoBPix = itau::segmentoBPix();
    R segmentoJ = itau::segmentoJ();
    R segmentoJ52 = itau::segmentoJ52();
    R segmentoJPix = itau::segmentoJPix();
    R segmentoJ52Pix = itau::segmentoJ52Pix();
    R segmentoO = itau::segmentoO();
    R segmentoN = itau::segmentoN();
    R segmentoBTributo = itau::segmentoBTributo();
    R segmentoBIcms = itau::segmentoBIcms();
    R trailerLote = itau::trailerLote();
    R trailerLoteO = itau::trailerLoteO();
    R trailerLoteN = itau::trailerLoteN("trailer lote N", F(38, 51, "zeros", N, "0"));
    // INSS states the lot total a third time at 38-51, where the other taxes have zeros or
    // deductions.
    R trailerLoteNInss = itau::trailerLoteN("trailer lote N (INSS)", F(38, 51, "valor_total_lote_3", Amount, totalLote));
    // "25" and "27" share this trailer, but deducaoDoLote adds deductions for "25" alone, so a lot
    // of "27" shows zero here.
    R trailerLoteNVeiculo = itau::trailerLoteN("trailer lote N (IPVA, DPVAT)", F(38, 51, "deducoes_lote", Amount, [](const ContextoRemessa& c) {
        return FieldValue(c.contadores.deducoesLote);
    }));
    R trailerArquivo = itau::trailerArquivo();
};

}  // namespace

const DeclaracaoLotes& declaracao() {
    // Declared before d, which stores addresses of its members. Both are static, so the pointers
    // hold until the program ends.
    static const Registros r;
    // An entry with a trailerLote of its own uses that one; the lots of segments A, B and J have
    // none and fall back to the general trailer. A new modality needs an entry here and, if it is
    // a credit, its code in kCredito as well.
    static const DeclaracaoLotes d{
        .tag = "/*PRG #7990*/",
        .regra = RegraValores::PagForIntegral,
        .headerArquivo = &r.headerArquivo,
        .headerLote = &r.headerLote,
        .trailerLote = &r.trailerLote,
        .trailerArquivo = &r.trailerArquivo,
        .modalidades = {
            {.codigos = {"01", "02", "03", "05", "06", "07", "10", "41", "43", "60"},
             .segmentos = {{&r.segmentoA}, {&r.segmentoB}}},
            {.codigos = {"45"}, .segmentos = {{&r.segmentoA}, {&r.segmentoBPix}}},
            {.codigos = {"47"}, .segmentos = {{&r.segmentoA}, {&r.segmentoB}, {&r.segmentoJPix}, {&r.segmentoJ52Pix}}},
            {.codigos = {"30", "31"}, .segmentos = {{&r.segmentoJ}, {&r.segmentoJ52}}},
            {.codigos = {"13", "19", "28"}, .segmentos = {{&r.segmentoO}}, .trailerLote = &r.trailerLoteO},
            {.codigos = {"17"}, .segmentos = {{&r.segmentoN}, {&r.segmentoBTributo}}, .trailerLote = &r.trailerLoteNInss},
            {.codigos = {"16", "18"}, .segmentos = {{&r.segmentoN}, {&r.segmentoBTributo}}, .trailerLote = &r.trailerLoteN},
            {.codigos = {"22"}, .segmentos = {{&r.segmentoN}, {&r.segmentoBIcms}}, .trailerLote = &r.trailerLoteN},
            {.codigos = {"25", "27"}, .segmentos = {{&r.segmentoN}, {&r.segmentoBTributo}},
             .trailerLote = &r.trailerLoteNVeiculo},
        },
        .consulta = {.modalidade = "  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ",
                     .finalidade = "WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC",
                     .semFinalidade = "WHERE V.FINALIDADE_DOC is null ",
                     .finalidadePrimeiro = true},
        .verifica = VerificaLancamentoServicoLinha,
        .valorDoLote = [](const ContextoRemessa& c) {
            // With 1,030.00 paid on a document of 1,000.00, modality "01" adds 1,030.00 to its lot
            // and "30" adds 1,000.00. "47" counts as a credit although it also writes J records.
            return UmaDe(c.lote.modalidade, kCredito) ? c.valores.valorPago : c.valores.valorDocumento;
        },
        .valorGerado = [](const ContextoRemessa& c) { return c.valores.valorPago; },
        .acrescimoDoLote = [](const ContextoRemessa& c) {
            // Exactly the modalities written with segment N, whose trailers are the ones with a
            // field for this sum, at 52-65.
            return UmaDe(c.lote.modalidade, {"16", "17", "18", "22", "25", "27"}) ? c.valores.acrescimos : Money();
        },
        .deducaoDoLote = [](const ContextoRemessa& c) {
            // Ends up at 38-51 of the vehicle trailer; the other lots add nothing.
            return c.lote.modalidade == "25" ? c.valores.deducoes : Money();
        },
        .confereValor = true,
        .verificaDocumento = true,
        .modalidadeDepois = true,
        .logSemBranco = true,
        .camposValorLote = {"valor_documento", "valor_pagamento"},
    };
    return d;
}

}  // namespace itau

}  // namespace darvo::fin
