// Toggle skills of the local player: a use switches one on until it is used again; while on,
// its icon stands in the second icon bar and the server knows it through the skill-state
// request. The transformed form suspends one set and takes another.
#include <algorithm>
#include <iterator>

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// The suspension and ToggleSkill look for these ids in list 2, while CancelToggleSkills looks
// there for the ids of the next table, so moving an id between the two changes which of them acts
// on it.
constexpr int32_t kToggleStances[] = {21103, 21203, 21303, 21403, 21503, 21603, 22103, 22203, 22303,
                                      22403, 22503, 22603, 23103, 23203, 23303, 23403, 23503};
constexpr int32_t kToggleStances2[] = {21104, 21204, 21304, 21404, 21504, 21604, 22104, 22204, 22304,
                                       22404, 22504, 22604, 23104, 23204, 23304, 23404, 23504};
constexpr int32_t kToggleForms[] = {51101, 51201, 51301, 51401, 51501, 51601, 52101, 52201, 52301,
                                    52401, 52501, 52601, 53101, 53201, 53301, 53401, 53501};
// The scans look at indices 0 to 9 of a list; ToggleRecord answers null past the capacity of a
// shorter one.
constexpr int kToggleIndices = 10;
constexpr int kToggleBarDialogId = 18609;
constexpr int kBuffBarDialogId = 18621;
// The slots of the second icon bar whose display value a use flips.
constexpr int kToggleFlipFirst = 18611, kToggleFlipLast = 18616;
// The quick-slot bar: four bars of six.
constexpr int kQuickBarDialog = 19000, kQuickSlotFirst = 19001, kQuickSlots = 24;

template <size_t N>
bool InToggleFamily(const int32_t (&ids)[N], int32_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool IsToggleTransformed() { return g_MyInfoState.m_bAltSkillSet != 0; }

// A record by its list number and index. The stored lists are read whatever the
// transformation flag: the suspension works on both forms' lists at once.
_SKILL_INFO* ToggleRecord(int list, int index) {
    // The pointer leads into the stored list itself, so a caller that writes through it changes
    // the player's state. Null stands for data not loaded, a missing list or an index outside the
    // capacity, and callers have to test for it.
    if (!g_MyInfoState.m_bLoaded) return nullptr;
    int capacity = 0;
    _SKILL_INFO* l = g_MyInfoState.SkillList(list, &capacity);
    return l && index >= 0 && index < capacity ? &l[index] : nullptr;
}

// The kind byte of the request is the data record's byHitCount.
uint8_t ToggleKindByte(const SkillDataRec& rec) { return rec.byHitCount; }

// List, index and level are cut to one byte each: a level of 300 would go out as 44.
void SendToggleState(int list, int index, int level, uint8_t kind, bool active) {
    g_FieldServer.SendReq118(static_cast<uint8_t>(list), static_cast<uint8_t>(index), static_cast<uint8_t>(level),
                             kind, active ? 1 : 0, 0);
}

void SendToggleStateAt(int list, int index, uint8_t kind, bool active) {
    SendToggleState(list, index, g_MyInfoState.GetSkillLevelAt(static_cast<unsigned>(list), index), kind, active);
}

// A guard that ran (state 3) ends with the toggle that kept it.
void EndToggleGuard(jObject_MyPlayer* me) {
    if (!me || me->m_nHitState != 3) return;
    me->m_nHitState = 0;
    me->SetAttackDamage(0);
    me->m_nHitDamage = 0;
    me->m_bHitAttackFlag = 1;
}

}  // namespace

