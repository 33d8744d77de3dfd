#pragma once
// What every layout's records read, in one shape: the batch, the account's parameters, the current lot, the
// current item row with its working amounts, and the counters. The item's columns are named handles, looked up
// once each time the items query opens, so a missing column fails there, naming it. The value helpers the record
// declarations use are here too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/query.h"
#include "platform/values/datetime.h"
#include "platform/values/money.h"
#include "remittance/RecordLayout.h"
#include "remittance/Remessa.h"
#include "remittance/ValoresItem.h"

namespace darvo::fin {

class Verificacao;

// A column of the items query, by its place in the catalogue below.
class Coluna {
public:
    std::size_t indice() const { return indice_; }

private:
    friend class ColunasItem;
    explicit Coluna(std::size_t indice) : indice_(indice) {}
    std::size_t indice_;
};

// The items query's columns the layouts read, by subject: one catalogue, since every export reads the one
// statement the host gives (SQL_Arquivo). A bank that reads a column no layout read before adds its row here.
class ColunasItem {
    std::vector<const char*> nomes_;  // first: the handles below are numbered as they are declared

    Coluna coluna(const char* nome) {
        nomes_.push_back(nome);
        return Coluna(nomes_.size() - 1);
    }

public:
    ColunasItem() = default;
    ColunasItem(const ColunasItem&) = delete;
    ColunasItem& operator=(const ColunasItem&) = delete;
    const std::vector<const char*>& nomes() const { return nomes_; }

