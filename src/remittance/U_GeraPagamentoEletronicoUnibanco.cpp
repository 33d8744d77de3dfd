// Unibanco's remittance: its checks, its control number and its records. Writing them is the flat writer's
// (EscritorPlano); the run is the common pipeline (Remessa).
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "frame/Rotinas.h"
#include "platform/db/query.h"
#include "platform/text/utf8.h"
#include "remittance/Remessa.h"

namespace darvo::fin::unibanco {

using namespace darvo::fin::pictures;
using namespace darvo::fin::valores;

namespace {

// An SQL comment, so it changes nothing in the result of the query it is put into. NumeroControle
// writes it straight after SELECT, and declaracao passes the same text on as its tag.
const char* const kTag = "/*PRG #7968*/";
constexpr std::int64_t kUnibanco = 409;

// ---- The layout's own rules. ----

bool outroBanco(const ContextoRemessa& c) { return NumeroBanco(c.s(col.codigo_banco_fornecedor)) != kUnibanco; }
// A lone "." counts as no value, as does text that is empty once trimmed. It is for columns where
// a point may stand in for a missing number.
bool vazioOuPonto(const ContextoRemessa& c, Coluna coluna) {
    const std::string v = c.aparado(coluna);
    return v.empty() || v == ".";
}

// Checks one item by its modality. A failure is logged against the item and the checks go on, so
// one item can collect several messages. Without a title nothing is checked, and modalities 01,
// 05, 06 and 07 have no rule here.
void verifica(const ContextoRemessa& c, const Verificacao&) {
    if (!c.titulo) return;
    const std::string& m = c.modalidade;
    auto falha = [&c](const std::string& mensagem) { c.remessa.logItem(mensagem); };
    // Shared by modalities 02, 03 and 04, the ones that demand an account at bank 409.
    const std::string bancoUnibanco =
        "Para esta modalidade " + c.s(col.descricao_modalidade) + " o banco do favorecido deve ser 409-Unibanco!";
    if (m == "02") {
        if (outroBanco(c)) falha(bancoUnibanco);
        // An unreadable chamber is no DOC or TED.
        const auto camara = NumeroBanco(c.s(col.codigo_compensacao));
        // The test for a missing value must stay first, since the comparisons after it read the
        // number. Chambers 5 and 7 pass; 18, for instance, is logged.
        if (!camara || (*camara != 5 && *camara != 7))
            falha("Para esta modalidade " + c.s(col.descricao_modalidade) +
                  " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!");
    }
    if (m == "03") {
        if (outroBanco(c)) falha(bancoUnibanco);
        // This number fills positions 220-234 of ordemCredito, where the other credits carry the
        // title's own number.
        if (vazioOuPonto(c, col.numero_titulo_banco))
            falha("É necessário informar o N° da OC no campo \"N° titulo banco\" no cadastro de titulos à pagar!");
    }
    if (m == "04" && outroBanco(c)) falha(bancoUnibanco);
    // Both slip records carry this number: boletoUnibanco at 73-83, boletoOutroBanco at 197-216.
    if ((m == "30" || m == "31") && vazioOuPonto(c, col.nosso_numero))
        falha("É necessário informar o \"Nosso Número\" na modalidade de pagamento!");
    if (m == "30") {
        const std::string livre = c.s(col.campo_livre);
        // The two tests exclude each other, so an empty free field gives only the first message. A
        // free field beginning with "5" is refused under this modality and has to be paid as
        // modality 03's kind of order instead.
        if (livre.empty())
            falha("É necessário informar o \"Campo Livre\"(25 posições) na modalidade de pagamento!");
        else if (TiraEspacos(utf8::substr(livre, 0, 1)) == "5")
            falha("Este boleto deve ser pago com a modalidade \"OCT / Cobrança Especial\" pois é uma cobrança sem "
                  "registro!");
    }
    if (m == "31") {
        // Logs one message for each column found empty, so a slip lacking three of them gets three
        // lines.
        auto exige = [&](Coluna coluna, const char* campo) {
            if (c.vazio(coluna))
                falha(std::string("É necessário informar o \"") + campo + "\" na modalidade de pagamento!");
        };
        // These five columns are the variable parts of the bar code that boletoOutroBanco lays out
        // at 125-168. A column added to that stretch of the record needs its check here too.
        exige(col.codigo_banco_fornecedor, "Código Banco Favorecido");
        exige(col.digito_codigo_barra, "Dígito do Código de Barra");
        exige(col.fator_vencimento, "Fator de Vencimento");
        exige(col.campo_livre, "Campo Livre");
        exige(col.valor_documento, "Valor Documento");
    }
}

// Serves in declaracao as both the generated and the expected value, so the two agree for an item
// by construction.
Money documento(const ContextoRemessa& c) { return c.valores.valorDocumento; }

// Dates of six digits.
FieldValue pagamentoDDMMAA(const ContextoRemessa& c) { return FieldValue(formatDateTime("ddmmyy", c.dataPagamento)); }

// The eight-digit CEP of the supplier.
std::string cep8(const ContextoRemessa& c) { return NumeroZeros8(c.s(col.cep_fornecedor)); }
// The CEP is split over the record: its last three digits go to 30-32, and its first five to
// 172-176 through endereco. For "01310200" this gives "200".
FieldValue sufixoCep(const ContextoRemessa& c) { return FieldValue(utf8::substr(cep8(c), 5, 3)); }

// Only a trimmed "F" gives "01"; any other value, an empty one included, gives "02".
FieldValue tipoPessoaFavorecido(const ContextoRemessa& c) {
    return FieldValue(c.aparado(col.tipo_pessoa_favorecido) != "F" ? "02" : "01");
}

// A one-character account digit is the digit; of two, the second is, and the first goes with the account.
bool digitoDuplo(const ContextoRemessa& c) { return utf8::length(c.aparado(col.digito_conta_corrente)) >= 2; }
// Works as a pair with digitoConta01, both deciding through digitoDuplo. With account "123456789"
// and digit "01", this gives "1234567890" and the other gives "1". With the single digit "5", the
// account's first ten characters stand alone and the other gives "5". Changing the test in one of
// them would lose or repeat a digit.
FieldValue contaCom01(const ContextoRemessa& c) {
    const std::string conta = c.s(col.conta_corrente);
    if (!digitoDuplo(c)) return FieldValue(utf8::substr(conta, 0, 10));
    return FieldValue(CompletaZeros(utf8::substr(conta, 0, 9), 9) + utf8::substr(c.s(col.digito_conta_corrente), 0, 1));
}
// The start index is 1 for a two-character digit, because contaCom01 has already taken the first
// character, and 0 otherwise.
FieldValue digitoConta01(const ContextoRemessa& c) {
    return FieldValue(utf8::substr(c.aparado(col.digito_conta_corrente), digitoDuplo(c) ? 1 : 0, 1));
}

// ---- The control number. ----

FieldValue controle(const ContextoRemessa& c, const std::string& favorecido) {
    // The value enters in cents, thirteen digits wide, so 1,500.00 counts as 150000. The
    // multiplier is the first character of the compensation code, the same one that operacao
    // writes at position 53. If that code is empty the multiplier becomes "0", and the whole
    // product is zero.
    const std::string valor = CompletaZeros(std::to_string(c.valores.valorDocumento.cents()), 13);
    const std::string tipo = CompletaZeros(utf8::substr(c.s(col.codigo_compensacao), 0, 1), 1);
    return FieldValue(NumeroControle(favorecido, valor, tipo));
}

// The favoured-party number of most credits: positions 33-50 of the record, as written.
std::string posicoes33a50(const R& registro, const ContextoRemessa& c) {
    // Renders the fields again instead of reading the finished line, so the control number follows
    // whatever the record puts there. Only fields lying wholly inside 33-50 count; one that
    // crossed either edge would drop out and shorten the number. The control number itself, at
    // 263-280, is outside the range, so rendering it does not call itself.
    std::string texto;
    for (const F& f : registro.fields)
        if (f.from >= 33 && f.to <= 50) f.append(c, texto);
    return texto;
}

// ---- The records. ----

std::vector<F> juntos(std::initializer_list<std::vector<F>> partes) {
    // The parts are appended in the order given, with no sorting, so each record lists its parts
    // by ascending position.
    std::vector<F> out;
    for (const std::vector<F>& p : partes) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 1-12 of every type "2" detail: the paying account.
std::vector<F> contaPagadora() {
    // The eight records that begin with this part are of type "2". The bank's own slip is of type
    // "1" and builds its account fields itself.
    return {
        F(1, 1, "tipo_registro", N, "2"),
        F(2, 5, "codigo_agencia", N, {first(4)}, parametro("codigo_agencia")),
        F(6, 11, "numero_conta", N, {first(6)}, parametro("numero_conta")),
        F(12, 12, "digito_conta", N, {first(1)}, parametro("digito_conta")),
    };
}

// 51-67: "4", "0", the operation type, the service (or a constant) and the document value.
std::vector<F> operacao(bool servicoZero = false) {
    // Position 53 holds the digit that controle multiplies by, so both must go on reading the same
    // column. Only ordemCredito asks for the constant service "0"; the others take the first
    // character of the purpose.
    return {
        F(51, 51, "constante_4", N, "4"),
        F(52, 52, "constante_0", N, "0"),
        F(53, 53, "tipo_operacao", N, {first(1)}, item(col.codigo_compensacao)),
        servicoZero ? F(54, 54, "servico", N, "0") : F(54, 54, "servico", N, {first(1)}, item(col.finalidade_doc)),
        F(55, 67, "valor_documento", Amount, valores::valorDocumento),
    };
}

// The tax records do not use this part: they need 68 for a type digit and 69-82 for the taxpayer's
// number, and carry the same reference at 248 through referencia248.
std::vector<F> referencia68() {
    return {F(68, 82, "sequencial_item_pagamento", N, {trimmed}, item(col.sequencial_item_pagamento))};
}

// 83-94: today and the payment date.
std::vector<F> datas() {
    return {F(83, 88, "data_geracao", N, hoje("ddmmyy")), F(89, 94, "data_pagamento", N, pagamentoDDMMAA)};
}

// The width given must match the span, as it does in the calls here: 125 to 154 goes with 30.
F nome(int de, int ate, const char* campo, Coluna coluna, int largura) {
    return F(de, ate, campo, X, {first(largura), upper, folded}, item(coluna));
}

// 33-50 of a credit: bank, agency and a ten-digit account (or zeros).
std::vector<F> bancoAgencia() {
    // Covers 33-40 only; the caller must fill 41-50. Whatever stands here also enters the control
    // number through posicoes33a50, so a change of format changes 263-280 as well.
    return {
        F(33, 36, "codigo_banco_fornecedor", N, {first(4)}, item(col.codigo_banco_fornecedor)),
        F(37, 40, "codigo_agencia_fornecedor", N, {first(4)}, item(col.codigo_agencia_fornecedor)),
    };
}

// 125-176: the supplier's address.
std::vector<F> endereco() {
    // Holds only the first five digits of the CEP. The records that use this part also carry
    // sufixoCep at 30-32, so the eight digits are all in the record.
    return {
        nome(125, 154, "endereco_fornecedor", col.endereco_fornecedor, 30),
        nome(155, 169, "cidade_fornecedor", col.cidade_fornecedor, 15),
        nome(170, 171, "uf_fornecedor", col.uf_fornecedor, 2),
        F(172, 176, "cep_fornecedor", N, {digits8, first(5)}, item(col.cep_fornecedor)),
    };
}

F numeroTitulo() { return F(220, 234, "numero_titulo", X, {upper, folded, first(15)}, item(col.numero_titulo)); }

// 281-296: the favoured party's kind and CNPJ or CPF.
std::vector<F> inscricaoFavorecido() {
    // Used by three of the four credit records. ordemCredito has its item reference from 281 on
    // instead.
    return {
        F(281, 282, "tipo_inscricao_favorecido", N, tipoPessoaFavorecido),
        F(283, 296, "cnpj_favorecido", N, {cnpj, first(14)}, item(col.cnpj_favorecido)),
    };
}

// 235-262 of the slips and credits: "14", the variant's middle, zeros or a reference, "01" and what ends it.
F quatorze() { return F(235, 236, "constante_14", N, "14"); }
F zeros248() { return F(248, 258, "zeros", N, "00000000000"); }
F zeroUm() { return F(259, 260, "constante_01", N, "01"); }

// 248-280 of the credits: zeros, "01", "0" (or a blank) and a blank, and the control number of the record's
// positions 33-50; a credit with address leaves its number to a DARF Simples after it.
std::vector<F> controleCredito(const R& (*registro)(), bool zero261, bool lembra = false) {
    // The flags cover what differs between the credits: zero261 picks "0" or a blank at 261, and
    // lembra keeps the favoured-party number for a later record. Only creditoEndereco sets lembra.
    return {
        zeros248(),
        zeroUm(),
        zero261 ? F(261, 261, "constante_0", N, "0") : F(261, 261, Blanks),
        F(262, 262, Blanks),
        F(263, 280, "numero_controle", N,
          [registro, lembra](const ContextoRemessa& c) {
              // The record is passed as a function and called only when the field is written.
              // Calling it while the list is being built would re-enter the initialization of that
              // record's own static, which C++ leaves undefined.
              std::string favorecido = posicoes33a50(registro(), c);
              // darfSimples reads this value, so what it gets depends on the order in which the
              // items are written. Each "01" record replaces the one kept before.
              if (lembra) c.memoria = favorecido;
              return controle(c, favorecido);
          }),
    };
}

const R& header() {
    // Like the other records, it is built on the first call and lives until the program ends,
    // which lets declaracao hold its address. Its sequence is the constant "000001", as the header
    // is the first record.
    static const R r{"header", 1, 320, {
        F(1, 1, "tipo_registro", N, "0"),
        F(2, 2, "operacao", N, "1"),
        F(3, 9, "literal_remessa", X, "REMESSA"),
        F(10, 11, "codigo_servico", N, "08"),
        F(12, 25, "literal_servico", X, "CONTAS A PAGAR"),
        F(26, 29, "codigo_agencia", N, {first(4)}, parametro("codigo_agencia")),
        F(30, 35, "numero_conta", N, {first(6)}, parametro("numero_conta")),
        F(36, 36, "digito_conta", N, {first(1)}, parametro("digito_conta")),
        F(37, 66, "razao_social_empresa", X, {first(30), upper, folded}, parametro("razao_social_empresa")),
        F(67, 84, "banco", X, "409UNIBANCO"),
        F(85, 90, "data_geracao", N, hoje("ddmmyy")),
        F(91, 314, Blanks),
        F(315, 320, "sequencia", N, "000001"),
    }};
    return r;
}

// Positions 2-12 of a slip of the bank itself, three times over: agency, account and its digit.
FieldValue contaPagadoraInteira(const ContextoRemessa& c) {
    // Each part is cut and filled to its own width before joining, 4 + 6 + 1 = 11. Without that, a
    // short agency would shift the account and its digit. Agency "1234", account "567890" and
    // digit "1" give "12345678901".
    return FieldValue(CompletaZeros(utf8::substr(c.parametro("codigo_agencia"), 0, 4), 4) +
                      CompletaZeros(utf8::substr(c.parametro("numero_conta"), 0, 6), 6) +
                      CompletaZeros(utf8::substr(c.parametro("digito_conta"), 0, 1), 1));
}

const R& boletoUnibanco() {
    // The one detail of type "1", and the one without a control number. It carries two document
    // values: 90-102 comes from the title's column, 142-154 from the item's computed values, with
    // deductions and additions on either side of the latter.
    static const R r{"boleto unibanco (30)", 1, 320, {
        F(1, 1, "tipo_registro", N, "1"),
        F(2, 12, "conta_pagadora", N, contaPagadoraInteira),
        F(13, 23, "conta_pagadora", N, contaPagadoraInteira),
        F(24, 34, "conta_pagadora", N, contaPagadoraInteira),
        F(35, 36, "constante_01", N, "01"),
        F(37, 43, Blanks),
        F(44, 68, "sequencial_item_pagamento", N, {trimmed}, item(col.sequencial_item_pagamento)),
        F(69, 70, "constante_14", N, "14"),
        F(71, 72, "constante_01", N, "01"),
        F(73, 83, "nosso_numero", N, {first(11)}, item(col.nosso_numero)),
        F(84, 89, "data_pagamento", N, pagamentoDDMMAA),
        F(90, 102, "valor_documento_titulo", Amount, montante(col.valor_documento)),
        F(103, 115, "valor_mora", Amount, montante(col.valor_mora)),
        F(116, 128, "zeros", N, "0000000000000"),
        F(129, 141, "deducoes", Amount, deducoes),
        F(142, 154, "valor_documento", Amount, valores::valorDocumento),
        F(155, 167, "acrescimos", Amount, acrescimos),
        F(168, 314, Blanks),
        F(315, 320, "sequencia", N, sequencia),
    }};
    return r;
}

const R& boletoOutroBanco() {
    // Positions 125-168 are the 44 of the slip's bar code: bank 3, currency 1, check digit 1, due
    // factor 4, value 10 and free field 25. The value there is the title's column, while 55-67
    // carries the computed document value. The favoured party's agency and account come at
    // 281-300, since 37-50 are blank.
    static const R r{"boleto outro banco (31)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 32, Blanks),
         F(33, 36, "codigo_banco_fornecedor", N, item(col.codigo_banco_fornecedor)),
         F(37, 50, Blanks)},
        operacao(),
        referencia68(),
        datas(),
        {nome(95, 124, "razao_social_favorecido", col.razao_social_favorecido, 30),
         F(125, 127, "banco_codigo_barras", N, item(col.codigo_banco_fornecedor)),
         F(128, 128, "moeda", N, "9"),
         F(129, 129, "digito_codigo_barra", N, {first(1)}, item(col.digito_codigo_barra)),
         F(130, 133, "fator_vencimento", N, item(col.fator_vencimento)),
         F(134, 143, "valor_codigo_barras", Amount, montante(col.valor_documento)),
         F(144, 168, "campo_livre", X, {folded, upper}, item(col.campo_livre)),
         F(169, 196, Blanks),
         F(197, 216, "nosso_numero", N, {first(20)}, item(col.nosso_numero)),
         F(217, 219, Blanks),
         F(220, 234, "numero_titulo", X, {first(15), folded, upper}, item(col.numero_titulo)),
         quatorze(),
         F(237, 241, Blanks),
         F(242, 247, "data_vencimento", N, dataItem(col.data_vencimento_sem_formato, "ddmmyy")),
         zeros248(),
         zeroUm(),
         F(261, 262, Blanks),
         F(263, 280, "numero_controle", N,
           [](const ContextoRemessa& c) {
               // Only the bank stands in 33-50 of this record, the rest being blank, so the number
               // is built here with fourteen zeros after the bank instead of through
               // posicoes33a50. Bank "0341" gives "034100000000000000".
               return controle(c, CompletaZeros(c.aparado(col.codigo_banco_fornecedor), 4) + std::string(14, '0'));
           }),
         F(281, 285, "codigo_agencia_fornecedor", N, {first(5)}, item(col.codigo_agencia_fornecedor)),
         F(286, 300, "conta_corrente", N, {first(15)}, item(col.conta_corrente)),
         F(301, 314, Blanks),
         F(315, 320, "sequencia", N, sequencia)},
    })};
    return r;
}