// Flags are set to a fixed value, not flipped, so a repeated call leaves the same flags.
// Transformed, the stances of list 2, 40001 and skill 1 go off and 114 goes on; in the normal form
// it is the reverse.
void MyStage::ApplyToggleSuspension() {
    const bool transformed = IsToggleTransformed();
    auto apply = [&](_SKILL_INFO& s, bool on) {
        s.bValue3 = on;
        if (on)
            AddIconBar2Icon(s.nSkillID);
        else
            RemoveIconBar2Icon(s.nSkillID);
    };
    for (int i = 0; i < kToggleIndices; ++i) {
        if (_SKILL_INFO* s = ToggleRecord(2, i); s && InToggleFamily(kToggleStances, s->nSkillID)) apply(*s, !transformed);
        if (_SKILL_INFO* s = ToggleRecord(4, i); s && s->nSkillID == 40001) apply(*s, !transformed);
        _SKILL_INFO* one = ToggleRecord(0, i);
        if (!one || one->nSkillID != 1) continue;
        apply(*one, !transformed);
        m_bSkillOneOn = transformed ? 0 : 1;
        // Only the normal form is reported to the server from here, and only when skill 1 has a
        // data record.
        if (transformed) continue;
        if (const SkillDataRec* rec = g_M000011Tbl.Find(1)) SendToggleStateAt(0, 0, ToggleKindByte(*rec), one->bValue3);
    }
    for (int i = 0; i < kToggleIndices; ++i)
        if (_SKILL_INFO* s = ToggleRecord(6, i); s && s->nSkillID == 114) apply(*s, transformed);
    if (CGUIDialog* bar = FindGameDialog(kBuffBarDialogId)) {
        bar->SetVisible(true);
        for (int i = 0; i < bar->GetControlCount(); ++i)
            if (CGUIControl* c = bar->GetControlAt(i)) c->SetVisible(true);
    }
}

// With all false the cancel ends at the first skill it really stops, in the order of the scans: if
// id 3 in list 0 and a stance in list 2 both run, only id 3 goes off and the stance keeps running.
// With all true the scans go on to their end.
void MyStage::CancelToggleSkills(bool all) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    if (g_nTheme == 0) EndToggleGuard(m_pMyPlayer);
    // Switches one running record off; true when it was running.
    auto stop = [&](int list, int index, bool needsRecord) {
        _SKILL_INFO* s = ToggleRecord(list, index);
        if (!s || !s->bValue3) return false;
        const SkillDataRec* rec = g_M000011Tbl.Find(s->nSkillID);
        // Without a data record there is no kind byte to send, so only the local fields are
        // cleared, with no request and no icon removal. The true result still counts as a stop and
        // ends a single cancel.
        if (needsRecord && !rec) {
            s->bValue3 = false;
            s->nValue7 = 0;
            return true;
        }
        s->bValue3 = false;
        s->nValue7 = 0;
        SendToggleStateAt(list, index, needsRecord ? ToggleKindByte(*rec) : 0, false);
        RemoveSkillStateIcon(s->nSkillID);
        RemoveBuffIcon(s->nSkillID);
        EndToggleGuard(m_pMyPlayer);
        return true;
    };
    if (IsToggleTransformed()) {
        for (int i = 0; i < kToggleIndices; ++i) {
            _SKILL_INFO* s = ToggleRecord(6, i);
            if (!s || (s->nSkillID != 103 && s->nSkillID != 108) || !s->bValue3 || !g_M000011Tbl.Find(s->nSkillID))
                continue;
            if (stop(6, i, true) && !all) return;
        }
        return;
    }
    struct Family {
        int list;
        bool (*holds)(int32_t id);
        bool needsRecord;
    };
    static constexpr Family kFamilies[] = {
        {0, [](int32_t id) { return id == 3; }, false},
        {2, [](int32_t id) { return InToggleFamily(kToggleStances2, id); }, true},
        {11, [](int32_t id) { return InToggleFamily(kToggleForms, id); }, true},
    };
    for (const Family& f : kFamilies)
        for (int i = 0; i < kToggleIndices; ++i) {
            const _SKILL_INFO* s = ToggleRecord(f.list, i);
            if (!s || !f.holds(s->nSkillID)) continue;
            if (stop(f.list, i, f.needsRecord) && !all) return;
        }
}

