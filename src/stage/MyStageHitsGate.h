#pragma once
// The hits of effects on players: the Seance shield, the particle pop and the kind rules before
// the player tests, the gate that decides whether an effect may hit players, the hits on the
// remote players, the contact of a character's skill with the local player, and the path of
// kinds 4001-4499. Damage on remote players is never decided here; the local player's and the
// local pet's wait in their fields for their own updates.
#include <cstdint>

#include "platform/WinRect.h"

class MyStage;
class jObject;
class jObject_Effect;
class jObject_MyPlayer;
class jObject_Player;

// The contact tests of the world for effects on players and other effects; 0 without the
// world's map or an object. The effect's first box list (turned by its angle for the turning
// kinds) against a remote player's second list; the first box lists of two effects.
int TestEffectHit(jObject_Effect* e, jObject_Player* player);
int TestEffectHitEffect(jObject_Effect* e, jObject_Effect* other);

// The contact test of one effect on the remote players of a walk, with the image rectangles that
// the test starts with compared first: the effect's taken once for the walk (again after each
// contact), each player's kept through one pass of the stage over the pool while nothing it
// depends on changed. The answers are those of TestEffectHit.
class RemoteContact {
public:
    explicit RemoteContact(jObject_Effect& e);
    bool Touches(int slot, jObject_Player& player);
    // The first slot from `from` on whose player is active and touched (kPlayers for none), as
    // Touches would answer each in turn.
    int NextTouched(int from);
    // False when the effect has no box on the map now: it touches no player until it changes.
    bool MayTouch() {
        if (!m_bMap) return false;
        // Only a contact lets the walk change the effect (an action, a snap): its box is looked
        // at again after each one.
        if (m_bEffectDirty) RefreshEffect();
        return m_box.shown;
    }

    // What the box depends on (position, frame, facing, scale, view) and the box.
    struct Box {
        const void* motion = nullptr;
        const void* sprite = nullptr;
        int action = 0, frame = 0, layer = 0, coordMode = 0, direction = 0;
        double x = 0.0, y = 0.0;
        float scale = 0.0f;
        RECT view{0, 0, 0, 0};
        bool filled = false, shown = false;
        RECT rc{0, 0, 0, 0};
        // The object's bytes from the first of those fields to the last, as they were.
        static constexpr size_t kKeyBytes = 64;
        unsigned char key[kKeyBytes] = {};
    };

private:
    void RefreshEffect();
    jObject_Effect& m_e;
    Box m_box;
    bool m_bMap = false;
    bool m_bEffectDirty = true;
    RECT m_view{0, 0, 0, 0};
};

// An id stands in a hit list of six (free entries, -1, never match).
bool IsHitListed(const int16_t (&ids)[6], int id);
// The first remote player (slots 0-249) with that id whatever its state; null for none.
jObject_Player* FindRemotePlayer(int id);

// The local player's kind-8007 Seance shield: destroys at most one touching effect of another
// character and stops hitting.
void RunSeanceShield(MyStage& stage, jObject_Effect& e);

// How a step of the player hits ends: on with the hits on monsters (and the ground walk after
// them), or the whole processing ends for this update.
enum class PlayerHitsEnd : uint8_t { Monsters, Everything };

// The general path before the hits on monsters: the particle pop, the kind rules, the player
// gate and, through it, the remote players, the local player and the pet. me is the stage's
// local player when it has an active one (its branches are skipped without one).
PlayerHitsEnd HitPlayers(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me);

// What the remote players' step hands to the local player's: whether the effect may hit the
// local player, and the lowest id of the remote players it hit in this step.
struct PlayerHitDecision {
    bool mayHit = false;
    int lowestVictim = 100000;
};
// The remote players where player combat is allowed: battle or open-combat mode. Everything
// when skill 32508's timer ended the processing.
PlayerHitsEnd HitRemotePlayers(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, PlayerHitDecision& d);

// A character's skill effect against the local player (contact, reactions, ending rules, hit
// record), the damage step and, on every way out, the pet step.
void HitLocalPlayerByContact(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, bool mayHit);

// Kinds 4001-4499 against the local player, the local pet and the monsters; x0 is the effect's
// x as its step began (the reported hit's side).
void HitByRangedKind(MyStage& stage, jObject_Effect& e, jObject_MyPlayer* me, double x0);
