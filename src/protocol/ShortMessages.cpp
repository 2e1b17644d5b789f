// The short field messages: the position answer, the auto-use state, the UDP peer value and
// the small notices, each applied as its record says.
#include "protocol/ShortMessages.h"

#include "features/CTraGrEvent.h"
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CDailyMission.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CUdpClient.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Clock.h"
#include "protocol/FieldSenders.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/NoticeResults.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

// All zero until the first message 939; each later one overwrites all six.
int32_t g_anSixValues[6] = {};


// Nothing in the record is read: its arrival is the request. The call goes to the overload without
// parameters, so it does not recurse.
void SendPositionReport(const PKT_SC_966&) { SendPositionReport(); }

void OnDailyMissions(const uint8_t* record, int size) { g_DailyMission.OnMissions(record, size); }

void SetPeerValue745(const PKT_SC_745& r) {
    g_UdpClient.SetPeerValue(r.Get<int32_t>(12), r.Get<int8_t>(16));
}

void ShowTwoValueLine(const PKT_SC_764& r) {
    const std::u16string text =
        FormatSafe(msgr::Text(1131001), {int64_t{r.Get<int32_t>(12)}, int64_t{r.Get<int32_t>(16)}});
    msgr::SysLine(text);
}

void SetSixValues(const PKT_SC_939& r) {
    // Value i lies at 12 + 4 * i, so the last one is read at 32.
    for (int i = 0; i < 6; ++i) g_anSixValues[i] = r.Get<int32_t>(static_cast<size_t>(12 + 4 * i));
}

void ClearRewardWindow() {
    CGUIDialog* d = FindGameDialog(75041);
    // Without the dialog there is nothing to empty. Below, each control is looked up on its own,
    // so a missing one does not keep the others from being cleared.
    if (!d) return;
    for (int id : {75044, 75049})
        if (CGUIStatic* s = d->GetStatic(id)) s->SetText(u"");
    for (int id : {75042, 75045, 75046, 75047, 75048})
        if (CGUISlot* slot = d->GetSlot(id)) slot->SetSlot(-1, -1, -1);
}

void OnRewardResult(const PKT_SC_984& r) {
    // The byte at 12 only chooses the notice; the window is emptied after either result.
    msgr::Notice(r.Get<uint8_t>(12) ? 1010206 : 1010210);
    ClearRewardWindow();
}

// For the local player the value goes to the player object, the event and the dialog's text, each
// skipped on its own when absent, and the player list is not searched. For another index, each
// player in the project with that server id is updated.
void SetCompanionValue(const PKT_SC_1837& r) {
    const int32_t index = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    if (index == g_nMyPlayerIndex) {
        if (g_pMyPlayer) g_pMyPlayer->m_nCompanionValue = value;
        if (g_pTraGrEvent) g_pTraGrEvent->SetGold(value);
        if (CGUIDialog* d = FindGameDialog(71900))
            if (CGUIStatic* s = d->GetStatic(71911)) s->SetText(FormatSafe(u"%d", {int64_t{value}}).c_str());
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_nServerId == index) p->SetCompanionValue(value);
}

// The sound and the yellow line depend on m_cJob2 still being -1 when the message is handled. This
// handler does not write that field, so updating it earlier would suppress both.
void OnJobChange(const PKT_SC_2010&) {
    msgr::SysLine(msgr::Text(1021024));
    g_MyStage.CheckHelperTips();
    // A job not changed yet is -1.
    if (g_MyInfoState.m_cJob2 == -1) {
        PlayEffectSound(465, u"sound/ETC/jobchange.wav", 0, 0);
        g_SystemMsg.AddMsg(msgr::Text(1022027), 255, 255, 0, 1600);
    }
}

void OnSelectionCleared(const PKT_SC_2020&) {
    g_nSelectionValue = -1;
    msgr::Notice(1065130);
}

void OnHelperResult(const PKT_SC_2040& r) {
    // Any non-zero result, negative ones included, picks 1052010.
    msgr::Notice(r.Get<int32_t>(12) != 0 ? 1052010 : 1052013);
    g_MyStage.CheckHelperTips();
}
