// Bradesco PagFor return: the answer to the PagFor remittance. A line points at a transfer item, a payment item
// or (modality 30) a title by its tracking code; the header says whether the file confirms payments or schedulings.
#include "returns/U_ProcessarRetornoBradesco.h"

#include <algorithm>

#include "darvo/host.h"
#include "frame/jobs.h"
#include "returns/Retorno.h"

namespace darvo::retorno::bradesco {
namespace {

bool algumCodigo(const ReturnLine& linha, std::initializer_list<std::string_view> codigos) {
    return std::any_of(std::begin(kOcorrencias), std::end(kOcorrencias), [&](const Field& ir) {
        std::string_view lido = linha.cut(ir);
        return std::find(codigos.begin(), codigos.end(), lido) != codigos.end();
    });
}

class LeituraBradesco final : public LeituraRetorno {
public:
    void header(const ReturnLine& linha, ProcessamentoRetorno& run) override {
        if (linha.is(Sentido, "0")) run.recusaRemessa();
        run.form.Tipo_Retorno = linha.digit(TipoRetorno);
        run.form.Label8.setCaption(
            std::string(run.form.Tipo_Retorno == 1 ? kConfirmacaoAgendamento : kConfirmacaoPagamentos));
    }

    // Every line after the header is a detail line.
    bool detalhe(const ReturnLine& linha, ProcessamentoRetorno& run) override {
        const std::string_view marcador = linha.cut(Marcador);
        const bool marcado = marcador == "T" || marcador == "D";
        const Field& numero = marcado ? NumeroComMarcador : NumeroSemMarcador;
        const bool rastreamento = marcador != "T" && linha.is(Modalidade, "30");  // a title's tracking code

        std::optional<ItemLocalizado> item;
        if (marcador == "T" || !rastreamento) {
            auto sequencial = linha.lookupNumber(numero);
            if (!sequencial) return true;
            item = run.localiza(marcador == "T" ? itemTransferencia_ : itemPagamento_, "sequencial",
                                Variant(static_cast<long long>(*sequencial)));
        } else {
            item = run.localiza(tituloRastreamento_, "codigo_rastreamento", Variant(linha.text(numero)));
        }
        if (!item) return true;
        const std::int64_t modalidade = marcador == "T" ? 0 : item->idTituloPagarModalidade;

        LinhaResultado row = run.novaLinha();
        row.texto("CGC", linha, CGC);
        row.texto("FORNECEDOR", linha, Fornecedor);
        row.numero("BANCO", linha, Banco);
        row.texto("AGENCIA", linha, Agencia);
        row.texto("DIGITO_AGENCIA", linha, DigitoAgencia);
        row.numero("CONTA_CORRENTE", linha, ContaCorrente);
        row.texto("DIGITO_CONTA_CORRENTE", linha, DigitoContaCorrente);
        row.numero("TIPO_DOCUMENTO", linha, TipoDocumento);
        row.numero("FORMA_PAGAMENTO", linha, Modalidade);
        for (const Field& ir : kOcorrencias) row.texto(ir.name, linha, ir);
        row.texto("NUMERO_TITULO", linha, NumeroTitulo);
        row.campoTotalCompleto();
        row.numero("ID_TITULO_PAGAR_MODALIDADE", modalidade);

        if (rastreamento) {
            auto& localiza = run.form.Q_LocalizaPagamento;
            localiza.close();
            localiza.paramByName("id_titulo_pagar_modalidade").asInteger(modalidade);
            localiza.open();
            row.texto("NUMERO_PAGAMENTO", localiza.eof() ? std::string("0")
                                                         : localiza.fieldByName("sequencial_item_pagamento").asString());
        } else {
            row.texto("NUMERO_PAGAMENTO", linha, numero);
        }
        row.texto("TIPO", marcado ? marcador : "X");

        row.valor("VALOR_DOCUMENTO", linha.amount(ValorDocumento, CentavosDocumento));
        row.valor("VALOR_PAGAMENTO", linha.amount(ValorPagamento, CentavosPagamento));
        row.data("DATA_VENCIMENTO", linha.dueDate(DataVencimento));

        if (auto efetiva = linha.effectiveDate(DataEfetiva)) {
            // "HF" is a payment in any file, and makes a scheduling line be judged as a payment.
            bool ok;
            if (run.form.Tipo_Retorno != 1 || algumCodigo(linha, {"HF"})) {
                ok = algumCodigo(linha, {"BW", "HF"});
            } else {
                ok = algumCodigo(linha, {"BD", "HA"});
                if (!ok) agendamentoRejeitado_ = true;
            }
            row.veredito(efetiva, ok);
        }
        row.grava();
        return true;
    }

    // A scheduling confirmation in which every dated line was accepted leaves nothing to process.
    bool habilitaProcessa(const ProcessamentoRetorno& run) override {
        return run.form.Tipo_Retorno != 1 || agendamentoRejeitado_;
    }

private:
    const Consulta itemTransferencia_ = ConsultaItemTransferencia(kPRG7327);
    const Consulta itemPagamento_ = ConsultaItemPagamento(kPRG7327);
    const Consulta tituloRastreamento_ = ConsultaTituloRastreamento(kPRG7327);
    bool agendamentoRejeitado_ = false;
};

}  // namespace
}  // namespace darvo::retorno::bradesco

namespace darvo::fin {

void ProcessarRetornoBradesco(host::TF_Processar_Retorno& form) {
    retorno::bradesco::LeituraBradesco leitura;
    retorno::ProcessaRetorno(form, leitura);
}

}  // namespace darvo::fin
