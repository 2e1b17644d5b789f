// Parents that cast four follow-ups at once (a column in front of the owner, or a burst from
// one point with staggered starts) and the chain links that sit on the character they struck
// and, as their animation ends, make that character launch the next link toward the target the
// chain remembers.
#include "core/PlayerIndex.h"
#include "data/M000011Tbl.h"
#include "gui/UILoaders.h"
#include "objects/EffectKindAdjust.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectKindSteps.h"
#include "stage/MyStageEffectVolleys.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// A column gives its four follow-ups separate heights, targets and an acceleration; a burst starts
// them all at one point with no target kind, told apart only by their m_nLife.
enum class Spread : uint8_t { Column, Burst };

// One parent kind: its spread, the frame it casts at (delay 1), the follow-up kind and the
// value rows of its launch speed and acceleration (-1: none).
struct FourRow {
    int32_t kind;
    Spread spread;
    int frame;
    int32_t followUp;
    int8_t speedRow, accelRow;
};
// For example, kind 2574 casts four of kind 1496 at frame 4, with the speed from value row 4 and,
// as its accelRow is -1, an acceleration of 0.
constexpr FourRow kFourRows[] = {
    {2572, Spread::Column, 3, 1494, 4, 5},
    {2573, Spread::Column, 3, 1495, 4, 5},
    {2574, Spread::Burst, 4, 1496, 4, -1},
    {2575, Spread::Burst, 4, 1497, 6, -1},
};
constexpr int kHitValueRow = 3;
// Where a column follow-up starts ahead of the owner, and how far apart they stand.
constexpr int16_t kColumnAhead[4] = {50, 65, 65, 50};
// Measured from the owner's y, the four heights are -120, -75, -30 and 15.
constexpr int kColumnTop = -120, kColumnStep = 45;
// The column's stagger: 7 updates apart, 13 for a game master's account.
constexpr int kColumnFirstLife = 5, kColumnLifeStep = 7, kColumnLifeStepGM = 13;
constexpr int kBurstAhead = 50, kBurstDy = -35, kBurstLifeStep = 10, kBurstTimer = 200;

// The -1 of a row without a value stops here as 0 and is not passed to the lookup.
float RowAt(const jObject_Effect& e, int row) { return row < 0 ? 0.0f : SkillRowValue(e.m_nSkillId, row, e.m_bySkillLevel); }

// Everything read from the skill is fetched once before the loop, so the four follow-ups share the
// same speed, acceleration and hit values. x, y and d are the owner's place, while the facing
// given to the follow-ups is the parent's own.
void CastFour(MyStage& stage, jObject_Effect& p, const FourRow& r, double x, double y, int8_t d) {
    const float v = RowAt(p, r.speedRow), acc = RowAt(p, r.accelRow), hv = RowAt(p, kHitValueRow);
    const SkillDataRec* rec = g_M000011Tbl.Find(p.m_nSkillId);
    const float extra = rec ? static_cast<float>(rec->byHitExtra) : 0.0f;
    const int lifeStep = r.spread == Spread::Burst ? kBurstLifeStep : IsGameMaster() ? kColumnLifeStepGM : kColumnLifeStep;
    const int8_t facing = p.GetDirection();
    // A caster is handed over only when the local player owns the parent; for any other owner the
    // cast gets null.
    jObject* caster = p.m_nServerId == g_nMyPlayerIndex ? static_cast<jObject*>(g_pMyPlayer) : nullptr;
    for (int i = 0; i < 4; ++i) {
        jObject_Effect* n = CastFollowUpSkillEffect(stage, p, r.followUp, caster, 0);
        // A failed cast costs only its own follow-up: the others keep the place, stagger and
        // target of their index.
        if (!n) continue;
        n->SetLoop(false);
        n->m_bFade = 0;
        n->m_byHitCount = p.m_byHitCount;
        n->SetSkill(p.m_nSkillId, p.m_bySkillLevel);
        n->m_fSpeed = v;
        n->SetDirection(facing);
        n->m_nAttack = p.m_nAttack;
        n->m_byHitExtra = static_cast<uint8_t>(static_cast<int>(extra));
        n->m_fHitExtraValue = hv;
        if (r.spread == Spread::Column) {
            // The lives come to 5, 12, 19 and 26, or 5, 18, 31 and 44 with the game master's step.
            n->m_nLife = kColumnFirstLife + lifeStep * i;
            n->Timer() = p.Timer() * 50;
            n->SetPos(x + kColumnAhead[i] * d, y + kColumnTop + kColumnStep * i);
            n->m_byTargetKind = p.m_byTargetKind;
            n->m_fAccel = acc;
            n->ChangeAction(0);
            // Each follow-up takes the parent's target of the same index. An empty entry (-1)
            // falls back to the first one, which may itself be -1.
            const int16_t t = p.GetTargetIdAt(i);
            n->SetTargetId(t == -1 ? p.GetTargetIdAt(0) : t);
        } else {
            // The lives are 0, 10, 20 and 30, so the first has no delay value at all.
            n->m_nLife = lifeStep * i;
            n->Timer() = kBurstTimer;
            n->SetPos(x + kBurstAhead * d, y + kBurstDy);
            n->m_byTargetKind = 0;
        }
    }
}

// The owner's place is fetched on each update, so the parent keeps up with its owner. The cast
// comes before the parent is freed or faded because it copies the parent's fields.
void RunFour(MyStage& stage, jObject_Effect& p, const FourRow& r) {
    double x = 0.0, y = 0.0;
    int8_t d = 1;
    stage.GetOwnerPlace(&p, &x, &y, &d);
    if (AtFrameTick(p, r.frame, 1)) CastFour(stage, p, r, x, y, d);
    p.SetPos(x, y);
    if (r.spread == Spread::Column)
        FreeOnLastFrame(p);
    else
        FadeOnLastFrame(p, -20.0f);
}

