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

TEST(Documents, PrintedForms) {
    struct Form { const char* numero; std::optional<std::string> cnpj, cpf; } cases[] = {
        {"4567812000174", "04.567.812/0001-74", std::nullopt},  // read as a number: zero-filled
        {"12.345.678/0001-95", "12.345.678/0001-95", std::nullopt},
        {"123.456.789-09", "00.012.345/6789-09", "123.456.789-09"},
        {"191", "00.000.000/0001-91", "000.000.001-91"},
        {"12abc34501de35", "12.ABC.345/01DE-35", "001.234.501-35"},  // alphanumeric CNPJ, as is
        {"ISENTO", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"123456789012345", std::nullopt, std::nullopt},  // more digits than either form holds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(darvo::formatCnpj(c.numero), c.cnpj) << c.numero;
        EXPECT_EQ(darvo::formatCpf(c.numero), c.cpf) << c.numero;
    }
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
