/*
 * Builds the common page frame in the constructor and turns it into pages on demand. Preview and
 * Print both go through Prepare, which calls BeforePrint, copies the title and lays out QuickRep1
 * over the rows. Elements that descendants may change are kept as pointers into the bands of
 * QuickRep1.
 */
#include "forms/U_Relatorio_Default.h"

#include "frame/U_Datamodule_Library.h"
#include "platform/ui/dialogs.h"

namespace darvo::fin {

using report::Align;
using report::Element;

TF_Relatorio_Default::TF_Relatorio_Default() : CarregaLogotipo(LogotipoEmpresa) {
    QuickRep1.title = "Título do Relatório";
    QuickRep1.page = {.paper = report::Paper::A4, .orientation = report::Orientation::Portrait,
                      .margins = {10, 10, 10, 10}};
    QuickRep1.font = {.family = "Arial", .size = 8};

    report::Band& header = QuickRep1.pageHeader;
    header.height = 17;
    QRImage1 = &header.add({.kind = Element::Kind::Image, .name = "QRImage1", .left = 0, .top = 0, .width = 40,
                            .height = 15});
    // The title ends at the right margin: 45 + 145 = 190, the 210 mm of A4 less two margins of 10.
    QRLabel1 = &header.add({.kind = Element::Kind::Label, .name = "QRLabel1", .text = "Título do Relatório",
                            .left = 45, .top = 4, .width = 145,
                            .font = report::Font{.family = "Tahoma", .size = 12, .bold = true}});
    header.add({.kind = Element::Kind::Rule, .name = "QRShape1", .top = 16});

    report::Band& footer = QuickRep1.pageFooter;
    footer.height = 6;
    footer.add({.kind = Element::Kind::Rule, .name = "QRShape2", .top = 0.5});
    QRLabelRodape = &footer.add({.kind = Element::Kind::Label, .name = "QRLabelRodape",
                                 .text = "DARVO - Sistemas Corporativos", .left = 0, .top = 1.5, .width = 80});
    QRLabelEmissao = &footer.add({.kind = Element::Kind::Label, .name = "QRLabelEmissao", .text = "Emissão:",
                                  .left = 105, .top = 1.5, .width = 15});
    QRSysData1 = &footer.add({.kind = Element::Kind::DateTime, .name = "QRSysData1", .left = 121.5, .top = 1.5,
                              .width = 32});
    QRLabelPagina = &footer.add({.kind = Element::Kind::Label, .name = "QRLabelPagina", .text = "Página:",
                                 .left = 163, .top = 1.5, .width = 12});
    QRSysData2 = &footer.add({.kind = Element::Kind::PageNumber, .name = "QRSysData2", .left = 175, .top = 1.5,
                              .width = 15});
}

void TF_Relatorio_Default::BeforePrint() {
    // An image the report has set itself is kept. A disabled logo returns before the flag is set,
    // so enabling it later still loads it.
    if (!QRImage1->enabled || !QRImage1->image.isNull() || logoLoaded_) return;
    // Set before loading, so a missing logo is not looked up again at each print.
    logoLoaded_ = true;
    if (!CarregaLogotipo) return;
    if (std::optional<QImage> logo = CarregaLogotipo()) QRImage1->image = std::move(*logo);
}

// BeforePrint runs first, so an override can still change QRLabel1 and have the new text become
// the title. A value put directly in QuickRep1.title is overwritten here.
report::Pages TF_Relatorio_Default::Prepare(report::RowSource* rows) {
    BeforePrint();
    // The preview window and the PDF carry the report's title.
    QuickRep1.title = QRLabel1->text;
    return report::layOut(QuickRep1, rows);
}

void TF_Relatorio_Default::Preview(report::RowSource* rows) { ui::dialogs().preview(Prepare(rows)); }

void TF_Relatorio_Default::Print(report::RowSource* rows, const ui::PrintChoice& choice) {
    ui::dialogs().print(Prepare(rows), choice);
}

}  // namespace darvo::fin
