#pragma once
// Where a closed text job goes. The host sets one on its print component; the library never chooses.
#include <memory>
#include <string>
#include <vector>

#include "platform/print/document.h"
#include "platform/print/escp.h"
#include "platform/print/raw.h"

namespace darvo::print {

class Output {
public:
    virtual ~Output() = default;
    // Takes a finished job with the choice of the printer set-up. Throws darvo::Error when it cannot deliver.
    virtual void deliver(const JobDocument& document, const ui::PrintChoice& choice) = 0;
};

// Keeps every job (tests read the pages); with a path, also writes the last job's listing (captureText) there.
class CaptureOutput : public Output {
public:
    CaptureOutput() = default;
    explicit CaptureOutput(std::string path) : path_(std::move(path)) {}
    void deliver(const JobDocument& document, const ui::PrintChoice& choice) override;
    const std::vector<Job>& jobs() const { return jobs_; }

private:
    std::string path_;
    std::vector<Job> jobs_;
};

// ESC/P printer data to the queue, a device or a file. The pages and copies chosen in the set-up are honoured;
// a queue without a name takes the printer chosen in the set-up, else the default queue. A job without pages
// sends nothing.
class EscpOutput : public Output {
public:
    explicit EscpOutput(RawDestination destination, EscpOptions options = {})
        : destination_(std::move(destination)), options_(options) {}
    void deliver(const JobDocument& document, const ui::PrintChoice& choice) override;

private:
    RawDestination destination_;
    EscpOptions options_;
};

// A PDF file of the pages. A job without pages writes no file.
class PdfOutput : public Output {
public:
    explicit PdfOutput(std::string path) : path_(std::move(path)) {}
    void deliver(const JobDocument& document, const ui::PrintChoice& choice) override;

private:
    std::string path_;
};

// The preview of the dialogs service (from there a person may print).
class PreviewOutput : public Output {
public:
    void deliver(const JobDocument& document, const ui::PrintChoice& choice) override;
};

// Where the jobs of print components that were given no output go: the components of the library's own forms.
// The host sets it (nullptr: back to the dialogs service's preview); the library never does.
void setDefaultOutput(std::shared_ptr<Output> output);
Output& defaultOutput();

// The output for a file name, by its extension: ".txt" the listing, ".prn" ESC/P data, ".pdf" a PDF. Throws
// darvo::Error for any other extension.
std::shared_ptr<Output> outputForFile(const std::string& path, EscpOptions options = {});

}  // namespace darvo::print
