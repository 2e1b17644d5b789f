/*
 * Adjusts a skill effect according to the caster's main kind: place, facing, fade, ranges, hit
 * extras and, for some kinds, companion effects. AdjustSkillEffect gets an entry number from a
 * KindIndex; the number selects the default fade, a table row carried out by ApplySimple, or a
 * function written for the kind. Copies of other players' casts use a second index in which remote
 * entries replace local ones. Some entries also write the caster's main kind or the link target
 * globals, so a call can reach beyond the effect it is given.
 */
#include "objects/EffectKindAdjust.h"

#include <array>
#include <cstdlib>

#include "data/M000011Tbl.h"
#include "objects/MyPlayerFrameCaster.h"
#include "objects/jObject_Effect.h"

using namespace framefx;

// The first target of the latest cast whose row has kLinkA. Other rows leave it alone, so it can
// outlast the cast that set it.
int g_nLinkTargetA = -1;
int g_nLinkTargetB = -1;

namespace {

// Both ends are included, which makes 2753 - 1231 + 1 = 1523 index cells. KindIndex drops listed
// kinds outside them without a sign, so a new row beyond either end needs the bound moved as well.
constexpr int kFirstKind = 1231, kLastKind = 2753;

// --- the kinds whose cells do not depend on one another -----------------------------------------

enum class Status : uint8_t { None, Code, CodeRow3, CodeRow3Above, Code61303 };

// Bits combined in Simple::ops. ApplySimple tests them in its own order, not by bit value, which
// matters when two of them write the same field, as kStill and kRemain30 do with the ranges.
enum Op : uint32_t {
    kScale = 1u << 0,       // SetScale(scale)
    kFaceRight = 1u << 1,   // E.SetDirection(1)
    kAction = 1u << 2,      // E.ChangeAction(act)
    kClearMain = 1u << 3,   // the caster's main kind := 0
    kRangeS50 = 1u << 4,    // both ranges := s x 50
    kStill = 1u << 5,       // both ranges 0, speed 0
    kSpeedRow4 = 1u << 6,   // speed := row 4 at L (with a record)
    kLinkA = 1u << 7,       // target count, attach kind and own id, link target A := t0
    kLinkB = 1u << 8,       // the same with link target B
    kAlpha255 = 1u << 9,    // alpha := 255
    kAttachKind = 1u << 10, // attach kind := the target kind
    kAttachOwn = 1u << 11,  // attach kind := the target kind, attach id := own id
    kCount = 1u << 12,      // target count
    kStampOp = 1u << 13,    // skill id and level, target count
    kCopy = 1u << 14,       // the skill target copy
    kRemain30 = 1u << 15,   // remaining range := 30
    kLocalId = 1u << 16,    // the link attaches to the local player's id, not the caster's
    kStillLeft = 1u << 17,  // remaining range 0 (the total kept), speed 0
};

// One table row: which kinds it serves and what it does to the effect. The builder methods return
// changed copies, so a chain such as At(5, 0).Off() makes a row in one expression. A part that is
// not asked for leaves the effect's own value as it is, rather than setting a default.
struct Simple {
    const char* kinds;  // "a,b,c-d": single kinds and ranges
    bool pos = false, posFacing = true;
    int16_t dx = 0, dy = 0;
    bool turn = false;
    bool fade = false;
    uint8_t fadeFlag = 0;
    float fadeStep = 0.0f;
    Status status = Status::None;
    uint32_t ops = 0;
    float scale = 1.0f;
    int8_t act = 0;

