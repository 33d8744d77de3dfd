// Duplicatas of the customer Brunazelo: one print job a title on the host's dot-matrix component, the fields placed
// by line and column. The instruction line is asked once per host form. A title is marked printed only when the
// user confirms its printer set-up.
#include <optional>
#include <string>

#include "darvo/host.h"
#include "frame/Rotinas.h"
#include "frame/jobs.h"
#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"
#include "platform/ui/dialogs.h"
#include "printing/duplicatas.h"

namespace darvo::fin {
namespace {

using print::Style;

// %S takes the typed answer; with the default of the input box the line ends in "DE 5,00% AO MES".
constexpr const char* kCondicoes = "APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES";
// Characters in one line of the amount in words; PoeExtenso cuts three such lines, 129 characters
// in all.
constexpr std::size_t kLarguraExtenso = 43;

// Open titles among the numbers under CHAVE 2 of CLAUSULA_IN, which must be filled before the
// query opens. The left joins keep a title with no representative, bank or outgoing invoice; those
// columns then come back null. The caller prints one job a row, so a join added here that
// multiplies rows would print a title more than once.
const char* SqlDuplicata() {
    // In Oracle, decode matches null with null, so a missing street number, postcode, city or
    // state drops its separator as well. The due date is the original one when
    // impressao_vencimento_fat is 'O', else data_vencimento.
    return "select t.sequencial_titulo_receber,\n"
           "       t.numero_titulo,\n"
           "       t.data_emissao,\n"
           "       decode(cfg.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) data_vencimento,\n"
           "       t.valor,\n"
           "       t.desconto,\n"
           "       t.data_desconto,\n"
           "       ec.descricao_especie_cobranca,\n"
           "       c.razao_social,\n"
           "       c.endereco || decode(c.numero, null, null, ', ' || c.numero) ENDERECO,\n"
           "       c.cep,\n"
           "       c.cgc,\n"
           "       c.tipo_pessoa,\n"
           "       c.inscricao_estadual,\n"
           "       c.endereco_cobranca || decode(c.numero_cobranca, null, null, ', ' || c.numero_cobranca)\n"
           "         || decode(c.cep_cobranca, null, null, ' - CEP.' || c.cep_cobranca)\n"
           "         || decode(c.cidade_cobranca, null, null, ' - ' || c.cidade_cobranca)\n"
           "         || decode(c.uf_cobranca, null, null, '-' || c.uf_cobranca) praca_pagamento,\n"
           "       nvl(c.bairro_cobranca, nvl(c.bairro, ' - ')) bairro_cobranca,\n"
           "       c.cidade descricao,\n"
           "       c.uf,\n"
           "       decode(r.codigo_representante, null, null, r.codigo_representante || ' - ' || r.nome) representante,\n"
           "       decode(b.codigo_banco, null, null, b.codigo_banco || ' - ' || b.nome) banco,\n"
           "       t.abatimento,\n"
           "       to_char(nf.data_saida, 'DD') nota_dia_saida\n"
           "  from darvo_fin.titulo_receber t\n"
           "  join darvo_fin.cliente c on c.codigo_cliente = t.codigo_cliente\n"
           "  join darvo_fin.especie_cobranca ec on ec.codigo_especie_cobranca = t.codigo_especie_cobranca\n"
           "  left join darvo_fin.representante r on r.codigo_representante = t.codigo_representante\n"
           "  left join darvo_fin.banco b on b.codigo_banco = t.codigo_banco\n"
           "  cross join darvo.config_darvo cfg\n"
           "  left join darvo_fin.relacionamento_titulo_receber rt\n"
           "    on rt.sequencial_titulo_receber = t.sequencial_titulo_receber and rt.sequencial_nota_saida is not null\n"
           "  left join darvo_mat.nota_saida nf on nf.sequencial_nota_saida = rt.sequencial_nota_saida\n"
           " where t.data_baixa is null\n"
           "   and t.sequencial_titulo_receber in (SELECT NUMERO FROM DARVO.CLAUSULA_IN WHERE CHAVE = 2)\n"
           " order by t.sequencial_titulo_receber";
}

// The rural property a title reaches through its point-of-sale sale.
const char* SqlProdutor() {
    // Inner joins all the way, so a title without such a sale or property gives no row, and
    // produtorOuTitulo then falls back on the customer. The text is set once and the parameter
    // changes for each title.
    return "select p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf\n"
           "  from darvo_fin.relacionamento_titulo_receber rt\n"
           "  join darvo_fin.venda_pdv v on v.sequencial_venda_pdv = rt.sequencial_venda_pdv\n"
           "  join darvo_coop.propriedade_rural p on p.sequencial_propriedade_rural = v.sequencial_propriedade_rural\n"
           " where rt.sequencial_titulo_receber = :p_sequencial_titulo_receber";
}

// "REF. ACORDO COMERCIAL" when a collection instruction of the title changes its amount ('A') and the title's order
// carries a contractual discount.
std::string AcordoComercial(std::int64_t sequencialTituloReceber) {
    db::Query q("Data_Base");
    q.sql().setText(
        "select count(*) QUANTIDADE\n"
        "  from darvo_fin.instrucao_titulo it\n"
        "  join darvo_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca\n"
        " where it.sequencial_titulo_receber = :sequencial_titulo_receber\n"
        "   and ic.campo_modificacao = 'A'\n"
        "   and exists (select 1\n"
        "                 from darvo_fin.relacionamento_titulo_receber rt\n"
        "                 join darvo_mat.nota_saida nf on nf.sequencial_nota_saida = rt.sequencial_nota_saida\n"
        "                 join darvo_ven.item_pedido ip on ip.sequencial_pedido = nf.sequencial_pedido\n"
        "                where rt.sequencial_titulo_receber = it.sequencial_titulo_receber\n"
        "                  and ip.desconto_contratual > 0)");
    q.paramByName("sequencial_titulo_receber").asInteger(sequencialTituloReceber);
    q.open();
    // count(*) without grouping gives exactly one row even when nothing matches, so no eof test is
    // needed.
    return q.fieldByName("QUANTIDADE").asInteger() > 0 ? "REF. ACORDO COMERCIAL" : "";
}

// Asked once per form; a cancelled box gives its default, as the platform's input box does.
void PerguntaCondicoes(host::TF_Nota_Faturada& form) {
    // The flag lives in the form, so a second run from the same form prints with the earlier
    // answer.
    if (form.Condicoes_Perguntadas) return;
    const std::string resposta =
        ui::dialogs().inputBox("Condições Especiais", "Comissão de permanência ao mês:", "5,00%");
    // The answer goes in as typed text: "%S" or "%n" in it print as they are.
    form.Condicoes_Especiais = TiraEspacos(resposta).empty() ? "" : SubstituiTexto(kCondicoes, "%S", resposta);
    // Set last: if the box throws, the question is asked again next time. A blank answer counts as
    // an answer and leaves the line empty.
    form.Condicoes_Perguntadas = true;
}

std::string Data(const db::Field& campo) { return campo.isNull() ? std::string() : shortDate(campo.asDate()); }

// The CNPJ (type "J") or CPF of the customer as printed; a number without digits ends the run.
std::string Documento(db::Query& q) {
    const std::string numero = q.fieldByName("cgc").asString();
    // Any type other than "J" is treated as a CPF.
    const bool cnpj = q.fieldByName("tipo_pessoa").asString() == "J";
    std::optional<std::string> formatado = cnpj ? formatCnpj(numero) : formatCpf(numero);
    // The throw leaves Coloca with the print job still open; ImpressaoDuplicataBrunazelo catches
    // it, aborts the job and passes the error on.
    if (!formatado)
        throw Error("O " + std::string(cnpj ? "CNPJ" : "CPF") + " \"" + numero + "\" do cliente do título " +
                    q.fieldByName("numero_titulo").asString() + " não é um número válido.");
    return *formatado;
}

// Places the current title on the form. It does not move q_ or open produtor_: the caller stands
// q_ on the title, opens produtor_ for that same title and has the print job open before calling
// Coloca, then ColocaObservacoes. The members are references, so the form and the producer query
// must outlive the object.
class Duplicata {
public:
    Duplicata(host::TF_Nota_Faturada& form, db::Query& produtor)
        : form_(form), q_(form.Q_Impressao_Duplicata), produtor_(produtor), rd_(form.RDprint_Duplicata) {}

