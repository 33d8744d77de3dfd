// Bradesco CNAB 240 remittance: what differs from the CNAB 240 layout, stated over its records.
#include "remittance/U_GeraPagamentoEletronicoBradescoCNAB240.h"

#include "frame/CamposCNAB240.h"
#include "frame/Rotinas.h"
#include "remittance/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin::bradescocnab240 {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;
using cnab240::comBanco;
using cnab240::substitui;

namespace {

// Text, because it is stamped into the records by comBanco; camara compares the payee's bank as a
// number instead.
constexpr const char* kBanco = "237";

// These two modalities get clearing "009" in camara, and that code, once written, is what empties
// the account and opens the message field in segment A.
bool pix(const ContextoRemessa& c) { return UmaDe(c.modalidade, {"45", "47"}); }

// The company's reference of a payment; a tracked slip (30) is known by its tracking code.
FieldValue referencia(const ContextoRemessa& c) {
    // The tracking code loses its spaces here; other modalities use the reference common to the
    // CNAB 240 layouts. Segments A, J, N and O all take their reference from this function.
    if (c.modalidade == "30") return FieldValue(TiraEspacos(c.s(col.codigo_rastreamento)));
    return referenciaItem(c);
}

// The clearing the payment goes through, by the modality and whether the payee banks at 237.
FieldValue camara(const ContextoRemessa& c) {
    const std::string& m = c.modalidade;
    // This test must come first: a PIX payment to a payee at 237 still needs "009", since
    // variantePix reads that code to choose the layout of 21-43 and 178-217.
    if (pix(c)) return FieldValue("009");
    if (NumeroBanco(c.s(col.codigo_banco_fornecedor)) == 237) return FieldValue("000");
    // Only payees at other banks get this far. Modality 03 to bank 341 gives "700" and 41 gives
    // "018", while either one to bank 237 has already returned "000".
    if (m == "03") return FieldValue("700");
    if (UmaDe(m, {"41", "43", "44"})) return FieldValue("018");
    return FieldValue("000");
}

// The purpose, zero-filled to its width, in the modalities that carry it there; blanks in the others.
ValueOf<ContextoRemessa> finalidadeEm(std::initializer_list<const char*> modalidades, int largura) {
    // The modalities are copied into a vector that the lambda owns, because the array behind an
    // initializer_list does not outlive the call, whereas the returned function runs when records
    // are written.
    std::vector<std::string> m(modalidades.begin(), modalidades.end());
    return [m, largura](const ContextoRemessa& c) {
        if (std::find(m.begin(), m.end(), c.modalidade) == m.end()) return FieldValue("");
        return FieldValue(CompletaZeros(c.s(col.finalidade_doc), largura));
    };
}

// Positions 21-43 and 178-217 of a segment A: a PIX payment (clearing "009" at 18-20) has no account.
std::size_t variantePix(const BlockKeys& k) { return k[0] == "009" ? 1 : 0; }

const B& contaFavorecido() {
    // The ordinary variant borrows fields 21-43 from the generic segment A, so a change there is
    // followed here. The key is the clearing code starting at 18, written by camara.
    static const B b{
        {R{"conta", 21, 43, cnab240::campos(cnab240::registrosGenericos().segmentoA, 21, 43)},
         R{"pix (45, 47)", 21, 43, {F(21, 43, Blanks)}}},
        {18},
        variantePix};
    return b;
}

const B& informacaoPix() {
    // It shares key and chooser with contaFavorecido, so both switch together: with "009" the
    // account is blank and the message is written; with another code it is the reverse.
    static const B b{{R{"sem informacao", 178, 217, {F(178, 217, Blanks)}},
                      R{"pix (45, 47)", 178, 217, {F(178, 217, "INFORMACAO_PIX", X, item(col.informacao_pix))}}},
                     {18},
                     variantePix};
    return b;
}

// The records are held by value and declaracao keeps pointers to them, so the one instance in
// registros() must stay where it is. The designated initializers that fill it have to follow this
// order of members.
struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoB, segmentoBChave, segmentoBQrCode, segmentoJ, segmentoJ52,
        segmentoJQrCode, segmentoJ52QrCode, segmentoN, segmentoNDarj, segmentoNGare, segmentoO, segmentoW,
        trailerLote, trailerArquivo;
};