    explicit Simple(const char* k) : kinds(k) {}
    // The x offset follows the caster's facing: At(40, 0) with facing -1 places the effect at X -
    // 40. AtPlain(20, 0) gives X + 20 for either facing.
    Simple At(int x, int y) const { return Pos(x, y, true); }
    Simple AtPlain(int x, int y) const { return Pos(x, y, false); }
    Simple Turn() const {
        Simple s = *this;
        s.turn = true;
        return s;
    }
    // Not the same as leaving the fade out: Off writes flag 0 and step 0, while a row without a
    // fade call keeps what the effect has.
    Simple Off() const { return FadeRaw(0, 0.0f); }
    Simple FadeBy(float v) const { return FadeRaw(1, v); }
    // Takes flag and step apart for pairs that Off and FadeBy cannot give, such as flag 0 with
    // step 10.
    Simple FadeRaw(uint8_t flag, float v) const {
        Simple s = *this;
        s.fade = true;
        s.fadeFlag = flag;
        s.fadeStep = v;
        return s;
    }
    Simple Is(Status st) const {
        Simple s = *this;
        s.status = st;
        return s;
    }
    // Adds to the bits already set, so Do, Scale and Act can be chained in any order. The other
    // builders replace their values, and the last call counts.
    Simple Do(uint32_t op) const {
        Simple s = *this;
        s.ops |= op;
        return s;
    }
    // The value is used just when its bit is set, so both are set together here; the same goes for
    // Act.
    Simple Scale(float v) const {
        Simple s = Do(kScale);
        s.scale = v;
        return s;
    }
    Simple Act(int a) const {
        Simple s = Do(kAction);
        s.act = static_cast<int8_t>(a);
        return s;
    }

private:
    Simple Pos(int x, int y, bool facing) const {
        Simple s = *this;
        s.pos = true;
        s.posFacing = facing;
        s.dx = static_cast<int16_t>(x);
        s.dy = static_cast<int16_t>(y);
        return s;
    }
};

// Rows are found through the text of kinds, so their order is free as long as no kind is repeated.
// A kind listed twice takes the later row, and one that is also in kSpecial takes the special
// entry, because KindIndex writes that table afterwards.
const Simple kSimple[] = {
    Simple("1233,1235,1238,1240,1244,1249,1252,1275,1282,1298,1299,1301,1303,1305-1309,1326,1334,1335,1338-1340,"
           "1401,1402,1407,1408,1420,1421,1423-1428,1430-1432,1450,1451,1453-1455,1558,1559,1566,1575-1578,1586,"
           "1592,1596,1598,1722,1723,1727,1745,1766,1801,1803,1805,1808,1811,1817,1819,1822,1875,1877,1928,1957,"
           "2518,2519,2685")
        .Off(),
    Simple("1258,1260,1261,1264,1269").Off().Scale(2.0f),
    Simple("1259,1262").Off().Scale(1.65f),
    Simple("1284").Off().Do(kFaceRight),
    Simple("1295").At(0, -25).Off().Scale(2.0f),
    Simple("1302,1953,1954").At(5, 0).Off(),
    Simple("1311").Off().Act(1),
    Simple("1312").At(0, -47).Off().Scale(2.0f).Act(1),
    Simple("1318").At(-20, 25).Off().Scale(2.0f),
    Simple("1422").Off().Do(kClearMain),
    Simple("1544,1809").At(40, 0),
    Simple("1554,1556,1560,1564,1571").Do(kRangeS50),
    Simple("1574").FadeBy(-10.0f),
    Simple("1739").FadeBy(-5.0f).Is(Status::Code),
    Simple("1741").At(0, 10).FadeRaw(0, 10.0f).Is(Status::Code).Act(1),
    Simple("1742").At(50, -30).FadeRaw(0, 10.0f).Is(Status::Code),
    Simple("1744,1746,1750,1828,1831,1834,1836,1839,1842,1845,1849,1855").Off().Is(Status::Code),
    Simple("1755,1756,1767,1768,2530-2536,2631,2634,2641,2648,2661-2663,2703,2714,2725,2729,2741-2744,2752,2753")
        .Turn()
        .Off(),
    Simple("1771").At(0, -20),
    Simple("1772").At(150, -30),
    Simple("1773,1837,1841,1843,2614,2620-2622,2649,2652,2654,2656,2668").Turn(),
    Simple("1774").At(150, 0),
    Simple("1823,1824,1838,1850,1851").At(0, 0).Is(Status::Code).Do(kLinkA | kLocalId),
    Simple("1825-1827,1852-1854").FadeBy(5.0f).Is(Status::Code),
    Simple("1829").At(0, -30).Is(Status::Code).Do(kLinkA | kLocalId),
    Simple("1832,1840,1858").Turn().Off().Is(Status::Code),
    Simple("1833").At(40, -30).FadeBy(-5.0f).Is(Status::Code).Do(kAlpha255),
    Simple("1835,1844,1847").At(0, -40).Off().Is(Status::Code).Do(kSpeedRow4),
    Simple("1863").FadeBy(5.0f).Is(Status::CodeRow3Above),
    Simple("1872").At(50, -30).FadeBy(5.0f).Is(Status::CodeRow3Above),
    Simple("1873,1881").At(30, 20).FadeBy(5.0f),
    Simple("1874").At(-10, 20).FadeBy(5.0f).Is(Status::CodeRow3Above),
    Simple("1876").At(-10, 0).FadeBy(5.0f),
    Simple("1883,1886").At(10, 0).FadeBy(5.0f),
    Simple("1891").Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1892").Turn().FadeBy(5.0f).Is(Status::Code61303),
    Simple("1895,1896,1909").At(0, 0).Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1897").At(-80, -40).FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1904-1906").Turn().Do(kAttachKind),
    Simple("1907,1912").At(250, 0).Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1910").At(-30, 60).Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1913").At(70, 0).Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1914").At(70, 50).Turn().FadeBy(5.0f).Is(Status::CodeRow3),
    Simple("1915").At(0, -30).Turn().FadeBy(5.0f),
    Simple("1924").At(30, 0).Turn().FadeBy(5.0f),
    Simple("1926,1956,2670").Turn().FadeBy(5.0f),
    Simple("1931").At(30, -30).Turn().FadeBy(5.0f),
    Simple("1933").At(100, 10).Turn().FadeBy(5.0f),
    Simple("1939").At(20, -20).Turn().FadeBy(5.0f),
    Simple("1940").At(10, 0).Turn().FadeBy(5.0f),
    Simple("1944").At(0, -10).Turn().FadeBy(-0.5f),
    Simple("1945").At(10, -10).Turn().FadeBy(-0.5f).Do(kCount),
    Simple("1950,2681").At(0, 0).Turn().FadeRaw(1, 0.0f).Do(kCount),
    Simple("2570,2571").Off().Do(kStill),
    Simple("2572-2575,2582,2584,2586,2587").Off().Do(kAttachKind),
    Simple("2588-2594,2598").At(0, 0).Turn().Off().Do(kAttachOwn),
    Simple("2596").At(0, 0).Do(kLinkA),
    Simple("2597").At(0, 0).Do(kLinkB),
    Simple("2629").Turn().Off().Do(kRemain30),
    Simple("2638").Turn().FadeBy(80.0f).Do(kCopy),
    Simple("2653,2655").At(40, -50).Turn().Is(Status::Code),
    Simple("2665").Turn().Off().Do(kStampOp | kCopy),
    Simple("2666,2667,2675").FadeBy(5.0f),
    Simple("2672,2683,2686-2690").At(0, 0).Turn().FadeBy(5.0f),
    Simple("2673").AtPlain(20, 0).Turn().FadeBy(5.0f),
    Simple("2674").AtPlain(30, -50).Turn().FadeBy(5.0f),
    Simple("2680").At(-50, -30).Turn().FadeBy(5.0f),
    Simple("2682").At(-20, 0).Turn().FadeBy(5.0f),
};