// --- chain links ---------------------------------------------------------------------------

struct LinkRow {
    int32_t kind, next;
    int* chainTarget;                 // the remembered next target, read once and cleared
    bool localKind4TakesOwnTarget;    // kind 4 held by the local player aims at P's own target
};
const LinkRow kLinkRows[] = {
    {2596, 1722, &g_nLinkTargetA, true},
    {2597, 1723, &g_nLinkTargetB, false},
};

// A link with another target kind, such as 3, is neither placed nor launches anything, yet RunLink
// still frees it at its last frame.
bool HoldsOn(int targetKind) { return targetKind == 0 || targetKind == 1 || targetKind == 2 || targetKind == 4; }

// The link's m_nTargetId names the character it sits on; where the chain goes next is kept apart,
// in the row's chainTarget. The loop has no early exit, so if several active players carry the id,
// the last slot decides the place.
void PlaceOnHolder(MyStage& stage, jObject_Effect& p) {
    if (p.m_nTargetId == g_nMyPlayerIndex) {
        if (jObject_MyPlayer* me = stage.m_pMyPlayer) {
            p.SetPos(me->GetX(), me->GetY());
            p.SetDirection(me->GetDirection());
        }
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* h = g_pProject->GetPlayer(i);
        if (!h || !h->m_bActive || h->m_nServerId != p.m_nTargetId) continue;
        p.SetPos(h->GetX(), h->GetY());
        p.SetDirection(h->GetDirection());
    }
}

template <typename Holder>
void Launch(Holder& h, jObject_Effect& p, const LinkRow& r, int16_t nextTarget) {
    // The kind has to be set on the holder first, since the cast call below is not given one.
    castvia::SetCastKind(h, r.next);
    jObject_Effect* n = castvia::SkillEffect(h, p.m_byTargetKind, p.m_nTargetId, static_cast<int>(p.GetX()),
                                             static_cast<int>(p.GetY()));
    if (!n) return;
    n->SetSkill(p.m_nSkillId, p.m_bySkillLevel);
    // The cast was made with the id of the character struck; this turns the new link toward the
    // next one.
    n->SetTargetId(nextTarget);
    n->m_byHitCount = p.m_byHitCount;
    n->SetPos(h.GetX(), h.GetY());
    n->m_fSpeed = 25.0f;
    n->SetDirection(h.GetDirection());
}

// The count serves as a number of launches: 0 means no launch, and two slots sharing the id mean
// two.
int ActivePlayersWithId(int id) {
    int n = 0;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* q = g_pProject->GetPlayer(i);
        n += q && q->m_bActive && q->m_nServerId == id;
    }
    return n;
}
int ActiveMonstersWithId(int id) {
    int n = 0;
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* m = g_pProject->GetMonster(i);
        n += m && m->m_bActive && m->m_nServerId == id;
    }
    return n;
}

void LaunchNext(MyStage& stage, jObject_Effect& p, const LinkRow& r) {
    const int tk = p.m_byTargetKind;
    if (!HoldsOn(tk)) return;
    const int chain = *r.chainTarget;
    // The counts compare the full remembered id, while the launched effect gets it cut to 16 bits.
    const int16_t chain16 = static_cast<int16_t>(chain);
    if (p.m_nTargetId == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (!me || !me->m_bActive) return;
        // Kinds 0 and 4 launch once without looking the target up. Kinds 1 and 2 launch once per
        // active player or monster carrying the remembered id, so a target that has gone ends the
        // chain.
        int times = 1;
        int16_t next = chain16;
        if (tk == 1) times = ActivePlayersWithId(chain);
        if (tk == 2) times = ActiveMonstersWithId(chain);
        if (tk == 4 && r.localKind4TakesOwnTarget) next = p.m_nTargetId;
        for (int k = 0; k < times; ++k) Launch(*me, p, r, next);
        return;
    }
    // For a remote holder only kind 2 uses the remembered target. The other kinds launch once,
    // with the holder's own id as the target.
    const int times = tk == 2 ? ActiveMonstersWithId(chain) : 1;
    const int16_t next = tk == 2 ? chain16 : p.m_nTargetId;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* h = g_pProject->GetPlayer(i);
        if (!h || !h->m_bActive || h->m_nServerId != p.m_nTargetId) continue;
        for (int k = 0; k < times; ++k) Launch(*h, p, r, next);
    }
}

// Placement runs on the last frame too, before the launch, whose cast is given the link's
// position.
void RunLink(MyStage& stage, jObject_Effect& p, const LinkRow& r) {
    if (HoldsOn(p.m_byTargetKind)) PlaceOnHolder(stage, p);
    if (!p.IsLastFrame()) return;
    LaunchNext(stage, p, r);
    // Freed only after the launch has copied its fields. The remembered target is then reset even
    // if nothing was launched, so that a later link of this kind does not pick up an old id.
    Free(p);
    *r.chainTarget = -1;
}

}  // namespace

// No kind stands in both tables, so the first match settles it; a kind found in neither is left
// untouched.
void RunVolleyFollowUp(EffectStep& step) {
    jObject_Effect& e = *step.e;
    for (const FourRow& r : kFourRows)
        if (r.kind == e.m_nKind) return RunFour(*step.stage, e, r);
    for (const LinkRow& r : kLinkRows)
        if (r.kind == e.m_nKind) return RunLink(*step.stage, e, r);
}
