// The buttons NPC scripts add to the NPC dialog: warp questions, direct warps, requests sent at
// once, event information boxes, plain boxes and the event exchange windows.
#include "ui/events/npc/NpcScriptButtons.h"

#include <iterator>
#include <string>

#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_NPC.h"
#include "media/device/SafeFormat.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelect.h"
#include "tables/StringTbl.h"
#include "ui/DialogBuild.h"
#include "ui/handlers/quests/NpcQuestAnswers.h"
#include "ui/InterfaceHelpers.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/WarpAnswers.h"
#include "ui/events/npc/EventText.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcExchangeWindows.h"
#include "ui/handlers/travel/NpcTrips.h"
#include "ui/handlers/npc/NpcServiceWindows.h"
#include "ui/handlers/auction/AuctionTabs.h"
#include "ui/handlers/auction/HellWindow.h"
#include "ui/handlers/auction/RecycleSearch.h"
#include "ui/handlers/items/EventRewards.h"
#include "ui/handlers/guild/GuildCreation.h"

// Turns a click on a script button of the NPC dialog into its effect. OnNpcScriptButton tries the
// warp question table first, then the two talk buttons and the table of window openers, then the
// four families for requests, warps, boxes and exchange pages, and stops at the first that owns
// the id. A false at the end tells the caller that nothing here claimed the click. The exchange
// openers and OpenGuideItemExchange all rebuild one shared dialog, and they leave the item or the
// page mode in globals. The clicked control travels by reference, so a handler can clear the
// caller's pointer.
int32_t g_nNecoEventCount = 0;

