// The sound table of the skill-effect kinds, one table for both creators: the kinds other
// players' effects leave silent and the kinds they play plainly are told apart by rule.
#include "game/SkillEffectSounds.h"

#include <algorithm>
#include <vector>

namespace {

// One row stands for the kinds first, first + step and so on up to last, all with the same slot
// and file. {1501, 1513, 3} gives 1501, 1504, 1507, 1510 and 1513; the rows starting at 1502 and
// 1503 fill the gaps between them.
struct SoundRange {
    int first, last, step, slot;
    const char16_t* file;
};
// The creator of the local player's effects plays this same file in slot 900 for odd kinds from
// 10001, so path and slot have to be changed in both places.
constexpr const char16_t* kBow = u"sound/Cha_Effect/Cha_bow.wav";
// The order of rows is free, because SoundTables sorts after expanding them. No kind may fall into
// two rows, though: the lookup returns a single row, and std::sort does not keep equal kinds in
// their order here. Rows that share a slot also share the file.
constexpr SoundRange kRanges[] = {
    {1001, 1001, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},     {1021, 1021, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},
    {1061, 1061, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},     {1071, 1071, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},
    {1212, 1212, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},     {1220, 1220, 1, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},
    {1501, 1513, 3, 2, u"sound/Cha_Effect/Cha_MJ_width.wav"},     {1002, 1002, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},
    {1022, 1022, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},    {1062, 1062, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},
    {1072, 1072, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},    {1210, 1210, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},
    {1217, 1217, 1, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},    {1502, 1514, 3, 1, u"sound/Cha_Effect/Cha_MJ_length.wav"},
    {1003, 1003, 1, 0, u"sound/Cha_Effect/Cha_MJ_pierce.wav"},    {1023, 1023, 1, 0, u"sound/Cha_Effect/Cha_MJ_pierce.wav"},
    {1063, 1063, 1, 0, u"sound/Cha_Effect/Cha_MJ_pierce.wav"},    {1073, 1073, 1, 0, u"sound/Cha_Effect/Cha_MJ_pierce.wav"},
    {1503, 1515, 3, 0, u"sound/Cha_Effect/Cha_MJ_pierce.wav"},    {1031, 1031, 1, 4, u"sound/Cha_Effect/Cha_JA_width.wav"},
    {1516, 1524, 2, 4, u"sound/Cha_Effect/Cha_JA_width.wav"},     {1032, 1032, 1, 3, u"sound/Cha_Effect/Cha_JA_length.wav"},
    {1517, 1525, 2, 3, u"sound/Cha_Effect/Cha_JA_length.wav"},    {1041, 1041, 1, 7, u"sound/Cha_Effect/Cha_DJ_width.wav"},
    {1042, 1042, 1, 6, u"sound/Cha_Effect/Cha_DJ_length.wav"},    {1043, 1043, 1, 5, u"sound/Cha_Effect/Cha_DJ_pierce.wav"},
    {1112, 1112, 1, 900, kBow},                                   {1121, 1134, 1, 900, kBow},
    {1160, 1162, 1, 900, kBow},                                   {1166, 1166, 1, 900, kBow},
    {1170, 1196, 2, 900, kBow},                                   {1200, 1200, 1, 900, kBow},
    {1526, 1530, 1, 900, kBow},                                   {1201, 1201, 1, 13, u"sound/Cha_Effect/Cha_swishhand.wav"},
    {1999, 1999, 1, 13, u"sound/Cha_Effect/Cha_swishhand.wav"},   {1202, 1202, 1, 100, u"sound/Skill_Effect/Skill_M_1.wav"},
    {1207, 1207, 1, 108, u"sound/Skill_Effect/Skill_J_1.wav"},    {1211, 1211, 1, 116, u"sound/Skill_Effect/Skill_D_1.wav"},
    {1228, 1229, 1, 22, u"sound/Cha_Effect/DragonTwister.wav"},   {1343, 1343, 1, 22, u"sound/Cha_Effect/DragonTwister.wav"},
    {1231, 1231, 1, 600, u"sound/Skill_Effect/Skill_2M_1.wav"},   {1319, 1319, 1, 95, u"sound/Cha_Effect/hwanmaattack1.wav"},
    {1320, 1320, 1, 96, u"sound/Cha_Effect/hwanmaattack2.wav"},   {1321, 1321, 1, 97, u"sound/Cha_Effect/hwanmaattack3.wav"},
    {1322, 1322, 1, 673, u"sound/Cha_Effect/Dragonfire.wav"},     {1769, 1769, 1, 673, u"sound/Cha_Effect/Dragonfire.wav"},
    {1742, 1742, 1, 1543, u"sound/Skill_Effect/Skill_CS3_2.wav"}, {1771, 1771, 1, 1560, u"sound/Skill_Effect/Skill_CS3_2.wav"},
    {1940, 1940, 1, 1666, u"sound/Skill_Effect/Skill_BK_1.wav"},  {1960, 1960, 1, 1683, u"sound/Skill_Effect/Skill_BK3_1.wav"},
    {1962, 1964, 1, 1685, u"sound/Skill_Effect/Skill_BK3_2.wav"}, {1966, 1966, 1, 1687, u"sound/Skill_Effect/Skill_BK4_1.wav"},
};

// Both ends count as inside.
bool SkillEffectSoundsIn(int k, int a, int b) { return k >= a && k <= b; }

// The kinds another player's effect plays no sound for.
bool SilentForOthers(int k) {
    // Such a kind gets no row at all in the others table, so its lookup gives null and the creator
    // plays nothing. 1180 is silent as an even kind within 1170-1196, yet the local player still
    // hears it.
    return SkillEffectSoundsIn(k, 1071, 1073) || SkillEffectSoundsIn(k, 1160, 1162) || k == 1166 || (SkillEffectSoundsIn(k, 1170, 1196) && k % 2 == 0) || k == 1200 ||
           k == 1737 || SkillEffectSoundsIn(k, 1739, 1740) || k == 1742 || SkillEffectSoundsIn(k, 1744, 1745) || k == 1748 || SkillEffectSoundsIn(k, 1750, 1751) ||
           k == 1837;
}

// The kinds another player's effect plays plainly instead of in the world.
bool PlainForOthers(int k) {
    // A match clears the positional flag of the row. 1121 matches and is played without a
    // position, while 1001 does not and is played from the effect's place. The silent rule is
    // applied first, so a kind matching both would stay silent.
    return k == 1112 || SkillEffectSoundsIn(k, 1121, 1134) || SkillEffectSoundsIn(k, 1400, 1402) || SkillEffectSoundsIn(k, 1404, 1408) || k == 1420 || k == 1422 ||
           SkillEffectSoundsIn(k, 1424, 1425) || SkillEffectSoundsIn(k, 1427, 1432) || SkillEffectSoundsIn(k, 1454, 1456) || SkillEffectSoundsIn(k, 1526, 1530) || SkillEffectSoundsIn(k, 1940, 1946) ||
           SkillEffectSoundsIn(k, 1950, 1966);
}

// Expands the ranges into one sorted vector for each kind of caster, so a lookup needs no rule
// checks of its own.
struct SoundTables {
    std::vector<SkillEffectSound> mine, others;
    SoundTables() {
        for (const SoundRange& r : kRanges)
            for (int k = r.first; k <= r.last; k += r.step) {
                // The local player's creator never reads the positional flag, so it is simply
                // false.
                mine.push_back({k, r.slot, r.file, false});
                if (!SilentForOthers(k)) others.push_back({k, r.slot, r.file, !PlainForOthers(k)});
            }
        // The lookup's binary search compares by kind as well; a different sort order here would
        // make it miss rows.
        const auto byKind = [](const SkillEffectSound& a, const SkillEffectSound& b) { return a.kind < b.kind; };
        std::sort(mine.begin(), mine.end(), byKind);
        std::sort(others.begin(), others.end(), byKind);
    }
};

// Built on the first call and kept until the program ends. Nothing changes the vectors afterwards,
// so pointers to their rows stay valid.
const SoundTables& Tables() {
    static const SoundTables t;
    return t;
}

}  // namespace

// The pointer refers to a row inside the shared table, so the caller must not free it. For 1742
// the local player gets slot 1543 and another player null.
const SkillEffectSound* FindSkillEffectSound(int kind, bool mine) {
    const std::vector<SkillEffectSound>& t = mine ? Tables().mine : Tables().others;
    // The search stops at the first kind not below the wanted one, which may be a different kind:
    // 1004 lands on 1021. The equality test turns that, and running off the end, into null.
    auto it = std::lower_bound(t.begin(), t.end(), kind, [](const SkillEffectSound& a, int k) { return a.kind < k; });
    return it != t.end() && it->kind == kind ? &*it : nullptr;
}
