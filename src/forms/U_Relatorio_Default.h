#pragma once
// The base of the library's printed reports: A4 portrait, 10 mm margins, Arial. Page header: the company's logo,
// the title and a rule; page footer: a rule, the system's name, the issue date and time and the page number.
// Report forms add their column heads, detail and sums to QuickRep1 and print through Preview or Print.
#include <functional>
#include <optional>
#include <string>

#include <QImage>

#include "platform/report/layout.h"
#include "platform/report/report.h"

namespace darvo::fin {

class TF_Relatorio_Default {
public:
    TF_Relatorio_Default();
    virtual ~TF_Relatorio_Default() = default;
    TF_Relatorio_Default(const TF_Relatorio_Default&) = delete;
    TF_Relatorio_Default& operator=(const TF_Relatorio_Default&) = delete;

    report::Report QuickRep1;
    report::Element* QRImage1;    // the company's logo, loaded before the first print
    report::Element* QRLabel1;    // the title ("Título do Relatório" until the report sets its own)
    report::Element* QRLabelRodape;  // "DARVO - Sistemas Corporativos"
    report::Element* QRLabelEmissao;
    report::Element* QRSysData1;  // issue date and time
    report::Element* QRLabelPagina;
    report::Element* QRSysData2;  // page number

    // Where the logo comes from (the current company's, by default).
    std::function<std::optional<QImage>()> CarregaLogotipo;

    // Lays the report out over the rows (none: no details); the logo is loaded first.
    report::Pages Prepare(report::RowSource* rows);
    // Modal preview through the dialogs service.
    void Preview(report::RowSource* rows);
    // Prints at once, without a preview.
    void Print(report::RowSource* rows, const ui::PrintChoice& choice = {});

protected:
    // Before the report prints: the logo, once, when QRImage1 is enabled and empty. No logo leaves it empty.
    virtual void BeforePrint();

private:
    bool logoLoaded_ = false;
};

}  // namespace darvo::fin
