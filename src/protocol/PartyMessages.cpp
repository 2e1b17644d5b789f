/*
 * Handles the field server's party messages, from the invitation through the member list to the
 * party's end. The list handlers copy their record into g_PartyTable.m_List and let ApplyPartyList
 * rebuild entries and windows from it; the end handlers undo this through one shared helper.
 * m_nPendingInvitee links an invitation or its answer to a player index, with -1 for none. Most
 * handlers first check that the map is loaded or that a party exists, and otherwise drop the
 * message.
 */
#include "protocol/PartyMessages.h"

#include <cstring>
#include <string>

#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "protocol/CGembleSystem.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PartyTable.h"
#include "protocol/PlayerStateSteps.h"
#include "stage/MyStage.h"
#include "stage/MyStageTimers.h"
#include "ui/CGUIListControl.h"
#include "ui/events/community/PartyOptions.h"

namespace {

constexpr int kPartyPanelPartyMsg = 38000, kPartyWindowPartyMsg = 50400, kCommunityWindowPartyMsg = 71300, kMemberListPartyMsg = 71338;
constexpr int kInviteBoxPartyMsg = 37502, kInviteYesPartyMsg = 37004;
constexpr int kAnswerStepsPartyMsg = 400;
constexpr int kFoldedHeightPartyMsg = 36;

// The channel player table is the peer table: a name by player index.
std::u16string ChannelNamePartyMsg(int32_t index) { return PeerName(index); }

void RedLinePartyMsg(int textId) { g_SystemMsg.AddMsg(msgr::Text(textId), 255, 0, 0, 1600); }

// 160 and 162: the party is over for the local player.
void EndPartyPartyMsg(int textId, bool removed) {
    // Makes a repeated end message harmless: the first one clears the flag, so the next neither
    // touches the windows nor adds a second line.
    if (!PartyTable::InParty()) return;
    PartyTable::SetInParty(false);
    g_PartyTable.ResetList();
    CGUIDialog* panel = FindGameDialog(kPartyPanelPartyMsg);
    CGUIDialog* window = FindGameDialog(kPartyWindowPartyMsg);
    if (panel) panel->SetVisible(false);
    if (window) window->SetVisible(false);
    if (removed) ResetPartyPanel();
    if (window) {
        for (int id : {50402, 50403})
            if (CGUIControl* c = window->FindControl(id)) c->SetVisible(false);
        // The window shrinks to its folded height once the two controls below the fold are hidden.
        window->m_height = kFoldedHeightPartyMsg;
    }
    if (CGUIListControl* list = msgr::List(kCommunityWindowPartyMsg, kMemberListPartyMsg)) list->RemoveAllItems();
    g_SystemMsg.AddMsg(FormatFilled(u"%s", {msgr::Text(textId)}), 255, 50, 50, 1800);
}

}  // namespace

void OnPartyInvite(const PKT_PARTY_INVITE& record) {
    if (!pstate::MapLoaded()) return;
    // Each refusal tells the local player why in a red line and returns before the pending index
    // is touched. No answer goes to the inviter from here.
    if (g_MyStage.m_bDuel) return RedLinePartyMsg(1050040);
    if (g_CommunityValues.bPageFlagA || g_CommunityValues.bPageFlagB) return RedLinePartyMsg(1050988);
    if (IsGambleShown()) {
        g_SystemMsg.AddMsg(FormatFilled(msgr::Text(1140085), {msgr::Text(1140301)}), 255, 0, 0, 1600);
        return;
    }
    const int32_t inviter = record.Get<int32_t>(12);
    // A negative inviter index has no entry to look up, so the name comes from the 20 bytes the
    // record carries at offset 16.
    const std::u16string name = inviter >= 0 ? ChannelNamePartyMsg(inviter) : msgr::Cp(record.Data(), 16, 20);
    ShowMessageBox(FormatFilled(msgr::Text(1050001), {name}), kInviteBoxPartyMsg, 0, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    g_nMsgBoxAutoCountdown = kAnswerStepsPartyMsg;
    // The yes button carries the inviter's index, so that the click can be tied to this
    // invitation.
    if (CGUIControl* yes = g_MessageBoxDialog.FindControl(kInviteYesPartyMsg)) yes->m_nExtraValue = inviter;
    g_PartyTable.m_nPendingInvitee = inviter;
}

void OnPartyAnswer(const PKT_156& record) {
    if (!pstate::MapLoaded()) return;
    const int32_t result = record.Get<int32_t>(12);
    PartyTable& t = g_PartyTable;
    // Below 1 is a refusal and 1 an acceptance; any larger value is ignored and leaves the pending
    // index as it was.
    if (result < 1) {
        ShowMessageBox(FormatFilled(msgr::Text(1050038), {ChannelNamePartyMsg(t.m_nPendingInvitee)}), 31102, 0, 0, 0, 0, 0,
                       0.0f, 0.0f, -1);
        t.m_nPendingInvitee = -1;
        return;
    }
    if (result != 1) return;
    bool placed = false;
    for (PartyEntry& e : t.m_aEntries) {
        if (e.nIndex >= 0) continue;
        // The first free entry takes the invitee and later free ones are set to -1: with 9
        // pending, entries 5, -1, -1 become 5, 9, -1. In a full table nothing is placed. The party
        // flag isn't set here; ApplyPartyList does that when a list names the local player.
        e.nIndex = placed ? -1 : t.m_nPendingInvitee;
        placed = true;
    }
    t.m_nPendingInvitee = -1;
    g_SystemMsg.AddMsg(FormatFilled(u"%s", {msgr::Text(1050016)}), 255, 50, 50, 1800);
}

void OnPartyList(const PKT_PARTY_LIST& record) {
    // The record is kept before it is applied, because a later option message changes one field of
    // the kept list and applies it again.
    std::memcpy(g_PartyTable.m_List.Data(), record.Data(), PKT_PARTY_LIST::kSize);
    ApplyPartyList(g_PartyTable.m_List, kPartyFrom157);
}

// The list alone: the kept record takes its entries, its options stay as 157 left them.
void OnPartyList158(const PKT_PARTY_LIST_158& record) {
    std::memcpy(g_PartyTable.m_List.Data(), record.Data(), PKT_PARTY_LIST_158::kSize);
    ApplyPartyList(g_PartyTable.m_List, kPartyFrom158);
}

void OnPartyEnded(const PKT_160&) { EndPartyPartyMsg(1050017, false); }
void OnPartyRemoved(const PKT_PARTY_REMOVED&) { EndPartyPartyMsg(1050014, true); }

void OnPartyMemberStatus(const PKT_161& record) {
    if (!PartyTable::InParty()) return;
    const int32_t index = record.Get<int32_t>(12);
    // The range test must come first, as the index comes from the record and is used to address
    // g_UserData. The player must also be flagged there and have a party entry.
    if (index < 0 || index >= kUserDataCount || g_UserData[index].m_bFlag != 1) return;
    PartyEntry* e = g_PartyTable.Find(index);
    if (!e) return;
    // Four 32-bit values at offsets 16, 20, 24 and 28 replace those the last list gave.
    for (int v = 0; v < 4; ++v) e->anStatus[v] = record.Get<int32_t>(16 + 4 * v);
}
