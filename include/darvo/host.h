#pragma once
// The host's objects that the library's jobs read and drive. The host creates and owns them; the library never
// frees them. Datasets are queries of the platform's database layer on the host's connection.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/print/rdprint.h"
#include "platform/text/amount_in_words.h"
#include "platform/text/documents.h"
#include "platform/text/text_file.h"
#include "platform/ui/components.h"
#include "platform/values/money.h"

namespace darvo::host {

// The batch-sending form (F_Enviar_Pagamento_Banco).
class TF_Enviar_Pagamento_Banco {
public:
    explicit TF_Enviar_Pagamento_Banco(db::Database& database)
        : Q_Pagamento(database), Q_Parametro(database), Q_Arquivo(database), Q_Remessa(database), Q_Lote(database) {}

    std::string Caption = "Enviar Pagamento Eletrônico para o Banco";
    db::Query Q_Pagamento;  // the batches; open and positioned on the batch to send
    db::Query Q_Parametro;  // the electronic-payment parameters of the batch's account
    db::Query Q_Arquivo;    // the items of the batch (SQL restored from SQL_Arquivo before every use)
    db::Query Q_Remessa;    // the next remittance number of a payment date
    db::Query Q_Lote;       // the lots of the batch (CNAB 240 layouts)
    std::string SQL_Arquivo;  // base statement of Q_Arquivo, lines separated by '\n'
};

// The confirmation form (F_Enviar_Pagamento_Banco_Senha): file dialog, document checks and the run totals.
class TF_Enviar_Pagamento_Banco_Senha {
public:
    TF_Enviar_Pagamento_Banco_Senha() { OpenDialog1.DefaultExt = "REM"; }

    std::string Caption = "Confirme a senha para cancelar ...";
    ui::OpenDialog OpenDialog1;
    TCheckCGC CheckCGC1;
    TCheckCPF CheckCPF1;
    Money ValorGerado;      // amount written
    Money ValorEsperado;    // expected total (valor_total of the items query)
    std::int64_t QtdeControle = 0;   // records that are not payment details
    std::int64_t QtdeRegistros = 0;  // all records
};

// The return-processing form (F_Processar_Retorno).
class TF_Processar_Retorno {
public:
    explicit TF_Processar_Retorno(db::Database& database) : Q_Retorno(database), Q_LocalizaPagamento(database) {
        b_processa.Caption = "&Processa Retorno";
        b_processa.Enabled = false;
    }

    ui::Edit Edit2;               // full path of the return file
    db::Query Q_Retorno;          // cached-updates result dataset, opened by the host from typed nulls
    ui::Label Label8;             // kind of file
    ui::Button b_processa;        // "Processa Retorno"
    db::Query Q_LocalizaPagamento;  // payment item by id_titulo_pagar_modalidade
    int Tipo_Retorno = 0;         // 0 payment confirmation, 1 scheduling confirmation (HSBC: file consistency)
    std::function<void()> Repaint;  // the library repaints the form once after its first pass
};

// The invoice list form (F_Nota_Faturada, "Notas Faturadas") as the duplicata exports use it. The host lists the
// invoices (key 0) or titles (key 2) to print in darvo.clausula_in before the call.
class TF_Nota_Faturada {
public:
    explicit TF_Nota_Faturada(db::Database& database)
        : Q_Nota_Faturada(database), Q_Impressao_Duplicata(database), Q_Quantidade_Romaneio(database),
          Q_Impressao_Duplicata_Romaneio(database), Q_Observacao(database) {}

    std::string Caption = "Notas Faturadas";
    db::Query Q_Nota_Faturada;        // the invoices, open on the current one (its load: SEQUENCIAL_ROMANEIO)
    db::Query Q_Impressao_Duplicata;  // the duplicata query; the library replaces its text
    // The select part of the duplicata query without filter and order: it ends inside its WHERE and calls
    // darvo_mat.nota_saida "nf". Lines separated by '\n'.
    std::string SQL_Duplicata;
    db::Query Q_Quantidade_Romaneio;           // titles billed on a load: parameter SEQUENCIAL_ROMANEIO, QUANTIDADE
    db::Query Q_Impressao_Duplicata_Romaneio;  // the duplicata query of a load; only its text is used
    db::Query Q_Observacao;                    // a title's observations; the library replaces its text
    AmountInWords Extenso1;
    std::string Extenso;                       // the whole amount in words
    std::string Extenso_Linha1, Extenso_Linha2, Extenso_Linha3;  // its printed pieces
    TextFile Arquivo_Duplicata;                // the duplicata file while it is written
    print::TRDprint RDprint_Duplicata;         // the dot-matrix component of the duplicata form
    std::string Condicoes_Especiais;           // the instruction line, asked once per form
    bool Condicoes_Perguntadas = false;
};

}  // namespace darvo::host