// 95-134 of the taxes: the contributor's name, the revenue code and the period.
std::vector<F> contribuinte(int larguraExercicio) {
    // The width of the period decides where the next part may start. With 6 it ends at 134 and the
    // GPS goes on at 135; with 8 it ends at 136 and valoresDarf goes on at 137.
    return {
        nome(95, 124, "nome_contribuinte", col.nome_contribuinte, 30),
        F(125, 128, "codigo_receita_tributo", X, {first(4)}, item(col.codigo_receita_tributo)),
        F(129, 128 + larguraExercicio, "exercicio", N, {first(larguraExercicio)}, item(col.exercicio)),
    };
}

// Starts at 69 because each tax record puts a one-digit type at 68.
F idContribuinte() { return F(69, 82, "id_contribuinte", N, {cnpj, first(14)}, item(col.id_contribuinte)); }
// Takes the place that zeros248 has in the slips and credits: the taxes use 68-82 for the
// taxpayer, so their item reference moves here.
F referencia248() {
    return F(248, 258, "sequencial_item_pagamento", N, {first(11)}, item(col.sequencial_item_pagamento));
}

// 137-175 of the DARFs: document value, fine and interest.
std::vector<F> valoresDarf() {
    // Ends with blanks up to 234, so that quatorze can follow at 235.
    return {
        F(137, 149, "valor_documento", Amount, valores::valorDocumento),
        F(150, 162, "multa", Amount, montante(col.multa)),
        F(163, 175, "valor_mora", Amount, montante(col.valor_mora)),
        F(176, 234, Blanks),
    };
}

