// The three HUD bars of what runs on the local player: buffs, skill states and toggles. Each
// icon is a 24 x 24 slot holding the state's id; the first two bars keep a remaining and a full
// time per icon, indexed like the icons.
#include "core/CLog.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"

int g_anToggleIconAlpha[kToggleBarControls] = {};

namespace {

constexpr int kIconSize = 24;
constexpr int kBuffBarDialog = 18621, kBuffSlotBase = 18622;
constexpr int kStateBarDialog = 32100, kStateSlotBase = 32101;
constexpr int kToggleBarDialog = 18609, kToggleBase = 18610;
constexpr int kIconsPerRow = 12;

struct TimedBar {
    int dialog, base, capacity;
    int32_t* remaining;
    int32_t* full;
};

TimedBar BuffBar() {
    return {kBuffBarDialog, kBuffSlotBase, MyStage::kBuffIcons, g_MyInfoState.m_anBuffIcon[0],
            g_MyInfoState.m_anBuffIcon[1]};
}
TimedBar StateBar() {
    return {kStateBarDialog, kStateSlotBase, MyStage::kSkillStateIcons, g_MyInfoState.m_anSkillStateIcon[0],
            g_MyInfoState.m_anSkillStateIcon[1]};
}

bool SlotHolds(CGUIDialog& d, int slotId, int id) {
    const CGUISlot* s = d.GetSlot(slotId);
    return s && s->m_nShownId == id;
}

// Deletes the icons of the id, moving the times behind each one down a place. Ids are not
// renumbered here (the layout does it), so a slot's id still names its time index.
void RemoveIconsOf(CGUIDialog& d, const TimedBar& bar, int id) {
    for (int i = 0; i < d.GetControlCount(); ++i) {
        if (!SlotHolds(d, bar.base + i, id)) continue;
        if (i < d.GetControlCount() - 1)
            for (int k = i; k + 1 < bar.capacity; ++k) {
                bar.remaining[k] = bar.remaining[k + 1];
                bar.full[k] = bar.full[k + 1];
            }
        d.RemoveControl(bar.base + i);
    }
}

// Adds the id's icon at the end with its time; false (nothing changed) when the bar is full,
// since a further icon would have no time entry.
bool AddTimedIcon(CGUIDialog& d, const TimedBar& bar, int id, int time, int x, int y) {
    const int n = d.GetControlCount();
    RemoveIconsOf(d, bar, id);
    if (d.GetControlCount() >= bar.capacity) {
        g_Log.Write("Icon bar %d: icon %d refused, the bar holds %d icons already", bar.dialog, id, bar.capacity);
        return false;
    }
    d.AddSlot(bar.base + n, x, y, id, kIconSize, kIconSize, false);
    const int c = d.GetControlCount();
    d.SetSize(kIconSize * c, d.m_height);
    bar.remaining[c - 1] = bar.full[c - 1] = time;
    return true;
}

// Rows of twelve: the row (0-2) and the column of icon n.
int RowOfIconBars(int n) { return n < kIconsPerRow ? 0 : n < 2 * kIconsPerRow ? 1 : 2; }
int ColumnOf(int n) { return n - kIconsPerRow * RowOfIconBars(n); }

bool IsDetectBuff(int id) { return id == 13504 || id == 13505 || id == 14504 || id == 14505; }
bool IsSenseBuff(int id) { return id == 10508 || id == 11508; }
bool IsGuardBuff(int id) { return id == 10311 || id == 11311 || id == 13310 || id == 14310; }

// The learned skill of that id at level 20 or more, in the second list or the fifth entry of
// the twelfth (storage order).
bool IsMasteredDetect(int id) {
    const MyInfoState::SkillListRow& second = MyInfoState::kSkillListRows[1];
    for (int i = 0; i < second.nCapacity; ++i) {
        const _SKILL_INFO& s = g_MyInfoState.m_aSkillList[second.nOffset + i];
        if (s.nSkillID == id && s.cLevel >= 20) return true;
    }
    const _SKILL_INFO& fifth = g_MyInfoState.m_aSkillList[MyInfoState::kSkillListRows[11].nOffset + 4];
    return fifth.nSkillID == id && fifth.cLevel >= 20;
}

void SetFlagsOnAdd(const MyStage& stage, int id, int time) {
    if (!stage.m_pMyPlayer) return;
    if (IsDetectBuff(id)) {
        g_MyInfoState.m_bDetectMonsters = 1;
        if (IsMasteredDetect(id)) g_MyInfoState.m_bDetectMonstersMaster = 1;
    } else if (IsSenseBuff(id)) {
        g_MyInfoState.m_bDetectMonsters = 1;
    } else if (IsGuardBuff(id)) {
        stage.m_pMyPlayer->m_bGuardBuff = time > 0 ? 1 : 0;
    }
}

void ClearFlagsOnRemove(const MyStage& stage, int id) {
    if (IsDetectBuff(id) && stage.m_pMyPlayer) {
        g_MyInfoState.m_bDetectMonsters = 0;
        g_MyInfoState.m_bDetectMonstersMaster = 0;
    } else if (IsSenseBuff(id)) {
        g_MyInfoState.m_bDetectMonsters = 0;
    } else if (IsGuardBuff(id) && stage.m_pMyPlayer) {
        stage.m_pMyPlayer->m_bGuardBuff = 0;
    }
}

// The skill-state bar's icons in a row; a remove lays them one icon width further right.
void LayoutStateBar(CGUIDialog& d, int left) {
    for (int i = 0; i < d.GetControlCount(); ++i) {
        CGUIControl* c = d.GetControlAt(i);
        if (!c) continue;
        c->m_nID = kStateSlotBase + i;
        c->SetX(left + 32 * i);
        c->UpdateRects();
    }
}

// The toggle bar: the check box first at x 2, checked; the slots leftwards from x 5. After an
// add the helper shows and the selected skill's slot is dimmed while that skill is off.
void LayoutToggleBar(MyStage& stage, CGUIDialog& d, bool afterAdd, const _SKILL_INFO* current) {
    for (int i = 0; i < d.GetControlCount(); ++i) {
        CGUIControl* c = d.GetControlAt(i);
        if (!c) continue;
        c->m_nID = kToggleBase + i;
        if (c->m_nID == kToggleBase) {
            c->SetX(2);
            if (c->GetType() == GUI_CONTROL_CHECKBOX) static_cast<CGUICheckBox*>(c)->SetChecked(true);
            if (afterAdd) stage.m_bShowHelper = 1;
        } else {
            c->SetX(5 - 32 * i);
        }
        c->UpdateRects();
        if (!afterAdd || i >= kToggleBarControls) continue;
        int alpha = 255;
        if (c->GetType() == GUI_CONTROL_SLOT && current &&
            static_cast<CGUISlot*>(c)->m_nShownId == g_MyInfoState.m_nCurrentSkillID)
            alpha = current->bValue3 ? 255 : 100;
        g_anToggleIconAlpha[i] = alpha;
    }
}

bool HasLearned(int id) { return g_MyInfoState.GetSkillLevel(id) > 0; }

}  // namespace

