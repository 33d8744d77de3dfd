#pragma once
// The OK/Cancel detail dialog over a dataset (a query or a table): "N" adds rows one after another, "A" alters the
// current row, "C" only shows it.
#include <vector>

#include "forms/FormBase.h"
#include "platform/db/query.h"

namespace darvo::fin {

class TF_Detail_Grid : public FormBase {
public:
    explicit TF_Detail_Grid(QWidget* parent = nullptr);

    db::Query* MainTable = nullptr;
    char operation = 'A';
    bool press_ok = false;
    QWidget* FirstTabField = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

    // Each shows the dialog modally and returns its modal result.
    int NovoRegistro(db::Query* table);
    int AlteraRegistro(db::Query* table);
    int ConsultaRegistro(db::Query* table);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int Exibe(char op, db::Query* table);
    void B_OKClick();
    // Writes the posted row: a table wrote it already; a query caching its updates applies them here.
    void GravaLinha();
    std::vector<QWidget*> disabled_;  // what "C" disabled, enabled again by the next use
};

}  // namespace darvo::fin