// 259-320 of the taxes: "01", the control number and blanks.
std::vector<F> finalTributo(ValueOf<ContextoRemessa> numeroControle) {
    // The control number comes in as a function because each tax has its own favoured-party
    // number: zeros for the GPS, the reference for the DARF, a remembered one for the DARF
    // Simples.
    return {
        zeroUm(),
        F(261, 262, Blanks),
        F(263, 280, "numero_controle", N, std::move(numeroControle)),
        F(281, 314, Blanks),
        F(315, 320, "sequencia", N, sequencia),
    };
}

const R& gps() {
    // Positions 13-50 are blank, so the favoured-party number is eighteen zeros and the control
    // number is just the cents times the operation type: 12345 cents with type 2 give
    // "000000000000024690". The cents are those of the document value at 55-67, not of the paid
    // value at 135. Position 237 is "2" here and "1" in both DARFs.
    static const R r{"gps (07)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 50, Blanks)},
        operacao(),
        {F(68, 68, "tipo_documento", N, {first(1)}, item(col.tipo_documento)), idContribuinte()},
        datas(),
        contribuinte(6),
        {F(135, 147, "valor_pago", Amount, valorPago),
         F(148, 160, "deducoes", Amount, deducoes),
         F(161, 173, "acrescimos", Amount, acrescimos),
         F(174, 234, Blanks),
         quatorze(),
         F(237, 237, "tipo_tributo", N, "2"),
         F(238, 247, Blanks),
         referencia248()},
        finalTributo([](const ContextoRemessa& c) { return controle(c, std::string(18, '0')); }),
    })};
    return r;
}

