/*
 * Turns the field server's event messages into the state, time, gold shop and damage of one
 * CTraGrEvent object. The message functions at the end check the record's length and then call the
 * matching handler on g_pTraGrEvent. OnState picks what is visible, OnTime supplies the remaining
 * time, and Update works from both: in state 2 or 3 on stages 3 to 11 it takes purchases and runs
 * the damage phases. Joining goes from HandleMouse through a question box; SendJoinRequest sets
 * the pending flag and OnJoinResult clears it.
 */
#include "features/CTraGrEvent.h"

#include <algorithm>
#include <cstring>

#include "core/ChannelState.h"
#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "core/WorldDrawState.h"
#include "features/CChaosWar.h"
#include "features/OverlayDialogs.h"
#include "features/QuestTrackerVisibility.h"
#include "game/MyInfoState.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/MyPlayerDatagrams.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/GameLookups.h"
#include "ui/GuiUtilities.h"
#include "ui/events/windows/Minimap.h"
#include "ui/events/windows/WindowsKit.h"

CTraGrEvent* g_pTraGrEvent = nullptr;

namespace {

struct TraGrItem {
    int key;  // DirectInput code of the letter held with Left Ctrl
    int gold;
    float coolDownMs;
};
// Row k belongs to item kFirstItem + k, so the order is part of the protocol. Codes 44 to 48 are
// the keys Z, X, C, V and B: Ctrl+X is row 1, asks for item 8871726, needs 5 gold and cools down
// for 10 seconds.
constexpr TraGrItem kTraGrItems[CTraGrEvent::kItems] = {
    {44, 2, 3000.0f}, {45, 5, 10000.0f}, {46, 5, 20000.0f}, {47, 5, 10000.0f}, {48, 0, 20000.0f}};

struct DamagePhase {
    uint32_t at;
    int damage, interval, length;
};
// All times are in milliseconds, and a phase starts when the remaining time equals its first
// value. At 300000 left, for example, 300 damage falls due every 3 seconds for 30 seconds.
constexpr DamagePhase kDamagePhases[] = {{300000, 300, 3000, 30000}, {120000, 250, 2000, 60000}, {60000, 200, 1000, 300000}};

// The X item's value of the player object goes to 0 on its request, reply and while it lasts.
void ClearXItemValue() {
    if (g_pMyPlayer) g_pMyPlayer->m_fTraGrXValue = 0.0f;
}
// Maps whose minimap keeps its own layout when the event resets.
bool KeepsMinimapOnReset() {
    if ((g_nTheme >= 1351 && g_nTheme <= 1355) || g_nTheme == 33 || g_nTheme == 101) return true;
    return g_nTheme == 100 && g_nStage >= 1 && g_nStage <= 4;
}

// A missing text gives an empty box instead of a null pointer. The kind selects the box; the join
// question passes 71912.
void TraGrBox(int text, int kind = 31102) {
    const char16_t* t = GetStringText(text);
    ShowMessageBox(t ? t : u"", kind, true, 0, 0, 0, -1);
}
void TraGrLine(CSystemMsg& list, int text, int r, int g, int b, int life) {
    const char16_t* t = GetStringText(text);
    list.AddMsg(t ? t : u"", r, g, b, life);
}
// The slot count is asked for by tab number 4, while the array counts tabs from zero, hence index
// 3. The minimum keeps the loop inside the array, and an item id of zero or less means a free
// slot.
bool HasEmptyTab4Slot() {
    const int n = std::min(GetInvenSlotCount(4), MyInfoState::kInvenSlots);
    for (int s = 0; s < n; ++s)
        if (g_MyInfoState.m_aInven[3][s].nItemID <= 0) return true;
    return false;
}

}  // namespace

bool IsTraGrMap() { return g_nTheme == 106; }
bool IsTraGrGameMap() { return g_nTheme == 106 && g_nStage >= 3 && g_nStage <= 11; }
bool CTraGrEvent::IsWaitingHall() { return g_nTheme == 106 && g_nStage == 1; }

CTraGrEvent::CTraGrEvent() : CGUIDialog(71900) { Init(); }

