#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/text/documents.h"

namespace {

struct Case {
    std::string numero;
    bool valid;
};

}  // namespace

TEST(Documents, CpfCheck) {
    const Case cases[] = {
        {"111.444.777-35", true},
        {"11144477735", true},
        {" 111 444 777 35 ", true},
        {"111.444.777-36", false},   // second check digit wrong
        {"111.444.777-45", false},   // first check digit wrong
        {"529.982.247-25", true},
        {"00000000000", true},       // one repeated digit passes when the digits fit
        {"11111111111", true},
        {"", true},                  // nothing to check
        {"   ", true},
        {" .-.- ", true},
        {"111.444.777/35", false},   // the CPF refuses the slash
        {"/", false},
        {"111.444.777-3", false},    // 10 digits
        {"111.444.777-350", false},  // 12 digits
        {"111,444,777-35", false},
        {"CPF 11144477735", false},
        {"111.444.777\u201335", false},  // a dash that is not "-"
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::isValidCpf(c.numero), c.valid) << '[' << c.numero << ']';
}

TEST(Documents, CnpjCheck) {
    const Case cases[] = {
        {"11.222.333/0001-81", true},
        {"11222333000181", true},
        {"11.222.333/0001-82", false},
        {"11.222.333/0001-91", false},
        {"33.000.167/0001-01", true},
        {"00000000000000", true},
        {"", true},
        {" ./- ", true},
        {"11.222.333/0001-8", false},    // 13 digits
        {"111.444.777-35", false},       // a CPF has 11 digits
        {"11.222.333\\0001-81", false},
        {"11.222.333/0001-81 X", false},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::isValidCnpj(c.numero), c.valid) << '[' << c.numero << ']';
}

// Alphanumeric CNPJs: each of the first twelve places counts as its code minus 48 (A 17, B 18, ... Z 42); the
// weights and the modulus are the numeric CNPJ's. Written here with the usual descending weights: a remainder r
// of 0 or 1 gives 0, otherwise 11 - r.
TEST(Documents, AlphanumericCnpjCheck) {
    const Case cases[] = {
        // 1 2 A B C 3 4 5 0 1 D E = 1 2 17 18 19 3 4 5 0 1 20 21
        //   x 5 4 3 2 9 8 7 6 5 4 3 2: 5+8+51+36+171+24+28+30+0+4+60+42 = 459 = 11*41 + 8, so 11-8 = 3;
        //   then with 3, x 6 5 4 3 2 9 8 7 6 5 4 3 2: 6+10+68+54+38+27+32+35+0+5+80+63+6 = 424 = 11*38 + 6, so 5.
        {"12.ABC.345/01DE-35", true},
        {"12ABC34501DE35", true},
        {"12.abc.345/01de-35", true},  // lower case is read as upper
        {" 12 AbC 345 01dE 35 ", true},
        // D A R V O 0 0 0 0 0 0 1 = 20 17 34 38 31 0 0 0 0 0 0 1: 100+68+102+76+279+2 = 627 = 11*57, remainder 0: 0;
        //   120+85+136+114+62+3+0 = 520 = 11*47 + 3, so 8.
        {"DA.RVO.000/0001-08", true},
        {"da.rvo.000/0001-08", true},
        // A B 1 C D 2 E F 0 0 0 1 = 17 18 1 19 20 2 21 22 0 0 0 1: 85+72+3+38+180+16+147+132+2 = 675 = 11*61 + 4: 7;
        //   102+90+4+57+40+18+168+154+3+14 = 650 = 11*59 + 1, remainder 1: 0.
        {"AB.1CD.2EF/0001-70", true},
        // One place changed.
        {"12.ABC.345/01DF-35", false},  // F (22) for E: the first sum becomes 461 = 11*41 + 10, digit 1
        {"13.ABC.345/01DE-35", false},
        {"12.ABC.345/01DE-36", false},
        {"12.ABC.345/01DE-45", false},
        {"DA.RVO.000/0001-09", false},
        {"DA.RVO.000/0001-80", false},
        {"AB.1CD.2EF/0001-71", false},
        {"AB.1CD.2EF/0002-70", false},
        // L (28) is 11 more than A (17): one modulus apart, the check cannot tell them apart in one place.
        {"12.LBC.345/01DE-35", true},
        // The check digits are digits.
        {"12.ABC.345/01DE-3F", false},
        {"12.ABC.345/01DE-F5", false},
        {"DA.RVO.000/0001-0A", false},
        // Places other than digits and A-Z, and the wrong number of places.
        {"12.ABC.345/01D\u00c9-35", false},  // É
        {"12_ABC.345/01DE-35", false},
        {"12.ABC.345/01DE-35.", true},   // punctuation only, as for the numeric CNPJ
        {"12.ABC.345/01D-35", false},    // 13 places
        {"12.ABCD.345/01DE-35", false},  // 15 places
        {"ISENTO", false},
    };
    for (const Case& c : cases) EXPECT_EQ(darvo::isValidCnpj(c.numero), c.valid) << '[' << c.numero << ']';
    // The check component runs the same check.
    darvo::TCheckCGC cgc;
    cgc.setNumero("12.ABC.345/01DE-35");
    EXPECT_TRUE(cgc.Valid());
    cgc.setNumero("12.ABC.345/01DE-36");
    EXPECT_FALSE(cgc.Valid());
}