// Where another player's copy of a cast adjusts its main effect otherwise; these rows take the
// place of the kinds' rows above.
const Simple kRemoteSimple[] = {
    Simple("1324").Off().Scale(2.0f),
    Simple("1838").At(0, -30).Is(Status::Code).Do(kLinkA | kLocalId),
    Simple("2570,2571").Off().Do(kStillLeft),
    Simple("2682").At(10, -10).Turn().FadeBy(5.0f),
    Simple("2687").At(0, -50).Turn().FadeBy(5.0f),
};
// Kinds that only take the default fade on a copy.
constexpr const char* kRemoteDefault = "1771,1773,1904-1906";

// The record flag and, where the status says so, the value of row 3 from the record of a skill.
void ApplyStatus(SkillCaster& c, jObject_Effect* e, Status status) {
    if (status == Status::None) return;
    // Code61303 reads the record of skill 61303 whatever skill was cast, but still at the caster's
    // level.
    const int skill = status == Status::Code61303 ? 61303 : c.skillId;
    uint8_t flag = 0;
    // Without a record the effect's hit fields stay as they were, including the value of row 3.
    if (!c.RecordFlag(skill, &flag)) return;
    e->m_byHitExtra = flag;
    if (status == Status::CodeRow3 || status == Status::Code61303)
        e->m_fHitExtraValue = Row(skill, 3, c.level);
    else if (status == Status::CodeRow3Above)
        e->m_fHitExtraValue = RowAbove(skill, 3, c.level);
    // This status also takes the hit count from the record. A row that added kCount would
    // overwrite it, since the ops run after the status.
    if (status == Status::Code61303)
        if (const SkillDataRec* rec = g_M000011Tbl.Find(skill)) e->m_byHitCount = static_cast<int8_t>(rec->byHitCount);
}