// The lists hold plain pointers to both windows, so these must be taken out before the memory
// goes; a pointer left behind would be used by the next pass over the windows.
CTraGrEvent::~CTraGrEvent() {
    ReleaseSprites();
    // Both windows leave the GUI manager's lists and the builder's, which outlive the event.
    RemoveOverlayDialog(m_ResultDialog);
    RemoveOverlayDialog(*this);
    auto& built = BuiltGameDialogs();
    built.erase(std::remove_if(built.begin(), built.end(),
                               [this](CGUIDialog* d) { return d == this || d == &m_ResultDialog; }),
                built.end());
    m_ResultDialog.RemoveAllControls();
    RemoveAllControls();
}

// The sprite pointers are only set to null here, not deleted, so loaded sprites must go through
// ReleaseSprites first.
void CTraGrEvent::Init() {
    m_pNumber = m_pStatusBoard = m_pGoldStore = m_pJoinIcon = m_pResult = nullptr;
    std::memset(m_abItemIcon, 0, sizeof m_abItemIcon);
    m_fCoolDown = m_fCoolTotal = 0.0f;
    m_bDialogsBuilt = 0;
    m_nGold = 0;
    m_dwRemaining = m_dwTimeStamp = 0;
    m_nPhaseLeft = m_nDamage = m_nInterval = m_nCounter = m_nState = m_nJoinResult = 0;
    SetTimerRunning(0);
    m_bJoinIconShown = 0;
    m_nIconFrame = m_nEffectFrame = 0;
    m_bIconHovered = 0;
    m_nIconX = m_nIconY = 0;
    m_bJoinPending = 0;
    std::memset(m_anResult, 0, sizeof m_anResult);
    // All clock points start at the present, so the first intervals are measured from here and not
    // from zero.
    m_dwLastStep = m_dwLastTick = m_dwLastSecond = m_dwIconTime = m_dwEffectTime = plat::clock::Ms();
}

// With 300000 sent and 12 seconds passed this gives 288000. The comparison comes before the
// subtraction because the values are unsigned and would wrap to a huge time once the end has
// passed.
uint32_t CTraGrEvent::GetShownTime() const {
    if (!m_bTimerRunning) return m_dwRemaining;
    const uint32_t passed = plat::clock::Ms() - m_dwTimeStamp;
    return passed >= m_dwRemaining ? 0 : m_dwRemaining - passed;
}

// An icon leaves the buff bar only if its timer is running, but the flag is cleared either way, so
// Protected is false afterwards.
void CTraGrEvent::RemoveItemIcons() {
    for (int k = 0; k < kItems; ++k) {
        if (g_MyInfoState.m_anTimer1842Time[k] > 0) g_MyStage.RemoveBuffIcon(kFirstItem + k);
        m_abItemIcon[k] = 0;
    }
}

void CTraGrEvent::OnState(int state) {
    m_nState = state;
    switch (state) {
        case -1: TraGrBox(1065241); break;
        case 1: m_bJoinIconShown = 1; break;
        case 2:
        case 3:
            CloseTopDialog();
            RemoveItemIcons();
            m_nPhaseLeft = 0;
            if (IsTraGrMap()) SetVisible(true);
            // The countdown runs from the stamp that the last OnTime took, not from this change of
            // state.
            SetTimerRunning(1);
            break;
        case 5:
        case 6:
            m_bJoinIconShown = 0;
            SetVisible(false);
            CloseTopDialog();
            SetQuestTrackerHidden(true);
            if (CGUIStatic* s = GetStatic(71911)) s->SetText(u"0");
            SetLocation(0, 105);
            UpdateRects();
            LayoutWindow28000(2);
            LayoutWindow28000(1);
            GameWindow(28000).UpdateRects();
            break;
        // These three states clear the running values alike, but only 0 also closes the result
        // window; after -2 or 4 an open result stays readable.
        case -2:
        case 0:
        case 4:
            m_nGold = 0;
            m_dwRemaining = 0;
            m_nPhaseLeft = m_nDamage = m_nInterval = m_nCounter = 0;
            SetTimerRunning(0);
            m_bJoinIconShown = 0;
            m_nIconFrame = 0;
            m_bIconHovered = 0;
            m_bJoinPending = 0;
            if (state == 0) m_ResultDialog.SetVisible(false);
            SetQuestTrackerHidden(false);
            if (!KeepsMinimapOnReset()) {
                LayoutWindow28000(2);
                GameWindow(28000).UpdateRects();
            }
            SetVisible(false);
            RemoveItemIcons();
            break;
        default: break;
    }
}