// Positions 63-226 of a PIX segment B: the payer's message and the key.
std::vector<F> chaveB(std::vector<F> antes) {
    // The caller passes the field that sets its variant apart, the key type at 15-17 for 45 or the
    // QR code at 33-62 for 47, and the common tail up to 240 is added after it.
    antes.push_back(F(63, 127, "INFORMACAO_PIX", X, item(col.informacao_pix)));
    antes.push_back(F(128, 226, "CHAVE_PIX", X, item(col.chave_pix)));
    antes.push_back(F(227, 240, Blanks));
    return antes;
}

const Registros& registros() {
    // The lambda runs once, on first use. The plain B, J and J-52 are built first and the PIX
    // variants derive from them, so a change to a plain record also reaches its variants.
    static const Registros r = [] {
        const cnab240::Registros& g = cnab240::registrosGenericos();
        const F ref74(74, 93, "referencia_item", X, referencia);
        const R b = comBanco(substitui(g.segmentoB, {F(227, 240, Blanks)}), kBanco);
        const R j = comBanco(substitui(g.segmentoJ, {F(183, 202, "referencia_item", X, referencia)}), kBanco);
        const R j52 = comBanco(g.segmentoJ52, kBanco);
        R bChave = substitui(b, chaveB({F(15, 17, "TIPO_CHAVE", X, item(col.tipo_chave))}));
        bChave.name = "segmento B (pix 45)";
        R bQr = substitui(b, chaveB({F(33, 62, "PIX_QRCODE", X, item(col.pix_qrcode))}));
        bQr.name = "segmento B (pix qrcode 47)";
        // A QR-code payment has no barcode, so 18-61 carries zero; the code itself travels in the
        // J-52 that follows.
        R jQr = substitui(j, {F(18, 61, "codigo_barras", N, "0")});
        jQr.name = "segmento J (pix qrcode 47)";
        // The widths differ from segment B: here the QR code has 79 positions and the key 30,
        // there 30 and 99.
        R j52Qr = substitui(j52, {F(16, 17, "codigo_movimento", N, "01"),
                                  F(132, 210, "PIX_QRCODE", X, item(col.pix_qrcode)),
                                  F(211, 240, "CHAVE_PIX", X, item(col.chave_pix))});
        j52Qr.name = "segmento J-52 (pix qrcode 47)";
        return Registros{
            .headerArquivo = comBanco(substitui(g.headerArquivo, {F(103, 132, "BANCO", X, "BANCO BRADESCO"),
                                                                  F(164, 166, "versao_arquivo", N, "089"),
                                                                  F(167, 171, "densidade_gravacao", N, "01600")}),
                                      kBanco),
            .headerLote = comBanco(
                substitui(g.headerLote, {F(33, 52, "codigo_convenio_pagamento", X, {first(9)},
                                           valores::parametro("codigo_convenio_pagamento")),
                                         F(223, 224, "forma_lancamento", X, "01")}),
                kBanco),
            .segmentoA = comBanco(
                substitui(g.segmentoA, {F(18, 20, "codigo_camara", N, camara), F(21, 43, "conta", contaFavorecido()),
                                        ref74, F(178, 217, "informacao_pix", informacaoPix()),
                                        F(218, 219, "finalidade_doc (03)", X, finalidadeEm({"03"}, 2)),
                                        F(220, 224, "finalidade_doc (41, 43, 44)", X, finalidadeEm({"41", "43", "44"}, 5)),
                                        F(225, 226, "tipo_conta", X, [](const ContextoRemessa& c) {
                                            // These are the modalities whose purpose is written
                                            // just before, at 218-219 or 220-224; in the others
                                            // the field is left empty.
                                            if (!UmaDe(c.modalidade, {"03", "41", "43", "44"})) return FieldValue("");
                                            const std::string t = TiraEspacos(c.s(col.tipo_conta_titulo_pagar));
                                            // Types "02" and "12" give "PP"; any other, an empty
                                            // one included, gives "CC".
                                            return FieldValue(t == "02" || t == "12" ? "PP" : "CC");
                                        })}),
                kBanco),
            .segmentoB = b,
            .segmentoBChave = bChave,
            .segmentoBQrCode = bQr,
            .segmentoJ = j,
            .segmentoJ52 = j52,
            .segmentoJQrCode = jQr,
            .segmentoJ52QrCode = j52Qr,
            .segmentoN = comBanco(substitui(g.segmentoN, {F(campos240::DocumentoN, "referencia_item", X, referencia)}), kBanco),
            .segmentoNDarj = comBanco(substitui(g.segmentoNDarj, {F(campos240::DocumentoN, "referencia_item", X, referencia)}), kBanco),
            .segmentoNGare = comBanco(substitui(g.segmentoNGare, {F(campos240::DocumentoN, "referencia_item", X, referencia)}), kBanco),
            .segmentoO = comBanco(substitui(g.segmentoO, {F(campos240::DocumentoO, "referencia_item", X, referencia)}), kBanco),
            .segmentoW = comBanco(g.segmentoWGuia, kBanco),
            .trailerLote = comBanco(g.trailerLote, kBanco),
            .trailerArquivo = comBanco(g.trailerArquivo, kBanco),
        };
    }();
    return r;
}