// Works in a fixed order: place, facing, fade, status, ops. Later steps win where they share a
// field, so kFaceRight overrides a turn and kCount overrides a hit count set by the status. Keep
// that order when adding an op.
void ApplySimple(SkillCaster& c, jObject_Effect* e, const Simple& s, const AdjustInputs& in) {
    // X 500, facing -1 and dx 40 give 460; dy is never mirrored.
    if (s.pos) Place(e, c.X + (s.posFacing ? c.f * s.dx : s.dx), c.Y + s.dy);
    if (s.turn) e->SetDirection(c.f);
    if (s.fade) Fade(e, s.fadeFlag, s.fadeStep);
    ApplyStatus(c, e, s.status);
    const uint32_t o = s.ops;
    if (o & kScale) e->SetScale(s.scale);
    if (o & kFaceRight) e->SetDirection(1);
    if (o & kAction) e->ChangeAction(s.act);
    // Clears the kind in the caster, not in the effect. The entry has been chosen by then, so this
    // row still runs to its end, but code that reads c.mainKind later sees 0.
    if (o & kClearMain) c.mainKind = 0;
    if (o & kRangeS50) Range(e, c.rangeStep * 50);
    if (o & kStill) {
        Range(e, 0);
        e->m_fSpeed = 0.0f;
    }
    // Without a record the effect keeps the speed it has.
    if ((o & kSpeedRow4) && HasRecord(c.skillId)) e->m_fSpeed = Row(c.skillId, 4, c.level);
    if (o & kStillLeft) {
        e->m_nParam1 = 0;
        e->m_fSpeed = 0.0f;
    }
    // kLocalId has no effect by itself: it just changes which id these three ops store. The id is
    // narrowed to 16 bits, so it has to fit an int16_t.
    if (o & (kLinkA | kLinkB | kAttachOwn)) {
        e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
        e->m_nTargetId = static_cast<int16_t>(o & kLocalId ? in.localId : in.ownId);
    }
    if (o & (kLinkA | kLinkB | kCount)) e->m_byHitCount = static_cast<int8_t>(c.targetCount);
    // The links have separate globals so that kinds 2596 and 2597 do not overwrite each other's
    // target.
    if (o & kLinkA) g_nLinkTargetA = c.T0();
    if (o & kLinkB) g_nLinkTargetB = c.T0();
    if (o & kAlpha255) e->m_fAlpha = 255.0f;
    if (o & kAttachKind) e->m_byTargetKind = static_cast<uint8_t>(c.targetKind);
    if (o & kStampOp) Stamp(c, e);
    if (o & kCopy) CopyTarget(c, e);
    if (o & kRemain30) e->m_nParam1 = 30;
}

// --- the kinds with follow-up objects or branches ---------------------------------------------------

void Record(SkillCaster& c, jObject_Effect* e) { ApplyStatus(c, e, Status::Code); }

// With faceRight false the child keeps the direction it already has; looping is turned off either
// way.
void Settle(jObject_Effect* child, double x, double y, bool faceRight = true) {
    child->SetPos(x, y);
    if (faceRight) child->SetDirection(1);
    child->SetLoop(false);
}

// A child of art k (and action 1) placed at (E.x + dx, E.y + dy), facing +1 and played once.
void ChildAbove(jObject_Effect* e, int k, double dx, double dy, float scale = 0.0f) {
    // The child may be null; the caller's changes to the main effect stand all the same.
    jObject_Effect* ch = Child(e, k, 1);
    if (!ch) return;
    Settle(ch, e->GetX() + dx, e->GetY() + dy);
    // A scale of 0 means that the child keeps its own, so it cannot be used to ask for a real
    // scale of 0.
    if (scale > 0.0f) ch->SetScale(scale);
}