// Whatever the reply, the request is no longer pending, so a refused player can try again while
// the icon shows. The result is kept because Render chooses the icon's tooltip by it.
void CTraGrEvent::OnJoinResult(int result) {
    m_nJoinResult = result;
    if (result == -1) TraGrBox(1065241);
    m_bJoinPending = 0;
    if (result == 1) m_bJoinIconShown = 0;
}

void CTraGrEvent::OnItemBought(int32_t item) {
    // The range check guards the table index below: item 8871727 becomes index 2 and starts a
    // 20-second cool-down, and an id outside the five is ignored.
    if (item < kFirstItem || item >= kFirstItem + kItems) return;
    m_fCoolDown = m_fCoolTotal = kTraGrItems[item - kFirstItem].coolDownMs;
    if (item == kFirstItem + 1) ClearXItemValue();
}

// The stamp is taken together with the value because GetShownTime subtracts the time passed since
// then. Update compares the value itself with the phase table, so it is kept exactly as sent.
void CTraGrEvent::OnTime(uint32_t remaining) {
    m_dwRemaining = remaining;
    m_dwTimeStamp = plat::clock::Ms();
    SetTimerRunning(1);
}

void CTraGrEvent::OnResultValues(const int32_t values[kResultValues]) {
    std::memcpy(m_anResult, values, sizeof m_anResult);
}

void CTraGrEvent::OnResult(int a, int b, int c, int d) {
    // Each row names a static of the result window, its format text and the numbers that go in: a
    // and b share one line, c and d have one each.
    const struct {
        int id, text;
        int args[2];
        int count;
    } lines[] = {{71915, 1065260, {a, b}, 2}, {71916, 1065262, {c, 0}, 1}, {71917, 1065261, {d, 0}, 1}};
    for (const auto& l : lines) {
        char16_t text[256] = {};
        const char16_t* f = GetStringText(l.text);
        FormatWithInts(text, 256, f ? f : u"", l.args, l.count);
        if (CGUIStatic* s = m_ResultDialog.GetStatic(l.id)) s->SetText(text);
    }
    m_ResultDialog.SetVisible(true);
    m_ResultDialog.CenterOnScreen(0, 0);
    m_ResultDialog.UpdateRects();
    // With the timer stopped, GetShownTime returns the last value sent without counting it down.
    SetTimerRunning(0);
}

void CTraGrEvent::HandleMouse(int message, int x, int y) {
    // 512 is a mouse move and 514 the release of the left button. The move stores whether the
    // pointer is within 33 pixels of the icon's centre, compared as squares: offsets 20 and 26
    // give 1076, below 1089, so they are inside. The release relies on that stored flag and does
    // not test its own position.
    if (message == 512) {
        const int dx = x - m_nIconX, dy = y - m_nIconY;
        m_bIconHovered = dx * dx + dy * dy < 33 * 33 ? 1 : 0;
        return;
    }
    if (message != 514 || m_nState != 1 || !m_bIconHovered) return;
    // The checks run in order and the first that fails ends the click, so the player sees one
    // reason at a time. The join question comes only when all have passed.
    if (m_bJoinPending) return TraGrBox(1010146);
    if (WarJoinRefused(1065195, 1010085)) return;
    if (g_pMyPlayer && g_pMyPlayer->m_byHoldFlag) return TraGrBox(1020007);
    if (!HasEmptyTab4Slot()) return TraGrBox(1065265);
    if (g_MyCharSelect.GetChannelIndex() != 5) {
        g_nChannelNumber = 6;
        return WarQuestionWithNumber(100035, 6, 28008);
    }
    TraGrBox(1065268, 71912);
}

void CTraGrEvent::SendJoinRequest() {
    // State and pending flag are tested again because either can change between the click on the
    // icon and this call.
    if (m_nState != 1) return;
    if (m_bJoinPending) return TraGrBox(1010146);
    PKT_TRAGR_JOIN_REQ r;
    r.Init();
    g_FieldServer.SendPacket(r.Data(), PKT_TRAGR_JOIN_REQ::kSize);
    m_bJoinPending = 1;
}

