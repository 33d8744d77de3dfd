// Entry points of the library (filled in by the frame).
#include "darvo/export.h"
