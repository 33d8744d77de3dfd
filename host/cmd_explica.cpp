// explica: a remittance or return file printed record by record, field by field, from the library's own record
// declarations (the same dumps that sit beside the golden files). valida: a remittance file checked against them,
// each fault by line and positions. No database and no library load: the declarations are compiled into the host.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "commands.h"
#include "platform/errors.h"
#include "remittance/RecordLayout.h"
#include "returns/Leitura.h"
#include "returns/ReturnFile.h"

namespace darvo::host {
namespace {

std::string conteudo(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) throw Error("cannot read " + path);
    return bytes.str();
}

const fin::LayoutRecords* leiauteRemessa(const std::string& nome) {
    for (const fin::LayoutRecords& l : fin::remittanceLayouts())
        if (l.name == nome) return &l;
    return nullptr;
}

// Whether the file is a remittance: where the layout has both, its header tells (CNAB 240: "1" at position 143;
// a flat layout: the field its return reading refuses remittances by).
bool ehRemessa(const std::string& primeira, const retorno::Leitura& leitura) {
    if (leitura.estrutura == retorno::Estrutura::Cnab240) return primeira.size() >= 143 && primeira[142] == '1';
    const retorno::Field* campo = leitura.politica.remessa;
    // A reading that refuses nothing: a first line of another length than its records' is the remittance's.
    if (!campo) return leitura.header && primeira.size() != static_cast<std::size_t>(leitura.header->length);
    if (primeira.size() < static_cast<std::size_t>(campo->to)) return false;
    return primeira.compare(campo->from - 1, campo->width(), leitura.politica.codigoRemessa) == 0;
}

}  // namespace

std::vector<std::string> leiautesExplicaveis() {
    std::vector<std::string> nomes;
    for (const fin::LayoutRecords& l : fin::remittanceLayouts()) nomes.push_back(l.name);
    for (const retorno::Leitura* l : retorno::fileLayouts())
        if (!leiauteRemessa(std::string(l->name))) nomes.emplace_back(l->name);
    return nomes;
}

int cmdExplica(const Options& options) {
    const std::string nome = options.require("leiaute");
    const std::string arquivo = options.require("arquivo");
    const std::string bytes = conteudo(arquivo);
    const fin::LayoutRecords* remessa = leiauteRemessa(nome);
    const retorno::Leitura* leitura = retorno::findFileLayout(nome);
    const std::string primeira = bytes.substr(0, bytes.find_first_of("\r\n"));
    if (remessa && (!leitura || ehRemessa(primeira, *leitura))) {
        std::fputs(fin::explainFile(bytes, *remessa).c_str(), stdout);
    } else if (leitura) {
        std::fputs(retorno::explainFile(*leitura, arquivo).c_str(), stdout);
    } else {
        throw Error("--leiaute " + nome + ": no such layout");
    }
    return 0;
}

std::vector<std::string> leiautesValidaveis() {
    std::vector<std::string> nomes;
    for (const fin::LayoutRecords& l : fin::remittanceLayouts()) nomes.push_back(l.name);
    return nomes;
}

int cmdValida(const Options& options) {
    const std::string nome = options.require("leiaute");
    const std::string arquivo = options.require("arquivo");
    const fin::LayoutRecords* remessa = leiauteRemessa(nome);
    if (!remessa) throw Error("--leiaute " + nome + ": no such remittance layout");
    const std::string bytes = conteudo(arquivo);
    const std::vector<fin::LineFault> faltas = fin::checkFile(bytes, *remessa);
    for (const fin::LineFault& f : faltas) {
        if (f.line)
            std::printf("line %lld: %s\n", static_cast<long long>(f.line), f.text.c_str());
        else
            std::printf("file: %s\n", f.text.c_str());
    }
    if (faltas.empty()) std::printf("%s: no fault (%zu records)\n", arquivo.c_str(), fin::fileLines(bytes).size());
    return faltas.empty() ? 0 : 1;
}

}  // namespace darvo::host