    // The item and its keys.
    Coluna tipo = coluna("tipo");
    Coluna sequencial_titulo_pagar = coluna("sequencial_titulo_pagar");
    Coluna codigo_fornecedor = coluna("codigo_fornecedor");
    Coluna sequencial_item_pagamento = coluna("sequencial_item_pagamento");
    Coluna modalidade_pagamento = coluna("modalidade_pagamento");
    Coluna descricao_modalidade = coluna("descricao_modalidade");
    Coluna finalidade_doc = coluna("finalidade_doc");
    Coluna origem = coluna("origem");
    Coluna codigo_rastreamento = coluna("codigo_rastreamento");
    Coluna hora_consulta_saldo = coluna("hora_consulta_saldo");
    Coluna codigo_compensacao = coluna("CODIGO_COMPENSACAO");
    Coluna comp_tipo_servico = coluna("COMP_TIPO_SERVICO");
    Coluna indicativo_forma_pagamento = coluna("INDICATIVO_FORMA_PAGAMENTO");
    Coluna codigo_filial = coluna("codigo_filial");
    Coluna qtd_pagamentos = coluna("qtd_pagamentos");
    // The payee: the supplier, or the beneficiary in its place.
    Coluna tipo_pessoa = coluna("tipo_pessoa");
    Coluna cgc_fornecedor = coluna("cgc_fornecedor");
    Coluna cpf_fornecedor = coluna("cpf_fornecedor");
    Coluna razao_social_fornecedor = coluna("razao_social_fornecedor");
    Coluna endereco_fornecedor = coluna("endereco_fornecedor");
    Coluna bairro_fornecedor = coluna("BAIRRO_FORNECEDOR");
    Coluna cidade_fornecedor = coluna("CIDADE_FORNECEDOR");
    Coluna cep_fornecedor = coluna("CEP_FORNECEDOR");
    Coluna uf_fornecedor = coluna("UF_FORNECEDOR");
    Coluna email_fornecedor = coluna("EMAIL_FORNECEDOR");
    Coluna fone_fornecedor = coluna("FONE_FORNECEDOR");
    Coluna razao_social_favorecido = coluna("razao_social_favorecido");
    Coluna tipo_pessoa_favorecido = coluna("tipo_pessoa_favorecido");
    Coluna cnpj_favorecido = coluna("cnpj_favorecido");
    Coluna cpf_favorecido = coluna("cpf_favorecido");
    // PIX: the key and its type, the QR code, the payer's message.
    Coluna tipo_chave = coluna("TIPO_CHAVE");
    Coluna chave_pix = coluna("CHAVE_PIX");
    Coluna pix_qrcode = coluna("PIX_QRCODE");
    Coluna informacao_pix = coluna("INFORMACAO_PIX");
    // The payee's bank account.
    Coluna codigo_banco_fornecedor = coluna("codigo_banco_fornecedor");
    Coluna nome_banco_fornecedor = coluna("nome_banco_fornecedor");
    Coluna codigo_agencia_fornecedor = coluna("codigo_agencia_fornecedor");
    Coluna digito_agencia_fornecedor = coluna("digito_agencia_fornecedor");
    Coluna conta_corrente = coluna("conta_corrente");
    Coluna digito_conta_corrente = coluna("digito_conta_corrente");
    Coluna conta_corrente_hsbc = coluna("conta_corrente_HSBC");
    Coluna digito_conta_corrente_hsbc = coluna("digito_conta_corrente_HSBC");
    Coluna tipo_conta = coluna("tipo_conta");
    Coluna tipo_conta_titulo_pagar = coluna("tipo_conta_titulo_pagar");
    Coluna codigo_ispb = coluna("CODIGO_ISPB");
    Coluna instrucao = coluna("Instrucao");
    // The title.
    Coluna tipo_documento = coluna("tipo_documento");
    Coluna numero_titulo = coluna("numero_titulo");
    Coluna data_vencimento = coluna("data_vencimento");
    Coluna data_vencimento_sem_formato = coluna("data_vencimento_sem_formato");
    Coluna data_pagamento_sem_formato = coluna("data_pagamento_sem_formato");
    Coluna observacao_pagfor = coluna("OBSERVACAO_PAGFOR");
    Coluna data_emissao = coluna("data_emissao");
    Coluna data_desconto = coluna("data_desconto");
    // Slips: the bar code and its parts, the drawee and the drawer.
    Coluna carteira = coluna("carteira");
    Coluna nosso_numero = coluna("nosso_numero");
    Coluna numero_titulo_banco = coluna("numero_titulo_banco");
    Coluna campo_livre = coluna("campo_livre");
    Coluna digito_codigo_barra = coluna("DIGITO_CODIGO_BARRA");
    Coluna codigo_indice = coluna("CODIGO_INDICE");
    Coluna fator_vencimento = coluna("fator_vencimento");
    Coluna moeda = coluna("MOEDA");
    Coluna reconhecimento_divida = coluna("RECONHECIMENTO_DIVIDA");
    Coluna codigo_motivo_alegacao = coluna("CODIGO_MOTIVO_ALEGACAO");
    Coluna codigo_barra_boleto = coluna("codigo_barra_boleto");
    Coluna linha_digitavel_boleto = coluna("linha_digitavel_boleto");
    Coluna data_vencimento_boleto = coluna("data_vencimento_boleto");
    Coluna data_pagamento_boleto = coluna("data_pagamento_boleto");
    Coluna tipo_pessoa_pagador = coluna("TIPO_PESSOA_PAGADOR");
    Coluna cnpj_cpf_pagador = coluna("CNPJ_CPF_PAGADOR");
    Coluna razao_social_pagador = coluna("RAZAO_SOCIAL_PAGADOR");
    Coluna tipo_pessoa_sacador = coluna("TIPO_PESSOA_SACADOR");
    Coluna cnpj_cpf_sacador = coluna("CNPJ_CPF_SACADOR");
    Coluna razao_social_sacador = coluna("RAZAO_SOCIAL_SACADOR");
    // Utility bills and taxes.
    Coluna pagamento_fgts = coluna("pagamento_fgts");
    Coluna numero_lacre_conect_social = coluna("numero_lacre_conect_social");
    Coluna digito_lacre_conect_social = coluna("digito_lacre_conect_social");
    Coluna nome_contribuinte = coluna("nome_contribuinte");
    Coluna codigo_receita_tributo = coluna("codigo_receita_tributo");
    Coluna tipo_contribuinte = coluna("tipo_contribuinte");
    Coluna id_contribuinte = coluna("id_contribuinte");
    Coluna exercicio = coluna("exercicio");
    Coluna numero_referencia_tributo = coluna("numero_referencia_tributo");
    Coluna valor_receita_bruta_acumulada = coluna("valor_receita_bruta_acumulada");
    Coluna valor_outras_entidades = coluna("valor_outras_entidades");
    Coluna codigo_parametro_pag_inss = coluna("CODIGO_PARAMETRO_PAG_INSS");
    Coluna valor_honorario = coluna("valor_honorario");
    Coluna inscricao_estadual_tributo = coluna("inscricao_estadual_tributo");
    Coluna codigo_divida_ativa = coluna("codigo_divida_ativa");
    Coluna numero_parcela_notificacao = coluna("numero_parcela_notificacao");
    // Vehicle taxes.
    Coluna renavam = coluna("renavam");
    Coluna novo_renavam = coluna("novo_renavam");
    Coluna unidade_federativa = coluna("unidade_federativa");
    Coluna codigo_municipio = coluna("codigo_municipio");
    Coluna placa = coluna("placa");
    Coluna id_fgts = coluna("id_fgts");
    // The working amounts (both rules).
    Coluna valor_documento = coluna("valor_documento");
    Coluna valor_bruto = coluna("VALOR_BRUTO");
    Coluna valor_total = coluna("valor_total");
    Coluna despesas = coluna("DESPESAS");
    Coluna taxa_boleto = coluna("TAXA_BOLETO");
    Coluna dias_atraso = coluna("DIAS_ATRASO");
    Coluna multa = coluna("MULTA");
    Coluna mora_diaria = coluna("MORA_DIARIA");
    Coluna valor_mora = coluna("VALOR_MORA");
    Coluna abatimento = coluna("ABATIMENTO");
    Coluna desconto = coluna("DESCONTO");
    Coluna tipo_desconto = coluna("TIPO_DESCONTO");
    Coluna desconto_diario = coluna("DESCONTO_DIARIO");
    Coluna data_desconto1 = coluna("DATA_DESCONTO1");
    Coluna data_vencimento_original = coluna("DATA_VENCIMENTO_ORIGINAL");
};
// The catalogue's handles, as record declarations name them: col.numero_titulo.
inline const ColunasItem col;

// Which rule gives an item's working amounts. The PagFor rule's last step (a slip without its document value
// carries no adjustments) names its slips per layout.
enum class RegraValores : std::uint8_t {
    PagFor,          // modality "31"
    PagForCobranca,  // modalities "COB" and "CAB"
    PagForIntegral,  // without that last step
    CNAB240,
};

// The lot being written (the CNAB 240 family): the row of Q_Lote and the lot header's version.
struct LoteRemessa {
    std::string numero;
    std::string finalidade;
    std::string modalidade;
    std::string versao;
    std::string qtdeLotes;
};

// The counts and totals of a run, as far as written.
struct ContadoresRemessa {
    std::int64_t sequencia = 0;      // record sequence (flat layouts) or sequence in lot
    std::int64_t registrosLote = 1;  // lot header, details and the lot trailer
    Money totalLote;
    // Further sums of a lot that its trailer may carry (additions, deductions), 0 again after each lot trailer.
    Money acrescimosLote;
    Money deducoesLote;
    std::int64_t qtdeDetalhes = 0;
    std::int64_t qtdeRegistros = 0;
    std::int64_t qtdeControle = 0;
    Money valorGerado;
    // Sums of the additions and deductions of the details that carry them (flat layouts' trailers).
    Money acrescimosArquivo;
    Money deducoesArquivo;
};

class ContextoRemessa {
public:
    ContextoRemessa(Remessa& remessa, RegraValores regra);
    ContextoRemessa(const ContextoRemessa&) = delete;
    ContextoRemessa& operator=(const ContextoRemessa&) = delete;

