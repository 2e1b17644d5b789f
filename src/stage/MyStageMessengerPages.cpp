// The two windows that talk to the messenger server: the small messenger window with its two
// tabs and the community window's pages. Each shows or toggles its window, rebuilds the chosen
// page's controls and sends the messenger requests that fill it.
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "features/CCoupleUI.h"
#include "features/CouplePageLabels.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/DialogBuild.h"
#include "ui/events/community/GuildPages.h"
#include "ui/handlers/messenger/MessengerPageControls.h"

namespace {

constexpr int kListMessengerPages[] = {14099, 14100, 14102, 14101, 14951};
constexpr uint32_t kMemoTextColour = 0xFF32FA32;
// The lists of the community window's pages.
constexpr int kCommunityPageLists[] = {71312, 71338, 71349, 71355, 71402, 71483, 71416, 71423, 71560, 71567};
// The pages whose build starts from a window without the earlier page's temporary controls.
bool RebuiltCommunityPage(int page) {
    return page == 0 || page == 1 || page == 2 || page == 12 || page == 15 || page == 19;
}

void ShowControl(CGUIDialog* d, int id, bool shown) {
    if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

void ShowControls(CGUIDialog* d, std::initializer_list<int> ids, bool shown) {
    for (int id : ids) ShowControl(d, id, shown);
}

// The window's lists are list controls (a lookup by another type finds nothing).
CGUIListControl* PageList(CGUIDialog* d, int id) {
    return static_cast<CGUIListControl*>(d->GetControl(id, GUI_CONTROL_LISTCONTROL));
}

// A list emptied and hidden.
void ClearAndHideList(CGUIDialog* d, int id) {
    if (CGUIListControl* list = PageList(d, id)) list->RemoveAllItems();
    ShowControl(d, id, false);
}

void CheckTab(CGUIDialog* d, int id) {
    if (CGUIRadioButton* r = d->GetRadioButton(id)) r->SetCheckedInternal(true, true, false);
}

// A page's control, made only when missing (a kept tab stays where it is).
void RadioIfMissing(CGUIDialog* d, int id, int group, int x, int y, bool checked, const char16_t* picture = nullptr) {
    if (!d->FindControl(id)) d->AddRadioButton(id, group, x, y, DialogSprite(picture), 0, false, checked);
}

void Bare(uint16_t opcode) {
    MSG_REQ_BARE r;
    r.wId = opcode;
    g_MessengerServer.SendBareRequest(r);
}

// Messenger request 3923: the opcode and one int.
void Send3923(int value) {
    uint8_t record[6] = {};
    record[0] = 3923 & 0xFF, record[1] = 3923 >> 8;
    for (int i = 0; i < 4; ++i) record[2 + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
    g_MessengerServer.SendRecord(record, sizeof record);
}

// The dialog takes the focus from the topmost one.
void TakeFocus(CGUIDialog* d) {
    CGUIDialog* top = g_GUIManager.Topmost();
    if (!top || top == d) return;
    top->OnFocusOut();
    d->OnFocusIn();
}

// Shown, or with the toggle a shown dialog hidden; true when it ends up shown.
bool ShowOrToggle(CGUIDialog* d, bool toggle) {
    d->SetVisible(!(toggle && d->IsVisible()));
    return d->IsVisible();
}

}  // namespace

void MyStage::OpenMessengerWindow(CGUIDialog* d, int page, bool toggle) {
    if (g_MessengerServer.GetSocket() < 0) {
        ShowMessageBox(GetStringText(1051068), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    if (!d || !ShowOrToggle(d, toggle)) return;
    TakeFocus(d);
    if (page == 0 && m_pMyPlayer) {
        // In a guild whose record (its master's name) has not come yet, the record and the
        // members are asked for.
        if (g_GuildValues.nGuildId != -1 && !g_GuildInfo.szMaster[0]) {
            Bare(3112);
            Bare(3102);
        }
        CheckTab(d, 14400);
        // The guild side opens on its notice page; the alliance side on its notices (page 5).
        g_nGuildPage = 0;
        for (int id : kListMessengerPages) ShowControl(d, id, false);
        d->RemoveTempControlsExcept(14410, 14420, 14430, 14440, 14450);
        // The page tabs take the guild tab pictures of the sprite table in their order left to
        // right; the leave button its own.
        RadioIfMissing(d, 14410, 4, 101, 57, false, u"radio_2b.spr");
        RadioIfMissing(d, 14420, 4, 17, 57, true, u"radio_2a.spr");
        RadioIfMissing(d, 14430, 4, 185, 57, false, u"radio_2c.spr");
        RadioIfMissing(d, 14440, 4, 269, 57, false, u"radio_2d.spr");
        RadioIfMissing(d, 14450, 4, 353, 57, false, u"radio_2e.spr");
        d->AddStatic(14423, 0, 0, nullptr, 0, false);
        d->AddStatic(14455, 251, 114, nullptr, 0, false);
        d->AddButton(14424, 200, 346, DialogSprite(u"btn_msg_guild_out.spr"), 0, false);
    } else if (page == 1) {
        std::memset(m_abMessengerMembers, 0, sizeof m_abMessengerMembers);
        const jObject_MyPlayer* me = m_pMyPlayer;
        if (me && me->m_nGuildId != -1 && me->m_nGuildState != -1) Bare(3310);
        CheckTab(d, 14500);
        g_nGuildPage = 5;
        for (int id : kListMessengerPages) ShowControl(d, id, false);
        d->RemoveTempControlsExcept(14910, 14930, 14950, 0, 0);
        CGUIStatic* title = nullptr;
        d->AddStatic(14913, 40, 100, nullptr, 0, false, &title);
        if (title) {
            title->m_width = 210;
            title->SetText(GetStringText(1010046));
        }
        RadioIfMissing(d, 14910, 4, 17, 57, true, u"radio_mes_4a.spr");
        RadioIfMissing(d, 14930, 4, 101, 57, false, u"radio_mes_4b.spr");
        RadioIfMissing(d, 14950, 4, 185, 57, false, u"radio_mes_4c.spr");
        // The five notice numbers, as the guild side's notice page shows them.
        static const char16_t* const kNumbers[] = {u"btn_Guild_Number_1.spr", u"btn_Guild_Number_2.spr", u"btn_Guild_Number_3.spr",
                                                   u"btn_Guild_Number_4.spr", u"btn_Guild_Number_5.spr"};
        d->AddRadioButton(14914, 10, 97, 309, DialogSprite(kNumbers[0]), 0, false, true);
        // The four after the first stand in a row from x 119, 22 apart.
        for (int i = 0; i < 4; ++i)
            d->AddRadioButton(14915 + i, 10, 119 + 22 * i, 309, DialogSprite(kNumbers[i + 1]), 0, false, false);
        d->AddStatic(11006, 336, 160, nullptr, 0, false);
        d->AddStatic(11130, 340, 282, nullptr, 0, false);
        d->AddStatic(14920, 361, 281, nullptr, 0, false);
        d->AddButton(14911, 163, 346, DialogSprite(u"btn_NoticeAdd.spr"), 0, false);
        d->AddButton(14912, 236, 346, DialogSprite(u"btn_NoticeDel.spr"), 0, false);
    }
    d->UpdateRects();
}

void MyStage::ShowCommunityPage(CGUIDialog* d, int page, bool toggle, const char16_t* name) {
    if (!d) return;
    if (toggle && d->IsVisible()) {
        d->SetVisible(false);
        return;
    }
    d->SetVisible(true);
    // The page value says which page stands (the room list's tab reads it).
    d->m_nUserValue = page;
    // Every page but the search page (which keeps its sub-tabs) and the letter sub-pages (built
    // by their own tabs) first takes away what the page before it made, so that a page stands
    // once however often its tab is clicked, and no other page's buttons show through.
    if (RebuiltCommunityPage(page)) d->RemoveTempControls();
    // The lists and statics of the other pages are hidden: a page shows only its own.
    auto hideLists = [d](int except) {
        for (int id : kCommunityPageLists)
            if (id != except) ShowControl(d, id, false);
        if (except != 71560) ShowControls(d, {71556, 71557, 71561, 71562, 71563, 71564, 71565}, false);
    };
    auto hideStatusTexts = [d] {
        ShowControls(d, {71431, 71432, 71433, 71434, 71435, 71436, 71437, 71443, 71438, 71439}, false);
    };
    switch (page) {
        case 0: {
            CGUIControl* list = d->FindControl(71312);
            const bool wasHidden = !list || !list->GetVisible();
            if (wasHidden) {
                if (CGUIListControl* l = PageList(d, 71312)) l->RemoveAllItems();
                g_MessengerServer.SendReq3600();
            }
            if (list) list->SetVisible(true);
            hideLists(71312);
            hideStatusTexts();
            ClearAndHideList(d, 71560);
            ClearAndHideList(d, 71567);
            BuildMessengerFriendsPage(*d);
            break;
        }
        case 1: {
            ShowControl(d, 71338, true);
            hideLists(71338);
            hideStatusTexts();
            CheckTab(d, 71302);
            AddMessengerPageButtons(*d, {{71339, 94, 346, u"btn_PartyAdd.spr"},
                                         {71340, 163, 346, u"btn_Partycomison.spr"},
                                         {71336, 236, 346, u"btn_partyPurge.spr"},
                                         {71337, 305, 346, u"btn_PartyAway.spr"}});
            if (m_byCommunityRestricted == 1) ShowControls(d, {71339, 71340, 71336, 71337}, false);
            m_bCommunityWindowOpen = 1;
            break;
        }
        case 2: {
            CheckTab(d, 71303);
            hideLists(0);
            hideStatusTexts();
            AddMessengerPageRadios(*d, 2,
                                   {{71341, 17, 57, u"radio_mes_2a.spr"},
                                    {71342, 101, 57, u"radio_mes_2b.spr"},
                                    {71353, 185, 57, u"radio_mes_2c.spr"}},
                                   71341);
            CGUIIMEEditBox *to = nullptr, *text = nullptr;
            d->AddIMEEditBox(71345, u"", 13, 117, 99, 94, 191, 81, false, &to);
            d->AddIMEEditBox(71346, u"", 180, 1620, 39, 115, 368, 165, false, &text);
            for (CGUIIMEEditBox* e : {to, text})
                if (e) e->m_dwTextColor = kMemoTextColour;
            CGUIIMEEditBox* focus = to;
            if (name && to && text) {
                to->SetText(name);
                text->SetText(u"");
                focus = text;
            }
            if (focus) d->RequestFocus(focus);
            AddMessengerPageButtons(*d, {{71343, 163, 346, u"btn_msg_Send.spr"}, {71344, 236, 346, u"btn_msg_Cancel.spr"}});
            m_bCommunityWindowOpen = 1;
            break;
        }
        case 12: {
            hideLists(0);
            ShowControls(d, {71431, 71432, 71433, 71434, 71435, 71436, 71437, 71443, 71438, 71439}, true);
            for (const CouplePageLabel& l : kCouplePageLabels) {
                CGUIStatic* word = nullptr;
                d->AddStatic(l.id, l.x, l.y, nullptr, 0, false, &word);
                if (word) word->SetText(GetStringText(l.textId));
            }
            // The couple page's two buttons take the couple feature's own pictures, which none
            // of its windows draws; the second (the way to the partner) only for a couple of
            // the third status, whose page also draws that status's three extra frames.
            jSprite* const divorce = g_CoupleUI.m_apSprite[CCoupleUI::DivorceButton];
            if (g_CoupleUI.m_nCoupleStatus == 3) {
                d->AddButton(71430, 160, 346, divorce, 0, false);
                d->AddButton(71442, 241, 346, g_CoupleUI.m_apSprite[CCoupleUI::MoveButton], 0, false);
            } else {
                d->AddButton(71430, 200, 346, divorce, 0, false);
            }
            break;
        }
        case 15: {
            hideLists(0);
            hideStatusTexts();
            ShowControls(d, {71416, 71423}, true);
            const uint8_t record[2] = {3050 & 0xFF, 3050 >> 8};
            g_MessengerServer.SendRecord(record, sizeof record);
            AddMessengerPageButtons(*d, {{71418, 164, 346, u"btn_block_ok.spr"}, {71419, 235, 346, u"btn_block_cancle.spr"}});
            m_bCommunityWindowOpen = 1;
            break;
        }
        case 16: {
            ClearAndHideList(d, 71560);
            ClearAndHideList(d, 71567);
            d->RemoveTempControlsExcept(71446, 71447, 71448, 0, 0);
            RadioIfMissing(d, 71446, 2, 17, 57, true);
            RadioIfMissing(d, 71447, 2, 101, 57, false);
            RadioIfMissing(d, 71448, 2, 185, 57, false);
            break;
        }
        case 19: {
            hideLists(71560);
            hideStatusTexts();
            ShowControl(d, 71560, true);
            // The kept master list (3924) names its master; without one both lists are asked for.
            if (g_MessengerServer.Community().m_InfoRecord[2] == 0) {
                Send3923(1);
                Send3923(2);
            }
            CheckTab(d, 71306);
            for (auto [id, x, y] : {std::tuple{71552, 57, 116}, {71553, 147, 116}, {71554, 233, 116},
                                    {71558, 385, 123}, {71551, 210, 70}, {71556, 385, 91}, {71557, 385, 107}})
                d->AddStatic(id, x, y, nullptr, 0, false);
            CGUIStatic* box = nullptr;
            d->AddStatic(71555, 367, 64, nullptr, 0, false, &box);
            if (box) box->m_width = 56, box->m_height = 17;
            AddMessengerPageRadios(*d, 2, {{71559, 26, 154, u"radio_follower.spr"}, {71566, 80, 154, u"radio_graduate.spr"}},
                                   71559);
            AddMessengerPageButtons(*d, {{71568, 126, 346, u"btn_FollowerInvite.spr"},
                                         {71573, 199, 346, u"btn_FollowerKickOut.spr"},
                                         {71576, 272, 346, u"btn_FollowerLeave.spr"}});
            // The page shows what the kept list holds, which also says the player's place in it.
            g_MessengerServer.FillMasterList();
            const CGUIListControl* list = PageList(d, 71560);
            const bool room = !list || list->GetSize() < 5;
            switch (g_CommunityValues.nPageState) {
                case 0:
                    ShowControl(d, 71568, room);
                    ShowControls(d, {71573, 71576}, false);
                    break;
                case 1:
                    AddMessengerPageButtons(*d, {{71579, 357, 153, u"btn_ChangeFee.spr"}});
                    ShowControl(d, 71568, room);
                    ShowControl(d, 71573, true);
                    ShowControl(d, 71576, false);
                    break;
                case 2:
                    ShowControls(d, {71568, 71573}, false);
                    ShowControl(d, 71576, true);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
    d->UpdateRects();
}
