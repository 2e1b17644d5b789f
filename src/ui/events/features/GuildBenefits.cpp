/*
 * Runs the guild benefits dialog 71151 and the donation popup 71164. ShowGuildBenefitsTab rebuilds
 * the view for one tab by hiding the parts of all tabs, then filling and showing the id range of
 * the chosen one. A donation takes two events: ConfirmGuildDonation checks the typed amount, keeps
 * it in g_nGuildDonationAsked and asks, and the answer makes SendGuildDonation send that kept
 * amount and show the donation tab again.
 */
#include "ui/events/features/GuildBenefits.h"

#include <cstring>
#include <string>

#include "core/CLog.h"
#include "core/NumberText.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/SafeFormat.h"
#include "net/CFieldServer.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerRecords.h"
#include "stage/MyStageMethods.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/handlers/guild/GuildBenefitPurchase.h"
#include "ui/handlers/guild/MoneyPopups.h"

int32_t g_nGuildBenefitsTab = 0;
// 0 means that no amount awaits an answer. A value above 0 has passed the check against the
// player's money at the time of the question.
int64_t g_nGuildDonationAsked = 0;

namespace {

constexpr int kBenefitDonationTab = 71155, kBenefitRankTab = 71156, kBenefitMemberTab = 71157, kBenefitGreaterTab = 71158, kBenefitBuffTab = 71159;
constexpr int kFirstBenefitControl = 71160, kLastBenefitControl = 71230;
constexpr int kGuildPointsStatic = 71154;
constexpr int kDonationAmountBox = 71166;
constexpr int kGuildDonationQuestion = 71169;
constexpr uint16_t kGuildDonationReq = 945, kGuildDonationListReq = 947, kGuildFameDonationReq = 949;

// Tests the type as well as the id, so a control of another type within the id range is not hidden
// on a tab change. ShowBenefitControls has no such test and shows whatever bears the id.
bool IsBenefitTabPart(const CGUIControl& c) {
    switch (c.m_nType) {
    case GUI_CONTROL_BUTTON:
    case GUI_CONTROL_STATIC:
    case GUI_CONTROL_LISTCONTROL: return c.m_nID >= kFirstBenefitControl && c.m_nID <= kLastBenefitControl;
    default: return false;
    }
}

void ShowBenefitControls(int first, int last) {
    CGUIDialog& d = g_Dialog71151;
    for (int i = 0; i < d.GetControlCount(); ++i)
        if (CGUIControl* c = d.GetControlAt(i); c && c->m_nID >= first && c->m_nID <= last) c->SetVisible(true);
}

CGUIStatic* BenefitStatic(int id) { return static_cast<CGUIStatic*>(g_Dialog71151.GetControl(id, GUI_CONTROL_STATIC)); }

void SetBenefitNumber(int id, int64_t value) {
    char16_t text[32];
    FormatThousands(value, text);
    if (CGUIStatic* s = BenefitStatic(id)) s->SetText(text);
}

void SetBenefitFrame(int id, int frame) {
    if (CGUIStatic* s = BenefitStatic(id)) s->m_nButtonState = frame;
}

void SetBenefitCaption(int id, int textId) {
    if (CGUIStatic* s = BenefitStatic(id)) s->SetText(GetStringText(textId));
}

// One benefit type's levels: each level with a record shows its own picture, its cost beside it.
// No message tells the client the guild's level or which benefits it holds, so no level is
// drawn as reached, open or active: each keeps the picture its place was built with.
struct GuildBenefitPage {
    int type, levels, firstImage, firstCost;
};

void FillBenefitPage(const GuildBenefitPage& p) {
    GuildbenefitsTbl* table = g_pGuildbenefitsTbl;
    if (!table) return;
    for (int i = 0; i < p.levels; ++i) {
        // Levels count from 1 in the table and from 0 in the control ids: on the page of type 2,
        // level 3 sets frame 2 on 71182 and writes its cost to 71192. A level without a record is
        // skipped, and its controls keep what they last showed.
        if (!table->FindBenefit(p.type, i + 1)) continue;
        SetBenefitFrame(p.firstImage + i, i);
        SetBenefitNumber(p.firstCost + i, table->GetCost(p.type, i + 1));
    }
}

void CheckBenefitTab(int tabId) {
    if (CGUIRadioButton* r = g_Dialog71151.GetRadioButton(tabId)) r->SetCheckedInternal(true, true, false);
}

CGUIIMEEditBox* DonationAmountBox() { return g_Dialog71164.GetIMEEditBox(kDonationAmountBox); }

// A missing box and an empty text both give 0, which ConfirmGuildDonation refuses.
int64_t ReadDonationAmount() {
    CGUIIMEEditBox* e = DonationAmountBox();
    if (!e) return 0;
    char16_t text[64] = {};
    e->GetText(text, 64);
    return plat::Wtoi64(text);
}

void SendGuildFameDonation() {
    // The request carries no amount; the client only tests that there is something to give and
    // otherwise shows box 1051165.
    if (DonatableFame() > 0) {
        SendFieldRequest(kGuildFameDonationReq);
        return;
    }
    RefuseBox(1051165);
}

}  // namespace

int32_t GuildPoints() {
    int32_t points = 0;
    // The points lie at bytes 12 to 15 of the guild record. Copying them out avoids reading an
    // integer through a pointer that may not be aligned.
    std::memcpy(&points, g_MessengerServer.Community().m_GuildRecord + 12, sizeof points);
    return points;
}

