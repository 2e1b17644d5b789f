// The small peer messages about a player or its pet: an emoticon over a player, a character
// effect on one, and the pet messages that need only the pet lookup.
#include <cstring>

#include "core/PlayerIndex.h"
#include "media/PackLookup.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Object.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

bool EmoteMap() { return g_pProject && g_pProject->GetMap(); }

// The local player (in use) for its own index, else the in-use remote player.
jObject* PlayerOfIndex(int32_t index) {
    if (index == g_nMyPlayerIndex) return g_pMyPlayer && g_pMyPlayer->m_bActive ? g_pMyPlayer : nullptr;
    return FindPeerPlayer(index);
}

// The direction byte at 16 is 1 or 255 (-1); the rest of its 32 bits does not count.
int8_t Facing(int32_t v) { return v < 0 ? -1 : 1; }

}  // namespace

void MyStage::ApplyEmoticon(const uint8_t* r) {
    if (!EmoteMap()) return;
    const int32_t index = PeerField<int32_t>(r, 12), id = PeerField<int32_t>(r, 16);
    jObject* player = PlayerOfIndex(index);
    if (!player) return;
    jSprite* sprite = GetEmoticonSprite(id);
    jMotion* motion = GetEmoticonMotion(id);
    // Another player keeps it in its own emoticon slot, which its update pops in and times out
    // and the world draws as its held object.
    jObject_Object* e = player == g_pMyPlayer
                            ? AttachMyPlayerEmoticon(g_pMyPlayer, sprite, motion, id, 0)
                            : AttachPlayerEmoticon(static_cast<jObject_Player*>(player), sprite, motion, id, 0);
    if (!e) return;
    e->SetCountdown(200);
    e->SetScale(0.0f);
    e->SetPos(player->GetX() + 30.0 * player->GetDirection(), player->GetY() - 70.0);
}

void MyStage::ApplyTargetEffect(const uint8_t* r) {
    if (!EmoteMap()) return;
    const int32_t index = PeerField<int32_t>(r, 12), kind = PeerField<int32_t>(r, 16);
    jObject* player = PlayerOfIndex(index);
    if (!player) return;
    CreateCharEffect(index, kind, static_cast<int>(player->GetX()), static_cast<int>(player->GetY()),
                     player->GetDirection(), player->m_byLayer, 0, 1);
}

void MyStage::ApplyPetSpeed(const uint8_t* r) {
    if (!EmoteMap()) return;
    if (jObject_PET* pet = g_pProject->FindPet(PeerField<int32_t>(r, 12), true)) {
        pet->SetDirection(Facing(static_cast<int8_t>(r[16])));
        pet->m_fSpeed = PeerField<float>(r, 20);
    }
}

void MyStage::ApplyKind3PetSpeed(const uint8_t* r) {
    if (!EmoteMap()) return;
    if (jObject_PET* pet = g_pProject->FindKind3Pet(PeerField<int32_t>(r, 12), true)) {
        pet->SetDirection(Facing(static_cast<int8_t>(r[16])));
        pet->m_fSpeed = PeerField<float>(r, 20);
    }
}

void MyStage::ApplyPetLookup(const uint8_t* r) {
    if (EmoteMap()) g_pProject->FindPet(PeerField<int32_t>(r, 12), true);
}

void MyStage::ApplyPetSay(const uint8_t* r) {
    if (!EmoteMap()) return;
    const int32_t category = PeerField<int32_t>(r, 16), line = PeerField<int32_t>(r, 20);
    if (category < 0 || category > 10) return;
    if (jObject_PET* pet = g_pProject->FindPet(PeerField<int32_t>(r, 12), false)) pet->Say(category, line, true);
}

void MyStage::ApplyPetStateByte(const uint8_t* r) {
    if (!EmoteMap()) return;
    if (jObject_PET* pet = g_pProject->FindPet(PeerField<int32_t>(r, 12), true)) pet->m_cState2.Set(r[16]);
}
