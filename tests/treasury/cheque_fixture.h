#pragma once
// The cheque desk shown through ex_impressao_cheque_ravonel on a copy of the demo database, with scripted dialogs
// and the printer's jobs captured: what the desk's tests share.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>

#include "forms/DataGrid.h"
#include "printing/printing_fixture.h"
#include "platform/print/output.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/scripted/scripted_dialogs.h"
#include "treasury/U_Impressao_Cheque_Ravonel.h"

namespace darvo::fin::testing_cheque {

using Mesa = TF_Impressao_Cheque_Ravonel;
using Adiciona = TF_Impressao_Cheque_Adiciona_Ravonel;
using ui::Answer;
using ui::MessageKind;

inline constexpr const char* kPerguntaCheque = "Deseja imprimir o(s) cheque(s) ?";
inline constexpr const char* kPerguntas4[] = {"Deseja imprimir o(s) verso(s) do(s) cheque(s) ?",
                                              "Deseja imprimir a(s) cópia(s) de cheque(s) ?",
                                              "Deseja imprimir a relação de cheques emitidos ?"};

class ChequeTest : public testing::PrintingTest {
protected:
    void TearDown() override {
        testing::PrintingTest::TearDown();
        EXPECT_TRUE(dialogs_.problems().empty()) << dialogs_.problems().front();
    }

    // The desk shown modally; `body` runs while it is open, with the printer's jobs captured.
    void naMesa(const std::function<void(Mesa&)>& body) {
        dialogs_.expectModal("F_Impressao_Cheque_Ravonel", [&](QWidget& w) {
            auto& m = static_cast<Mesa&>(w);
            m.RDprint1.setOutput(captura_);
            m.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&m, 1000));
            body(m);
            return ui::ModalResult::OK;
        });
        ex_impressao_cheque_ravonel(nullptr, 1);
    }
    // Types into an edit and leaves it for `proximo`, so its exit check runs.
    static void digita(ui::DBEdit* edit, const QString& texto, QWidget* proximo) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        proximo->setFocus();
    }
    // Bank, agency and account typed, then "Executa a consulta".
    static void escolheConta(Mesa& m, const char* banco, const char* agencia, const char* conta) {
        digita(m.AdrockSpinEdit1, banco, m.Edit1);
        digita(m.Edit1, agencia, m.AdrockSpinEdit2);
        digita(m.AdrockSpinEdit2, conta, m.AdrockSpinEdit3);
        m.B_Consulta->click();
    }
    static void numeracao(Mesa& m, const char* inicial, const char* final_) {
        m.AdrockSpinEdit3->setText(inicial);
        m.AdrockSpinEdit4->setText(final_);
    }
    // The payees listed at the desk, in the grid's order.
    static std::vector<std::string> pendentes(Mesa& m) {
        std::vector<std::string> out;
        for (int r = 0; r < m.DBGrid1->rowCount(); ++r) out.push_back(m.DBGrid1->cellText(r, 1));
        return out;
    }
    static void selecionaNominal(Mesa& m, const std::string& nominal) {
        for (int r = 0; r < m.DBGrid1->rowCount(); ++r)
            if (m.DBGrid1->cellText(r, 1) == nominal) {
                m.DBGrid1->grid()->selectRow(r);
                return;
            }
        ADD_FAILURE() << nominal << " not listed";
    }
    // "documento nominal" of a movement, and the scratch row of a movement as "documento imprime".
    std::string movimento(std::int64_t sequencial) {
        return valor("select documento || ' ' || nominal from darvo_fin.movimento_bancario "
                     "where sequencial_movimento_bancario = " + std::to_string(sequencial));
    }
    std::string rascunho(std::int64_t sequencial) {
        return valor("select documento || ' ' || imprime from work_cheque where sequencial_movimento_bancario = " +
                     std::to_string(sequencial));
    }
    std::string valor(const std::string& sql) {
        db::Query q(host_);
        q.sql().setText(sql);
        q.open();
        return q.eof() ? "(none)" : q.field(0).asString();
    }
    void respondeCheque(bool imprime, std::optional<bool> setup, int perguntas4 = 3) {
        dialogs_.expectMessage(MessageKind::Confirmation, kPerguntaCheque, imprime ? Answer::Yes : Answer::No);
        if (setup) dialogs_.expectPrinterSetup(*setup);
        for (int i = 0; i < perguntas4; ++i) dialogs_.expectMessage(MessageKind::Confirmation, kPerguntas4[i], Answer::No);
    }
    const print::Job& unicoTrabalho() {
        EXPECT_EQ(captura_->jobs().size(), 1u);
        return captura_->jobs().front();
    }

    ui::ScriptedDialogs dialogs_;
    ui::ScopedDialogs scoped_{dialogs_};
    std::shared_ptr<print::CaptureOutput> captura_ = std::make_shared<print::CaptureOutput>();
};

}  // namespace darvo::fin::testing_cheque
