/*
 * Handles the buttons of the VLKeeper windows: it checks the running game's state and then sends a
 * small record, shows a message or changes the game object. Everything hangs on g_pVLKeeper, which
 * may be null, and on its m_nState, where 9 is the waiting room. Requests go out as a command or
 * signal record, while refusals appear as a coloured line in the game or as a box. The ranking
 * request also keeps a delay in the game object, so that it cannot be repeated at once.
 */
#include "ui/events/minigames/VLKeeperControls.h"

#include <string>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIControl.h"
#include "media/device/SafeFormat.h"
#include "media/sound/CMSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"

namespace vlkeeper {

constexpr int kCommandReady = 1, kCommandStart = 2, kCommandLeave = 3, kCommandGetOut = 5;
constexpr int kSignalReady = 1, kSignalStart = 2;
// The ranking wait is counted in game steps: 400 steps at 40 a second are ten seconds.
constexpr int kWaitingRoom = 9, kRankingWait = 400, kStepsPerSecond = 40;

struct Colour {
    uint8_t a, r, g, b;
};
constexpr Colour kColourA{255, 255, 50, 50}, kColourB{255, 250, 50, 50};
// Alpha ends up in the top byte: kColourA gives 0xFFFF3232 and kColourB 0xFFFA3232. The parts are
// widened before shifting because 255 << 24 does not fit a signed int.
constexpr uint32_t Packed(Colour c) { return uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

std::u16string Text(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}
void Line(CVLKeeper& g, const std::u16string& text, Colour c) { g.AddDuelMessage(text.c_str(), Packed(c)); }

void SendCommand(int command) {
    PKT_VLKEEPER_COMMAND r;
    r.Init();
    r.Set<int32_t>(12, command);
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_COMMAND::kSize);
}
// Unlike the command, the signal is a single byte at offset 12, in a record of its own.
void SendSignal(int signal) {
    PKT_VLKEEPER_SIGNAL r;
    r.Init();
    r.Set<uint8_t>(12, static_cast<uint8_t>(signal));
    g_FieldServer.Send(r.Data(), PKT_VLKEEPER_SIGNAL::kSize);
}

// The game's music stops and the map's comes back, then the room is left.
void Leave() {
    // Without a sound object the music steps are skipped, but the leave is still sent.
    if (g_pMSound) {
        g_pMSound->StopMusic();
        g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
    }
    SendCommand(kCommandLeave);
}

void TwoPlayerExit(const CVLKeeper& g) {
    // Grades 1-3 may always leave; anyone else only between games.
    if (g.m_nState != kWaitingRoom && (g_nAccountGrade < 1 || g_nAccountGrade > 3)) return RefuseBox(1010039);
    Leave();
}

void Ready(CVLKeeper& g, bool start) {
    if (g.m_nState != kWaitingRoom) return;
    // The host starts once the guest is ready; the guest gets ready once the host is there.
    if (start ? g.m_bOpponentReady : g.m_bOpponentPresent) {
        // Both records are needed, command first: 2 and 2 for the host's start, 1 and 1 for the
        // guest's ready.
        SendCommand(start ? kCommandStart : kCommandReady);
        SendSignal(start ? kSignalStart : kSignalReady);
        return;
    }
    if (start)
        Line(g, Text(1030071), kColourA);
    else
        Line(g, Text(1030072), kColourB);
}

void Invite(CGUIControl*& control) {
    if (g_pMyPlayer && g_pMyPlayer->m_byBusyA) return RedNotice(1020031, 1600);
    CVLKeeper* g = g_pVLKeeper;
    // A game without an opponent is refused and the dialog stays open. With no game at all nothing
    // is sent and the dialog just closes.
    if (g && g->m_nOpponentId == -1) return RefuseBox(1010120);
    if (g) {
        PKT_VLKEEPER_INVITE r;
        r.Init();
        r.Set<int32_t>(12, g->m_nOpponentId);
        g_FieldServer.Send(r.Data(), PKT_VLKEEPER_INVITE::kSize);
    }
    CloseControlDialog(control);
}

}  // namespace vlkeeper

using namespace vlkeeper;

void RequestVLKeeperRanking() {
    CVLKeeper* g = g_pVLKeeper;
    if (!g) return;
    const int state = g->m_nState;
    // The states in which a refused request is answered with the seconds left.
    const bool ranked = state == 2 || state == 6 || state == kWaitingRoom;
    if (g->CanRequestRanking()) {
        // Started before the request is sent. The list asked for is 1 in single play and 2
        // otherwise.
        g->m_nRankingDelay = kRankingWait;
        g->SendRankingRequest(g->m_bSinglePlay ? 1 : 2);
        return;
    }
    if (ranked) {
        // Whole seconds, rounded down: 399 steps left show 9, and the last 39 steps show 0.
        const std::u16string wait = FormatFilled(Text(1010008), {int64_t{g->m_nRankingDelay / kStepsPerSecond}});
        if (state == kWaitingRoom)
            Line(*g, wait, kColourB);
        else
            g->AddSoloMessage(wait.c_str(), Packed(kColourB));
        return;
    }
    // In the remaining states the text goes to both message outputs, the solo one and the duel
    // one.
    const std::u16string other = Text(1074285);
    g->AddSoloMessage(other.c_str(), Packed(kColourB));
    Line(*g, other, kColourB);
}

void OnVLKeeperEvent(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
        // These three ids come before the null test because they can do their work without a game
        // object; Invite checks the pointer itself.
        case 29250: return Leave();
        case 29285: return Invite(control);
        case 29292:
            CloseControlDialog(control);
            return;
        default: break;
    }
    CVLKeeper* g = g_pVLKeeper;
    if (!g) return;
    switch (controlId) {
        case 29261:
            // A click in any other state is ignored, so a running match is not reset.
            if (g->m_nState == 2) {
                g->m_nState = 3;
                g->ResetMatch();
            }
            break;
        case 29263: TwoPlayerExit(*g); break;
        case 29280: Ready(*g, true); break;
        case 29281: Ready(*g, false); break;
        case 29286:
            // The get-out command goes out only between games; during one the player gets a line
            // instead.
            if (g->m_nState == kWaitingRoom)
                SendCommand(kCommandGetOut);
            else
                Line(*g, Text(1030073), kColourA);
            break;
        case 29288: g->ShowRanking(1); break;
        case 29289: g->ShowRanking(0); break;
        case 29290: RequestVLKeeperRanking(); break;
        default: break;
    }
}
