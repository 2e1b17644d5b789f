// A pick-up's result (77): the refusal notice, the item flying to its picker (player or pet)
// and, for the local player, the marker group sync, the gathering count, the tracked counter,
// the quest list and the collect-quest progress lines.
#include <string>

#include "core/PlayerIndex.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "core/EventWatch.h"
#include "protocol/GroundItemMessages.h"
#include "protocol/GroundItems.h"
#include "protocol/PlayerValueMessages.h"
#include "protocol/MessengerReplyKit.h"
#include "stage/MyStage.h"
#include "ui/QuestList.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kRefusalCountdown = 400;

// The picker's reach: an item beyond 100 pixels ahead of a remote picker is gone at once.
bool BeyondReach(jObject& item, jObject& picker) {
    return item.GetX() > picker.GetX() + 100.0 * picker.GetDirection();
}

jObject_Player* FindRemotePlayer(int32_t index) {
    for (jObject_Player& p : g_pProject->m_Players)
        if (p.m_bActive && p.m_nServerId == index) return &p;
    return nullptr;
}

}  // namespace


void AnnouncePickedItem(const PKT_ITEM_PICKED& r) {
    // A refusal names picker -1, which is never the local player, even before the player has an index.
    const int32_t picker = r.Get<int32_t>(12);
    if (picker < 0 || picker != g_nMyPlayerIndex) return;
    const int32_t id = r.Get<int32_t>(20);
    if (r.Get<uint8_t>(25) && g_MyInfoState.IsQuietItem(id)) return;
    const char16_t* name = g_MyInfoState.GetItemName(id, true);
    if (name && *name) PlayEffectSound(405, u"sound/Ui_Effect/UI_itempickup.wav");
}

void MyStage::OnItemPickup(const PKT_ITEM_PICKED& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t picker = r.Get<int32_t>(12), key = r.Get<int32_t>(16), id = r.Get<int32_t>(20);
    const bool byPet = r.Get<uint8_t>(24) != 0;
    const bool local = picker >= 0 && picker == g_nMyPlayerIndex;
    if (picker == -1) {
        // A refused item is not refused twice: the notice shows once.
        jObject_Item* item = ground_items::FindItem(key, id, true);
        if (!item) return;
        item->SetCountdown(kRefusalCountdown);
        g_SystemMsg.AddMsg(msgr::Text(1074234), 255, 255, 50, 1600);
        item->m_bFlag = true;
        return;
    }
    if (jObject_Item* item = ground_items::FindItem(key, id)) {
        jObject_Player* remote = local ? nullptr : FindRemotePlayer(picker);
        if (!byPet) {
            if (local) {
                item->m_nOwnerId = picker;
            } else if (remote) {
                if (BeyondReach(*item, *remote)) {
                    item->m_bActive = false;
                    return;
                }
                item->m_nOwnerId = picker;
            }
        } else {
            if (!g_pProject->FindPet(picker, false)) {
                item->m_bFading = true, item->m_fFadeStep = -6.0f;
                return;
            }
            if (local || (remote && !BeyondReach(*item, *remote))) item->m_nPetOwnerId = picker;
        }
        item->m_bShow = false;
        item->MoveToward(item->GetX(), item->GetY() - 50.0, 32);
        item->ChangeAction(2);
        if (ground_items::IsThrownItemId(id)) {
            item->m_fSpeed = 4.0f;
            if (item->IsInView(g_pProject->GetMap()->GetViewRect()))
                PlayEffectSound(16, u"sound/Cha_Effect/Cha_dssuction.wav");
        } else {
            item->m_bFading = true;
            item->m_fSpeed = 2.0f;
            item->m_fFadeStep = -6.0f;
        }
        if (local) {
            // The marker group rides in the affiliation word of the sync.
            PKT_UDP_PLAYER_SYNC sync;
            if (id == 8990078 && BuildPlayerSync(picker, sync)) g_UdpClient.SendPlayerSync(&sync);
            const jObject_MyPlayer* me = g_pMyPlayer;
            if (ground_items::IsThrownItemId(id) && me && me->m_bGathering && me->m_nGatheringCount < 190)
                g_SystemMsg.AddMsg(msgr::Fmt(1020001, {int64_t{r.Get<int16_t>(26)}}), 255, 255, 255, 1000);
            CountEventWatch(g_ItemWatch, id);
            UpdateQuestList();
            ReportCollectQuestProgress(id);
        }
    }
    if (local) g_MyInfoState.StartNewItemHighlight(id, r.Get<uint8_t>(28));
}
