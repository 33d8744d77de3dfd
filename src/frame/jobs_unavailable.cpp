// Jobs not built yet: each raises a clear error instead of succeeding silently.
// A job's module removes its line here when it lands; every job has landed now.
#include "frame/jobs.h"
