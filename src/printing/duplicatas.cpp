/*
 * Moves a title's duplicata from one state to the next with a single update, and sends no commit
 * of its own, unlike the boleto job.
 */
#include "printing/duplicatas.h"

#include "platform/db/query.h"

namespace darvo::fin::duplicatas {

void MarcaImpressa(std::int64_t sequencialTituloReceber) {
    db::Query update("Data_Base");
    update.sql().add("update darvo_fin.titulo_receber");
    update.sql().add("   set situacao_duplicata = 'I'");
    update.sql().add(" where sequencial_titulo_receber = :sequencial_titulo_receber");
    // Testing the old state here makes a second call match no row.
    update.sql().add("   and situacao_duplicata = 'G'");
    update.paramByName("sequencial_titulo_receber").asInteger(sequencialTituloReceber);
    update.execSQL();
}

}  // namespace darvo::fin::duplicatas
