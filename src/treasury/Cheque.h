#pragma once
// What a printed cheque is made of, apart from the desk: the bank's cheque form (DARVO_FIN.BANCO), the amount in
// words laid on its two lines, the payee filled with asterisks, the place and date. The desk prints the faces with
// them; the backs and copies read the same form and words.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/datetime.h"
#include "platform/values/money.h"

namespace darvo::db { class Query; }
namespace darvo::print { class TRDprint; }

namespace darvo::fin::cheque {

struct Posicao {
    int linha = 0;
    int coluna = 0;
};

// The cheque form of a bank: lines per form, the width of one cheque, how many stand side by side, the line
// spacing, and where each text goes on the leftmost cheque (lines and columns from 1).
struct LeiauteCheque {
    int QUANTIDADE_LINHAS = 0;
    int LARGURA = 0;
    int QUANTIDADE_CHEQUES = 1;
    bool IMPRESSAO_OITAVOS = false;  // 1/8 inch; otherwise 1/6
    Posicao valor, extenso1, extenso2, nominal, data, ano;
};

// The layout from the current row of a dataset on DARVO_FIN.BANCO. A form without lines, width or cheques per form
// is refused with darvo::Error naming the bank.
LeiauteCheque LeLeiaute(db::Query& banco);

// Sets the printer's form for the layout (width × cheques abreast, lines, spacing), opens the job, shows the
// printer set-up and sets the form again. A set-up given up throws the job away: false.
bool AbreImpressora(print::TRDprint& impressora, const LeiauteCheque& leiaute);

// The amount as the cheque shows it: "###,###,##0.00".
std::string ValorFormatado(Money valor);

struct LinhasExtenso {
    std::string linha1;
    std::string linha2;
};
// The amount in words on the cheque's two lines. `palavras` are raised (a-z only) here. With `valorDentro`, line 1
// opens with the amount in figures ("(" + V + ")(") and holds fewer words.
LinhasExtenso LinhasValorExtenso(std::string_view palavras, std::string_view valor, bool valorDentro);

// The payee followed by "*" up to 55 characters (none when it is that long already).
std::string NominalCheque(std::string_view nominal);

// "CIDADE, dd    Mês" (the month's name cut at 9 characters); the year goes apart.
std::string LocalData(std::string_view cidade, Date data);

// ---- the back of a cheque ----

struct TituloVerso {
    std::string Numero_Titulo, Numero_Titulo_Banco, Codigo_Especie;  // trimmed
};
// The titles a cheque pays as its back lists them, separated by ", ": kind + "-" + the bank's number, or the
// title's own number when the bank's is "." or "-" (or missing).
std::string ListaTitulosVerso(const std::vector<TituloVerso>& titulos);
// The list cut for the back: characters 1-20 beside the caption, then 21-80, 81-140, 141-200, 201-260 and 261-320
// on the five lines below. Only the pieces that hold text; what passes 320 characters is left off.
std::vector<std::string> PedacosVerso(std::string_view lista);

// ---- the text copy of a cheque ----

struct LinhaCopia {
    std::string especie;    // title kind
    std::string numero;     // title number (padded by the query)
    std::string descricao;  // title description (padded by the query)
    Money valor;            // net amount paid
};
struct CopiaCheque {
    std::string banco, agencia, numero, nominal;
    Date data;
    Money valor;
    std::string extenso;  // the amount in words, as the component gives them
    std::vector<LinhaCopia> titulos;
};
// The lines of a cheque's copy numbered `contador`: one page of 22 title lines, or, from 15 titles on, pages of
// 14 titles that continue on the next one, the last filled to 21 title lines.
std::vector<std::string> LinhasCopia(const CopiaCheque& copia, std::int64_t contador);

}  // namespace darvo::fin::cheque