// The offset follows the effect's own direction, not the caster's: an effect at (300, 400) with
// direction -1 gets its child at (260, 313).
void K1231(SkillCaster&, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    ChildAbove(e, 1231, 40.0 * e->GetDirection(), -87);
}
void K1236(SkillCaster&, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    ChildAbove(e, 1236, 87.0 * e->GetDirection(), -54);
}
void K1242(SkillCaster&, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    ChildAbove(e, 1242, 0, -87);
}
void K1251(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    Range(e, c.rangeStep);
    ChildAbove(e, 1251, 0, 0);
}
// Settles the child itself instead of calling ChildAbove, which has no way to pass the fourth
// argument given to Child here.
void K1263(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    e->SetScale(2.0f);
    Range(e, c.rangeStep);
    if (jObject_Effect* ch = Child(e, 1263, 1, 1263)) {
        Settle(ch, e->GetX(), e->GetY());
        ch->SetScale(2.0f);
    }
}
// The child goes 8 ahead along the effect's direction and, unlike most children here, is not
// turned to face right.
void K1277(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    e->SetScale(2.0f);
    FadeOff(e);
    Range(e, c.rangeStep);
    if (jObject_Effect* ch = Child(e, 1277, 1)) {
        Settle(ch, e->GetX() + 8.0 * e->GetDirection(), e->GetY(), false);
        ch->SetScale(2.0f);
    }
}
// The effect moves first because ChildAbove measures from its new place: from (100, 200) it goes
// to (109, 205), and with dy -117 the child stands at (109, 88).
void Lifted(jObject_Effect* e, int k, double dx, double dy) {
    FadeOff(e);
    e->SetScale(2.0f);
    Place(e, e->GetX() + 9, e->GetY() + 5);
    ChildAbove(e, k, dx, dy, 2.0f);
}
void K1280(SkillCaster&, jObject_Effect* e, const AdjustInputs&) { Lifted(e, 1280, 0, -117); }
// The 13 is mirrored by the caster's facing, whereas the shift of 9 inside Lifted is the same for
// both facings.
void K1281(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) { Lifted(e, 1281, 13.0 * c.f, -127); }
// Both places are measured from the caster, so where the effect stood before does not matter. With
// X 500, Y 400 and facing 1 the effect goes to (528, 370) and the child to (508, 303).
void K1285(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    e->SetScale(2.0f);
    Place(e, c.X + c.f * 28, c.Y - 30);
    if (jObject_Effect* ch = Child(e, 1285, 1)) {
        Settle(ch, c.X + c.f * 8, c.Y - 97);
        ch->SetScale(2.0f);
    }
}
void K1290(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    CopyTarget(c, e);
    FadeOff(e);
    e->SetScale(2.0f);
    double o = 0.0;
    // When Follow returns false the effect moves 80 ahead, and o carries the same shift to the two
    // companions below. Otherwise o stays 0 and they stand at the caster's x, not at the effect's.
    if (!Follow(c, e)) {
        Place(e, e->GetX() + 80.0 * c.f, e->GetY());
        o = 80.0 * c.f;
    }
    if (jObject_Effect* ch = Child(e, 1292, 0)) {
        Settle(ch, c.X + o, c.Y);
        ch->SetScale(1.0f);
    }
    // The two companions are independent: failing to get the child does not stop this one from
    // being made.
    if (jObject_Effect* g = c.SkillEffect(1291, 0, true)) {
        Settle(g, c.X + o, c.Y - 177);
        g->SetScale(1.0f);
    }
}
// The same fallback as in K1290, 80 ahead when Follow returns false, but without companions.
void K1294(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    CopyTarget(c, e);
    FadeOff(e);
    e->SetScale(2.0f);
    if (!Follow(c, e)) Place(e, e->GetX() + 80.0 * c.f, e->GetY());
}
// Serves 1304 and 1314, so the child's kind is read from the effect. The child is not moved or
// turned here.
void K1304(SkillCaster&, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    if (jObject_Effect* ch = Child(e, e->m_nKind, 1, e->m_nKind)) ch->SetLoop(false);
}
// The effect goes 100 above the caster while the child stays at the caster's own point and keeps
// looping, which is why Settle is not used.
void K1310(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    Place(e, c.X, c.Y - 100);
    FadeOff(e);
    e->SetScale(2.0f);
    Range(e, 40);
    if (jObject_Effect* ch = Child(e, c.mainKind, 2)) {
        ch->SetPos(c.X, c.Y);
        ch->SetDirection(1);
        ch->SetLoop(true);
        ch->SetScale(2.0f);
    }
}
// The caster's action selects an even action for the effect; an action not listed leaves the
// current one in place.
void K1315(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    switch (c.action) {
    case 11: e->ChangeAction(0); break;
    case 12:
        e->ChangeAction(2);
        Place(e, c.X + c.f * 10, c.Y);
        break;
    case 23:
        e->ChangeAction(4);
        Place(e, c.X + c.f * 20, c.Y);
        break;
    case 27: e->ChangeAction(6); break;
    default: break;
    }
    // The child takes the action after the effect's, so the switch must run first: caster action
    // 12 gives 2 and 3, 23 gives 4 and 5, 27 gives 6 and 7.
    if (jObject_Effect* ch = Child(e, c.mainKind, e->GetAction() + 1)) {
        if (c.action == 27)
            Settle(ch, c.X + c.f * 50, c.Y - 150);
        else
            Settle(ch, c.X, c.Y);
    }
}

