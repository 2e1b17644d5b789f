// The local player's own pet as the rest of the stage asks about it (ridden, and steered by the
// player instead of moving by itself), its steering by the keys while ridden, and the riding
// item that asks for the ride.
#include "data/ItemInfo.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// The own pet (slot 0 of the first pet table) counts while it is in use and not down.
jObject_PET* CountingOwnPet() {
    // Fade mode 2 rules a pet out even while it is still active, so both queries below and the
    // steering stop at that point.
    jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr;
    return pet && pet->m_bActive && pet->m_nFadeMode != 2 ? pet : nullptr;
}

}  // namespace

bool MyStage::IsPetControlActive() const {
    // Reads m_bRide, while IsRidingPet reads m_bCarry; the two flags are separate and must not be
    // swapped.
    const jObject_PET* pet = CountingOwnPet();
    return pet && pet->m_bRide.Get();
}

bool MyStage::IsRidingPet() const {
    const jObject_PET* pet = CountingOwnPet();
    return pet && pet->m_bCarry.Get();
}

namespace {

constexpr int kKeyUp = 200, kKeyDown = 208, kKeyLeft = 203, kKeyRight = 205;
constexpr int kPadUp = 0, kPadDown = 1, kPadLeft = 2, kPadRight = 3;
constexpr int kHighJumpAction = 11;
constexpr int kPetWarpSoundSlot = 17;
constexpr const char16_t* kPetWarpSound = u"sound/Cha_Effect/Cha_warp.wav";
constexpr int32_t kRidingItem = 7830011;

bool Held(const cInputLayer& in, int key, int pad) { return in.IsKeyDown(key) || in.IsJoyDirection(pad); }
// True on the press itself, where Held stays true for as long as the key or stick is down.
// One-time actions such as the warp notice need this one, or they would repeat on every call.
bool FirstPressed(const cInputLayer& in, int key, int pad) {
    return in.IsKeyPressed(key) || in.IsJoyDirectionPressed(pad);
}
// A sliding or dying pet does its own moving: the keys leave it alone.
bool PetBusy(const jObject_PET& pet) { return pet.m_bSliding != 0 || pet.m_nDeathState.Get() != 0; }

// The jump kind doubles as the lock against a second jump: both jump branches in ControlRiddenPet
// require it to be 0, and nothing in the steering code resets it.
void StartPetJump(jObject_PET& pet, float speed, int kind) {
    pet.SetSpeed(speed);
    pet.m_nJumpKind = kind;
    pet.m_bInAir = 1;
    pet.SetLoop(false);
    pet.ChangeAction(9);
}

}  // namespace

jObject_PET* MyStage::SteeredOwnPet() const {
    // A non-null result also vouches for the project, its map and the input layer. The steering
    // methods and AnnounceWarpAreaAt dereference these without another check, so keep all three
    // conditions here.
    return g_pProject && g_pProject->GetMap() && g_pInputLayer ? CountingOwnPet() : nullptr;
}

// The map's first warp area holding the point is announced: its sound while the pet is in view
// and the warp line.
void MyStage::AnnounceWarpAreaAt(jObject_PET& pet, double x, double y) {
    if (m_bChangingStage) return;
    jProject& pj = *g_pProject;
    for (int i = 0; i < pj.m_nGateAreaCount; ++i) {
        const GateArea* area = pj.GetGateArea(i);
        // The edges count as inside, and a missing area is skipped. With overlapping areas the
        // lowest index wins, because the loop returns after its first hit.
        if (!area || x < area->rc.left || x > area->rc.right || y < area->rc.top || y > area->rc.bottom) continue;
        if (pet.IsInView(pj.GetMap()->GetViewRect())) PlayEffectSound(kPetWarpSoundSlot, kPetWarpSound);
        g_SystemMsg.AddMsg(GetStringText(1100076), 255, 255, 255, 500);
        return;
    }
}

