// How other players, the local player (through the server's relay or the own broadcast) and the
// players' shadows move, turn, jump, pose and warp as their owners' datagrams say.
#include <algorithm>
#include <cmath>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "media/jMotion.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PlayerShadow.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace peer;

namespace {

// Applies the movement datagrams of players to the objects on the map. Each player applier reads
// its fields at fixed offsets and drops a datagram with a bad number before it changes an object.
// SelectPeerTarget then yields the local player, another player or neither, and templates run the
// same steps on both types, with overloads where their fields or rules differ. Place and speed are
// taken even when a guard keeps the current action. The shadow warp searches the project's shadows
// by owner index instead.
constexpr uint8_t kMaxDecoration = 16, kKiteDecoration = 255;
constexpr int32_t kMaxNamePlate = 40;

// The display fields of PlayerMove and PlayerSpeed: the jump decoration, guild, team and aura
// (and, for PlayerMove, the name plate). The local player's decoration and plate are its own
// state's, which the server gives; the relayed copy of its own move leaves them.
void SetDisplay(jObject_MyPlayer& me, uint8_t, const Affiliation& a, int32_t) { SetAffiliation(me, a); }
// The decoration is capped, so 40 becomes 16. A negative plate means the datagram carries none and
// the old one stays; a plate of 55 becomes 40.
void SetDisplay(jObject_Player& p, uint8_t decoration, const Affiliation& a, int32_t plate) {
    p.m_chDustKind = std::min(decoration, kMaxDecoration);
    SetAffiliation(p, a);
    if (plate >= 0) p.m_nNamePlateKind = std::clamp(plate, 0, kMaxNamePlate) & 0xFF;
}

// PlayerMove's motion guard, the same list for every target.
template <typename P>
bool MoveGuard(P& p) {
    // True means the action must stay as it is. Jump kinds 5, 6 and 7 count only while the player
    // is airborne, so after landing the same kind no longer blocks.
    const int jump = JumpKind(p);
    return p.m_nActionHold != 0 || ModeKindIs5(p) || p.m_nMotionState != 0 || p.m_nSpellState != 0 ||
           p.m_nHitState != 0 || p.m_bDead != 0 || ((jump == 5 || jump == 6 || jump == 7) && p.m_bAirborne);
}
// PlayerMoveTo's: the local player is not stopped by its death state, another player is.
bool MoveToGuard(jObject_MyPlayer& me) {
    return me.m_nMotionState != 0 || me.m_nSpellState != 0 || me.m_nHitState != 0 || me.m_nActionHold != 0 ||
           SecondHold(me) != 0;
}
// Both versions test SecondHold, which MoveGuard does not, and leave out its mode and jump tests:
// a move-to can change the action of a player in the air with jump kind 5.
bool MoveToGuard(jObject_Player& p) {
    return p.m_nMotionState != 0 || p.m_nHitState != 0 || p.m_nSpellState != 0 || p.m_bDead != 0 ||
           p.m_nActionHold != 0 || SecondHold(p) != 0;
}

// Call it after m_fSpeed is set, since MoveAction chooses from the pose and that speed.
// ChangeAction is called only for a different action, so a run of equal moves does not set the
// same one again.
template <typename P>
void StepMotion(P& p) {
    const int current = p.GetAction();
    const int action = MoveAction(Posed(p), p.m_fSpeed, p.m_bMusaForm != 0, current);
    if (action != current) p.ChangeAction(action);
}

// Does nothing when the player has no seance. A null affiliation leaves the owner values alone, as
// for jumps, which carry none; turn also sets the seance's own direction, while a move passes the
// direction only to PlaceSeance.
void FollowSeance(int32_t index, float x, float y, int8_t dir, const Affiliation* a, bool turn) {
    jObject_Seance* s = g_pProject->FindSeance(index);
    if (!s) return;
    if (a) {
        s->SetOwnerValue1(a->index);
        s->SetOwnerValue2(a->rank);
    }
    if (turn) s->SetDirection(dir);
    PlaceSeance(*s, x, y, dir);
}

// The checked fields of one PlayerMove datagram, gathered so that both player types go through the
// same ApplyMove.
struct MoveFields {
    int32_t index;
    float x, y, speed;
    int8_t dir;
    uint8_t decoration;
    Affiliation a;
    int32_t plate;
    bool follow;
};

template <typename P>
void ApplyMove(P& p, const MoveFields& m) {
    p.SetDirection(m.dir);
    // A posed player stays at speed 0 whatever the datagram says; StepMotion below reads this
    // value, so it has to be set first.
    p.m_fSpeed = Posed(p) ? 0.0f : m.speed;
    p.SetPos(m.x, m.y);
    SetDisplay(p, m.decoration, m.a, m.plate);
    if (m.follow) FollowSeance(m.index, m.x, m.y, m.dir, &m.a, false);
    if (!MoveGuard(p)) StepMotion(p);
}

// Changes neither place nor action; the plate of -1 tells SetDisplay to keep the present one.
template <typename P>
void ApplySpeed(P& p, int8_t dir, float speed, uint8_t decoration, const Affiliation& a, bool remote) {
    p.SetDirection(dir);
    p.m_fSpeed = Posed(p) ? 0.0f : speed;
    // Added after the speed is set and only for another player: in mode kind 5 a sent speed of 4
    // becomes 7, while the local player would keep 4.
    if (remote && ModeKindIs5(p)) p.m_fSpeed += 3.0f;
    SetDisplay(p, decoration, a, -1);
}

template <typename P>
void ApplyMoveTo(P& p, int8_t dir, float speed, float x, float y) {
    p.SetDirection(dir);
    p.m_fSpeed = Posed(p) ? 0.0f : speed;
    p.SetPos(x, y);
    if (!MoveToGuard(p)) StepMotion(p);
}

// The 0.1-pixel place truncated to whole pixels, as the sounds and effects take it.
int WholePixel(double v) { return WholePart(static_cast<float>(RoundTenth(v))); }

// Both conditions are needed: a player in stealth without a staff name is still heard.
bool IsRemoteSoundSilenced(jObject_Player& p) { return p.IsStealth() && IsStaffName(p.m_szName); }

struct JumpSound {
    int slot;
    // Null for a jump kind without a sound; callers test it before playing.
    const char16_t* file;
    bool placed;  // heard at the jumper's place
};

// The action and sound of a jump kind; false for a kind that changes no action.
bool JumpMotion(int kind, uint8_t decoration, int* action, JumpSound* sound) {
    static constexpr const char16_t* kJump1 = u"sound/Cha_Effect/Cha_jump_1.wav";
    static constexpr const char16_t* kJump2 = u"sound/Cha_Effect/Cha_jump_2.wav";
    *sound = {0, nullptr, false};
    switch (kind) {
    case 1:
    case 3: *action = 3, *sound = {9, kJump1, true}; return true;
    case 2:
    // Decoration 16 selects action 6, a lower one action 5. The caller has already capped the
    // byte, so a sent 200 also arrives here as 16.
    case 7: *action = decoration == 16 ? 6 : 5, *sound = {10, kJump2, true}; return true;
    case 4: *action = 3, *sound = {9, kJump1, false}; return true;
    // Kinds 5 and 6 change the action but leave the file null, so they are silent.
    case 5: *action = 7; return true;
    case 6: *action = 3; return true;
    default: return false;
    }
}

// Runs for every jump kind, also one without an action. The two speeds are separate: m_fSpeed
// takes the datagram's speed and SetSpeed the rise, which is negative on the way up.
template <typename P>
void ApplyJumpCommon(P& p, int8_t kind, float x, float y, float speed, float rise, uint8_t decoration) {
    p.m_fSpeed = Posed(p) ? 0.0f : speed;
    p.SetSpeed(rise);
    JumpKind(p) = kind;
    p.SetPos(x, y);
    SetJumpDecoration(p, decoration);
}

// Reads the player's place, so it belongs after ApplyJumpCommon has set the new one. A player in
// stealth shows no effect.
template <typename P>
void JumpEffect(P& p, int32_t index) {
    if (p.IsStealth()) return;
    g_MyStage.CreateCharEffect(index, 2520, WholePart(static_cast<float>(p.GetX())),
                               WholePart(static_cast<float>(p.GetY())), 1, 1, p.m_bMusaForm ? 1 : 0, 1);
}

}  // namespace