    // Looks the columns up in the open items query; throws darvo::Error naming a missing one.
    void localiza(db::Query& itens);
    // The current row's trimmed modality and kind; then its working amounts by the layout's rule.
    void preparaItem();
    void calculaValores();

    const db::Field& operator[](Coluna c) const { return *campos_[c.indice()]; }
    std::string s(Coluna c) const { return (*this)[c].asString(); }
    // The column as a field's value: a text column's value is borrowed from the row, not copied.
    FieldValue texto(Coluna c) const;
    // The value without surrounding blanks, and whether nothing is left of it ("blank" in the checks).
    std::string aparado(Coluna c) const;
    bool vazio(Coluna c) const { return aparado(c).empty(); }
    Money montante(Coluna c) const { return (*this)[c].asMoney(); }
    // A date column; null gives nothing.
    std::optional<DateTime> data(Coluna c) const;
    // Writes a record of the current state into the file.
    void escreve(const Record<ContextoRemessa>& registro);

    // A column of Q_Parametro and of Q_Pagamento, by name (headers and trailers).
    std::string parametro(std::string_view coluna) const;
    std::string pagamento(std::string_view coluna) const;

    Remessa& remessa;
    db::Query& Q_Pagamento;
    db::Query& Q_Parametro;
    const RegraValores regra;
    const DateTime agora;
    const DateTime dataPagamento;  // data_pagamento of the batch
    const std::string dataPagamentoDDMMYYYY;

