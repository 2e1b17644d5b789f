// The steps of the general hit path before the hits on monsters: the Seance shield, the pop of
// the touchable particles, the kinds that stop on a player, the catching kind 1111 and the gate
// that decides whether, and how, an effect may hit players.
#include "stage/MyStageHitsGate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CWhisperOfMonster.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "objects/WorldObjects.h"
#include "platform/Crt.h"
#include "stage/MyStageCharacterHits.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/ObjectCollision.h"
#include "world/jMap.h"
#include "world/jProject.h"

int TestEffectHit(jObject_Effect* e, jObject_Player* player) {
    if (!e || !player || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyToAttack(g_pProject, e, player);
}

int TestEffectHitEffect(jObject_Effect* e, jObject_Effect* other) {
    if (!e || !other || !g_pProject || !g_pProject->GetMap()) return 0;
    return TestBodyOverlapAll(g_pProject, e, other);
}

namespace {

using ImageBox = RemoteContact::Box;
const jProject* g_pBoxesProject = nullptr;
// The pool slot of the effect whose walk came last: the stage walks the pool upward, so a slot
// below it starts a new pass (an effect outside the pool is a call of its own), and the kept
// boxes are dropped (sprites and motions may have been replaced in between at the same
// addresses). Walks of one effect share its slot and keep them.
int g_nBoxesSlot = -1;

int PoolSlotOf(const jObject_Effect& e) {
    const jObject_Effect* first = g_pProject ? g_pProject->GetEffect(0) : nullptr;
    if (!first) return -1;
    const auto at = reinterpret_cast<uintptr_t>(&e), base = reinterpret_cast<uintptr_t>(first);
    if (at < base || (at - base) % sizeof(jObject_Effect) != 0) return -1;
    const uintptr_t i = (at - base) / sizeof(jObject_Effect);
    return i < static_cast<uintptr_t>(jProject::kEffects) ? static_cast<int>(i) : -1;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Meet(const RECT& a, const RECT& b) {
    return !(a.right < b.left || a.bottom < b.top || a.left > b.right || a.top > b.bottom);
}

// Where the fields a box depends on lie in an object: from the first to the end of the last
// (the same in every object, a base's fields keeping their places in each derived class).
struct BoxKeySpan {
    size_t from = 0, size = 0;
};

BoxKeySpan BoxKeySpanOf(const jObject& o) {
    const auto* base = reinterpret_cast<const unsigned char*>(&o);
    const std::pair<const void*, size_t> fields[] = {
        {&o.m_pMotion, sizeof o.m_pMotion},         {&o.m_pSprite, sizeof o.m_pSprite},
        {&o.m_nAction, sizeof o.m_nAction},         {&o.m_nFrame, sizeof o.m_nFrame},
        {&o.m_nFrameLayer, sizeof o.m_nFrameLayer}, {&o.m_nCoordMode, sizeof o.m_nCoordMode},
        {&o.m_nDirection, sizeof o.m_nDirection},   {&o.m_dX, sizeof o.m_dX},
        {&o.m_dY, sizeof o.m_dY},                   {&o.m_fScale, sizeof o.m_fScale},
        {&o.m_bActive, sizeof o.m_bActive}};
    size_t lo = SIZE_MAX, hi = 0;
    for (const auto& [at, size] : fields) {
        const size_t off = static_cast<size_t>(static_cast<const unsigned char*>(at) - base);
        lo = std::min(lo, off), hi = std::max(hi, off + size);
    }
    // Whole words, compared a word at a time, within the object.
    lo -= lo % sizeof(uint64_t);
    hi += (sizeof(uint64_t) - hi % sizeof(uint64_t)) % sizeof(uint64_t);
    if (hi > sizeof(jObject)) return {0, SIZE_MAX};
    return {lo, hi - lo};
}

// Bytes compared sixteen at a time: Blocks blocks from the first byte on, the last one ending
// at the span's end (overlapping the one before), so that nothing past the span is read.
typedef unsigned char KeyBlock __attribute__((vector_size(16)));
constexpr int kKeyBlocks = static_cast<int>(RemoteContact::Box::kKeyBytes / sizeof(KeyBlock));

template <int Blocks>
inline __attribute__((always_inline)) bool SameKeyBlocks(const unsigned char* kept, const unsigned char* now, size_t size) {
    KeyBlock diff{};
    for (int k = 0; k < Blocks; ++k) {
        const size_t at = k + 1 < Blocks ? static_cast<size_t>(k) * sizeof(KeyBlock) : size - sizeof(KeyBlock);
        KeyBlock a, b;
        std::memcpy(&a, kept + at, sizeof a);
        std::memcpy(&b, now + at, sizeof b);
        diff |= a ^ b;
    }
    uint64_t w[2];
    std::memcpy(w, &diff, sizeof w);
    return (w[0] | w[1]) == 0;
}

// f(std::integral_constant<int, blocks>) with the blocks of a span of size bytes (16 to
// kKeyBytes), so that the count is fixed where the comparisons are made.
template <class F>
inline __attribute__((always_inline)) auto WithKeyBlocks(size_t size, F&& f) {
    switch ((size + sizeof(KeyBlock) - 1) / sizeof(KeyBlock)) {
    case 1: return f(std::integral_constant<int, 1>{});
    case 2: return f(std::integral_constant<int, 2>{});
    case 3: return f(std::integral_constant<int, 3>{});
    default: return f(std::integral_constant<int, kKeyBlocks>{});
    }
}

bool SameKeyBytes(const unsigned char* kept, const unsigned char* now, size_t size) {
    return WithKeyBlocks(size, [&](auto blocks) { return SameKeyBlocks<decltype(blocks)::value>(kept, now, size); });
}
static_assert(kKeyBlocks == 4, "the cases above cover every count of blocks below the largest");

// The box of the object as it is now: the kept one while nothing it depends on changed. The
// players and the effects keep their action, frame, facing and scale in the base's fields (they
// override none of the base's accessors of them), which are read here directly. Bytes that
// are the same as when the box was kept hold the same fields, so where the span of those
// fields fits the box's copy, one comparison of it stands for the comparisons of each.
const BoxKeySpan& KeySpan(const jObject& o) {
    static const BoxKeySpan span = BoxKeySpanOf(o);
    return span;
}

bool KeyFits(const BoxKeySpan& span) { return span.size >= sizeof(KeyBlock) && span.size <= ImageBox::kKeyBytes; }

// The box from the fields, where the key bytes differ or cannot be kept.
void RefreshFields(ImageBox& b, jObject& o, const RECT& view) {
    const void* motion = o.m_pMotion;
    const void* sprite = o.GetSprite();
    const int action = o.m_nAction, frame = o.m_nFrame, direction = o.m_nDirection;
    const double x = o.m_dX.Get(), y = o.m_dY.Get();
    const float scale = o.m_fScale;
    if (b.filled && b.motion == motion && b.sprite == sprite && b.action == action && b.frame == frame &&
        b.layer == o.m_nFrameLayer && b.coordMode == o.m_nCoordMode && b.direction == direction && b.x == x &&
        b.y == y && b.scale == scale && SameRect(b.view, view))
        return;
    b.motion = motion, b.sprite = sprite, b.action = action, b.frame = frame, b.layer = o.m_nFrameLayer;
    b.coordMode = o.m_nCoordMode, b.direction = direction, b.x = x, b.y = y, b.scale = scale, b.view = view;
    b.shown = o.GetFrameSprite() && o.GetScreenRect(view, &b.rc);
    b.filled = true;
}

const ImageBox& Refresh(ImageBox& b, jObject& o, const RECT& view, const BoxKeySpan& span) {
    const bool spanKept = KeyFits(span);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&o) + span.from;
    if (spanKept && b.filled && SameRect(b.view, view) && SameKeyBytes(b.key, bytes, span.size)) return b;
    if (spanKept) std::memcpy(b.key, bytes, span.size);
    RefreshFields(b, o, view);
    return b;
}

// The players' kept boxes. What a walk reads of each slot lies in two small arrays, its key
// bytes and what the box answers (a walk passes most players by on these alone), apart from
// the fields the box was made from, which are looked at only when the bytes differ. Every kept
// box was made in the view g_keptView: another view drops them all.
struct alignas(64) PlayerKey {
    unsigned char bytes[ImageBox::kKeyBytes];
};
struct KeptAnswer {
    RECT rc{0, 0, 0, 0};
    bool kept = false;  // the key bytes are those of the slot's player when rc was made
    bool shown = false;
    bool active = false;
};
PlayerKey g_aPlayerKeys[jProject::kPlayers];
KeptAnswer g_aPlayerAnswers[jProject::kPlayers];
ImageBox g_aPlayerBoxes[jProject::kPlayers];
RECT g_keptView{0, 0, 0, 0};

void DropPlayerBoxes() {
    for (KeptAnswer& k : g_aPlayerAnswers) k.kept = false;
    for (ImageBox& b : g_aPlayerBoxes) b.filled = false;
}

// The answer of the slot's player as it is now: the kept one while its key bytes are the same.
// Blocks: the span's blocks (0: the span is not kept).
template <int Blocks>
inline __attribute__((always_inline)) const KeptAnswer& PlayerAnswer(int slot, jObject_Player& p, const RECT& view,
                                                                      const BoxKeySpan& span) {
    KeptAnswer& k = g_aPlayerAnswers[slot];
    const auto* bytes = reinterpret_cast<const unsigned char*>(&p) + span.from;
    if constexpr (Blocks > 0) {
        if (k.kept && SameKeyBlocks<Blocks>(g_aPlayerKeys[slot].bytes, bytes, span.size)) return k;
        std::memcpy(g_aPlayerKeys[slot].bytes, bytes, span.size);
    }
    k.kept = Blocks > 0;
    k.active = p.m_bActive;
    ImageBox& b = g_aPlayerBoxes[slot];
    RefreshFields(b, p, view);
    k.shown = b.shown;
    k.rc = b.rc;
    return k;
}

// The first slot from `from` on whose player is active and its box shown and meeting box, and
// that the full test touches; kPlayers for none.
template <int Blocks>
int WalkSlots(jObject_Effect& e, int from, const RECT& view, const RECT& box, const BoxKeySpan& span) {
    jProject& project = *g_pProject;
    for (int slot = std::max(from, 0); slot < jProject::kPlayers; ++slot) {
        jObject_Player* p = project.GetPlayer(slot);
        // An inactive player is never touched, whatever its box: its flag is among the key
        // bytes, so the kept answer would say so too, after a comparison of all of them (most
        // of the 250 slots are empty). Its kept answer stays as it was, to be weighed again
        // against its key bytes when it is next active.
        if (!p || !p->m_bActive) continue;
        const KeptAnswer& theirs = PlayerAnswer<Blocks>(slot, *p, view, span);
        if (theirs.active && theirs.shown && Meet(box, theirs.rc) && TestEffectHit(&e, p)) return slot;
    }
    return jProject::kPlayers;
}

int WalkSlotsOf(jObject_Effect& e, int from, const RECT& view, const RECT& box, const BoxKeySpan& span) {
    if (!KeyFits(span)) return WalkSlots<0>(e, from, view, box, span);
    return WithKeyBlocks(span.size, [&](auto blocks) { return WalkSlots<decltype(blocks)::value>(e, from, view, box, span); });
}

}  // namespace

RemoteContact::RemoteContact(jObject_Effect& e) : m_e(e) {
    const int slot = PoolSlotOf(e);
    if (g_pBoxesProject != g_pProject || slot < 0 || slot < g_nBoxesSlot) {
        DropPlayerBoxes();
        g_pBoxesProject = g_pProject;
    }
    g_nBoxesSlot = slot < 0 ? jProject::kEffects : slot;
    m_bMap = g_pProject && g_pProject->GetMap();
    if (m_bMap) m_view = g_pProject->GetMap()->GetViewRect();
    if (m_bMap && !SameRect(m_view, g_keptView)) {
        DropPlayerBoxes();
        g_keptView = m_view;
    }
}

void RemoteContact::RefreshEffect() {
    Refresh(m_box, m_e, m_view, KeySpan(m_e));
    m_bEffectDirty = false;
}

bool RemoteContact::Touches(int slot, jObject_Player& p) {
    if (slot < 0 || slot >= jProject::kPlayers || !MayTouch()) return false;
    const BoxKeySpan& span = KeySpan(p);
    const KeptAnswer& theirs =
        KeyFits(span) ? WithKeyBlocks(span.size, [&](auto blocks) -> const KeptAnswer& {
            return PlayerAnswer<decltype(blocks)::value>(slot, p, m_view, span);
        })
                      : PlayerAnswer<0>(slot, p, m_view, span);
    if (!theirs.shown || !Meet(m_box.rc, theirs.rc) || !TestEffectHit(&m_e, &p)) return false;
    m_bEffectDirty = true;
    return true;
}

int RemoteContact::NextTouched(int from) {
    if (!g_pProject || !MayTouch()) return jProject::kPlayers;
    const int slot = WalkSlotsOf(m_e, from, m_view, m_box.rc, KeySpan(m_e));
    if (slot < jProject::kPlayers) m_bEffectDirty = true;
    return slot;
}

bool IsHitListed(const int16_t (&ids)[6], int id) {
    for (int16_t v : ids)
        if (v != -1 && v == id) return true;
    return false;
}

jObject_Player* FindRemotePlayer(int id) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_nServerId == id) return p;
    }
    return nullptr;
}