void MyStage::AddBuffIcon(int id, int time) {
    CGUIDialog* d = FindGameDialog(kBuffBarDialog);
    if (!d) return;
    const int n = d->GetControlCount();
    const int x = -kIconSize * ColumnOf(n), y = -32 * RowOfIconBars(n);
    if (!AddTimedIcon(*d, BuffBar(), id, time, x, y)) return;
    LayoutBuffIcons();
    SetFlagsOnAdd(*this, id, time);
}

void MyStage::RemoveBuffIcon(int id) {
    CGUIDialog* d = FindGameDialog(kBuffBarDialog);
    if (!d) return;
    RemoveIconsOf(*d, BuffBar(), id);
    d->SetSize(kIconSize * d->GetControlCount(), d->m_height);
    LayoutBuffIcons();
    ClearFlagsOnRemove(*this, id);
}

void MyStage::LayoutBuffIcons() {
    CGUIDialog* d = FindGameDialog(kBuffBarDialog);
    if (!d) return;
    // Rows of twelve growing leftwards and upwards.
    static constexpr int kRowY[] = {32, 0, -32};
    for (int i = 0; i < d->GetControlCount(); ++i) {
        CGUIControl* c = d->GetControlAt(i);
        if (!c) continue;
        c->m_nID = kBuffSlotBase + i;
        c->SetLocation(4 - 32 * ColumnOf(i), kRowY[RowOfIconBars(i)]);
        c->UpdateRects();
    }
}

