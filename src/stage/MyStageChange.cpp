// Changing maps: the order of the steps, the failure box and what follows its answer.
#include "core/AccountGrade.h"
#include "gui/CGUIDialog.h"
#include "gui/MessageBox.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"

namespace {

// The map and NPC-name tables are made on first use.
template <typename T>
void EnsureTable(T*& table) {
    if (table) return;
    table = new T();
    table->Load();
}

}  // namespace

void MyStage::ChangeStage(int theme, int stage, int x, int y) {
    m_aStageChanges[m_nStageChanges % 4] = {theme, stage, x, y};
    ++m_nStageChanges;
    EnsureTable(g_pMapTbl);
    EnsureTable(g_pNPCNameTbl);
    // The fade's repeats pump the report and look whether a failure box was answered.
    if (m_bStageChangeFailed || m_bChangingStage) {
        UpdateStageChange();
        return;
    }
    if (!ResetForStageChange(theme, stage)) return;
    CopyEnvRecord(theme, stage);
    if (theme == 0) {
        if (!LoadTheme0Stage(stage, x, y)) return;
    } else {
        if (!LoadWorldStage(theme, stage, x, y)) return;
        ReportStageArrival(theme, stage, x, y);
    }
    LayOutStageInterface(theme, stage);
    FinishStageChange(theme, stage);
}

void MyStage::ShowStageChangeFailure(int textId) {
    const char16_t* text = GetStringText(textId);
    ShowMessageBox(std::u16string(text ? text : u""), 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
}

void MyStage::FailStageChange(int textId) {
    ShowStageChangeFailure(textId);
    // Not left blocked: the change is over, and the answer of the box leads to character select.
    m_bChangingStage = 0;
    m_bStageChangeFailed = 1;
}

void MyStage::UpdateStageChange() {
    m_ArrivalReport.Pump();
    CheckStageChangeFailure();
}

void MyStage::CheckStageChangeFailure() {
    if (!m_bStageChangeFailed || g_MessageBoxDialog.IsVisible()) return;
    m_bStageChangeFailed = 0;
    GoToCharacterSelect();
}