TEST(Documents, PrintedForms) {
    struct Form { const char* numero; std::optional<std::string> cnpj, cpf; } cases[] = {
        {"4567812000174", "04.567.812/0001-74", std::nullopt},  // read as a number: zero-filled
        {"12.345.678/0001-95", "12.345.678/0001-95", std::nullopt},
        {"123.456.789-09", "00.012.345/6789-09", "123.456.789-09"},
        {"191", "00.000.000/0001-91", "000.000.001-91"},
        {"12abc34501de35", "12.ABC.345/01DE-35", "001.234.501-35"},  // alphanumeric CNPJ, as is
        {"DA.RVO.000/0001-08", "DA.RVO.000/0001-08", "000.000.001-08"},
        {"12ABC34501DE3F", std::nullopt, "000.123.450-13"},  // a letter in a check digit: no CNPJ
        {"CPF: 111.444.777-35", std::nullopt, "111.444.777-35"},  // letters that make no CNPJ
        {"ISENTO", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"123456789012345", std::nullopt, std::nullopt},  // more digits than either form holds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(darvo::formatCnpj(c.numero), c.cnpj) << c.numero;
        EXPECT_EQ(darvo::formatCpf(c.numero), c.cpf) << c.numero;
    }
}

// What a bank file writes for a CNPJ: the alphanumeric form only; a numeric CNPJ keeps its digit forms.
TEST(Documents, AlphanumericCnpjForm) {
    const struct { const char* numero; std::optional<std::string> alfa; } cases[] = {
        {"12.abc.345/01de-35", "12ABC34501DE35"},
        {" 12 ABC 345 01DE 35", "12ABC34501DE35"},
        {"12.ABC.345/01DE-36", "12ABC34501DE36"},  // the form does not check the digits
        {"11.222.333/0001-81", std::nullopt},      // numeric
        {"123.456.789-09", std::nullopt},
        {"12.ABC.345/01DE-3F", std::nullopt},
        {"12ABC34501DE3", std::nullopt},
        {"12#ABC34501DE35", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(darvo::alphanumericCnpj(c.numero), c.alfa) << c.numero;
}

TEST(Documents, CheckComponentsRecomputeOnlyOnANewNumber) {
    darvo::TCheckCPF cpf;
    EXPECT_TRUE(cpf.Valid());  // as stored on the form
    cpf.setNumero("111.444.777-36");
    EXPECT_FALSE(cpf.Valid());
    EXPECT_EQ(cpf.Numero(), "111.444.777-36");
    cpf.setNumero("111.444.777-35");
    EXPECT_TRUE(cpf.Valid());
    // The same text again changes nothing, even after Valid was set by hand.
    cpf.setValid(false);
    cpf.setNumero("111.444.777-35");
    EXPECT_FALSE(cpf.Valid());

    darvo::TCheckCGC cgc;
    EXPECT_TRUE(cgc.Valid());
    cgc.setNumero("11.222.333/0001-81");
    EXPECT_TRUE(cgc.Valid());
    cgc.setNumero("11.222.333/0001-80");
    EXPECT_FALSE(cgc.Valid());
    cgc.setNumero("");
    EXPECT_TRUE(cgc.Valid());
}