namespace npcbuttons {

// One row per question button: the clicked id, the string to ask with and the box kind handed to
// AskBox. For example, 49025 asks string 1100119 under kind 37533. Nothing is sent from here; the
// row only puts the question.
struct Ask {
    int id, text, kind;
};
constexpr Ask kWarpQuestions[] = {
    {49025, 1100119, 37533}, {49026, 1100048, 37534}, {49027, 1100101, 37535}, {49028, 1100085, 37536},
    {49029, 1100058, 37537}, {49030, 1100171, 37538}, {49061, 1100001, 37635}, {49062, 1100002, 37636},
    {49084, 1100018, 37690}, {49085, 1100111, 37691}, {49086, 1100116, 37692}, {49092, 1100128, 37707},
    {49093, 1100127, 37709}, {49094, 1100026, 37711}, {49095, 1100028, 37713}, {49100, 1100068, 37612},
    {49101, 1100086, 37613}, {49122, 1010160, 49123}, {49125, 1100082, 37715}, {49126, 1100029, 37717},
    {49127, 1140007, 37719}, {49175, 1100137, 37954}, {49176, 1100138, 37956}, {49177, 1100139, 37958},
    {49178, 1100140, 37960}, {49205, 1100125, 37745}, {49221, 1100034, 37765}, {49298, 1100019, 37886},
    {49299, 1100059, 37888}, {49300, 1100053, 37890}, {49301, 1012139, 37892}, {49302, 1012138, 37894},
};

// Coordinates and stage numbers are 16-bit, so a value above 32767 in a new row does not compile
// inside the braces.
struct Place {
    int id;
    int16_t theme, stage, x, y;
};
// Rows that warp on the click, without a question. Button 49107 ends as SendWarpTo(2, 3, 1170,
// 710, 0, 1).
constexpr Place kDirectWarps[] = {
    {49107, 2, 3, 1170, 710}, {49112, 1, 92, 925, 520}, {49113, 2, 2, 2885, 360}, {49114, 2, 6, 4175, 328},
    {49115, 4, 3, 2637, 513}, {49116, 3, 3, 1354, 357},  {49117, 44, 1, 335, 336},
};

struct EventText {
    int id, text;
};
// Several buttons may share one text, as 49290 and 49376 do with 1140186. An id must appear once:
// Find returns the first match, so a second row for it would never be reached.
constexpr EventText kEventTexts[] = {
    {49130, 1140180}, {49147, 1140181}, {49144, 1140182}, {49150, 1140183}, {49309, 1140185}, {49290, 1140186},
    {49376, 1140186}, {49293, 1140187}, {49307, 1140188}, {49296, 1140189}, {49320, 1140234}, {49344, 1140420},
    {49394, 1140420}, {49347, 1140431}, {49312, 1140463}, {49358, 1140490}, {49392, 1140490}, {49396, 1140490},
    {49398, 1140490}, {49379, 1146286}, {49381, 1146286}, {49383, 1146296}, {49385, 1146296}, {49387, 1146306},
    {49389, 1146306}, {49401, 1146327}, {49403, 1146327}, {49338, 1146337}, {49405, 1146337}, {49407, 1146349},
    {49409, 1146349}, {49411, 1146359}, {49413, 1146359}, {49415, 1146369}, {49417, 1146369}, {49363, 1149248},
    {49365, 1149248}, {49368, 1149261}, {49370, 1149261},
};

// Works on any table whose rows have an id member; the array size is deduced, so rows can be added
// without touching a count. The result points into the table itself and is null when no row
// matches, which the callers use as their test for owning the id.
template <class Row, size_t N>
const Row* Find(const Row (&rows)[N], int id) {
    for (const Row& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

// Without a local player this answers false, so the checks built on it let the action go on.
bool PlayerBusy() { return g_pMyPlayer && g_pMyPlayer->m_byBusyA != 0; }

// The channel index counts from 0 and the label from 1: index 2 on a server named X reads "X 3".
std::u16string ServerLabel() {
    return FormatFilled(u"%s %d", {std::u16string(g_szServerNameText), int64_t{g_MyCharSelect.GetChannelIndex() + 1}});
}

// A missing string becomes an empty pattern instead of a null one, so the formatter gets valid
// text either way. The server label and the value are both offered to every pattern.
void EventInfoBox(int textId, double value) {
    const char16_t* pattern = GetStringText(textId);
    ShowMessageBoxText(FormatEventText(pattern ? pattern : u"", ServerLabel(), value), 31102);
}

void DirectWarp(const Place& p, CGUIControl*& control) {
    // Only this row is held back while the player is busy. The return comes before the closing
    // calls, so after the notice the NPC dialog is still open; the other rows warp without this
    // check.
    if (p.id == 49112 && PlayerBusy()) {
        RedNotice(1100155);
        return;
    }
    CloseNpcDialog();
    CloseControlDialog(control);
    SendWarpTo(p.theme, p.stage, p.x, p.y, 0, 1);
}

// The radio sprite (the common one of the interface) and the two buttons of the exchange windows.
jSprite* RadioSprite() { return DialogSprite(u"Radio_Setting.spr"); }

// A button the dialog already has under this id is moved and shown again rather than added twice.
// In that case the sprite argument is ignored and the button keeps the look it had.
void PlaceButton(CGUIDialog& d, int id, int x, int y, const char16_t* sprite) {
    if (CGUIButton* b = d.GetButton(id)) {
        b->SetLocation(x, y);
        b->SetVisible(true);
        return;
    }
    d.AddButton(id, x, y, DialogSprite(sprite), 0, false);
}

void AddStaticAt(CGUIDialog& d, int id, int x, int y) {
    // Starts null so that a failed add is noticed; the label is then simply left out and the rest
    // of the page is still built.
    CGUIStatic* s = nullptr;
    if (d.AddStatic(id, x, y, nullptr, 0, false, &s) && s) s->SetVisible(true);
}

// Every page here fills the same dialog, and ids recur between pages: 24135 is a radio button of
// both the 49034 page and the guide-item page. So this must run before the first control is added.
void BeginExchangeWindow(CGUIDialog& d) {
    CGUIDialog::ClearFocus();
    d.SetVisible(true);
    d.RemoveTempControls();
}

// Event windows A, B and C: one stack of 10 or more gives five choices.
void OpenStackExchange(int32_t item) {
    CGUIDialog& d = ExchangeCountDialog();
    BeginExchangeWindow(d);
    AddStaticAt(d, 24101, 30, 49);
    // Stored before the search, so it names this item even when the player holds too little of it.
    g_nExchangeItemId = item;
    bool held = false, enough = false;
    // Stacks are judged one by one and never added up: two stacks of 9 set held but not enough,
    // and the page shows label 24199. With no stack at all it shows 24200. Index 3 is page 4, as
    // the pages count from 1.
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i) {
        const _ITEM_INFO& s = g_MyInfoState.m_aInven[3][i];
        if (s.nItemID != item) continue;
        held = true;
        if (s.sCount >= 10) enough = true;
    }
    if (enough) {
        constexpr int kXs[5] = {30, 110, 30, 110, 30}, kYs[5] = {85, 85, 113, 113, 141};
        for (int i = 0; i < 5; ++i) {
            // The last argument is true for the first choice alone. Each label sits 15 to the
            // right of its button and 2 above it: choice 3 is at (110, 113) and its label at (125,
            // 111).
            d.AddRadioButton(24104 + i, 1, kXs[i], kYs[i], RadioSprite(), 0, false, i == 0);
            AddStaticAt(d, 24110 + i, kXs[i] + 15, kYs[i] - 2);
        }
        AddStaticAt(d, 24197, 22, 180);
    } else {
        AddStaticAt(d, held ? 24199 : 24200, 30, 85);
    }
    PlaceButton(d, 24102, 62, 282, u"btn_ok.spr");
    PlaceButton(d, 24103, 107, 282, u"btn_Cancel.spr");
    // Runs last, after all controls are in place, so that the rectangles cover the new ones too.
    if (d.IsVisible()) d.UpdateRects();
}

// Event windows E, F and G: the sum over page 4 above a threshold gives three choices.
void OpenSumExchange(int32_t item, int above, int firstRadio, int firstLabel, int confirm) {
    CGUIDialog& d = ExchangeCountDialog();
    BeginExchangeWindow(d);
    AddStaticAt(d, 24101, 30, 49);
    g_nExchangeItemId = item;
    int total = 0;
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[3][i].nItemID == item) total += g_MyInfoState.m_aInven[3][i].sCount;
    // The threshold itself is not enough: with above at 9 the choices appear from 10 pieces on.
    // The sum runs over all stacks, so 6 and 4 pass here although neither stack would pass in
    // OpenStackExchange.
    if (total > above) {
        for (int i = 0; i < 3; ++i) {
            d.AddRadioButton(firstRadio + i, 1, 30, 85 + 28 * i, RadioSprite(), 0, false, i == 0);
            AddStaticAt(d, firstLabel + i, 45, 83 + 28 * i);
        }
        AddStaticAt(d, 24196, 22, 180);
    } else {
        AddStaticAt(d, 24199, 30, 185);
    }
    PlaceButton(d, confirm, 92, 282, u"btn_ok.spr");
    PlaceButton(d, 24103, 137, 282, u"btn_Cancel.spr");
    // Placed from the right edge, so it follows the dialog's width: a width of 204 puts it at 174.
    PlaceButton(d, 1, d.m_width - 30, 7, u"btn_CloseDialog.spr");
    g_nExchangeWindowMode = 700003;
    if (d.IsVisible()) d.UpdateRects();
}

void OpenShoesExchange() {
    constexpr int32_t kShoes = 8990056;
    CGUIDialog& d = ExchangeCountDialog();
    BeginExchangeWindow(d);
    AddStaticAt(d, 24197, 30, 49);
    g_nExchangeItemId = kShoes;
    int total = 0;
    for (int i = 0; i < MyInfoState::kInvenSlots; ++i)
        if (g_MyInfoState.m_aInven[3][i].nItemID == kShoes) total += g_MyInfoState.m_aInven[3][i].sCount;
    // One piece is enough for all four choices. The rows are 23 apart, at 85, 108, 131 and 154,
    // with radio ids 24151-24154 and labels 24156-24159; 24155 between them is the confirm button,
    // so neither block can grow by a row.
    if (total > 0) {
        d.AddRadioButton(24151, 1, 30, 85, RadioSprite(), 0, false, true);
        for (int n = 1; n <= 3; ++n) d.AddRadioButton(24151 + n, 1, 30, 85 + 23 * n, RadioSprite(), 0, false, false);
        for (int n = 0; n < 4; ++n) AddStaticAt(d, 24156 + n, 45, 83 + 23 * n);
        AddStaticAt(d, 24160, 22, 180);
    } else {
        AddStaticAt(d, 24194, 30, 185);
    }
    PlaceButton(d, 24155, 62, 282, u"btn_ok.spr");
    PlaceButton(d, 24103, 107, 282, u"btn_Cancel.spr");
    PlaceButton(d, 1, 174, 7, u"btn_CloseDialog.spr");
    if (d.IsVisible()) d.UpdateRects();
}

}  // namespace npcbuttons

