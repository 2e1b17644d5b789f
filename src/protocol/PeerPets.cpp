// How the players' pets walk, fly, jump, attack, take hits, die and warp as their owners'
// datagrams say, and the rider a ridden pet keeps on its back.
#include <algorithm>
#include <cmath>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/jMotion.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Crt.h"
#include "protocol/PeerAppliers.h"
#include "protocol/PeerPlayers.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

using namespace peer;

// The pet-state flag and the focus player of the watch mode, which a field message sets; no
// message says which of its fields gives them, so they hold their start values.
int8_t g_nPetStateFlag = 0;
int32_t g_nFocusPlayerIndex = -1;

namespace {

// Messages name a pet table with this value, and SyncPetRider compares m_cBehaviour with it too.
constexpr uint8_t kSecondPetTable = 3;

// The focus player alone moves pets on the match maps (theme 102, stages 1-32).
bool MovesShown(int32_t owner) {
    // The local player's own pets pass too. With the focus index at -1, another player's pet moves
    // are refused on stage 5 of theme 102 and let through on stage 33.
    const bool matchMap = g_nTheme == 102 && g_nStage >= 1 && g_nStage <= 32;
    return !matchMap || owner == g_nMyPlayerIndex || owner == g_nFocusPlayerIndex;
}

// Serves the move, bird, jump and warp messages, where any table byte but 3 means FindPet. Null
// stands for an unloaded map, a hidden owner or no pet, and the callers then leave without a
// change.
jObject_PET* FindMovedPet(int32_t owner, uint8_t table) {
    if (!PeerMapLoaded() || !MovesShown(owner)) return nullptr;
    return table == kSecondPetTable ? g_pProject->FindKind3Pet(owner, true) : g_pProject->FindPet(owner, true);
}

// Sync, attack, damage and death messages come through here, so they reach a pet on the match maps
// even when its moves are hidden.
jObject_PET* FindPlainPet(int32_t owner, bool skip) {
    return PeerMapLoaded() ? g_pProject->FindPet(owner, skip) : nullptr;
}

// The floats of a pet message: false (with a log line) when one is no number; places and
// speeds held within reach.
bool PetFloats(uint16_t id, int32_t owner, const uint8_t* d, std::initializer_list<size_t> at) {
    for (size_t o : at)
        if (!std::isfinite(PeerField<float>(d, o))) {
            g_Log.Write("UDP pet message %d of player %d with a value that is no number, dropped", id, owner);
            return false;
        }
    return true;
}
float Speed(const uint8_t* d, size_t at) {
    float v = 0.0f;
    PeerSpeed(PeerField<float>(d, at), &v);
    return v;
}
void Place(jObject_PET& pet, const uint8_t* d, size_t at) {
    float x = 0.0f, y = 0.0f;
    if (PeerPlace(PeerField<float>(d, at), PeerField<float>(d, at + 4), &x, &y)) pet.SetPos(x, y);
}

int WholeTenth(double v) { return WholePart(static_cast<float>(RoundTenth(v))); }

// The pet's move head: facing, move mode, move value and place.
void MoveHead(jObject_PET& pet, const uint8_t* d, size_t facing, size_t mode, size_t value, size_t place) {
    pet.SetDirection(PeerFacing(d[facing]));
    pet.m_cMoveMode = d[mode];
    // The value sets the limit alone; m_fSpeed is left to the callers, which write it just for a
    // ridden pet.
    pet.m_fMoveSpeedMax = Speed(d, value);
    Place(pet, d, place);
}

jObject* FindGroundItem(int32_t id) {
    for (jObject_Item& item : g_pProject->m_Items)
        if (item.m_bActive && item.m_nServerId == id) return &item;
    return nullptr;
}

// Both bird forms share one layout, four bytes apart: with base 16 the place is at 24 and the ride
// byte at 48, with base 20 they are at 28 and 52. MoveHead runs before SyncPetRider because a new
// rider is seated from the pet's place and facing.
void ApplyBird(jObject_PET& pet, const uint8_t* d, size_t base) {
    // base: the offset of the target kind (16, or 20 for the "to" form).
    const uint8_t kind = d[base];
    const int32_t target = PeerField<int32_t>(d, base + 4);
    const uint8_t ride = d[base + 32];
    MoveHead(pet, d, base + 21, base + 20, base + 16, base + 8);
    pet.m_cGoalKind = kind;
    pet.m_nGoalId = target;
    pet.m_fGoalOffsetX = Speed(d, base + 24);
    pet.m_fGoalOffsetY = Speed(d, base + 28);
    g_MyStage.SyncPetRider(&pet, ride);
    switch (kind) {
    case 0:
        // Without a target the two goal offsets become the speeds of a ridden pet, while an
        // unridden one stops following. The ridden branch leaves m_pFollow as it was.
        if (ride) {
            pet.SetDirection(PeerFacing(d[base + 21]));
            pet.m_fSpeed = pet.m_fGoalOffsetX;
            pet.m_fRideVSpeed = pet.m_fGoalOffsetY;
        } else {
            pet.m_pFollow = nullptr;
        }
        break;
    case 1:
        pet.m_pFollow = target == g_nMyPlayerIndex ? static_cast<jObject*>(g_pMyPlayer)
                                                   : static_cast<jObject*>(FindPeerPlayer(target));
        break;
    case 2: pet.m_pFollow = g_MyStage.FindMonster(target, 1); break;
    case 4: pet.m_pFollow = FindGroundItem(target); break;
    default: break;  // 3 and the rest: the target stays
    }
}

void Puffs(jObject_PET& pet, float rise) {
    if (!g_pParticleManager) return;
    // An upward rise is negative, so subtracting it puts the puffs below the pet: y 200 with rise
    // -30 gives 230.
    const float x = RoundTenth(static_cast<float>(pet.GetX())), y = RoundTenth(static_cast<float>(pet.GetY()) - rise);
    for (int8_t facing : {int8_t{1}, int8_t{-1}})
        g_pParticleManager->AddEffect(1009, GetEffectSprite(2202), GetEffectMotion(2202), 0, x, y, 1, 0.0f, pet.m_byLayer,
                                      false, 0, facing == 1 ? -2.0f : 2.0f, 0.0f, 0.0f, 0.6f, facing, false);
}

}  // namespace

