// The library as a host sees it: its exported symbols, and the reference host loading it with dlopen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "frame/Exportacoes.h"

namespace {

// Judges the built library from outside: run() starts nm or the host executable through a shell
// and hands back its text, error output merged in, and its exit code. kEntryPoints is the one list
// of expected names. The first test compares it with what the shared object defines, the second
// maps each row of exportacoes() to one of its names, and the last puts the host through a whole
// demo in a temporary directory.
std::string run(const std::string& command, int* status = nullptr) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    // release() takes the pipe from the smart pointer so that it is closed once, here, where its
    // status is needed; the deleter covers an exception in the loop. WEXITSTATUS extracts the exit
    // code from the wait status.
    int rc = pclose(pipe.release());
    if (status) *status = WEXITSTATUS(rc);
    return output;
}

// 32 names: DBSync and LibExit, 11 remittances, 10 returns and 9 printing or transfer jobs.
// Citibank has a remittance but no return. A new entry point needs its name here and the count in
// the first test raised.
const std::set<std::string> kEntryPoints = {
    "DBSync", "LibExit",
    "ex_gera_pagamento_eletronico_bradesco", "ex_gera_pagamento_eletronico_itau",
    "ex_gera_pagamento_eletronico_cnab240", "ex_gera_pagamento_eletronico_bradescocnab240",
    "ex_gera_pagamento_eletronico_santander", "ex_gera_pagamento_eletronico_brasil",
    "ex_gera_pagamento_eletronico_hsbc", "ex_gera_pagamento_eletronico_real",
    "ex_gera_pagamento_eletronico_unibanco", "ex_gera_pagamento_eletronico_safra",
    "ex_gera_pagamento_eletronico_citibank",
    "ex_processar_retorno_bradesco", "ex_processar_retorno_itau", "ex_processar_retorno_cnab240",
    "ex_processar_retorno_santander", "ex_processar_retorno_brasil", "ex_processar_retorno_hsbc",
    "ex_processar_retorno_real", "ex_processar_retorno_unibanco", "ex_processar_retorno_bradescocnab240",
    "ex_processar_retorno_safra",
    "ex_imprime_boletos_nota_saida_banco_do_brasil", "ex_imprime_boletos_nota_saida_bradesco",
    "ex_imprime_boletos_nota_saida_solventra", "ex_imprime_boletos_nota_saida_real",
    "ex_impressao_boleto_moraxim", "ex_impressao_duplicata_corvamilha", "ex_impressao_duplicata_brunazelo",
    "ex_impressao_cheque_ravonel", "ex_transferencia",
};

}  // namespace

TEST(Library, ExportsExactlyTheEntryPointsWithCLinkage) {
    // Defined dynamic symbols of the shared object; C linkage means unmangled names.
    std::istringstream lines(run(std::string("nm -D --defined-only ") + DARVO_LIBRARY_PATH));
    std::set<std::string> exported;
    std::string address, kind, name;
    // Reading three words a line works because --defined-only drops undefined symbols, which nm
    // prints without an address.
    while (lines >> address >> kind >> name) {
        if (kind == "T" || kind == "W" || kind == "D" || kind == "B") exported.insert(name);
    }
    // Erasing a name that is absent does nothing, so it does not matter which of these the linker
    // exported.
    for (const char* linkerSymbol : {"_init", "_fini", "_edata", "_end", "__bss_start"}) exported.erase(linkerSymbol);
    // A set drops duplicates silently; the literal count shows a name listed twice or lost.
    EXPECT_EQ(kEntryPoints.size(), 32u);
    EXPECT_EQ(exported, kEntryPoints);
}

TEST(Library, EveryRowOfTheTableOfExportsIsReachedByOneEntryPointOfItsKind) {
    std::set<std::string> rows;
    for (const darvo::fin::Exportacao& e : darvo::fin::exportacoes()) {
        bool remessa = e.tipo == darvo::fin::TipoExportacao::Remessa;
        std::string entry = (remessa ? "ex_gera_pagamento_eletronico_" : "ex_processar_retorno_") + std::string(e.sufixo);
        EXPECT_TRUE(kEntryPoints.count(entry)) << entry << " is not an entry point: its row is never run";
        // The prefix is part of the key, so one suffix may have a remittance row and a return row,
        // but not two of the same kind.
        EXPECT_TRUE(rows.insert(entry).second) << entry << " has two rows";
        EXPECT_TRUE(remessa ? e.gera && e.registros && e.registroDaLinha && !e.leitura : e.leitura && !e.gera) << entry;
    }
}

TEST(Host, LoadsTheLibrarySyncsAndUnloads) {
    auto dir = std::filesystem::temp_directory_path() / ("darvo-host-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    int status = -1;
    std::string output = run(std::string(DARVO_HOST_PATH) + " demo --dir " + dir.string(), &status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("library loaded and connected"));
    EXPECT_THAT(output, testing::HasSubstr("library unloaded"));
    // Remittances under remessa/, the return files the demo read under retorno/.
    EXPECT_FALSE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_TRUE(std::filesystem::exists(dir / "retorno" / "bradesco-pagamentos.ret"));
    std::filesystem::remove_all(dir);
}
