/*
 * Asks the ERP's package for three flags in one row of DUAL; a right is missing when its value is
 * 1, so a null, read as 0, leaves it granted.
 */
#include "forms/Direitos.h"

#include "platform/db/query.h"

namespace darvo::fin {

Direitos LeDireitos() {
    db::Query q("Data_Base");
    q.sql().add("SELECT NVL(darvo.pkg_darvo.get_NO_INSERT,0) NO_INSERT, NVL(darvo.pkg_darvo.get_NO_UPDATE,0) NO_UPDATE, "
                "NVL(darvo.pkg_darvo.get_NO_DELETE,0) NO_DELETE from DUAL");
    q.open();
    Direitos d;
    d.NO_Insert = q.fieldByName("NO_INSERT").asInteger() == 1;
    d.NO_Update = q.fieldByName("NO_UPDATE").asInteger() == 1;
    d.NO_Delete = q.fieldByName("NO_DELETE").asInteger() == 1;
    return d;
}

}  // namespace darvo::fin
