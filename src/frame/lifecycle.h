#pragma once
// Load, DBSync and LibExit of the library, and the one routine that shows the two list forms.
#include <memory>

class QWidget;

namespace darvo::fin {

// Adopts the host's connection, reads the session parameters, selects the language, installs the error handler.
void DBSync(void* handle);
// Frees live job forms, then the shared objects in order; the library may then be unloaded.
void LibExit();

// Shows a list form: modally after the clock check (then frees it), or modeless.
void ExibeFormulario(std::unique_ptr<QWidget> form, bool modal);

}  // namespace darvo::fin