// An action of E chosen by the pair (caster's action, motion state); -1 for no change.
struct PairAction {
    int action, motion, to;
};
// Both values must match, and the first matching row ends the search. Without a match the effect
// keeps its action.
void ByPair(const SkillCaster& c, jObject_Effect* e, const PairAction* rows, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (rows[i].action == c.action && rows[i].motion == c.motionState) {
            e->ChangeAction(rows[i].to);
            return;
        }
}
// Caster action 12 in motion state 19 gives action 2. Here 12 takes the even actions and 11 the
// odd ones, the reverse of K1456.
void K1316(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    static constexpr PairAction kRows[] = {{12, 18, 0}, {11, 18, 1}, {12, 19, 2}, {11, 19, 3}};
    FadeOff(e);
    ByPair(c, e, kRows, std::size(kRows));
}
// Caster action 11 in motion state 30 gives action 4; motion states other than 26, 27 and 30
// change nothing but the fade.
void K1456(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    static constexpr PairAction kRows[] = {{11, 26, 0}, {12, 26, 1}, {11, 27, 2},
                                           {12, 27, 3}, {11, 30, 4}, {12, 30, 5}};
    FadeOff(e);
    ByPair(c, e, kRows, std::size(kRows));
}
// Leaves the fade alone and makes the effect stand still. A stack count of 3 gives level 3, while
// -1 and 256 both give 255.
void K1457(SkillCaster&, jObject_Effect* e, const AdjustInputs& in) {
    Range(e, 0);
    e->m_fSpeed = 0.0f;
    e->m_byElement = in.elementByte;
    // A count outside a byte is no stack level either.
    e->SetStackLevel(in.stackCount >= 0 && in.stackCount <= 255 ? static_cast<uint8_t>(in.stackCount) : 255);
}
void K1482(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    e->m_fSpeed = 5.0f;
    Range(e, 80);
    // The function serves 1482 and 1484, so the else case means 1484.
    const int k = e->m_nKind == 1482 ? 2566 : 2567;
    jObject_Effect* g = c.SkillEffect(k, 0, true);
    // The second way of making the companion is tried just when the first gives null; from here on
    // both are treated alike.
    if (!g) g = c.CharEffect(k, static_cast<int>(c.rawX), static_cast<int>(c.rawY), 0);
    if (!g) return;
    // The attack is set here because SkillEffect was given 0 for it, so the companion has the
    // caster's attack whichever call made it.
    g->m_nAttack = c.attack;
    Unattached(c, g);
    Place(g, c.X, c.Y);
    g->SetDirection(c.f);
    g->SetLoop(false);
    g->m_bFade = 0;
}
// A second skill effect that takes E's facing-free set-up: facing, fade off, E's attach kind,
// target count, skill id and level.
jObject_Effect* Follower(SkillCaster& c, jObject_Effect* e, int kind, double x) {
    // Stands before the null test, so the effect's fade is off even when no follower is made.
    FadeOff(e);
    jObject_Effect* g = c.SkillEffect(kind, c.attack, true);
    if (!g) return nullptr;
    g->SetDirection(c.f);
    FadeOff(g);
    // Read from the effect, not from the caster: a caller that wants other values on the follower
    // must change the effect beforehand.
    g->m_byTargetKind = e->m_byTargetKind;
    g->m_byHitCount = e->m_byHitCount;
    g->SetSkill(e->m_nSkillId, e->m_bySkillLevel);
    Place(g, x, c.Y);
    return g;
}
// The follower stands at the caster; Mark is skipped when there is none.
void K1594(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    if (jObject_Effect* g = Follower(c, e, 1595, c.X)) Mark(c, g);
}
// Puts the follower one range step ahead of the caster: X 500, step 60 and facing -1 give 440.
void K1815(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) { Follower(c, e, 1816, c.X + c.rangeStep * c.f); }
// Three pairs of caster action and motion state choose an action; others, such as 12 with 19, keep
// the current one. The sound belongs to the pair 11 and 18 alone.
void K1747(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    Record(c, e);
    FadeOff(e);
    if (c.action == 11 && c.motionState == 18) {
        e->ChangeAction(0);
        c.Sound(1535, u"sound/Skill_Effect/Skill_LJ3_2.wav");
    } else if (c.action == 12 && c.motionState == 18) {
        e->ChangeAction(1);
    } else if (c.action == 11 && c.motionState == 19) {
        e->ChangeAction(2);
    }
}
// The steps of Lifted without the double scale, and with the record flag set first. The move again
// comes before the child, which is placed from the new position.
void K1751(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    Record(c, e);
    FadeOff(e);
    Place(e, e->GetX() + 9, e->GetY() + 5);
    ChildAbove(e, 1751, 0, -117);
}
// Cuts the effect loose from its target with kind 0 and id -1 and leaves it standing. Record
// writes just the flag byte, so the extra value comes from the caster. A range step of 5 with
// facing 1 places it 100 ahead and 20 up, with a range of 500.
void K1785(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    e->m_byTargetKind = 0;
    e->m_nTargetId = -1;
    e->SetDirection(c.f);
    Stamp(c, e);
    e->m_fSpeed = 0.0f;
    e->SetScale(1.0f);
    Record(c, e);
    e->m_fHitExtraValue = c.value;
    Place(e, c.X + 20.0 * c.rangeStep * c.f, c.Y - 20);
    Range(e, c.rangeStep * 100);
}
// The child's 11 forward cancels the effect's 11 back, so the child ends at the effect's first x
// and 152 + 15 = 167 above its first y.
void K2509(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    FadeOff(e);
    e->SetScale(2.0f);
    Place(e, e->GetX() - 11.0 * c.f, e->GetY() - 152);
    ChildAbove(e, c.mainKind, 11.0 * c.f, -15, 2.0f);
}
// Makes the companion at the caster's raw position and then settles it at (X, Y). The fade flags
// are cleared directly, before the null test for the effect and after it for the companion.
void K2578(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    e->m_bFade = 0;
    jObject_Effect* g = c.CharEffect(2579, static_cast<int>(c.rawX), static_cast<int>(c.rawY), 0);
    if (!g) return;
    Settle(g, c.X, c.Y);
    g->m_bFade = 0;
}

