// Citibank remittance: its check of the cashier's cheque, and its two records. A payee whose account is at
// Citibank itself is paid by account (434-445) instead of by bank, agency and account (313-338). Writing them is
// the flat writer's (EscritorPlano); the run is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"

#include <string>
#include <string_view>

#include "platform/values/datetime.h"
#include "remittance/Remessa.h"
#include "remittance/Verificacoes.h"

namespace darvo::fin::citibank {

namespace {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;

const char* const kTag = "/*PRG #7977*/";

// ---- The layout's own rules. ----

bool contaNoCitibank(const ContextoRemessa& c) { return NumeroBanco(c.s(col.codigo_banco_fornecedor)) == 745; }

// A column written only for a payee at another bank (zeros for one at Citibank), and the reverse.
Valor outroBanco(Coluna coluna) {
    return [coluna](const ContextoRemessa& c) { return contaNoCitibank(c) ? FieldValue("") : c.texto(coluna); };
}
Valor noCitibank(Coluna coluna) {
    return [coluna](const ContextoRemessa& c) { return contaNoCitibank(c) ? c.texto(coluna) : FieldValue(""); };
}

// A cashier's cheque ("073") is drawn at a branch of the bank: without it the cheque has nowhere to be issued.
void verifica(const ContextoRemessa& c, const Verificacao& v) {
    if (c.titulo && c.modalidade == "073" && c.vazio(col.codigo_filial))
        v.falha("Na Modalidade (Cheque Administrativo) deve ser informado a \"Filial de Destino\"!");
}

// Every item is one PAY record whatever its modality; only a blank one is refused.
bool escreveModalidade(std::string_view) { return true; }

// ---- The records. ----

const R& pagamento() {
    static const R r{"PAY", 1, 600, {
        F(1, 3, "tipo_registro", X, "PAY"),
        F(4, 6, "servico", N, "076"),
        F(7, 16, "numero_conta", N, {first(10)}, parametro("numero_conta")),
        F(17, 22, "data_pagamento", N,
          [](const ContextoRemessa& c) { return FieldValue(formatDateTime("yymmdd", c.dataPagamento)); }),
        F(23, 25, "codigo_compensacao", N, {first(3)}, item(col.codigo_compensacao)),
        F(26, 40, "sequencial_item_pagamento", N, {trimmed}, item(col.sequencial_item_pagamento)),
        F(41, 48, "sequencia", N, sequencia),
        F(49, 62, "cnpj_favorecido", N, {cnpj, first(14)}, item(col.cnpj_favorecido)),
        F(63, 65, "moeda", X, "BRL"),
        F(66, 75, Blanks),
        F(76, 90, "valor_nominal", Cents, valorDocumento),
        F(91, 96, "zeros", N, "000000"),
        F(97, 156, Blanks),
        F(157, 162, "zeros", N, "000000"),
        F(163, 164, "Tipo_Documento", N, {trimmed}, item(col.tipo_documento)),
        F(165, 166, "fixo", N, "01"),
        F(167, 246, "razao_social_favorecido", X, {first(80), upper, folded}, item(col.razao_social_favorecido)),
        F(247, 276, "endereco_fornecedor", X, {first(30), upper, folded}, item(col.endereco_fornecedor)),
        F(277, 291, "cidade_fornecedor", X, {first(15), upper, folded}, item(col.cidade_fornecedor)),
        F(292, 293, "uf_fornecedor", X, {first(2), upper, folded}, item(col.uf_fornecedor)),
        F(294, 301, "cep_fornecedor", N, {digits8, first(8)}, item(col.cep_fornecedor)),
        F(302, 312, "zeros", N, "00000000000"),
        F(313, 315, "codigo_banco_fornecedor", N, {first(3)}, outroBanco(col.codigo_banco_fornecedor)),
        F(316, 319, "codigo_agencia_fornecedor", N, {first(4)}, outroBanco(col.codigo_agencia_fornecedor)),
        F(320, 323, Blanks),
        F(324, 338, "conta_corrente", N, {first(15)}, outroBanco(col.conta_corrente)),
        F(339, 339, Blanks),
        F(340, 341, "fixo", N, "01"),
        F(342, 388, Blanks),
        F(389, 433, "zeros", N, "000000000000000000000000000000000000000000000"),
        F(434, 443, "conta_corrente_citibank", N, {first(10)}, noCitibank(col.conta_corrente)),
        F(444, 445, "conta_citibank", N,
          [](const ContextoRemessa& c) { return FieldValue(contaNoCitibank(c) ? "01" : "00"); }),
        F(446, 448, "codigo_filial", N, {first(3)}, item(col.codigo_filial)),
        F(449, 498, "linha_digitavel_boleto", N, {first(50)}, item(col.linha_digitavel_boleto)),
        F(499, 600, Blanks),
    }};
    return r;
}

// The payments counted by the items query, written twice; the amount is the run's total of paid values.
const R& trailer() {
    static const R r{"TRL", 1, 100, {
        F(1, 3, "tipo_registro", X, "TRL"),
        F(4, 18, "qtd_pagamentos", N, {first(15)}, item(col.qtd_pagamentos)),
        F(19, 33, "valor_gerado", Cents, [](const ContextoRemessa& c) { return FieldValue(c.contadores.valorGerado); }),
        F(34, 48, "zeros", N, "000000000000000"),
        F(49, 63, "qtd_pagamentos", N, {first(15)}, item(col.qtd_pagamentos)),
        F(64, 100, Blanks),
    }};
    return r;
}

}  // namespace

const DeclaracaoPlano& declaracao() {
    static const DeclaracaoPlano d{
        .tag = kTag,
        .regra = RegraValores::PagForIntegral,
        .detalhes = {{{}, &pagamento()}},
        .trailer = &trailer(),
        .escreveModalidade = escreveModalidade,
        .verifica = verifica,
        .modalidadeDepois = true,
        .contaControle = true,
        .camposValor = {},
    };
    return d;
}

}  // namespace darvo::fin::citibank
