#pragma once
// Bank transfers: the list of transfers between the companies' accounts and the form that edits one of them.
#include <cstdint>
#include <string>

#include "forms/U_DetailGrid2.h"
#include "forms/U_EntryGrid2.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"

class QGroupBox;
class QLabel;
class QToolButton;

namespace darvo::ui { class DBEdit; }

namespace darvo::fin {

class TF_Transferencia_Novo_Detalhe;

// The account's column (only columns this unit names); Null for a Null number or company, no row, or a failure.
Variant PegarCampoConta(const std::string& coluna, const Variant& conta, const Variant& empresa);
// The index's column (only columns this unit names); Null when absent or on a failure.
Variant PegarCampoIndice(const std::string& coluna, const Variant& indice);
// The index's quotation on the date's day (1 when the database has none); 0 for a Null index or no row.
Variant PegarCotacaoIndice(const Variant& indice, const Variant& data);

class TF_Transferencia_Novo : public TF_EntryGrid2 {
public:
    explicit TF_Transferencia_Novo(QWidget* parent = nullptr);
    ~TF_Transferencia_Novo() override;

    db::Query Q_Transferencia{"Data_Base"};
    db::UpdateSQL Upd_Transferencia;
    ui::QueryGrid* DBGrid1 = nullptr;
    TF_Transferencia_Novo_Detalhe* F_Detalhe = nullptr;

    // The current transfer crosses indices and its rate (with the day's quotation) must be stored.
    bool IndiceDiferente = false;
    // Destination preset for new rows.
    std::int64_t cod_banco = 0;
    std::string cod_agencia;
    std::int64_t num_conta = 0;

    void RecebeParametros(const std::string& agencia, std::int64_t banco, std::int64_t conta);

protected:
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
};

class TF_Transferencia_Novo_Detalhe : public TF_DetailGrid2 {
public:
    explicit TF_Transferencia_Novo_Detalhe(TF_Transferencia_Novo& lista);

    TF_Transferencia_Novo& Lista;  // its state (IndiceDiferente, presets), never another list's

    std::string NewContaOrigem, OldContaOrigem, NewContaDestino, OldContaDestino;
    Variant Historico_Origem, Historico_Destino;

    ui::DBEdit* edtData = nullptr;
    ui::DBEdit* edtChave = nullptr;
    QGroupBox* gbOrigem = nullptr;
    QGroupBox* gbDestino = nullptr;
    QWidget* pnlDadosFinais = nullptr;
    // Index 0 is the origin, 1 the destination.
    ui::DBEdit* edtEmpresa[2] = {};
    ui::DBEdit* edtRazao[2] = {};
    ui::DBEdit* edtConta[2] = {};
    ui::DBEdit* edtNomeConta[2] = {};
    ui::DBEdit* edtBanco[2] = {};
    ui::DBEdit* edtNomeBanco[2] = {};
    ui::DBEdit* edtAgencia[2] = {};
    ui::DBEdit* edtNomeAgencia[2] = {};
    ui::DBEdit* edtHistorico[2] = {};
    ui::DBEdit* edtDescricaoHistorico[2] = {};
    ui::DBEdit* edtEspecie[2] = {};
    ui::DBEdit* edtNominal = nullptr;
    QLabel* lblNominal = nullptr;
    QLabel* lblIndice = nullptr;
    ui::DBEdit* edtCambio = nullptr;
    ui::DBEdit* edtDocumento = nullptr;
    ui::DBEdit* edtValor = nullptr;
    ui::DBEdit* edtComplemento = nullptr;
    QToolButton* b_EmpresaO = nullptr;
    QToolButton* b_EmpresaD = nullptr;
    QToolButton* b_conta = nullptr;
    QToolButton* b_conta2 = nullptr;
    QToolButton* b_historico = nullptr;
    QToolButton* b_historico2 = nullptr;
    QToolButton* b_especie = nullptr;
    QToolButton* b_especie2 = nullptr;

    // New and existing rows: which controls may change (accounts, companies, kinds and the date only on a new row).
    void PermiteChaves(bool permite);
    void VisualizarIndice();
    void ValidaHistorico(int lado);
    void ValidaEspecie(int lado);

    void Novo() override;

private:
    void MostraRegistro();
    void SaidaEmpresa(int lado);
    void SaidaConta(int lado);
    void SaidaHistorico(int lado);
    void SaidaEspecieOrigem();
    // A value chosen in a lookup, written into the edit's field.
    void Escolhe(ui::DBEdit* edit, const Variant& valor);
    void PesquisaEmpresa(int lado);
    void PesquisaConta(int lado);
    void PesquisaHistorico(int lado);
    void PesquisaEspecie(int lado);
    void AntesDeGravar();
    void AntesDeExcluir();
    void AjustaAltura(bool indiceVisivel);
    // The account text last accepted on each side and the key last chosen in its lookup.
    std::string contaAceita_[2];
    Variant chaveEscolhida_[2];
};

// ex_transferencia: the list, modal or modeless.
void AbreTransferencia(bool modal);

}  // namespace darvo::fin