void verifica(const ContextoRemessa& c, const Verificacao& v) {
    // The list matches the modalities that write an account type in segment A, so the two should
    // change together.
    v.documentosBradesco(c.modalidade, {"03", "41", "43", "44"});
}

// Decides whether a modality 11 item gets a segment W after its O: only when pagamento_fgts reads
// as the number 1.
bool fgts(const ContextoRemessa& c) { return NumeroBanco(c.s(col.pagamento_fgts)) == 1; }

}  // namespace

const DeclaracaoLotes& declaracao() {
    static const DeclaracaoLotes d = [] {
        const Registros& r = registros();
        // This is a copy of the generic declaration, so what is not reassigned below keeps its
        // generic value and the shared one is left untouched.
        DeclaracaoLotes out = cnab240::declaracao();
        out.headerArquivo = &r.headerArquivo;
        out.headerLote = &r.headerLote;
        out.trailerLote = &r.trailerLote;
        out.trailerArquivo = &r.trailerArquivo;
        // Each entry ties modalities to a lot version and to the segments of an item, in writing
        // order. Modality 47 produces four records, A, B, J and J-52, while 45 stops at its own B.
        out.modalidades = {
            {.codigos = {"01", "02", "03", "41", "43", "44"}, .versao = "045",
             .segmentos = {{&r.segmentoA}, {&r.segmentoB}}},
            {.codigos = {"45"}, .versao = "045", .segmentos = {{&r.segmentoA}, {&r.segmentoBChave}}},
            {.codigos = {"30", "31"}, .versao = "040", .segmentos = {{&r.segmentoJ}, {&r.segmentoJ52}}},
            {.codigos = {"11"}, .versao = "012", .segmentos = {{&r.segmentoO}, {&r.segmentoW, fgts}}},
            {.codigos = {"16", "17", "18"}, .versao = "012", .segmentos = {{&r.segmentoN}}},
            {.codigos = {"21"}, .versao = "012", .segmentos = {{&r.segmentoNDarj}}},
            {.codigos = {"22", "23", "24"}, .versao = "012", .segmentos = {{&r.segmentoNGare}}},
            // Last: a dump tells a written J or J-52 by the first record that fits it.
            {.codigos = {"47"}, .versao = "045",
             .segmentos = {{&r.segmentoA}, {&r.segmentoBQrCode}, {&r.segmentoJQrCode}, {&r.segmentoJ52QrCode}}},
        };
        out.verifica = verifica;
        return out;
    }();
    return d;
}

}  // namespace darvo::fin::bradescocnab240
