// The duel's messages: the question (164), the answer to ours (165), the start (166) and the
// end (167).
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/TradeMessages.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "stage/Pvp.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

// Index of the player the pending question concerns, or -1 when there is none. OnDuelQuestion
// stores the challenger here and OnDuelAnswer drops answers while it is negative. OnDuelStart does
// not read it but takes both duellists from its own record.
int32_t g_nDuelOpponent = -1;
// Set for any announced duel, also one between two other players, and cleared by OnDuelEnd. While
// it is 1, OnDuelQuestion refuses new questions.
uint8_t g_bDuelRunning = 0;

namespace duelmsg {

constexpr int kOptionsWindow = 17000, kAcceptDuels = 17004, kNpcDialog = 40000;
constexpr int kAskBox = 37503, kAskYes = 37006, kAnswerSteps = 400;

void Refuse(int textId) { g_SystemMsg.AddMsg(GetStringText(textId), 255, 0, 0, 1600); }

void Notice(const std::u16string& text) { ShowMessageBox(text, 31102, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1); }

void SendDuelAnswer(int32_t challenger, int32_t answer) {
    PKT_165 r;
    r.Init();
    r.Set<int32_t>(12, challenger);
    r.Set<int32_t>(16, answer);
    g_FieldServer.Send(r.Data(), PKT_165::kSize);
}

// A missing options window or checkbox counts as not accepting, so the challenger is then answered
// with 0.
bool AcceptsDuels() {
    CGUIDialog* options = FindGameDialog(kOptionsWindow);
    CGUICheckBox* box = options ? options->GetCheckBox(kAcceptDuels) : nullptr;
    return box && box->GetChecked();
}

// Every player and shadow of the pools: the duel flag of those of one of the two indexes (or
// of all when both are -1 and `set` is false).
template <typename Fn>
void ForPlayersAndShadows(Fn fn) {
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i)) fn(*p);
    // Shadows go through the same callback as players, so one taking a jObject_Player reference
    // covers both pools. Empty slots are skipped, but inactive objects are not; the callback has
    // to test m_bActive itself if that matters.
    for (int i = 0; i < jProject::kShadows; ++i)
        if (jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i)) fn(*s);
}

}  // namespace duelmsg

using namespace duelmsg;