void MyStage::ApplyPlayerMove(const uint8_t* d) {
    const uint16_t id = DatagramId(d);
    MoveFields m{};
    m.index = PeerField<int32_t>(d, 12);
    if (!PeerPlace(PeerField<float>(d, 16), PeerField<float>(d, 20), &m.x, &m.y) ||
        !PeerSpeed(PeerField<float>(d, 24), &m.speed)) {
        g_Log.Write("UDP move %d of player %d with a value that is no number, dropped", id, m.index);
        return;
    }
    m.dir = PeerFacing(d[28]);
    m.decoration = d[29];
    // Tested on the raw byte, because the cap in SetDisplay would turn 255 into 16.
    if (m.decoration == kKiteDecoration) return;  // the kite form has its own applier
    m.a = AffiliationOf(PeerField<int32_t>(d, 32), PeerField<int16_t>(d, 36));
    m.plate = PeerField<int32_t>(d, 40);
    m.follow = d[44] != 0;
    // At most one of the two branches below runs; with neither target the datagram has no effect.
    PeerTarget t = SelectPeerTarget(id, m.index, false);
    if (t.me) ApplyMove(*t.me, m);
    else if (t.other) ApplyMove(*t.other, m);
}

void MyStage::ApplyPlayerMoveTo(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    float x = 0.0f, y = 0.0f, speed = 0.0f;
    if (!PeerPlace(PeerField<float>(d, 20), PeerField<float>(d, 24), &x, &y) ||
        !PeerSpeed(PeerField<float>(d, 28), &speed)) {
        g_Log.Write("UDP move-to of player %d with a value that is no number, dropped", index);
        return;
    }
    const int8_t dir = PeerFacing(d[32]);
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, false);
    if (t.me) ApplyMoveTo(*t.me, dir, speed, x, y);
    else if (t.other) ApplyMoveTo(*t.other, dir, speed, x, y);
}

