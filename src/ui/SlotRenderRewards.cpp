// The reward slots of the quest windows (432-435, 15354-15357, 16032-16035) and the emoticon
// shortcut slots (14101-14107). The reward slots never show their own fields: each frame they
// are emptied and drawn from the reward table of their window.
#include <string>

#include "data/CEmoticonWordTable.h"
#include "game/EmoticonKeyTable.h"
#include "game/QuestRewards.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/PackLookup.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/FontSlots.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/SlotRender.h"

namespace {

bool InRewardRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

constexpr int32_t kPanelPictureItem = 8990157;

// One family: its first slot, its table and its chosen entry, and which item ids it shows.
struct RewardFamily {
    int32_t first;
    const QuestRewardEntry* table;
    int32_t choice;
    bool itemRangeToo;  // 1100000-1199999 beside the ids above 6999999
};

RewardFamily FamilyOf(int32_t id) {
    if (id <= 435) return {432, g_QuestReward, g_anRewardSelection[0], true};
    if (id <= 15357) return {15354, g_QuestReward, g_anRewardSelection[1], true};
    return {16032, g_QuestItemReward, g_nQuestItemRewardChoice, false};
}

bool ShowsRewardItem(const RewardFamily& f, int32_t id) {
    return id > 6999999 || (f.itemRangeToo && InRewardRange(id, 1100000, 1199999));
}

// The quest list's rewards show only while its in-progress or finished tab is checked.
bool QuestListTabChecked() {
    CGUIDialog* d = FindGameDialog(15335);
    if (!d) return false;
    for (int tab : {15337, 15338})
        if (CGUIRadioButton* r = d->GetRadioButton(tab); r && r->GetChecked()) return true;
    return false;
}

void DrawRewardCount(int x, int y, int count, int fontSlot) {
    if (count <= 1) return;
    SelectFontSlot(fontSlot);
    slotdraw::DrawNumber(x, y, count, 0.54f);
}

}  // namespace

void DrawRewardSlot(CGUISlot& s) {
    const int32_t id = s.m_nID;
    const bool questList = InRewardRange(id, 15354, 15357);
    if (questList && !QuestListTabChecked()) return;
    const RewardFamily f = FamilyOf(id);
    const int i = id - f.first;
    s.SetSlot(-1, -1, -1);
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    // A skill (0-90000; a negative id counts as large) or a single special item fills the
    // first slot alone. The quest list's slots each look at their own entry and show such a
    // reward on the first slot's place.
    const int32_t head = questList ? f.table[i].nId : f.table[0].nId;
    const bool alone = InRewardRange(head, 0, 90000) || InRewardRange(head, 6800000, 6999999);
    if (alone) {
        const CGUISlot* first = questList ? s.m_pDialog->GetSlot(15354) : &s;
        if ((questList || i == 0) && first) {
            const slotdraw::Place at = slotdraw::PlaceOf(*first);
            if (head <= 90000) {
                if (jSpriteFrame* icon = GetSkillIcon(head)) icon->DrawCenter(at.cx, at.cy);
            } else {
                slotdraw::DrawItemIconCentred(head, at.cx, at.cy);
            }
        }
        return;
    }
    if (questList && g_bThreeSlotPanelOpen) {
        // The timed panel's fixed picture takes the place of the rewards: its item on the first
        // slot.
        if (i == 0) slotdraw::DrawItemIconCentred(kPanelPictureItem, p.cx, p.cy);
        return;
    }
    if (f.choice == i && f.choice >= 0 && f.table[i].nId >= 0)
        if (jSprite* select = slotdraw::SelectSprite()) select->DrawCenter(0, p.cx, p.cy);
    const QuestRewardEntry& e = f.table[i];
    if (!ShowsRewardItem(f, e.nId)) return;
    jSprite* icon = GetItemIconSprite(e.nId);
    if (!icon) return;
    if (!questList) {
        icon->DrawCenter(0, p.cx, p.cy);
        DrawRewardCount(p.x + 1, p.y + 1, e.nCount, 1);
        return;
    }
    // The quest list places the icon by its corner, a little up and left of the centre.
    RECT rc{};
    const jSpriteFrame* frame = icon->GetFrame(0);
    if (!frame || !frame->GetSizeRect(&rc)) return;
    const int left = p.cx - (rc.right - rc.left) / 2 - 2, top = p.cy - (rc.bottom - rc.top) / 2 - 5;
    icon->Draw(0, left, top);
    DrawRewardCount(left, top, e.nCount, 7);
}

namespace {

// The shortcut text of an emoticon: the key settings' own, else the first name-list row of
// dialog 14000 that holds the id in one of its two columns.
const char16_t* EmoticonShortcut(CGUISlot& s, int32_t emoticon, EmoticonCheat& keep) {
    keep = g_EmoticonKeyTable.FindById(emoticon);
    if (keep.m_szText[0] && keep.m_nEmoticonId > 0) return keep.m_szText;
    auto* list = static_cast<CGUIListBoxMCol*>(s.m_pDialog->GetControl(14701, GUI_CONTROL_LISTBOX_MCOL));
    if (!list) return nullptr;
    for (int r = 0; r < list->m_NameList.GetSize(); ++r) {
        const EmoticonPairRow* row = list->GetNameItem(r);
        if (!row) continue;
        for (int c = 0; c < 2; ++c)
            if (row->nID[c] == emoticon) return row->szShortcut[c];
    }
    return nullptr;
}

}  // namespace

void DrawEmoticonSlot(CGUISlot& s) {
    const int n = s.m_nID - 14101;
    const int32_t emoticon = g_EmoticonKeyTable.m_anQuickKey[n];
    if (emoticon < 1) return;
    const slotdraw::Place p = slotdraw::PlaceOf(s);
    if (jSprite* sprite = GetEmoticonSprite(emoticon)) {
        int frame = static_cast<int>(sprite->GetFrameCount() * 0.5 + 1) - 1;
        if (frame < 0) frame = 0;
        sprite->DrawCenter(frame, p.cx, p.cy);
    }
    if (const EmoticonWord* w = g_EmoticonWordTable.FindById(emoticon))
        slotdraw::DrawLabel(p.x + 40, p.y + 1, w->keyword, 0.66f, 0xFFFFFF9Bu);
    EmoticonCheat keep;
    if (const char16_t* shortcut = EmoticonShortcut(s, emoticon, keep); shortcut && shortcut[0])
        slotdraw::DrawLabel(p.x + 40, p.y + 19, shortcut, 0.66f, 0xFFFFFFFFu);
}
