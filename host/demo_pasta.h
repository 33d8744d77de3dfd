#pragma once
// A demo step whose job writes a text file in the current directory and sends it to the raw printer: both point
// into the demo's folder while the step runs, and are put back when it ends.
#include <filesystem>
#include <string>

#include <QDir>

#include "platform/errors.h"
#include "platform/print/raw.h"

namespace darvo::host {

class PastaDemo {
public:
    // The current directory becomes `dir`; the raw printer writes to `impressora` in it.
    PastaDemo(const std::filesystem::path& dir, const std::string& impressora) {
        if (!QDir::setCurrent(QString::fromStdString(dir.string()))) throw Error("cannot enter " + dir.string());
        print::setRawPrinter({print::RawDestination::Kind::File, (dir / impressora).string()});
    }
    ~PastaDemo() {
        print::setRawPrinter(impressora_);
        QDir::setCurrent(anterior_);
    }
    PastaDemo(const PastaDemo&) = delete;
    PastaDemo& operator=(const PastaDemo&) = delete;

private:
    QString anterior_ = QDir::currentPath();
    print::RawDestination impressora_ = print::rawPrinter();
};

}  // namespace darvo::host
