/*
 * Wraps the platform's query grid in a widget without margins and can add a footer label below it.
 * reload() refreshes the model, fetches the rest of the records and rewrites the footer, so the
 * count covers the whole result. Callers give a column by its position among those added, and its
 * field name leads from there to the model's own column.
 */
#include "forms/DataGrid.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/i18n/form_texts.h"
#include "platform/text/number_format.h"

namespace darvo::fin {
namespace {

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

DataGrid::DataGrid(db::Query& query, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    grid_ = new ui::QueryGrid(query, this);
    grid_->setObjectName("Grid");
    layout->addWidget(grid_, 1);
    // The grid itself takes the focus.
    setFocusProxy(grid_);
}

void DataGrid::addColumn(std::string field, std::string caption, int width) {
    grid_->addColumn(std::move(field), std::move(caption), width);
}

// The label is made on the first call; a later call just changes the picture.
void DataGrid::setFooterCount(std::string picture) {
    footerPicture_ = std::move(picture);
    if (!footer_) {
        footer_ = new QLabel(this);
        footer_->setObjectName("Footer");
        i18n::markValue(*footer_);
        layout()->addWidget(footer_);
    }
    updateFooter();
}

void DataGrid::reload() {
    ui::QueryModel& model = grid_->model();
    model.refresh();
    model.fetchAll();  // the footer counts them all
    const auto& columns = grid_->columns();
    // Puts the cursor on row 0 of the first added column; an empty result, or a field the model
    // lacks, leaves it alone.
    if (model.rowCount() > 0 && !columns.empty()) {
        const int first = model.columnOf(columns.front().field);
        if (first >= 0) grid_->setCurrentIndex(model.index(0, first));
    }
    updateFooter();
}

void DataGrid::updateFooter() {
    if (footer_) footer_->setText(q(formatFloat(footerPicture_, rowCount())));
}

int DataGrid::rowCount() const { return grid_->model().rowCount(); }

std::string DataGrid::cellText(int row, int column) const {
    const auto& columns = grid_->columns();
    if (column < 0 || column >= static_cast<int>(columns.size())) return {};
    ui::QueryModel& model = grid_->model();
    // If the second added column is model column 4, cellText(0, 1) reads model.index(0, 4).
    const int logical = model.columnOf(columns[static_cast<std::size_t>(column)].field);
    if (logical < 0) return {};
    return model.data(model.index(row, logical), Qt::DisplayRole).toString().toStdString();
}

std::string DataGrid::footerText() const { return footer_ ? footer_->text().toStdString() : std::string(); }

}  // namespace darvo::fin