void MyStage::ApplyPlayerSpeed(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    float speed = 0.0f;
    if (!PeerSpeed(PeerField<float>(d, 20), &speed)) {
        g_Log.Write("UDP speed of player %d that is no number, dropped", index);
        return;
    }
    const int8_t dir = PeerFacing(d[16]);
    const Affiliation a = AffiliationOf(PeerField<int32_t>(d, 36), PeerField<int16_t>(d, 40));
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, false);
    if (t.me) ApplySpeed(*t.me, dir, speed, d[32], a, false);
    else if (t.other) ApplySpeed(*t.other, dir, speed, d[32], a, true);
}

void MyStage::ApplyPlayerPose(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    float x = 0.0f, y = 0.0f, speed = 0.0f;
    if (!PeerPlace(PeerField<float>(d, 16), PeerField<float>(d, 20), &x, &y) ||
        !PeerSpeed(PeerField<float>(d, 28), &speed)) {
        g_Log.Write("UDP pose of player %d with a value that is no number, dropped", index);
        return;
    }
    // The byte is signed, so 255 is action -1.
    const int action = static_cast<int8_t>(d[32]);
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, false);
    jObject* o = t.Object();
    if (!o) return;
    // The check needs the target's own motion, hence its place after the selection. It stands
    // before the first change, so a refused action also drops the place, speed and direction.
    if (!PeerActionAllowed(*o, action)) {
        g_Log.Write("UDP pose of player %d with action %d beyond its motion, dropped", index, action);
        return;
    }
    o->SetPos(x, y);
    o->m_fSpeed = speed;
    o->ChangeAction(action);
    o->SetDirection(PeerFacing(d[24]));
}

