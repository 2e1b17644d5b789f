// The quick-slot bars' drawing (slots 19001-19018 and 18409) and the trade-guild event's item
// bar (71901-71905). A quick slot draws the bar entry of its place, looked up again in the
// player state every frame: icon, count, cooldown, the dark cover of what cannot be used now,
// the lock mark and the key-cap label.
#include "core/MapNumbers.h"
#include "features/CTraGrEvent.h"
#include "features/CVLMSoulPanel.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/oxquiz/COXQuiz.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/input/CKeyConfig.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/ItemCooldownList.h"
#include "stage/MyStageCountdowns.h"
#include "stage/MyStage.h"
#include "ui/CooldownOverlay.h"
#include "ui/PreviewMap.h"
#include "ui/PreviewMode.h"
#include "ui/QuickSlotEntry.h"
#include "ui/SlotRender.h"

using slotdraw::Place;

uint8_t g_bItemDisplaySwitch = 0;

namespace {

constexpr int32_t kFirstBarSlot = 19001, kLastBarSlot = 19018, kExtraSlot = 18409;
constexpr uint32_t kQsCover = 0xC81E1E1Eu, kQsItemCooldown = 0xC8323232u, kQsGreyed = 0x96969696u;
constexpr int kItemCooldownPlaces = 10;

bool InQuickRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
bool IsSkillEntry(int32_t id) { return InQuickRange(id, 1, 90000); }
bool IsConsumableEntry(int32_t id) {
    return InQuickRange(id, 8800001, 8880000) || InQuickRange(id, 8890011, 8899999);
}
bool IsPetPageEntry(int32_t id) { return InQuickRange(id, 7810000, 7909999); }

// The bar place of a quick slot: its entry's row and column, and its key label number.
struct QsBarPlace {
    int row = 0, column = 0, label = 0;
};
QsBarPlace QsBarPlaceOf(int32_t id) {
    if (id == kExtraSlot) return {3, 2, 18};
    const int n = id - kFirstBarSlot;
    return {n / kQuickSlotsPerRow, n % kQuickSlotsPerRow, n};
}

// Whether the slot takes clicks and shows its consumables: the key settings' flag of slots
// 19001-19018 (18409 has none).
bool QsEnabled(int32_t id) {
    return id < kFirstBarSlot || id > kLastBarSlot || g_KeyConfig.m_abSlotKeyFlag[id - kFirstBarSlot] != 0;
}

bool InQuizHallOrLocked() { return COXQuiz::IsQuizMap() || g_MyStage.m_nActionLock == 1; }

// Skills whose cover follows only the quiz hall and the action lock.
constexpr int32_t kPlainCoverSkills[] = {
    1,     2,     3,     4,     7,     21103, 21104, 21203, 21204, 21303, 21304, 21403, 21404, 21503, 21504,
    21603, 21604, 22103, 22104, 22203, 22204, 22303, 22304, 22403, 22404, 22503, 22504, 22603, 22604, 23103,
    23104, 23203, 23204, 23303, 23304, 23403, 23404, 23503, 23504, 40001, 51101, 51201, 51301, 51401, 51501,
    51601, 52101, 52201, 52301, 52401, 52501, 52601, 53101, 53201, 53301, 53401, 53501};

bool IsPlainCoverSkill(int32_t id) {
    for (int32_t s : kPlainCoverSkills)
        if (s == id) return true;
    return false;
}

bool QsHasEquip(int slot) { return g_MyInfoState.m_aEquip[slot].nItemID > 0; }

}  // namespace

// The dark cover of a skill entry: the first rule that applies decides.
bool SkillEntryCovered(int32_t skillId) {
    if (g_pMyPlayer && g_pMyPlayer->m_bySpecialState > 0) return true;
    const bool quiz = COXQuiz::IsQuizMap(), locked = g_MyStage.m_nActionLock == 1;
    if (IsPlainCoverSkill(skillId)) return (quiz && skillId != 1) || locked;
    const bool alternate = g_MyInfoState.m_bAltSkillSet != 0;
    if (InQuickRange(skillId, 2010, 3037) && alternate) {
        if (g_VLMSoulPanel.m_nSelected != -1 && g_VLMSoulPanel.CheckSkillUse(true, skillId % 10) == 1) return false;
        return !IsWhisperOfMonsterField(g_nTheme, g_nStage);
    }
    const int32_t weapon = g_MyInfoState.m_aEquip[0].nItemID;
    if (QsHasEquip(0) && QsHasEquip(1) && weapon != 9300011 && weapon != 9300031 && !quiz && !locked) return false;
    if (!alternate) return true;
    if (skillId == 102 || skillId == 103 || skillId == 108 || skillId == 114) return false;
    return !QsHasEquip(17);
}

