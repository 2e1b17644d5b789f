// The monsters' attack and death sounds by kind. Each sound is a file of sound/Mob_Effect named
// after the monster's model: the kind's middle three digits, with the sub-model after an
// underscore when it is above 1 (1005803: "58_3"); then "_Attack.wav" for a single attack sound,
// "_Attack1.wav" and "_Attack2.wav" for two, "_Death.wav" for a death. The rows that differ from
// the rule, and the shared files and slots, are listed after the keys.
#include <algorithm>
#include <string>
#include <vector>

#include "protocol/MonsterAction.h"

using namespace monster_action;

namespace {

// Attack sounds: one sound for every attack number.
constexpr KindSpan kOneSound[] = {
    1000028, 1000301, 1000501, 1000701, 1001201, 1001301, 1001401, 1001501, 1001502, 1001801, 1001901, 1002201,
    1002301, 1002302, 1002401, 1002701, 1002702, 1002801, 1003001, 1003401, 1003402, 1003501, {1003601, 1003603},
    1003901, 1004001, 1004201, 1004301, 1004302, 1004601, 1004701, 1004801, 1004901, 1004902, 1005001, 1005002,
    1005301, 1005302, 1005501, 1005502, 1005801, 1005901, 1006001, 1006002, 1006101, 1006201, 1006401, 1006601,
    {1007001, 1007009}, 1007101, 1007102, 1007501, 1013004, 1013901, 1014101, 1014502, 1014603, 1014702, 1014703,
    1014804, 1014902, 1014904, 1015008, 1015013, 1015015, {1015021, 1015023}, 1015025, 1015026, 1015032, 1015033,
    1015102, 1015103, {1018512, 1018518}, {1018521, 1018523}, 1060011, 1060036, 1060037, 1060041, 1060042, 1099001
};
// Attack sounds: one for attack 1, one for attack 2, none for the others.
constexpr KindSpan kTwoSounds[] = {
    1000703, 1001101, 1001402, 1002901, 1003002, 1003003, 1003301, 1004002, 1004003, 1004111, 1005802, {1006003,
    1006012}, 1008101, 1008102, 1008401, 1008701, 1009001, 1009002, 1009301, 1009701, 1009702, 1010101, 1010401,
    1010901, 1010902, {1011001, 1011005}, 1011201, 1011401, 1011801, 1011901, 1012001, 1012002, 1012201, 1012301,
    1012401, 1013001, 1013002, 1013103, 1013201, 1013601, 1013701, 1014102, 1014103, 1014201, 1014203, 1014204,
    {1014301, 1014303}, 1014401, 1014403, 1014501, 1014503, 1014601, 1014602, 1014701, 1014704, 1014801, 1014803,
    1014901, 1014903, 1014905, 1015001, 1015002, 1015201, 1015401, 1015601, 1015801, 1016002, 1016003, 1016101,
    1016701, 1017601, 1018504, 1074501, 1075501, 1085001, 1099401, 1099601
};
// Attack sounds: one for attack 1, another for every other attack number.
constexpr KindSpan kFirstAndOther[] = {
    {1005803, 1005805}, 1017101, 1017102, 1017301, 1017302, 1017401, 1017402, 1017501, 1017502, 1017901, 1018001,
    {1018101, 1018103}, {1018201, 1018203}, {1018301, 1018303}, {1018401, 1018403}, {1018501, 1018503}, 1018601,
    1018602, 1018701, 1018702, 1019002, 1019301, 1019401
};
// Death sounds.
constexpr KindSpan kDeathKinds[] = {
    {1000025, 1000028}, 1000101, 1000401, 1000501, 1000601, {1000701, 1000703}, 1000801, 1000901, 1001001, 1001301,
    1001401, 1001402, 1001701, 1001702, 1001901, 1002001, 1002101, 1002201, 1002301, 1002302, 1002401, 1002501,
    1002502, 1002601, 1002701, 1002702, 1002801, 1003003, 1003101, 1003201, 1003202, 1003301, 1003401, 1003402,
    1003501, {1003601, 1003603}, 1003701, 1003801, 1003802, 1003901, {1004001, 1004003}, 1004301, 1004302, 1004601,
    1004701, 1004801, 1005002, 1005101, 1005201, 1005301, 1005302, 1005401, 1005701, 1005702, 1005801, 1005802,
    1005901, 1006001, 1006002, 1006012, 1006101, 1006201, 1006401, 1006701, 1006801, 1006901, 1007102, 1007201,
    1007401, 1007501, 1007701, 1007801, 1007802, 1008001, 1008101, 1008102, 1008201, 1008202, 1008301, 1008401,
    1008501, 1008901, 1009001, 1009002, 1009101, 1009201, 1009301, 1009501, 1009502, 1009701, 1009702, 1009901,
    1009902, 1010001, 1010003, {1010021, 1010024}, 1010101, 1010203, 1010204, 1010401, 1010901, 1010902, {1011001,
    1011005}, 1011201, 1011601, 1011801, 1011901, 1012001, 1012002, 1012101, 1012501, {1013001, 1013003}, 1013201,
    1013202, {1013301, 1013303}, 1013401, 1013501, {1014001, 1014003}, {1014101, 1014103}, 1014201, 1014203,
    1014204, {1014301, 1014303}, 1014401, 1014403, {1014501, 1014503}, {1014601, 1014604}, {1014701, 1014704},
    1014801, 1014803, 1014804, {1014901, 1014905}, {1015001, 1015003}, 1015007, 1015008, 1015102, 1015103, 1015201,
    1015401, 1015601, 1015801, 1016002, 1016003, 1016005, 1016101, 1016701, 1016801, 1017002, 1017101, 1017102,
    1017301, 1017302, 1017401, 1017402, 1017501, 1017502, 1017601, 1017701, 1017801, 1017802, 1018001, {1018101,
    1018103}, {1018201, 1018203}, {1018301, 1018303}, {1018401, 1018403}, {1018501, 1018504}, 1018512, 1018521,
    1018601, 1018602, 1018701, 1018702, 1019002, 1019301, 1019401, {1060005, 1060010}, 1060017, 1060019, 1060022,
    {1060071, 1060073}, 1074501, 1075501, 1085001, {1090039, 1090044}, 1099001, 1099301, 1099401, 1099601, 1099801,
    1099802
};

// Slots of the rows the rule names: the attack rows from 4200 on, the death rows from 4700 on.
constexpr int kFirstAttackSlot = 4200, kFirstDeathSlot = 4700;
const std::u16string kFolder = u"sound/Mob_Effect/";

std::u16string Number(int v) {
    std::u16string out;
    do {
        out.insert(out.begin(), static_cast<char16_t>(u'0' + v % 10));
        v /= 10;
    } while (v > 0);
    return out;
}

std::u16string Model(int32_t kind) {
    const int model = (kind / 100) % 1000, sub = kind % 100;
    std::u16string name = (model < 10 ? u"0" : u"") + Number(model);
    if (sub > 1) name += u"_" + Number(sub);
    return name;
}

// One row: a kind's sounds for the attack numbers 1-10 (index 0 unused); an empty path is none.
struct Row {
    int32_t kind;
    int slot[11] = {};
    std::u16string path[11];
    MonsterSound sound[11] = {};
};

struct Table {
    std::vector<Row> rows;
    Row& Add(int32_t kind) {
        rows.push_back(Row{});
        rows.back().kind = kind;
        return rows.back();
    }
    // While the table is built, rows are found by a walk; once finished, by the sorted order.
    Row* FindUnsorted(int32_t kind) {
        for (Row& r : rows)
            if (r.kind == kind) return &r;
        return nullptr;
    }
    const Row* Find(int32_t kind) const {
        const auto it =
            std::lower_bound(rows.begin(), rows.end(), kind, [](const Row& r, int32_t k) { return r.kind < k; });
        return it != rows.end() && it->kind == kind ? &*it : nullptr;
    }
    void Set(int32_t kind, int from, int to, int slot, const std::u16string& file) {
        Row* r = FindUnsorted(kind);
        if (!r) r = &Add(kind);
        for (int n = from; n <= to; ++n) r->slot[n] = slot, r->path[n] = kFolder + file;
    }
    void Finish() {
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.kind < b.kind; });
        for (Row& r : rows)
            for (int n = 0; n <= 10; ++n) r.sound[n] = {r.slot[n], r.path[n].c_str()};
    }
};