void MyStage::SyncPetRider(jObject_PET* pet, uint8_t ride) {
    if (!pet || !pet->m_pOwner || pet->m_pOwner == g_pMyPlayer) return;
    jObject_Player* owner = FindPeerPlayer(pet->m_pOwner->m_nServerId);
    if (!owner || owner != pet->m_pOwner) return;
    if (ride == 0) {
        if (owner->m_bRiding) {
            pet->m_bCarry.Set(false);
            owner->m_bRiding = false;
        }
        return;
    }
    // State 4 is set by the seating at the end of this method, so later ride messages refresh the
    // flags and do not place the rider again.
    if (owner->m_nJumpState == 4) {
        const bool second = pet->m_cBehaviour == kSecondPetTable;
        pet->m_bCarry.Set(!second);
        if (!second) owner->m_bRiding = true;
        return;
    }
    if (pet->m_cMoveClass == 2 && pet->m_cBehaviour == kSecondPetTable) {
        pet->m_bCarry.Set(false);
        owner->m_bRiding = true;
        return;
    }
    if (pet->m_cMoveClass != 1 && pet->m_cMoveClass != 2) return;
    const jMotionFrame* f = pet->GetFrameData();
    jSprite* sprite = pet->GetSprite();
    const jSpriteFrame* first = sprite && sprite->m_nFrameCount > 0 ? sprite->GetFrame(0) : nullptr;
    // Without a frame or an image there is no height to seat by. State 4 is then not set, so the
    // next ride message tries again.
    if (!f || !first || !first->m_pImage) return;
    const double h = first->m_pImage->m_nHeight, o = f->sY0;
    // Both kinds sit the rider on the back: the first frame's height above the pet's feet.
    owner->SetPos(pet->GetX(), pet->GetY() - o - h - 7.0);
    pet->SetRide(false);
    owner->SetSpeed(50.0f);
    owner->m_fSpeed = 0.0f;
    owner->SetDirection(pet->GetDirection());
    owner->jObject::SetAction(0);
    owner->ChangeAction(pet->m_cMoveClass == 1 ? 8 : 24);
    owner->m_byLayer = pet->m_byLayer;
    // m_bCarry is not set on this first message; the next one finds state 4 and sets it for a pet
    // outside the second table.
    owner->m_nJumpState = 4;
    owner->m_bRiding = true;
}

void MyStage::ApplyPetMove(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(267, owner, d, {16, 20, 24})) return;
    jObject_PET* pet = FindMovedPet(owner, d[32]);
    if (!pet) return;
    MoveHead(*pet, d, 29, 28, 24, 16);
    const uint8_t ride = d[31];
    // A ridden pet takes the speed at once and its air state from the message; an unridden one is
    // put on the ground and keeps its m_fSpeed.
    if (ride) {
        pet->m_fSpeed = pet->m_fMoveSpeedMax;
        pet->m_bInAir = d[30];
    } else {
        pet->m_bInAir = 0;
    }
    SyncPetRider(pet, ride);
}