namespace {

void QsDrawKeyLabel(const Place& p, int label) {
    const int frame = label >= 0 && label < CKeyConfig::kSlotKeyCaps ? g_KeyConfig.m_anSlotKeyCap[label] : -1;
    if (frame < 0 || !g_KeyConfig.m_pShortcutSprite) return;
    jSpriteFrame* f = g_KeyConfig.m_pShortcutSprite->GetFrame(frame);
    RECT rc{};
    if (!f || !f->GetSizeRect(&rc)) return;
    // The label's right edge stays at x + 34 whatever the key's width.
    f->Draw(p.x + 34 - (rc.right - rc.left), p.y + 22);
}

void QsDrawCover(const Place& p) {
    if (jSprite* cool = slotdraw::CooltimeSprite()) cool->DrawEx(0, p.x, p.y, 1, 1.0f, 0.0f, kQsCover, 0.0f, 0.0f);
}

void DrawPreviewSlot(const CGUISlot& s, const Place& p, const QsBarPlace& b) {
    if (s.m_nID == kExtraSlot) return;
    const int32_t id = g_pPreview->aQuickSlots[b.row][b.column].nID;
    if (IsSkillEntry(id)) {
        if (jSpriteFrame* icon = GetSkillIcon(id)) icon->Draw(p.x, p.y);
    } else if (IsConsumableEntry(id)) {
        slotdraw::DrawItemIconCentred(id, p.cx, p.cy);
    }
    QsDrawKeyLabel(p, b.label);
}

// Step 1; false when the drawing of the slot ends here (no icon).
bool DrawSkillEntry(QuickSlotEntry& e, const Place& p) {
    _SKILL_INFO* rec = g_MyInfoState.GetSkillSlot(e.nPage, e.nIndex);
    // The entry follows its record: a skill that is gone empties the entry.
    e.nID = rec ? rec->nSkillID : 0;
    jSpriteFrame* icon = GetSkillIcon(e.nID);
    if (!icon) return false;
    if (e.nID == 8 && g_MyInfoState.m_nSkill8UseCount <= 0)
        icon->DrawEx(p.x, p.y, 1, 1.0f, 0.0f, kQsGreyed, 0.0f, 0.0f);
    else
        icon->Draw(p.x, p.y);
    if (rec && slotdraw::CooltimeSprite()) {
        DrawSkillCooldown(p.x, p.y, rec);
        if (SkillEntryCovered(e.nID)) QsDrawCover(p);
    }
    return true;
}

int QsCountAt(int page, int index) {
    _ITEM_INFO it;
    g_MyInfoState.GetItem(&it, static_cast<unsigned>(page), static_cast<unsigned>(index));
    return it.sCount;
}

// Step 2; false when the drawing ends (no icon).
bool DrawConsumableEntry(const QuickSlotEntry& e, const CGUISlot& s, const Place& p) {
    if (s.m_nID == kExtraSlot || QsCountAt(e.nPage, e.nIndex) <= 0) return true;
    if (QsEnabled(s.m_nID)) {
        if (!slotdraw::DrawItemIconCentred(e.nID, p.cx, p.cy)) return false;
        slotdraw::DrawNumber(p.x + 1, p.y + 1, QsCountAt(3, e.nIndex), 1.0f);
        const int group = GetItemCooldownGroup(e.nID);
        if (jSprite* cool = slotdraw::CooltimeSprite())
            for (int i = 0; i < kItemCooldownPlaces; ++i) {
                // Place i keeps group i + 1; a start time of 0 means no time left.
                if (g_adwCooldownStart[i] == 0 || i + 1 != group) continue;
                cool->DrawEx(g_anCooldownStep[i], p.x, p.y, 1, 1.0f, 0.0f, kQsItemCooldown, 0.0f, 0.0f);
            }
    }
    if (InQuizHallOrLocked()) QsDrawCover(p);
    return true;
}

}  // namespace

void DrawQuickSlot(CGUISlot& s) {
    const Place p = slotdraw::PlaceOf(s);
    const QsBarPlace b = QsBarPlaceOf(s.m_nID);
    if (g_pPreview && IsInPreview()) {
        DrawPreviewSlot(s, p, b);
        return;
    }
    QuickSlotEntry& e = g_QuickSlots[b.row][b.column];
    if (IsSkillEntry(e.nID)) {
        if (!DrawSkillEntry(e, p)) return;
    } else if (IsConsumableEntry(e.nID)) {
        if (!DrawConsumableEntry(e, s, p)) return;
    } else if (IsPetPageEntry(e.nID) && QsCountAt(5, e.nIndex) > 0) {
        if (g_bItemDisplaySwitch == 1) return;
        if (!slotdraw::DrawItemIconCentred(e.nID, p.cx, p.cy)) return;
        slotdraw::DrawNumber(p.x + 1, p.y + 1, QsCountAt(5, e.nIndex), 1.0f);
        if (InQuizHallOrLocked()) QsDrawCover(p);
    }
    if (!QsEnabled(s.m_nID))
        if (jSprite* close = slotdraw::SlotCloseSprite()) close->DrawCenter(0, p.cx, p.cy);
    QsDrawKeyLabel(p, b.label);
}

void DrawTradeGuildSlot(CGUISlot& s) {
    const Place p = slotdraw::PlaceOf(s);
    const int32_t item = s.m_nID + 8799824;
    slotdraw::DrawItemIconCentred(item, p.x + 20, p.y + 18);
    if (g_pTraGrEvent && g_pTraGrEvent->m_fCoolDown > 0.0f)
        DrawCooldownCentred(p.x + 20, p.y + 18, g_pTraGrEvent->m_fCoolDown, g_pTraGrEvent->m_fCoolTotal);
    static constexpr char16_t kLetters[] = u"ZXCVB";
    char16_t label[] = u"Ctrl+?";
    label[5] = kLetters[s.m_nID - 71901];
    if (g_pFontManager)
        g_pFontManager->DrawText(p.x + 20, p.y + 26, label, kTextDraw | kTextCentre | kTextOutline, 0.92f, 0xFFFFFFFFu,
                                 255, 0xFF000000u);
    SelectFontSlot(1);
}
