#include "forms/DataGrid.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/text/ascii.h"
#include "platform/text/number_format.h"

namespace darvo::fin {
namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The query model's rows under the grid's own column captions.
class Captions : public QIdentityProxyModel {
public:
    Captions(ui::QueryModel& source, QObject* parent) : QIdentityProxyModel(parent), source_(source) {
        setSourceModel(&source);
    }
    std::map<std::string, std::string> byField;  // upper-case field name -> caption

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            auto it = byField.find(ascii::upper(source_.fieldName(section)));
            if (it != byField.end()) return q(it->second);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    ui::QueryModel& source_;
};

}  // namespace

DataGrid::DataGrid(db::Query& query, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    grid_ = new ui::QueryGrid(query, this);
    grid_->setObjectName("Grid");
    grid_->setModel(new Captions(grid_->model(), grid_));
    layout->addWidget(grid_, 1);
    // The grid itself takes the focus.
    setFocusProxy(grid_);
}

void DataGrid::addColumn(std::string field, std::string caption, int width) {
    static_cast<Captions*>(grid_->QTableView::model())->byField[ascii::upper(field)] = caption;
    columns_.push_back({std::move(field), std::move(caption), width});
}

void DataGrid::setFooterCount(std::string picture) {
    footerPicture_ = std::move(picture);
    if (!footer_) {
        footer_ = new QLabel(this);
        footer_->setObjectName("Footer");
        layout()->addWidget(footer_);
    }
    updateFooter();
}

void DataGrid::reload() {
    ui::QueryModel& model = grid_->model();
    model.refresh();
    model.fetchAll();  // the footer counts them all
    applyColumns();
    if (model.rowCount() > 0 && !columns_.empty()) {
        const int first = model.columnOf(columns_.front().field);
        if (first >= 0) grid_->setCurrentIndex(grid_->QTableView::model()->index(0, first));
    }
    updateFooter();
}

void DataGrid::applyColumns() {
    ui::QueryModel& model = grid_->model();
    QHeaderView* header = grid_->horizontalHeader();
    for (int c = 0; c < model.columnCount(); ++c) grid_->setColumnHidden(c, true);
    int visual = 0;
    for (const Column& column : columns_) {
        const int logical = model.columnOf(column.field);
        if (logical < 0) continue;
        grid_->setColumnHidden(logical, false);
        header->moveSection(header->visualIndex(logical), visual++);
        if (column.width > 0) grid_->setColumnWidth(logical, column.width);
    }
}

void DataGrid::updateFooter() {
    if (footer_) footer_->setText(q(formatFloat(footerPicture_, rowCount())));
}

int DataGrid::rowCount() const { return grid_->model().rowCount(); }

std::string DataGrid::cellText(int row, int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return {};
    ui::QueryModel& model = grid_->model();
    const int logical = model.columnOf(columns_[static_cast<std::size_t>(column)].field);
    if (logical < 0) return {};
    return model.data(model.index(row, logical), Qt::DisplayRole).toString().toStdString();
}

std::string DataGrid::footerText() const { return footer_ ? footer_->text().toStdString() : std::string(); }

}  // namespace darvo::fin