template <size_t N>
void ForEachKind(const KindSpan (&spans)[N], auto&& f) {
    for (const KindSpan& s : spans)
        for (int32_t k = s.lo; k <= s.hi; ++k) f(k);
}

Table BuildAttackTable() {
    Table t;
    int slot = kFirstAttackSlot;
    ForEachKind(kOneSound, [&](int32_t k) { t.Set(k, 1, 10, slot++, Model(k) + u"_Attack.wav"); });
    ForEachKind(kTwoSounds, [&](int32_t k) {
        t.Set(k, 1, 1, slot++, Model(k) + u"_Attack1.wav");
        t.Set(k, 2, 2, slot++, Model(k) + u"_Attack2.wav");
    });
    ForEachKind(kFirstAndOther, [&](int32_t k) {
        t.Set(k, 1, 1, slot++, Model(k) + u"_Attack1.wav");
        t.Set(k, 2, 10, slot++, Model(k) + u"_Attack2.wav");
    });
    // The rows that differ from the rule, with the files and slots kinds share.
    t.Set(1000301, 1, 10, 200, u"03_Attack.wav");
    t.Set(1000028, 1, 10, 212, u"30_Attack.wav");
    t.Set(1003001, 1, 10, 212, u"30_Attack.wav");
    for (int32_t k : {1001101, 1004111, 1012201}) {
        t.Set(k, 1, 1, 1027, u"41_Attack1.wav");
        t.Set(k, 2, 2, 1028, u"41_Attack2.wav");
    }
    t.Set(1006005, 1, 2, 791, u"60_attack3.wav");
    t.Set(1005803, 1, 1, 1113, u"58_3_Attack1.wav");
    t.Set(1005803, 2, 10, 1114, u"58_3_Attack2.wav");
    t.Set(1005301, 1, 10, 253, u"53_Attack.wav");
    t.Set(1005302, 1, 10, 1029, u"53_Attack.wav");
    t.Set(1018512, 1, 10, 1172, u"185_12_Death.wav");
    t.Set(1018517, 1, 10, 1172, u"185_17_Attack.wav");
    t.Set(1018518, 1, 10, 1173, u"ES_AncientDragonFaint.wav");
    t.Set(1018521, 1, 10, 1173, u"185_21_Attack.wav");
    // The bosses whose attack sound is also heard everywhere start it a second time in view.
    t.Set(1013004, 1, 10, 1101, u"130_3_Attack1.wav");
    t.Set(1060041, 1, 10, 1102, u"60_41_Attack1.wav");
    t.Set(1060042, 1, 10, 1102, u"60_41_Attack1.wav");
    // These kinds give each of their numbered attacks a sound of its own.
    for (int32_t k : {1010001, 1015003})
        for (int n = 3; n <= 9; ++n) t.Set(k, n, n, 1035 + n, u"100_Attack" + Number(n - 2) + u".wav");
    for (int n = 3; n <= 5; ++n) t.Set(1015004, n, n, 1059 + n, u"102_1_Attack" + Number(n - 2) + u".wav");
    const char16_t* const k1015006[] = {u"102_2_Attack1.wav", u"102_2_Attack2.wav", u"102_2_Attack3.wav",
                                        u"102_1_Attack2.wav", u"102_2_Attack5.wav"};
    for (int n = 3; n <= 7; ++n) t.Set(1015006, n, n, 1062 + n, k1015006[n - 3]);
    t.Set(1013003, 3, 4, 1095, u"130_2_Attack1.wav");
    for (int n = 6; n <= 10; ++n) t.Set(1013003, n, n, 1090 + n, u"130_2_Attack" + Number(n - 4) + u".wav");
    t.Finish();
    return t;
}

