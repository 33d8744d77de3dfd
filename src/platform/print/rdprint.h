#pragma once
// The dot-matrix print component of the host (RDprint): text placed by line and column on continuous forms.
// The host creates it, chooses its output and passes it to the library's jobs; the library sets the form's
// geometry, opens a job, places text, turns pages, runs the printer set-up and closes the job.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print/page.h"
#include "platform/ui/dialogs.h"

namespace darvo::print {

class Output;

// The font of ImpF: bold and a pitch, combined with |. Without a pitch flag the text takes the default pitch;
// with several, the densest.
enum class Style : unsigned { Normal = 0, Bold = 1, Cpi12 = 2, Cpi17 = 4, Cpi20 = 8 };
constexpr Style operator|(Style a, Style b) { return static_cast<Style>(static_cast<unsigned>(a) | static_cast<unsigned>(b)); }
constexpr bool has(Style set, Style flag) { return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0; }

class TRDprint {
public:
    TRDprint();
    ~TRDprint();
    TRDprint(const TRDprint&) = delete;
    TRDprint& operator=(const TRDprint&) = delete;

    // The form. Read when a page starts and again before text is placed, so a change applies to the open page.
    int TamanhoQteLinhas = 66;                      // lines per form
    int TamanhoQteColunas = 80;                     // columns, in the default pitch
    Pitch FonteTamanhoPadrao = Pitch::Cpi10;        // default pitch
    LinesPerInch TamanhoQteLPP = LinesPerInch::Six; // line spacing
    std::string Titulo = "Impressão";               // the job's name in a preview, a queue or a PDF

    // Starts a job on a blank first page. Throws darvo::Error when a job is open or the form has no lines or
    // columns.
    void Abrir();
    // Places text (lines and columns from 1). Text off the form is cut and reported as a warning, never an error.
    void Imp(int Linha, int Coluna, std::string_view texto);
    void ImpF(int Linha, int Coluna, std::string_view texto, Style Fonte);
    // Ends the page; the next text goes on a new form.
    void Novapagina();
    // The printer set-up through the dialogs service: true when confirmed. The choice (printer, pages, copies)
    // goes with the job to its output.
    bool Setup();
    // Ends the job and hands it to the output. A job where nothing was placed has no pages.
    void Fechar();

    // Throws away the open job: nothing reaches the output.
    void abort();
    // Throws away what the current page holds; a page turned by Novapagina is taken back.
    void discardPage();
    bool isOpen() const { return open_; }
    int pageNumber() const { return open_ ? static_cast<int>(job_.pages.size()) : 0; }

    // Without one (or after nullptr), a job goes to the default output (print/output.h), read when it closes.
    void setOutput(std::shared_ptr<Output> output);
    const ui::PrintChoice& printChoice() const { return choice_; }

    // What was cut from the current job (or the last closed one).
    const std::vector<Clipping>& warnings() const { return job_.clippings; }
    // Told of each cut as it happens (the host's command line prints them).
    std::function<void(const Clipping&)> OnWarning;

private:
    PageGeometry geometry() const;
    Page& currentPage();
    void report(const Clipping& clipping);
    void requireOpen(const char* operation) const;

    std::shared_ptr<Output> output_;
    ui::PrintChoice choice_;
    Job job_;
    bool open_ = false;
};

}  // namespace darvo::print