void OnDuelQuestion(const PKT_164& record) {
    const int32_t challenger = record.Get<int32_t>(12);
    if (challenger < 0 || !IsPlayerOnMyMap(challenger)) return;
    // The two refusals for a busy player only show a text on this client. The switched-off option
    // below is different: it shows nothing and sends the challenger an answer of 0.
    if (g_MyStage.m_bDuel || g_bDuelRunning) return Refuse(1050040);
    if (g_CommunityValues.bPageFlagA || g_CommunityValues.bPageFlagB) return Refuse(1050990);
    if (!AcceptsDuels()) return SendDuelAnswer(challenger, 0);
    if (GambleRefusesQuestion(1140086)) return;
    ShowMessageBox(FormatFilled(msgr::Text(1065001), {PeerName(challenger)}), kAskBox, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    g_nMsgBoxAutoCountdown = kAnswerSteps;
    // The yes button carries the challenger's index, so the box must already be built when it is
    // looked up here.
    if (CGUIControl* yes = g_MessageBoxDialog.FindControl(kAskYes)) yes->m_nExtraValue = challenger;
    g_nDuelOpponent = challenger;
}

// The opponent is taken from g_nDuelOpponent, not from the record, of which only the answer at
// offset 16 is read.
void OnDuelAnswer(const PKT_165& record) {
    if (g_nDuelOpponent < 0 || !g_pMyPlayer) return;
    const int32_t answer = record.Get<int32_t>(16);
    const bool onMap = IsPlayerOnMyMap(g_nDuelOpponent);
    if (onMap && answer <= 0) Notice(FormatFilled(msgr::Text(1065002), {PeerName(g_nDuelOpponent)}));
    // The opponent is kept only after a positive answer from a player still on this map. A
    // refusal, or an opponent who has left the map, resets it to -1, and a further answer then
    // stops at the first check.
    if (!(onMap && answer > 0)) g_nDuelOpponent = -1;
}

// The record is read by offset: the two duellists' indexes at 12 and 16 and the duration in
// seconds at 20.
void OnDuelStart(const PKT_PET_MODE& record) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    const int32_t a = record.Get<int32_t>(12), b = record.Get<int32_t>(16), seconds = record.Get<int32_t>(20);
    if (CGUIDialog* npc = FindGameDialog(kNpcDialog); npc && npc->IsVisible()) {
        npc->m_bFocus = false;
        npc->SetVisible(false);
        // Closing the NPC dialog also resets its stored values to -1, so no half-made choice
        // outlasts it.
        for (int& v : g_MyInfoState.m_anDialogValue) v = -1;
    }
    g_bDuelRunning = 1;
    // A duel between two others ends here with a notice; the flags, clock and PVP state below are
    // for participants only.
    if (a != g_nMyPlayerIndex && b != g_nMyPlayerIndex) {
        Notice(msgr::Text(1065030));
        return;
    }
    if (g_pProject)
        if (jObject_PET* pet = g_pProject->GetPet(0); pet && pet->m_bActive) {
            g_MyInfoState.ToggleRidePet(true);
            pet->SetMode(1);
            g_MyStage.WritePetStateDebug(5);
        }
    g_bPvpResult = 0;
    me->m_bDuelMode = true;
    me->m_bDuelParticipant = 1;
    // Shadow slot 0 is marked without comparing its server id, unlike the pool search below, which
    // matches by id.
    if (g_pProject)
        if (jObject_PlayerShadow* first = g_pProject->m_Shadows.Get(0); first && first->m_bActive)
            first->m_bDuelParticipant = 1;
    // The side that is not this player: with a = 7, b = 12 and own index 7, other is 12.
    const int32_t other = a == g_nMyPlayerIndex ? b : a;
    bool found = false;
    ForPlayersAndShadows([&](jObject_Player& p) {
        if (!p.m_bActive || (p.m_nServerId != a && p.m_nServerId != b)) return;
        p.m_bDuelParticipant = 1;
        found = true;
    });
    // One active match in either pool is enough. Without one, the clock, m_bDuel and
    // g_nDuelOpponentId stay as they were.
    if (!found) {
        Notice(msgr::Text(1065030));
        return;
    }
    // The clock is in update steps: 40 a second; a duration beyond a day is cut to it.
    const int32_t steps = seconds < 0 ? 0 : (seconds > 86400 ? 86400 : seconds) * 40;
    // For example, 300 seconds give 12000 steps and a negative duration gives 0. Cutting to a day
    // before multiplying keeps the product at 3456000 or less, well inside 32 bits.
    g_MyStage.m_nDuelTimeLeft = g_MyStage.m_nDuelTimeTotal = steps;
    g_MyStage.m_bDuel = 1;
    g_nDuelOpponentId = other;
    g_MyStage.m_PVP.m_nState = -2;
    g_MyStage.m_PVP.Restart();
}

void OnDuelEnd(const PKT_SC_167& record) {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    const int32_t winner = record.Get<int32_t>(12), count = record.Get<int32_t>(16), value = record.Get<int32_t>(20);
    // The field that held -2 at the start now holds the winner's index.
    g_MyStage.m_PVP.m_nState = winner;
    g_bDuelRunning = 0;
    // The clock is reused for the time after the duel: at 40 steps a second the winner gets 15
    // seconds and everyone else 5.
    g_MyStage.m_nDuelTimeLeft = g_MyStage.m_nDuelTimeTotal = winner == g_nMyPlayerIndex ? 600 : 200;
    if (me->m_bDuelMode) me->m_bDuelMode = false;
    me->m_bDuelParticipant = 0;
    // Flags are cleared on every object of both pools without comparing ids, which also covers
    // shadow slot 0.
    ForPlayersAndShadows([](jObject_Player& p) { p.m_bDuelParticipant = 0; });
    if (g_nTheme == 10 && (g_nStage == 61 || g_nStage == 62)) {
        g_SystemMsg.AddMsg(FormatFilled(msgr::Text(1065125), {static_cast<int64_t>(value)}), 255, 50, 255, 1000);
        if (count >= 3) g_SystemMsg.AddMsg(GetStringText(1065049), 255, 0, 0, 1000);
    }
}