const R& darf() {
    // The due date takes eight positions, 240-247, with a four-digit year, where the slip for
    // another bank writes six from 242. The period is eight wide too.
    static const R r{"darf (06)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 32, Blanks),
         F(33, 49, "numero_referencia_tributo", N, {first(17)}, item(col.numero_referencia_tributo)),
         F(50, 50, Blanks)},
        operacao(),
        {F(68, 68, "tipo_contribuinte", N,
           [](const ContextoRemessa& c) {
               // The two codes change places between the title and the record: "1" is written as
               // "2" and "2" as "1". Anything else, an empty value included, becomes "0".
               const std::string t = c.aparado(col.tipo_contribuinte);
               return FieldValue(t == "1" ? "2" : t == "2" ? "1" : "0");
           }),
         idContribuinte()},
        datas(),
        contribuinte(8),
        valoresDarf(),
        {quatorze(),
         F(237, 237, "tipo_tributo", N, "1"),
         F(238, 239, Blanks),
         F(240, 247, "data_vencimento", N, dataItem(col.data_vencimento_sem_formato, "yyyymmdd")),
         referencia248()},
        finalTributo([](const ContextoRemessa& c) {
            // Seventeen digits of reference and a closing "0" make the eighteen. The "0" stands
            // for position 50, which is blank in the record.
            return controle(c, CompletaZeros(utf8::substr(c.s(col.numero_referencia_tributo), 0, 17), 17) + "0");
        }),
    })};
    return r;
}

