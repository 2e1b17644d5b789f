// The NPC dialog buttons that start flows of their own: the dialog rewritten in place, the
// tower escape, the shop opened on a category, the instance entry and exit, the fixed-quantity
// exchanges, the wedding chapel and the Christmas event's answers.
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "features/CQuestRuntimePanel.h"
#include "features/CWedding.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "objects/jObject_NPC.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/npc/ExchangeCount.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcScriptButtons.h"
#include "ui/events/npc/WarpOffers.h"
#include "world/NpcRegistry.h"
#include "ui/handlers/travel/NpcTrips.h"

namespace npcflows {

// A page of the NPC dialog: the new speech and its buttons (id, caption text).
struct Button {
    int id, text;
};
struct Rewrite {
    int id, speech;
    Button buttons[2];
};
// The second button of each page, 49118, leads back to the list that JobIndex builds.
constexpr Rewrite kJobPages[] = {
    {49106, 1100154, {{49112, 1100160}, {49118, 1112035}}}, {49108, 1015097, {{49114, 1100162}, {49118, 1112035}}},
    {49109, 1015098, {{49115, 1100163}, {49118, 1112035}}}, {49110, 1015099, {{49116, 1100164}, {49118, 1112035}}},
    {49111, 1015100, {{49117, 1100165}, {49118, 1112035}}},
};

// Id 0 and an unknown string both give an empty text, so callers can pass the result on without a
// null check. ShopCategory relies on this for its caption 0.
const char16_t* Text(int id) {
    const char16_t* t = id ? GetStringText(id) : nullptr;
    return t ? t : u"";
}

// Where the first button goes: under the speech as it stands before the change.
int RowBelowSpeech() { return g_NpcDialog.GetSpeechBottom() + 15; }

void ClearForRewrite(CGUIControl*& control) {
    // The clicked button may be one of the temporary controls removed next, so the caller's
    // pointer is dropped first.
    control = nullptr;
    g_NpcDialog.RemoveTempControls();
    CGUIDialog::ClearFocus();
}

void AddTextButtonAt(int id, int y, int textId) { g_NpcDialog.AddTextButton(id, 140, y, Text(textId), false); }

void RewritePage(CGUIControl*& control, int speech, std::initializer_list<Button> buttons, int firstStep = 0) {
    // Measured before the speech changes, since the new text could move the bottom. With the
    // speech ending at 100, the buttons go to 115, 130 and so on; a firstStep of 30 moves the
    // first one to 145. An empty button list leaves just the speech.
    int y = RowBelowSpeech();
    ClearForRewrite(control);
    g_NpcDialog.SetSpeechText(Text(speech));
    y += firstStep;
    for (const Button& b : buttons) {
        AddTextButtonAt(b.id, y, b.text);
        y += 15;
    }
    g_NpcDialog.UpdateRects();
}

// Rebuilds the index page with an empty speech. The first button stands apart by 30 and the other
// six follow in steps of 15: from a speech bottom of 100 they land at 115, then 145 to 220.
void JobIndex(CGUIControl*& control) {
    int y = RowBelowSpeech();
    ClearForRewrite(control);
    g_NpcDialog.SetSpeechText(u"");
    AddTextButtonAt(37749, y, 1100159);
    y += 30;
    constexpr Button kRest[] = {{49106, 1100160}, {49107, 1100161}, {49108, 1100162}, {49109, 1100163},
                                {49110, 1100164}, {49111, 1100165}};
    for (const Button& b : kRest) {
        AddTextButtonAt(b.id, y, b.text);
        y += 15;
    }
    g_NpcDialog.UpdateRects();
}

int ScriptNpcId() {
    int id = 0;
    LuaDispatcher call(g_pLuaState, "getNPCid", 1);
    call.PopInt(id);
    return id;
}

// A shop script's goods and its NPC id; false unless the NPC is on the map and goods came.
bool ShopGoods(const char* function, std::map<int, int>& goods, int& npc) {
    if (!g_pLuaState) return false;
    {
        // The results are taken in a fixed order, the NPC id and then the goods map, which the
        // script function has to match. The block ends the dispatcher's lifetime before the
        // results are judged.
        LuaDispatcher call(g_pLuaState, function, 2);
        call.PopInt(npc);
        call.PopIntMap(goods);
    }
    // npc is filled in even when this returns false, so callers must look at the result before
    // using it.
    return g_mapNpcByKind.count(npc) != 0 && !goods.empty();
}

void FillGoods(CGUIDialog& shop, const std::map<int, int>& goods) {
    auto* list = dynamic_cast<CGUIListBoxMCol*>(shop.GetControl(27004, GUI_CONTROL_LISTBOX_MCOL));
    if (!list) return;
    // The same window serves several categories, so the rows of the previous one have to go first.
    // The map then hands the goods over in ascending order of item id.
    list->RemoveAllItems();
    for (const auto& [item, number] : goods) list->AddItemPair(item, number);
    list->UpdateRects();
}

void KeepNpc(CGUIDialog& d, int npc) {
    // The id travels on button 27001 itself, in the field that KeptValueOf reads back from a
    // control.
    if (CGUIButton* b = d.GetButton(27001)) b->m_nKeptValue = npc;
}

void ShowShopBeside(CGUIDialog& shop) {
    shop.SetVisible(true);
    shop.SetLocation(300, 150);
    shop.UpdateRects();
    g_Dialog11000.SetVisible(true);
    // Puts the right edge of this window at x = 316, which overlaps the shop's left edge at 300 by
    // 16. A width of 256 gives x = 60.
    g_Dialog11000.SetLocation(316 - g_Dialog11000.m_width, 150);
    g_Dialog11000.UpdateRects();
}

// Opens shop 27010 on one category of the script's goods. The goods are fetched before anything is
// hidden, so when the script gives none or the NPC is not on the map, the NPC dialog stays open
// and nothing changes.
void ShopCategory(int id, CGUIControl*& control) {
    if (g_Dialog27000.IsVisible()) {
        RefuseBox(1010196);
        return;
    }
    static const char* const kFunctions[] = {"getweapon", "getdress", "getspend", "getpet"};
    // Ids 49159 to 49162 become 0 to 3 and index kFunctions; 49168 lies outside that run and is
    // set to 4, which has its function name given separately below.
    const int category = id == 49168 ? 4 : id - 49159;
    std::map<int, int> goods;
    int npc = 0;
    if (!ShopGoods(category == 4 ? "getother" : kFunctions[category], goods, npc)) return;
    CGUIDialog& shop = g_Dialog27010;
    FillGoods(shop, goods);
    int caption = 0;
    // The captions are consecutive string ids: NPC 4200001 with category 2 gives 1110012, and NPC
    // 4240006 with category 1 gives 1112090. In other cases the caption stays 0 and the title is
    // empty.
    if (npc == 4200001) {
        caption = 1110010 + category;
        shop.m_nUserValue = 0;
    } else if ((npc == 4240006 || npc == 4240007) && category <= 2) {
        caption = 1112089 + category;
        shop.m_nUserValue = 1;
    }
    if (CGUIStatic* s = shop.GetStatic(27003)) s->SetText(Text(caption));
    HideControlDialog(control);
    KeepNpc(shop, npc);
    // Window 27000 gets the id as well, although it is not the one being shown.
    KeepNpc(g_Dialog27000, npc);
    ShowShopBeside(shop);
    shop.m_bFocus = true;
}

// Works like ShopCategory but fills window 27000, the same one whose visibility refuses a second
// opening. It turns that window into an exchange: button 27005 is hidden, button 27001 gets the
// exchange sprite, and the user value 2 differs from the 0 and 1 that ShopCategory sets.
void ExchangeCategory(CGUIControl*& control) {
    if (g_Dialog27000.IsVisible()) {
        RefuseBox(1010196);
        return;
    }
    std::map<int, int> goods;
    int npc = 0;
    if (!ShopGoods("getExchange", goods, npc)) return;
    CGUIDialog& shop = g_Dialog27000;
    FillGoods(shop, goods);
    if (CGUIStatic* s = shop.GetStatic(27003)) s->SetText(Text(1064133));
    HideControlDialog(control);
    KeepNpc(shop, npc);
    if (CGUIButton* repurchase = shop.GetButton(27005)) repurchase->SetVisible(false);
    if (CGUIButton* buy = shop.GetButton(27001)) buy->m_pSprite = DialogSprite(u"btn_BloodSeed_Exchange.spr");
    shop.m_nUserValue = 2;
    ShowShopBeside(shop);
}

// The instance entry: the ticket's place is kept for the answer 49121.
struct IndunEntry {
    int32_t key = -1;
    // Written when the question is asked and read when it is answered; a slot of -1 means nothing
    // was kept, and SendInstanceEntry turns it down.
    int32_t page = -1, slot = -1;
};
IndunEntry g_Entry;

// Finds the ticket that belongs to the button and asks for confirmation if one is held on page 4.
// Buttons 49119, 49169 and 71984 have no ticket here and so end in the refusal box.
void AskInstanceEntry(int id) {
    // No table gives an instance NPC's own entry ticket, so only the three buttons below have one.
    int32_t ticket = 0;
    g_Entry.key = -1;
    if (id == 49167) ticket = 8991013, g_Entry.key = 38121;
    if (id == 49352) ticket = 8991013, g_Entry.key = 38124;
    if (id == 494222) ticket = 8991012, g_Entry.key = 38132;
    const int slot = FirstSlotHolding(4, ticket);
    // The ticket is tested apart from the slot, because a search for item 0 could match a slot
    // whose id is 0.
    if (ticket == 0 || slot < 0) {
        RefuseBox(1074358);
        return;
    }
    g_Entry.page = 4;
    g_Entry.slot = slot;
    AskBox(1064011, 49120);
}

// Both dialogs close before the slot is checked, so the player is left with just the notice line
// when the check fails.
void SendInstanceEntry(CGUIControl*& control) {
    CloseNpcDialog();
    CloseControlDialog(control);
    // The kept slot must still lie inside page 4's usable slots.
    if (g_Entry.slot < 0 || g_Entry.slot >= GetInvenSlotCount(4)) {
        NoticeLine(1022076, 250, 50, 50, 1600);
        return;
    }
    // No message or table fills an instance list, so no entry matches the key: -1 goes out.
    constexpr int32_t kNoInstanceEntry = -1;
    SendFieldRequest(484, {{12, 4, 4}, {16, 4, g_Entry.slot}, {20, 4, kNoInstanceEntry}});
}

// Indexed by the selected list row: row 2 means 15 units. Each table must hold at least as many
// entries as the row count passed with it in OnNpcButtonFlow.
constexpr int kQuantities49071[] = {10, 13, 15, 17, 20};
constexpr int kQuantities49074[] = {10, 11, 13, 14, 15, 16, 17, 18, 19, 20};
// For lists where the chosen row does not change the amount. A row must still be selected to get
// 1; without one the quantity is 0.
constexpr int kOneEach[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

void MarkTradeExchange() {
    const int row = FirstSelectedRow(ExchangeCountDialog(), 49237, 4);
    // Here the row picks the item instead of the quantity: row 2 exchanges item 8990113. Without a
    // selection the first item stands in, with a quantity of 0.
    const int32_t item = row >= 0 ? 8990111 + row : 8990111;
    ConfirmFixedExchange({49237, item, 9, 49238, kOneEach, 4}, item);
}

// The last group tried by OnNpcButtonFlow; its false becomes the flow's own answer that the id
// belongs to another handler.
bool Wedding(int id, CGUIControl*& control) {
    switch (id) {
    case 49246: AskBox(1041016, 49248); return true;
    case 49247: {
        CloseControlDialog(control);
        CloseNpcDialog();
        int record = -1;
        // Index 2 is page 3. The search stops at the first match, and that slot number is what
        // request 648 carries.
        for (int i = 0; i < MyInfoState::kInvenSlots && record < 0; ++i)
            if (g_MyInfoState.m_aInven[2][i].nItemID == 8849015) record = i;
        if (record >= 0) SendFieldRequest(648, {{12, 4, record}});
        else RefuseBox(1041009);
        return true;
    }
    case 49249: AskBox(1074299, 49262); return true;
    case 49263:
        CloseControlDialog(control);
        CloseNpcDialog();
        SendFieldRequest(661);
        return true;
    case 49251: AskBox(1100044, 70614); return true;
    // Nothing happens, but returning true keeps the id from reaching the handlers that come after.
    case 49255: return true;
    case 49257:
        CloseControlDialog(control);
        // The wedding object may not exist; the dialogs are closed either way.
        if (g_pWedding) g_pWedding->PutAwayMoneyList();
        CloseNpcDialog();
        return true;
    case 49259:
        CloseControlDialog(control);
        CloseNpcDialog();
        SendFieldRequest(658, {{12, 4, 1}});
        return true;
    case 49261:
        CloseControlDialog(control);
        SendFieldRequest(660, {{12, 1, 1}});
        return true;
    case 49266:
        SendFieldRequest(689);
        CloseControlDialog(control);
        return true;
    default: return false;
    }
}

}  // namespace npcflows

// Tries the job pages, then the switch, then the wedding buttons. True means the id was dealt
// with, which includes refusals and cases that do nothing; OnNpcDialogEvent offers the id to
// further handlers only after false.
bool OnNpcButtonFlow(int id, CGUIControl*& control) {
    using namespace npcflows;
    for (const Rewrite& r : kJobPages)
        if (r.id == id) {
            RewritePage(control, r.speech, {r.buttons[0], r.buttons[1]});
            return true;
        }
    switch (id) {
    case 49118: JobIndex(control); return true;
    case 49131:
        // Holding item 8980051 adds the button that leads on to 49132; without it the page is a
        // speech with no buttons.
        if (FirstSlotHolding(4, 8980051) >= 0) RewritePage(control, 1112031, {{49132, 1012028}});
        else RewritePage(control, 1112030, {});
        return true;
    case 49132: RewritePage(control, 1112032, {{49134, 1112033}, {49135, 1112034}}); return true;
    case 49274:
        RewritePage(control, 1112038, {{49275, 1112039}, {49276, 1112040}, {49277, 1112041}, {49278, 1112042},
                                       {49279, 1112043}},
                    30);
        return true;
    case 49057:
        // Hiding comes first: if the clicked control sits in the NPC dialog, hiding it later would
        // undo the SetVisible(true) below. The focus flag is likewise set after ClearFocus.
        HideControlDialog(control);
        g_NpcDialog.SetSpeechText(Text(1111077));
        CGUIDialog::ClearFocus();
        g_NpcDialog.SetVisible(true);
        g_NpcDialog.UpdateRects();
        g_NpcDialog.m_bFocus = true;
        return true;
    case 49159: case 49160: case 49161: case 49162: case 49168: ShopCategory(id, control); return true;
    case 49179: ExchangeCategory(control); return true;
    case 49119: case 49167: case 49169: case 49352: case 71984: case 494222: AskInstanceEntry(id); return true;
    case 49121: SendInstanceEntry(control); return true;
    case 49124: {
        // The id is read into a local before the dialogs close, and the trip is sent after.
        const int npc = ScriptNpcId();
        CloseNpcDialog();
        CloseControlDialog(control);
        SendTripByNpcId(npc);
        return true;
    }
    case 49071: ConfirmFixedExchange({24122, 8980041, 6, 24197, kQuantities49071, 5}, 8980041); return true;
    case 49074: ConfirmFixedExchange({24122, 8980049, 6, 24197, kQuantities49074, 10}, 8980049); return true;
    case 49243: MarkTradeExchange(); return true;
    case 49230: ConfirmFixedExchange({49224, 8990124, 8, 49225, kOneEach, 20}, 8990124); return true;
    case 49072: case 49075: case 49231: ShowExchangeShortage(); return true;
    case 49244:
        // One unit of any of the four items 8990111 to 8990114 is enough to leave the window as it
        // is; the shortage appears only when none is held.
        for (int32_t item = 8990111; item <= 8990114; ++item)
            if (FirstSlotHolding(4, item) >= 0) return true;
        ShowExchangeShortage();
        return true;
    case 49135:
        HideControlDialog(control);
        CloseNpcDialog();
        return true;
    case 49139:
        CloseNpcDialog();
        CloseControlDialog(control);
        // Counters 1 and 4 must both be zero. This request 514 carries 0, while the one sent by
        // 49136 carries 1.
        if (ActivityCountersClear({1, 4})) SendFieldRequest(514, {{12, 1, 0}});
        else RefuseBox(1100153);
        return true;
    case 49136:  // leaving the timed quest that Escape asked about
        CloseControlDialog(control);
        // The panel is stopped before its state changes. Request 514 goes out whether or not a
        // panel exists.
        if (g_pQuestRuntimePanel) {
            g_pQuestRuntimePanel->Stop();
            g_pQuestRuntimePanel->SetState(1);
        }
        SendFieldRequest(514, {{12, 1, 1}});
        return true;
    default: return Wedding(id, control);
    }
}