// --- the Seance shield ---------------------------------------------------------------------

namespace {

int TruncGate(double v) { return static_cast<int>(v); }

// The first live effect of another character that touches the shield is destroyed.
void ShieldAgainstEffects(MyStage& stage, jObject_Effect& e) {
    for (int i = 0; i < jProject::kEffects; ++i) {
        jObject_Effect* o = g_pProject->GetEffect(i);
        if (!o || o == &e || !o->m_bActive || o->m_nServerId == e.m_nServerId) continue;
        if (!TestEffectHitEffect(&e, o)) continue;
        const int x = TruncGate(TruncGate(e.GetX()) + e.GetDirection() * 90.0);
        stage.ShowDamageNumber(3, -1, x, TruncGate(e.GetY()), e.GetMapLayer(), 0.0f, -10.0f, 0);
        o->m_bActive = false;
        e.m_bShow = false;
        return;
    }
}

}  // namespace

void RunSeanceShield(MyStage& stage, jObject_Effect& e) {
    if (!g_pProject || e.m_nServerId != g_nMyPlayerIndex) return;
    if (jObject_MyPlayer* me = stage.m_pMyPlayer) {
        if (me->m_bActive && me->m_bSeanceOut) ShieldAgainstEffects(stage, e);
        return;
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_bSeanceOut && p->m_nServerId == e.m_nServerId) ShieldAgainstEffects(stage, e);
    }
}

