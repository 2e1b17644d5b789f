// The clock of the local player's learned skills, one step at a time: cooldowns, passive
// skills held on, timed states ended, repeating periods restarted, skill 1's mana upkeep and
// the countdown of the buff and skill-state icons. The rules are id ranges per skill list,
// sorted at compile time and found by binary search, since the step runs 40 times a second
// over every learned skill.
#include <algorithm>
#include <array>
#include <cstdint>

#include "data/M000011Tbl.h"
#include "features/WhisperOfMonsterMaps.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Apply carries these rules out on a learned skill. An id that no table row covers gets None, so
// only its cooldown is counted.
enum class Rule : uint8_t {
    None,
    On,        // held active every step (passive skills)
    End,       // counts down while active, then ends
    EndIcons,  // as End, and its icons go when it ends
    EndOff196, // End, but left alone on theme 1 stage 96
    Repeat41,  // counts down while active, then reloads from the table's entry 41 + level
    Repeat82,  // the same from entry 82 + level
    Upkeep,    // skill 1's mana upkeep
};

// Both ends belong to the range, so a single skill is written with first equal to last.
struct Range {
    int32_t first, last;
    Rule rule;
};

// Works on its own copy at compile time, which lets the tables below be written grouped by rule
// while Find still gets the ascending order it needs.
template <size_t N>
constexpr std::array<Range, N> Sorted(std::array<Range, N> rows) {
    std::sort(rows.begin(), rows.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
    return rows;
}

// Expects rows already sorted by first. The comparison is strict: 13101-13104 followed by
// 13106-13111 passes, while two rows sharing one id fail.
template <size_t N>
constexpr bool Disjoint(const std::array<Range, N>& rows) {
    for (size_t i = 0; i < N; ++i) {
        if (rows[i].first > rows[i].last) return false;
        if (i + 1 < N && rows[i].last >= rows[i + 1].first) return false;
    }
    return true;
}

// The row before the first one that starts above the id is the only one that can hold it, given
// sorted, disjoint rows. In kList1, id 13105 lands on 13106-13111, steps back to 13101-13104, lies
// past 13104 and gets None.
template <size_t N>
Rule Find(const std::array<Range, N>& rows, int32_t id) {
    auto it = std::upper_bound(rows.begin(), rows.end(), id, [](int32_t v, const Range& r) { return v < r.first; });
    // An id below the first row has no row before it, and stepping back from begin() would leave
    // the array.
    if (it == rows.begin()) return Rule::None;
    --it;
    return id <= it->last ? it->rule : Rule::None;
}

using enum Rule;

// Of the skills here that end, only 1001 takes its icons along. The others just lose their active
// flag, and their icons run out by the bars' own countdown in RunBar.
constexpr auto kList0 = Sorted(std::to_array<Range>({
    {1, 1, Upkeep}, {3, 3, Repeat82}, {4, 4, EndOff196}, {7, 7, End}, {1001, 1001, EndIcons},
    {2011, 2017, End}, {2021, 2027, End}, {2031, 2037, End}, {2041, 2047, End},
    {3011, 3017, End}, {3021, 3027, End}, {3031, 3037, End}, {3041, 3047, End},
    {91001, 91018, End},
}));

// The gaps are meaningful: ids such as 10408, 13105 and 13408 fall between rows and get no rule.
// The same id may behave differently in another list: 33001 and 33002 time out here but are held
// on in kList3.
constexpr auto kList1 = Sorted(std::to_array<Range>({
    {10101, 10102, On}, {10201, 10202, On}, {10301, 10302, On}, {10601, 10602, On}, {11101, 11102, On},
    {11201, 11201, On}, {11301, 11302, On}, {11401, 11402, On}, {11501, 11501, On},
    {10103, 10112, EndIcons}, {10203, 10212, EndIcons}, {10303, 10312, EndIcons}, {10403, 10407, EndIcons},
    {10409, 10412, EndIcons}, {10503, 10512, EndIcons}, {10603, 10610, EndIcons}, {11103, 11112, EndIcons},
    {11203, 11207, EndIcons}, {11209, 11212, EndIcons}, {11303, 11312, EndIcons}, {11403, 11405, EndIcons},
    {11407, 11407, EndIcons}, {11409, 11412, EndIcons}, {11503, 11512, EndIcons}, {13101, 13104, EndIcons},
    {13106, 13111, EndIcons}, {13201, 13204, EndIcons}, {13206, 13211, EndIcons}, {13301, 13304, EndIcons},
    {13306, 13311, EndIcons}, {13401, 13404, EndIcons}, {13406, 13407, EndIcons}, {13409, 13411, EndIcons},
    {13501, 13504, EndIcons}, {13506, 13511, EndIcons}, {13601, 13609, EndIcons}, {14101, 14104, EndIcons},
    {14106, 14111, EndIcons}, {14201, 14204, EndIcons}, {14206, 14207, EndIcons}, {14209, 14211, EndIcons},
    {14301, 14304, EndIcons}, {14306, 14311, EndIcons}, {14401, 14407, EndIcons}, {14409, 14411, EndIcons},
    {14501, 14511, EndIcons}, {31501, 31509, EndIcons}, {32501, 32509, EndIcons}, {33001, 33002, EndIcons},
    {33101, 33111, EndIcons}, {33201, 33209, EndIcons}, {33401, 33402, EndIcons}, {33404, 33405, EndIcons},
    {33409, 33411, EndIcons}, {33501, 33509, EndIcons}, {33511, 33512, EndIcons}, {53403, 53403, EndIcons},
    {53405, 53405, EndIcons}, {63403, 63403, EndIcons},
}));

// Flag B's skills (list 2) and flag C's (list 5).
constexpr int32_t kFlagB[] = {21104, 21204, 21304, 21404, 21504, 21604, 22104, 22204, 22304,
                              22404, 22504, 22604, 23104, 23204, 23304, 23404, 23504};
// Both flag arrays serve twice, in AnyActive for the clock's flags and in kBarRules, which adds
// one row per id. Adding an id therefore also means raising the row count of kBarRules, and giving
// the id its Repeat row in kList2 or kList5.
constexpr int32_t kFlagC[] = {51101, 51201, 51301, 51401, 51501, 51601, 52101, 52201, 52301,
                              52401, 52501, 52601, 53101, 53201, 53301, 53401, 53501};

// The Repeat82 rows are the ids of kFlagB. kBarRules gives those ids Reload82, so skill and icon
// restart from the same table entry.
constexpr auto kList2 = Sorted(std::to_array<Range>({
    {21102, 21102, EndIcons}, {21105, 21105, EndIcons}, {21202, 21202, EndIcons}, {21205, 21205, EndIcons},
    {21302, 21302, EndIcons}, {21305, 21305, EndIcons}, {21402, 21402, EndIcons}, {21405, 21405, EndIcons},
    {21502, 21502, EndIcons}, {21505, 21505, EndIcons}, {21602, 21602, EndIcons}, {21605, 21605, EndIcons},
    {22102, 22102, EndIcons}, {22105, 22105, EndIcons}, {22202, 22202, EndIcons}, {22205, 22205, EndIcons},
    {22302, 22302, EndIcons}, {22305, 22305, EndIcons}, {22402, 22402, EndIcons}, {22405, 22405, EndIcons},
    {22502, 22502, EndIcons}, {22505, 22505, EndIcons}, {22602, 22602, EndIcons}, {22605, 22605, EndIcons},
    {23102, 23102, EndIcons}, {23105, 23105, EndIcons}, {23202, 23202, EndIcons}, {23205, 23205, EndIcons},
    {23302, 23302, EndIcons}, {23305, 23305, EndIcons}, {23402, 23402, EndIcons}, {23405, 23405, EndIcons},
    {23502, 23502, EndIcons}, {23505, 23505, EndIcons},
    {21104, 21104, Repeat82}, {21204, 21204, Repeat82}, {21304, 21304, Repeat82}, {21404, 21404, Repeat82},
    {21504, 21504, Repeat82}, {21604, 21604, Repeat82}, {22104, 22104, Repeat82}, {22204, 22204, Repeat82},
    {22304, 22304, Repeat82}, {22404, 22404, Repeat82}, {22504, 22504, Repeat82}, {22604, 22604, Repeat82},
    {23104, 23104, Repeat82}, {23204, 23204, Repeat82}, {23304, 23304, Repeat82}, {23404, 23404, Repeat82},
    {23504, 23504, Repeat82},
}));

// Apart from the held ids, these end without touching the icons, unlike the overlapping 331xx and
// 332xx ranges of kList1.
constexpr auto kList3 = Sorted(std::to_array<Range>({
    {31001, 31002, On}, {32001, 32002, On}, {33001, 33002, On},
    {11406, 11406, End}, {31101, 31104, End}, {31106, 31109, End}, {31201, 31209, End}, {31301, 31310, End},
    {31601, 31608, End}, {32101, 32104, End}, {32106, 32109, End}, {32201, 32209, End}, {32301, 32310, End},
    {32601, 32608, End}, {33101, 33106, End}, {33108, 33111, End}, {33201, 33209, End}, {33301, 33312, End},
    {33402, 33402, End}, {33410, 33410, End},
}));

constexpr auto kList4 = Sorted(std::to_array<Range>({
    {41103, 41103, EndIcons}, {41203, 41203, EndIcons}, {41303, 41303, EndIcons}, {41403, 41403, EndIcons},
    {41503, 41503, EndIcons}, {41603, 41603, EndIcons}, {42103, 42103, EndIcons}, {42203, 42203, EndIcons},
    {42303, 42303, EndIcons}, {42403, 42403, EndIcons}, {42503, 42503, EndIcons}, {42603, 42603, EndIcons},
    {43103, 43103, EndIcons}, {43203, 43203, EndIcons}, {43303, 43303, EndIcons}, {43403, 43403, EndIcons},
    {43503, 43503, EndIcons},
}));

// The first seventeen rows are the ids of kFlagC. 53403 and 53405 are left out of the 534xx rows
// here, as kList1 carries them with EndIcons.
constexpr auto kList5 = Sorted(std::to_array<Range>({
    {51101, 51101, Repeat41}, {51201, 51201, Repeat41}, {51301, 51301, Repeat41}, {51401, 51401, Repeat41},
    {51501, 51501, Repeat41}, {51601, 51601, Repeat41}, {52101, 52101, Repeat41}, {52201, 52201, Repeat41},
    {52301, 52301, Repeat41}, {52401, 52401, Repeat41}, {52501, 52501, Repeat41}, {52601, 52601, Repeat41},
    {53101, 53101, Repeat41}, {53201, 53201, Repeat41}, {53301, 53301, Repeat41}, {53401, 53401, Repeat41},
    {53501, 53501, Repeat41},
    {33407, 33408, Repeat41}, {51102, 51105, Repeat41}, {51202, 51205, Repeat41}, {51302, 51305, Repeat41},
    {51402, 51405, Repeat41}, {51502, 51505, Repeat41}, {51602, 51605, Repeat41}, {52102, 52105, Repeat41},
    {52202, 52205, Repeat41}, {52302, 52305, Repeat41}, {52402, 52405, Repeat41}, {52502, 52505, Repeat41},
    {52602, 52605, Repeat41}, {53102, 53105, Repeat41}, {53202, 53205, Repeat41}, {53302, 53305, Repeat41},
    {53402, 53402, Repeat41}, {53404, 53404, Repeat41}, {53502, 53505, Repeat41},
}));

// Ids ending in 1 or 3 repeat and ids ending in 2 or 4 are held on. The exception is 63403, which
// has no row here and ends with its icons in kList1.
constexpr auto kList6 = Sorted(std::to_array<Range>({
    {61101, 61101, Repeat41}, {61103, 61103, Repeat41}, {61201, 61201, Repeat41}, {61203, 61203, Repeat41},
    {61301, 61301, Repeat41}, {61303, 61303, Repeat41}, {61401, 61401, Repeat41}, {61403, 61403, Repeat41},
    {61501, 61501, Repeat41}, {61503, 61503, Repeat41}, {61601, 61601, Repeat41}, {61603, 61603, Repeat41},
    {62101, 62101, Repeat41}, {62103, 62103, Repeat41}, {62201, 62201, Repeat41}, {62203, 62203, Repeat41},
    {62301, 62301, Repeat41}, {62303, 62303, Repeat41}, {62401, 62401, Repeat41}, {62403, 62403, Repeat41},
    {62501, 62501, Repeat41}, {62503, 62503, Repeat41}, {62601, 62601, Repeat41}, {62603, 62603, Repeat41},
    {63101, 63101, Repeat41}, {63103, 63103, Repeat41}, {63201, 63201, Repeat41}, {63203, 63203, Repeat41},
    {63301, 63301, Repeat41}, {63303, 63303, Repeat41}, {63401, 63401, Repeat41}, {63501, 63501, Repeat41},
    {63503, 63503, Repeat41},
    {61102, 61102, On}, {61104, 61104, On}, {61202, 61202, On}, {61204, 61204, On}, {61302, 61302, On},
    {61304, 61304, On}, {61402, 61402, On}, {61404, 61404, On}, {61502, 61502, On}, {61504, 61504, On},
    {61602, 61602, On}, {61604, 61604, On}, {62102, 62102, On}, {62104, 62104, On}, {62202, 62202, On},
    {62204, 62204, On}, {62302, 62302, On}, {62304, 62304, On}, {62402, 62402, On}, {62404, 62404, On},
    {62502, 62502, On}, {62504, 62504, On}, {62602, 62602, On}, {62604, 62604, On}, {63102, 63102, On},
    {63104, 63104, On}, {63202, 63202, On}, {63204, 63204, On}, {63302, 63302, On}, {63304, 63304, On},
    {63402, 63402, On}, {63404, 63404, On}, {63502, 63502, On}, {63504, 63504, On},
}));

constexpr auto kList7 = Sorted(std::to_array<Range>({{109, 109, On}, {110, 110, On}}));

// 103 and 108 also have Reload82 in kBarRules, so their icons restart from the same entry as the
// skills.
constexpr auto kList8 = Sorted(std::to_array<Range>({
    {103, 103, Repeat82}, {108, 108, Repeat82},
    {105, 105, EndIcons}, {106, 106, EndIcons}, {111, 111, EndIcons}, {112, 112, EndIcons}, {115, 115, EndIcons},
}));

constexpr auto kList9 = Sorted(std::to_array<Range>({
    {2011, 2017, End}, {2021, 2027, End}, {2031, 2037, End}, {2041, 2047, End},
    {3011, 3017, End}, {3021, 3027, End}, {3031, 3037, End}, {3041, 3047, End},
}));

// 3015 has no row, so in this list only its cooldown runs.
constexpr auto kList10 = Sorted(std::to_array<Range>({{3012, 3014, End}, {3016, 3017, End}}));

// Find looks at a single candidate row, so an overlap would silently hide one of two rules. An
// edit that makes ranges overlap or run backwards stops the build here.
static_assert(Disjoint(kList0) && Disjoint(kList1) && Disjoint(kList2) && Disjoint(kList3) && Disjoint(kList4) &&
              Disjoint(kList5) && Disjoint(kList6) && Disjoint(kList7) && Disjoint(kList8) && Disjoint(kList9) &&
              Disjoint(kList10));

// What the two bars do with an icon whose time is out: keep it, reload it from entry 82 or 41
// of the skill's table (41 on the buff bar only for the 6xxx01 ids), or remove it.
enum class BarRule : uint8_t { Remove, Stay, Reload82, Reload41, Reload41BuffBar };

struct BarRange {
    int32_t first, last;
    BarRule rule;
};

// Built and sorted entirely at compile time, so the binary search in FindBarRule can rely on the
// order whatever order the rows are written in.
constexpr auto kBarRules = [] {
    using enum BarRule;
    // 78 is the 44 rows written out here plus 17 for kFlagB and 17 for kFlagC. The number has to
    // follow any row added or dropped.
    std::array<BarRange, 78> rows{{
        {1, 1, Stay}, {6, 6, Stay}, {8, 10, Stay}, {101, 101, Stay}, {107, 107, Stay}, {114, 114, Stay},
        {21103, 21103, Stay}, {21203, 21203, Stay}, {21303, 21303, Stay}, {21403, 21403, Stay},
        {21503, 21503, Stay}, {21603, 21603, Stay}, {22103, 22103, Stay}, {22203, 22203, Stay},
        {22303, 22303, Stay}, {22403, 22403, Stay}, {22503, 22503, Stay}, {22603, 22603, Stay},
        {23103, 23103, Stay}, {23203, 23203, Stay}, {23303, 23303, Stay}, {23403, 23403, Stay},
        {23503, 23503, Stay}, {40001, 40001, Stay},
        {3, 3, Reload82}, {103, 103, Reload82}, {108, 108, Reload82},
        {61101, 61101, Reload41BuffBar}, {61201, 61201, Reload41BuffBar}, {61301, 61301, Reload41BuffBar},
        {61401, 61401, Reload41BuffBar}, {61501, 61501, Reload41BuffBar}, {61601, 61601, Reload41BuffBar},
        {62101, 62101, Reload41BuffBar}, {62201, 62201, Reload41BuffBar}, {62301, 62301, Reload41BuffBar},
        {62401, 62401, Reload41BuffBar}, {62501, 62501, Reload41BuffBar}, {62601, 62601, Reload41BuffBar},
        {63101, 63101, Reload41BuffBar}, {63201, 63201, Reload41BuffBar}, {63301, 63301, Reload41BuffBar},
        {63401, 63401, Reload41BuffBar}, {63501, 63501, Reload41BuffBar},
    }};
    // Index of the first row still free after the written ones. It must equal their count, or the
    // loops below overwrite rows or leave empty ones between.
    size_t n = 44;
    for (int32_t id : kFlagB) rows[n++] = {id, id, Reload82};
    for (int32_t id : kFlagC) rows[n++] = {id, id, Reload41};
    // A throw reached during constant evaluation is a compile error, so a wrong count fails the
    // build and costs nothing at run time.
    if (n != rows.size()) throw "every bar rule row is filled";
    std::sort(rows.begin(), rows.end(), [](const BarRange& a, const BarRange& b) { return a.first < b.first; });
    return rows;
}();

// FindBarRule tests one candidate row just as Find does, so two rows must not share an id,
// including ids that come in from the flag arrays.
static_assert([] {
    for (size_t i = 0; i + 1 < kBarRules.size(); ++i)
        if (kBarRules[i].last >= kBarRules[i + 1].first) return false;
    return true;
}());

// Same search as Find, but an id without a row means Remove. For 104 the candidate is the row of
// 103, which does not reach it, so its icon goes when the time is out.
BarRule FindBarRule(int32_t id) {
    auto it = std::upper_bound(kBarRules.begin(), kBarRules.end(), id,
                               [](int32_t v, const BarRange& r) { return v < r.first; });
    if (it == kBarRules.begin()) return BarRule::Remove;
    --it;
    return id <= it->last ? it->rule : BarRule::Remove;
}

// Entry base + level of a skill's value table (rows of 41 cells: the row's kind, then levels
// 1-40); 0 for a level outside 1-40 or a row the record lacks.
float TableEntry(const SkillDataRec* rec, int base, int level) {
    // Checked before the array is indexed by level - 1, so level 0 of an unset skill cannot read
    // in front of the row.
    if (level < 1 || level > kSkillLevels) return 0.0f;
    // Dividing by 41 turns the entry base into a row number: 0 gives row 0, 41 row 1 and 82 row 2.
    // Base 82 at level 5 thus reads values[4] of row 2.
    const SkillEffect* row = M000011Tbl::GetValueRow(rec, base / (kSkillLevels + 1));
    return row ? row->values[level - 1] : 0.0f;
}

// A duration in seconds as update steps, the product truncated toward zero.
int32_t Steps(float seconds) { return static_cast<int32_t>(seconds * 40.0f); }

// A view into the skill array of g_MyInfoState. It owns nothing, and writes through entries change
// the live skills.
struct SkillRow {
    _SKILL_INFO* entries;
    int count;
};

// The lists lie in one shared array, and k picks the offset and capacity of its slice. The count
// is the capacity, so callers also walk slots that hold no skill.
SkillRow Row(int k) {
    const MyInfoState::SkillListRow& r = MyInfoState::kSkillListRows[k];
    return {&g_MyInfoState.m_aSkillList[r.nOffset], r.nCapacity};
}

// bValue3 is the active flag that Apply sets and clears. A listed skill that is learned but not
// active does not count.
template <size_t N>
bool AnyActive(int k, const int32_t (&ids)[N]) {
    const SkillRow row = Row(k);
    for (int i = 0; i < row.count; ++i) {
        const _SKILL_INFO& s = row.entries[i];
        if (s.bValue3 && std::find(std::begin(ids), std::end(ids), s.nSkillID) != std::end(ids)) return true;
    }
    return false;
}

// Lives for one step: the constructor notes which of the flag skills are active, then RunList and
// RunBar advance the skills and the icons. The flagged ids all have Repeat rules, for which Apply
// never clears the active flag, so the three answers stay true while the lists run.
class BuffClock {
public:
    explicit BuffClock(MyStage& stage) : m_stage(stage) {
        static constexpr int32_t kSkill3[] = {3};
        m_bFlagA = AnyActive(0, kSkill3);
        m_bFlagB = AnyActive(2, kFlagB);
        m_bFlagC = AnyActive(5, kFlagC);
    }

    // Counts the cooldown of each slot in list k whether or not the skill is active or has a rule,
    // then applies the rule found by its id.
    template <size_t N>
    void RunList(int k, const std::array<Range, N>& rules) {
        const SkillRow row = Row(k);
        for (int i = 0; i < row.count; ++i) {
            _SKILL_INFO& s = row.entries[i];
            // Stops at zero: 1 becomes 0, and 0 drops to -1 and is put back to 0.
            if (--s.nCoolTime < 1) s.nCoolTime = 0;
            Apply(s, Find(rules, s.nSkillID));
        }
    }

    // One pass over a bar's icons; at most one expired icon is removed per step, since the
    // removal lays the bar out again.
    void RunBar(bool buffBar) {
        // The icon controls are numbered from base upwards, so slot i of the bar is control base +
        // i.
        const int dialogId = buffBar ? 18621 : 32100, base = buffBar ? 18622 : 32101;
        const int capacity = buffBar ? MyStage::kBuffIcons : MyStage::kSkillStateIcons;
        // Runs parallel to the slots: remaining[i] is the time left, in steps, of the icon in slot
        // i.
        int32_t* remaining = buffBar ? g_MyInfoState.m_anBuffIcon[0] : g_MyInfoState.m_anSkillStateIcon[0];
        CGUIDialog* d = FindGameDialog(dialogId);
        if (!d) return;
        // Held to both counts, as the dialog may have more controls than the time array has
        // entries.
        for (int i = 0; i < d->GetControlCount() && i < capacity; ++i) {
            const CGUISlot* slot = d->GetSlot(base + i);
            if (!slot) continue;
            const int32_t id = slot->m_nShownId;
            const SkillDataRec* rec = g_M000011Tbl.Find(id);
            // On the buff bar a slot whose id has no table record is passed over with its time
            // untouched. The skill-state bar goes on, so there such an icon still counts down and
            // can be removed.
            if (buffBar && !rec) continue;
            // An icon at 1 drops to 0 here and stays for this step. Its rule is applied on the
            // next one.
            if (remaining[i] > 0) {
                --remaining[i];
                continue;
            }
            BarRule rule = FindBarRule(id);
            // Settles the one rule that depends on the bar: 61101 reloads from entry 41 on the
            // buff bar but is removed from the skill-state bar.
            if (rule == BarRule::Reload41BuffBar) rule = buffBar ? BarRule::Reload41 : BarRule::Remove;
            switch (rule) {
                case BarRule::Stay: break;
                case BarRule::Reload82: Reload(remaining[i], rec, 82, id); break;
                case BarRule::Reload41: Reload(remaining[i], rec, 41, id); break;
                default:
                    if (buffBar)
                        m_stage.RemoveBuffIcon(id);
                    else
                        m_stage.RemoveSkillStateIcon(id);
                    // The slot and time index belong to the layout before the removal, so the pass
                    // ends here. Icons after this one lose no time in this step.
                    return;
            }
        }
    }

private:
    void Apply(_SKILL_INFO& s, Rule rule) {
        switch (rule) {
            case None: return;
            // Set anew each step, so a held skill that was switched off elsewhere is active again
            // after the next pass.
            case On: s.bValue3 = true; return;
            case EndOff196:
                // Returns before the active check, so on this stage the remaining time and the
                // active flag both stand still.
                if (g_nTheme == 1 && g_nStage == 96) return;
                [[fallthrough]];
            case End:
            case EndIcons:
                if (!s.bValue3) return;
                // A time of 2 goes to 1, then to 0, and the third step ends the skill.
                if (s.nBuffTime > 0) {
                    --s.nBuffTime;
                    return;
                }
                s.bValue3 = false;
                if (rule == EndIcons) RemoveIcons(s.nSkillID);
                return;
            case Repeat41:
            case Repeat82:
                if (!s.bValue3) return;
                if (s.nBuffTime > 0) {
                    --s.nBuffTime;
                } else if (const SkillDataRec* rec = g_M000011Tbl.Find(s.nSkillID)) {
                    // The skill stays active, and the reload takes a step of its own. An entry of
                    // 2.5 seconds gives 100 steps, which are counted down before the 101st step
                    // reloads. Without a table record the time stays at 0 and the lookup is tried
                    // again next step.
                    s.nBuffTime = Steps(TableEntry(rec, rule == Repeat41 ? 41 : 82, s.cLevel));
                }
                return;
            case Upkeep: Upkeep1(s); return;
        }
    }

    // Both bars are told, because the rule of a skill does not say which of them shows its icon.
    void RemoveIcons(int32_t id) {
        m_stage.RemoveSkillStateIcon(id);
        m_stage.RemoveBuffIcon(id);
    }

    // Skill 1 costs mana while the player moves; the cost is taken each period, and a payment
    // that would leave no mana switches the skill off instead.
    void Upkeep1(_SKILL_INFO& s) {
        const int t = g_nTheme, st = g_nStage;
        if (IsWhisperOfMonsterField(t, st) || IsWhisperOfMonsterLobby(t, st)) return;
        // These early returns pause the upkeep without resetting it: the time left and the active
        // flag are kept, and the period goes on once the condition has passed.
        if (m_bFlagA || m_bFlagB || m_bFlagC || !MyStage::IsBuffUpkeepMap()) return;
        if (g_MyInfoState.GetWornDecorationKind() > 0 || g_byMyPcBangType == 2 || (t == 1 && st == 96)) return;
        if (m_stage.m_pMyPlayer->m_bDead > 0 || !s.bValue3) return;
        // Written before the time check, so the level is refreshed on each step that passes the
        // conditions above, not just when mana is taken.
        m_stage.m_nReportValue = s.cLevel;
        if (s.nBuffTime > 0) {
            // Standing still pauses the period, so mana is charged by time spent moving.
            if (m_stage.m_pMyPlayer->m_fSpeed > 0.0f) --s.nBuffTime;
            return;
        }
        const SkillDataRec* rec = g_M000011Tbl.Find(s.nSkillID);
        if (!rec) return;
        // Renewed before the mana is checked, so a skill switched off below keeps a full period in
        // nBuffTime.
        s.nBuffTime = Steps(TableEntry(rec, 41, s.cLevel));
        // Entry 41 holds the period and entry 0 the cost, cut to a whole number. With a cost of
        // 10, 30 mana leaves 20 and the skill runs on, while exactly 10 leaves 0 and switches it
        // off.
        const int32_t mana = g_MyInfoState.m_nMP - static_cast<int32_t>(TableEntry(rec, 0, s.cLevel));
        if (mana > 0) {
            g_MyInfoState.m_nMP = mana;
            return;
        }
        // What mana was left is used up as well, and the result cannot fall below zero.
        g_MyInfoState.m_nMP = 0;
        s.bValue3 = false;
        RemoveIcons(rec->id);
        // The toggle bar shows skill 1 as well, so the alpha of each slot holding it is set to
        // 100. The slot number also indexes g_anToggleIconAlpha, hence the second limit in the
        // loop.
        if (CGUIDialog* bar = FindGameDialog(18609))
            for (int i = 0; i < bar->GetControlCount() && i < kToggleBarControls; ++i)
                if (const CGUISlot* slot = bar->GetSlot(18610 + i); slot && slot->m_nShownId == 1)
                    g_anToggleIconAlpha[i] = 100;
    }

    // A reload takes the learned skill's level; an unlearned skill leaves the time at 0, and an
    // id without a table record keeps it.
    void Reload(int32_t& time, const SkillDataRec* rec, int base, int32_t id) {
        if (!rec) return;
        const _SKILL_INFO* learned = g_MyInfoState.FindSkill(id);
        if (!learned) return;
        // time refers to the slot's entry in the icon time array, so assigning it restarts the
        // countdown. RunBar comes here only once the old time has run out.
        time = Steps(TableEntry(rec, base, learned->cLevel));
    }

    // The clock is a local of UpdateBuffTimers, so the stage outlives this reference.
    MyStage& m_stage;
    // Skill 3 of list 0, the kFlagB ids of list 2 and the kFlagC ids of list 5. Any one of them
    // being active suspends the upkeep of skill 1.
    bool m_bFlagA = false, m_bFlagB = false, m_bFlagC = false;
};

}  // namespace

