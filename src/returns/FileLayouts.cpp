// The register of return readings: the return rows of the table of exports.
#include <vector>

#include "frame/Exportacoes.h"
#include "returns/Leitura.h"

namespace darvo::retorno {

std::span<const Leitura* const> fileLayouts() {
    static const std::vector<const Leitura*> layouts = [] {
        std::vector<const Leitura*> l;
        for (const fin::Exportacao& e : fin::exportacoes())
            if (e.tipo == fin::TipoExportacao::Retorno) l.push_back(e.leitura);
        return l;
    }();
    return layouts;
}

}  // namespace darvo::retorno
