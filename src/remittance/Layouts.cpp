// The registry of remittance layouts: the remittance rows of the table of exports.
#include "frame/Exportacoes.h"

namespace darvo::fin {

const std::vector<LayoutRecords>& remittanceLayouts() {
    static const std::vector<LayoutRecords> layouts = [] {
        std::vector<LayoutRecords> l;
        for (const Exportacao& e : exportacoes())
            if (e.tipo == TipoExportacao::Remessa) l.push_back({std::string(e.sufixo), e.registros, e.registroDaLinha, e.reconta, e.registrosDasLinhas});
        return l;
    }();
    return layouts;
}

}  // namespace darvo::fin
