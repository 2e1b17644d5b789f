// Message 72: the local player died; where it comes back and whether it revives by itself.
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "features/CChaosServerWar.h"
#include "features/CInfinityDungeon.h"
#include "features/CTeamMatch.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerStates.h"
#include "protocol/PeerMessages.h"
#include "protocol/TradeMessages.h"
#include "protocol/WarpAnswer.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "ui/GuiUtilities.h"

namespace {

// Handles the server's notice that the local player died: it marks the player dead, stores the
// place of return and picks how the revival starts. OnPlayerDeath does the first two steps for the
// local player's index only, then acts on the answer of ChooseRevive, which judges by the current
// map and the running events. OrdinaryDeath is the path with the death dialog; the other answers
// start a countdown, show a message box or do nothing.
constexpr int kDeathDialog = 70575;
constexpr int kArenaText = 1065051;

// The packet is the 12-byte header and nothing else, so sizeof r serves both as the length in the
// header and as the count sent.
void SendHeaderOnly(uint16_t id) {
    uint8_t r[12];
    WriteGameHeader(r, kGameMagic, id, sizeof r, 0);
    g_FieldServer.SendPacket(r, sizeof r);
}

bool IsRevivingDungeonTheme(int t) { return IsRevivalCompanionTheme(t); }

enum class Revive { Countdown120, Countdown400, ArenaBox, Nothing, Ordinary };

// The first rule that matches; a countdown rule only with a local player object.
Revive ChooseRevive() {
    const bool me = g_pMyPlayer != nullptr;
    const int t = g_nTheme, s = g_nStage;
    if (me && g_anMessengerGroupValue[0] == 2) return Revive::Countdown120;
    if (me && CTeamMatch::IsMatchMap(1)) return Revive::Countdown120;
    if (me && ChaosWarRunningOnMap()) return Revive::Countdown120;
    if (me && g_anMessengerGroupValue[1] >= 2) return Revive::Countdown120;
    // Reached only when the four rules above failed: theme 10, stage 65 gives ArenaBox, but
    // Countdown120 if the first group value is 2 and the player exists.
    if ((t == 10 && s >= 60 && s <= 69) || (t == 110 && s >= 60 && s <= 68)) return Revive::ArenaBox;
    if ((t == 100 && s == 40) || (t == 102 && s >= 1 && s <= 32)) return Revive::Nothing;
    const int channel = g_MyCharSelect.GetChannelIndex();
    if (me && g_FateWar.GetState() == 1 && (channel == 5 || channel == 15) && (t == 10 || t == 15) && s >= 21 &&
        s <= 28)
        return Revive::Countdown120;
    // On a league arena map with neither flag set, control falls through to the dungeon rule and
    // then to Ordinary.
    if (IsLeagueArenaMap(t, s)) {
        if (me && g_PvpLeague.m_bActive) return Revive::Countdown120;
        if (g_GtEvent.m_bLoaded) return Revive::Nothing;
    }
    if (me && g_InfinityDungeon.GetState() == 3 && CInfinityDungeon::IsDungeonMap()) return Revive::Countdown400;
    return Revive::Ordinary;
}

void ShowDialog(int id, bool show) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(show);
}

void OrdinaryDeath() {
    // A trade still open is ended first; the partner goes back to -1, so a second death does not
    // send 150 again.
    if (g_nTradePartner >= 0) {
        SendHeaderOnly(150);
        g_nTradePartner = -1;
    }
    CloseTopDialog();
    SendHeaderOnly(229);
    ShowDialog(kDeathDialog, true);
    if (IsTraGrMap() && g_pTraGrEvent) ShowDialog(kDeathDialog, false);
}

}  // namespace

void OnPlayerDeath(const PKT_PLAYER_DEATH& record) {
    if (record.Get<int32_t>(12) != g_nMyPlayerIndex) return;
    jObject_MyPlayer* me = g_pMyPlayer;
    // A repeated message for a player already dead skips this block, so the sound does not play
    // twice; in the league arena it runs each time. The steps after it run in both cases.
    if (me && (me->m_bDead == 0 || InLeagueArena(g_nTheme, g_nStage))) {
        // The life and the second gauge at once, as the relayed death sets them later.
        g_MyInfoState.m_nHP = 0;
        g_MyInfoState.m_Combat.nSP = 1;
        me->m_bDead = 1;
        if (g_MyInfoState.m_cSex == 1)
            PlayEffectSound(14, u"sound/Cha_Effect/Cha_death_1.wav");
        else
            PlayEffectSound(15, u"sound/Cha_Effect/Cha_death_2.wav");
    }
    g_MyStage.m_nDeathMarkIndex = -1;
    g_MyStage.m_abyDeathMark[0] = g_MyStage.m_abyDeathMark[1] = 255;

    g_nFieldTheme = record.Get<int16_t>(16);
    // On theme 10, stages 61 and 62, the record's stage is ignored and g_nFieldStage keeps its
    // value; the theme and the place are still taken.
    if (!(g_nTheme == 10 && (g_nStage == 61 || g_nStage == 62))) g_nFieldStage = record.Get<int16_t>(18);
    g_nFieldX = record.Get<int16_t>(20);
    g_nFieldY = record.Get<int16_t>(22);

    switch (ChooseRevive()) {
        // No null check is needed for me: ChooseRevive returns a countdown only when the player
        // object exists.
        case Revive::Countdown120: me->SetCountdown(120); break;
        case Revive::Countdown400: me->SetCountdown(400); break;
        case Revive::ArenaBox:
            ShowMessageBoxById(kArenaText, 31113, true, 0, 0, 0, 0, 0);
            break;
        case Revive::Nothing: break;
        case Revive::Ordinary:
            OrdinaryDeath();
            if (IsRevivingDungeonTheme(g_nTheme)) g_MyStage.m_bDungeonReviveShown = 1;
            break;
    }
    // Sent apart from the choice above, so it also goes out when there is no player object.
    if (g_anMessengerGroupValue[0] == 2) {
        MSG_REQ_3408 report{};
        g_MessengerServer.SendReq3408(report);
    }
}
