/*
 * Keeps the field server's last mission message and derives from it the mission texts, the
 * progress reports and the start of the notice banner. OnMissions stores the raw record and sets
 * m_nNoticeState, from which Update later runs the banner. Mission ids are read from that record
 * on demand and looked up in the mission table, whose kind, target and count feed both the texts
 * and the reports. The reward dialog works apart from this: it counts tokens in the inventory and
 * sends the chosen tier.
 */
#include "features/CDailyMission.h"

#include <algorithm>
#include <cstring>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "features/OverlayDialogs.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GameLookups.h"
#include "ui/events/AnswerKit.h"

CDailyMission g_DailyMission;
uint8_t g_bDailyMissionLatch = 0;

namespace {

constexpr int kRecordId = 758;
// Tokens needed for tiers 1 to 4, indexed by tier minus one.
constexpr int kTierTokens[4] = {3, 7, 15, 30};
constexpr int kStaticTokens = 24233;

std::u16string MissionText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// The mission's table record; null for 0 or an id the table lacks.
const TB_DAYMISSION* MissionRecord(int32_t id) {
    if (id == 0) return nullptr;
    // The table is created on the first lookup and reused afterwards.
    if (!g_pDailyMissionTbl) g_pDailyMissionTbl = new DailyMissionTbl;
    return g_pDailyMissionTbl->Find(id);
}

uint8_t MissionKindOf(const TB_DAYMISSION& r) { return r.aby4[0]; }
// The record's bytes are packed: kind in byte 0, target in bytes 1 to 4, count in bytes 5 to 8.
// The numbers are therefore unaligned and are copied out with memcpy rather than read through a
// cast pointer.
int32_t MissionTargetOf(const TB_DAYMISSION& r) {
    int32_t v;
    std::memcpy(&v, r.aby4 + 1, 4);
    return v;
}
int32_t MissionCountOf(const TB_DAYMISSION& r) {
    int32_t v;
    std::memcpy(&v, r.aby4 + 5, 4);
    return v;
}

bool MissionIsOneOf(int32_t v, std::initializer_list<int32_t> list) {
    for (int32_t x : list)
        if (x == v) return true;
    return false;
}

// Kind 0's long form by its target: the gathering items, the crafted items, else nothing.
int MissionGatherText(int32_t target) {
    if (MissionIsOneOf(target, {8810042, 8810052, 8810062, 8820042, 8820052, 8820062}) || (target >= 8970005 && target <= 8970012))
        return 1120126;
    if (MissionIsOneOf(target, {8920311, 8920321, 8920411, 8920421, 8920511, 8920521, 8920611, 8920621, 8920711, 8920721,
                         8920811, 8920821, 8920911, 8920921, 8980118}))
        return 1120127;
    return 0;
}

std::u16string MissionItemName(int32_t id) {
    const char16_t* n = g_ItemManager.GetName(id);
    return n ? n : u"";
}

// The maps where the missions are not kept.
bool MissionExcludedMap() {
    // Both ranges include their ends, so stages 88 to 90 of theme 64 still keep missions.
    if (g_nTheme == 64) return (g_nStage >= 82 && g_nStage <= 87) || (g_nStage >= 91 && g_nStage <= 97);
    return g_nTheme == 1 && g_nStage == 91;
}

int MissionPlayerLevel() { return g_MyInfoState.m_byLevel; }

}  // namespace

CDailyMission::CDailyMission() { Clear(); }

// Also runs from the constructor. It drops a banner in progress by setting the notice state to 0,
// but leaves g_bDailyMissionLatch as it is.
void CDailyMission::Clear() {
    std::memset(m_abRecord, 0, sizeof m_abRecord);
    InitRecord(kRecordId, m_abRecord, sizeof m_abRecord);
    m_bPageShown = 0;
    m_nSelectedTier = 0;
    m_bRewardOpen = 0;
    m_nNoticeState = 0;
    m_dwStateStart = m_dwPhaseStart = 0;
    m_fTitleAlpha = m_fLineAlpha = m_fFade = 0.0f;
    m_nTokenCount = 0;
    m_dwStateDuration = m_dwElapsed = 0;
    m_nBannerY = 0;
    m_dwBannerBase = 0;
    m_fSpeed = 0.0f;
    m_nBackFrame = -1;
}

