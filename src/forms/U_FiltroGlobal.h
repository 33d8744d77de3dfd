#pragma once
// The filter dialog of the list forms: a selection condition written as SQL (with operator buttons that add a
// field's comparison) and a sort order, tested on the database before the list's query is replaced.
#include <string>
#include <vector>

#include "forms/FormBase.h"
#include "platform/db/query.h"

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace darvo::fin {

class TF_FiltroGlobal : public FormBase {
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QListWidget* ListFieldWhere = nullptr;
    QPlainTextEdit* MemoWhere = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // "&Limpar"
    QToolButton* SpeedButton2 = nullptr;  // "&Restaurar"
    QListWidget* ListFieldOrder = nullptr;
    QListWidget* ListFieldOrderSelect = nullptr;
    QPushButton* B_adiciona = nullptr;
    QPushButton* B_Remove = nullptr;
    QCheckBox* ckDesc = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    db::Query Query1{"Data_Base"};

    db::Query* MTable = nullptr;
    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    std::string StrWhere;
    struct Parametro {
        Variant value;
        std::string name;
        db::FieldType type;
    };
    int ParametersCount = 0;
    std::vector<Parametro> ParametersValues;
    std::string ResultCommand;
    std::string SQLCommand;

    // Runs the dialog over the query; text receives the new statement (the query's own text when cancelled).
    // Hidden: the stored condition, the extra condition and the order are applied without showing anything.
    void Filtro(db::Query& query, bool hidden, std::string& text);

    // The memo's condition and the order list (comma text), as the list form keeps them between uses.
    std::string criterio() const;
    void setCriterio(const std::string& text);
    std::string ordem() const;
    void setOrdem(const std::string& commaText);

    // An operator button: "=", "<>", "<", ">", "<=", ">=", "Iniciado por", "Contendo", "Finalizado por",
    // "Período", "E", "OU", "(", ")".
    void Operador(const std::string& button);

    void B_OKClick();

private:
    // The selected field of ListFieldWhere, or nullptr.
    db::Field* CampoSelecionado();
    // A typed value as SQL for the field; false (after telling the user) when it does not suit the field.
    bool Formata(db::Field& field, const std::string& typed, std::string& out);
    void Adiciona(const std::string& text);
    void MoveParaOrdem();
    void RemoveDaOrdem();
    std::string OrdemSQL();
};

}  // namespace darvo::fin