// A copy's 1277: the child stands on E, faces +1 and keeps its own scale.
void RemoteK1277(SkillCaster& c, jObject_Effect* e, const AdjustInputs&) {
    e->SetScale(2.0f);
    FadeOff(e);
    Range(e, c.rangeStep);
    if (jObject_Effect* ch = Child(e, 1277, 1)) Settle(ch, e->GetX(), e->GetY());
}
// A copy's 1457-1462: the element the attack came with, the total range kept, no stack level.
void RemoteK1457(SkillCaster&, jObject_Effect* e, const AdjustInputs& in) {
    e->m_nParam1 = 0;
    e->m_fSpeed = 0.0f;
    e->m_byElement = in.elementByte;
}

using Entry = void (*)(SkillCaster&, jObject_Effect*, const AdjustInputs&);
// Pairs a list of kinds, in the same text form as in Simple, with the function that handles them.
struct Special {
    const char* kinds;
    Entry run;
};
constexpr Special kSpecial[] = {
    {"1231", K1231},           {"1236", K1236},      {"1242", K1242},      {"1251", K1251},
    {"1263", K1263},           {"1277", K1277},      {"1280", K1280},      {"1281", K1281},
    {"1285", K1285},           {"1290", K1290},      {"1294", K1294},      {"1304,1314", K1304},
    {"1310,1313", K1310},      {"1315", K1315},      {"1316", K1316},      {"1456", K1456},
    {"1457-1462", K1457},      {"1482,1484", K1482}, {"1594", K1594},      {"1747,1878", K1747},
    {"1751", K1751},           {"1785", K1785},      {"1815", K1815},      {"2509,2511", K2509},
    {"2578", K2578},
};
constexpr Special kRemoteSpecial[] = {{"1277", RemoteK1277}, {"1457-1462", RemoteK1457}};