void MyStage::ControlRiddenPet() {
    jObject_PET* pet = SteeredOwnPet();
    if (!pet) return;
    const cInputLayer& in = *g_pInputLayer;
    const bool action = in.IsActionDown(kHighJumpAction);
    // Up or the first joystick button starts a jump. With m_fMaxSpeed at 0 and the action held it
    // is the high one, kind 2 at -36; otherwise kind 1, whose speed turns more negative as jump
    // power grows: a power of 10 gives 1.4 - 10 = -8.6.
    if ((in.IsKeyPressed(kKeyUp) || in.IsJoyButtonPressed(0)) && pet->m_nJumpKind == 0 && !pet->m_bSliding) {
        if (pet->m_fMaxSpeed == 0.0f && action) {
            pet->SetSpeed(-36.0f);
            pet->m_nJumpKind = 2;
            if (g_nTheme != 0) {
                pet->m_bInAir = 1;
                pet->SetLoop(false);
                pet->ChangeAction(9);
            }
        } else {
            StartPetJump(*pet, 1.4f - g_MyInfoState.GetJumpPower(), 1);
        }
    }
    const bool down = Held(in, kKeyDown, kPadDown);
    const bool downPressed = FirstPressed(in, kKeyDown, kPadDown);
    if (down && downPressed) AnnounceWarpAreaAt(*pet, pet->GetX(), pet->GetY());
    // The kind 3 jump needs down held together with the action, plus a fresh press of down or of
    // joystick button 1. If the block above has just started a jump, the kind is no longer 0 and
    // this one is refused.
    if (down && !PetBusy(*pet) && pet->m_nJumpKind == 0 && pet->m_nLastAction != 3 && action &&
        (downPressed || in.IsJoyButtonPressed(1)))
        StartPetJump(*pet, -10.0f, 3);

    const bool left = Held(in, kKeyLeft, kPadLeft), right = Held(in, kKeyRight, kPadRight);
    // Starting from the current speed matters for a busy pet: with one direction held it keeps the
    // speed it has, since the branch for that case assigns nothing.
    float speed = pet->m_fSpeed;
    if (left && right) {
        pet->m_cMoveMode = 0;
        speed = 0.0f;
    } else if (left || right) {
        // Runs for a busy pet too, so the windows close as soon as one direction is held, whether
        // or not the pet can move.
        CloseWalkingWindows();
        if (!PetBusy(*pet)) {
            pet->SetDirection(left ? -1 : 1);
            pet->m_cMoveMode = 1;
            speed = 10.5f;
        }
    } else {
        pet->m_cMoveMode = 0;
        speed = 0.0f;
    }
    pet->m_fSpeed = speed;
    pet->m_fMoveSpeedMax = speed;
}

void MyStage::ControlFlyingPet() {
    jObject_PET* pet = SteeredOwnPet();
    if (!pet) return;
    const cInputLayer& in = *g_pInputLayer;
    const bool up = Held(in, kKeyUp, kPadUp);
    // Negative is upwards. Without keys the pet sinks at 3; up gives -7, down gives 7, and both
    // together hold it level at 0.
    pet->m_fRideVSpeed = up ? -7.0f : 3.0f;
    if (Held(in, kKeyDown, kPadDown)) {
        pet->m_fRideVSpeed = up ? 0.0f : 7.0f;
        // The point tested lies 32 units below the pet's position, unlike the ridden pet, which is
        // tested at its own position.
        if (FirstPressed(in, kKeyDown, kPadDown)) AnnounceWarpAreaAt(*pet, pet->GetX(), pet->GetY() + 32.0);
    }
    // Left wins when both directions are held, whereas ControlRiddenPet stops the pet in that
    // case.
    const int8_t facing = Held(in, kKeyLeft, kPadLeft) ? -1 : Held(in, kKeyRight, kPadRight) ? 1 : 0;
    pet->m_fSpeed = facing ? 8.0f : 0.0f;
    if (facing) {
        if (m_pMyPlayer) m_pMyPlayer->SetDirection(facing);
        pet->SetDirection(facing);
    }
}

void MyStage::TogglePetRide() {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int page = MyInfoState::PageOfItemId(kRidingItem);
    bool locked = false, found = false;
    // Pages count from 1, so a page below 1 skips the search and ends in the not-found message. A
    // flagged item does not stop the search, because a later slot may hold an unflagged one; the
    // locked text appears only when every match was flagged.
    for (int s = 0; page >= 1 && s < MyInfoState::kInvenSlots && !found; ++s) {
        const _ITEM_INFO& it = g_MyInfoState.m_aInven[page - 1][s];
        if (it.nItemID != kRidingItem) continue;
        (it.byFlag ? locked : found) = true;
    }
    if (!found) {
        g_SystemMsg.AddMsg(GetStringText(locked ? 1113088 : 1113087), 255, 255, 255, 1000);
        return;
    }
    jObject_PET* pet = g_pProject->GetPet(0);
    // With no active pet, or one already carrying the player, the toggle is applied locally.
    // Starting a ride instead goes to the server as a request, and nothing happens when the player
    // is busy or CanRidePet refuses.
    if (!pet || !pet->m_bActive || pet->m_bCarry.Get()) {
        g_MyInfoState.ToggleRidePet(true);
        return;
    }
    jObject_MyPlayer* me = m_pMyPlayer;
    if (me && !me->m_byBusyA && !me->m_byBusyB && !me->m_nBusyC && g_MyInfoState.CanRidePet())
        g_FieldServer.SendRideReq(kRidingItem);
}
