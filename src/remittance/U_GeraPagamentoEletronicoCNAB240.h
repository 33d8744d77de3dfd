#pragma once
// FEBRABAN CNAB 240 remittance: one file header, one lot per row of Q_Lote (lot header, the detail segments of
// the lot's items, lot trailer), one file trailer; every record 240 characters. The job routine
// GeraPagamentoEletronicoCNAB240 is declared in frame/jobs.h.
//
// The banks whose files are CNAB 240 variants reuse this unit: the generic records (registrosGenericos), the
// lot loop with its counters and the checks (class Leiaute). A bank copies the generic records, replaces the
// fields that differ (substitui) and overrides the few decisions that are its own.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/datetime.h"
#include "platform/values/money.h"
#include "remittance/RecordLayout.h"
#include "remittance/Remessa.h"

namespace darvo::fin::cnab240 {

// The items query's columns the layout reads.
enum Col : std::size_t {
    tipo, sequencial_titulo_pagar, codigo_fornecedor, sequencial_item_pagamento, modalidade_pagamento,
    finalidade_doc, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente,
    digito_conta_corrente, codigo_compensacao, comp_tipo_servico, tipo_conta_titulo_pagar, carteira, nosso_numero,
    campo_livre, digito_codigo_barra, codigo_indice, fator_vencimento, valor_documento, valor_bruto, despesas,
    taxa_boleto, multa, valor_mora, abatimento, desconto, tipo_desconto, desconto_diario, data_desconto1,
    data_vencimento_original, data_vencimento_sem_formato, data_vencimento_boleto, data_pagamento_boleto,
    tipo_documento, numero_titulo, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_favorecido,
    endereco_fornecedor, bairro_fornecedor, cidade_fornecedor, cep_fornecedor, uf_fornecedor, tipo_pessoa_pagador,
    cnpj_cpf_pagador, razao_social_pagador, tipo_pessoa_sacador, cnpj_cpf_sacador, razao_social_sacador,
    codigo_barra_boleto, pagamento_fgts, numero_lacre_conect_social, digito_lacre_conect_social, nome_contribuinte,
    codigo_receita_tributo, tipo_contribuinte, id_contribuinte, exercicio, numero_referencia_tributo,
    valor_receita_bruta_acumulada, valor_outras_entidades, kColunas
};
extern const std::array<const char*, kColunas> kNomes;
using ColunasItem = Colunas<kColunas>;

// The working amounts of an item. A transfer has no additions and no deductions.
struct Valores {
    Money valorPago;       // VALOR_BRUTO
    Money acrescimos;      // MULTA + VALOR_MORA + TAXA_BOLETO + DESPESAS
    Money deducoes;        // ABATIMENTO + discount (until DATA_DESCONTO1) + daily discount (until the due date)
    Money valorDocumento;  // paid value - additions + deductions
};
// dataPagamento: the batch's payment date; hoje: the workstation's date.
Valores CalculaValores(const ColunasItem& item, DateTime dataPagamento, Date hoje);

// The due-date factor of a bar code: days from 7 October 1997, restarting at 1000 once they reach 10000
// (22 February 2025), so it never has more than four digits.
int FatorVencimento(Date vencimento);

// What the records read: the batch, the account's parameters, the current lot, the current item and the counters.
struct Contexto {
    db::Query& pagamento;
    db::Query& parametro;
    const ColunasItem& item;
    DateTime agora;
    DateTime dataPagamento;
    std::string dataPagamentoDDMMYYYY;
    std::string codigoBanco;           // codigo_banco of Q_Parametro
    std::string codigoBancoPagamento;  // codigo_banco of Q_Pagamento (segment W)
    // The current lot.
    std::string numeroLote;
    std::string finalidadeLote;
    std::string modalidadeLote;
    std::string versaoLote;
    std::string qtdeLotes;
    // The current item.
    std::string modalidade;  // trimmed
    Valores valores;
    // Counters.
    std::int64_t sequencia = 0;      // sequence in lot
    std::int64_t registrosLote = 1;  // lot header, details and the lot trailer
    Money totalLote;
    std::int64_t qtdeRegistros = 0;

    std::string s(Col col) const { return item[col].asString(); }
    std::string p(const char* coluna) const { return parametro.fieldByName(coluna).asString(); }
};

using R = Record<Contexto>;
using F = Field<Contexto>;
using B = Block<Contexto>;

struct Registros {
    R headerArquivo, headerLote, segmentoA, segmentoB, segmentoJ, segmentoJ52, segmentoN, segmentoO, segmentoW,
        trailerLote, trailerArquivo;
    std::vector<RecordShape> shapes() const;
};
const Registros& registrosGenericos();

// The record with its fields over the positions of each new field replaced by it: a bank's difference. A new
// field must cover whole declared fields; one that cuts a declared field is a programming error (darvo::Error).
R substitui(R registro, const std::vector<F>& novos);

// The generic layout: checks, lots, segments and counters. A bank's variant derives from it.
class Leiaute : public LeiauteRemessa {
public:
    explicit Leiaute(const Registros& registros = registrosGenericos()) : registros_(registros) {}

    std::string tag() const override { return "/*PRG #7863*/"; }
    bool verificaDocumento() const override { return false; }
    bool capturaFalhaEscrita() const override { return true; }
    void preparaVerificacao(Remessa& remessa) override { colunas_.localiza(remessa.itens()); }
    void verificaItem(Remessa& remessa) override;
    void escreveRegistros(Remessa& remessa) override;

protected:
    // Whether the layout writes detail records for a modality; an item of any other is refused by the checks.
    virtual bool escreveModalidade(const std::string& modalidade) const;
    // The lot header's layout version (positions 14-16).
    virtual std::string versaoLote(const Contexto& c) const;
    // Writes the current item's detail records. Between two records of one item the sequence and the counts
    // rise by one; the caller counts the item's last record.
    virtual void escreveDetalhes(Remessa& remessa, Contexto& c, std::string& linha) const;
    // Writes one record.
    void escreve(Remessa& remessa, const R& registro, const Contexto& c, std::string& linha) const;
    // Counts a record of a two-record item before the second one is written.
    static void entreRegistros(Remessa& remessa, Contexto& c);

    const Registros& registros_;
    ColunasItem colunas_{kNomes};
};

// The records, for dumps and the coverage test.
std::vector<RecordShape> registros();
// The record a written line is: by its record type (position 8) and, for a detail, its segment (14, and "52" at
// 18-19 for J-52); nullptr for another line.
const RecordShape* registroDaLinha(const std::vector<RecordShape>& registros, std::string_view linha);

}  // namespace darvo::fin::cnab240
