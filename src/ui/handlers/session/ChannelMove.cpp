/*
 * Takes the player out of the field for another channel, either the FateWar one or the event one.
 * Both paths let the messenger's flags refuse the move before anything is torn down. After that
 * the interface is dismantled, the leave is applied and the remaining field state is reset, in
 * that order.
 */
#include "ui/handlers/session/ChannelMove.h"

#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "platform/Clock.h"
#include "protocol/MessengerCommunity.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "ui/CGUIListControl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"
#include "ui/handlers/session/SessionKit.h"

int8_t g_nChannelNo = 1;

namespace {

constexpr int8_t kFateWarChannel = 6;
constexpr uint16_t kEventChannelRequest = 1027;

bool MessengerKeepsPlayer() {
    if (!g_CommunityValues.bPageFlagA && !g_CommunityValues.bPageFlagB) return false;
    RefuseBox(1050933);
    return true;
}

void SelectChannelRow(int row) {
    CGUIDialog* hud = FindGameDialog(28000);
    if (auto* list = hud ? static_cast<CGUIListControl*>(hud->GetControl(28007, GUI_CONTROL_LISTCONTROL)) : nullptr)
        list->m_nSelected = row;
}

}  // namespace

void MoveToFateWarChannel() {
    if (IsDungeonTheme(g_nTheme)) return RefuseBox(1064024);
    if (MessengerKeepsPlayer()) return;
    // Set only after both refusals, so a refused move keeps the old channel. Channel 6 marks row 5
    // of the list.
    g_nChannelNo = kFateWarChannel;
    SelectChannelRow(kFateWarChannel - 1);
    TearDownFieldInterface();
    ApplyLeaveFieldAck();
    ResetAfterFieldLeave();
}

void JoinEventChannel() {
    // Comes before the refusal check, so the event is reset even when the move is refused.
    g_GtEvent.Reset();
    if (MessengerKeepsPlayer()) return;
    TearDownFieldInterface();
    SendFieldRequest(kEventChannelRequest, {{12, 4, 1}});
    ApplyLeaveFieldAck();
    ResetAfterFieldLeave();
    SelectChannelRow(g_nChannelNo - 1);
    g_MyCharSelect.SetLastPingTime(plat::clock::Ms());
}
