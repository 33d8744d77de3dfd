// Duplicatas of the customer Corvamilha: a text file of 36-line blocks with the printer's condensed mode switched
// on at the top and off at the end, sent as it is to the workstation's printer. Each title is marked as its block
// is written, before the file reaches the printer.
#include <string>

#include "darvo/host.h"
#include "frame/Rotinas.h"
#include "frame/jobs.h"
#include "platform/print/raw.h"
#include "platform/text/number_format.h"
#include "platform/text/utf8.h"
#include "printing/duplicatas.h"

namespace darvo::fin {
namespace {

constexpr const char* kArquivo = "Dup.txt";
constexpr const char* kCondensadoLiga = "\x1b\x0f";     // ESC SI
constexpr const char* kCondensadoDesliga = "\x1b\x12";  // ESC DC2
constexpr int kLinhasBloco = 36;
constexpr std::size_t kLarguraExtenso = 90;

void AbreDuplicatas(host::TF_Nota_Faturada& form) {
    db::Query& q = form.Q_Impressao_Duplicata;
    q.close();
    q.sql().setText(form.SQL_Duplicata);
    q.sql().add("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM DARVO.CLAUSULA_IN WHERE CHAVE = 0) ");
    q.sql().add("order by nf.nota_saida");
    q.open();
}

// Whether the current invoice's load has titles billed on it.
bool RomaneioTemTitulos(host::TF_Nota_Faturada& form) {
    db::Query& nota = form.Q_Nota_Faturada;
    Variant romaneio;
    if (nota.active() && !nota.eof()) romaneio = nota.fieldByName("SEQUENCIAL_ROMANEIO").value();
    db::Query& q = form.Q_Quantidade_Romaneio;
    q.close();
    q.paramByName("SEQUENCIAL_ROMANEIO").setValue(romaneio);
    q.open();
    const bool tem = !q.eof() && q.fieldByName("QUANTIDADE").asInteger() > 0;
    q.close();
    return tem;
}

// One title's block: 36 lines, ESC SI first.
void EscreveBloco(host::TF_Nota_Faturada& form) {
    db::Query& q = form.Q_Impressao_Duplicata;
    auto texto = [&](const char* coluna) { return q.fieldByName(coluna).asString(); };
    const std::string esquerda = Espacos(47);

    form.Extenso1.setValue(q.fieldByName("valor").asMoney());
    form.Extenso = utf8::upper(form.Extenso1.text());
    form.Extenso_Linha1 = utf8::substr(form.Extenso, 0, kLarguraExtenso);
    form.Extenso_Linha2 = utf8::substr(form.Extenso, kLarguraExtenso, kLarguraExtenso);
    form.Extenso_Linha3 = utf8::substr(form.Extenso, 2 * kLarguraExtenso, kLarguraExtenso);

    std::string linhas[kLinhasBloco + 1];  // from 1
    linhas[1] = kCondensadoLiga;
    linhas[6] = Espacos(90) + texto("data_emissao");
    linhas[10] = Espacos(38) + formatFloat("000000", q.fieldByName("nota_saida").asInteger()) + Espacos(17) +
                 formatFloat("###,###,##0.00", q.fieldByName("valor").asMoney()) + Espacos(17) +
                 texto("numero_titulo") + Espacos(9) + texto("data_vencimento");
    linhas[17] = esquerda + texto("razao_social");
    linhas[18] = esquerda + texto("endereco");
    linhas[19] = esquerda + TiraEspacos(texto("descricao")) + Espacos(54) + texto("uf");
    linhas[20] = esquerda + texto("descricao") + " - " + texto("uf") + Espacos(43) + texto("cep");
    linhas[21] = esquerda + texto("endereco");
    linhas[22] = esquerda + texto("cgc") + Espacos(43) + texto("inscricao_estadual");
    linhas[25] = esquerda + form.Extenso_Linha1;
    linhas[26] = esquerda + form.Extenso_Linha2;
    linhas[27] = esquerda + form.Extenso_Linha3;
    for (int n = 1; n <= kLinhasBloco; ++n) form.Arquivo_Duplicata.writeLine(linhas[n]);
}

}  // namespace

void ImpressaoDuplicataCorvamilha(host::TF_Nota_Faturada& form) {
    form.Arquivo_Duplicata.rewrite(kArquivo);
    try {
        AbreDuplicatas(form);
        // An invoice without titles of its own may be billed on its load: then the load's query takes over, for
        // this call and the later ones. Once only: still empty, there is nothing to print.
        if (form.Q_Impressao_Duplicata.eof() && RomaneioTemTitulos(form)) {
            form.SQL_Duplicata = form.Q_Impressao_Duplicata_Romaneio.sql().text();
            AbreDuplicatas(form);
        }
        if (form.Q_Impressao_Duplicata.eof()) {
            form.Arquivo_Duplicata.close();
            return;
        }
        for (db::Query& q = form.Q_Impressao_Duplicata; !q.eof(); q.next()) {
            EscreveBloco(form);
            duplicatas::MarcaImpressa(q.fieldByName("sequencial_titulo_receber").asInteger());
        }
        form.Arquivo_Duplicata.writeLine(kCondensadoDesliga);
        form.Arquivo_Duplicata.close();
    } catch (...) {
        try {
            form.Arquivo_Duplicata.close();
        } catch (...) {
        }
        throw;
    }
    print::printRawFile(kArquivo);
}

}  // namespace darvo::fin
