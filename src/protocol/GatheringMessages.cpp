/*
 * Applies the server's fishing and collecting messages to the player they name. Each handler first
 * tries the local player, who also gets notices and the two global states, and otherwise searches
 * the project's active players by server id. Fishing runs both cases through one shared step that
 * changes the fields and picks a sound, which the handler then plays. Collecting has separate
 * branches, because the local player and the others keep different fields and accept different
 * values.
 */
#include "protocol/GatheringMessages.h"

#include <string>

#include "core/PlayerIndex.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/sound/EffectSound.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/MessengerReplyKit.h"
#include "world/jProject.h"

// Both globals follow the local player only; messages about other players leave them alone.
uint8_t g_byFishingStage = 0;
uint8_t g_byCollectState = 0;

namespace {

// The fishing values of one player object, whichever kind of object holds them.
template <typename Bite>
struct FishingFieldsGathering {
    // These are references, so the shared step writes straight into the player object. Bite is a
    // template parameter because the local player holds that field as int8_t and the others as
    // uint8_t.
    jObject& object;
    Bite& bite;
    uint8_t& roll;
    uint8_t& reel;
    float& line;
    int32_t& caught;
    int32_t& timer;
    uint8_t& effect;
};

struct SoundGathering {
    int slot;
    const char16_t* path;
};
constexpr SoundGathering kBiteGathering{479, u"sound/ETC/fishing1.wav"};
constexpr SoundGathering kCatchGathering{480, u"sound/ETC/fishing2.wav"};
constexpr SoundGathering kMissGathering{481, u"sound/ETC/fishing3.wav"};

// An item name the item tables know; a catch without one is not announced by sound.
bool NamedGathering(const char16_t* name) { return name && std::u16string(name) != u"NonData"; }

// Steps of one message on one player: false when it changed nothing. The sound is played by
// the caller, at the player or not.
template <typename Bite>
const SoundGathering* StepGathering(FishingFieldsGathering<Bite> f, int32_t value, uint8_t stage, bool local) {
    // Stage 0 ends fishing whatever the value is. The null returned here means only that there is
    // no sound: the player has been reset.
    if (stage == 0) {
        f.bite = 0;
        f.roll = 0;
        f.line = 0.0f;
        f.object.ChangeAction(0);
        f.caught = 0;
        f.timer = 0;
        return nullptr;
    }
    // Value 0 has two meanings, told apart by roll. With roll 0 it starts a bite; with roll
    // already set it falls through and counts as a miss. Two messages with value 0 and a nonzero
    // stage therefore give first the bite sound, then the miss sound.
    if (value == 0 && f.roll == 0) {
        f.bite = static_cast<Bite>(stage);
        // The roll is 1 to 3, never 0, since 0 stands for no bite under way.
        f.roll = static_cast<uint8_t>(plat::Rand() % 3 + 1);
        f.line = -30.0f;
        f.object.ChangeAction(12);
        f.effect = 0;
        return &kBiteGathering;
    }
    // A result needs an earlier bite, so a positive value with roll 0 is ignored, as is a negative
    // value at a nonzero stage.
    if (f.roll == 0 || value < 0) return nullptr;
    f.reel = stage;
    f.caught = value;
    f.timer = 280;
    f.object.ChangeAction(10);
    if (value == 0) {
        if (local) msgr::SysLine(msgr::Text(1120022), 255, 0, 0, 1600);
        return &kMissGathering;
    }
    // Ids in this list get no name lookup and no sound, though the reel action, caught value and
    // timer are already set.
    if (g_MyInfoState.IsInIdList(value)) return nullptr;
    // Only the local player's catch is announced; another's is named for its sound only.
    return NamedGathering(g_MyInfoState.GetItemName(value, local)) ? &kCatchGathering : nullptr;
}

void StageZeroNoticeGathering(int32_t value) {
    // At stage 0 the value is a reason code. Only -1 also sends event 1793 to control 11007 of
    // dialog 11000, and only if both exist; other values end quietly.
    switch (value) {
        case -1: {
            msgr::Notice(1120020);
            CGUIDialog* d = FindGameDialog(11000);
            if (CGUIControl* list = d ? d->FindControl(11007) : nullptr) d->SendEvent(1793, true, list);
            return;
        }
        case -2: msgr::Notice(1120023); return;
        case -3: msgr::Notice(110021); return;
        default: return;
    }
}

bool LocalInUseGathering(int32_t index) { return index == g_nMyPlayerIndex && g_pMyPlayer && g_pMyPlayer->m_bActive; }

bool CollectableGathering(int32_t v) { return v >= 8920011 && v <= 8920921; }

}  // namespace

