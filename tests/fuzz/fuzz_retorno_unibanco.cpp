// Unibanco return files are outside input: any bytes are read as the run reads them, never a crash.
#include <cstddef>
#include <cstdint>

#include "leitura_fuzz.h"
#include "returns/U_ProcessarRetornoUnibanco.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    darvo::retorno::fuzz::le(darvo::retorno::unibanco::Layout,
                             std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
