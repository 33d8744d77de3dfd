/*
 * Shows a query in a table by copying its rows into memory in batches and answering the view from
 * the copies. refresh drops the copies and rewinds the query, and fetchMore reads on from wherever
 * the query stands, so the query must not be moved elsewhere until atEnd_ is set. locate therefore
 * reads everything before it moves the query to a row. The grid passes header and double clicks on
 * to the form's handlers and lays out its columns again after each model reset. Formats and labels
 * are kept by upper-case field name and survive a refresh.
 */
#include "platform/ui/query_model.h"

#include <QFont>
#include <QHeaderView>

#include <algorithm>

#include "platform/errors.h"
#include "platform/text/ascii.h"
#include "platform/ui/guard.h"
#include "platform/values/display.h"

namespace darvo::ui {

// The query is kept by reference and must outlive the model. An already open query has its columns
// ready as soon as the model is built.
QueryModel::QueryModel(db::Query& query, QObject* parent) : QAbstractTableModel(parent), query_(query) { refresh(); }

void QueryModel::refresh() {
    beginResetModel();
    rows_.clear();
    fields_.clear();
    pictures_.clear();
    // Set before the query is looked at, so a closed query leaves nothing to fetch.
    atEnd_ = true;
    if (query_.active()) {
        fields_ = query_.fieldNames();
        for (const std::string& f : fields_) {
            auto it = formats_.find(ascii::upper(f));
            // A picture set through setDisplayFormat wins over the query's own. Every field gets
            // an entry, keeping pictures_ in step with fields_ so that one column number serves
            // both.
            pictures_.push_back(it == formats_.end() ? query_.displayFormat(f) : it->second);
        }
        query_.first();
        // No rows are read here; the view asks for them through canFetchMore. An empty result is
        // at its end already and offers none.
        atEnd_ = query_.eof();
    }
    endResetModel();
}

std::string QueryModel::fieldName(int column) const {
    return column >= 0 && column < static_cast<int>(fields_.size()) ? fields_[static_cast<std::size_t>(column)]
                                                                      : std::string();
}

// If two fields share a name, the first one is found.
int QueryModel::columnOf(std::string_view field) const {
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (ascii::equalsNoCase(fields_[i], field)) return static_cast<int>(i);
    return -1;
}

// Throws std::out_of_range for a row not yet read or a column that does not exist. The reference
// is good until refresh clears the rows.
const Variant& QueryModel::value(int row, int column) const {
    return rows_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void QueryModel::setDisplayFormat(std::string_view field, std::string picture) {
    // Stored even if the field is absent now, so a later refresh can pick it up. It is copied here
    // because the picture is moved into pictures_ below.
    formats_[ascii::upper(field)] = picture;
    const int column = columnOf(field);
    if (column < 0) return;
    pictures_[static_cast<std::size_t>(column)] = std::move(picture);
    // With 300 rows read, rows 0 to 299 of this column are repainted. Without rows there is no
    // valid index to name.
    if (!rows_.empty()) emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void QueryModel::setDisplayLabel(std::string_view field, std::string label) {
    labels_[ascii::upper(field)] = std::move(label);
    const int column = columnOf(field);
    if (column >= 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

std::string QueryModel::title(int column) const {
    const std::string field = fieldName(column);
    auto label = labels_.find(ascii::upper(field));
    return label == labels_.end() ? field : label->second;
}

void QueryModel::retitle() {
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void QueryModel::fetchAll() {
    while (!atEnd_) fetchMore({});
}

bool QueryModel::locate(int row) {
    if (row < 0 || !query_.active()) return false;
    // The model stops reading where the query stands; once all is read, the query may move freely.
    fetchAll();
    // Checked only after everything is read, when rowCount is the full number of rows.
    if (row >= rowCount()) return false;
    query_.first();
    // The query is stepped from its start: row 2 takes first and then two calls of next. If the
    // query ends sooner than the rows read before, the result is false.
    for (int i = 0; i < row && !query_.eof(); ++i) query_.next();
    return !query_.eof();
}

// A table's cells have no children, so a valid parent gets 0, as it does in columnCount.
int QueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const Variant& v = value(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return QString::fromStdString(displayText(v, pictures_[static_cast<std::size_t>(index.column())]));
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(Qt::AlignVCenter | (isNumeric(v) ? Qt::AlignRight : Qt::AlignLeft));
    // Asked again each time the view wants the text colour, so the handler runs often while
    // painting.
    if (role == Qt::ForegroundRole && rowColor) {
        const QColor color = rowColor(index.row());
        if (color.isValid()) return color;
    }
    return {};
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The base class numbers the rows, starting at 1.
    if (orientation != Qt::Horizontal) return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole) {
        const QString design = QString::fromStdString(title(section));
        if (titleText) {
            const QString shown = titleText(design);
            // Only a null string falls back to the design title; an empty but non-null one shows a
            // blank heading.
            if (!shown.isNull()) return shown;
        }
        return design;
    }
    if (role == Qt::FontRole) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    return {};
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

bool QueryModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && !atEnd_; }

void QueryModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || atEnd_) return;
    // Rows are collected first because beginInsertRows needs their final number before rows_
    // changes. A read that throws also leaves no insertion half open. For 300 rows, the first call
    // adds rows 0 to 255 and the second adds 256 to 299.
    std::vector<std::vector<Variant>> batch;
    while (static_cast<int>(batch.size()) < kBatch && !query_.eof()) {
        std::vector<Variant>& row = batch.emplace_back();
        // The values are copied out, since next moves the query off this record.
        for (std::size_t i = 0; i < fields_.size(); ++i) row.push_back(query_.field(i).value());
        query_.next();
    }
    atEnd_ = query_.eof();
    // An insertion of no rows would give Qt a last row before the first.
    if (batch.empty()) return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(batch.size()) - 1);
    for (auto& row : batch) rows_.push_back(std::move(row));
    endInsertRows();
}

QueryGrid::QueryGrid(db::Query& query, QWidget* parent) : QTableView(parent), model_(query) {
    setModel(&model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The handler gets the field name, not the shown title, so it can sort by it whatever the
    // language.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, guard([this](int section) {
                if (OnTitleClick) OnTitleClick(model_.fieldName(section));
            }));
    connect(this, &QAbstractItemView::doubleClicked, this, guard([this](const QModelIndex& index) {
                // OnDblClick receives no row; it reads the query, so it is run only if locate
                // succeeded.
                if (OnDblClick && model_.locate(index.row())) OnDblClick();
            }));
    // Connected after setModel, so the view and its header have handled the reset before the
    // columns are arranged.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { applyColumns(); });
}

