// The message box answers that go to the messenger server: the friend request (kind 37504),
// the chat-room invitation (37505), the guild war declared (37587) and received (37591), each
// answered with the name its question kept; the guild's relation proposal (37597), its leave
// (37589) and its question 37594.
#include <cstdint>
#include <cstring>
#include <utility>

#include "core/MapNumbers.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/GuiEvents.h"
#include "platform/CodePage.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/GuiEventRows.h"
#include "ui/events/KeptNameAnswers.h"
#include "ui/handlers/guild/GuildCreation.h"

namespace {

constexpr int kTwoNameDialog = 14960;
constexpr int kTypedNameChars = 41;

// 28 bytes: the opcode, int 0 accept or 1 refuse, the kept name in the client code page.
template <typename Record>
Record AnswerRecord(bool refuse, const char16_t (&name)[20]) {
    char16_t kept[21] = {};
    std::memcpy(kept, name, sizeof name);
    Record r;
    r.Init();
    r.template Set<int32_t>(4, refuse ? 1 : 0);
    r.SetName(8, kept, plat::text::kCpAnsi);
    return r;
}

void ClearName(char16_t (&name)[20]) { std::memset(name, 0, sizeof name); }

// The local refusals of a guild war, declared or received, in their order; 0 when none holds.
// Only the map texts differ between the two.
int InvitationRefusal(bool received) {
    if (AnyDialogVisible({15000})) return 1040007;
    if ((g_nTheme == 20 || g_nTheme == 21) && g_nStage >= 70 && g_nStage <= 72) return received ? 1061006 : 1061005;
    if (g_nTheme == 3 && g_nStage >= 70 && g_nStage <= 74) return 1061009;
    return 0;
}

// The war declaration on the guild the question named: its name, and 1 on theme 10 stage 6.
void DeclareGuildWar() {
    char16_t kept[21] = {};
    std::memcpy(kept, g_AskedNames.szNamed3160, sizeof g_AskedNames.szNamed3160);
    MSG_REQ_3400 r;
    r.Init();
    r.SetName(2, kept, plat::text::kCpAnsi);
    r.Set<uint8_t>(22, g_nTheme == 10 && g_nStage == 6 ? 1 : 0);
    g_MessengerServer.SendReq3400(r);
    g_GuildWarValues.bDeclarePending = 1;
}

}  // namespace

void OnMessengerAnswer(int, int controlId, CGUIControl*& control) {
    MessengerCommunityData& d = g_MessengerServer.Community();
    switch (controlId) {
    case 37008:
    case 37009:
        g_MessengerServer.SendReq3604(AnswerRecord<MSG_REQ_3604>(controlId == 37009, d.m_szFriendRequester));
        // Either answer ends the question: the name is not kept for a second one.
        ClearName(d.m_szFriendRequester);
        CloseControlDialog(control);
        break;
    case 37010:
    case 37011:
        g_MessengerServer.SendReq3207(AnswerRecord<MSG_REQ_3207>(controlId == 37011, d.m_szRoomInviter));
        ClearName(d.m_szRoomInviter);
        CloseControlDialog(control);
        break;
    case 37592:
    case 37593: {
        bool refuse = controlId == 37593;
        if (!refuse) {
            // A refusal here still answers the server, as a refuse.
            if (const int text = InvitationRefusal(true)) {
                RedNotice(text, 1000);
                refuse = true;
            }
        }
        g_MessengerServer.SendReq3401(AnswerRecord<MSG_REQ_3401>(refuse, d.m_szWarDeclarer));
        CloseControlDialog(control);
        break;
    }
    case 37588:
        // A refused declaration is not sent; either way the question ends.
        if (const int text = InvitationRefusal(false))
            RedNotice(text, 1000);
        else
            DeclareGuildWar();
        CloseControlDialog(control);
        break;
    case 37590: {
        MSG_REQ_BARE r;
        r.wId = 3402;
        g_MessengerServer.SendBareRequest(r);
        // The messenger's answer to it clears the flag.
        g_GuildWarValues.bAnswerPending = 1;
        CloseControlDialog(control);
        break;
    }
    case 37651: {
        // The two names typed into dialog 14960; both are needed.
        CGUIDialog* entry = FindGameDialog(kTwoNameDialog);
        char16_t first[kTypedNameChars] = {}, second[kTypedNameChars] = {};
        for (const auto& [id, out] : {std::pair{14962, first}, std::pair{14963, second}})
            if (CGUIIMEEditBox* box = entry ? entry->GetIMEEditBox(id) : nullptr) box->GetText(out, kTypedNameChars - 1);
        if (!first[0] || !second[0]) break;
        MSG_REQ_3300 r;
        r.Init();
        r.SetName(2, first, plat::text::kCpAnsi);
        r.SetName(22, second, plat::text::kCpAnsi);
        g_MessengerServer.SendReq3300(r);
        HideDialogIfShown(kTwoNameDialog);
        CloseControlDialog(control);
        break;
    }
    case 37554: AskHandOverGuild(); break;
    case 37555:
        HandOverGuild();
        CloseControlDialog(control);
        break;
    case 37598:
    case 37599: {
        // The guild relation proposal kept from its message: the proposer's name (code-page
        // bytes at 2) and its number at 24.
        const uint8_t* proposal = d.m_RelationProposal;
        MSG_REQ_3159 r;
        r.Init();
        r.Set<int32_t>(4, controlId == 37599 ? 1 : 0);
        std::memcpy(r.Data() + 8, proposal + 2, 19);
        int32_t number = 0;
        std::memcpy(&number, proposal + 24, sizeof number);
        r.Set<int32_t>(28, number);
        g_MessengerServer.SendReq3159(r);
        CloseControlDialog(control);
        break;
    }
    case 37595:
    case 37596: {
        MSG_REQ_3403 r;
        r.Init();
        r.Set<int32_t>(4, controlId == 37596 ? 1 : 0);
        g_MessengerServer.SendReq3403(r);
        CloseControlDialog(control);
        break;
    }
    default: break;
    }
}