// Gold is only compared here, not taken, and the cool-down starts in OnItemBought, so a request
// without a reply costs neither. The index must be 0 to 4.
void CTraGrEvent::BuyItem(int k) {
    const int32_t item = kFirstItem + k;
    if (m_nGold < kTraGrItems[k].gold) return TraGrLine(g_SystemMsg, 1065259, 255, 0, 0, 1600);
    if (k == 1) ClearXItemValue();
    PKT_TRAGR_BUY_REQ r;
    r.Init();
    r.Set<int32_t>(12, item);
    g_FieldServer.SendPacket(r.Data(), PKT_TRAGR_BUY_REQ::kSize);
}

// Changing m_bTimerRunning anywhere else would leave the drawing's flag out of step.
void CTraGrEvent::SetTimerRunning(uint8_t on) {
    m_bTimerRunning = on;
    g_bTraGrEventFlag = on != 0;
}

bool CTraGrEvent::Protected() const { return m_abItemIcon[1] || m_abItemIcon[2]; }

void CTraGrEvent::DamageTick() {
    int32_t& hp = g_MyInfoState.m_nHP;
    // Health stops at zero, but the reports carry the full damage: with 120 health and a tick of
    // 300 the player drops to 0 and 300 is sent.
    hp = std::max(0, hp - m_nDamage);
    // The client applies and reports its own damage here; the server has to judge it.
    auto d = myplayer::Datagram<PKT_UDP_PLAYER_DAMAGE>();
    d.Set<int32_t>(8, g_nMyPlayerIndex);
    d.Set<int32_t>(12, g_nMyPlayerIndex);
    d.Set<int32_t>(16, m_nDamage);
    d.Set<int16_t>(20, g_MyInfoState.m_Combat.sRating);
    d.Set<int32_t>(28, m_nDamage);
    g_UdpClient.SendPlayerDamage(&d);
    myplayer::ToServer(d);
    PKT_CS_70 r;
    r.Init();
    r.Set<int32_t>(12, m_nDamage);
    g_FieldServer.Send(r.Data(), PKT_CS_70::kSize);
}

void CTraGrEvent::Update() {
    const uint32_t now = plat::clock::Ms();
    // The step is measured before the early return, so time spent off the play maps is not taken
    // from the cool-down in one jump on coming back.
    const uint32_t passed = now - m_dwLastStep;
    m_dwLastStep = now;
    if (!IsTraGrGameMap() || m_dwRemaining == 0 || (m_nState != 2 && m_nState != 3)) return;
    // One cool-down covers all five items. The test for exactly zero works because the subtraction
    // below is clamped to 0.0. The break allows one purchase per step, the first in table order.
    if (m_fCoolDown == 0.0f && g_pInputLayer && g_pInputLayer->IsKeyDown(kCtrlKey))
        for (int k = 0; k < kItems; ++k)
            if (g_pInputLayer->IsKeyPressed(kTraGrItems[k].key)) {
                BuyItem(k);
                break;
            }
    m_fCoolDown = std::max(0.0f, m_fCoolDown - static_cast<float>(passed));
    // A new phase can start only when none is running. The comparison uses the value the server
    // sent, not the counted-down time, so a phase depends on a message with exactly that number.
    if (m_nPhaseLeft == 0)
        for (const DamagePhase& p : kDamagePhases)
            if (m_dwRemaining == p.at) {
                m_nDamage = p.damage, m_nInterval = p.interval, m_nPhaseLeft = p.length;
                m_dwLastTick = m_dwLastSecond = now;
                TraGrLine(g_SystemMsg2, 1065252, 255, 255, 255, 1800);
                break;
            }
    if (m_nPhaseLeft > 0) {
        if (m_nInterval > 0 && now - m_dwLastTick >= static_cast<uint32_t>(m_nInterval)) {
            // The tick restarts from now, so a long frame causes one tick and not several at once.
            m_dwLastTick = now;
            if (!Protected()) DamageTick();
        }
        // Unlike the damage tick, whole seconds are caught up: after 2500 ms the loop runs twice
        // and 500 ms stay for the next step. That keeps the phase at its full length whatever the
        // frame rate.
        while (m_nPhaseLeft > 0 && now - m_dwLastSecond >= 1000) {
            m_dwLastSecond += 1000;
            m_nPhaseLeft = std::max(0, m_nPhaseLeft - 1000);
            if (m_nPhaseLeft == 0) {
                m_nDamage = m_nInterval = 0;
                TraGrLine(g_SystemMsg2, 1065253, 255, 255, 255, 1800);
            }
        }
    }
    for (int k = 0; k < kItems; ++k)
        if (g_MyInfoState.m_anTimer1842Time[k] > 0) {
            // While the item's timer runs, the flag follows the buff bar; Protected and the damage
            // effect depend on it.
            m_abItemIcon[k] = g_MyStage.HasBuffIcon(kFirstItem + k) ? 1 : 0;
            if (k == 1 && m_abItemIcon[k]) ClearXItemValue();
        }
}

