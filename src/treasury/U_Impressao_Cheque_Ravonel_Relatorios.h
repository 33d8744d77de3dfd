#pragma once
// What the cheque desk prints besides the cheques: the dialog of the first copy number, the list of cheques
// issued, and the receipts with their preview/print dialog.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/U_Filter.h"
#include "forms/U_Print_Form.h"
#include "forms/U_Relatorio_Default.h"
#include "platform/db/query.h"
#include "platform/text/amount_in_words.h"

namespace darvo::ui { class DBEdit; }

namespace darvo::fin {

// "Informe o número da cópia cheque...": the first copy number ("Cópia").
class TF_Impressao_Cheque_Ravonel_Numero : public TFilter {
public:
    explicit TF_Impressao_Cheque_Ravonel_Numero(QWidget* parent);
    ui::DBEdit* Edit_Copia = nullptr;
};

// "Relação Cheques Emitidos": a batch's cheques, a row per title paid (a row for a cheque that pays none), grouped
// by supplier with their sums and a final sum. Letter paper.
class TF_Rel_Cheque_Emitido : public TF_Relatorio_Default {
public:
    TF_Rel_Cheque_Emitido();
    db::Query Q_Relatorio;
    report::Element* QRLabelBanco = nullptr;  // "Banco: " + the bank's name

    // Opens the list of the movements (integers only) of the bank.
    void Abre(const std::vector<std::int64_t>& movimentos, const std::string& banco);
    report::Pages Prepara();
    void Visualiza();
};

// One A4 receipt per movement, a page each.
class TF_Recibo_Cheque {
public:
    TF_Recibo_Cheque();
    report::Report QuickRep1;
    db::Query Q_Recibo;
    AmountInWords Extenso1;

    // The receipts of the movements (integers only) of the desk's account.
    void Abre(const std::vector<std::int64_t>& movimentos, std::int64_t conta);
    report::Pages Prepara();
};

// "Impressão de Recibos": previews or prints the receipts of the selected movements.
class TF_Relatorio_Recibo : public TF_Print_Form {
public:
    TF_Relatorio_Recibo(QWidget* parent, std::vector<std::int64_t> movimentos, std::int64_t conta);

    std::vector<std::int64_t> Movimentos;
    std::int64_t Conta = 0;
};

}  // namespace darvo::fin
