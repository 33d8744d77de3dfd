// Jobs not built yet: each raises a clear error instead of succeeding silently.
// A job's module removes its line here when it lands.
#include "frame/jobs.h"

#include <string>

#include "platform/errors.h"

namespace darvo::fin {
namespace {
[[noreturn]] void unavailable(const char* job) {
    throw Error(std::string("O serviço ") + job + " não está disponível nesta versão da biblioteca.");
}
}  // namespace

void AbreImpressaoChequeRavonel(bool) { unavailable("AbreImpressaoChequeRavonel"); }

}  // namespace darvo::fin