// --- the preload's object and the field dispatcher's operations ---

void RecreateTraGrEvent() {
    // The old object goes first because its destructor takes its windows off the shared lists
    // before the new ones, with the same dialog numbers, exist. Deleting a null pointer does
    // nothing, so the first call needs no test.
    delete g_pTraGrEvent;
    g_pTraGrEvent = new CTraGrEvent;
    g_pTraGrEvent->LoadSprites();
}

void DeleteTraGrEvent() {
    delete g_pTraGrEvent;
    // The null pointer makes TraGrInt refuse messages that arrive later.
    g_pTraGrEvent = nullptr;
}

namespace {
// The int at 12 of a record that arrived with at least 16 bytes; refused (logged) otherwise.
bool TraGrInt(const uint8_t* record, int size, int at, int32_t* out) {
    // This test lets the message functions use g_pTraGrEvent without checking it themselves, as
    // long as they call this first.
    if (!g_pTraGrEvent) return false;
    if (!record || size < at + 4) {
        g_Log.Write("TraGr message of %d bytes: its field at %d is missing, dropped", size, at);
        return false;
    }
    std::memcpy(out, record + at, 4);
    return true;
}
}  // namespace

void OnTraGrStateMessage(const uint8_t* record, int size) {
    if (int32_t v = 0; TraGrInt(record, size, 12, &v)) g_pTraGrEvent->OnState(v);
}
void OnTraGrJoinMessage(const uint8_t* record, int size) {
    if (int32_t v = 0; TraGrInt(record, size, 12, &v)) g_pTraGrEvent->OnJoinResult(v);
}
void OnTraGrItemMessage(const uint8_t* record, int size) {
    if (int32_t v = 0; TraGrInt(record, size, 12, &v)) g_pTraGrEvent->OnItemBought(v);
}
void OnTraGrTimeMessage(const uint8_t* record, int size) {
    if (int32_t v = 0; TraGrInt(record, size, 12, &v)) g_pTraGrEvent->OnTime(static_cast<uint32_t>(v));
}
void OnTraGrResultValuesMessage(const uint8_t* record, int size) {
    int32_t v[CTraGrEvent::kResultValues] = {};
    // Reading the last of the eight values, at 40, proves that the record has at least 44 bytes,
    // which covers the copy of all 32 bytes from 12.
    if (!TraGrInt(record, size, 12 + 4 * (CTraGrEvent::kResultValues - 1), &v[7])) return;
    std::memcpy(v, record + 12, sizeof v);
    g_pTraGrEvent->OnResultValues(v);
}
void OnTraGrCounterMessage(const uint8_t* record, int size) {
    if (int32_t v = 0; TraGrInt(record, size, 12, &v)) g_pTraGrEvent->OnCounter(v);
}
void OnTraGrResultMessage(const uint8_t* record, int size) {
    int32_t d = 0;
    // The field at 24 is the last one, so its length check also covers the three values copied
    // from 12.
    if (!TraGrInt(record, size, 24, &d)) return;
    int32_t v[3];
    std::memcpy(v, record + 12, sizeof v);
    g_pTraGrEvent->OnResult(v[0], v[1], v[2], d);
}
