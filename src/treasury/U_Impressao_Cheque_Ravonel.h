#pragma once
// The cheque desk: the unnumbered cheque movements of a bank account gathered in the user's scratch table
// work_cheque, numbered from a first cheque number and printed on the bank's cheque form; the dialogs that add
// movements to it and change a cheque's payee.
#include <cstdint>
#include <string>
#include <vector>

#include "forms/U_Detail_Grid.h"
#include "forms/U_Global_Form.h"
#include "forms/U_Single_Form.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/print/rdprint.h"
#include "platform/text/amount_in_words.h"

class QLineEdit;
class QRadioButton;

namespace darvo::ui { class DBEdit; }

namespace darvo::fin {

class DataGrid;
class TF_Impressao_Cheque_Modifica_Ravonel;

class TF_Impressao_Cheque_Ravonel : public TF_Single_Form {
public:
    explicit TF_Impressao_Cheque_Ravonel(QWidget* parent = nullptr);
    ~TF_Impressao_Cheque_Ravonel() override;

    db::Table TB_Work_Cheque{"Data_Base"};
    db::Table TB_Banco{"Data_Base"};
    print::TRDprint RDprint1;
    AmountInWords Extenso1;

    std::int64_t seq_conta = 0;
    std::int64_t inicial_cheque = 0;
    std::int64_t contador = 0;
    std::int64_t inicial_copia = 0;
    // The movements of the last batch numbered, comma-separated; built from integers only.
    std::string clausula_in_movimento;
    std::int64_t sequencial_agencia = 0;  // the agency last accepted

    ui::DBEdit* AdrockSpinEdit1 = nullptr;  // bank code
    QLineEdit* Edit2 = nullptr;             // bank name
    ui::DBEdit* Edit1 = nullptr;            // agency code
    QLineEdit* Edit3 = nullptr;             // agency name
    ui::DBEdit* AdrockSpinEdit2 = nullptr;  // account number
    QLineEdit* Edit4 = nullptr;             // account name
    ui::DBEdit* AdrockSpinEdit3 = nullptr;  // "Inicial"
    ui::DBEdit* AdrockSpinEdit4 = nullptr;  // "Final"
    QLineEdit* Edit_Total = nullptr;        // "Valor Total"
    QToolButton* B_Banco = nullptr;
    QToolButton* B_Agencia = nullptr;
    QToolButton* B_Conta = nullptr;
    QToolButton* B_Consulta = nullptr;      // "Executa a consulta"
    DataGrid* DBGrid1 = nullptr;
    QToolButton* B_Cheque = nullptr;
    QToolButton* B_Verso = nullptr;
    QToolButton* B_Copia = nullptr;
    QToolButton* B_Relacao = nullptr;
    QToolButton* B_Recibo = nullptr;
    QToolButton* B_SelecionarTodos = nullptr;
    QToolButton* B_Adiciona = nullptr;
    QToolButton* B_Modifica = nullptr;
    QToolButton* B_Exclui = nullptr;
    TF_Impressao_Cheque_Modifica_Ravonel* F_Modifica = nullptr;

    // A number edit's value (0 when empty).
    static std::int64_t Numero(const ui::DBEdit* edit);

    void SaidaBanco();
    void SaidaAgencia();
    void SaidaConta();
    void ExecutaConsulta();
    // The filtered scratch table again, then the buttons and the total.
    void Atualiza();

    // "&Cheque": checks the numbers, asks, prints, numbers the batch and takes it off the pending list.
    void B_ChequeClick();
    void Imprime_Cheque();
    // The batch (Q_Cheque): the first Final - Inicial + 1 pending rows of the account in the table's own order,
    // returned sorted by document, payee and movement.
    void AbreLote(db::Query& Q_Cheque);

    // The backs, copies, list and receipts.
    void Impressao_Verso();
    void Imprime_Copia();
    void Imprime_Relacao();
    void Imprime_Recibo();

private:
    void CriaTabela();
    void AtualizaBotoes();
    void CalculaTotal();
    void Adiciona();
    void Modifica();
    void Exclui();
    void PesquisaBanco();
    void PesquisaAgencia();
    void PesquisaConta();
    // The next cheque number of the account: the largest all-digit document plus 1.
    std::int64_t ProximoCheque() const;
};

// "Adicionar Cheques": movements of the account that are not pending at the desk, unnumbered or printed within a
// period; OK adds the current one (a printed row is made pending again) and the dialog stays open.
class TF_Impressao_Cheque_Adiciona_Ravonel : public TF_Global_Form {
public:
    explicit TF_Impressao_Cheque_Adiciona_Ravonel(TF_Impressao_Cheque_Ravonel& mesa);

    TF_Impressao_Cheque_Ravonel& Mesa;
    db::Query Q_Movimento{"Data_Base"};
    QRadioButton* RadioNaoImpressos = nullptr;
    QRadioButton* RadioImpressos = nullptr;
    ui::DBEdit* DataInicial = nullptr;
    ui::DBEdit* DataFinal = nullptr;
    QToolButton* B_Consulta = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    DataGrid* DBGrid1 = nullptr;

    void ExecutaConsulta();
    void AdicionaAtual();
};

// "Modificar Cheque": the payee of the current row of the scratch table.
class TF_Impressao_Cheque_Modifica_Ravonel : public TF_Detail_Grid {
public:
    explicit TF_Impressao_Cheque_Modifica_Ravonel(QWidget* parent);

    ui::DBEdit* EditNumero = nullptr;
    ui::DBEdit* EditNominal = nullptr;
    ui::DBEdit* EditValor = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// ex_impressao_cheque_ravonel: the desk, modal or modeless.
void AbreImpressaoChequeRavonel(bool modal);

}  // namespace darvo::fin
