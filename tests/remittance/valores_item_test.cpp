// The working amounts of a payment item, with the worked examples of the PagFor layout.
#include <gtest/gtest.h>

#include "remittance/ValoresItem.h"

namespace darvo::fin {
namespace {

Money m(const char* text) { return Money::parse(text).value(); }

// The two dates differ by a day on purpose of the tests below: a discount's validity is measured
// against the payment date, the daily discount's days against today.
const DateTime kPagamento = makeDateTime(2025, 3, 14);
const Date kHoje = makeDate(2025, 3, 13);

// Fields not set here keep the defaults of EntradaValoresItem, so each test sets only the amounts
// and dates it is about.
EntradaValoresItem titulo(const char* valorBruto) {
    EntradaValoresItem e;
    e.titulo = true;
    e.modalidade = "01";
    e.valorBruto = m(valorBruto);
    return e;
}

TEST(ValoresItem, SurchargeAndInterest) {
    struct Case {
        const char* name;
        const char* despesas;
        int diasAtraso;
        const char* multa;
        const char* moraDiaria;
        const char* valorMora;
        const char* acrescimos;
    };
    // Expenses of 5.00 with a fine of 2.00 give 7.00, leaving out the 1.50 of arrears; without
    // expenses the fine and the arrears add up to 3.50. The arrears come ready in valorMora, but
    // in the fourth row a daily rate of zero cancels them. With no days late, neither fine nor
    // arrears count.
    const Case cases[] = {
        {"with expenses the interest is the fine", "5.00", 3, "2.00", "0.50", "1.50", "7.00"},
        {"without expenses: fine plus interest on arrears", "0", 3, "2.00", "0.50", "1.50", "3.50"},
        {"with expenses and no fine: the interest on arrears", "5.00", 3, "0", "0.50", "1.50", "6.50"},
        {"with expenses, no fine, no daily rate: no interest", "5.00", 3, "0", "0", "1.50", "5.00"},
        {"not late: expenses only", "5.00", 0, "2.00", "0.50", "1.50", "5.00"},
        {"not late, no expenses: nothing", "0", 0, "2.00", "0.50", "1.50", "0.00"},
    };
    for (const Case& c : cases) {
        EntradaValoresItem e = titulo("100.00");
        e.despesas = m(c.despesas);
        e.diasAtraso = c.diasAtraso;
        e.multa = m(c.multa);
        e.moraDiaria = m(c.moraDiaria);
        e.valorMora = m(c.valorMora);
        const ValoresItem v = CalculaValoresItem(e, kPagamento, kHoje);
        EXPECT_EQ(v.acrescimos, m(c.acrescimos)) << c.name;
        EXPECT_EQ(v.deducoes, Money()) << c.name;
        // The gross amount already contains the surcharge, so the document's value is found by
        // taking it out: 100.00 less 7.00 is 93.00 in the first row.
        EXPECT_EQ(v.valorDocumento, m("100.00") - m(c.acrescimos)) << c.name;
    }
}

TEST(ValoresItem, RebateWithAPercentageDiscountValidOnThePaymentDate) {
    // The 5 % is taken on the gross 200.00, giving 10.00, and joins the rebate of 10.00. The
    // document's value undoes both adjustments: 200.00 - 3.00 + 20.00 = 217.00.
    EntradaValoresItem e = titulo("200.00");
    e.despesas = m("3.00");
    e.abatimento = m("10.00");
    e.desconto = m("5");
    e.tipoDesconto = "P";
    e.dataDesconto1 = makeDateTime(2025, 3, 14);  // on the payment date still counts
    const ValoresItem v = CalculaValoresItem(e, kPagamento, kHoje);
    EXPECT_EQ(v.abatimento, m("10.00"));
    EXPECT_EQ(v.desconto, m("10.00"));
    EXPECT_EQ(v.deducoes, m("20.00"));
    EXPECT_EQ(v.acrescimos, m("3.00"));
    EXPECT_EQ(v.valorDocumento, m("217.00"));

    e.dataDesconto1 = makeDateTime(2025, 3, 13);  // expired the day before: no discount
    EXPECT_EQ(CalculaValoresItem(e, kPagamento, kHoje).deducoes, m("10.00"));
    e.dataDesconto1.reset();  // null never counts
    EXPECT_EQ(CalculaValoresItem(e, kPagamento, kHoje).deducoes, m("10.00"));
}

TEST(ValoresItem, WithoutRebateTheDiscountIsTheRebateAndTheDailyDiscountAddsUp) {
    // With no rebate given, the fixed 12.00 takes its place and leaves the discount to the daily
    // amount: 1.00 for each day from the 13th to the 18th, 5.00. Counting from the payment date
    // would give only 4.00.
    EntradaValoresItem e = titulo("500.00");
    e.desconto = m("12.00");
    e.tipoDesconto = "V";
    e.dataDesconto1 = makeDateTime(2025, 3, 20);
    e.descontoDiario = m("1.00");
    e.dataVencimentoOriginal = makeDateTime(2025, 3, 18);  // 5 days after today
    const ValoresItem v = CalculaValoresItem(e, kPagamento, kHoje);
    EXPECT_EQ(v.abatimento, m("12.00"));
    EXPECT_EQ(v.desconto, m("5.00"));
    EXPECT_EQ(v.deducoes, m("17.00"));
}

// Past the original due date there is no daily discount, under either rule: it would turn into a surcharge.
TEST(ValoresItem, NoDailyDiscountOnceTodayReachesTheOriginalDueDate) {
    EntradaValoresItem e = titulo("500.00");
    e.descontoDiario = m("1.00");
    e.dataVencimentoOriginal = makeDateTime(2025, 3, 15);
    struct Case {
        Date hoje;
        const char* desconto;
    };
    // The dates fall before, on and after the due date of the 15th: two days give 2.00, none gives
    // 0, and the 16th must give 0 rather than -1.00.
    for (const Case& c : {Case{makeDate(2025, 3, 13), "2.00"}, Case{makeDate(2025, 3, 15), "0"},
                          Case{makeDate(2025, 3, 16), "0"}}) {
        SCOPED_TRACE(shortDate(c.hoje));
        EXPECT_EQ(CalculaValoresItem(e, kPagamento, c.hoje).desconto, m(c.desconto));
        EXPECT_EQ(CalculaValoresCNAB240(e, kPagamento, c.hoje).deducoes, m(c.desconto));
        e.abatimento = m("10.00");  // with a rebate the daily discount is the discount
        EXPECT_EQ(CalculaValoresItem(e, kPagamento, c.hoje).desconto, m(c.desconto));
        // The input is shared by all three rounds, so the rebate is cleared before the next date's
        // checks without one.
        e.abatimento = Money();
    }
}

// A percentage discount is exact and rounded once, to cents: 1.234,33 at 1,5 % is 18,51495, so 18,51 (rounding
// first to four decimals would give 18,5150 and then 18,52).
TEST(ValoresItem, APercentageIsRoundedOnceToCents) {
    struct Case {
        const char* valor;
        const char* percentual;
        const char* desconto;
    };
    // 0.33 at 1,5 % is 0.00495 and must give 0.00, where rounding first to four decimals would
    // reach 0.01; 0.34 gives 0.0051 and so 0.01.
    for (const Case& c : {Case{"1234.33", "1.5", "18.51"}, Case{"0.33", "1.5", "0.00"}, Case{"0.34", "1.5", "0.01"},
                          Case{"200.00", "5", "10.00"}, Case{"1000.10", "0.05", "0.50"}}) {
        SCOPED_TRACE(std::string(c.valor) + " at " + c.percentual + " %");
        EXPECT_EQ(PercentualDe(m(c.valor), m(c.percentual)), m(c.desconto));
        EntradaValoresItem e = titulo(c.valor);
        e.desconto = m(c.percentual);
        e.tipoDesconto = "P";
        e.dataDesconto1 = kPagamento;
        EXPECT_EQ(CalculaValoresItem(e, kPagamento, kHoje).deducoes, m(c.desconto));
        EXPECT_EQ(CalculaValoresCNAB240(e, kPagamento, kHoje).deducoes, m(c.desconto));
    }
    // Rounding goes to the nearest cent on the negative side too: -18.51495 becomes -18.51, not
    // the lower -18.52.
    EXPECT_EQ(PercentualDe(m("-1234.33"), m("1.5")), m("-18.51"));
}

TEST(ValoresItem, SlipWithoutAmountAndTransfersCarryNoAdditionsOrDeductions) {
    // Modality 31 with no document amount drops both adjustments, so the document's value stays at
    // the gross 612.40.
    EntradaValoresItem boleto = titulo("612.40");
    boleto.modalidade = "31";
    boleto.despesas = m("2.50");
    boleto.abatimento = m("1.00");
    ValoresItem v = CalculaValoresItem(boleto, kPagamento, kHoje);
    EXPECT_EQ(v.acrescimos, Money());
    EXPECT_EQ(v.deducoes, Money());
    EXPECT_EQ(v.valorDocumento, m("612.40"));
    // Working on a copy leaves the default rule in boleto for the check further down. With the
    // rule emptied the adjustments return: 612.40 - 2.50 + 1.00 = 610.90.
    EntradaValoresItem integral = boleto;
    integral.semAjustesSemDocumento = {};  // a rule without PagFor's own step
    v = CalculaValoresItem(integral, kPagamento, kHoje);
    EXPECT_EQ(v.acrescimos, m("2.50"));
    EXPECT_EQ(v.deducoes, m("1.00"));
    EXPECT_EQ(v.valorDocumento, m("610.90"));
    boleto.valorDocumento = m("610.00");  // a slip with its amount keeps them
    v = CalculaValoresItem(boleto, kPagamento, kHoje);
    EXPECT_EQ(v.acrescimos, m("2.50"));
    EXPECT_EQ(v.deducoes, m("1.00"));

    // An item that is not a title ignores its expenses of 2.50, and its document value is the full
    // gross amount.
    EntradaValoresItem transferencia = titulo("5000.00");
    transferencia.titulo = false;
    transferencia.despesas = m("2.50");
    v = CalculaValoresItem(transferencia, kPagamento, kHoje);
    EXPECT_EQ(v.acrescimos, Money());
    EXPECT_EQ(v.valorDocumento, m("5000.00"));
}

}  // namespace
}  // namespace darvo::fin