// The entry numbers: 0 the default fade, then the rows of each table from its base.
constexpr uint16_t kSimpleBase = 1, kRemoteSimpleBase = 500, kSpecialBase = 1000, kRemoteSpecialBase = 2000;

// Which entry a kind takes: 0 the default fade, 1..n a simple row, 1000 + i a special entry.
class KindIndex {
public:
    // Later writes replace earlier ones, so the order of the loops is the precedence: simple rows,
    // special entries, then the remote tables on a copy. Kind 1277 is entry 1005 locally and 2000
    // on a copy.
    explicit KindIndex(bool remote) {
        m_Index.fill(0);
        // A table must end before the next base begins: this one has the numbers 1 to 499, the
        // remote rows 500 to 999 and the special entries 1000 to 1999.
        for (size_t i = 0; i < std::size(kSimple); ++i) Set(kSimple[i].kinds, static_cast<uint16_t>(kSimpleBase + i));
        for (size_t i = 0; i < std::size(kSpecial); ++i)
            Set(kSpecial[i].kinds, static_cast<uint16_t>(kSpecialBase + i));
        if (!remote) return;
        for (size_t i = 0; i < std::size(kRemoteSimple); ++i)
            Set(kRemoteSimple[i].kinds, static_cast<uint16_t>(kRemoteSimpleBase + i));
        for (size_t i = 0; i < std::size(kRemoteSpecial); ++i)
            Set(kRemoteSpecial[i].kinds, static_cast<uint16_t>(kRemoteSpecialBase + i));
        // Comes last to put 0 back over the local rows of these kinds.
        Set(kRemoteDefault, 0);
    }
    // A kind outside the bounds and one that no table lists both give 0, so the caller needs no
    // check of its own.
    uint16_t Of(int kind) const {
        return kind >= kFirstKind && kind <= kLastKind ? m_Index[static_cast<size_t>(kind - kFirstKind)] : 0;
    }

private:
    // Reads the list from left to right: for "1305-1309,1326" the first number stops at the dash,
    // the second makes b 1309, five cells are filled, the comma is skipped and 1326 follows as a
    // range of one.
    void Set(const char* list, uint16_t v) {
        const char* s = list;
        while (*s) {
            char* end = nullptr;
            const long a = std::strtol(s, &end, 10);
            // No number was read, so s would not move on and the loop would not end; the rest of
            // the list is dropped.
            if (end == s) return;
            long b = a;
            s = end;
            if (*s == '-') b = std::strtol(s + 1, &end, 10), s = end;
            for (long k = a; k <= b; ++k)
                if (k >= kFirstKind && k <= kLastKind) m_Index[static_cast<size_t>(k - kFirstKind)] = v;
            if (*s == ',') ++s;
        }
    }
    // One cell per kind, so a lookup is a single read. The constructor fills it with 0 before any
    // table is entered.
    std::array<uint16_t, kLastKind - kFirstKind + 1> m_Index;
};

}  // namespace

// A null effect is ignored, and the caster and the link globals then stay as they are.
void AdjustSkillEffect(SkillCaster& c, jObject_Effect* e, const AdjustInputs& in) {
    if (!e) return;
    // Built once, on the first call. The rows of kSimple may be set up at run time, so this
    // function must not be called while globals are still being initialised.
    static const KindIndex local(false), remote(true);
    // The kind comes from the caster, not from the effect, and is read before an entry can clear
    // it.
    const uint16_t at = (c.rules.remoteKinds ? remote : local).Of(c.mainKind);
    // Tested from the lowest base upwards, so a number belongs to the first range that it falls
    // below: 1002 passes the first three tests and runs kSpecial[2], which is K1242.
    if (at == 0)
        Fade(e, 1, -20.0f);
    else if (at < kRemoteSimpleBase)
        ApplySimple(c, e, kSimple[at - kSimpleBase], in);
    else if (at < kSpecialBase)
        ApplySimple(c, e, kRemoteSimple[at - kRemoteSimpleBase], in);
    else if (at < kRemoteSpecialBase)
        kSpecial[at - kSpecialBase].run(c, e, in);
    else
        kRemoteSpecial[at - kRemoteSpecialBase].run(c, e, in);
}