const R& darfSimples() {
    // Positions 33-50 hold the accumulated revenue and the percentage, yet they do not enter the
    // control number, which uses the number remembered from a credit with address. Reordering the
    // items of a batch can therefore change this record.
    static const R r{"darf simples (05)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 32, Blanks),
         F(33, 45, "valor_receita_bruta_acumulada", Amount, montante(col.valor_receita_bruta_acumulada)),
         F(46, 50, "percentual_receita", N, percentualReceita)},
        operacao(),
        {F(68, 68, "tipo_contribuinte", N, "2"), idContribuinte()},
        datas(),
        contribuinte(8),
        valoresDarf(),
        {quatorze(),
         F(237, 237, "tipo_tributo", N, "1"),
         F(238, 247, Blanks),
         referencia248()},
        // The favoured-party number of the last "01" before it in the batch, as the bank's unit has it.
        finalTributo([](const ContextoRemessa& c) { return controle(c, c.memoria); }),
    })};
    return r;
}

const R& creditoAgencia() {
    // Has no account: zeros fill 41-50, so the favoured-party number is bank and agency followed
    // by ten zeros. Bank "0341" and agency "1234" give "034112340000000000".
    static const R r{"credito agencia (04)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 29, Blanks), F(30, 32, "cep_sufixo", X, sufixoCep)},
        bancoAgencia(),
        {F(41, 50, "zeros", N, "0000000000")},
        operacao(),
        referencia68(),
        datas(),
        {nome(95, 124, "razao_social_favorecido", col.razao_social_favorecido, 30)},
        endereco(),
        {F(177, 219, Blanks),
         numeroTitulo(),
         quatorze(),
         F(237, 247, Blanks)},
        controleCredito(creditoAgencia, false),
        inscricaoFavorecido(),
        {F(297, 314, Blanks), F(315, 320, "sequencia", N, sequencia)},
    })};
    return r;
}