void QueryGrid::addColumn(std::string field, std::string title, int width) {
    // Done before the strings are moved into columns_. Labels belong to the field, so adding a
    // field twice leaves the later title on it.
    model_.setDisplayLabel(field, title);
    columns_.push_back({std::move(field), std::move(title), width});
    applyColumns();
}

void QueryGrid::applyColumns() {
    if (columns_.empty()) return;
    QHeaderView* header = horizontalHeader();
    for (int c = 0; c < model_.columnCount(); ++c) setColumnHidden(c, true);
    int visual = 0;
    for (const Column& column : columns_) {
        const int logical = model_.columnOf(column.field);
        // A field the query lacks is skipped without using up a position, and its column returns
        // once a refresh brings the field back.
        if (logical < 0) continue;
        setColumnHidden(logical, false);
        // With query fields A, B, C and grid columns C, A, C moves to position 0 and A is placed
        // at 1, leaving B hidden behind them. Only the visual order changes; model column numbers
        // stay the same.
        header->moveSection(header->visualIndex(logical), visual++);
        if (column.width > 0) setColumnWidth(logical, column.width);
    }
}

int QueryGrid::currentRowIndex() const { return currentIndex().isValid() ? currentIndex().row() : -1; }

// Without a current row the index is -1, which locate refuses.
bool QueryGrid::locateCurrent() { return model_.locate(currentRowIndex()); }

void QueryGrid::setMultiSelect(bool on) {
    multiSelect_ = on;
    setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void QueryGrid::selectAllRows() {
    // selectAll covers only rows the model holds, so the rest must be read first. In
    // single-selection mode the rows are read but the selection stays.
    model_.fetchAll();
    if (multiSelect_) selectAll();
}

std::vector<int> QueryGrid::selectedRowIndexes() const {
    std::vector<int> rows;
    if (!selectionModel()) return rows;
    // Rows of the model behind any proxy the grid shows it through.
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    // Qt does not promise grid order: picking row 7 and then row 2 must still give 2, 7.
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<Variant> QueryGrid::selectedKeys(std::string_view field) const {
    const int column = model_.columnOf(field);
    // Tested before the selection, so an unknown field throws even when no row is selected.
    if (column < 0) throw Error("Field '" + std::string(field) + "' not found");
    std::vector<Variant> keys;
    for (int row : selectedRowIndexes()) keys.push_back(model_.value(row, column));
    return keys;
}

}  // namespace darvo::ui
