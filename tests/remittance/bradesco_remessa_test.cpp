// Bradesco PagFor remittance through its exported entry point, on the demo batches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/text/cp1252.h"
#include "platform/text/utf8.h"
#include "remessa_fixture.h"

namespace darvo::testing {
namespace {

using ui::Answer;
using ui::MessageKind;

std::vector<std::string> records(const std::string& bytes) { return registrosDoArquivo(bytes); }
std::string at(const std::string& record, int from, int to) { return posicoesDe(record, from, to); }

class RemessaBradesco : public RemessaFixture {
protected:
    void enviaBradesco(std::int64_t lote) { envia(&ex_gera_pagamento_eletronico_bradesco, lote); }
    void esperaGerado(const std::string& nome) {
        dialogs.expectMessage(MessageKind::Information, "Arquivo " + path(nome) + " gerado !");
    }
    void esperaCancelado(std::vector<std::string>* textoListagem = nullptr) {
        dialogs.expectPreview("Inconsistências Arquivo Remessa Pag-For", [textoListagem](const ui::Document& d) {
            if (textoListagem) textoListagem->push_back(d.text());
        });
        dialogs.expectMessage(MessageKind::Information, "Envio do arquivo cancelado !");
    }
};

// The demo batch 2301 (every modality, a beneficiary, a transfer) against its golden file, then its key fields
// against the layout's tables, and the completion.
TEST_F(RemessaBradesco, DemoBatchMatchesItsGoldenFileAndCompletes) {
    esperaGerado("PG130300.REM");
    enviaBradesco(2301);

    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/bradesco/PG130300.REM", "bradesco");
    expectPicturesFit(bytes, "bradesco");

    const std::vector<std::string> r = records(bytes);
    ASSERT_EQ(r.size(), 13u);  // header, 11 items, trailer
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 500u) << line;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // Header.
    const std::string& h = r[0];
    EXPECT_EQ(at(h, 1, 1), "0");
    EXPECT_EQ(at(h, 2, 9), "00098765");
    EXPECT_EQ(at(h, 10, 10), "2");
    EXPECT_EQ(at(h, 11, 25), "056565656000106");
    EXPECT_EQ(at(h, 26, 65), "DARVO COMeRCIO DE MaQUINAS LTDA         ");  // upper a-z only, then folded
    EXPECT_EQ(at(h, 66, 78), "20" "1" "00501" "00000");
    EXPECT_EQ(at(h, 79, 92), "20250313102030");
    EXPECT_EQ(at(h, 106, 106), "0");
    EXPECT_EQ(at(h, 495, 500), "000001");

    // Items in the query's order: 230101 .. 230110, then the transfer 230111.
    const std::string& pessoa = r[1];      // 01, a person's Bradesco account
    const std::string& empresa = r[2];     // 02, a company, payment order
    const std::string& doc = r[3];         // 03, DOC to bank 341
    const std::string& favorecido = r[4];  // 05, beneficiary
    const std::string& ted = r[5];         // 07, bank 001
    const std::string& str = r[6];         // 08, bank 104, origin "L"
    const std::string& rastreio = r[7];    // 30, bank 341
    const std::string& rastreio237 = r[8];  // 30, bank 237
    const std::string& boleto237 = r[9];   // 31, bank 237
    const std::string& boleto = r[10];     // 31, bank 341, no amount on the slip
    const std::string& transferencia = r[11];

    // Positions 2-17: a person keeps the query's 15-character CPF; a company gets its CNPJ's digits.
    EXPECT_EQ(at(pessoa, 1, 17), "11000012345678909");
    EXPECT_EQ(at(empresa, 1, 17), "12011222333000181");
    EXPECT_EQ(at(favorecido, 1, 17), "11000011144477735");
    EXPECT_EQ(at(empresa, 18, 47), "INDuSTRIA RAcaO BOA VISTA LTDA");
    EXPECT_EQ(at(favorecido, 18, 47), "ANA BEATRIZ MüLLER            ");  // ü is not folded
    EXPECT_EQ(at(favorecido, 48, 95), std::string(40, ' ') + "00000000");  // no address for a beneficiary
    EXPECT_EQ(at(pessoa, 88, 95), "14020260");
    EXPECT_EQ(at(ted, 18, 47), "PAPELARIA ESTRELA D ALVA LTDA ");  // the apostrophe folds to a blank

