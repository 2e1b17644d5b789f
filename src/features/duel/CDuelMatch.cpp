/*
 * Runs the client's part of a duel between two players from server records and a step-by-step
 * update. The record handlers store names, values and timers, and UpdateStep counts them down and
 * passes the count to Tick, which starts and ends the fight. StartFight marks the participants and
 * raises the fight switch, and EndFight puts the switches back. The state is split between
 * g_DuelMatch and the globals below, and Reset clears the match state but not the timers.
 */
#include "features/duel/CDuelMatch.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/RecordFieldText.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIControl.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "platform/ByteReader.h"
#include "protocol/RequestResults.h"
#include "ui/CGUIListControl.h"
#include "ui/GuiUtilities.h"
#include "world/jProject.h"

PvpSwitches g_PvpSwitches;
// These two are references into g_PvpSwitches, so assigning a fresh PvpSwitches in Reset or
// ClearPvp changes them as well.
uint8_t& g_bPvpFight = g_PvpSwitches.bFight;
uint8_t& g_bPvpAllowed = g_PvpSwitches.bAllowed;
int32_t g_anPvpCounter[2] = {};
int32_t g_nPvpArea = -1;
// Both are compared with server ids of players, not with slots in the project's player table.
int32_t g_nDuelMyIndex = 0, g_nDuelOpponentIndex = 0;
// Counted in update steps; 0 means not running. UpdateStep acts on the two result timers when they
// reach 1, so that their end is seen exactly once.
int32_t g_nDuelMatchUpTimer = 0, g_nDuelPassTimer = 0, g_nDuelResultATimer = 0, g_nDuelResultBTimer = 0;
uint8_t g_bDuelAnnounced = 0, g_bDuelRegistered2 = 0;
char g_szDuelNameA[20] = {}, g_szDuelNameB[20] = {};
uint8_t g_bDuelPastReady = 0;
CDuelMatch g_DuelMatch;

// Trace lines for staff accounts (the developer-message switch of the debug options).
bool g_bDuelTraceLines = false;

namespace {

constexpr int kDuelVersusDialog = 30052, kDuelVersusList = 30054;

// A zero-terminated name of a fixed 20-byte field, never read past the field or the record.
void DuelCopyName(char (&out)[20], const uint8_t* record, int size, int at) {
    std::memset(out, 0, sizeof out);
    if (!record || at < 0 || at + 20 > size) return;
    // Only 19 bytes are copied, so the last one keeps its zero from the memset and a full field
    // still ends. A name at offset 40 needs a record of at least 60 bytes; in a shorter one it
    // comes out empty.
    std::memcpy(out, record + at, 19);
}

void DuelTrace(const char16_t* format, int value) {
    if (!g_bDuelTraceLines || g_nAccountGrade < 1 || g_nAccountGrade > 3) return;
    g_SystemMsg.AddMsg(FormatSafe(format, {int64_t{value}}), 255, 255, 0, 1600);
}

void ClearPvp() {
    g_PvpSwitches = PvpSwitches{};
    g_anPvpCounter[0] = g_anPvpCounter[1] = 0;
}

}  // namespace

bool CDuelMatch::IsArenaMap() { return (g_nTheme == 10 || g_nTheme == 110) && g_nStage >= 63 && g_nStage <= 68; }

// Reset only puts values back and can run between matches; freeing the sprites and particles is
// left to Release.
CDuelMatch::~CDuelMatch() {
    Reset();
    Release();
}

void CDuelMatch::LoadSprites() {
    delete m_pParticles;
    m_pParticles = new CParticleManager;
    m_pParticles->Start();
    static const char16_t* const kFiles[kSprites] = {u"battle_match.spr", u"battle_result.spr", u"battle_pass.spr",
                                                     u"f_state.spr",      u"f_start.spr",       u"f_number1.spr",
                                                     u"f_number2.spr"};
    // The order of kFiles is the index order of m_apSprite, so a new file must keep the existing
    // places.
    for (int i = 0; i < kSprites; ++i) LoadSpriteByName(m_apSprite[i], kFiles[i]);
}

void CDuelMatch::Release() {
    for (jSprite*& s : m_apSprite) {
        delete s;
        // Nulling the pointers lets Release run again, as the destructor does after an earlier
        // call, without a double delete.
        s = nullptr;
    }
    delete m_pParticles;
    m_pParticles = nullptr;
}

void CDuelMatch::Reset() {
    g_bDuelAnnounced = 0;
    m_nRemaining = m_nTotal = 0;
    std::memset(m_szNameA, 0, sizeof m_szNameA);
    std::memset(m_szNameB, 0, sizeof m_szNameB);
    m_nResultA = m_nResultB = m_nAnnounceA = m_nAnnounceB = 0;
    m_nResultKind = 0;
    m_nMatchValue = 0;
    m_byFlag = 0;
    g_PvpSwitches = PvpSwitches{};
    g_bServerMoveSwitch = false;
    g_bDuelRegistered2 = 0;
}

