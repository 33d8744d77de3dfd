/*
 * Turns each line of a CNAB 240 return file into at most one row of the host's result, as the
 * reading that the shared run drives. A type 1 record is only remembered as the current batch
 * header. A considered segment is looked up by its document number, and its fields are decoded and
 * written only when an item is found. The row joins values from the line, the item and the
 * remembered header, so lines must arrive in file order.
 */
#include "returns/RetornoCNAB240.h"

#include <string>

#include "darvo/host.h"
#include "returns/Retorno.h"

namespace darvo::retorno::cnab240 {
namespace {

class LeituraCNAB240 final : public LeituraRetorno {
public:
    LeituraCNAB240(const Variante& variante, std::string_view tag)
        : variante_(variante), consulta_(ConsultaItemPagamentoTitulo(tag)) {}

    // The header is not examined.
    void header(const ReturnLine&, ProcessamentoRetorno& run) override {
        run.form.Tipo_Retorno = 0;
        run.form.Label8.setCaption(std::string(kConfirmacaoPagamentos));
    }

    bool detalhe(const ReturnLine& linha, ProcessamentoRetorno& run) override {
        if (linha.is(TipoRegistro, "1")) {
            // Kept whole: its form of entry is converted when a listed detail needs it, so a malformed one
            // ends the run naming the batch header's line.
            loteHeader_ = linha.bytes();
            loteLinha_ = linha.number();
            arquivo_ = linha.file();
            return false;
        }
        const Segmento* segmento = segmentoConsiderado(linha, variante_);
        if (!segmento) return false;

        const Documento doc = documento(linha, *segmento, variante_);
        // A considered segment with no number, or whose number finds no item, still returns true;
        // false is kept for batch headers and lines that are not considered.
        if (!doc.sequencial) return true;
        auto item = run.localiza(consulta_, "sequencial", Variant(static_cast<long long>(*doc.sequencial)));
        if (!item) return true;

        const Detalhe d = leDetalhe(linha, *segmento, variante_);
        LinhaResultado row = run.novaLinha();
        row.texto("TIPO", "D");
        row.numero("TIPO_DOCUMENTO", 0);  // "00": the layout carries none
        row.numero("FORMA_PAGAMENTO", formaLancamento());
        row.numero("BANCO", d.banco);
        row.texto("FORNECEDOR", d.fornecedor);
        if (d.temConta) {
            row.texto("AGENCIA", d.agencia);
            row.texto("DIGITO_AGENCIA", d.digitoAgencia);
            row.numero("CONTA_CORRENTE", d.conta);
            row.texto("DIGITO_CONTA_CORRENTE", d.digitoConta);
        }
        if (d.campoTotalCompleto) row.campoTotalCompleto();
        else row.campoTotalBancoFornecedor();
        row.texto("NUMERO_PAGAMENTO", doc.numeroPagamento);
        row.valor("VALOR_DOCUMENTO", d.valor);
        row.valor("VALOR_PAGAMENTO", d.valor);
        row.data("DATA_VENCIMENTO", d.vencimento);
        // Occurrences and their columns are paired by index, so the order of kOcorrencias must
        // follow that of d.ocorrencias.
        for (std::size_t i = 0; i < d.ocorrencias.size(); ++i) row.texto(kOcorrencias[i].name, d.ocorrencias[i]);
        if (item->sequencialTituloPagar) row.texto("NUMERO_TITULO", std::to_string(*item->sequencialTituloPagar));
        row.numero("ID_TITULO_PAGAR_MODALIDADE", item->idTituloPagarModalidade);
        row.numero("CODIGO_BANCO", d.codigoBanco);
        // Without an effective date the row carries neither a verdict nor AGENDAMENTO.
        if (d.efetiva) {
            row.veredito(d.efetiva, d.aceito);
            if (variante_.marcaAgendamento) row.numero("AGENDAMENTO", d.agendado ? 1 : 0);
        }
        row.grava();
        return true;
    }

    bool habilitaProcessa(const ProcessamentoRetorno&) override { return true; }

private:
    // Empty before the first batch header.
    std::optional<std::int64_t> formaLancamento() const {
        if (!loteLinha_) return std::nullopt;
        // Rebuilt with the header's own file and line number, so a conversion error names that
        // line and not the detail being listed.
        return ReturnLine(loteHeader_, arquivo_, loteLinha_).number(FormaLancamento);
    }

    const Variante& variante_;
    const Consulta consulta_;
    // A copy, because the header is needed while later lines are read.
    std::string loteHeader_;
    std::int64_t loteLinha_ = 0;
    std::string arquivo_;
};

}  // namespace

// The reading lives for one run, so no batch header carries over to the next file.
void ProcessaRetornoCNAB240(host::TF_Processar_Retorno& form, const Variante& variante, std::string_view tag) {
    LeituraCNAB240 leitura(variante, tag);
    ProcessaRetorno(form, leitura);
}

}  // namespace darvo::retorno::cnab240
