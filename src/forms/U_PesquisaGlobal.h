#pragma once
// The shared lookup dialogs, created at load and freed by LibExit. A caller fills the dialog's query with its own
// select, opens it modally and receives the chosen row's value (Null when the user cancelled).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/FormBase.h"
#include "platform/db/query.h"
#include "platform/db/variant.h"
#include "platform/ui/query_model.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace darvo::fin {

// The text of a lookup's query after a click on a column title: the caller's condition kept, ordered by the
// quoted field, ascending or (when it already was ascending by it) descending.
std::string OrdenaPorTitulo(const std::string& text, const std::string& field);
// A field name as SQL: refused unless it is one of the dataset's fields; then in double quotes.
std::string CampoCitado(db::Query& dataset, const std::string& field);

// The shared lookup dialog (F_PesquisaGlobal) on a statement: the chosen row's column `resultado` (1-based), or
// Null when cancelled. `palavra` offers the word search (the statement has the parameter wordsearch).
Variant Pesquisa(const std::string& texto, int resultado, bool palavra,
                 const std::function<void(db::Query&)>& parametros = {});
// F3 in the edit clicks its lookup button while the button is enabled.
void LigaF3(QWidget* edit, QToolButton* botao);

class TF_PesquisaGlobal : public FormBase {
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    db::Query Query{"Data_Base"};
    ui::QueryGrid* DBGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Conteúdo"
    QRadioButton* RadioButton2 = nullptr;  // "Iniciado por"
    QRadioButton* RadioButton3 = nullptr;  // "Finalizado por"
    QLineEdit* Word_Search = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Pesquisar2 = nullptr;

    int ResultField = 1;       // 1-based column of the result
    bool WordSearch = false;   // the caller's text has the parameter WordSearch and the search panel is offered
    std::vector<Variant> Results;
    QWidget* TableForm = nullptr;

    // Shows the dialog modally: the chosen row's column ResultField, or Null when cancelled. The query is closed
    // afterwards.
    Variant Open();
    // A column (1-based) of the row last chosen.
    Variant GetResults(int index) const;

    // The search button: the parameter WordSearch from the text by the mode, and the list again.
    void Pesquisa();
    // A click on a column title.
    void DBGrid1TitleClick(const std::string& field);

private:
    void FormShow();
    void Reabre();
};

// What the richer lookups share: a field list, an operator list, the search text and the case buttons.
enum class EstiloPesquisa { pgSingle, pgWordSearch };

class TF_PesquisaGlobal2 : public FormBase {
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    db::Query Query{"Data_Base"};
    ui::QueryGrid* DBGrid1 = nullptr;
    QWidget* Panel1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // fields
    QComboBox* ComboBox2 = nullptr;  // operators
    QLineEdit* Word_Search = nullptr;
    QPushButton* B_Pesquisa = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QAction* Pesquisar1 = nullptr;

    // True when the user chose a row; result holds its column resultField (1-based).
    bool Open(const std::string& select, int resultField, Variant& result, EstiloPesquisa style = EstiloPesquisa::pgSingle,
              int defaultOperator = 1, int defaultField = 1);
    void Pesquisa();

protected:
    TF_PesquisaGlobal2(QWidget* parent, const char* name, const std::vector<const char*>& operators);
    // The query's lines around the caller's select.
    virtual void MontaSQL(const std::string& select, const std::string& orderField);
    virtual void AposPesquisa() {}
    // Extra condition of a search (after the field's one), without a leading AND; empty for none.
    virtual std::string CondicaoExtra() { return {}; }
    bool Executa(const std::string& select, const std::string& orderField, EstiloPesquisa style, int defaultOperator,
                 int defaultField);
    void PreencheCampos();
    std::string wrapOpen_ = "SELECT * FROM (";
    std::string wrapClose_ = ")";
};

class TF_PesquisaGlobal5 : public TF_PesquisaGlobal2 {
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    bool Open(const std::string& select, int resultField, Variant& result, const std::string& orderField = {},
              EstiloPesquisa style = EstiloPesquisa::pgSingle, int defaultOperator = 1, int defaultField = 1);

protected:
    TF_PesquisaGlobal5(QWidget* parent, const char* name);
    void MontaSQL(const std::string& select, const std::string& orderField) override;
    void AposPesquisa() override;
};

struct TParametrosPesquisa {
    std::string SQL;
    int ResultField = 1;
    int DefaultField = 1;
    int DefaultOperator = 1;
    std::string nomeCampoAtivo;
    EstiloPesquisa Style = EstiloPesquisa::pgSingle;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    QWidget* PanelAtivo = nullptr;
    QCheckBox* CheckAtivos = nullptr;
    QCheckBox* CheckInativos = nullptr;
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;

    // The result column of the chosen rows (every selected row with multi-select), or none when cancelled.
    std::optional<std::vector<std::string>> Open(TParametrosPesquisa parametros);

protected:
    std::string CondicaoExtra() override;
    void AposPesquisa() override;

private:
    TParametrosPesquisa parametros_;
};

}  // namespace darvo::fin
