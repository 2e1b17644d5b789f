// Monster frame events: a frame carrying an effect id fires on its last tick, and the first of
// the rules below decides what the attack makes; then the attack layouts (volleys, rows, rings,
// stars, quartets and missile barrages).
#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "objects/jObject_Monster.h"
#include "objects/MonsterEffectFlag.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

bool IsOneOfMonsterEvents(int v, std::initializer_list<int> list) {
    for (int x : list)
        if (x == v) return true;
    return false;
}

// The variant of a layout: a negative pattern (-1 after a reset) takes variant 0 instead of a
// row before the tables.
int Variant(int pattern, int rows) {
    // The remainder keeps the sign of the pattern: with 5 rows, 7 gives 2, while -1 gives -1 and
    // is turned into 0.
    const int v = pattern % rows;
    return v < 0 ? 0 : v;
}

// Sets target kind 1 even when the monster's target index is -1, unlike the copy used for default
// and targeted effects.
void AttackCopy(jObject_Effect* e, const jObject_Monster* m, int8_t d) {
    e->m_byTargetKind = 1;
    e->m_nTargetId = static_cast<int16_t>(m->m_nTargetIndex);
    e->m_byAttribute = m->m_nAttackAttr;
    e->SetDirection(d);
}

// A delay of 0 still marks the effect as delayed.
void StartDelayMonsterEvents(jObject_Effect* e, int frames) {
    e->m_bDelayed = 1;
    e->m_nDelay = frames;
}

// Writes the target's position into the effect. For a player other than the local one it searches
// by the effect's m_nTargetId, so that field has to be set first. If nobody matches, the target
// point is left unchanged.
void FindAimPoint(jObject_Effect* e, const jObject_Monster* m) {
    if (m->m_nTargetIndex == g_nMyPlayerIndex) {
        if (g_pMyPlayer) {
            e->m_fTargetX = static_cast<float>(g_pMyPlayer->GetX());
            e->m_fTargetY = static_cast<float>(g_pMyPlayer->GetY());
        }
        return;
    }
    if (!g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == e->m_nTargetId) {
            e->m_fTargetX = static_cast<float>(p->GetX());
            e->m_fTargetY = static_cast<float>(p->GetY());
            return;
        }
    }
}

// Absolute map positions: the volley lands on these spots wherever the monster stands.
constexpr int kVolleyX[7] = {260, 380, 540, 720, 915, 1045, 1400};
constexpr int kVolleyY[7] = {875, 845, 885, 890, 885, 885, 875};
// Variants 0 to 3 use the first seven delays, and the rest of their rows is zero filler. Variant 4
// uses all fourteen and visits each spot twice: shot 7 returns to spot 0 with a delay of 48.
constexpr int kVolleyDelay[5][14] = {
    {0, 13, 26, 39, 52, 65, 78},
    {0, 40, 80, 120, 100, 60, 20},
    {0, 120, 60, 120, 0, 120, 60},
    {120, 40, 0, 80, 8, 48, 88},
    {0, 16, 32, 48, 8, 24, 40, 48, 60, 80, 96, 56, 72, 88},
};
// Absolute positions again, matched by index with the Y values and with the columns of the delay
// table.
constexpr int kFiveX[5] = {675, 981, 1204, 1401, 1580};
constexpr int kFiveY[5] = {814, 709, 819, 725, 802};
constexpr int kFiveDelay[5][5] = {
    {0, 20, 40, 60, 80}, {20, 60, 80, 40, 0}, {0, 8, 56, 76, 48}, {26, 13, 0, 13, 26}, {52, 44, 0, 48, 40}};
// How many entries of a kRowX and kRowDelay row are in use. Variant 3 alone has six; in the others
// the sixth entry is a filler zero that must not be read.
constexpr int kRowCount[5] = {5, 5, 5, 6, 5};
// Distances ahead of the monster, mirrored by its facing. Variant 3 spreads outward in pairs: 100
// to both sides at delay 0, 250 at 13 and 450 at 26.
constexpr int kRowX[5][6] = {{30, 150, 270, 390, 510},
                             {510, 30, 390, 150, 270},
                             {-150, 150, 450, 600, 750},
                             {-100, 100, -250, 250, -450, 450},
                             {-150, 150, 450, 550, 650}};
