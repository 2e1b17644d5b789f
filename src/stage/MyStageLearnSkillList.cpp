// The skill-learning window's list (control 30035 of dialog 30032): the skills of the open tab
// that the player's level, jobs and classes allow and that the tab's skill list does not hold
// yet, by required level.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/device/SafeFormat.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "tables/TblRecords.h"
#include "ui/CGUIListControl.h"
#include "ui/LearnSkillRowValue.h"

namespace {

// A record's fields: the required level and tab mask bytes, then the class and second-class
// masks (16 bits each).
uint8_t RequiredLevel(const TB_LEARNSKILL& r) { return r.aby4[0]; }
uint8_t TabMask(const TB_LEARNSKILL& r) { return r.aby4[1]; }
uint16_t ClassMask(const TB_LEARNSKILL& r) {
    uint16_t v;
    std::memcpy(&v, r.aby4 + 2, 2);
    return v;
}
uint16_t SecondClassMask(const TB_LEARNSKILL& r) {
    uint16_t v;
    std::memcpy(&v, r.aby4 + 4, 2);
    return v;
}

bool HasBit(uint32_t mask, int bit) { return bit >= 0 && bit < 32 && ((mask >> bit) & 1u) != 0; }

// Whether the tab's learned-skill list already holds the skill.
bool TabListHolds(int tab, int32_t skill) {
    int capacity = 0;
    const _SKILL_INFO* list = g_MyInfoState.SkillList(tab, &capacity);
    for (int i = 0; list && i < capacity; ++i)
        if (list[i].nSkillID == skill) return true;
    return false;
}

}  // namespace

int MyStage::LearnSkillJobMask() const {
    const MyInfoState& s = g_MyInfoState;
    int mask = s.m_cJob1 != 0 ? 3 : 1;
    if (s.m_cJob2 != -1) mask = s.m_cJob1 != 0 ? 7 : 5;
    for (int i = 0; i < 4; ++i)
        if (s.m_abJobFlags[i]) mask += 8 << i;
    return mask;
}

int MyStage::FillLearnSkillList() {
    CGUIDialog* d = FindGameDialog(30032);
    auto* list = d ? static_cast<CGUIListControl*>(d->GetControl(30035, GUI_CONTROL_LISTCONTROL)) : nullptr;
    if (!list) return 0;
    list->SetVisible(false);
    list->RemoveAllItems();
    ClearLearnSkillRows();
    if (!g_pLearnSkillTbl) {
        list->SetVisible(true);
        return 0;
    }
    const MyInfoState& s = g_MyInfoState;
    const int jobs = LearnSkillJobMask();
    const int tab = m_nLearnSkillTab;
    const int wanted = tab == 2 ? 0x78 : tab == 3 ? 0x60 : tab == 4 ? 0x40 : -1;
    const int secondBit = s.m_cJob2 == -1 ? 0 : s.m_cJob2 + 1;
    std::vector<const TB_LEARNSKILL*> taken;
    g_pLearnSkillTbl->Walk([&](const TB_LEARNSKILL& r) {
        if (s.m_byLevel < RequiredLevel(r) || (jobs & TabMask(r)) == 0) return false;
        if (!HasBit(ClassMask(r), s.m_cJob1) || !HasBit(SecondClassMask(r), secondBit)) return false;
        if (TabMask(r) != wanted || TabListHolds(tab, r.nID)) return false;
        taken.push_back(&r);
        return false;
    });
    std::stable_sort(taken.begin(), taken.end(), [](const TB_LEARNSKILL* a, const TB_LEARNSKILL* b) {
        return RequiredLevel(*a) < RequiredLevel(*b);
    });
    const std::u16string prefix = GetStringText(1015556);
    for (const TB_LEARNSKILL* r : taken) {
        const char16_t* name = g_pLearnSkillTbl->Text(r->aszText[0]);
        const std::u16string row = FormatFilled(
            u"[%s%3d  %s]", {prefix, int64_t{RequiredLevel(*r)}, std::u16string(name ? name : u"")});
        list->AddItem(row.c_str(), 0xFFFFFFFF, AttachLearnSkillRow(*r), 1);
    }
    list->SetVisible(true);
    return list->GetSize();
}
