/*
 * Turns the columns of an on-screen grid into a printed report. ColunasDaGrade reads captions,
 * widths and alignments from the grid, MontaListagem converts the widths to millimetres and adds a
 * header label and a detail field for each column that fits, and CriaRelatorio joins the two and
 * remembers the query. Prepara reads the rows through that query, so CriaRelatorio has to succeed
 * first and the query must still exist when the report is prepared.
 */
#include "forms/U_Listagem.h"

#include <QHeaderView>

#include "platform/report/query_rows.h"

namespace darvo::fin {
namespace {

// Screen pixels to millimetres (96 pixels an inch).
double mm(double pixels) { return pixels * 25.4 / 96.0; }

// Moved right when the page turns to landscape, as the footer's date and page number were.
constexpr double kDeslocamentoPaisagem = 328;

bool numerico(db::FieldType type) {
    return type == db::FieldType::Integer || type == db::FieldType::Money || type == db::FieldType::Float;
}

// An unset role falls back to left. The flags are tested as bits because Qt combines horizontal
// and vertical alignment in one value, such as AlignRight | AlignVCenter.
report::Align alinhamento(const QVariant& role) {
    if (!role.isValid()) return report::Align::Left;
    const int a = role.toInt();
    if (a & Qt::AlignRight) return report::Align::Right;
    if (a & Qt::AlignHCenter) return report::Align::Center;
    return report::Align::Left;
}

}  // namespace

std::vector<ColunaListagem> ColunasDaGrade(ui::QueryGrid& grid, bool visibleOnly) {
    std::vector<ColunaListagem> out;
    QAbstractItemModel* shown = grid.QTableView::model();
    QHeaderView* header = grid.horizontalHeader();
    db::Query& query = grid.model().query();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The loop counts positions on the screen, while the model and the width calls want
        // logical indexes; without this step, columns the user has dragged would be listed in the
        // wrong order.
        const int logical = header->logicalIndex(visual);
        if (visibleOnly && grid.isColumnHidden(logical)) continue;
        ColunaListagem c;
        c.caption = shown->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString().toStdString();
        c.field = grid.model().fieldName(logical);
        if (grid.isColumnHidden(logical)) {
            // A hidden column keeps its width, but the header only tells it while shown.
            header->showSection(logical);
            c.width = grid.columnWidth(logical);
            header->hideSection(logical);
        } else {
            c.width = grid.columnWidth(logical);
        }
        c.label = alinhamento(shown->headerData(logical, Qt::Horizontal, Qt::TextAlignmentRole));
        db::Field* f = query.findField(c.field);
        c.text = f && numerico(f->dataType()) ? report::Align::Right : report::Align::Left;
        out.push_back(std::move(c));
    }
    return out;
}

void MontaListagem(TF_Relatorio_Default& relatorio, const std::vector<ColunaListagem>& colunas) {
    report::Report& rep = relatorio.QuickRep1;
    rep.columnHeader.height = 5;
    rep.detail.height = 4.5;
    double left = 0;
    for (const ColunaListagem& c : colunas) {
        const double width = mm(c.width);
        // The switch happens at most once, since the page is no longer portrait afterwards. The
        // four footer elements move by 328 pixels, which is about 86.8 mm.
        if (left + width > rep.contentWidth() && rep.page.orientation == report::Orientation::Portrait) {
            rep.page.orientation = report::Orientation::Landscape;
            for (report::Element* e : {relatorio.QRLabelEmissao, relatorio.QRSysData1, relatorio.QRLabelPagina,
                                       relatorio.QRSysData2})
                e->left += mm(kDeslocamentoPaisagem);
        }
        // Tested again because the page may just have widened. A skipped column leaves left
        // unchanged, so a narrower one after it can still take the space.
        if (left + width > rep.contentWidth()) continue;  // does not fit even in landscape
        rep.columnHeader.add({.kind = report::Element::Kind::Label, .name = "Label_" + c.field, .text = c.caption,
                              .left = left, .top = 0.5, .width = width, .align = c.label,
                              .font = report::Font{.family = "Arial", .size = 8, .bold = true}});
        rep.detail.add({.kind = report::Element::Kind::Field, .name = "Text_" + c.field, .field = c.field,
                        .left = left, .top = 0, .width = width, .align = c.text,
                        .font = report::Font{.family = "Arial", .size = 8}});
        left += width;
    }
}

bool TF_Listagem::CriaRelatorio(ui::QueryGrid& grid) {
    db::Query& query = grid.model().query();
    if (!query.active()) return false;
    dataset_ = &query;
    MontaListagem(*this, ColunasDaGrade(grid, true));
    // The detail band must be filled before this: each display format is looked up by the field
    // name the element was given.
    for (report::Element& e : QuickRep1.detail.elements) e.picture = query.displayFormat(e.field);
    return true;
}

report::Pages TF_Listagem::Prepara() {
    if (!dataset_) return Prepare(nullptr);
    report::QueryRows rows(*dataset_);
    return Prepare(&rows);
}

void TF_Listagem::Visualiza() { ui::dialogs().preview(Prepara()); }

}  // namespace darvo::fin