constexpr int kRowDelay[5][6] = {
    {0, 8, 16, 24, 32}, {0, 8, 16, 24, 32}, {0, 8, 16, 24, 32}, {0, 0, 13, 13, 26, 26}, {0, 0, 40, 44, 48}};
constexpr int kQuartetX[4] = {50, 50, -100, -100};
constexpr int kQuartetY[4] = {10, -150, 10, -150};
constexpr int kQuartetDelay[4][4] = {{0, 20, 40, 60}, {20, 10, 50, 0}, {0, 8, 56, 25}, {26, 13, 0, 33}};
// The first three points have a negative X and the last three a positive one. RunLayout uses that
// split at index 3 to choose the directions, so keep the order when changing points.
constexpr int kRingX[6] = {-142, -220, -132, 149, 216, 129};
constexpr int kRingY[6] = {-164, -6, 170, -158, 0, 175};

// The fields after id follow the order of ShootEffect's parameters. A factor of -1 shoots against
// the monster's facing.
struct Missile {
    int id, reach, rise;
    float speed, scale, alpha;
    int8_t factor;
    float angle;
    int ox, oy;
};
// All rows with the frame's effect id fire together, so 3990 launches seven missiles, three of
// them backward. A new id also needs a case label in RunLayout, or its rows are not reached.
constexpr Missile kMissiles[] = {
    {6416, 1000, 0, 10.0f, 2.0f, 255.0f, 1, 120.0f, -200, 0},
    {6416, 1000, -300, 10.0f, 2.0f, 255.0f, 1, 90.0f, -170, 0},
    {6416, 1000, 300, 10.0f, 2.0f, 255.0f, 1, -60.0f, -170, 0},
    {6420, 800, 300, 10.0f, 2.0f, 255.0f, 1, -60.0f, -120, 152},
    {3060, 500, 0, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0},
    {3060, 400, -200, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0},
    {3060, 400, 200, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0},
    {3130, 500, 0, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 0},
    {3130, 400, -100, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, -100},
    {3130, 400, 100, 10.0f, 1.0f, 255.0f, 1, 0.0f, 0, 100},
    {3990, 200, 0, 4.0f, 1.5f, 80.0f, 1, 0.0f, 0, 0},
    {3990, 100, -100, 4.0f, 1.5f, 80.0f, 1, 0.0f, 0, 0},
    {3990, 160, 100, 3.5f, 1.5f, 80.0f, 1, 0.0f, 0, 0},
    {3990, 0, 100, 3.5f, 1.5f, 80.0f, 1, 0.0f, 0, 0},
    {3990, 160, 0, 5.0f, 1.5f, 80.0f, -1, 0.0f, 0, 0},
    {3990, 90, -100, 5.0f, 1.5f, 80.0f, -1, 0.0f, 0, 0},
    {3990, 90, 100, 3.5f, 1.5f, 80.0f, -1, 0.0f, 0, 0},
};

struct PairMonsterEvents {
    std::initializer_list<int> ids;
    int dx, dy;
};

}  // namespace

// Runs the rules from top to bottom and stops at the first that applies. Special records and
// pattern draws come first, then the targeted effect, then the layouts, with the default effect as
// the last resort.
void jObject_Monster::RunFrameEvents() {
    if (GetFrameDelay() != 1) return;
    if (!GetFrameData()) return;
    const int id = GetFrameEffectId();
    if (id == 0) return;
    const int type = m_nType, a = GetAction();
    // Creates no effect. It sends the local player's hit state to the field server, and returns
    // even when the player is missing, dead or hidden and nothing was sent.
    if (type == 3 && id == 6463) {
        if (g_pMyPlayer && !g_pMyPlayer->m_bDead && !g_MyInfoState.m_bHidden) {
            MonsterEventRecord r;
            r.Init();
            r.Set<int8_t>(12, 1);
            r.Set<int32_t>(16, g_pMyPlayer->m_nHitState);
            g_FieldServer.Send(r.Data(), MonsterEventRecord::kSize);
        }
        return;
    }
    // Just draws the pattern that FireSpiral and FireCross read when they shoot; these frames
    // create no effect of their own here.
    if (type == 3 && (id == 3446 || id == 3468)) {
        m_nEmitPattern = plat::Rand() % 2;
        return;
    }
    if (type == 3 && id == 3472) {
        // Three patterns, 0 to 2, matching the three branches of FireStar.
        m_nEmitPattern = plat::Rand() % 3;
        return;
    }
    // This test comes before the layouts, so the same id can act differently by monster type: 6416
    // on a type 2 monster makes one targeted effect, while on a type 3 monster it reaches the
    // missile table.
    if (type == 2 || (a == 2 && (type == 8 || type == 9)) || (a == 7 && (type == 7 || type == 9)) ||
        (type == 3 && IsOneOfMonsterEvents(id, {3810, 6406, 6413, 6426, 3462, 3467, 3484})) ||
        IsOneOfMonsterEvents(id, {3820, 6498, 6495, 6496, 3150}) || (type == 7 && IsOneOfMonsterEvents(id, {6493, 6494, 6497}))) {
        CreateTargetedEffect();
        return;
    }
    if (!RunLayout(id)) CreateDefaultEffect();
}