// --- the particle pop and the kind rules ----------------------------------------------------

namespace {

constexpr int kPoppedParticle = 1003;
constexpr int kPopParticle = 1022;
constexpr int kPopSprite = 114;

// A touched particle of kind 1003 bursts into four of kind 1022 around its place.
void PopTouchedParticle(jObject_Effect& e) {
    if (!g_pParticleManager || !g_pProject || !g_pProject->GetMap()) return;
    int32_t at[2];
    g_pParticleManager->HitTest(at, g_pProject->GetMap()->GetViewRect(), kPoppedParticle, &e);
    if (at[0] < 0 || at[1] < 0) return;
    for (int i = 0; i < 4; ++i) {
        // Drawn in the order b, a, y, x, action.
        const int b = (plat::Rand() % 20 - 10) / 2;
        const int a = (plat::Rand() % 20 - 10) / 2;
        const int y = plat::Rand() % 10 + at[1] - 5;
        const int x = plat::Rand() % 10 + at[0] - 5;
        const int action = plat::Rand() % 3;
        g_pParticleManager->AddEffect(kPopParticle, GetEffectSprite(kPopSprite), GetEffectMotion(kPopSprite), action,
                                      static_cast<float>(x), static_cast<float>(y), 1, 0.1f, 0, true, 0,
                                      static_cast<float>(a), static_cast<float>(b), 2.0f, 1.0f, 1, false);
    }
}

bool InCasterParty(const jObject_Effect& e, int partyId) { return e.m_nCasterPartyId == partyId && partyId != -1; }

// Kinds 1428, 1454 and 1822 end their timer on touching a hostile player of another party.
void StopOnHostilePlayer(jObject_Effect& e) {
    RemoteContact contact(e);
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || !p->m_bHostile || InCasterParty(e, p->m_nPartyId) || p->m_nServerId == e.m_nServerId)
            continue;
        if (contact.Touches(i, *p)) e.Timer() = 0;
    }
}