// Advances everything by exactly one step. Durations are turned into steps at 40 to the second, so
// calling this at another rate would stretch or shorten each of them.
void MyStage::UpdateBuffTimers() {
    NoteStep("UpdateBuffTimers");
    // Upkeep1 uses the player without a check of its own, so this test has to come before the
    // clock runs.
    if (!m_bLoaded || !g_pProject || !g_pProject->GetMap() || !m_pMyPlayer) return;
    BuffClock clock(*this);
    clock.RunList(0, kList0);
    clock.RunList(1, kList1);
    clock.RunList(2, kList2);
    clock.RunList(3, kList3);
    clock.RunList(5, kList5);
    clock.RunList(6, kList6);
    // The bars follow these lists, so icons of skills that have just ended are already taken off
    // through RemoveIcons before the remaining ones are counted.
    clock.RunBar(true);
    clock.RunBar(false);
    // List 4 runs after the bars, so the icon of a skill ending here has still had its turn in
    // this step's bar pass.
    clock.RunList(4, kList4);
    // Outside this form the four lists are not run at all, so their cooldowns stand still here
    // along with their timed states.
    if (m_pMyPlayer->m_bMusaForm) {
        clock.RunList(7, kList7);
        clock.RunList(8, kList8);
        clock.RunList(9, kList9);
        clock.RunList(10, kList10);
    }
}
