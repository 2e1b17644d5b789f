// The stage's steps of the divination table, the timed-quest countdown and the key battle
// quiz.
#include "features/CDivination.h"
#include "features/CCoupleUI.h"
#include "features/CKBQuiz.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/CDailyMission.h"
#include "features/CGiftDoll.h"
#include "features/CQuestRuntimePanel.h"
#include "stage/MyStage.h"

// Each method is one thin step of the stage's update: it gives its name to NoteStep, then hands
// the work to a feature object. Features held by pointer are passed over while the pointer is
// null, and those held as global objects are updated on each call.
void MyStage::UpdateDivination() {
    NoteStep("UpdateDivination");
    g_Divination.Update();
}

void MyStage::UpdateGiftNotice() {
    NoteStep("UpdateGiftNotice");
    if (m_pGiftDoll) m_pGiftDoll->Update();
}

void MyStage::UpdateDailyMission() {
    NoteStep("UpdateDailyMission");
    g_DailyMission.Update();
    g_DailyMission.UpdateTokenCount();
}

void MyStage::UpdateQuestRuntimePanel() {
    NoteStep("UpdateQuestRuntimePanel");
    if (g_pQuestRuntimePanel) g_pQuestRuntimePanel->Update();
}

void MyStage::UpdateCoupleUI() {
    NoteStep("UpdateCoupleUI");
    g_CoupleUI.Update();
}

void MyStage::UpdateOXQuiz() {
    NoteStep("UpdateOXQuiz");
    // The step is noted before this test, so it is recorded even with no quiz to update.
    if (!g_pOXQuiz) return;
    g_pOXQuiz->Update();
}

void MyStage::UpdateKBQuiz() {
    NoteStep("UpdateKBQuiz");
    if (!g_pKBQuiz) return;
    g_pKBQuiz->Update();
}