// The guide-item exchange page: its text and choice, the confirm button of its kind (24350 for
// the first, 24353 for the new one) and the cancel button, under the event window's guide mode.
void OpenGuideItemExchange(bool newKind) {
    using namespace npcbuttons;
    // Unlike the item pages this one looks at no inventory: its single choice is shown whatever
    // the player holds.
    CGUIDialog& d = ExchangeCountDialog();
    BeginExchangeWindow(d);
    AddStaticAt(d, newKind ? 24351 : 24348, 30, 49);
    d.AddRadioButton(24135, 1, 30, 85, RadioSprite(), 0, false, true);
    AddStaticAt(d, newKind ? 24352 : 24349, 45, 83);
    PlaceButton(d, newKind ? 24353 : 24350, 62, 282, u"btn_ok.spr");
    PlaceButton(d, 24103, 107, 282, u"btn_Cancel.spr");
    g_nExchangeWindowMode = 700009;
    if (d.IsVisible()) d.UpdateRects();
}

namespace npcbuttons {

// Request 679 (dungeon entry) with its number.
void SendDungeonEntry(int number) { SendFieldRequest(679, {{12, 4, number}}); }

bool OnceOffRequest(int id, CGUIControl*& control) {
    switch (id) {
    case 49078:
        CloseControlDialog(control);
        SendFieldRequest(447);
        return true;
    case 49079: SendFieldRequest(449); return true;
    case 49102:
        CloseNpcDialog();
        CloseControlDialog(control);
        SendFieldRequest(373);
        return true;
    case 49128:
        CloseControlDialog(control);
        SendFieldRequest(506);
        return true;
    case 49152: SendDungeonEntry(-1); return true;
    case 49267:
    case 49268:
    case 49269:
        CloseNpcDialog();
        CloseControlDialog(control);
        // The dialogs are closed before this test, so a refused player sees the refusal box
        // without the NPC dialog. The three ids must stay consecutive, because the number comes
        // from the distance to 49267: 49269 gives 103.
        if (!CanStartNpcWarp()) RefuseBox(1010181);
        else SendDungeonEntry(101 + (id - 49267));
        return true;
    case 49297: SendExchangeRequest(815, 255, 255, 1); return true;
    case 49351:
        HideControlDialog(control);
        SendFieldRequest(837);
        OpenEventRankingWindow();
        return true;
    case 49419: SendFieldRequest(216, {{12, 2, 102}}); return true;
    default: return false;
    }
}

bool Warps(int id, CGUIControl*& control) {
    if (const Place* p = Find(kDirectWarps, id)) {
        DirectWarp(*p, control);
        return true;
    }
    switch (id) {
    case 49148:
        // Both refusals return before anything is closed or sent, so the player can try again from
        // the same dialog.
        if (!CanStartNpcWarp()) {
            RefuseBox(1010144);
            return true;
        }
        if (PlayerBusy()) {
            RefuseBox(1020007);
            return true;
        }
        CloseNpcDialog();
        CloseControlDialog(control);
        SendWarpTo(100, 1, 220, 7485, 0, 1);
        return true;
    case 49418: {
        if (PlayerBusy()) {
            RefuseBox(1020007);
            return true;
        }
        // Counters 3 and 6 are not asked about, so a value in them does not stop this warp.
        if (!ActivityCountersClear({1, 2, 4, 5})) {
            RefuseBox(1064140);
            return true;
        }
        SendWarpRecord(1961, 1, 0, 0);
        return true;
    }
    case 49420: SendWarpRecord(1, 1, 0, 0); return true;
    case 49360:
    case 49361:
    case 49390:
        if (id != 49390) HideControlDialog(control);
        // The trip's own result is passed on. When it is false the later families are still tried,
        // but none of them lists these ids, so the click ends as not owned.
        return SendNpcButtonTrip(id, control);
    default: return false;
    }
}

bool Boxes(int id, CGUIControl*& control) {
    if (const EventText* e = Find(kEventTexts, id)) {
        // The gauge counts in tenths, and dividing by 10.0 keeps the fraction: 125 is shown from
        // 12.5.
        EventInfoBox(e->text, g_nEventGauge / 10.0);
        return true;
    }
    switch (id) {
    case 49340: {
        const char16_t* pattern = GetStringText(1140382);
        ShowMessageBoxText(FormatFilled(pattern ? pattern : u"", {std::u16string(g_szServerNameText),
                                                                  int64_t{g_nNecoEventCount}}),
                           31102);
        return true;
    }
    case 49154: case 49155: case 49156: case 49157: RefuseBox(1010002); return true;
    case 49022: OpenGuildCreateDialog(control); return true;
    case 49031: OpenGuildListDialog(control); return true;
    case 49021:
        // Exactly 10000 is enough to be asked; 9999 gets the refusal. Nothing is deducted here.
        if (g_MyInfoState.m_i64Money >= 10000) AskBox(1033002, 37522);
        else RefuseBox(1033013);
        return true;
    case 49097:
    case 49098:
        HideControlDialog(control);
        if (id == 49097) AskBox(1030053, 50001);
        else AskBox(1030069, 50101);
        return true;
    default: return false;
    }
}

bool ExchangeWindows(int id, CGUIControl*& control) {
    switch (id) {
    case 49018: case 49023: case 49024:
        HideControlDialog(control);
        // 8990033 is what remains for 49024. A new case label added above without its own test
        // here would also open with that item.
        OpenStackExchange(id == 49018 ? 8990035 : id == 49023 ? 8990036 : 8990033);
        return true;
    case 49034:
        HideControlDialog(control);
        OpenSumExchange(8970001, 9, 24135, 24126, 24123);
        return true;
    case 49035:
        HideControlDialog(control);
        OpenSumExchange(8970003, 7, 24138, 24129, 24124);
        return true;
    case 49036:
        HideControlDialog(control);
        OpenSumExchange(8970004, 4, 24141, 24132, 24125);
        return true;
    case 49041:
        HideControlDialog(control);
        OpenShoesExchange();
        return true;
    default: return false;
    }
}

}  // namespace npcbuttons

