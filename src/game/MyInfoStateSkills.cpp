// The learned-skill lists: lookups by id over all lists or a subset, by list number and
// index, the selected skill, and the mark of one list-1 skill (message 694).
#include "game/MyInfoState.h"

#include "game/SkillMark.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/PacketRecords.h"

SkillMark g_SkillMark;

namespace {

// The leading entries HasLearnedSkill searches (all but lists 8 and 10, which come last) and
// HasSkill searches (all but list 10).
constexpr int kLearnedEntries = 118;
constexpr int kHasSkillEntries = 128;
static_assert(MyInfoState::kSkillListRows[10].nNumber == 8 && MyInfoState::kSkillListRows[10].nOffset == kLearnedEntries);
static_assert(MyInfoState::kSkillListRows[11].nNumber == 10 && MyInfoState::kSkillListRows[11].nOffset == kHasSkillEntries);

// The first of n entries holding the id, -1 for none. Four entries are compared at a time:
// the lookups run many times a frame over full lists.
int FirstEntryOf(const _SKILL_INFO* e, int n, int32_t id) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        const bool a = e[i].nSkillID == id, b = e[i + 1].nSkillID == id;
        const bool c = e[i + 2].nSkillID == id, d = e[i + 3].nSkillID == id;
        if (a | b | c | d) return a ? i : b ? i + 1 : c ? i + 2 : i + 3;
    }
    for (; i < n; ++i)
        if (e[i].nSkillID == id) return i;
    return -1;
}

constexpr int kSkillWindow = 12000;
constexpr int kMarkButtons = 12112, kMarkButtonCount = 7, kMarkStatic = 12119;

// The entry of one list holding the id, for a loaded state and an id above 0.
_SKILL_INFO* FindInList(MyInfoState& s, int list, int32_t skillId) {
    if (!s.m_bLoaded || skillId <= 0) return nullptr;
    int cap = 0;
    _SKILL_INFO* l = s.SkillList(list, &cap);
    for (int i = 0; l && i < cap; ++i)
        if (l[i].nSkillID == skillId) return &l[i];
    return nullptr;
}

}  // namespace

const _SKILL_INFO* MyInfoState::FindSkill(int32_t skillId) const {
    if (!m_bLoaded || skillId <= 0) return nullptr;
    // The entries lie in storage order, so the first match is the first list's.
    const int i = FirstEntryOf(m_aSkillList, kSkillEntries, skillId);
    return i < 0 ? nullptr : &m_aSkillList[i];
}

_SKILL_INFO* MyInfoState::FindSkill(int32_t skillId) {
    return const_cast<_SKILL_INFO*>(static_cast<const MyInfoState*>(this)->FindSkill(skillId));
}

void MyInfoState::SetSkillActive(int32_t skillId, bool end) {
    if (_SKILL_INFO* s = FindSkill(skillId)) s->nValue10 = end ? 0 : s->cLevel;
}

int MyInfoState::GetSkillActiveLevel(int32_t skillId) const {
    const _SKILL_INFO* s = FindSkill(skillId);
    return s ? s->nValue10 : 0;
}

bool MyInfoState::HasSkill(int32_t skillId) const {
    // Its lists (0, 2 and 4 side by side, then 1, 3, 11, 12, 5-8) are every list but 10, which
    // comes last in storage: whether one holds the id does not depend on the order of search.
    return FirstEntryOf(m_aSkillList, kHasSkillEntries, skillId) >= 0;
}

bool MyInfoState::HasLearnedSkill(int32_t skillId) const {
    if (!m_bLoaded || skillId < 1) return false;
    return FirstEntryOf(m_aSkillList, kLearnedEntries, skillId) >= 0;
}

_SKILL_INFO* MyInfoState::FindSkillInList3(int32_t skillId) { return FindInList(*this, 3, skillId); }
_SKILL_INFO* MyInfoState::FindSkillInList11(int32_t skillId) { return FindInList(*this, 11, skillId); }
_SKILL_INFO* MyInfoState::FindSkillInList12(int32_t skillId) { return FindInList(*this, 12, skillId); }

int MyInfoState::GetSkillLevel(int32_t skillId) const {
    const _SKILL_INFO* s = FindSkill(skillId);
    return s ? s->cLevel : 0;
}

int MyInfoState::GetSkillValue10(int32_t skillId) const {
    const _SKILL_INFO* s = FindSkill(skillId);
    return s ? s->nValue10 : 0;
}

int MyInfoState::GetSkillLevelAt(unsigned list, int index) const {
    if (!m_bLoaded || list > 12 || index < 0) return 0;
    // List 10 is never read by number here, whatever its entries hold.
    if (list == 9 || list == 10) return 0;
    int cap = 0;
    const _SKILL_INFO* l = SkillList(static_cast<int>(list), &cap);
    if (!l || index >= cap) return 0;
    return l[index].cLevel;
}

_SKILL_INFO* MyInfoState::GetCurrentSkill(bool alternate) {
    const int list = alternate ? 6 : 0;
    int cap = 0;
    const _SKILL_INFO* l = SkillList(list, &cap);
    for (int i = 0; i < 10 && i < cap; ++i)
        if (l[i].nSkillID == m_nCurrentSkillID) return GetSkillSlot(list, i);
    return nullptr;
}

uint8_t MyInfoState::GetSkillListOf(int32_t skillId) const {
    for (int list : {1, 3}) {
        int cap = 0;
        const _SKILL_INFO* l = SkillList(list, &cap);
        for (int i = 0; i < cap; ++i)
            if (l[i].nSkillID == skillId) return static_cast<uint8_t>(list);
    }
    return 0xFF;
}

void MyInfoState::ApplySkillMark(const PKT_SC_694& r) {
    const int32_t skillId = r.Get<int32_t>(12);
    const uint8_t state = r.Get<uint8_t>(16);
    const uint8_t panel = r.Get<uint8_t>(17);
    g_SkillMark.byState = state;
    const uint8_t list = GetSkillListOf(skillId);
    if (CGUIDialog* window = FindGameDialog(kSkillWindow)) {
        for (int i = 0; i < kMarkButtonCount; ++i)
            if (CGUIButton* b = window->GetButton(kMarkButtons + i)) b->m_bVisible = panel != 0;
        if (CGUIStatic* s = window->GetStatic(kMarkStatic)) s->m_bVisible = panel != 0;
    }
    int cap = 0;
    const _SKILL_INFO* l1 = SkillList(1, &cap);
    for (int k = 0; k < cap; ++k) {
        if (l1[k].nSkillID == skillId && state != 0) {
            g_SkillMark.byList = list;
            g_SkillMark.byIndex = static_cast<uint8_t>(k);
            g_SkillMark.byFlag = 1;
        }
        if (skillId == -1 && state == 0) {
            g_SkillMark.byList = 0xFF;
            g_SkillMark.byIndex = 0xFF;
            g_SkillMark.byFlag = 0;
        }
    }
}
