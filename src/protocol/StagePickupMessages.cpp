// The field server's messages about what a player picks up: the group of a picked item that
// moves the player's attached objects (726), and an instantly picked item with its flight to
// the picker, its pick-up effect and the item's skill (725). A message for an id found nowhere,
// or without a loaded stage and its local player, changes nothing.
#include <cstdint>
#include <string>

#include "core/PlayerIndex.h"
#include "data/DataLookups.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Item.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

using namespace pstate;

namespace {

bool PickupStageReady() { return MapLoaded() && g_MyStage.m_pMyPlayer; }

// The local player, or the first in-use slot of another player with that id.
jObject* FindPicker(int32_t id, jObject_MyPlayer*& me, jObject_Player*& other) {
    me = nullptr, other = nullptr;
    if (id == g_nMyPlayerIndex) return me = g_MyStage.m_pMyPlayer;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_nServerId == id) return other = p;
    }
    return nullptr;
}

// A picked item's group: 0 moves the first attached object, 1 the second; -1 none.
int PickupGroup(int32_t item) {
    if (item >= 8899100 && item <= 8899130) return 0;
    if (item >= 8899501 && item <= 8899510) return 1;
    return -1;
}

constexpr int kPickupEffect = 2737;

template <typename P>
void PickupEffect(P& p) {
    if (jObject_Effect* e = MakeAura(p, kPickupEffect)) e->m_nParam1 = e->m_nParam2 = 0;
}

}  // namespace

void MyStage::ApplyPickupGroup(const PKT_SC_726& r) {
    if (!PickupStageReady()) return;
    jObject_MyPlayer* me;
    jObject_Player* other;
    if (!FindPicker(r.Get<int32_t>(12), me, other)) return;
    const int group = PickupGroup(r.Get<int32_t>(16));
    if (group < 0) return;
    PlayerServerValues& v = me ? me->m_Server : other->m_Server;
    jObject* attached = group == 0 ? (me ? me->m_pSummonEffect : other->m_pSummonEffect)
                                   : (me ? me->m_pBackEffect : other->m_pBackEffect);
    if (!attached || !attached->m_bActive) return;
    if (group == 0) {
        attached->ChangeAction(2);
        return;
    }
    v.byCarriedItem = 0;
    v.wCarriedItem = 0;
    attached->ChangeAction(1);
}

void MyStage::ApplyInstantItemPickup(const PKT_SC_725& r) {
    if (g_MyStage.m_bStageHold || !PickupStageReady()) return;
    const int32_t id = r.Get<int32_t>(12), instant = r.Get<int32_t>(16), item = r.Get<int32_t>(20);
    jObject_MyPlayer* me;
    jObject_Player* other;
    jObject* picker = FindPicker(id, me, other);
    if (!picker) return;
    if (me && item >= 8899100 && item <= 8899999) {
        if (const char16_t* name = GetItemName(item)) {
            g_SystemMsg.AddMsg(FormatFilled(GetStringText(1074022), {std::u16string(name)}), 255, 255, 50, 1600);
            PlayEffectSound(405, u"sound/Ui_Effect/UI_itempickup.wav");
        }
    }
    if (r.Get<uint8_t>(28) == 0) {
        jObject_Instantly_Item* flying = nullptr;
        for (jObject_Instantly_Item& i : g_pProject->m_InstantlyItems)
            if (i.m_bActive && i.m_nServerId == instant) {
                flying = &i;
                break;
            }
        if (!flying) return;
        flying->m_nOwnerId = id;
        flying->m_bShow = false;
        flying->MoveToward(flying->GetX(), flying->GetY() - 50.0, 32);
        flying->ChangeAction(2);
        if (flying->m_pAttached) flying->m_pAttached->SetAction(1);
        flying->m_fSpeed = 2.0f;
        flying->m_fFadeStep = -6.0f;
        flying->m_bFading = true;
    }
    if (me)
        PickupEffect(*me);
    else
        PickupEffect(*other);
    (me ? me->m_Server : other->m_Server).nLastItem = item;
    int32_t skill = 0, level = 0;
    if (GetItemKind45Values(item, skill, level))
        PlayItemSkill(picker, skill, level, r.Get<int16_t>(24), r.Get<int16_t>(26));
}