int32_t CDailyMission::MissionId(int index) const {
    // An index outside 0 to 2 gives 0, which MissionRecord treats as no mission. The ids follow
    // the 12-byte head, so index 2 reads bytes 20 to 23.
    if (index < 0 || index > 2) return 0;
    int32_t v;
    std::memcpy(&v, m_abRecord + 12 + 4 * index, 4);
    return v;
}

// Three done marks are not enough; the bonus state must have left 0 as well.
bool CDailyMission::AllDone() const { return Done(0) == 1 && Done(1) == 1 && Done(2) == 1 && BonusState() != 0; }

std::u16string CDailyMission::GetMissionText(int index, bool shortForm) const {
    const TB_DAYMISSION* r = MissionRecord(MissionId(index));
    if (!r) return u"";
    const int kind = MissionKindOf(*r);
    const int32_t target = MissionTargetOf(*r), count = MissionCountOf(*r);
    if (kind == 0) {
        // For kind 0 the short form is just the item's name. The long form needs a target listed
        // in MissionGatherText and is empty for others.
        if (shortForm) return MissionItemName(target);
        const int id = MissionGatherText(target);
        return id ? FormatSafe(MissionText(id), {MissionItemName(target), int64_t{count}}) : u"";
    }
    std::u16string text;
    // Kinds 2 to 11 mostly find their text by offset from a first id: kind 9 gives 1120108 + 4 =
    // 1120112. A kind above 11 returns the fallback text at once, without a count.
    if (kind == 1) text = target == 4314015 ? MissionText(1120102) : target == 4314016 ? MissionText(1120103)
                        : target == 4314030 ? MissionText(1120104) : u"";
    else if (kind == 2 || kind == 3) text = MissionText(1120105 + (kind - 2));
    else if (kind == 4) text = FormatSafe(MissionText(1120107), {MissionItemName(target)});
    else if (kind >= 5 && kind <= 11) text = MissionText(1120108 + (kind - 5));
    else return MissionText(110903);
    // Kind 6 has no count in its long form; the others are wrapped together with their count.
    if (kind == 6 || shortForm) return text;
    return FormatSafe(MissionText(1120125), {text, int64_t{count}});
}

std::u16string CDailyMission::NoticeLine(int parts) const {
    std::u16string line;
    // The gap depends on the mission's index, not on `parts`, so NoticeLine(1) ends in five
    // spaces. DrawNotice relies on this when it measures where the second bullet goes.
    for (int i = 0; i < parts && i < 3; ++i) line += GetMissionText(i, true) + (i < 2 ? u"     " : u"");
    return line;
}

bool CDailyMission::HasMissionOfKind(int kind) const {
    for (int i = 0; i < 3; ++i)
        if (const TB_DAYMISSION* r = MissionRecord(MissionId(i)); r && MissionKindOf(*r) == kind) return true;
    return false;
}

void CDailyMission::ReportProgress(int kind) {
    // The count sent is the table's; the server keeps the real progress.
    for (int i = 0; i < 3; ++i) {
        const TB_DAYMISSION* r = MissionRecord(MissionId(i));
        if (!r || MissionKindOf(*r) != kind) continue;
        // One request goes out per matching mission, so two missions of the same kind send two.
        // Each field is given as offset, width and value.
        SendFieldRequest(757, {{12, 4, MissionTargetOf(*r)}, {16, 4, MissionCountOf(*r)}, {20, 1, kind}});
    }
}

// Adds up stack counts, not slots: stacks of 5 and 3 give 8. The total is also kept in
// m_nTokenCount.
int CDailyMission::CountTokens(int32_t itemId) {
    int total = 0;
    const int n = GetInvenSlotCount(4);
    for (int s = 0; s < n; ++s) {
        _ITEM_INFO item;
        if (g_MyInfoState.GetItem(&item, 4, static_cast<unsigned>(s)) && item.nItemID == itemId) total += item.sCount;
    }
    m_nTokenCount = total;
    return total;
}

void CDailyMission::UpdateTokenCount() {
    CGUIDialog* d = FindGameDialog(kRewardDialog);
    CGUIStatic* s = d ? d->GetStatic(kStaticTokens) : nullptr;
    // Without the dialog or its static nothing is counted, and m_nTokenCount keeps its earlier
    // value.
    if (!s) return;
    char16_t text[16];
    const std::u16string t = FormatSafe(u"%d ", {int64_t{CountTokens(kTokenItem)}});
    std::memset(text, 0, sizeof text);
    // At most 15 characters are copied into the zeroed buffer of 16, so the text stays terminated.
    std::memcpy(text, t.data(), std::min<size_t>(t.size(), 15) * sizeof(char16_t));
    s->SetText(text);
}

