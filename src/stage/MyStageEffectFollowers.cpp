// Auras, weapon trails, marks over the head and the stealth veil: moved onto their owner on
// every update at the offset of their row, some taking the owner's facing, each with its own
// end. Kinds 2505 and 2506 also fade a stealthed owner out; kind 1958 follows only while its
// owner casts and clears the owner's special state when it ends.
#include <algorithm>

#include "objects/WorldObjects.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStageStayingEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

// How the owner is found: the stage's owner place, or a character (the local player when
// non-null, when active, or the world's local player object; a remote one by its id).
enum class Owner : uint8_t { Place, Present, Active, World };
// Whose facing multiplies the x offset: the owner's, the effect's, the local player's, or the
// facing of the character that owns the effect.
enum class By : uint8_t { Owner, Effect, LocalPlayer, OwnerCharacter };
enum class Before : uint8_t { None, FreeAt, FreeOn, FadeOn33, Repeat };
enum class After : uint8_t { None, FreeOn, End1958, StealthFade };

struct FollowerRow {
    int32_t first, last;
    Before before;
    bool keepLooping;
    Owner owner;
    By by;
    int16_t dx, dy;
    bool drift, faceOwner;
    After after;
};

constexpr FollowerRow kRowsFollowers[] = {
    {1846, 1846, Before::FreeAt, false, Owner::Present, By::Owner, 0, -50, false, false, After::None},
    {1848, 1848, Before::FreeAt, false, Owner::Present, By::Owner, 0, -50, false, false, After::None},
    {1457, 1462, Before::FadeOn33, false, Owner::Place, By::Owner, 0, -3, true, false, After::None},
    {1476, 1481, Before::FreeOn, false, Owner::Place, By::Owner, 20, -30, true, false, After::None},
    {1490, 1491, Before::Repeat, false, Owner::Place, By::OwnerCharacter, -110, -35, false, true, After::None},
    {1872, 1872, Before::None, true, Owner::World, By::Owner, 50, -30, false, true, After::FreeOn},
    {1895, 1895, Before::None, false, Owner::Active, By::Owner, 0, 0, false, true, After::FreeOn},
    {1909, 1909, Before::None, false, Owner::Active, By::Owner, 0, 0, false, true, After::FreeOn},
    {1918, 1918, Before::None, false, Owner::Place, By::LocalPlayer, -30, 0, false, true, After::FreeOn},
    {1958, 1958, Before::None, false, Owner::Place, By::LocalPlayer, -30, 0, false, true, After::End1958},
    {1954, 1954, Before::FreeOn, false, Owner::Place, By::Effect, 5, 0, false, false, After::None},
    {2505, 2506, Before::FreeAt, false, Owner::Active, By::Owner, 0, 0, false, false, After::StealthFade},
};

const FollowerRow* RowOfFollowers(int32_t kind) {
    for (const FollowerRow& r : kRowsFollowers)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// Action 0 plays m_nLife more times, then action 1 plays and starts to fade as it shows again.
void RepeatCounter(jObject_Effect& e) {
    const int a = e.GetAction();
    if (a != 0 && a != 1) return;
    if (e.IsLastFrame() && e.GetFrameDelay() <= 0 && e.m_nLife > 0) {
        --e.m_nLife;
        e.ResetFrame();
    }
    if (e.m_nLife != 0) return;
    if (a == 0) {
        e.ChangeAction(1);
        e.m_nLife = 1;
    } else {
        FadeOut(e, -40.0f);
    }
}

// The character that owns the effect, found the row's way (the local player when its id is
// the local one).
jObject* Character(MyStage& stage, const jObject_Effect& e, Owner how) {
    switch (how) {
    case Owner::Present: return FindCharacterOwner(stage, e, OwnerRule::Present);
    case Owner::Active: return FindCharacterOwner(stage, e, OwnerRule::Active);
    case Owner::World:
        return IsLocalEffect(e) ? static_cast<jObject*>(g_pMyPlayer) : jProject::FindPlayerOf(&e);
    case Owner::Place: break;
    }
    return FindCharacterOwner(stage, e, OwnerRule::Active);
}

// The owner of a kind-1958 effect while it casts, null otherwise.
jObject* CastingOwner(MyStage& stage, const jObject_Effect& e) {
    jObject* o = FindCharacterOwner(stage, e, OwnerRule::Active);
    if (auto* me = dynamic_cast<jObject_MyPlayer*>(o)) return me->m_nCastSkillId != 0 ? o : nullptr;
    if (auto* p = dynamic_cast<jObject_Player*>(o)) return p->m_nCastSkillId != 0 ? o : nullptr;
    return nullptr;
}

void End1958(MyStage& stage, jObject_Effect& e) {
    if (!e.IsLastFrame()) return;
    Free(e);
    if (IsLocalEffect(e)) {
        if (stage.m_pMyPlayer) stage.m_pMyPlayer->SetSpecialState(0);
    } else if (auto* p = dynamic_cast<jObject_Player*>(CastingOwner(stage, e))) {
        p->SetSpecialState(0);
    }
}

template <typename T>
void FadeWhileStealthed(T& owner) {
    if (!owner.IsStealth()) return;
    const float a = std::min(owner.m_fAlpha, 255.0f) - 10.0f;
    owner.m_fAlpha = a < 0.0f ? 0.0f : a;
}

}  // namespace

void RunFollowOwner(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const FollowerRow* row = RowOfFollowers(e.m_nKind);
    if (!row) return;
    switch (row->before) {
    case Before::FreeAt: FreeAtLastFrame(e); break;
    case Before::FreeOn: FreeOnLastFrame(e); break;
    case Before::FadeOn33: FadeOnLastFrame(e, -33.0f); break;
    case Before::Repeat: RepeatCounter(e); break;
    case Before::None: break;
    }
    if (row->keepLooping) KeepLooping(e);

    double ox = 0, oy = 0;
    int8_t od = 1;
    bool placed = true;
    jObject* character = nullptr;
    if (row->owner == Owner::Place) {
        stage.GetOwnerPlace(&e, &ox, &oy, &od);
    } else {
        character = Character(stage, e, row->owner);
        placed = character != nullptr;
        if (character) ox = character->GetX(), oy = character->GetY(), od = character->GetDirection();
    }
    if (e.m_nKind == 1958 && !CastingOwner(stage, e)) placed = false;

    // The facing of the x offset; none where the row's character is missing.
    int8_t d = od;
    if (row->by == By::Effect) d = e.GetDirection();
    if (row->by == By::LocalPlayer) d = stage.m_pMyPlayer ? stage.m_pMyPlayer->GetDirection() : int8_t(0);
    if (row->by == By::OwnerCharacter) {
        jObject* c = FindCharacterOwner(stage, e, OwnerRule::Active);
        if (!c) placed = false;
        d = c ? c->GetDirection() : int8_t(0);
    }
    if (placed) {
        if (row->faceOwner) e.SetDirection(od);
        e.SetPos(ox + d * row->dx, oy + row->dy);
        if (row->drift) DriftForward(e);
    }

    switch (row->after) {
    case After::FreeOn: FreeOnLastFrame(e); break;
    case After::End1958: End1958(stage, e); break;
    case After::StealthFade:
        if (auto* me = dynamic_cast<jObject_MyPlayer*>(character)) FadeWhileStealthed(*me);
        if (auto* p = dynamic_cast<jObject_Player*>(character)) FadeWhileStealthed(*p);
        break;
    case After::None: break;
    }
}