    LoteRemessa lote;
    // The current item.
    std::string modalidade;  // trimmed
    bool titulo = false;     // tipo "D"
    ValoresItem valores;
    ContadoresRemessa contadores;
    // A value a layout carries from one item to the next within a pass, empty at its start.
    mutable std::string memoria;

private:
    void calculaValoresDoItem();
    std::vector<const db::Field*> campos_;
    std::string linha_;  // the record being written, its buffer kept from one to the next
    // The fields of Q_Parametro and Q_Pagamento asked for by name, found once: the host's queries stay open on
    // their row for the whole run, and a segment names the bank's code in every record.
    struct CampoPorNome {
        std::string nome;
        const db::Field* campo;
    };
    const db::Field& campoDe(db::Query& q, std::vector<CampoPorNome>& vistos, std::string_view nome) const;
    mutable std::vector<CampoPorNome> parametros_;
    mutable std::vector<CampoPorNome> pagamento_;
};

using R = Record<ContextoRemessa>;
using F = Field<ContextoRemessa>;
using B = Block<ContextoRemessa>;
using Valor = ValueOf<ContextoRemessa>;

// ---- The values record declarations read. ----
namespace valores {
// A column of the item, as text.
Valor item(Coluna c);
// An amount column of the item.
Valor montante(Coluna c);
// A date column of the item in a pattern ("ddmmyy"), and as DDMMYYYY (null: empty).
Valor dataItem(Coluna c, const char* padrao);
Valor dataDDMMYYYY(Coluna c);
// The item reference: its tipo followed by its sequencial_item_pagamento, trimmed.
FieldValue referenciaItem(const ContextoRemessa& c);
// A column of Q_Parametro or Q_Pagamento by name.
Valor parametro(const char* coluna);
Valor pagamento(const char* coluna);
// The batch's payment date as DDMMYYYY.
FieldValue dataPagamentoDDMMYYYY(const ContextoRemessa& c);
// The workstation's date in a pattern ("yyyymmdd", "ddmmyyyy"), and its time as HHMMSS, computed as a number.
Valor hoje(const char* padrao);
FieldValue horaHHMMSS(const ContextoRemessa& c);
// The working amounts.
FieldValue valorPago(const ContextoRemessa& c);
FieldValue acrescimos(const ContextoRemessa& c);
FieldValue deducoes(const ContextoRemessa& c);
FieldValue valorDocumento(const ContextoRemessa& c);
// The document value's share of the gross revenue (valor_receita_bruta_acumulada) in ten-thousandths, rounded half
// to even; no revenue writes zeros.
FieldValue percentualReceita(const ContextoRemessa& c);
// The counters.
FieldValue sequencia(const ContextoRemessa& c);
FieldValue numeroLote(const ContextoRemessa& c);
FieldValue modalidadeLote(const ContextoRemessa& c);
// "1" for a person (tipo_pessoa "F"), "2" for anyone else.
FieldValue tipoInscricao(std::string_view tipoPessoa);
}  // namespace valores

// The records of a layout as shapes (dumps, the coverage test), each record once.
std::vector<RecordShape> formasDe(const std::vector<const R*>& registros);
// The registry's records function of a bank's declaration, of either family.
template <class Declaracao, const Declaracao& (*declaracao)()>
std::vector<RecordShape> registrosDe() {
    return formasDe(declaracao().registros());
}
// Appends a record to a list unless it is there already.
void juntaUmaVez(std::vector<const R*>& registros, const R* registro);

// What the writers of both families share as the pipeline's layout: the tag, the rule of the working amounts and
// the check pass on one context: the modality (one the layout cannot write leaves its items out of the file, so
// it is logged) and the bank's checks, in the layout's order.
class LeiauteDeclarado : public LeiauteRemessa {
public:
    using Verifica = void (*)(const ContextoRemessa&, const Verificacao&);
    // modalidadeDepois: the modality check after the bank's checks (the order of the layout's list).
    LeiauteDeclarado(std::string tag, RegraValores regra, Verifica verifica, bool modalidadeDepois = false)
        : tag_(std::move(tag)), regra_(regra), verifica_(verifica), modalidadeDepois_(modalidadeDepois) {}

    std::string tag() const override { return tag_; }
    void preparaVerificacao(Remessa& remessa) override;
    void verificaItem(Remessa& remessa) override;

protected:
    // Whether items of a modality write detail records.
    virtual bool escreve(std::string_view modalidade) const = 0;
    // The family's checks after the bank's.
    virtual void verificaDepois(const Verificacao&) const {}
    // The records the current item makes the writer format (its lot's header, its details), and those written
    // once a file (headers): the check pass formats them to log every field the file could not carry.
    virtual void registrosDoItem(ContextoRemessa& c, std::vector<const R*>& registros) = 0;
    virtual std::vector<const R*> registrosDoArquivo() const = 0;
    RegraValores regra() const { return regra_; }

private:
    void verificaCampos(ContextoRemessa& c);

    std::string tag_;
    RegraValores regra_;
    Verifica verifica_;
    bool modalidadeDepois_;
    std::unique_ptr<ContextoRemessa> verificacao_;
    std::vector<const R*> registros_;
    bool arquivoVerificado_ = false;
};

}  // namespace darvo::fin