// Death rows use index 1 for record kind 9 and index 2 for record kind 13.
Table BuildDeathTable() {
    Table t;
    int slot = kFirstDeathSlot;
    ForEachKind(kDeathKinds, [&](int32_t k) { t.Set(k, 1, 2, slot++, Model(k) + u"_Death.wav"); });
    t.Set(1006901, 1, 1, 959, u"69_Death1.wav");
    t.Set(1006901, 2, 2, 960, u"69_Death2.wav");
    for (int32_t k : {1010203, 1015007}) {
        t.Set(k, 1, 1, 984, u"102_3_Death1.wav");
        t.Set(k, 2, 2, 985, u"102_3_Death2.wav");
    }
    t.Set(1000025, 1, 2, 300, u"01_Death.wav");
    t.Set(1010023, 1, 2, 969, u"01_Death.wav");
    t.Set(1000026, 1, 2, 373, u"E_death01.wav");
    t.Set(1000501, 1, 2, 303, u"05_Death.wav");
    t.Set(1001901, 1, 2, 303, u"05_Death.wav");
    t.Set(1010001, 1, 2, 966, u"100_Death.wav");
    t.Set(1015003, 1, 2, 966, u"100_Death.wav");
    t.Set(1010003, 1, 2, 378, u"201_Death.wav");
    t.Set(1013003, 1, 2, 997, u"130_2_Death.wav");
    t.Set(1015008, 1, 2, 961, u"70_2_Death.wav");
    t.Set(1016005, 1, 2, 4015, u"160_5_Death.wav");
    t.Set(1060071, 1, 2, 4016, u"160_4_Death.wav");
    for (int32_t k : {1018503, 1018504, 1018512, 1018521}) t.Set(k, 1, 2, 4024, Model(k) + u"_Death.wav");
    t.Finish();
    return t;
}

const MonsterSound* At(const Table& t, int32_t kind, int index) {
    const Row* r = t.Find(kind);
    return r && index >= 1 && index <= 10 && !r->path[index].empty() ? &r->sound[index] : nullptr;
}

}  // namespace

const MonsterSound* monster_action::FindAttackSound(int32_t kind, int attackNo) {
    static Table table = BuildAttackTable();
    return At(table, kind, attackNo);
}

const MonsterSound* monster_action::FindDeathSound(int32_t kind, int recordKind) {
    static Table table = BuildDeathTable();
    if (recordKind != 9 && recordKind != 13) return nullptr;
    return At(table, kind, recordKind == 9 ? 1 : 2);
}
