#pragma once
// The library's shared objects (created at load, freed by LibExit) and the load step itself.
#include "platform/values/datetime.h"

class QWidget;

namespace darvo::fin {

class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;
class TF_Erro;

extern TF_PesquisaGlobal* F_PesquisaGlobal;
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
extern TF_Erro* F_Erro;

// Creates the shared objects in order. Runs when the shared object is loaded; tests that link the library's code
// directly call it themselves (after creating their QApplication).
void LibraryLoad();
bool LibraryLoaded();

// The clock check of a modal form: the workstation within three hours of the server, both ends included.
bool ClockWithinTolerance(DateTime server, DateTime workstation);

// A modeless form freed before LibExit (by its own close) leaves the list of live forms.
void ForgetForm(QWidget* form);

}  // namespace darvo::fin