    // The account block (96-119) of each modality.
    struct Conta {
        const std::string* record;
        const char* block;
    };
    const Conta contas[] = {
        {&pessoa, "237" "01234" "5" "0000000012345" "6 "},
        {&empresa, "237" "00456" "7" "0000000000000" "  "},
        {&doc, "341" "00321" "9" "0000000445566" "1 "},
        {&favorecido, "237" "02222" "1" "0000000077889" "2 "},
        {&ted, "001" "03456" "X" "0000000778899" "0 "},
        {&str, "104" "00789" " " "0000000000123" "4 "},
        {&rastreio, "341" "00000" " " "0000000000000" "  "},
        {&rastreio237, "237" "00000" " " "0000000000000" "  "},
        {&boleto237, "237" "01234" "5" "0000000054321" "0 "},
        {&boleto, "341" "00000" " " "0000000000000" "  "},
        {&transferencia, "237" "04321" "0" "0000000098765" "4 "},
    };
    for (const Conta& c : contas) EXPECT_EQ(at(*c.record, 96, 119), c.block) << at(*c.record, 264, 265);

    // Amounts (195-249): document value, paid value, deductions, additions.
    // Expenses 5,00 and a fine of 2,00 three days late: additions 7,00 on a paid 1.007,00.
    EXPECT_EQ(at(pessoa, 195, 249), "0000100000" "000000000100700" "000000000000000" "000000000000700");
    // Rebate 10,00 and 5 % of 200,00: deductions 20,00, and no additions although there are expenses of 3,00.
    EXPECT_EQ(at(doc, 195, 249), "0000021700" "000000000020000" "000000000002000" "000000000000000");
    // Daily discount 1,00 for the five days to the original due date.
    EXPECT_EQ(at(favorecido, 195, 249), "0000080500" "000000000080000" "000000000000500" "000000000000000");
    // A Bradesco slip carries its own amount; a slip without one writes zeros and neither deductions nor additions.
    EXPECT_EQ(at(boleto237, 195, 204), "0000035000");
    EXPECT_EQ(at(boleto, 195, 249), "0000000000" "000000000061240" "000000000000000" "000000000000000");
    // The transfer: no document value, "01" and no note number.
    EXPECT_EQ(at(transferencia, 195, 249), "0000000000" "000000000500000" "000000000000000" "000000000000000");
    EXPECT_EQ(at(transferencia, 250, 261), "01" "0000000000");

    // Document type and note number (250-261): modality 01 with document type 01 takes the title number.
    EXPECT_EQ(at(pessoa, 250, 261), "01" "0000458712");
    EXPECT_EQ(at(empresa, 250, 261), "04" "0000000000");
    // Item reference (120-135), bank slip fields (136-150, 191-194), modality and payment date (264-273).
    EXPECT_EQ(at(pessoa, 120, 135), "D230101         ");
    EXPECT_EQ(at(rastreio, 120, 135), "RST2503140000001");
    EXPECT_EQ(at(boleto237, 136, 150), "009" "012345678901");
    EXPECT_EQ(at(boleto237, 191, 194), "1026");
    EXPECT_EQ(at(pessoa, 136, 150), "000" "000000000000");
    EXPECT_EQ(at(pessoa, 264, 273), "01" "20250314");
    EXPECT_EQ(at(transferencia, 264, 273), "01" "20250314");
    EXPECT_EQ(at(rastreio, 289, 289), "5");
    EXPECT_EQ(at(ted, 289, 289), "0");
    EXPECT_EQ(at(rastreio, 292, 295), "0800");
    // Discount date (182-189): the due date when there are deductions and no discount date.
    EXPECT_EQ(at(favorecido, 166, 189), "20250318" "20250303" "20250318");
    EXPECT_EQ(at(doc, 182, 189), "20250320");
    EXPECT_EQ(at(pessoa, 182, 189), "00000000");

