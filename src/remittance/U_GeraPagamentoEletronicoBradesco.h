#pragma once
// Bradesco PagFor remittance (bank 237, "CNAB 500"): one header, one detail per item, one trailer, every record
// 500 characters. The job routine GeraPagamentoEletronicoBradesco is declared in frame/jobs.h.
#include <string_view>
#include <vector>

#include "remittance/RecordLayout.h"

namespace darvo::fin::bradesco {

// The header, detail and trailer declarations, for dumps and the coverage test.
std::vector<RecordShape> registros();
// The record a written line is, by its first character ("0", "1", "9"); nullptr for another.
const RecordShape* registroDaLinha(const std::vector<RecordShape>& registros, std::string_view linha);

}  // namespace darvo::fin::bradesco