// Kind 1 starts a countdown and kind 3 starts the fight at once; any other kind returns before the
// two indexes are overwritten.
void CDuelMatch::OnCountdownMsg(const uint8_t* record, int size) {
    const uint8_t kind = vd::ValueAt<uint8_t>(record, size, 12);
    if (kind != 1 && kind != 3) return;
    g_nDuelMyIndex = vd::ValueAt<int32_t>(record, size, 20);
    g_nDuelOpponentIndex = vd::ValueAt<int32_t>(record, size, 24);
    if (kind == 3) return StartFight();
    CloseTopDialog();
    // A count beyond a day is the server's mistake: it is held to a day of steps.
    int32_t seconds = vd::ValueAt<int32_t>(record, size, 16);
    if (seconds < 0) seconds = 0;
    if (seconds > 86400) seconds = 86400;
    m_nRemaining = m_nTotal = seconds * kSteps;
}

// A set byte 12 shows only the short pass notice and leaves the member names and values as they
// were. Otherwise the match-up is shown and the members are filled too; Reset clears those copies
// but not the global names.
void CDuelMatch::OnAnnounceMsg(const uint8_t* record, int size) {
    g_bDuelAnnounced = 1;
    DuelCopyName(g_szDuelNameA, record, size, 13);
    DuelCopyName(g_szDuelNameB, record, size, 40);
    m_nMatchValue = vd::ValueAt<int32_t>(record, size, 64);
    if (vd::ValueAt<uint8_t>(record, size, 12)) {
        g_nDuelPassTimer = 160;
        return;
    }
    g_nDuelMatchUpTimer = 360;
    DuelCopyName(m_szNameA, record, size, 13);
    DuelCopyName(m_szNameB, record, size, 40);
    m_nAnnounceA = vd::ValueAt<int32_t>(record, size, 36);
    m_nAnnounceB = vd::ValueAt<int32_t>(record, size, 60);
}

// Kinds 1 and 2 run timer A and keep the stored names; kinds 3 and 4 run timer B and bring their
// own. The second name is at 33 here, right behind the first, not at 40 as in the announcement.
void CDuelMatch::OnResultMsg(const uint8_t* record, int size) {
    const int8_t kind = vd::ValueAt<int8_t>(record, size, 12);
    if (kind == 1 || kind == 2) g_nDuelResultATimer = 160;
    if (kind == 3 || kind == 4) g_nDuelResultBTimer = 160;
    m_nResultKind = kind;
    if (kind != 3 && kind != 4) return;
    m_nResultA = vd::ValueAt<int32_t>(record, size, 56);
    m_nResultB = vd::ValueAt<int32_t>(record, size, 60);
    DuelCopyName(m_szNameA, record, size, 13);
    DuelCopyName(m_szNameB, record, size, 33);
}

void CDuelMatch::OnRankingList(const uint8_t* record, int size) {
    CGUIDialog* window = FindGameDialog(kDuelVersusDialog);
    auto* list = window ? static_cast<CGUIListControl*>(window->GetControl(kDuelVersusList, GUI_CONTROL_LISTCONTROL))
                        : nullptr;
    if (!list) {
        g_Log.Write("duel ranking without its window: the list is left out");
        return;
    }
    window->OnFocusOut();
    window->SetVisible(true);
    list->RemoveAllItems();
    window->OnFocusIn();
    for (int row = 0; row < kRankRows; ++row) {
        const int at = 12 + kRankRowBytes * row;
        // Each record row holds two entries of 48 bytes: names at +1 and +21, the value at +44.
        // The left one fills columns 0 to 2, the right one columns 3 to 5 of the same list row.
        for (int half = 0; half < 2; ++half) {
            const int h = at + 48 * half;
            const int32_t value = vd::ValueAt<int32_t>(record, size, h + 44);
            // A left entry outside 60 to 194 adds no list row, so later rows move up, while right
            // entries still go by their record row. If the first left entry is skipped, the list
            // is empty and the first right entry is dropped.
            if (value < 60 || value > 194) continue;
            const std::u16string number = FormatSafe(u"%d", {int64_t{value}});
            const std::u16string first = RecordFieldText(record, size, h + 1, 20, 20);
            const std::u16string second = RecordFieldText(record, size, h + 21, 20, 20);
            if (half == 0) {
                if (list->AddItem(number.c_str(), 0xFFFFFFFFu, 0, 0) < 0) break;
            } else if (row >= list->GetSize()) {
                continue;  // no list row of that index to fill
            }
            const int r = half == 0 ? list->GetSize() - 1 : row;
            if (half == 1) list->SetItemText(r, 3, number.c_str());
            list->SetItemText(r, 3 * half + 1, first.c_str());
            list->SetItemText(r, 3 * half + 2, second.c_str());
        }
    }
    list->SetVisible(true);
    list->UpdateRects();
}