// The special cases by effect id; false when the id has none.
bool jObject_Monster::RunLayout(int id) {
    const double X = GetX(), Y = GetY();
    const int8_t D = GetDirection();
    // Keeps the latest creation of a multi-effect layout. Just this one is handed over at the end,
    // and it may be null if the final creation failed.
    jObject_Effect* last = nullptr;
    // Creates one effect, configures it and hands it over. If creation fails, the case still
    // returns true, so the default effect is not tried in its place.
    auto single = [&](auto&& configure) {
        jObject_Effect* e = Create();
        if (!e) return;
        configure(e);
        HandOverEffect(e);
    };
    switch (id) {
        case 3405: {
            const int v = Variant(m_nAttackPattern, 5), n = v == 4 ? 14 : 7;
            // An extra effect at a fixed point, without delay, in addition to the seven or
            // fourteen of the volley.
            if (jObject_Effect* anchor = Create()) {
                StartDelayMonsterEvents(anchor, 0);
                anchor->SetPos(60, 835);
                AttackCopy(anchor, this, D);
            }
            for (int i = 0; i < n; ++i) {
                last = Create();
                // A failed creation leaves a gap instead of shifting the others, because position
                // and delay are both picked by i.
                if (!last) continue;
                StartDelayMonsterEvents(last, kVolleyDelay[v][i]);
                last->SetPos(kVolleyX[i % 7], kVolleyY[i % 7]);
                AttackCopy(last, this, D);
            }
            HandOverEffect(last);
            return true;
        }
        case 3404: {
            const int v = Variant(m_nAttackPattern, 5);
            for (int i = 0; i < 5; ++i) {
                last = Create();
                if (!last) continue;
                StartDelayMonsterEvents(last, kFiveDelay[v][i]);
                last->SetPos(kFiveX[i], kFiveY[i]);
                AttackCopy(last, this, D);
            }
            HandOverEffect(last);
            return true;
        }
        case 3970: {
            const int v = Variant(m_nAttackPattern, 5);
            for (int i = 0; i < kRowCount[v]; ++i) {
                last = Create();
                if (!last) continue;
                StartDelayMonsterEvents(last, kRowDelay[v][i]);
                // The whole row shares one height, 260 less in Y than the monster, and mirrors
                // with its facing.
                last->SetPos(X + kRowX[v][i] * D, Y - 260);
                AttackCopy(last, this, D);
            }
            HandOverEffect(last);
            return true;
        }
        case 6511: {
            const int v = Variant(m_nAttackPattern, 4);
            for (int i = 0; i < 4; ++i) {
                last = Create();
                if (!last) continue;
                StartDelayMonsterEvents(last, kQuartetDelay[v][i]);
                last->SetPos(X + kQuartetX[i] * D, Y + kQuartetY[i]);
                last->SetLoop(true);
                last->m_byTargetKind = 1;
                last->SetDirection(D);
            }
            HandOverEffect(last);
            return true;
        }
        case 3489:
            for (int i = 0; i < 6; ++i) {
                last = Create();
                if (!last) continue;
                StartDelayMonsterEvents(last, 0);
                last->SetPos(X + kRingX[i] * D, Y + kRingY[i]);
                last->SetLoop(true);
                last->m_byTargetKind = 1;
                // The first three points lie behind the monster and the last three in front, so
                // this makes both halves face outward.
                last->SetDirection(static_cast<int8_t>(i < 3 ? -D : D));
                last->m_nParam1 = 500;
                last->SetScale(1.5f);
            }
            HandOverEffect(last);
            return true;
        case 3448: {
            // Four points 200 away on the axes and four diagonal ones about 212 away. The set is
            // symmetric, so the facing is left out.
            const int offsets[8][2] = {{-200, 0}, {0, -200}, {200, 0}, {0, 200}, {-150, -150}, {150, 150}, {150, -150}, {-150, 150}};
            for (const auto& o : offsets) {
                last = Create();
                if (!last) continue;
                last->m_byTargetKind = 0;
                last->SetPos(X + o[0], Y + o[1]);
            }
            HandOverEffect(last);
            return true;
        }
        case 6411:
            // Six missiles with speed 5 to 19, rise 0 to 499 and scale 0 to 2. The draws are
            // separate statements because the evaluation order of function arguments is not fixed,
            // and the generator's sequence would then vary.
            for (int i = 0; i < 6; ++i) {
                const int r1 = plat::Rand() % 3;
                const int r2 = plat::Rand() % 15;
                const int r3 = plat::Rand() % 500;
                ShootEffect(0, 1000, r3, static_cast<float>(5 + r2), static_cast<float>(r1), 255.0f, 1, 0.0f, -110, -70);
            }
            return true;
        case 6422:
            // The map-wide attack is on until the effect bodies see one of its missiles end.
            g_bEffect6422Active = 1;
            // Ten missiles with a reach of 0, so they aim at a point with the X they start from.
            // They start 110 to 909 to the lower-X side of the monster, with speed 16 to 21, angle
            // 0 to 179 and scale 0 or 1.
            for (int i = 0; i < 10; ++i) {
                const int oy = plat::Rand() % 100;
                const int ox = plat::Rand() % 800;
                const int an = plat::Rand() % 180;
                const int s1 = plat::Rand() % 2;
                const int s2 = plat::Rand() % 6;
                ShootEffect(0, 0, 850, static_cast<float>(16 + s2), static_cast<float>(s1), 255.0f, 1,
                            static_cast<float>(an), -110 - ox, oy - 500);
            }
            return true;
        case 6416: case 6420: case 3060: case 3130: case 3990:
            for (const Missile& m : kMissiles)
                if (m.id == id) ShootEffect(0, m.reach, m.rise, m.speed, m.scale, m.alpha, m.factor, m.angle, m.ox, m.oy);
            return true;
        case 3486:
            single([&](jObject_Effect* e) {
                e->m_nTargetId = -1;
                e->SetPos(X - 2, Y + 5);
                e->m_byTargetKind = 0;
                e->SetDirection(D);
                e->m_nParam1 = 0;
                e->SetScale(2.0f);
            });
            return true;
        case 3494: case 3496: case 3493: case 3495: case 3498: {
            // The offset is not mirrored and the direction is fixed at 1, so these effects ignore
            // the monster's facing.
            const int dx = (id == 3494 || id == 3496) ? -380 : id == 3498 ? -390 : -360;
            single([&](jObject_Effect* e) {
                e->m_nTargetId = -1;
                e->SetPos(X + dx, Y + 100);
                e->m_byTargetKind = 0;
                e->SetLoop(true);
                e->SetDirection(1);
                e->SetScale(1.0f);
            });
            return true;
        }
        case 3058: case 3250:
            single([&](jObject_Effect* e) {
                e->SetPos(X + (id == 3058 ? 60 : 20) * D, Y + (id == 3058 ? -58 : -92));
                e->m_byTargetKind = 0;
                e->m_nTargetId = -1;
                e->m_fSpeed = id == 3058 ? 8.0f : 7.0f;
                e->SetSpeed(id == 3058 ? -3.0f : -2.0f);
                if (id == 3250) e->m_nParam1 = e->m_nParam2 = 2000;
                e->SetLoop(true);
            });
            return true;
        case 6450: case 6451: case 6499:
            single([&](jObject_Effect* e) {
                e->ChangeAction(0);
                e->SetPos(X, Y + 48);
                e->m_byTargetKind = 0;
                e->m_nTargetId = -1;
                e->m_fSpeed = 0.0f;
                e->SetSpeed(-2.0f);
                e->m_nParam1 = e->m_nParam2 = 50000;
                e->SetLoop(true);
            });
            return true;
        case 3459:
            single([&](jObject_Effect* e) {
                e->m_byTargetKind = 0;
                e->SetPos(X + 340 * D, Y);
                e->m_nParam1 = e->m_nParam2 = 80;
            });
            return true;
        case 3080: case 3140: case 3840:
            single([&](jObject_Effect* e) {
                if (id == 3080) e->SetPos(X + 50 * D, Y + 20);
                if (id == 3140) e->SetPos(X + 150 * D, Y);
                e->m_byTargetKind = 1;
                // Must be set before FindAimPoint, which searches for the player by this id.
                e->m_nTargetId = static_cast<int16_t>(m_nTargetIndex);
                e->m_fSpeed = id == 3080 ? 12.0f : id == 3140 ? 40.0f : 30.0f;
                e->m_nParam1 = e->m_nParam2 = id == 3840 ? 200 : 2000;
                if (id == 3080) {
                    e->m_byAttribute = m_nAttackAttr;
                    e->SetDirection(D);
                    e->SetScale(1.5f);
                    e->m_fAimAngle = 0.0f;
                } else {
                    e->m_bFade = 0;
                }
                if (id == 3140) e->SetScale(1.5f);
                if (id == 3840) e->m_fAimAngle = 90.0f;
                FindAimPoint(e, this);
                if (id == 3140) {
                    // The angle is measured from the effect's position, which was set above. It is
                    // then shifted by a quarter turn toward the side faced: 90 becomes 0 on the
                    // right, and -90 becomes 0 on the left. A target at the same X counts as left.
                    const float A = e->GetAngleTo(e->m_fTargetX, e->m_fTargetY);
                    if (e->m_fTargetX - static_cast<float>(e->GetX()) > 0.0f) {
                        e->SetAngle(A - 90.0f);
                        e->SetDirection(1);
                    } else {
                        e->SetAngle(A + 90.0f);
                        e->SetDirection(-1);
                    }
                }
                // Moves the effect to the target itself, 50 less in Y, so it has to wait until
                // FindAimPoint has filled in the point.
                if (id == 3840) e->SetPos(e->m_fTargetX, e->m_fTargetY - 50.0f);
            });
            return true;
        case 6487: case 3492: case 3127: {
            jObject* o = g_MyStage.AttachMonsterOverlayEffect(this, GetEffectSprite(id), GetEffectMotion(id), id, 0, 1);
            // On this one monster kind the overlay is turned by the monster's own angle, added to
            // the angle it already has.
            if (o && id == 3492 && m_nKind == 1013004) o->SetAngle(o->GetAngle() + GetAngle());
            // The cast gives null when nothing was attached or the object is of another type, and
            // HandOverEffect accepts null.
            HandOverEffect(dynamic_cast<jObject_Effect*>(o));
            return true;
        }
        default: break;
    }
    // Ids that have no case in the switch are looked up here. The dx applies to both sides with
    // opposite signs, while dy is shared.
    static const PairMonsterEvents kPairs[] = {{{3450, 3505}, 120, 0},
                                  {{3452, 3470, 3499}, 120, -120},
                                  {{3460, 3465, 3500}, 190, 0},
                                  {{3461, 3471, 3501}, 120, 120}};
    for (const PairMonsterEvents& p : kPairs) {
        if (!IsOneOfMonsterEvents(id, p.ids)) continue;
        // Side 0 goes to X - dx facing -1 and side 1 to X + dx facing 1, regardless of the
        // monster's facing. A failure on the first side still lets the second be created.
        for (int side = 0; side < 2; ++side) {
            jObject_Effect* e = Create();
            if (!e) {
                if (side == 1) return true;
                continue;
            }
            e->m_byTargetKind = 0;
            e->SetDirection(side == 0 ? -1 : 1);
            e->SetPos(X + (side == 0 ? -p.dx : p.dx), Y + p.dy);
            e->m_nParam1 = e->m_nParam2 = 80;
            e->ChangeAction(0);
            e->SetLoop(true);
            e->m_nSide = side;
            if (side == 1) HandOverEffect(e);
        }
        return true;
    }
    // Tells RunFrameEvents that nothing was made for this id, so it creates the default effect.
    return false;
}