void CDailyMission::OpenRewardDialog() {
    CGUIDialog* d = FindGameDialog(kRewardDialog);
    if (!d) return;
    m_bPageShown = 0;
    d->AddStatic(24220, 27, 49, nullptr, 0, true);
    if (CGUIStatic* s = d->GetStatic(24220)) s->SetText(MissionText(1120116).c_str());
    for (int k = 0; k < 4; ++k) {
        d->AddStatic(24221 + k, 27, 55, nullptr, 0, true);
        if (CGUIStatic* s = d->GetStatic(24221 + k)) s->SetText(MissionText(1120117 + k).c_str());
    }
    // The four tier buttons take ids 24227 to 24230, 25 pixels apart: the third stands at y 131.
    for (int k = 0; k < 4; ++k) d->AddRadioButton(24227 + k, 1, 30, 81 + 25 * k, GetGUISprite(234), 0, true, false);
    d->AddButton(24225, 92, 282, GetGUISprite(261), 0, true);
    d->AddButton(24226, 137, 282, GetGUISprite(186), 0, true);
    d->AddStatic(kStaticTokens, 115, 208, nullptr, 0, true);
    d->AddButton(1, OverlayFrameWidth(GetGUISprite(181), 0) - 30, 7, GetGUISprite(239), 0, true);
    d->AddSlot(15354, 110, 203, 0, 42, 42, true);
    d->UpdateRects();
    if (!d->IsVisible()) {
        d->m_bFocus = true;
        d->SetVisible(true);
    }
}

void CDailyMission::CloseRewardDialog(bool cancel) {
    CGUIDialog* d = FindGameDialog(kRewardDialog);
    if (d) {
        d->OnFocusOut();
        // Focus is cleared only if the dialog was showing, so closing a hidden one does not take
        // the focus from another dialog.
        if (d->IsVisible()) {
            d->SetVisible(false);
            CGUIDialog::ClearFocus();
        }
    }
    // Runs even when the dialog is missing. Without `cancel` the dialog is hidden but the flag
    // stays set.
    if (cancel) m_bRewardOpen = 0;
}

void CDailyMission::ConfirmReward() {
    if (m_nSelectedTier < 1 || m_nSelectedTier > 4) return RefuseBox(1120123);
    // Counts afresh instead of using m_nTokenCount, which may be out of date. The tier is 1-based
    // here and 0-based in the request: tier 3 needs 15 tokens and is sent as 2.
    if (CountTokens(kTokenItem) < kTierTokens[m_nSelectedTier - 1]) return RefuseBox(1120122);
    // The server checks the tokens again; the tier is only the player's choice.
    SendFieldRequest(216, {{12, 2, 11}, {24, 4, m_nSelectedTier - 1}});
}

void CDailyMission::OnMissions(const uint8_t* record, int size) {
    if (!record || size != kRecordBytes) {
        g_Log.Write("Daily missions of %d bytes refused (they are %d)", size, kRecordBytes);
        return;
    }
    if (MissionPlayerLevel() <= 10 || MissionExcludedMap()) {
        Clear();
        return;
    }
    std::memcpy(m_abRecord, record, kRecordBytes);
    // The record is already stored at this point, so the quest page shows it even when no banner
    // starts.
    if (MissionId(0) == 0 || BonusState() == 2) return;
    // With no mission done and bonus state 0, the latch is set and used up in this same call, so
    // the banner starts at once. With bonus state 1 it stays set for a later message.
    if (Done(0) == 0 && Done(1) == 0 && Done(2) == 0) g_bDailyMissionLatch = 1;
    const uint32_t now = plat::clock::Ms();
    if (g_bDailyMissionLatch && BonusState() == 0) {
        m_nNoticeState = 1;
        // New missions wait seven seconds before their banner, whereas the bonus state 1 banner
        // below waits for nothing.
        m_dwStateDuration = 7000;
        m_dwStateStart = now;
        g_bDailyMissionLatch = 0;
    } else if (BonusState() == 1) {
        m_nNoticeState = 4;
        m_dwStateDuration = 0;
        m_dwStateStart = now;
    }
}

bool CDailyMission::Running() const { return MissionPlayerLevel() >= 11 && MissionId(0) != 0; }