    // Complementary information (374-413).
    EXPECT_EQ(at(empresa, 374, 413), "PAGAR SOMENTE AO TITULAR -  PRACA  SAO P");
    EXPECT_EQ(at(doc, 374, 413), "C" "000000" "01" "01" + std::string(29, ' '));
    EXPECT_EQ(at(str, 374, 413), " " "000000" "10" "11" + std::string(29, ' '));
    EXPECT_EQ(at(boleto237, 374, 413), "1234091234567890100543210" "4" "9" + std::string(13, ' '));
    EXPECT_EQ(at(rastreio, 374, 413), "1090012345678901234567890" "3" "9" "N " "0000" + std::string(7, ' '));
    EXPECT_EQ(at(rastreio237, 374, 413), std::string(40, ' '));
    EXPECT_EQ(at(pessoa, 374, 413), std::string(40, ' '));

    // Title number, origin, account type, complementary account, sequence.
    EXPECT_EQ(at(str, 416, 450), "CT 2025/0042" + std::string(23, ' '));
    EXPECT_EQ(at(str, 473, 477), "00298");
    EXPECT_EQ(at(ted, 473, 477), "00000");
    EXPECT_EQ(at(favorecido, 479, 479), "2");
    EXPECT_EQ(at(ted, 479, 479), "0");
    EXPECT_EQ(at(pessoa, 480, 486), "1234567");
    EXPECT_EQ(at(pessoa, 495, 500), "000002");
    EXPECT_EQ(at(transferencia, 495, 500), "000012");

    // Trailer: 13 records, the sum of the paid values, and the sequence.
    const std::string& t = r[12];
    EXPECT_EQ(at(t, 1, 24), "9" "000013" "00000000002449980");
    EXPECT_EQ(at(t, 25, 494), std::string(470, ' '));
    EXPECT_EQ(at(t, 495, 500), "000013");

    // Completion.
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"), "E");
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"),
              "PG130300");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 2371"),
              "1");
    EXPECT_EQ(confirmation.QtdeRegistros, 0);
    EXPECT_EQ(confirmation.ValorGerado, Money::fromCents(2449980));
    EXPECT_EQ(confirmation.ValorEsperado, Money::fromCents(2449980));
}

TEST_F(RemessaBradesco, TheSecondFileOfAPaymentDateEndsIn01) {
    esperaGerado("PG130300.REM");
    enviaBradesco(2301);
    esperaGerado("PG130301.REM");
    enviaBradesco(2302);
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2302"),
              "PG130301");
    const auto r = records(readBytes(path("PG130301.REM")));
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(at(r[2], 1, 7), "9000003");
    EXPECT_EQ(value("select sequencial_paga_eletronico from darvo_fin.parametro_pagamento_eletronico "
                    "where sequencial_conta_corrente = 2371"),
              "2");
}

TEST_F(RemessaBradesco, FaultsAreListedAndTheRunCancelledWithoutAFile) {
    std::vector<std::string> listagem;
    esperaCancelado(&listagem);
    EXPECT_THROW(enviaBradesco(2303), SilentAbort);

    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{
                                    "Título já está liquidado!",
                                    "CNPJ 12.345.678/0001-00 está inválido!",
                                    "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!",
                                }));
    ASSERT_EQ(listagem.size(), 1u);
    for (const char* text : {"Empresa: Darvo Comércio de Máquinas Ltda", "Data Pagamento: 21/03/2025",
                             "Número Pagamento: 2303", "10111/1", "Serviços Ômega Ltda", "Título já está liquidado!"})
        EXPECT_NE(listagem[0].find(text), std::string::npos) << text << "\n" << listagem[0];
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2303"), "A");
}