void OnFishing(const PKT_FISHING_225& r) {
    const int32_t index = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    const uint8_t stage = r.Get<uint8_t>(20);
    if (LocalInUseGathering(index)) {
        jObject_MyPlayer& p = *g_pMyPlayer;
        // Stored before the step runs, so it follows the message even when the step ignores it.
        g_byFishingStage = stage;
        const SoundGathering* s = StepGathering(FishingFieldsGathering<int8_t>{p, p.m_chFishingState, p.m_chFishingRoll, p.m_chFishingNextState,
                                                    p.m_fBobberOffset, p.m_nFishingBite, p.m_nFishingWait,
                                                    p.m_bBobberRising},
                              value, stage, true);
        if (stage == 0) StageZeroNoticeGathering(value);
        if (s) PlayEffectSound(s->slot, s->path, 0, 0);
        return;
    }
    // Reached with the own index when the local player is missing or inactive; the message is then
    // dropped instead of being matched against the other players.
    if (index == g_nMyPlayerIndex || !g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != index) continue;
        const SoundGathering* s = StepGathering(FishingFieldsGathering<uint8_t>{*p, p->m_byActivity, p->m_chFishingRoll, p->m_byResumeActivity,
                                                     p->m_fBobberOffset, p->m_nShowItemID, p->m_nShowItemTime,
                                                     p->m_bBobberRising},
                              value, stage, false);
        // Another player's sound is placed by both positions, cut to whole units, so it needs the
        // local player as listener.
        if (s && g_pMyPlayer)
            PlayEffectSoundAt(s->slot, s->path, static_cast<float>(static_cast<int>(g_pMyPlayer->GetX())),
                              static_cast<float>(static_cast<int>(g_pMyPlayer->GetY())),
                              static_cast<float>(static_cast<int>(p->GetX())),
                              static_cast<float>(static_cast<int>(p->GetY())));
        return;
    }
}

void OnCollecting(const PKT_SC_306& r) {
    const int32_t index = r.Get<int32_t>(12), value = r.Get<int32_t>(16);
    if (LocalInUseGathering(index)) {
        jObject_MyPlayer& p = *g_pMyPlayer;
        // These codes are handled whether or not a collection is running. -1 and 5 end it and
        // clear the global state; -2 and 4 only print a line and leave the mode as it is.
        switch (value) {
            case -1:
                p.m_chMiningMode = 0;
                p.ChangeAction(0);
                p.m_bMiningDone = 0;
                g_byCollectState = 0;
                return;
            case -2: msgr::SysLine(msgr::Text(1120042), 255, 0, 0, 1000); return;
            case 4: msgr::SysLine(msgr::Text(110021), 255, 0, 0, 1000); return;
            case 5:
                msgr::Notice(1074112);
                g_byCollectState = 0;
                p.m_chMiningMode = 0;
                p.m_bMiningDone = 0;
                p.ChangeAction(0);
                return;
            default: break;
        }
        // Value 1 starts a collection only when none runs, and an item id counts only while one
        // does. A repeated 1 therefore does not restart the action.
        const bool collecting = p.m_chMiningMode > 0;
        if (value == 1 && !collecting) {
            g_byCollectState = 1;
            p.m_chMiningMode = 1;
            p.m_bMiningDone = 1;
            p.ChangeAction(12);
        } else if (value > 5 && collecting && (CollectableGathering(value) || value == 8980044)) {
            g_byCollectState = 1;
            p.m_nMiningTarget = value;
            p.m_nMiningStrikes = 40;
            p.m_bMiningQuiet = p.m_byLevel > 2 ? 1 : 0;
            // The returned name is not used here; the call is made with the same local flag as a
            // local catch in fishing, and listed ids skip it.
            if (!g_MyInfoState.IsInIdList(value)) g_MyInfoState.GetItemName(value, true);
        }
        return;
    }
    if (index == g_nMyPlayerIndex || !g_pProject) return;
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (!p || !p->m_bActive || p->m_nServerId != index) continue;
        const bool collecting = p->m_chMiningMode > 0;
        if (value == -1) {
            // Here -1 is stored, where code 5 stores 0. Both count as not collecting, because the
            // test above asks for a mode over 0.
            p->m_chMiningMode = -1;
            p->ChangeAction(0);
            p->m_bMiningHeld = 0;
        } else if (value == 5) {
            p->m_chMiningMode = 0;
            p->m_bMiningHeld = 0;
            p->ChangeAction(0);
        } else if (value == 1 && !collecting) {
            p->m_chMiningMode = 1;
            p->m_bMiningHeld = 1;
            p->ChangeAction(12);
        } else if (CollectableGathering(value) && collecting) {
            // Only ids 8920011 to 8920921 get here; 8980044, which the local branch also takes,
            // changes nothing on another player.
            p->m_nMiningTarget = value;
            p->m_nMiningRepeat = 40;
            p->m_bMiningSkip = p->m_byLevel > 2 ? 1 : 0;
        }
    }
}
