#pragma once
// A finished text job as laid-out pages for people: previewed, printed through Qt or saved as PDF. Each page has
// the size of the form, and each text is drawn in a monospaced font at its pitch, at its place on the form.
#include "platform/print/page.h"
#include "platform/ui/dialogs.h"

class QPainter;

namespace darvo::print {

class JobDocument : public ui::Document {
public:
    explicit JobDocument(Job job) : job_(std::move(job)) {}

    const Job& job() const { return job_; }
    std::string title() const override { return job_.title; }
    int pageCount() const override { return static_cast<int>(job_.pages.size()); }
    std::string pageText(int page) const override;
    // A job without pages is saved as one blank form.
    void writePdf(const std::string& path) const override;
    void print(QPrinter& printer) const override;

private:
    Job job_;
};

// Draws a page with its top left corner at the painter's origin; dpi is the device's dots per inch.
void paintPage(QPainter& painter, const Page& page, double dpi);

}  // namespace darvo::print
