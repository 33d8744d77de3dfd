/*
 * Builds a job in memory page by page and hands it to an output when it closes. Placing text,
 * turning a page and closing first bring the current page into line with the public form fields,
 * and text that no longer fits is recorded as a clipping. Abrir has to come before any of these.
 */
#include "platform/print/rdprint.h"

#include "platform/errors.h"
#include "platform/print/output.h"

namespace darvo::print {
namespace {

Pitch pitchOf(Style style, Pitch defaultPitch) {
    if (has(style, Style::Cpi20)) return Pitch::Cpi20;
    if (has(style, Style::Cpi17)) return Pitch::Cpi17;
    if (has(style, Style::Cpi12)) return Pitch::Cpi12;
    return defaultPitch;
}

}  // namespace

TRDprint::TRDprint() = default;
TRDprint::~TRDprint() = default;

void TRDprint::setOutput(std::shared_ptr<Output> output) {
    output_ = std::move(output);
}

PageGeometry TRDprint::geometry() const {
    return PageGeometry{TamanhoQteLinhas, TamanhoQteColunas, FonteTamanhoPadrao, TamanhoQteLPP};
}

void TRDprint::requireOpen(const char* operation) const {
    if (!open_) throw Error(std::string("Impressão não iniciada: ") + operation + " sem Abrir.");
}

// Recorded before the callback runs, so warnings() already includes the cut when the host is told.
void TRDprint::report(const Clipping& clipping) {
    if (clipping.lostCharacters == 0) return;
    job_.clippings.push_back(clipping);
    if (OnWarning) OnWarning(clipping);
}

Page& TRDprint::currentPage() {
    Page& page = job_.pages.back();
    if (PageGeometry g = geometry(); !(page.geometry() == g)) {
        // Abrir made the same check, but the fields are public and may have changed since.
        if (g.lines < 1 || g.columns < 1) throw Error("Formulário sem linhas ou colunas.");
        for (const Clipping& c : page.setGeometry(g)) report(c);
    }
    return page;
}

void TRDprint::Abrir() {
    if (open_) throw Error("Já há uma impressão aberta neste componente.");
    PageGeometry g = geometry();
    if (g.lines < 1 || g.columns < 1) throw Error("Formulário sem linhas ou colunas.");
    // Replacing the whole job also drops the previous job's warnings.
    job_ = Job{Titulo, {Page(g)}, {}};
    open_ = true;
}

void TRDprint::Imp(int Linha, int Coluna, std::string_view texto) { ImpF(Linha, Coluna, texto, Style::Normal); }

void TRDprint::ImpF(int Linha, int Coluna, std::string_view texto, Style Fonte) {
    requireOpen("Imp");
    Page& page = currentPage();
    report(page.place(Linha, Coluna, texto, pitchOf(Fonte, page.geometry().pitch), has(Fonte, Style::Bold)));
}

void TRDprint::Novapagina() {
    requireOpen("Novapagina");
    currentPage();  // the finished page takes the form in force
    job_.pages.emplace_back(geometry());
}

bool TRDprint::Setup() { return ui::dialogs().printerSetup(choice_); }

void TRDprint::discardPage() {
    requireOpen("discardPage");
    // The only page is blanked, not removed, because currentPage() needs one to exist. Clippings
    // already recorded stay.
    if (job_.pages.size() > 1) job_.pages.pop_back();
    else job_.pages.back() = Page(geometry());
}

// Needs no open job, and leaves the warnings readable.
void TRDprint::abort() {
    open_ = false;
    job_.pages.clear();
}

void TRDprint::Fechar() {
    requireOpen("Fechar");
    currentPage();
    // Closed before delivery, so if the output throws, Abrir can still start a new job.
    open_ = false;
    if (job_.pages.size() == 1 && job_.pages.front().empty()) job_.pages.clear();
    JobDocument document(job_);
    (output_ ? *output_ : defaultOutput()).deliver(document, choice_);
}

}  // namespace darvo::print