// Batch 9101: a supplier whose CNPJ is alphanumeric passes the document check and is written with its letters, as
// is a beneficiary's stored in lower case; the company's numeric CNPJ stays as it was.
TEST_F(RemessaBradesco, AlphanumericCnpjsAreCheckedAndWrittenAsTheyAre) {
    esperaGerado("PG130300.REM");
    enviaBradesco(9101);
    EXPECT_EQ(observacoesLog(), std::vector<std::string>{});

    const std::string bytes = readBytes(path("PG130300.REM"));
    expectGolden(bytes, std::filesystem::path(DARVO_FIXTURES_DIR) / "remessa/bradesco/cnpj-alfanumerico.REM",
                 "bradesco");
    expectPicturesFit(bytes, "bradesco");
    const std::vector<std::string> r = records(bytes);
    ASSERT_EQ(r.size(), 4u);
    for (const std::string& line : r) EXPECT_EQ(utf8::length(line), 500u) << line;
    EXPECT_EQ(at(r[0], 11, 25), "056565656000106");
    // Positions 1-17: record type, kind of document ("2" a company), the CNPJ in 15 places zero-filled.
    EXPECT_EQ(at(r[1], 1, 17), "1" "2" "012ABC34501DE35");         // supplier 12.ABC.345/01DE-35
    EXPECT_EQ(at(r[1], 18, 47), "COOPERATIVA NOVA ERA DE LATICi");
    EXPECT_EQ(at(r[2], 1, 17), "1" "2" "0DARVO000000108");         // beneficiary da.rvo.000/0001-08
    EXPECT_EQ(at(r[2], 18, 47), "DARVO ROBoTICA LTDA           ");
    EXPECT_EQ(at(r[1], 264, 265), "03");
    EXPECT_EQ(at(r[2], 264, 265), "01");
    EXPECT_EQ(at(r[3], 1, 24), "9" "000004" "00000000000189000");
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 9101"), "E");
}

// A wrong alphanumeric CNPJ is still refused with the check's message; a right one in lower case passes and goes
// upper-case.
TEST_F(RemessaBradesco, AnAlphanumericCnpjWithAWrongCheckIsLogged) {
    for (const char* cgc : {"12.ABC.345/01DE-36", "12.ABC.345/01DF-35", "12.ABC.345/01DE-3F", "12.ABC.345/01D\u00c9-35"}) {
        SCOPED_TRACE(cgc);
        exec(std::string("update darvo_mat.fornecedor set cgc = '") + cgc + "' where codigo_fornecedor = 9101");
        esperaCancelado();
        EXPECT_THROW(enviaBradesco(9101), SilentAbort);
        EXPECT_EQ(observacoesLog(), std::vector<std::string>{"CNPJ " + std::string(cgc) + " está inválido!"});
        EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    }
    exec("update darvo_mat.fornecedor set cgc = '12.abc.345/01de-35' where codigo_fornecedor = 9101");
    esperaGerado("PG130300.REM");
    enviaBradesco(9101);
    EXPECT_EQ(observacoesLog(), std::vector<std::string>{});
    EXPECT_EQ(at(records(readBytes(path("PG130300.REM")))[1], 3, 17), "012ABC34501DE35");
}

// "validar_cnpj_cpf": only 1 switches the document check on; a person is checked as a CPF, anyone else as a CNPJ.
TEST_F(RemessaBradesco, DocumentCheckFollowsTheSetting) {
    exec("update darvo_mat.fornecedor set cgc = '123.456.789-00' where codigo_fornecedor = 2302");  // a bad CPF
    struct Case {
        const char* setting;
        bool checked;
    };
    for (const Case& c : {Case{"NULL", false}, Case{"0", false}, Case{"'x'", false}, Case{"2", false}, Case{"1", true}}) {
        SCOPED_TRACE(c.setting);
        exec(std::string("update darvo.config_darvo set validar_cnpj_cpf = ") + c.setting);
        if (c.checked) {
            esperaCancelado();
            EXPECT_THROW(enviaBradesco(2301), SilentAbort);
            EXPECT_EQ(observacoesLog(), std::vector<std::string>{"CPF 123.456.789-00 está inválido!"});
        } else {
            esperaGerado("PG130300.REM");
            enviaBradesco(2301);
            EXPECT_TRUE(observacoesLog().empty());
            std::filesystem::remove(path("PG130300.REM"));
            exec("update darvo_fin.pagamento_eletronico set situacao = 'A', nome_arquivo = null "
                 "where sequencial_pagamento = 2301");
        }
    }
}