// A pet that is out with its owner and shields it keeps a catching effect off the owner.
bool ShieldedByPet(const jObject_PET* pet) {
    return pet && pet->m_bActive && pet->m_pOwner && pet->IsShielding();
}

void Catch(jObject_Effect& e) {
    e.Timer() = 0;
    e.ChangeAction(1);
    e.m_fSpeed = 0.0f;
}

// Kind 1111 catches the first player it touches; the local player also takes a hit of 1.
PlayerHitsEnd RunCatchingKind(jObject_Effect& e, jObject_MyPlayer* me) {
    if (e.GetAction() == 0) {
        RemoteContact contact(e);
        for (int i = 0; i < jProject::kPlayers; ++i) {
            jObject_Player* p = g_pProject->GetPlayer(i);
            if (!p || p->m_byStateA > 0 || p->m_byStateB > 0 || p->m_byStateC > 0 || !p->m_bActive ||
                p->m_nServerId == e.m_nServerId || !contact.Touches(i, *p))
                continue;
            if (!ShieldedByPet(g_pProject->FindPet(p->m_nServerId, true)) && p->m_byWomForm <= 1) Catch(e);
            break;
        }
    }
    if (e.GetAction() != 0 || e.m_nServerId == g_nMyPlayerIndex || !me) return PlayerHitsEnd::Monsters;
    if (me->m_byFishingMode > 0 || me->m_chFishingState > 0 || me->m_byActivityState > 0)
        return PlayerHitsEnd::Everything;
    if (TestEffectHitPlayer(&e, me) && !ShieldedByPet(g_pProject->GetPet(0)) && me->m_WomForm.Get() <= 1) {
        Catch(e);
        me->SetHitDamage(1);
        me->m_nHitState = 0;
        me->m_nSentHitState = 0;
        FaceAttacker(e, *me);
        if (plat::Rand() % 100 < 10) me->SetPendingCondition(5);
    }
    return PlayerHitsEnd::Monsters;
}

