/*
 * Shows the stored accounting inconsistencies in a grid and prints the same rows as an A4 report.
 * The constructor writes the query's text but does not open it: the caller opens Q_Inconsistencia,
 * then reloads cxGrid1. It does read the company and the server's date at once, so it needs a
 * working connection. MontaRelatorio lays the report out once, and each click on the print button
 * fills in its two named labels and runs it over the grid's query.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "frame/U_Datamodule_Library.h"
#include "platform/report/layout.h"
#include "platform/report/query_rows.h"
#include "platform/values/datetime.h"

namespace darvo::fin {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form(parent), Q_Inconsistencia("Data_Base") {
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    setWindowTitle(QString::fromUtf8("Inconsistências Contábeis"));
    resize(885, 560);

    B_Imprime = addButton("B_Imprime", "&Imprime", "");
    onClick(B_Imprime, [this] { B_ImprimeClick(); });

    // The grid shows the cut text DESCRICAO, while i.* keeps the full DESCRICAO_ERRO for the
    // report: of a 400-character description the grid gets 250, the report's field all 400.
    Q_Inconsistencia.sql().add("select i.*, substr(i.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia.sql().add("  from darvo_fis.inconsistencia_contabilizacao i");
    Q_Inconsistencia.sql().add(" order by i.data, i.especie");

    cxGrid1 = new DataGrid(Q_Inconsistencia, client());
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1->addColumn("CODIGO_EMPRESA", "Empresa", 60);
    cxGrid1->addColumn("DATA", "Data", 80);
    cxGrid1->addColumn("CHAVE", "Chave", 90);
    cxGrid1->addColumn("ESPECIE", "Espécie", 70);
    cxGrid1->addColumn("DOCUMENTO", "Documento", 100);
    cxGrid1->addColumn("DESCRICAO", "Descrição", 440);
    cxGrid1->setFooterCount("Total:,0");
    auto* layout = new QVBoxLayout(client());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    // Both ends of the period are today by the server's clock, not the workstation's: on 5 March
    // 2024 the text is "05/03/2024 a 05/03/2024".
    const std::string hoje = shortDate(DataHoraServidor());
    sPeriodoContabil = hoje + " a " + hoje;
    MontaRelatorio();
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio() {
    using report::Element;
    Relatorio.title = "Relação Inconsistências Contabilização";
    Relatorio.page.paper = report::Paper::A4;
    Relatorio.page.orientation = report::Orientation::Portrait;
    Relatorio.page.margins = {6.35, 6.35, 6.35, 19.05};
    Relatorio.font = report::Font{"Arial", 8, false};
    const report::Font bold{"Arial", 8, true};

    report::Band& header = Relatorio.pageHeader;
    header.height = 20;
    header.add({.kind = Element::Kind::Label, .text = "Relação Inconsistências Contabilização", .top = 0,
                .align = report::Align::Center, .font = report::Font{"Arial", 12, true}});
    header.add({.kind = Element::Kind::Label, .text = "Empresa:", .left = 0, .top = 8, .width = 16, .font = bold});
    // Left without text here: B_ImprimeClick looks this label and pplbPeriodo up by name and uses
    // the result unchecked, so a name must change in both places.
    header.add({.kind = Element::Kind::Label, .name = "pplbEmpresa", .left = 17, .top = 8});
    header.add({.kind = Element::Kind::Label, .text = "Período:", .left = 0, .top = 13, .width = 16, .font = bold});
    header.add({.kind = Element::Kind::Label, .name = "pplbPeriodo", .left = 17, .top = 13});
    header.add({.kind = Element::Kind::Rule, .top = 19});

    // Column positions in millimetres; the description takes what the others leave.
    struct Coluna {
        const char* titulo;
        const char* campo;
        double left, width;
        bool wrap;
    };
    // Each column starts 1 mm after the previous one ends: 0 + 14 + 1 = 15, 15 + 18 + 1 = 34, and
    // so on up to 177 + 20 = 197. Widening one means moving those after it, and A4 is only 210 mm
    // wide, margins included. Only the description wraps.
    const Coluna colunas[] = {
        {"Empresa", "CODIGO_EMPRESA", 0, 14, false},   {"Espécie", "ESPECIE", 15, 18, false},
        {"Documento", "DOCUMENTO", 34, 24, false},     {"Descrição", "DESCRICAO_ERRO", 59, 98, true},
        {"Data", "DATA", 158, 18, false},              {"Chave", "CHAVE", 177, 20, false},
    };
    report::Band& heads = Relatorio.columnHeader;
    heads.height = 6;
    // Heading and field take left and width from the same entry, so they stay aligned.
    for (const Coluna& c : colunas) {
        heads.add({.kind = Element::Kind::Label, .text = c.titulo, .left = c.left, .top = 0, .width = c.width,
                   .font = bold});
        Relatorio.detail.add({.kind = Element::Kind::Field, .field = c.campo,
                              .picture = std::string(c.campo) == "DATA" ? "dd/mm/yyyy" : "", .left = c.left,
                              .top = 0, .width = c.width, .wrap = c.wrap});
    }
    heads.add({.kind = Element::Kind::Rule, .top = 5});
    Relatorio.detail.height = 5;

    report::Band& footer = Relatorio.pageFooter;
    footer.height = 8;
    footer.add({.kind = Element::Kind::Rule, .top = 0});
    footer.add({.kind = Element::Kind::Label, .text = "Darvo - Sistemas Corporativos - RB", .left = 0, .top = 2});
    footer.add({.kind = Element::Kind::Label, .text = "Emissão:", .left = 100, .top = 2, .width = 14});
    // In this picture "mm" is the month and "nn" the minutes.
    footer.add({.kind = Element::Kind::DateTime, .picture = "dd/mm/yyyy hh:nn:ss", .left = 115, .top = 2,
                .width = 35});
    footer.add({.kind = Element::Kind::Label, .text = "Pag.:", .left = 170, .top = 2, .width = 9});
    footer.add({.kind = Element::Kind::PageNumber, .left = 180, .top = 2, .width = 17});
}

// The labels must be filled before printing. The row adapter is a local object over the query the
// grid uses, so it has to outlive the print call.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    Relatorio.find("pplbEmpresa")->text = sEmpresaContabil;
    Relatorio.find("pplbPeriodo")->text = sPeriodoContabil;
    report::QueryRows Q_Relatorio(Q_Inconsistencia);
    report::print(Relatorio, &Q_Relatorio);
}

}  // namespace darvo::fin