    void Coloca(const std::string& acordo) {
        const Date emissao = q_.fieldByName("data_emissao").asDate();
        const std::string mes = utf8::upper(NomeMes(static_cast<int>(static_cast<unsigned>(emissao.month()))));
        const std::string ano = formatDate("yyyy", emissao);
        rd_.Imp(7, 56, formatDate("dd", emissao) + " DE " + mes + " DE " + ano);
        rd_.Imp(9, 7, mes);
        rd_.Imp(9, 22, ano);

        const std::string numero = texto("numero_titulo");
        rd_.ImpF(11, 29, numero, Style::Cpi17);
        rd_.Imp(11, 38, "R$");
        rd_.Imp(11, 41, AlinhaDireita(formatFloat(",0.00", dinheiro("valor")), 10));
        rd_.ImpF(11, 53, numero, Style::Cpi17);
        const db::Field& vencimento = q_.fieldByName("data_vencimento");
        // A title due on its issue date prints "C/Apresen." in place of the date; the null test
        // comes first so that a missing due date prints empty.
        const bool aVista = !vencimento.isNull() && vencimento.asDate() == emissao;
        rd_.ImpF(11, 62, aVista ? std::string("C/Apresen.") : Data(vencimento), Style::Cpi12);

        // A rebate hides the discount.
        if (dinheiro("abatimento") > Money()) {
            // The agreement text appears only together with a rebate; a title with just a discount
            // does not show it.
            rd_.ImpF(13, 36, "R$ " + formatFloat(",0.00", dinheiro("abatimento")) + " " + acordo, Style::Cpi17);
        } else if (dinheiro("desconto") > Money()) {
            rd_.Imp(13, 38, formatFloat(",0.00", dinheiro("desconto")));
            rd_.Imp(13, 60, Data(q_.fieldByName("data_desconto")));
        }
        rd_.ImpF(14, 38, form_.Condicoes_Especiais, Style::Cpi17);

        rd_.Imp(15, 39, texto("razao_social"));
        // The fallback is per field, so a property with a city but no postcode prints its own city
        // and the customer's postcode.
        rd_.Imp(16, 39, produtorOuTitulo("endereco", "ENDERECO"));
        rd_.Imp(17, 39, produtorOuTitulo("cidade", "descricao"));
        rd_.ImpF(17, 66, produtorOuTitulo("cep", "cep"), Style::Cpi17);
        rd_.ImpF(17, 77, produtorOuTitulo("uf", "uf") + " ", Style::Cpi17);
        rd_.ImpF(18, 39, utf8::substr(texto("praca_pagamento"), 0, 70), Style::Cpi17);
        rd_.ImpF(19, 39, utf8::substr(texto("bairro_cobranca"), 0, 50), Style::Cpi17);
        rd_.ImpF(20, 39, Documento(q_), Style::Cpi17);
        rd_.ImpF(20, 66, produtorOuTitulo("inscricao_produtor", "inscricao_estadual"), Style::Cpi17);

        // Must come before the three lines below, which print the form fields it fills.
        PoeExtenso();
        rd_.Imp(22, 38, form_.Extenso_Linha1);
        rd_.Imp(23, 38, form_.Extenso_Linha2);
        rd_.Imp(24, 38, form_.Extenso_Linha3);

        // No day comes back without a linked outgoing invoice or without its exit date; nothing is
        // then printed here.
        if (!TiraEspacos(texto("nota_dia_saida")).empty()) rd_.Imp(31, 29, texto("nota_dia_saida"));
        rd_.Imp(32, 29, texto("descricao_especie_cobranca"));
        rd_.Imp(33, 29, utf8::substr("REPRESENTANTE.: " + texto("representante"), 0, 52));
    }

