// Built into the shared object only: loading it creates the library's shared objects, as the host expects.
#include "frame/library.h"

namespace {

__attribute__((constructor)) void onLoad() { darvo::fin::LibraryLoad(); }

}  // namespace
