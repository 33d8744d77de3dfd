// CNAB 240 return files are outside input: any bytes are read as the run reads them, never a crash. The bank
// code of the file header picks the reading, as the bank's export would be chosen: Bradesco's, Real's, HSBC's,
// Santander's, Itaú's, or the generic one (Banco do Brasil's too).
#include <cstddef>
#include <cstdint>

#include "leitura_fuzz.h"
#include "returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "returns/U_ProcessarRetornoHSBC.h"
#include "returns/U_ProcessarRetornoItau.h"
#include "returns/U_ProcessarRetornoREAL.h"
#include "returns/U_ProcessarRetornoSantander.h"

using namespace darvo::retorno;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view banco = bytes.substr(0, 3);
    const Leitura& leitura = banco == "237"   ? bradescocnab240::Layout
                             : banco == "356" ? real::Layout
                             : banco == "399" ? hsbc::Layout
                             : banco == "033" ? santander::Layout
                             : banco == "341" ? itau::Layout
                                              : cnab240::Layout;
    fuzz::le(leitura, bytes);
    return 0;
}