    // The title's observations, a line each from line 13 down (over what is printed there).
    void ColocaObservacoes(std::int64_t sequencialTituloReceber) {
        // The form's own query is borrowed, so it is closed and its text cleared before new lines
        // are added, and closed again at the end.
        db::Query& obs = form_.Q_Observacao;
        obs.close();
        obs.sql().clear();
        obs.sql().add("select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1,");
        obs.sql().add("t.observacao2, t.observacao3, t.observacao4");
        obs.sql().add(" From Darvo_fin.titulo_receber_observacao t");
        obs.sql().add(" Where t.sequencial_titulo_receber =:sequencial_titulo_receber");
        obs.paramByName("sequencial_titulo_receber").asInteger(sequencialTituloReceber);
        obs.open();
        for (int linha = 13; !obs.eof(); obs.next(), ++linha) {
            rd_.Imp(linha, 2, obs.fieldByName("observacao1").asString());
            rd_.Imp(linha, 5, obs.fieldByName("observacao2").asString());
            rd_.Imp(linha, 13, obs.fieldByName("observacao3").asString());
            rd_.Imp(linha, 17, AlinhaDireita(formatFloat("0.00", obs.fieldByName("observacao4").asMoney()), 10));
        }
        obs.close();
    }

private:
    std::string texto(const char* coluna) { return q_.fieldByName(coluna).asString(); }
    Money dinheiro(const char* coluna) { return q_.fieldByName(coluna).asMoney(); }
    std::string produtorOuTitulo(const char* doProdutor, const char* doTitulo) {
        // eof right after opening means the title has no rural property; an empty column falls
        // through to the title's query as well.
        if (!produtor_.eof()) {
            std::string valor = produtor_.fieldByName(doProdutor).asString();
            if (!valor.empty()) return valor;
        }
        return texto(doTitulo);
    }

