// The remittance through the reference host, which loads the library with dlopen: the batch list, a batch sent,
// an existing file, and a batch with faults.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string run(const std::string& command, int* status) {
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::array<char, 4096> buffer{};
    while (pipe && fgets(buffer.data(), buffer.size(), pipe.get())) output += buffer.data();
    int rc = pclose(pipe.release());
    *status = WEXITSTATUS(rc);
    return output;
}

int countLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        EXPECT_EQ(line.size(), 501u) << "500 characters and the CR";
        ++n;
    }
    return n;
}

class HostRemessa : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("darvo-host-remessa-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        db = (dir / "demo.db").string();
        int status = 0;
        const std::string out = run(host() + " init-demo --db " + db, &status);
        ASSERT_EQ(status, 0) << out;
    }
    void TearDown() override {
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }
    static std::string host() { return std::string("QT_QPA_PLATFORM=offscreen ") + DARVO_HOST_PATH; }
    std::string remessa(const std::string& args, int* status) {
        return run(host() + " remessa --db " + db + " --banco bradesco " + args, status);
    }
    // The one file of the folder whose name ends with the given text.
    std::filesystem::path fileEndingIn(const std::filesystem::path& folder, const std::string& ending) {
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name.size() >= ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
                return e.path();
        }
        return {};
    }

    std::filesystem::path dir;
    std::string db;
};

TEST_F(HostRemessa, ListsSendsAndRefusesAsTheSendingFormDoes) {
    int status = 0;
    std::string out = run(host() + " pagamentos --db " + db + " --formato csv", &status);
    ASSERT_EQ(status, 0) << out;
    // The export of each batch follows its bank and layout: Bradesco's own, or the generic one for CNAB 240.
    for (const char* row : {R"("2301","501","14/03/2025","237","CNAB 500","A","24499.80","bradesco")",
                            R"("4001","701","14/03/2025","756","CNAB 240","A","40203.91","cnab240")"})
        EXPECT_NE(out.find(row), std::string::npos) << row << "\n" << out;

    // Sent: a file of 13 records, then the batch leaves the approved list.
    const auto saida = dir / "saida";
    out = remessa("--pagamento 2301 --dir " + saida.string(), &status);
    ASSERT_EQ(status, 0) << out;
    const auto arquivo = fileEndingIn(saida, "00.REM");
    ASSERT_FALSE(arquivo.empty()) << out;
    EXPECT_EQ(countLines(arquivo), 13);
    EXPECT_NE(out.find("Arquivo " + arquivo.string() + " gerado !"), std::string::npos) << out;
    out = run(host() + " pagamentos --db " + db + " --enviados --formato csv", &status);
    EXPECT_NE(out.find(R"("2301","501","14/03/2025","237","CNAB 500","E","24499.80","bradesco")"), std::string::npos)
        << out;
    out = remessa("--pagamento 2301 --dir " + saida.string(), &status);
    EXPECT_EQ(status, 1) << out;

    // The day's next file exists already: without an answer the dialog is cancelled and nothing is written.
    const std::string segundo = arquivo.string().substr(0, arquivo.string().size() - 6) + "01.REM";
    std::ofstream(segundo) << "earlier";
    out = remessa("--pagamento 2302 --dir " + saida.string(), &status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("já existe no diretório"), std::string::npos) << out;
    // With another name the file is written there.
    out = remessa("--pagamento 2302 --dir " + saida.string() + " --arquivo-alternativo " + (saida / "outro.rem").string(),
                  &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(countLines(saida / "OUTRO.REM"), 3);

    // Faults: the listing as a PDF and on standard error, then the cancellation: the job did not complete.
    const auto pdf = dir / "log.pdf";
    out = remessa("--pagamento 2303 --dir " + saida.string() + " --relatorio " + pdf.string(), &status);
    EXPECT_EQ(status, 1) << out;
    for (const char* text : {"Título já está liquidado!", "CNPJ 12.345.678/0001-00 está inválido!",
                             "Envio do arquivo cancelado !"})
        EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

}  // namespace
