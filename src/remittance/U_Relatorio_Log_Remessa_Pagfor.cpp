/*
 * Lays out a printed listing of the inconsistencies logged for a PagFor remittance, and previews
 * it. The constructor does the fixed work: title, column heads, detail fields and the text of the
 * query, which it leaves closed. Three heading labels stay reachable so that a caller can complete
 * them before Preview hands the query's rows to the base form.
 */
#include "remittance/U_Relatorio_Log_Remessa_Pagfor.h"

#include "platform/report/query_rows.h"

namespace darvo::fin {

using report::Align;
using report::Element;

TF_Relatorio_Log_Remessa_Pagfor::TF_Relatorio_Log_Remessa_Pagfor() : Q_Relatorio("Data_Base") {
    QRLabel1->text = "Inconsistências Arquivo Remessa Pag-For";

    report::Band& heads = QuickRep1.columnHeader;
    // The three label pointers are kept while more elements go into the same band, so the band has
    // to keep its elements at fixed addresses.
    QRLabel2 = &heads.add({.kind = Element::Kind::Label, .name = "QRLabel2", .text = "Empresa:", .top = 1,
                           .width = 190});
    QRLabel3 = &heads.add({.kind = Element::Kind::Label, .name = "QRLabel3", .text = "Data Pagamento:", .top = 5,
                           .width = 90});
    QRLabel11 = &heads.add({.kind = Element::Kind::Label, .name = "QRLabel11", .text = "Número Pagamento:",
                            .left = 100, .top = 5, .width = 90});
    const report::Font bold{.family = "Arial", .size = 8, .bold = true};
    auto head = [&](const char* name, const char* text, double left, double width, Align align = Align::Left) {
        heads.add({.kind = Element::Kind::Label, .name = name, .text = text, .left = left, .top = 11, .width = width,
                   .align = align, .font = bold});
    };
    head("QRLabel4", "Chave", 0, 16, Align::Right);
    head("QRLabel5", "Título", 19, 24);
    // One head covers two detail columns: the supplier's code at 45 to 55 and the name at 57 to
    // 100.
    head("QRLabel6", "Fornecedor", 45, 55);
    head("QRLabel7", "Observação", 102, 88);
    heads.add({.kind = Element::Kind::Rule, .name = "QRShape3", .top = 15});
    heads.height = 16;

    report::Band& detail = QuickRep1.detail;
    auto text = [&](const char* name, const char* field, double left, double width, Align align, bool wrap) {
        detail.add({.kind = Element::Kind::Field, .name = name, .field = field, .left = left, .top = 0.5,
                    .width = width, .align = align, .wrap = wrap});
    };
    text("QRDBText1", "SEQUENCIAL_TITULO_PAGAR", 0, 16, Align::Right, false);
    text("QRDBText2", "NUMERO_TITULO", 19, 24, Align::Left, false);
    text("QRDBText3", "CODIGO_FORNECEDOR", 45, 10, Align::Right, false);
    // Names and messages are not cut: the line grows instead.
    text("QRDBText4", "RAZAO_SOCIAL", 57, 43, Align::Left, true);
    text("QRDBText5", "OBSERVACAO", 102, 88, Align::Left, true);
    detail.height = 4;

    Q_Relatorio.sql().add("SELECT L.*, T.NUMERO_TITULO, F.RAZAO_SOCIAL");
    Q_Relatorio.sql().add("  FROM DARVO_FIN.LOG_REMESSA_PAGFOR L");
    // The left joins keep a log row whose title or supplier has no match; an inner join would drop
    // that fault from the listing.
    Q_Relatorio.sql().add("  LEFT JOIN DARVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = L.SEQUENCIAL_TITULO_PAGAR");
    Q_Relatorio.sql().add("  LEFT JOIN DARVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = L.CODIGO_FORNECEDOR");
}

void TF_Relatorio_Log_Remessa_Pagfor::Preview() {
    // A local adapter is enough because the preview is modal: it returns before rows goes out of
    // scope.
    report::QueryRows rows(Q_Relatorio);
    TF_Relatorio_Default::Preview(&rows);
}

}  // namespace darvo::fin