bool OnNpcScriptButton(int id, CGUIControl*& control) {
    using namespace npcbuttons;
    if (const Ask* a = Find(kWarpQuestions, id)) {
        AskBox(a->text, a->kind);
        // The only question whose button also closes its own dialog; the others leave it open
        // behind the question.
        if (id == 49127) CloseControlDialog(control);
        return true;
    }
    if (id == 49013 || id == 49014) {
        // The talk script rewrites the dialog: the clicked button goes with the old one.
        if (id == 49013) AskJobChange(control);
        else AskLearnableSkills(control);
        control = nullptr;
        return true;
    }
    using Opener = void (*)(CGUIControl*);
    struct Window {
        int id;
        Opener open;
    };
    // Openers receive the control by value, so they cannot clear the caller's pointer. The lambdas
    // adapt functions that take no control; they must stay without captures to convert to the
    // plain function pointer.
    static constexpr Window kWindows[] = {{49056, OpenNpcExchange},   {49088, OpenMixtureWindow},
                                          {49105, OpenRepairEnchantWindow},
                                          {49265, AskPetService},
                                          {49313, [](CGUIControl*) { OpenHellWindow(); }},
                                          {49323, [](CGUIControl*) { OpenAuction(); }},
                                          {49325, [](CGUIControl*) { OpenRecycleWindow(); }}};
    for (const Window& w : kWindows)
        if (w.id == id) {
            w.open(control);
            return true;
        }
    // These ids are claimed without any action, so the caller does not treat them as unknown.
    if (id == 49181 || id == 49252 || id == 49284 || id == 49345 || id == 49326) return true;
    // The first family that answers true ends the chain. No id is listed in two families now, so
    // their order matters only if an id is added twice; the earlier family would then hide the
    // later one.
    return OnceOffRequest(id, control) || Warps(id, control) || Boxes(id, control) || ExchangeWindows(id, control);
}