// --- the player gate ----------------------------------------------------------------------------

// The local player fighting on the event's battle field in the form and sides that keep it out of
// the player hits.
bool InEventBattleForm(const jObject_MyPlayer* me) {
    return IsWhisperOfMonsterField(g_nTheme, g_nStage) && g_WhisperOfMonster.m_nPhase == 3 && me &&
           me->m_WomForm.Get() == 6 && (me->m_byWomSide == 3 || me->m_byWomSide == 4);
}

}  // namespace

PlayerHitsEnd HitPlayers(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me) {
    if (!g_pProject) return PlayerHitsEnd::Monsters;
    PopTouchedParticle(e);
    if (e.m_nKind == 1428 || e.m_nKind == 1454 || e.m_nKind == 1822) StopOnHostilePlayer(e);
    if (e.m_nKind == 1111 && g_nTheme != 1961) return RunCatchingKind(e, me);

    const bool special = InEventBattleForm(me);
    if (!stage.m_bPlayerCombat && !stage.IsPvPAllowed(nullptr)) return PlayerHitsEnd::Monsters;
    if ((me && g_bMyPlayerProtected) || special) return PlayerHitsEnd::Monsters;
    const uint8_t tk = e.m_byTargetKind;
    const bool open = stage.IsPvPAllowed(nullptr);
    if (!(tk == 0 || tk == 1 || tk == 4 || (tk == 2 && open))) return PlayerHitsEnd::Monsters;

    PlayerHitDecision d;
    if (open) {
        if (HitRemotePlayers(stage, e, me, d) == PlayerHitsEnd::Everything) return PlayerHitsEnd::Everything;
    } else {
        // A duel outside the combat maps: the caster's hostility decides.
        const jObject_Player* caster = FindRemotePlayer(e.m_nServerId);
        d.mayHit = caster && caster->m_bHostile;
        if (me && IsHitListed(e.m_anHitPlayerIds, me->m_nServerId)) d.mayHit = false;
    }
    HitLocalPlayerByContact(stage, e, me, d.mayHit);
    return PlayerHitsEnd::Monsters;
}