// 33-50 of the order of credit and the credit to an account at the bank.
std::vector<F> contaCredito() {
    // Takes the account's first ten characters as they are. The digit goes apart to 314, unlike
    // contaCom01, which may move one character of it into the account.
    return juntos({bancoAgencia(), {F(41, 50, "conta_corrente", N, {first(10)}, item(col.conta_corrente))}});
}

F digitoConta314() {
    // Keeps the first character of the digit. creditoEndereco does not use this part, as there a
    // two-character digit puts its second character at 314.
    return F(314, 314, "digito_conta_corrente", X, {upper, folded, first(1)}, item(col.digito_conta_corrente));
}

const R& ordemCredito() {
    // Differs from the other credits in four places: the service is "0", 220-234 holds the order
    // number that verifica requires, 237-241 holds a code chosen by the favoured party's bank, and
    // 281-300 holds the item reference instead of the party's CNPJ or CPF.
    static const R r{"ordem de credito (03)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 32, Blanks)},
        contaCredito(),
        operacao(true),
        referencia68(),
        datas(),
        {nome(95, 124, "razao_social_favorecido", col.razao_social_favorecido, 30),
         F(125, 219, Blanks),
         F(220, 234, "numero_titulo_banco", N, {folded, digits, first(15)}, item(col.numero_titulo_banco)),
         quatorze(),
         F(237, 241, "codigo_ordem", N,
           [](const ContextoRemessa& c) { return FieldValue(outroBanco(c) ? "77500" : "77445"); }),
         F(242, 247, "data_vencimento_original", N, dataItem(col.data_vencimento_original, "ddmmyy"))},
        controleCredito(ordemCredito, false),
        {F(281, 300, "sequencial_item_pagamento", N, {first(20)}, item(col.sequencial_item_pagamento)),
         F(301, 313, Blanks),
         digitoConta314(),
         F(315, 320, "sequencia", N, sequencia)},
    })};
    return r;
}

