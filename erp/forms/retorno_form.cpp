#include "erp/forms/retorno_form.h"

#include <algorithm>
#include <fstream>

#include "platform/embedded.h"
#include "platform/errors.h"

const darvo::EmbeddedFile* darvo_demo_returns_files();

namespace darvo::host {

void AbreFormularioRetorno(TF_Processar_Retorno& form) {
    auto& q = form.Q_Retorno;
    q.close();
    q.clearFieldDefs();
    q.sql().clear();
    q.setCachedUpdates(true);
    std::string select = "Select ";
    for (const auto& c : kColunasRetorno) {
        q.defineField(c.name, c.type, c.size);
        std::string type = c.type == db::FieldType::String     ? "varchar2(" + std::to_string(c.size) + ")"
                           : c.type == db::FieldType::DateTime ? "date"
                                                               : "number";
        std::string value = std::string(c.name) == "PROCESSAR" ? "0" : "null";
        if (select.size() > 7) select += ", ";
        select += "cast(" + value + " as " + type + ") " + c.name;
    }
    q.sql().add(select);
    q.sql().add("from dual");
    q.open();

    auto& localiza = form.Q_LocalizaPagamento;
    localiza.close();
    localiza.sql().clear();
    localiza.sql().add("select sequencial_item_pagamento from darvo_fin.item_pagamento_eletronico");
    localiza.sql().add(" where id_titulo_pagar_modalidade = :id_titulo_pagar_modalidade");
    localiza.sql().add(" order by sequencial_item_pagamento");
    localiza.paramByName("id_titulo_pagar_modalidade").setDataType(db::FieldType::Integer);
}

std::vector<std::filesystem::path> escreveArquivosRetornoDemo(const std::string& banco,
                                                              const std::filesystem::path& dir) {
    const std::string prefix = banco + "-";
    std::vector<const EmbeddedFile*> files;
    for (const EmbeddedFile* f = darvo_demo_returns_files(); f && f->name; ++f) {
        std::string_view name(f->name);
        if (name.starts_with(prefix) && name.ends_with(".ret")) files.push_back(f);
    }
    std::sort(files.begin(), files.end(),
              [](const EmbeddedFile* a, const EmbeddedFile* b) { return std::string_view(a->name) < b->name; });
    std::vector<std::filesystem::path> paths;
    for (const EmbeddedFile* f : files) {
        auto path = dir / f->name;
        std::ofstream out(path, std::ios::binary);
        out.write(f->data, static_cast<std::streamsize>(f->size));
        if (!out) throw Error("cannot write " + path.string());
        paths.push_back(path);
    }
    return paths;
}

const std::vector<std::string>& exportacoesRetorno() {
    static const std::vector<std::string> names{"bradesco", "itau", "cnab240", "brasil", "bradescocnab240",
                                                "real", "santander", "hsbc", "unibanco", "safra"};
    return names;
}

}  // namespace darvo::host