void MyStage::ApplyPetMoveTo(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(268, owner, d, {20, 24, 28})) return;
    jObject_PET* pet = FindMovedPet(owner, d[35]);
    if (!pet) return;
    // The fields from the place on lie further along than in ApplyPetMove, and there is no air
    // byte, so m_bInAir keeps its value here.
    MoveHead(*pet, d, 33, 32, 28, 20);
    if (d[34]) pet->m_fSpeed = pet->m_fMoveSpeedMax;
    SyncPetRider(pet, d[34]);
}

void MyStage::ApplyPetSync(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(266, owner, d, {16, 20, 24})) return;
    jObject_PET* pet = FindPlainPet(owner, true);
    if (!pet) return;
    pet->SetDirection(PeerFacing(d[28]));
    const float speed = Speed(d, 24);
    pet->m_fSpeed = speed;
    Place(*pet, d, 16);
    // An attack in progress keeps its own motion.
    if (pet->m_nReturnAction.Get() != 0 || pet->m_nAttackDelay.Get() != 0) return;
    pet->SetLoop(true);
    // A speed of 0 or below gives action 0, 3 or exactly 5 gives 10, and 5.5 gives 4.
    pet->ChangeAction(speed <= 0.0f ? 0 : speed <= 5.0f ? 10 : 4);
}

void MyStage::ApplyPetMoveBird(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(269, owner, d, {24, 28, 32, 40, 44})) return;
    if (jObject_PET* pet = FindMovedPet(owner, d[49])) ApplyBird(*pet, d, 16);
}

void MyStage::ApplyPetMoveBirdTo(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(270, owner, d, {28, 32, 36, 44, 48})) return;
    if (jObject_PET* pet = FindMovedPet(owner, d[53])) ApplyBird(*pet, d, 20);
}

void MyStage::ApplyPetJump(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    if (!PetFloats(272, owner, d, {20, 24, 28, 32, 36})) return;
    jObject_PET* pet = FindMovedPet(owner, d[41]);
    if (!pet) return;
    const float rise = PeerField<float>(d, 32);
    pet->m_fSpeed = Speed(d, 28);
    pet->SetSpeed(rise);
    pet->SetDirection(PeerFacing(d[17]));
    pet->m_nJumpKind = static_cast<int8_t>(d[16]);
    Place(*pet, d, 20);
    pet->m_bInAir = 1;
    pet->m_fJumpLandX = PeerField<float>(d, 36);
    // A rise of -30 raises the puffs and one of -20 does not.
    if (rise <= -27.0f) Puffs(*pet, rise);
    // The rider is seated by the frame the pet shows now, so this step comes before action 9 can
    // change that frame.
    SyncPetRider(pet, d[40]);
    pet->ChangeAction(9);
}

void MyStage::ApplyPetAttack(const uint8_t* d) {
    jObject_PET* pet = FindPlainPet(PeerField<int32_t>(d, 12), true);
    if (!pet) return;
    const int16_t first = PeerField<int16_t>(d, 18), second = PeerField<int16_t>(d, 20);
    // Zero in both ids means no target. Otherwise the first id of 0 or more wins: 0 and 5 give
    // kind 1 with id 0, while -1 and 0 give kind 2 with id 0. Two negative ids match no branch,
    // and the former target stays.
    if (first == 0 && second == 0) {
        pet->m_cTargetKind = 0;
        pet->m_nTargetId = -1;
    } else if (first >= 0) {
        pet->m_cTargetKind = 1;
        pet->m_nTargetId = first;
    } else if (second >= 0) {
        pet->m_cTargetKind = 2;
        pet->m_nTargetId = second;
    }
    std::fill(std::begin(pet->m_anOtherIds), std::end(pet->m_anOtherIds), int16_t{-1});
    // While this or m_nAttackDelay is not 0, ApplyPetSync leaves the motion alone, so a sync that
    // arrives during the attack does not replace action 5.
    pet->m_nReturnAction.Set(static_cast<int8_t>(d[17]));
    pet->m_nAttackValue.Set(PeerField<int16_t>(d, 28));
    pet->m_nDamage.Set(0);
    pet->m_nAttackDelay.Set(0);
    pet->ChangeAction(5);
}