void MyStage::UseIconBar2Toggle(int controlId) {
    CGUIDialog* bar = FindGameDialog(kToggleBarDialogId);
    const CGUISlot* slot = bar ? bar->GetSlot(controlId) : nullptr;
    if (!slot) return;
    const int32_t id = slot->m_nShownId;
    // Set before ToggleSkill runs, because that method reads it to decide whether the current
    // skill's flag flips or is only reported again.
    m_bToggleSameSkill = m_bToggleArmed && id == g_MyInfoState.m_nCurrentSkillID ? 1 : 0;
    ToggleSkill(id);
    if (controlId < kToggleFlipFirst || controlId > kToggleFlipLast) return;
    // Control 18611 uses entry 1 and 18616 uses entry 6. The value alternates between 100 and 255;
    // a value that is neither becomes 100 first.
    int& shown = g_anToggleIconAlpha[controlId - (kToggleFlipFirst - 1)];
    shown = shown == 100 ? 255 : 100;
}

void MyStage::ToggleSkill(int skillId) {
    if (!m_pMyPlayer) return;
    const bool transformed = IsToggleTransformed();
    bool selectedPending = false;
    for (int i = 0; i < kToggleIndices; ++i) {
        if (_SKILL_INFO* s = ToggleRecord(2, i); s && s->nSkillID == skillId && InToggleFamily(kToggleStances, skillId))
            s->bValue3 = !s->bValue3;
        if (_SKILL_INFO* s = ToggleRecord(4, i); s && s->nSkillID == skillId && skillId == 40001) s->bValue3 = !s->bValue3;
        // The selected skill's own record reports its state once.
        const _SKILL_INFO* own = ToggleRecord(transformed ? 6 : 0, i);
        if (skillId == g_MyInfoState.m_nCurrentSkillID && own && own->nSkillID == skillId) selectedPending = true;
        // The mark stays set over later indices until the current skill and its data record are
        // both found, so the request can go out in a later pass of the loop.
        if (selectedPending) {
            _SKILL_INFO* current = g_MyInfoState.GetCurrentSkill(transformed);
            const SkillDataRec* rec = current ? g_M000011Tbl.Find(current->nSkillID) : nullptr;
            if (current && rec) {
                // Without the same-skill mark the flag stays as it is and the request repeats its
                // present state. A flip clears m_bToggleArmed, so the next use from the bar does
                // not count as the same skill until that is set again.
                if (m_bToggleSameSkill) {
                    current->bValue3 = !current->bValue3;
                    m_bToggleArmed = 0;
                }
                current->nBuffTime = 0;
                current->nValue7 = 0;
                SendToggleState(transformed ? 6 : 0, transformed ? 2 : 5, current->cLevel, ToggleKindByte(*rec),
                                current->bValue3);
                selectedPending = false;
            }
        }
        _SKILL_INFO* one = ToggleRecord(0, i);
        if (skillId != 1 || !one || one->nSkillID != 1) continue;
        // The flip stands even if no request follows, as when skill 1 has no data record, the
        // quick-slot dialog is not found or no slot shows id 1.
        one->bValue3 = !one->bValue3;
        const SkillDataRec* rec = g_M000011Tbl.Find(1);
        CGUIDialog* quick = FindGameDialog(kQuickBarDialog);
        if (!rec || !quick) continue;
        // The request carries the slot's source page and index, not the index of the outer loop.
        // The first matching slot ends the search, so a skill shown in two slots is sent once.
        for (int q = 0; q < kQuickSlots; ++q) {
            const CGUISlot* slot = quick->GetSlot(kQuickSlotFirst + q);
            if (!slot || slot->m_nShownId != 1) continue;
            SendToggleState(slot->m_nSourcePage, slot->m_nSourceIndex, one->cLevel, ToggleKindByte(*rec), true);
            break;
        }
    }
}
