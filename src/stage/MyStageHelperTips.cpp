// The helper's tips: the 150 records of helpsay.etb are examined in order against the local
// player's level, class, job steps, map, learned skills and carried items, and the tips whose
// conditions hold are shown (once, by the last shown id, or again on every call by the walks
// that repeat).
#include <cstdint>

#include "core/MapNumbers.h"
#include "data/PetData.h"
#include "game/MyInfoState.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"

uint8_t g_bHelperOn = 1;
// Column A of the tip shown last; -1 until one is shown. It is global, so it outlives the walker
// built for each record.
int g_nHelperHint = -1;

namespace {

// Columns A-P of a record.
namespace tipcol {
enum : int { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P };
}  // namespace tipcol
// Markers in columns K, M and O that say whether the id in the column after them is a skill or an
// item.
constexpr int kSkillTips = 9, kItemTips = 4;

struct EntriesTips {
    const _SKILL_INFO* first = nullptr;
    int count = 0;
};

// The count is what SkillList gives as the capacity, so a walk may also meet entries without a
// skill; a null list counts 0 and the walks do nothing.
EntriesTips SkillEntriesTips(int list) {
    int capacity = 0;
    const _SKILL_INFO* first = static_cast<const MyInfoState&>(g_MyInfoState).SkillList(list, &capacity);
    return {first, first ? capacity : 0};
}

class TipWalkTips {
public:
    TipWalkTips(MyStage& stage, int index, const int32_t* v) : m_stage(stage), m_index(index), v(v) {}

    void Show() {
        g_nHelperHint = v[tipcol::A];
        m_stage.ShowHelperTip(m_index, 1);
    }
    // Only the last id is remembered: if tips 5 and 6 both hold, a pass shows 5 and then 6, and
    // the next pass shows 5 again because the hint is 6 by then.
    void ShowOnce() {
        if (v[tipcol::A] != g_nHelperHint) Show();
    }
    void Hide() { m_stage.ShowHelperTip(m_index, 0); }
    bool Fresh() const { return v[tipcol::A] != g_nHelperHint; }

    // An entry named L, or N while the tip is fresh, ends the walk (hiding the helper when told
    // to); every other entry shows the tip.
    void HideOrStop(EntriesTips list, bool hide) {
        // Show makes the tip stale, so N can end the walk only before the first shown entry of a
        // fresh tip; L ends it at any point.
        for (int i = 0; i < list.count; ++i) {
            const int id = list.first[i].nSkillID;
            if (id == v[tipcol::L] || (id == v[tipcol::N] && Fresh())) {
                if (hide) Hide();
                return;
            }
            Show();
        }
    }
    // The first entry settles a fresh tip: L ends the walk, any other id shows it. A tip that is
    // not fresh is never shown.
    void Once(EntriesTips list) {
        for (int i = 0; i < list.count; ++i) {
            if (list.first[i].nSkillID == v[tipcol::L]) return;
            if (Fresh()) {
                Show();
                return;
            }
        }
    }
    // L must be in the list. M of 9 asks for N in the same list as well, M of -1 is content with
    // L, and any other M shows nothing.
    void Pair(EntriesTips list) {
        for (int i = 0; i < list.count; ++i) {
            if (list.first[i].nSkillID != v[tipcol::L]) continue;
            if (v[tipcol::M] == kSkillTips) {
                for (int j = 0; j < list.count; ++j)
                    if (list.first[j].nSkillID == v[tipcol::N]) ShowOnce();
            } else if (v[tipcol::M] == -1) {
                ShowOnce();
            }
        }
    }
    void Not(EntriesTips list) {
        for (int i = 0; i < list.count; ++i) {
            const int id = list.first[i].nSkillID;
            if (id == v[tipcol::L] || (id == v[tipcol::N] && Fresh())) return;
            if (id != v[tipcol::L] && id != v[tipcol::N]) ShowOnce();
        }
    }
    void Both(EntriesTips list) {
        for (int i = 0; i < list.count; ++i) {
            const int id = list.first[i].nSkillID;
            if (id == v[tipcol::L] && id == v[tipcol::N] && Fresh()) {
                g_nHelperHint = v[tipcol::A];
                Hide();
                return;
            }
            Show();
        }
    }

private:
    MyStage& m_stage;
    int m_index;
    const int32_t* v;
};

// Both ends count, so F to J tests five columns; -1 marks a column that sets no condition.
bool AllMinusOneTips(const int32_t* v, int from, int to) {
    for (int c = from; c <= to; ++c)
        if (v[c] != -1) return false;
    return true;
}

}  // namespace

// The helper dialog's state: shown, the current record and its 1,200 display frames. The dialog
// itself (its picture and the countdown of those frames) is drawn by no part of the stage yet.
void MyStage::ShowHelperTip(int index, int flag) {
    if (flag == 1) {
        m_nHelperTip = index;
        m_bHelperTipShown = 1;
        m_nHelperTipFrames = kHelperTipFrames;
    } else {
        // Hiding leaves the index and the remaining frames as they were.
        m_bHelperTipShown = 0;
    }
}