    // The words, then asterisks to fill the three lines; each piece folded and in capitals.
    void PoeExtenso() {
        form_.Extenso1.setValue(dinheiro("valor"));
        // 135 asterisks exceed the 129 characters of the three lines, so the last line is filled
        // even for the shortest amount; words beyond 129 characters are dropped.
        form_.Extenso = TiraEspacos(form_.Extenso1.text() + " " + Replica(U'*', 135));
        auto pedaco = [&](std::size_t n) {
            // The cut is made before accents are folded, with n * 43 as the start: piece 2 begins
            // at character 86.
            return ascii::upper(RemoveAcentos(utf8::substr(form_.Extenso, n * kLarguraExtenso, kLarguraExtenso)));
        };
        form_.Extenso_Linha1 = pedaco(0);
        form_.Extenso_Linha2 = pedaco(1);
        form_.Extenso_Linha3 = pedaco(2);
    }

    host::TF_Nota_Faturada& form_;
    db::Query& q_;
    db::Query& produtor_;
    print::TRDprint& rd_;
};

}  // namespace

// Asks the question, then runs one print job for each row: open the job, look up the title's
// extras, lay out the fields, show the set-up, mark, close. A failure stops the loop at that
// title; jobs already closed are not undone.
void ImpressaoDuplicataBrunazelo(host::TF_Nota_Faturada& form) {
    PerguntaCondicoes(form);
    db::Query& q = form.Q_Impressao_Duplicata;
    q.close();
    q.sql().setText(SqlDuplicata());
    q.open();
    db::Query produtor("Data_Base");
    produtor.sql().setText(SqlProdutor());
    print::TRDprint& rd = form.RDprint_Duplicata;
    Duplicata duplicata(form, produtor);

    for (; !q.eof(); q.next()) {
        const std::int64_t sequencial = q.fieldByName("sequencial_titulo_receber").asInteger();
        rd.Abrir();
        try {
            const std::string acordo = AcordoComercial(sequencial);
            // Closed first so that the open below runs with this title's number instead of keeping
            // the previous title's row.
            produtor.close();
            produtor.paramByName("p_sequencial_titulo_receber").asInteger(sequencial);
            produtor.open();
            duplicata.Coloca(acordo);
            duplicata.ColocaObservacoes(sequencial);
            // As at the desk: a set-up given up prints nothing of this title and leaves it to print again.
            if (!rd.Setup()) {
                rd.abort();
                // Skips both the mark and Fechar, since abort has already ended this job.
                continue;
            }
            // Marked while the job is still open: if the marking throws, the catch aborts the job
            // instead of closing it.
            duplicatas::MarcaImpressa(sequencial);
        } catch (...) {
            if (rd.isOpen()) rd.abort();  // the host's component must take the next job
            throw;
        }
        rd.Fechar();
    }
}

}  // namespace darvo::fin