bool MyStage::HasBuffIcon(int id) const {
    if (!g_M000011Tbl.Find(id)) return false;
    if (CGUIDialog* t = FindGameDialog(kToggleBarDialog))
        for (int i = 0; i < t->GetControlCount(); ++i)
            if (SlotHolds(*t, kToggleBase + i, id)) return true;
    if (CGUIDialog* b = FindGameDialog(kBuffBarDialog))
        for (int i = 0; i < b->GetControlCount(); ++i)
            if (SlotHolds(*b, kBuffSlotBase + i, id)) return true;
    return false;
}

void MyStage::AddSkillStateIcon(int id, int time) {
    CGUIDialog* d = FindGameDialog(kStateBarDialog);
    if (!d) return;
    if (!AddTimedIcon(*d, StateBar(), id, time, kIconSize * d->GetControlCount(), 0)) return;
    LayoutStateBar(*d, 0);
    SetFlagsOnAdd(*this, id, time);
    if (HasLearned(id)) g_MyInfoState.SetSkillActive(id, false);
}

void MyStage::RemoveSkillStateIcon(int id) {
    CGUIDialog* d = FindGameDialog(kStateBarDialog);
    if (!d || d->GetControlCount() == 0) return;
    RemoveIconsOf(*d, StateBar(), id);
    d->SetSize(kIconSize * d->GetControlCount(), d->m_height);
    LayoutStateBar(*d, 32);
    ClearFlagsOnRemove(*this, id);
    if (g_MyInfoState.GetSkillActiveLevel(id) != 0) g_MyInfoState.SetSkillActive(id, true);
}

void MyStage::AddIconBar2Icon(int id) {
    CGUIDialog* d = FindGameDialog(kToggleBarDialog);
    if (!d) return;
    const int n = d->GetControlCount();
    for (int i = 0; i < d->GetControlCount(); ++i)
        if (SlotHolds(*d, kToggleBase + i, id)) d->RemoveControl(kToggleBase + i);
    // Each control has an alpha entry; a further one could not be drawn with its own.
    if (d->GetControlCount() >= kToggleBarControls) {
        g_Log.Write("Icon bar %d: icon %d refused, the bar holds %d controls already", kToggleBarDialog, id,
                    kToggleBarControls);
        return;
    }
    d->AddSlot(kToggleBase + n, -kIconSize * n, 0, id, kIconSize, kIconSize, false);
    d->SetSize(32 * d->GetControlCount(), d->m_height);
    const bool vlm = m_pMyPlayer && m_pMyPlayer->m_bMusaForm;
    const _SKILL_INFO* current = g_MyInfoState.GetCurrentSkill(vlm);
    LayoutToggleBar(*this, *d, true, current);
    if (HasLearned(id)) g_MyInfoState.SetSkillActive(id, false);
}

void MyStage::RemoveIconBar2Icon(int id) {
    CGUIDialog* d = FindGameDialog(kToggleBarDialog);
    if (!d || d->GetControlCount() == 0) return;
    for (int i = 0; i < d->GetControlCount(); ++i)
        if (SlotHolds(*d, kToggleBase + i, id)) d->RemoveControl(kToggleBase + i);
    d->SetSize(32 * d->GetControlCount(), d->m_height);
    LayoutToggleBar(*this, *d, false, nullptr);
}