const R& creditoConta() {
    // The purpose is used twice: its first character at 54 through operacao, and translated to a
    // five-digit code at 307-311.
    static const R r{"credito em conta (02)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 32, Blanks)},
        contaCredito(),
        operacao(),
        referencia68(),
        datas(),
        {nome(95, 124, "razao_social_favorecido", col.razao_social_favorecido, 30),
         F(125, 219, Blanks),
         numeroTitulo(),
         quatorze(),
         F(237, 247, Blanks)},
        controleCredito(creditoConta, true),
        inscricaoFavorecido(),
        {F(297, 306, Blanks),
         // Blanks for a purpose the bank has no code for.
         F(307, 311, "finalidade_doc", X,
           [](const ContextoRemessa& c) {
               // Purposes 1 to 4 become 00610, 00636, 00617 and 00606, in that order. The codes do
               // not ascend with the purpose, so they cannot be computed from it.
               const std::string f = c.aparado(col.finalidade_doc);
               return FieldValue(f == "1" ? "00610" : f == "2" ? "00636" : f == "3" ? "00617" : f == "4" ? "00606" : "");
           }),
         F(312, 313, Blanks),
         digitoConta314(),
         F(315, 320, "sequencia", N, sequencia)},
    })};
    return r;
}

const R& creditoEndereco() {
    // The only record that leaves its favoured-party number for darfSimples, through the last
    // argument of controleCredito. Account and digit must come from the pair contaCom01 and
    // digitoConta01. The first five digits of the CEP appear twice, at 172-176 and at 307-311.
    static const R r{"credito com endereco (01)", 1, 320, juntos({
        contaPagadora(),
        {F(13, 29, Blanks), F(30, 32, "cep_sufixo", X, sufixoCep)},
        bancoAgencia(),
        {F(41, 50, "conta_corrente", N, contaCom01)},
        operacao(),
        referencia68(),
        datas(),
        {nome(95, 124, "razao_social_favorecido", col.razao_social_favorecido, 30)},
        endereco(),
        {F(177, 196, Blanks),
         F(197, 216, "agencia_banco", X, {upper, folded},
           [](const ContextoRemessa& c) { return FieldValue("AGENCIA " + c.s(col.nome_banco_fornecedor)); }),
         F(217, 219, "zeros", N, "000"),
         numeroTitulo(),
         quatorze(),
         F(237, 247, Blanks)},
        controleCredito(creditoEndereco, true, true),
        inscricaoFavorecido(),
        {F(297, 306, Blanks),
         F(307, 311, "cep_fornecedor", N, {digits8, first(5)}, item(col.cep_fornecedor)),
         F(312, 312, Blanks),
         F(313, 313, "digito_agencia_fornecedor", X, {upper, folded, first(1)}, item(col.digito_agencia_fornecedor)),
         F(314, 314, "digito_conta_corrente", X, {upper, folded}, digitoConta01),
         F(315, 320, "sequencia", N, sequencia)},
    })};
    return r;
}

