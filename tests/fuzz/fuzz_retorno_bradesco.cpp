// Return files of the flat family (Bradesco PagFor, Safra) are outside input: any bytes are read as the run reads
// them, by each reading of the family, never a crash.
#include <cstddef>
#include <cstdint>

#include "leitura_fuzz.h"
#include "returns/U_ProcessarRetornoBradesco.h"
#include "returns/U_ProcessarRetornoSafra.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    darvo::retorno::fuzz::le(darvo::retorno::bradesco::Layout, bytes);
    darvo::retorno::fuzz::le(darvo::retorno::safra::Layout, bytes);
    return 0;
}