TEST_F(RemessaBradesco, AnExistingFileAsksForAnotherName) {
    writeBytes(path("PG130300.REM"), "earlier");
    const std::string aviso = "O arquivo " + path("PG130300.REM") + " já existe no diretório! Por favor, digite outro nome!";

    // Cancelling writes nothing.
    dialogs.expectMessage(MessageKind::Warning, aviso).expectOpenFile(std::nullopt);
    EXPECT_THROW(enviaBradesco(2301), SilentAbort);
    ASSERT_EQ(dialogs.shownTexts("OpenFile"), std::vector<std::string>{path("PG130300.REM")});  // preset with the path
    EXPECT_EQ(readBytes(path("PG130300.REM")), "earlier");
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"), "A");

    // Another existing name is refused again; a free one is written, its name stored without the extension.
    writeBytes(path("OUTRO.REM"), "also earlier");
    dialogs.expectMessage(MessageKind::Warning, aviso)
        .expectOpenFile(path("outro.rem"))
        .expectMessage(MessageKind::Warning,
                       "O arquivo " + path("OUTRO.REM") + " já existe no diretório! Por favor, digite outro nome!")
        .expectOpenFile(path("terceiro.rem"))
        .expectMessage(MessageKind::Information, "Arquivo " + path("TERCEIRO.REM") + " gerado !");
    enviaBradesco(2301);
    EXPECT_EQ(readBytes(path("PG130300.REM")), "earlier");
    EXPECT_EQ(readBytes(path("OUTRO.REM")), "also earlier");
    EXPECT_EQ(records(readBytes(path("TERCEIRO.REM"))).size(), 13u);
    EXPECT_EQ(value("select nome_arquivo from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"),
              "TERCEIRO");
}

// A title number longer than its 35 positions is cut to them: the record keeps its 500 characters and the batch
// is sent.
TEST_F(RemessaBradesco, AnOverLongTitleNumberIsCutToItsPositions) {
    exec("update darvo_fin.titulo_pagar set numero_titulo = 'NF 10234 parcela 1 de 12 - contrato 9' "
         "where sequencial_titulo_pagar = 230102");
    esperaGerado("PG130300.REM");
    enviaBradesco(2301);
    const std::vector<std::string> r = records(readBytes(path("PG130300.REM")));
    EXPECT_EQ(utf8::length(r[2]), 500u);
    EXPECT_EQ(at(r[2], 416, 450), "NF 10234 parcela 1 de 12 - contrato");
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"), "E");
}

TEST_F(RemessaBradesco, StaleLogRowsNoLongerCancelACleanBatch) {
    exec("insert into darvo_fin.log_remessa_pagfor values (1, 2, 'de uma execução anterior')");
    esperaGerado("PG130300.REM");
    enviaBradesco(2301);
    EXPECT_TRUE(observacoesLog().empty());
}

TEST_F(RemessaBradesco, AModalityTheLayoutCannotWriteIsLogged) {
    exec("update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = '41' where id_titulo_pagar_modalidade = 230105");
    exec("update darvo_fin.titulo_pagar_modalidade set modalidade_pagamento = ' ' where id_titulo_pagar_modalidade = 230106");
    esperaCancelado();
    EXPECT_THROW(enviaBradesco(2301), SilentAbort);
    EXPECT_EQ(observacoesLog(), (std::vector<std::string>{"Modalidade de pagamento inválida ou não preenchida!",
                                                          "Modalidade de pagamento inválida ou não preenchida!"}));
}

TEST_F(RemessaBradesco, AnEmptyBatchEndsSilently) {
    exec("insert into darvo_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, "
         "sequencial_conta_corrente, data_pagamento, situacao) values (2399, 599, 1, 2371, "
         "TO_DATE('14/03/2025','DD/MM/YYYY'), 'A')");
    enviaBradesco(2399);
    EXPECT_TRUE(std::filesystem::is_empty(dir / "remessa"));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RemessaBradesco, ABlankDirectoryIsRefused) {
    exec("update darvo_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = '   '");
    dialogs.expectMessage(MessageKind::Error, "É necessário parametrizar o diretório do arquivo de remessa!");
    EXPECT_THROW(enviaBradesco(2301), SilentAbort);
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"), "A");
}

// A file that cannot be created is an error for the host; nothing is marked.
TEST_F(RemessaBradesco, AFileThatCannotBeWrittenReachesTheHost) {
    exec("update darvo_fin.parametro_pagamento_eletronico set diretorio_arquivo_remessa = '" +
         (dir / "nao-existe").string() + "/'");
    EXPECT_THROW(enviaBradesco(2301), Error);
    EXPECT_EQ(value("select situacao from darvo_fin.pagamento_eletronico where sequencial_pagamento = 2301"), "A");
}

