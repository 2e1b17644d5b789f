// What both pet families share of the frame: the frame context, the goal the pet steers at,
// the guard of the owner with the chase of a target, and the collection of items.
#include <cmath>
#include <cstdlib>

#include "media/misc/CSystemMsg.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/PetKinds.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_PET.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "stage/PetHold.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"


namespace {

// Items of this range are picked up from five times the reach.
bool IsFarPickupItem(int32_t id) { return id >= 9900001 && id <= 9910000; }

// The reach is a square around the pet, with its edge excluded. A reach of 30 becomes 150 for the
// far range.
bool WithinReach(const jObject& item, double petX, double petY, int reach) {
    const double limit = IsFarPickupItem(item.m_nKind) ? 5.0 * reach : reach;
    return std::fabs(item.GetX() - petX) < limit && std::fabs(item.GetY() - petY) < limit;
}

}  // namespace

// Fills the one shared context that the goal, move and guard code reads, so it must run for a pet
// before those do. It is reset first, so nothing of the previous pet remains, even when pet is
// null or has no owner.
void BeginPetFrame(jObject_PET* pet) {
    PetFrameContext& c = g_PetFrame;
    c = PetFrameContext{};
    c.pet = pet;
    if (!pet) return;
    c.record = g_ItemManager.FindItem9210000(pet->m_nKind);
    c.map = g_pProject ? g_pProject->GetMap() : nullptr;
    pet->GetPosition(&c.petX, &c.petY);
    const jObject* owner = pet->m_pOwner;
    if (!owner) return;
    owner->GetPosition(&c.ownerX, &c.ownerY);
    c.ownerDistance = owner->GetDistance(c.petX, c.petY);
    // The remaining fields are filled only for move class 1; for other pets they keep their
    // defaults.
    if (pet->m_cMoveClass != 1) return;
    c.ownerBusy = petowner::IsBusy(owner);
    c.walkPath = pet->CanWalkTo(pet->m_byLayer);
    c.ownerFooting = pet->FindOwnerFooting();
}

// Only records where to steer. The pet doesn't set off until a move is started, which sets the
// mode and speed cap. Kind 1 is used for the owner or a player, 2 for a monster, 4 for an item and
// 0 for none.
void jObject_PET::SetGoal(uint8_t kind, int32_t id, jObject* goal, float offsetX, float offsetY) {
    m_cGoalKind = kind;
    m_nGoalId = id;
    m_pFollow = goal;
    m_fGoalOffsetX = offsetX;
    m_fGoalOffsetY = offsetY;
}

// Leaves the offsets and m_fSpeed alone. ChaseTarget still needs the height offset, and
// MoveFlyingPet zeroes the speed once the mode is 0.
void jObject_PET::DropGoal() {
    m_cGoalKind = 0;
    m_nGoalId = 0;
    m_cMoveMode = 0;
    m_fMoveSpeedMax = 0.0f;
    m_pFollow = nullptr;
}

// Sets the mode and the speed cap, 9 by default. With near set, a distance of 6 caps it at 6 so
// the pet doesn't overshoot, and a pace of zero or more replaces either value. False means no move
// was started.
bool StartPetMoveOver(jObject_PET& p, float distance, bool constantSpeed, bool near, float pace) {
    float speed = 9.0f;
    if (near) {
        if (distance == 0.0f) return false;
        if (distance < 1.0f) {
            p.m_cGoalKind = 0;
            p.m_fMoveSpeedMax = 0.0f;
            p.m_cMoveMode = 0;
            p.m_nGoalId = 0;
            // Less than one pixel away, the pet is put on the owner's column and keeps its own
            // height.
            p.SetPos(g_PetFrame.ownerX, p.GetY());
            return false;
        }
        if (distance < speed) speed = distance;
    }
    if (pace >= 0.0f) speed = pace;
    p.m_cMoveMode = constantSpeed ? 1 : 2;
    p.m_fMoveSpeedMax = speed;
    return true;
}

bool jObject_PET::StartMove(bool constantSpeed, bool near) {
    return m_cMoveClass == 1 ? StartGroundMove(constantSpeed, near) : StartPetMove(constantSpeed, near);
}

void jObject_PET::SetAttackDelay() {
    static constexpr int kDelayByClass[] = {80, 80, 20, 28, 36, 44};
    const int c = GetPetLevelValues(g_PetFrame.record, m_cLevel.Get()).attackSpeedClass;
    // The range test keeps the index inside the table. Class 3 waits 28; classes outside 2 to 5
    // wait 80.
    m_nAttackDelay.Set(c >= 2 && c <= 5 ? kDelayByClass[c] : 80);
}

void jObject_PET::GuardOwner() {
    jObject* owner = m_pOwner;
    if (!owner || m_nAttackDelay.Get() != 0) return;
    const int action = GetAction();
    if (action == 5 || action == 6 || action == 7) return;
    uint8_t kind = 0;
    int16_t id = -1;
    // The owner's target is taken over only while the pet has none, so a chase isn't switched
    // midway.
    if (m_cTargetKind == 0 && petowner::GetTarget(owner, &kind, &id)) {
        m_cTargetKind = kind;
        m_nTargetId = id;
    }
    ChaseTarget();
}

