/*
 * Clears the field's state in two steps: the teardown runs before the leave is acknowledged and
 * sets g_bToCharSelect for that acknowledgement, and the reset follows it, writing the options and
 * raising g_bLeaving.
 */
#include "ui/handlers/session/SessionKit.h"

#include "core/MapNumbers.h"
#include "core/WorldLeaving.h"
#include "features/CTeamMatch.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/CRaidDisplay.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/events/SaveOptionData.h"
#include "stage/MyStageTimers.h"
#include "ui/events/SpecialServer.h"

void TearDownFieldInterface() {
    if (g_pMyPlayer && g_pMyPlayer->m_Kite.m_bActive) g_pMyPlayer->m_Kite.Release();
    if (CTeamMatch::IsMatchMap(1)) {
        g_TeamMatch.Reset();
        g_nTheme = g_nStage = 0;
    }
    CancelTrade();
    // The leave acknowledgement takes its channel-change path and clears it.
    g_bToCharSelect = 1;
    // These two dialogs lose their controls but are not hidden here; one that is not found is
    // skipped.
    for (int id : {32100, 32000})
        if (CGUIDialog* d = FindGameDialog(id)) d->RemoveAllControls();
    ClearBuffSlotRows();
    EmptyDialogLists(71300, {71312, 71338, 71349, 71355});
    HideDialogIfShown(71300);
    EmptyDialogLists(14714, {14099, 14100, 14102, 14101, 14951});
    EmptyChatNoticeList();
    HideDialogIfShown(15000);
    g_MessengerServer.ResetData();
}

void ResetAfterFieldLeave() {
    // The options are written first, while g_nTheme still holds its value from the field; it is
    // zeroed below.
    SaveOptionData();
    // The stage's 400-step display flag: raised for the way out, counted down by the stage.
    g_nDisplayFlag400Steps = kDisplayFlag400Steps;
    g_bDisplayFlag400 = 1;
    g_RaidDisplayB.Reset();
    g_nTheme = 0;
    g_bLeaving = true;
}
