#include "platform/ui/application.h"

#include <QApplication>

#include "platform/errors.h"

namespace darvo::ui {

QApplication& ensureApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    if (QCoreApplication::instance())
        throw Error("A Qt application without widgets is running; forms and reports need a QApplication.");
    // Qt keeps references to argc and argv for the application's lifetime.
    static int argc = 1;
    static char name[] = "darvo";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace darvo::ui
