#pragma once
// Reports, PDF and forms need a Qt application object. The host creates one at start; tests and tools that have
// none call this first.
class QApplication;

namespace darvo::ui {

// The running QApplication, created (with the program name "darvo") when there is none yet.
QApplication& ensureApplication();

}  // namespace darvo::ui