// Ends in one of three ways: an attack is prepared, the pet flies closer, or the target is
// dropped. The id is looked up among monsters first, then players.
void jObject_PET::ChaseTarget() {
    if (m_nTargetId == -1) return;
    jObject* target = FindTargetMonster();
    uint8_t kind = 2;
    if (!target) {
        target = FindTargetPlayer();
        kind = 1;
    }
    const auto drop = [this] {
        DropGoal();
        // Clearing the target kind lets GuardOwner ask the owner for a target again.
        m_cTargetKind = 0;
        m_nTargetId = -1;
    };
    if (!target) {
        drop();
        return;
    }
    double tx = 0.0, ty = 0.0;
    target->GetPosition(&tx, &ty);
    const double px = GetX(), py = GetY();
    int reach = FindFlyingPetKind(m_nKind) == PetKind::D && IsLargePet(m_cLevel.Get()) ? 240 : 120;
    // Facing the same way as the target shortens the reach by 50, so 120 becomes 70.
    if (target->GetDirection() == GetDirection()) reach -= 50;
    const int8_t toward = tx >= px ? 1 : -1;
    // The height test includes the goal offset: with -70, a pet at y 330 is level with a target at
    // 400, since 400 - 330 - 70 is 0.
    if (std::fabs(tx - px) < reach && std::fabs(ty - py + m_fGoalOffsetY) < 10.0) {
        // The flight ends but the target stays, so the pet can strike again once the delay is
        // over.
        DropGoal();
        SetAttackDelay();
        m_nReturnAction.Set(plat::Rand() % 2 == 0 ? 7 : 6);
        SetDirection(toward);
        return;
    }
    // Measured from the owner, not the pet, so a chase can't draw the pet far away.
    if (m_pOwner && target->GetDistance(g_PetFrame.ownerX, g_PetFrame.ownerY) <= 300.0f) {
        // Stopping 30 inside the reach makes sure the attack test above can pass on arrival.
        SetGoal(kind, target->m_nServerId, target, static_cast<float>(reach - 30), -70.0f);
        StartMove(true, false);
        SetDirection(toward);
        return;
    }
    drop();
}

// The first item within reach is returned at once. Otherwise it is the one with the smallest
// horizontal distance, whatever its height.
jObject* jObject_PET::FindItemForPet() {
    if (!g_pProject) return nullptr;
    const PetLevelValues values = GetPetLevelValues(g_PetFrame.record, m_cLevel.Get());
    const double px = GetX(), py = GetY();
    jObject_Item* nearest = nullptr;
    double nearestDx = 0.0;
    for (jObject_Item& item : g_pProject->m_Items) {
        if (!item.m_bActive || !item.m_bShow || item.m_bFlag) continue;
        if (item.GetCountdown() > 0) {
            // Already being picked up by someone: the pet leaves it.
            item.m_bFlag = true;
            continue;
        }
        // This test comes before the reach test, so even a far-range item must lie inside the
        // search radius.
        if (item.GetDistance(px, py) > values.searchRadius) continue;
        if (WithinReach(item, px, py, values.pickupReach)) return &item;
        const double dx = std::fabs(item.GetX() - px);
        if (!nearest || dx < nearestDx) nearest = &item, nearestDx = dx;
    }
    return nearest;
}

// True means an item in reach was dealt with, even if no request was sent. False covers a wait, a
// lock, nothing found and an item still being approached.
bool jObject_PET::CollectItem(bool busy) {
    if (m_nPickupDelay > 0 || g_bPetModeLocked == 1) return false;
    jObject* found = FindItemForPet();
    auto* item = static_cast<jObject_Item*>(found);
    if (!item) return false;
    const int reach = GetPetLevelValues(g_PetFrame.record, m_cLevel.Get()).pickupReach;
    if (WithinReach(*item, GetX(), GetY(), reach)) {
        // A full inventory gives only the message. The item is flagged below all the same, so the
        // message doesn't repeat for it on every tick.
        if (!g_MyInfoState.CanAddItem(item->m_nKind, item->m_nCount)) {
            g_SystemMsg.AddMsg(GetStringText(1016034), 255, 50, 50, 1600);
        } else if (!IsPickupRestrictedMap() || item->GetAction() == 1) {
            PKT_ITEM_PICKUP_REQ r;
            r.Init();
            r.Set<int32_t>(12, item->m_nServerId);
            r.Set<int32_t>(16, item->m_nKind);
            r.Set<uint8_t>(20, 1);
            g_FieldServer.SendReq76(r);
        }
        m_bPickedUp = 1;
        item->m_bFlag = true;
        DropGoal();
        return true;
    }
    if (busy) return false;
    // A pet already flying to this item keeps its course; the goal isn't set up again each tick.
    const bool heading = m_cGoalKind == 4 && m_pFollow == item && m_fSpeed != 0.0f;
    if (!heading) {
        m_bToItem = 1;
        SetGoal(4, item->m_nServerId, item, 1.0f, -10.0f);
        StartMove(true, false);
        SetDirection(m_nKind == 9212031 || m_nKind == 9212051 ? 1 : (item->GetX() >= GetX() ? 1 : -1));
    }
    // Keeps ProcessFlyingPet from calling the pet back to its owner on the next tick while it is
    // on its way.
    m_bPickedUp = 1;
    return false;
}
