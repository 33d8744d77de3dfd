/*
 * Carries a finished job to where it should go: kept in memory, sent as ESC/P bytes, written as a
 * PDF or shown as a preview. Only the ESC/P path applies the chosen page range, printer and copies
 * here. outputForFile picks an output by file extension, and defaultOutput falls back to the
 * preview while none is set.
 */
#include "platform/print/output.h"

#include <QFile>

#include "platform/errors.h"

namespace darvo::print {
namespace {

// The suffix has to be given in lower case, as only the text is lowered.
bool endsWith(const std::string& text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t k = 0; k < suffix.size(); ++k)
        if (std::tolower(static_cast<unsigned char>(text[text.size() - suffix.size() + k])) != suffix[k]) return false;
    return true;
}

Job chosenPages(const Job& job, const ui::PrintChoice& choice) {
    if (choice.fromPage <= 0 && choice.toPage <= 0) return job;
    Job chosen{job.title, {}, job.clippings};
    int last = static_cast<int>(job.pages.size());
    // Either end may be left open: in a five-page job, 3 to 0 gives pages 3 to 5, and 2 to 9 gives
    // 2 to 5. A range past the end gives no pages, and EscpOutput then sends nothing.
    int from = std::max(1, choice.fromPage), to = choice.toPage > 0 ? std::min(last, choice.toPage) : last;
    for (int p = from; p <= to; ++p) chosen.pages.push_back(job.pages[static_cast<std::size_t>(p - 1)]);
    return chosen;
}

}  // namespace

void CaptureOutput::deliver(const JobDocument& document, const ui::PrintChoice&) {
    // The job is kept before the file is written, so it stays in jobs_ even if writing throws.
    jobs_.push_back(document.job());
    if (path_.empty()) return;
    QFile file(QString::fromStdString(path_));
    std::string text = captureText(document.job());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        throw Error("Não foi possível gravar o arquivo " + path_ + ": " + file.errorString().toStdString());
}

void EscpOutput::deliver(const JobDocument& document, const ui::PrintChoice& choice) {
    Job job = chosenPages(document.job(), choice);
    if (job.pages.empty()) return;
    // Works on a copy, so the printer chosen for this job does not stick to the next one.
    RawDestination destination = destination_;
    if (destination.kind == RawDestination::Kind::Queue && destination.target.empty())
        destination.target = choice.printer;
    sendRaw(encodeEscp(job, options_), destination, choice.copies);
}

void PdfOutput::deliver(const JobDocument& document, const ui::PrintChoice&) {
    if (document.pageCount() > 0) document.writePdf(path_);
}

void PreviewOutput::deliver(const JobDocument& document, const ui::PrintChoice&) { ui::dialogs().preview(document); }

namespace {
std::shared_ptr<Output>& defaultOutputSlot() {
    static std::shared_ptr<Output> slot;
    return slot;
}
}  // namespace

void setDefaultOutput(std::shared_ptr<Output> output) { defaultOutputSlot() = std::move(output); }

// The reference lasts only until setDefaultOutput replaces the output, unless someone else still
// shares it.
Output& defaultOutput() {
    static PreviewOutput preview;
    const std::shared_ptr<Output>& set = defaultOutputSlot();
    return set ? *set : preview;
}

std::shared_ptr<Output> outputForFile(const std::string& path, EscpOptions options) {
    if (endsWith(path, ".txt")) return std::make_shared<CaptureOutput>(path);
    if (endsWith(path, ".prn")) return std::make_shared<EscpOutput>(RawDestination{RawDestination::Kind::File, path}, options);
    if (endsWith(path, ".pdf")) return std::make_shared<PdfOutput>(path);
    throw Error("Extensão de arquivo de impressão não reconhecida: " + path + " (use .txt, .prn ou .pdf)");
}

}  // namespace darvo::print