int32_t DonatableFame() { return g_nNumber71151; }

void ShowGuildBenefitsTab(int tabId) {
    CGUIDialog& d = g_Dialog71151;
    // Hiding comes first because the cases below only show their own controls; without it the
    // parts of the previous tab would stay on screen.
    for (int i = 0; i < d.GetControlCount(); ++i)
        if (CGUIControl* c = d.GetControlAt(i); c && IsBenefitTabPart(*c)) c->SetVisible(false);
    SetBenefitNumber(kGuildPointsStatic, int64_t{GuildPoints()});
    switch (tabId) {
    case kBenefitDonationTab:
        g_nGuildBenefitsTab = 0;
        // SendGuildDonation opens this tab without a click on its radio, so the radio has to be
        // checked from here.
        CheckBenefitTab(kBenefitDonationTab);
        // These ids do not follow one another, so each is shown as a range of one.
        for (int id : {71160, 71172, 71178, 71179}) ShowBenefitControls(id, id);
        // The donation list is asked for only while the field server has the player in the game.
        if (g_FieldServer.IsInGame()) SendFieldRequest(kGuildDonationListReq);
        ShowBenefitControls(71161, 71161);
        return;
    case kBenefitRankTab:
        g_nGuildBenefitsTab = 1;
        // Type 2 with ten levels: the pictures take 71180 to 71189 and the costs 71190 to 71199.
        // More levels would make the two runs overlap, so the count and the first ids have to
        // change together.
        FillBenefitPage({2, 10, 71180, 71190});
        ShowBenefitControls(71180, 71199);
        return;
    case kBenefitMemberTab:
        g_nGuildBenefitsTab = 2;
        FillBenefitPage({3, 4, 71200, 71204});
        SetBenefitCaption(71208, 1051146);
        ShowBenefitControls(71200, 71208);
        return;
    case kBenefitGreaterTab:
        g_nGuildBenefitsTab = 3;
        FillBenefitPage({4, 4, 71209, 71213});
        SetBenefitCaption(71217, 1051147);
        ShowBenefitControls(71209, 71217);
        return;
    case kBenefitBuffTab:
        g_nGuildBenefitsTab = 4;
        FillBenefitPage({5, 6, 71218, 71224});
        SetBenefitCaption(71230, 1051148);
        ShowBenefitControls(71218, 71230);
        return;
    default: return;
    }
}

void ConfirmGuildDonation() {
    g_Dialog71164.SetVisible(false);
    // Cleared before the checks, so a refused amount leaves nothing behind for a later answer to
    // send.
    g_nGuildDonationAsked = 0;
    const int64_t amount = ReadDonationAmount();
    if (amount <= 0) return RefuseBox(1051145);
    if (amount > g_MyInfoState.m_i64Money) return RefuseBox(1071016);
    // The amount shown is the amount the answer sends: a change of the box afterwards is not read.
    g_nGuildDonationAsked = amount;
    // The text lookup may give null, in which case an empty pattern is formatted instead.
    const char16_t* pattern = GetStringText(1051166);
    ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {amount}), kGuildDonationQuestion);
}

void SendGuildDonation() {
    const int64_t amount = g_nGuildDonationAsked;
    // Taken and cleared in one go, so a second answer to the same question finds 0 and only writes
    // the log line.
    g_nGuildDonationAsked = 0;
    if (amount <= 0) {
        g_Log.Write("guild donation: an answer without a checked amount sends nothing");
    } else {
        // The amount travels as two 4-byte fields, the low half at 12 and the high half at 16:
        // 5000000000 goes out as 705032704 and 1. The unsigned copy keeps the sign out of the
        // shift.
        const uint64_t bits = static_cast<uint64_t>(amount);
        SendFieldRequest(kGuildDonationReq, {{12, 4, static_cast<int32_t>(static_cast<uint32_t>(bits))},
                                            {16, 4, static_cast<int32_t>(static_cast<uint32_t>(bits >> 32))}});
    }
    // Reached when nothing was sent as well. Showing the tab also asks for the donation list again
    // while the player is in the game.
    ShowGuildBenefitsTab(kBenefitDonationTab);
}

void OnGuildBenefitsEvent(int, int id, CGUIControl*& control) {
    switch (id) {
    case 71150: return ToggleGuildBenefitsPanel();
    case 71160: return ToggleGuildDonationPopup();
    case 71167: return FillGuildDonationAll();
    case 71168: return ConfirmGuildDonation();
    case 71170:
        HideControlDialog(control);
        return SendGuildDonation();
    case 71172: {
        MSG_REQ_3917 r;
        g_MessengerServer.SendReq3917(r.Init());
        return;
    }
    case 71176: return PageGuildBenefitLog(0);
    case 71177: return PageGuildBenefitLog(1);
    case 71178: return SendGuildFameDonation();
    case 71232:
    case 71234:
    case 71236:
    case 71238:
        BuyGuildBenefit(id);
        HideControlDialog(control);
        return;
    default:
        // The five tab radios have consecutive ids and are handled here together; a tab added
        // outside that run would be ignored.
        if (id >= kBenefitDonationTab && id <= kBenefitBuffTab) ShowGuildBenefitsTab(id);
        return;
    }
}
