#pragma once
// Any dataset in a grid: a read-only Qt model over a query, and a table view that reports title clicks and
// double clicks to its form. The query streams forward, so the model keeps the rows it has read (fetching more
// as the view scrolls) and positions the query on a row only when the form asks for it.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QTableView>

#include "platform/db/query.h"

namespace darvo::ui {

class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit QueryModel(db::Query& query, QObject* parent = nullptr);

    db::Query& query() { return query_; }
    // Reads the query again from its first row (after the form reopened or re-sorted it). A closed query shows
    // no rows and no columns.
    void refresh();
    // Field name of a column, or empty.
    std::string fieldName(int column) const;
    int columnOf(std::string_view field) const;  // any case; -1 when absent
    const Variant& value(int row, int column) const;
    // A number or date picture for a field's column (formatFloat / formatDateTime).
    void setDisplayFormat(std::string_view field, std::string picture);
    // The title of a field's column (the field's name when none is set).
    void setDisplayLabel(std::string_view field, std::string label);
    // The design title of a column: its label, or the field's name when none is set.
    std::string title(int column) const;
    // The title a column shows: the form's language's text for a design title (a null QString keeps it). The
    // field names stay as they are, so sorting and filters by field never see the shown text.
    std::function<QString(const QString& design)> titleText;
    // Shows every title again (after titleText changed).
    void retitle();
    // Reads every remaining row.
    void fetchAll();
    // Positions the query on a row of the grid, so the form reads that record. False when the row is gone.
    bool locate(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int kBatch = 256;

    // The text colour of a row (an invalid colour keeps the grid's own), for lists that mark some rows.
    std::function<QColor(int row)> rowColor;

private:
    db::Query& query_;
    std::vector<std::string> fields_;
    std::vector<std::string> pictures_;  // per column
    std::map<std::string, std::string> formats_;  // by field name in upper case
    std::map<std::string, std::string> labels_;   // by field name in upper case
    std::vector<std::vector<Variant>> rows_;
    bool atEnd_ = true;
};

// A read-only grid on a query: bold, clickable titles (the field's name), whole-row selection. The form's
// handlers run guarded: an error in them goes to the error handler, never into Qt's event loop.
class QueryGrid : public QTableView {
    Q_OBJECT
public:
    explicit QueryGrid(db::Query& query, QWidget* parent = nullptr);

    QueryModel& model() { return model_; }
    const QueryModel& model() const { return model_; }

    // The grid's own columns, in the order added, each under its title; the query's other fields stay hidden.
    // Width 0 keeps the default. A grid without columns shows every field under its name.
    struct Column {
        std::string field;
        std::string title;
        int width = 0;
    };
    void addColumn(std::string field, std::string title, int width = 0);
    const std::vector<Column>& columns() const { return columns_; }

    int currentRowIndex() const;
    // Positions the query on the grid's current row (false when there is none).
    bool locateCurrent();

    std::function<void(const std::string& field)> OnTitleClick;
    // Runs with the query positioned on the double-clicked row.
    std::function<void()> OnDblClick;

    // Multi-select: rows picked with Ctrl and Shift clicks, or all at once.
    void setMultiSelect(bool on);
    bool multiSelect() const { return multiSelect_; }
    // Reads every row and selects them all.
    void selectAllRows();
    // Grid rows selected, in grid order.
    std::vector<int> selectedRowIndexes() const;
    // The values of a field (any case) on the selected rows, in grid order; throws darvo::Error for an unknown field.
    std::vector<Variant> selectedKeys(std::string_view field) const;

    // The grid never edits its rows; the flag tells a form's own handlers whether the user may change anything.
    void setReadOnly(bool on) { readOnly_ = on; }
    bool readOnly() const { return readOnly_; }

private:
    // The columns are laid out again whenever the query is read anew (its fields may have changed).
    void applyColumns();

    QueryModel model_;
    std::vector<Column> columns_;
    bool multiSelect_ = false;
    bool readOnly_ = false;
};

}  // namespace darvo::ui
