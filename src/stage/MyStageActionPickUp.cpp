// The pick-up key of the stage's keyboard: the first object in reach is taken, instant items
// before items; an object whose countdown runs warns once and is skipped that time.
#include <cmath>
#include <cstdint>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/Truncate.h"
#include "features/CTutorial.h"
#include "game/MyInfoState.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Item.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/GroundItems.h"
#include "stage/MyStage.h"
#include "stage/PickUpRequests.h"
#include "stage/PlayerRecordGlobals.h"
#include "tables/StringTbl.h"
#include "ui/PreviewMap.h"
#include "world/jProject.h"

namespace {

// Walks the instant items and then the ground items, and stops at the first one whose handler
// returns true. True means that the press is used up, which includes a refusal for lack of room;
// false lets the search go on to the next object. A pick is either requested from the field server
// or applied at once through a record that the stage hands to itself.
constexpr int kPickUpReach = 100, kPickUpFarReach = 500;

// Both distances within the reach, the bounds included.
bool PickUpInReach(jObject& object, const jObject_MyPlayer& p, int reach) {
    jObject_MyPlayer& me = const_cast<jObject_MyPlayer&>(p);
    return std::fabs(object.GetX() - me.GetX()) <= reach && std::fabs(object.GetY() - me.GetY()) <= reach;
}

void PickUpSound() { PlayEffectSound(405, u"sound/Ui_Effect/UI_itempickup.wav"); }

}  // namespace

// Fills the record with the player's own index and passes it straight to OnItemPickup, so nothing
// is sent to the server.
void pickup::ApplyLocal(MyStage& stage, int32_t key, int32_t itemId) {
    PKT_ITEM_PICKED r;
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, key);
    r.Set<int32_t>(20, itemId);
    stage.OnItemPickup(r);
}

void pickup::SendRequest(int32_t key, int32_t itemId, uint8_t riding) {
    PKT_ITEM_PICKUP_REQ r;
    r.Init();
    r.Set<int32_t>(12, key);
    r.Set<int32_t>(16, itemId);
    r.Set<uint8_t>(20, riding);
    g_FieldServer.SendReq76(r);
}

// The countdown warning: shown once while the countdown runs; true when the object is skipped.
bool MyStage::PickUpWarns(jObject& object, int textId) {
    // The object's flag remembers the warning: the first try warns and skips, and the next one
    // goes on even though the countdown still runs.
    if (object.GetCountdown() <= 0 || object.m_bFlag) return false;
    g_SystemMsg.AddMsg(GetStringText(textId), 255, 255, 50, 1600);
    object.m_bFlag = true;
    return true;
}

bool MyStage::PickUpInstantItem(jObject_Instantly_Item& item, jObject_MyPlayer& p) {
    // Comes before the reach test, so the warning does not depend on the distance.
    if (PickUpWarns(item, 1074046)) return false;
    if (!PickUpInReach(item, p, kPickUpReach)) return false;
    if (IsPickupRestrictedMap() && item.GetAction() != 1) return false;
    PKT_MAP_ITEM_REQ r;
    r.Init();
    r.Set<int32_t>(12, item.m_nKind);
    r.Set<uint8_t>(16, static_cast<uint8_t>(item.m_nServerId & 0xFF));
    r.Set<int16_t>(18, TruncToInt16(p.GetX()));
    // The position sent lies 10 above the player's own: y 350.7 becomes 340.7 before it is cut to
    // an integer.
    r.Set<int16_t>(20, TruncToInt16(p.GetY() - 10.0));
    g_FieldServer.Send(r.Data(), PKT_MAP_ITEM_REQ::kSize);
    return true;
}

bool MyStage::PickUpItem(jObject_Item& item, jObject_MyPlayer& p) {
    if (PickUpWarns(item, 1074234)) return false;
    const int32_t id = item.m_nKind, key = item.m_nServerId;
    // While either board is in state 13 seal items stay on the ground. Only grades 1 to 3 are told
    // so, and the search moves on to the next item.
    if (ground_items::IsSealItemId(id) && (m_EventBoardA.m_nState == 13 || m_EventBoardB.m_nState == 13)) {
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
            g_SystemMsg.AddMsg(u"[GM]아이템을 먹을 수 없습니다", 255, 255, 50, 1600);
        return false;
    }
    const bool far = ground_items::IsThrownItemId(id);
    if (!PickUpInReach(item, p, far ? kPickUpFarReach : kPickUpReach)) return false;
    // The preview map's event is told what was picked up.
    CTutorial* preview = IsPreviewMap() ? g_pTutorial : nullptr;
    if (far) {
        // A negative key is never sent to the server; the pick takes effect locally instead.
        if (key < 0) {
            pickup::ApplyLocal(*this, key, id);
        } else {
            pickup::SendRequest(key, id, 0);
            if (preview) preview->SetEvent(5, 8820011);
        }
        return true;
    }
    // On the preview map a near item is applied locally whatever its key, and neither the
    // restricted-map test nor the room test below is reached.
    if (preview || key < 0) {
        pickup::ApplyLocal(*this, key, id);
        if (preview) preview->SetEvent(5, id);
        PickUpSound();
        return true;
    }
    if (IsPickupRestrictedMap() && item.GetAction() != 1) return false;
    if (!g_MyInfoState.CanAddItem(id, item.m_nCount)) {
        g_SystemMsg.AddMsg(GetStringText(1016034), 255, 50, 50, 1600);
        // Returning true ends the search, so a full inventory gives one line per press and not one
        // for each item in reach.
        return true;
    }
    pickup::SendRequest(key, id, 0);
    return true;
}

void MyStage::ProcessPickUpKey(jObject_MyPlayer& p) {
    const bool key = g_pInputLayer && g_pInputLayer->IsActionPressed(11);
    const bool fused = g_bMyPetFused != 0;
    if ((!key && !fused) || !g_pProject) return;
    // With the fused pet items are taken without the key, unless they refuse that.
    auto counts = [&](jObject& o, bool autoPick) { return o.m_bActive && o.m_bShow && (autoPick || !fused || key); };
    // Objects are tried in slot order, not by distance, and at most one is taken per call. With
    // the pet fused and the key up, only those with m_bDroppedForMe count.
    for (int i = 0; i < jProject::kInstantlyItems; ++i) {
        jObject_Instantly_Item* item = g_pProject->GetInstantlyItem(i);
        if (item && counts(*item, item->m_bDroppedForMe) && PickUpInstantItem(*item, p)) return;
    }
    for (int i = 0; i < jProject::kItems; ++i) {
        jObject_Item* item = g_pProject->GetItem(i);
        if (item && counts(*item, item->m_bDroppedForMe) && PickUpItem(*item, p)) return;
    }
}