void CDuelMatch::UpdateStep() {
    if (m_nRemaining > 0) {
        // Counting down before Tick makes the first step of a 10 second count fall in second 10;
        // with the full total Tick would compute 11, outside its countdown range.
        --m_nRemaining;
        if (m_nTotal / kSteps - m_nRemaining / kSteps > 6) g_bDuelPastReady = 1;
        Tick(m_nRemaining, m_nTotal);
    }
    for (int32_t* t : {&g_nDuelMatchUpTimer, &g_nDuelPassTimer, &g_nDuelResultATimer, &g_nDuelResultBTimer,
                       &g_nServerMoveCountdown})
        if (*t > 0) --*t;
    if (g_nDuelResultBTimer == 1) Reset();
    // Timer A's end also sends PKT_677 to the field server, which timer B's end does not. Starting
    // from 160, the value 1 is reached after 159 steps.
    if (g_nDuelResultATimer == 1) {
        Reset();
        PKT_677 r;
        r.Init();
        g_FieldServer.Send(r.Data(), PKT_677::kSize);
    }
}

void CDuelMatch::EndFight() {
    ClearPvp();
    g_nPvpArea = -1;
}

void CDuelMatch::Tick(int r, int t) {
    // With a result in, the countdown no longer starts a fight; the rest of the count only keeps
    // the switches in line until it runs out.
    if (m_nResultKind > 0) {
        if (r > 0) {
            if (m_nResultKind == 1 || m_nResultKind == 3) g_bPvpAllowed = IsArenaMap() ? 1 : 0;
            g_nPvpArea = -1;
        } else {
            EndFight();
            m_nResultKind = 0;
            // Must follow EndFight, which resets this switch along with the others.
            if (IsArenaMap()) g_bPvpAllowed = 1;
        }
        return;
    }
    // With a total of 10 seconds, cur runs from 10 down to 4 in this range. The fight starts once,
    // within second 4, at the step whose remainder is 39.
    const int cur = r / kSteps + 1, n = t / kSteps;
    if (cur >= n - 6 && cur <= n) {
        if (cur == n - 6 && r % kSteps == 39) {
            PlayEffectSound(461, u"sound/ETC/fightstart.wav");
            StartFight();
        }
        return;
    }
    // Past the countdown range the fight simply runs until no steps remain; then everything is
    // cleared, and on an arena map fighting is allowed again, after the resets that would undo it.
    if (r > 0) return;
    EndFight();
    Reset();
    if (IsArenaMap()) g_bPvpAllowed = 1;
}

// Needs a loaded map and the local player, otherwise nothing changes. Only the duellist whose
// index is the local player's gets duel mode and permission to fight, but the fight switch is
// raised for others too.
void CDuelMatch::StartFight() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!g_pProject || !g_pProject->GetMap() || !me) return;
    if (g_nDuelMyIndex == g_nMyPlayerIndex) {
        g_bPvpAllowed = 1;
        me->m_bDuelMode = true;
        me->m_bDuelParticipant = 1;
        DuelTrace(u"MyIndex : %d", g_nMyPlayerIndex);
        DuelTrace(u"MyPvpIndex : %d", g_nDuelMyIndex);
        if (jObject_PlayerShadow* first = g_pProject->m_Shadows.Get(0); first && first->m_bActive)
            first->m_bDuelParticipant = 1;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != g_nDuelOpponentIndex) continue;
        p->m_bDuelParticipant = 1;
        DuelTrace(u"YouIndex : %d", p->m_nServerId);
        DuelTrace(u"YouPvpIndex : %d", g_nDuelOpponentIndex);
        // Shadows are matched by server id, so those of both duellists are marked, but only once
        // the opponent has been found among the active players.
        for (int k = 0; k < jProject::kShadows; ++k) {
            jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(k);
            if (s && s->m_bActive && (s->m_nServerId == g_nDuelMyIndex || s->m_nServerId == g_nDuelOpponentIndex))
                s->m_bDuelParticipant = 1;
        }
    }
    g_bPvpFight = 1;
}

void OnDuelCountdown(const uint8_t* record, int size) { g_DuelMatch.OnCountdownMsg(record, size); }
void OnDuelRankingList(const uint8_t* record, int size) { g_DuelMatch.OnRankingList(record, size); }
