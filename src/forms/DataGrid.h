#pragma once
// A grid of chosen columns of a query, with captions of their own and an optional footer that counts the rows.
// The rows come from the platform's query grid; Enter moves along its columns on the library's forms.
#include <string>
#include <vector>

#include <QWidget>

#include "platform/ui/query_model.h"

class QLabel;

namespace darvo::fin {

class DataGrid : public QWidget {
public:
    explicit DataGrid(db::Query& query, QWidget* parent = nullptr);

    // Columns in the order added; the query's other fields stay hidden. Width 0 keeps the default.
    void addColumn(std::string field, std::string caption, int width = 0);
    // A footer under the grid with the row count in a number picture ("Total:,0").
    void setFooterCount(std::string picture);

    // Reads every record of the query from its first one (a closed query shows nothing).
    void reload();

    ui::QueryGrid* grid() const { return grid_; }
    int rowCount() const;
    // The text shown in a row of one of the added columns (by its position among them), and the footer's text.
    std::string cellText(int row, int column) const;
    std::string footerText() const;

private:
    void updateFooter();

    std::string footerPicture_;
    ui::QueryGrid* grid_ = nullptr;
    QLabel* footer_ = nullptr;
};

}  // namespace darvo::fin