void MyStage::ApplyPlayerJump(const uint8_t* d) {
    const int32_t index = PeerField<int32_t>(d, 12);
    const int8_t kind = static_cast<int8_t>(d[16]);
    float x = 0.0f, y = 0.0f, speed = 0.0f, rise = 0.0f;
    // The rise is a speed too: held to the same bound, since the air step turns it into pixels.
    if (!PeerPlace(PeerField<float>(d, 20), PeerField<float>(d, 24), &x, &y) ||
        !PeerSpeed(PeerField<float>(d, 28), &speed) || !PeerSpeed(PeerField<float>(d, 32), &rise)) {
        g_Log.Write("UDP jump of player %d with a value that is no number, dropped", index);
        return;
    }
    // Capped here because JumpMotion compares with exactly 16.
    const uint8_t decoration = std::min(d[36], kMaxDecoration);
    const bool follow = d[37] != 0, rising = rise < 0.0f;
    PeerTarget t = SelectPeerTarget(DatagramId(d), index, false);
    int action = 0;
    JumpSound sound{};
    const bool changes = JumpMotion(kind, decoration, &action, &sound);
    if (jObject_MyPlayer* me = t.me) {
        ApplyJumpCommon(*me, kind, x, y, speed, rise, decoration);
        // The datagram has no direction of its own, so the seance turns the way the player already
        // faces.
        if (follow) FollowSeance(index, x, y, me->GetDirection(), nullptr, true);
        // Noted before the early return, so a kind that changes no action is recorded as well.
        me->m_nSentRideState = kind;
        if (!changes) return;
        me->ChangeAction(action);
        if (kind == 6) JumpEffect(*me, index);
        // Plays only while the rise is negative: -8 is heard, 0 is not. Stealth mutes it only for
        // an account grade above 0.
        if (sound.file && rising && !(me->IsStealth() && g_nAccountGrade > 0)) PlayEffectSound(sound.slot, sound.file, 0, 0);
        return;
    }
    jObject_Player* p = t.other;
    if (!p) return;
    ApplyJumpCommon(*p, kind, x, y, speed, rise, decoration);
    if (follow) FollowSeance(index, x, y, p->GetDirection(), nullptr, true);
    if (!changes) return;
    // Kind 4 mounts the pet. Without a pet the action and the riding flag stay unchanged, but the
    // sound below can still play.
    if (kind == 4) {
        jObject_PET* pet = g_pProject->FindPet(index, true);
        if (pet) {
            pet->SetRide(true);
            p->m_bRiding = true;
            p->ChangeAction(action);
        }
    } else {
        p->ChangeAction(action);
    }
    if (kind == 6) JumpEffect(*p, index);
    if (!sound.file || !rising || IsRemoteSoundSilenced(*p)) return;
    if (!sound.placed) {
        PlayEffectSound(sound.slot, sound.file, 0, 0);
        return;
    }
    // The listener is the local player; without one the jumper takes that part, so listener and
    // source are at nearly the same place.
    jObject& ear = g_pMyPlayer ? static_cast<jObject&>(*g_pMyPlayer) : static_cast<jObject&>(*p);
    PlayEffectSoundAt(sound.slot, sound.file, static_cast<float>(WholePixel(ear.GetX())),
                      static_cast<float>(WholePixel(ear.GetY())), static_cast<float>(p->GetX()),
                      static_cast<float>(p->GetY()), 0);
}

void MyStage::ApplySPlayerWarp(const uint8_t* d) {
    if (!PeerMapLoaded()) return;
    const int32_t index = PeerField<int32_t>(d, 12);
    const uint8_t mode = d[24];
    float x = 0.0f, y = 0.0f;
    if (!PeerPlace(PeerField<float>(d, 16), PeerField<float>(d, 20), &x, &y) || mode > 2) {
        g_Log.Write("UDP shadow warp of player %d with mode %d or a place that is no number, dropped", index, mode);
        return;
    }
    // There is no break after a match: every active shadow with this owner index is warped.
    for (int i = 0; i < jProject::kShadows; ++i) {
        jObject_PlayerShadow* s = g_pProject->m_Shadows.Get(i);
        if (!s || !s->m_bActive || s->m_nServerId != index) continue;
        if (mode == 1) s->m_nWarpCountdown = 10;
        if (mode == 2) s->m_nWarpCountdown = 5;
        s->SetPos(x, y);
        // Mode 0 only moves the shadow and ends its countdown. Modes 1 and 2 start one of 10 or 5,
        // stop the shadow and clear its jump state, so that no earlier motion carries on from the
        // new place.
        if (mode == 0) {
            s->m_nWarpCountdown = 0;
        } else {
            s->m_fSpeed = 0.0f;
            s->m_fLandingX = -1.0f;
            s->m_nStuckCount = 0;
            s->SetSpeed(0.0f);
            s->m_bAirborne = 0;
            s->m_nJumpState = 0;
            // The effect takes the place just set by SetPos. Y grows downward, so adding 15 puts
            // it below that point: 300 gives 315.
            if (jObject_Effect* e = CreateCharEffect(index, 2212, WholePixel(s->GetX()), WholePixel(s->GetY()) + 15, 1,
                                                     s->m_byLayer, 0, 1))
                e->ChangeAction(1);
        }
        s->m_byReportState = mode;
    }
}
