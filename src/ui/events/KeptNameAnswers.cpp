// The answers that name the player their question kept: the duel's question (kind 37503)
// answered with the challenger's id, and the messenger questions answered with a kept name.
#include "ui/events/KeptNameAnswers.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/CodePage.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "protocol/TradeMessages.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"

AskedNames g_AskedNames;

namespace peeranswer {

// A kept name as a terminated string (the buffer holds at most 20 characters, unterminated).
struct KeptName {
    char16_t text[21] = {};
    explicit KeptName(const char16_t (&name)[20]) { std::memcpy(text, name, sizeof name); }
};

bool OwnNameIsGuildMaster() {
    const std::u16string master = CpText(g_GuildInfo.szMaster, sizeof g_GuildInfo.szMaster);
    return !master.empty() && master == g_MyInfoState.m_szName;
}

void ForgetKeptName(char16_t (&name)[20]) { std::memset(name, 0, sizeof name); }

// The local refusals of the duel's accept, in their order; 0 when none holds.
int DuelRefusal() {
    const int war = g_MyInfoState.m_nGuildWarState;
    if (war == 1 || war == 2) return 1061053;
    if (!MyInfoState::IsListedMap()) return 1065024;
    if (g_pMyPlayer && g_pMyPlayer->m_cBlockState == 1) return 1065072;
    return 0;
}

void SendDuelReply(int32_t answer) { SendFieldRequest(165, {{12, 4, g_nDuelOpponent}, {16, 4, answer}}); }

}  // namespace peeranswer

using namespace peeranswer;

void OnKeptNameAnswer(int, int controlId, CGUIControl*& control) {
    switch (controlId) {
    case 37006:
        // A refused accept leaves the question up with its challenger kept.
        if (const int text = DuelRefusal()) {
            RedNotice(text);
            break;
        }
        // No challenger kept: there is no one to answer.
        if (g_nDuelOpponent >= 0) SendDuelReply(1);
        CloseControlDialog(control);
        break;
    case 37007:
        if (g_nDuelOpponent >= 0) SendDuelReply(0);
        g_nDuelOpponent = -1;
        CloseControlDialog(control);
        break;
    case 37055: {
        CloseControlDialog(control);
        MSG_REQ_3100 r;
        r.Init();
        r.SetName(2, KeptName(g_AskedNames.szGuildInvitee).text, plat::text::kCpAnsi);
        g_MessengerServer.SendReq3100(r);
        g_AskedNames.bGuildInviteSent = 1;
        ForgetKeptName(g_AskedNames.szGuildInvitee);
        break;
    }
    case 37057:
        CloseControlDialog(control);
        // Only the guild's master disbands it: the master its record names is the player.
        if (OwnNameIsGuildMaster()) {
            MSG_REQ_BARE r;
            r.wId = 3142;
            g_MessengerServer.SendBareRequest(r);
        }
        break;
    case 37586: {
        MSG_REQ_3160 r;
        r.Init();
        r.SetName(2, KeptName(g_AskedNames.szNamed3160).text, plat::text::kCpAnsi);
        g_MessengerServer.SendReq3160(r);
        CloseControlDialog(control);
        break;
    }
    case 37638:
        // The guild request about the character of the profile shown (reply 3011), flagged so.
        if (g_CommunityValues.bProfileCharacter && g_CommunityValues.szProfileCharacterName[0]) {
            MSG_REQ_3130 r;
            r.Init();
            r.SetName(2, KeptName(g_CommunityValues.szProfileCharacterName).text, plat::text::kCpAnsi);
            r.Set<uint8_t>(22, 1);
            g_MessengerServer.SendReq3130(r);
        }
        CloseControlDialog(control);
        break;
    default: break;
    }
}