const R& trailer() {
    // The counter plus one is both the record count and the trailer's own sequence, since the
    // trailer counts itself: with the counter at 12, both fields say 13. The total is the value
    // accumulated during the run, while the number of payments comes from a column.
    static const R r{"trailer", 1, 320, {
        F(1, 1, "tipo_registro", N, "9"),
        F(2, 7, "qtd_pagamentos", N, {first(6)}, item(col.qtd_pagamentos)),
        F(8, 20, "valor_total", Amount, [](const ContextoRemessa& c) { return FieldValue(c.contadores.valorGerado); }),
        F(21, 26, "quantidade_registros", N,
          [](const ContextoRemessa& c) { return FieldValue(c.contadores.sequencia + 1); }),
        F(27, 314, Blanks),
        F(315, 320, "sequencia", N, [](const ContextoRemessa& c) { return FieldValue(c.contadores.sequencia + 1); }),
    }};
    return r;
}

}  // namespace

std::string NumeroControle(const std::string& favorecido, const std::string& valor, const std::string& tipoOperacao) {
    // Lets the database do the arithmetic, (favoured party + value) * operation type, because an
    // eighteen-digit number times up to 9 needs exact decimals. "034100000000000000" with 150000
    // cents and type 3 gives "102300000000450000".
    db::Query q("Data_Base");
    // The mask's eighteen zeros force at least eighteen digits, so 210 comes back as
    // "000000000000000210". FM removes the blank Oracle would otherwise put before a positive
    // number. The inputs are bound as text and converted in the statement, so they must be
    // numeric.
    q.sql().add(std::string("SELECT ") + kTag +
                " to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), "
                "'FM999999999999000000000000000000') retorno FROM dual");
    q.paramByName("dadosFavorecido").asString(favorecido);
    q.paramByName("valor").asString(valor);
    q.paramByName("tipoOperacao").asString(tipoOperacao);
    q.open();
    // Without a row the text stays empty, and the last line then fills it with zeros to eighteen.
    const std::string retorno = q.eof() ? std::string() : q.fieldByName("retorno").asString();
    const std::size_t inicio = retorno.size() > 18 ? retorno.size() - 18 : 1;
    return CompletaZeros(retorno.empty() ? retorno : retorno.substr(inicio - 1, 18), 18);
}

const DeclaracaoPlano& declaracao() {
    // The first call also builds the records, since their addresses are taken here. A new modality
    // needs an entry both in detalhes and in modalidades, which now name the same nine codes. The
    // members must stay in the order the struct declares them, as C++ requires of designated
    // initializers.
    static const DeclaracaoPlano d{
        .tag = kTag,
        .regra = RegraValores::PagForIntegral,
        .header = &header(),
        .detalhes = {{{"30"}, &boletoUnibanco()},
                     {{"07"}, &gps()},
                     {{"06"}, &darf()},
                     {{"05"}, &darfSimples()},
                     {{"31"}, &boletoOutroBanco()},
                     {{"01"}, &creditoEndereco()},
                     {{"02"}, &creditoConta()},
                     {{"03"}, &ordemCredito()},
                     {{"04"}, &creditoAgencia()}},
        .trailer = &trailer(),
        .modalidades = {"30", "31", "01", "02", "03", "04", "05", "06", "07"},
        .verifica = verifica,
        .valorGerado = documento,
        .valorEsperado = documento,
        .contaControle = true,
        .camposValor = {"valor_documento"},
    };
    return d;
}

}  // namespace darvo::fin::unibanco