void MyStage::CheckHelperTips() {
    using namespace tipcol;
    if (g_bHelperOn != 1) return;
    const MyInfoState& me = g_MyInfoState;
    const int level = me.m_byLevel, cls = me.m_cJob1, step = me.m_cJob2, third = me.m_cField04;
    const _ITEM_INFO* page1 = me.m_aInven[0];
    const _ITEM_INFO* page4 = me.m_aInven[3];
    constexpr int kSlots = MyInfoState::kInvenSlots;
    for (int i = 0; i < kHelpSayRows; ++i) {
        const int32_t* v = g_HelpSayTable[i].values;
        TipWalkTips tip(*this, i, v);
        // A record with J of 0 cannot pass fToJ, which needs J to be -1; fToI leaves J to the
        // conditions below.
        const bool fToJ = AllMinusOneTips(v, F, J), fToI = AllMinusOneTips(v, F, I);
        // With C at 20, a B of 0 holds at level 20 alone and a B of 1 at every level up to 20.
        const bool exact = v[B] == 0 && level == v[C], range = v[B] == 1 && level <= v[C];
        const bool earlyStep = step == 0 || step == 1;
        if (exact) {
            if (v[D] == -1 && v[E] == step && fToJ) tip.ShowOnce();
            if (v[D] == cls && v[E] == step && fToJ) tip.ShowOnce();
            if (v[D] == cls && v[E] == step && fToI && v[J] == 0) {
                // Up to level 40 the skills compared come from list 1, above it from list 2.
                if (v[C] <= 40) {
                    if (v[K] == kSkillTips && v[M] == kSkillTips) tip.HideOrStop(SkillEntriesTips(1), true);
                    else if (v[M] == -1) tip.ShowOnce();
                } else if (v[K] == kSkillTips) {
                    tip.Pair(SkillEntriesTips(2));
                }
            }
            for (const int who : {-1, cls}) {
                if (v[D] != who || v[E] != step || v[F] != 1 || third <= 0 || !AllMinusOneTips(v, G, I) || v[J] != 0) continue;
                if (v[K] == kSkillTips && v[M] == kSkillTips) tip.HideOrStop(SkillEntriesTips(3), true);
                else if (v[M] == -1) tip.ShowOnce();
            }
            // E is held against 2 and not against the player's step, so at step 2 a record can
            // pass here after it has passed the class test above.
            if (v[D] == cls && v[E] == 2 && fToI && v[J] == 0) {
                if (v[K] == kSkillTips && v[M] == kSkillTips) tip.HideOrStop(SkillEntriesTips(1), false);
                else if (v[K] == kSkillTips) tip.Once(SkillEntriesTips(1));
                else if (v[M] == -1) tip.ShowOnce();
            }
            if (earlyStep && v[D] == cls && v[E] == 3 && fToI && v[J] == 0) {
                if (v[K] == kSkillTips && v[M] == kSkillTips) tip.HideOrStop(SkillEntriesTips(2), true);
                else if (v[M] == -1) tip.ShowOnce();
            }
        }
        if (!range) continue;
        if (v[D] == -1 && v[E] == step && v[F] == -1 && v[G] == -1 && v[H] == g_nTheme && v[I] == g_nStage && v[J] == -1)
            tip.ShowOnce();
        if (v[D] == -1 && v[E] == step && fToI && v[J] == 0 && v[K] == kItemTips) {
            // L, N and P must all be on this page. The inner loops start only on a match, and
            // ShowOnce keeps further matching combinations quiet.
            for (int a = 0; a < kSlots; ++a) {
                if (page4[a].nItemID != v[L] || v[M] != kItemTips) continue;
                for (int b = 0; b < kSlots; ++b) {
                    if (page4[b].nItemID != v[N] || v[O] != kItemTips) continue;
                    for (int c = 0; c < kSlots; ++c)
                        if (page4[c].nItemID == v[P]) tip.ShowOnce();
                }
            }
        }
        if (v[D] == -1 && v[E] == 2 && fToI && v[J] == 1 && v[K] == kItemTips && v[M] == kItemTips) {
            for (int a = 0; a < kSlots; ++a) {
                // L shows the tip on every call and so restarts its frames; N does so only while
                // the tip is fresh.
                if (page1[a].nItemID == v[L]) tip.Show();
                if (page1[a].nItemID == v[N] && tip.Fresh()) tip.Show();
            }
        }
        for (const int e : {2, 3})
            if (earlyStep && v[D] == cls && v[E] == e && fToI && v[J] == 0 && v[K] == kSkillTips && v[M] == kSkillTips)
                tip.Not(SkillEntriesTips(2));
        if (v[D] == cls && v[E] == step && fToI && v[J] == 0 && v[K] == kSkillTips && v[M] == kSkillTips) tip.Both(SkillEntriesTips(1));
    }
}