void MyStage::ApplyPetDamage(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    jObject_PET* pet = FindPlainPet(owner, true);
    if (!pet || !pet->m_bActive) return;
    const int32_t hit = PeerField<int32_t>(d, 16);
    const int16_t second = PeerField<int16_t>(d, 20);
    const uint8_t third = d[22], flag = d[23];
    // Three zeros mark a change of mode and not a hit, and the flag byte then picks 2 or 1.
    // g_nPetStateFlag is one global for every pet, so from here on ApplyPetWarp shows no effect
    // until it is 0 or -1 again.
    if (hit == 0 && second == 0 && third == 0) {
        if (owner == g_nMyPlayerIndex) return;
        pet->m_cMode.Set(flag ? 2 : 1);
        g_nPetStateFlag = flag ? 2 : 1;
        if (!flag) WritePetStateDebug(4);
        return;
    }
    pet->SetCountdown(40);
    if (flag) pet->m_nHurtTime = 30;
    pet->m_nDamage.Set(hit);
    const int v = pet->m_nDamage.Get();
    const int x = WholePart(static_cast<float>(pet->GetX())), y = WholePart(static_cast<float>(pet->GetY()));
    const uint8_t layer = pet->m_byLayer;
    // Damage of 74 draws one of two random light effects, and 75 draws the heavier pair. A message
    // with hit 0 but a second or third value gets this far with v at 0: the countdown has started,
    // yet no branch draws anything.
    if (v >= 1 && v <= 74) {
        CreateCharEffect(-1, plat::Rand() % 2 == 0 ? 2001 : 2002, x, y - 30, 1, layer, 0, 1);
        CreateCharEffect(-1, 2102, x, y - 30, 1, layer, 0, 1);
        ShowDamageNumber(1, v, x, y - 90, layer, 0.0f, -10.0f, 0);
    } else if (v >= 75) {
        CreateCharEffect(-1, 2003, x, y - 30, 1, layer, 0, 1);
        CreateCharEffect(-1, 2013, x, y - 60, 1, layer, 0, 1);
        CreateCharEffect(-1, 2102, x, y - 30, 1, layer, 0, 1);
        ShowDamageNumber(1, v, x, y - 90, layer, 0.0f, -10.0f, 0);
    } else if (v == -1) {
        CreateCharEffect(-1, 2102, x, y - 30, 1, layer, 0, 1);
        ShowDamageNumber(3, -1, x, y - 90, layer, 0.0f, -10.0f, 0);
    }
    pet->m_nDamage.Set(0);
}

void MyStage::ApplyPetDead(const uint8_t* d) {
    jObject_PET* pet = FindPlainPet(PeerField<int32_t>(d, 12), false);
    if (!pet) return;
    const int value = static_cast<int8_t>(d[16]);
    // The byte is read as signed, so 255 is stored as -1. Zero and negative values are kept, but
    // the death motion and the fade need a value above 0.
    pet->m_nDeathState.Set(value);
    if (value <= 0) return;
    pet->m_bSliding = 1;
    pet->m_fAccel = 8.0f;
    pet->ChangeAction(8);
    pet->m_fFadeAlpha = 255.0f;
    // Fade mode 2 also takes the pet out of the syncs: ApplySyncedPet and SendSyncReply pass over
    // a pet in it.
    pet->m_nFadeMode = 2;
}

void MyStage::ApplyPetWarp(const uint8_t* d) {
    const int32_t owner = PeerField<int32_t>(d, 12);
    const uint8_t mode = d[24];
    if (!PetFloats(279, owner, d, {16, 20})) return;
    if (mode > 2) {
        g_Log.Write("UDP pet warp of player %d with mode %d, dropped", owner, mode);
        return;
    }
    jObject_PET* pet = FindMovedPet(owner, d[25]);
    if (!pet) return;
    if (mode == 1) pet->m_nWarpTime = 10;
    if (mode == 2) pet->m_nWarpTime = 5;
    Place(*pet, d, 16);
    // Mode 0 ends the warp at the new place and leaves speed and jump as they are; modes 1 and 2
    // go on to stop the pet.
    if (mode == 0) {
        pet->m_nWarpTime = 0;
        pet->m_cWarpState = 0;
        return;
    }
    pet->m_fSpeed = 0.0f;
    pet->m_fJumpLandX = -1.0f;
    pet->m_nStuckCount = 0;
    pet->SetSpeed(0.0f);
    pet->m_bInAir = 0;
    pet->m_nJumpKind = 0;
    if (g_nPetStateFlag == 0 || g_nPetStateFlag == -1) {
        if (jObject_Effect* e = CreateCharEffect(owner, 2212, WholeTenth(pet->GetX()), WholeTenth(pet->GetY()) + 15, 1,
                                                 pet->m_byLayer, 0, 1))
            e->ChangeAction(1);
    }
    pet->m_cWarpState = mode;
}