// A column the layout reads that the host's items query lacks fails as the query opens, naming the column,
// before any item is checked or any file named.
TEST_F(RemessaBradesco, AMissingItemColumnFailsWhenTheItemsOpenNamingIt) {
    std::string sql = form->SQL_Arquivo;
    sql.replace(sql.find("V.*"), 3, "V.tipo, V.sequencial_titulo_pagar, V.codigo_fornecedor, V.cgc_fornecedor");
    form->SQL_Arquivo = sql;
    try {
        enviaBradesco(2301);
        ADD_FAILURE() << "the run went on without the column";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "A consulta dos itens do pagamento não tem a coluna sequencial_item_pagamento.");
    }
    EXPECT_TRUE(observacoesLog().empty());
    EXPECT_FALSE(std::filesystem::exists(path("PG130300.REM")));
}

// The checks of the layout, one faulty item at a time.
TEST_F(RemessaBradesco, ItemChecks) {
    struct Case {
        const char* name;
        const char* sql;
        const char* message;
    };
    const Case cases[] = {
        {"DOC without the supplier's bank",
         "update darvo_fin.titulo_pagar_modalidade set codigo_banco_fornecedor = null where id_titulo_pagar_modalidade = 230103",
         "Código banco fornecedor incorreto!"},
        {"Bradesco slip without the account digit",
         "update darvo_fin.titulo_pagar_modalidade set digito_conta_corrente = ' ' where id_titulo_pagar_modalidade = 230109",
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {"payment order without the agency digit",
         "update darvo_fin.titulo_pagar_modalidade set digito_agencia_fornecedor = null where id_titulo_pagar_modalidade = 230102",
         "Verifique a Agencia e dígito da Agência!"},
        {"credit without the account",
         "update darvo_fin.titulo_pagar_modalidade set conta_corrente = null where id_titulo_pagar_modalidade = 230101",
         "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!"},
        {"TED without the account digit",
         "update darvo_fin.titulo_pagar_modalidade set digito_conta_corrente = null where id_titulo_pagar_modalidade = 230105",
         "Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!"},
        {"Bradesco slip without its portfolio",
         "update darvo_fin.titulo_pagar_modalidade set carteira = null where id_titulo_pagar_modalidade = 230109",
         "O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!"},
        {"credit with a title number that is no number",
         "update darvo_fin.titulo_pagar set numero_titulo = 'NF-ABC' where sequencial_titulo_pagar = 230101",
         "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
        {"credit with a title number whose point is no decimal separator",
         "update darvo_fin.titulo_pagar set numero_titulo = '1.234' where sequencial_titulo_pagar = 230101",
         "Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!"},
        {"another bank's slip with a short free field",
         "update darvo_fin.titulo_pagar_modalidade set campo_livre = '1570' where id_titulo_pagar_modalidade = 230110",
         "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
        {"Bradesco slip with a short own number",
         "update darvo_fin.titulo_pagar_modalidade set nosso_numero = '1234' where id_titulo_pagar_modalidade = 230109",
         "A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!"},
        {"slip without its due factor",
         "update darvo_fin.titulo_pagar_modalidade set fator_vencimento = null where id_titulo_pagar_modalidade = 230110",
         "O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!"},
    };
    exec("create table darvo_fin.modalidade_copia as select * from darvo_fin.titulo_pagar_modalidade");
    exec("create table darvo_fin.titulo_copia as select * from darvo_fin.titulo_pagar");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(c.sql);
        esperaCancelado();
        EXPECT_THROW(enviaBradesco(2301), SilentAbort);
        EXPECT_EQ(observacoesLog(), std::vector<std::string>{c.message});
        exec("delete from darvo_fin.titulo_pagar_modalidade");
        exec("insert into darvo_fin.titulo_pagar_modalidade select * from darvo_fin.modalidade_copia");
        exec("delete from darvo_fin.titulo_pagar");
        exec("insert into darvo_fin.titulo_pagar select * from darvo_fin.titulo_copia");
    }
}

}  // namespace
}  // namespace darvo::testing
