/*
 * Handles guild actions that do not depend on a row of the guild window: joining, notices,
 * alliances and castle war. Each handler tests local state and stops at the first refusal, so the
 * order of the tests decides which box the player sees. Those that pass either send a messenger
 * request or bring a dialog to the front. Opening a dialog follows a common pattern: clear the
 * focus, tell the former front dialog, then mark the new one as focused.
 */
#include "ui/handlers/guild/GuildWarButtons.h"

#include <string>

#include "core/TextUtil.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerRecords.h"
#include "scenes/MyCharSelect.h"
#include "ui/GameDialogs.h"
#include "stage/MyStage.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/LeavingSequences.h"

namespace {

void GuildBare(uint16_t opcode) { g_MessengerServer.SendBareRequest(MSG_REQ_BARE{opcode}); }

// The exception keeps a dialog that is already in front from being told that it lost focus.
void GuildTopLosesFocus(const CGUIDialog* except) {
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != except) top->OnFocusOut();
}

}  // namespace

void RequestGuildJoin() {
    if (g_MyCharSelect.GetChannelIndex() == 5) return RefuseBox(1065128);
    if (g_GuildValues.nGuildId >= 0) return RefuseBox(1051087);
    if (g_GuildValues.nValue >= 0) return RefuseBox(1051039);
    if (g_MyInfoState.m_cJob1 == 0) return RefuseBox(1051097);
    // The guild card (reply 3115) filled the other-guild dialog: its faction and its second name.
    const AllianceInfo& card = g_AllianceInfo;
    // A reference, so clearing it at the end changes the stored flag and not a copy.
    bool& once = g_MessengerServer.Community().m_bCardRequestOnce;
    if (card.nFaction == -1) return RefuseBox(1052014);
    const int faction = g_MyInfoState.m_cFaction;
    // A player faction of -1 matches any guild. Otherwise the two must be equal: faction 1 against
    // a card with 2 is refused with box 1051014.
    const bool sameSide = faction == -1 || faction == card.nFaction;
    std::u16string name;
    // The viewed player's name is preferred; the card's text is used only when no player is
    // viewed. A viewed player of the other faction falls into the else branch and is refused
    // there.
    if (g_pViewedPlayer && sameSide) {
        if (g_pViewedPlayer->m_nGuildValue < 0) return RefuseBox(1051069);
        // A request already sent for this card ends here without a box.
        if (!once) return;
        const char16_t* viewed = g_pViewedPlayer->m_szName.c_str();
        name = viewed ? viewed : u"";
        if (name.empty()) return RefuseBox(1010204);
    } else {
        if (!sameSide) return RefuseBox(1051014);
        if (!once) return;
        name = CpText(card.aszText[0], sizeof card.aszText[0]);
    }
    // The 22-byte field keeps at most 21 bytes and its terminator, cut between characters.
    MSG_REQ_3130 r;
    r.Init();
    r.SetText(2, 22, name.c_str(), g_nCodePage);
    g_MessengerServer.SendReq3130(r);
    // One request per filling: the answer 3131 allows the next.
    once = false;
}

void OpenGuildInputPopup() {
    if (g_nMemberGrade != 10) return RefuseBox(1051046);
    CGUIDialog& popup = g_Dialog37579;
    // Leaves an open popup alone, so a second click does not wipe what was typed.
    if (popup.IsVisible()) return;
    if (CGUIIMEEditBox* box = popup.GetIMEEditBox(37581)) box->SetText(u"");
    CGUIDialog::ClearFocus();
    popup.SetLocation(300, 100);
    GuildTopLosesFocus(&popup);
    popup.SetVisible(true);
    popup.UpdateRects();
    popup.m_bFocus = true;
}

void ToggleGuildNotifyWindow(CGUIControl* control) {
    if (g_nMemberGrade == 10 && g_GuildValues.nAllianceId >= 0 && g_GuildValues.nRole == 1) {
        // This is the same dialog as the notice editor's, with the same edit box id but send
        // button 14919 instead of 14470. Removing the temporary controls before adding new ones
        // keeps the two buttons from appearing together.
        CGUIDialog& w = g_Dialog14468;
        w.SetVisible(!w.IsVisible());
        CGUIDialog::ClearFocus();
        if (w.IsVisible()) {
            GuildTopLosesFocus(&w);
            w.m_bFocus = true;
            w.RemoveTempControls();
            w.SetLocation(g_Dialog14714.m_x + 100, g_Dialog14714.m_y + 100);
            CGUIIMEEditBox* box = nullptr;
            if (w.AddIMEEditBox(14469, u"", 250, 2200, 37, 50, 200, 300, false, &box) && box) {
                box->m_bMultiLine = true;
                box->m_cLineStep = 18;
            }
            w.AddButton(14919, 212, 275, nullptr, 0, false);
            if (box) w.RequestFocus(box);
            w.UpdateRects();
        }
    } else {
        RefuseBox(1051092);
    }
    // Reached on the refusal path too, so the button never stays highlighted.
    if (control) control->m_bMouseOver = false;
}

void OpenCastleWarProclamation(CGUIControl* control) {
    CGUIDialog& d = g_Dialog14976;
    // Tested before the rank, so clicking again while the dialog is open gives neither a box nor a
    // second request 3112.
    if (!control || d.IsVisible()) return;
    if (g_nMemberGrade < 10 || g_GuildValues.nGuildId == -1 || g_GuildValues.nRole == 0) return RefuseBox(1051022);
    GuildBare(3112);
    d.SetVisible(true);
    CGUIDialog::ClearFocus();
    GuildTopLosesFocus(&d);
    d.m_bFocus = true;
}

void RequestCastleWarEnter() {
    const int channel = g_MyCharSelect.GetChannelIndex();
    // Channel and castle-war state matter only for record kind 4; other kinds go straight on to
    // the checks below.
    if (g_CastleValues.byRecordKind == 4) {
        if (channel != 5) return RefuseBox(1060024);
        if (g_nCastleWarState < 2) return RefuseBox(1060026);
    }
    if (g_MyInfoState.m_nGuildWarState == 2) return RefuseBox(1061031);
    const uint8_t* scene = g_MyStage.m_abCastleEntryFlag;
    if (scene[0] || scene[1]) return RefuseBox(1065037);
    if (scene[2]) return RefuseBox(1050035);
    // Without a player object these two checks are skipped and the request is still sent.
    if (g_pMyPlayer) {
        if (g_pMyPlayer->m_byEntryFlag) return RefuseBox(1100077);
        if (g_pMyPlayer->m_nEntryState == 3) return RefuseBox(1020034);
    }
    MSG_REQ_3512 r;
    r.Init();
    r.Set<int32_t>(24, -1);
    g_MessengerServer.SendReq3512(r);
}

void OpenAllianceCreateWindow() {
    CGUIDialog& w = g_Dialog14961;
    if (w.IsVisible()) return;
    w.SetVisible(true);
    CGUIDialog::ClearFocus();
    GuildTopLosesFocus(&w);
    w.m_bFocus = true;
    // Both boxes are emptied on each opening, but not when the window was already visible, since
    // that returned above.
    for (int id : {14962, 14963})
        if (CGUIIMEEditBox* box = w.GetIMEEditBox(id)) box->SetText(u"");
    if (CGUIIMEEditBox* first = w.GetIMEEditBox(14962)) {
        w.RequestFocus(first);
        first->OnFocusIn();
    }
}

void ConfirmLevelGatedRequest() {
    // Level 80 is the first to pass; 79 still gets the box.
    if (g_MyInfoState.m_byLevel > 79) return GuildBare(3504);
    RefuseBox(1010122);
}
