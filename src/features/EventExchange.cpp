/*
 * Runs a shop in which two NPCs take event tokens for items. A script adds a button to the NPC
 * dialog; that button leads to OpenEventExchange, which asks the script for an NPC and a price
 * table and passes them to OpenEventExchangeWith. That fills the list and stores the NPC id in the
 * trade button's kept value. TradeEventExchangeItem later reads the id back to choose the token,
 * the messages and the inventory tab, so the dialog has to be built and filled before a trade can
 * work. The checks here only spare a request; the server is sent the NPC, the item and the price.
 */
#include "features/EventExchange.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <lua.h>
#include <lauxlib.h>
}

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcDialogButtons.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"

CGUIDialog g_EventExchangeDialog, g_Dialog70420;

namespace {

constexpr int kListEventExchange = 70941, kHeadingEventExchange = 70942, kTradeEventExchange = 70943;
constexpr int kNpcAEventExchange = 4300129, kNpcBEventExchange = 4314003;
constexpr int kTokenAEventExchange = 8980292, kTokenBEventExchange = 8980235;
constexpr int kShopButtonEventExchange = 49341;

// The script's number becomes the button's value; a wrong argument is the script's error.
int AddTradeShopButtonEventExchange(lua_State* L) {
    // The argument is read from the top of the stack before the next line pops it.
    const int value = ScriptIntArg(L, -1);
    lua_settop(L, -2);
    const int before = g_NpcDialog.GetControlCount();
    AddNpcAnswerButton(kShopButtonEventExchange, 140, NextNpcButtonRowY(15), GetStringText(1140439), value);
    // The rectangles are recomputed only when the control count grew, that is when a button was
    // really added.
    if (g_NpcDialog.GetControlCount() > before) g_NpcDialog.UpdateRects();
    return 0;
}

// A kind can be in the registry with an empty entry, so finding the key is not enough: the value
// must be set too.
bool NpcOnMapEventExchange(int npcId) {
    const auto it = g_mapNpcByKind.find(npcId);
    return it != g_mapNpcByKind.end() && it->second;
}

// Adds up the stacks of one token: stacks of 20 and 5 give 25. Tabs count from 1 and the array
// from 0, so tab 4 is row 3; the clamp keeps the slot count inside that row.
int TokensInTab4EventExchange(int32_t token) {
    int total = 0;
    const int n = std::clamp(GetInvenSlotCount(4), 0, MyInfoState::kInvenSlots);
    for (int s = 0; s < n; ++s) {
        const _ITEM_INFO& item = g_MyInfoState.m_aInven[3][s];
        if (item.nItemID == token) total += item.sCount;
    }
    return total;
}

void NotEnoughEventExchange(int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 50, 50, 1600); }

int FullTabTextEventExchange(int tab) {
    // Indexed by tab number, so entry 0 is only a filler; a tab outside 1 to 5 gives 0, which
    // RoomEventExchange takes as no text to show.
    static const int kTexts[6] = {0, 110024, 110025, 110022, 110026, 110023};
    return tab >= 1 && tab <= 5 ? kTexts[tab] : 0;
}

// The inventory shows the tab the item goes to.
void ShowTabEventExchange(int tab) {
    // The tab buttons have consecutive ids, so tab 3 is radio button 11003. A closed inventory or
    // a tab already chosen returns before the event and the sound.
    CGUIRadioButton* radio = g_Dialog11000.GetRadioButton(11001 + tab - 1);
    if (!g_Dialog11000.IsVisible() || !radio || radio->GetChecked()) return;
    g_Dialog11000.SendEvent(257, true, radio);
    PlayEffectSound(401, u"sound/Ui_Effect/UI_buttonselect.wav");
}

// Whether the tab has room: else its full text in the box.
bool RoomEventExchange(int tab) {
    if (FindEmptyInvenSlot(tab) >= 0) return true;
    if (const int text = FullTabTextEventExchange(tab)) ShowMessageBox(GetStringText(text), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    return false;
}

}  // namespace

void RegisterEventShopScripts(lua_State* L, int selector) {
    if (selector == 10) RegisterScriptFunction(L, "ADD_10YEAR_TRADE_SHOP_BTN", AddTradeShopButtonEventExchange);
}

// The control ids follow from the dialog id: kind 9 gives 70940 with the list 70941, the heading
// 70942 and the trade button 70943, which must match the constants above. Kind 8 gives the same
// layout from 70420.
void BuildExchangeDialog(int kind) {
    if (kind != 8 && (kind < 9 || kind > 12)) return;
    const bool twin = kind == 8;
    CGUIDialog& d = twin ? g_Dialog70420 : g_EventExchangeDialog;
    const int id = twin ? 70420 : 70940;
    // A second build would append the dialog twice and repeat its controls.
    if (d.m_nID != 0) {
        g_Log.Write("event exchange dialog %d exists already; kind %d builds nothing", id, kind);
        return;
    }
    BuildExchangeShopDialog({&d, id, u"7th_Event_shop.spr",
                             {id + 3, 205, 352, u"7th_Event_shop_Tradebtn.spr", id + 4, 269, 352,
                              u"7th_Event_shop_Closebtn.spr", id + 2, id + 1}});
}

void OpenEventExchange() {
    std::map<int, int> table;
    int npc = 0;
    // Without a script state the NPC stays 0 and the table empty, and both go on to the next
    // function, which decides what opens.
    if (lua_State* L = g_pLuaState) {
        LuaDispatcher call(L, "getExchange", 2);
        // The results come off last first: the NPC, then the table.
        call.PopInt(npc);
        call.PopWholeIntMap(table);
    }
    OpenEventExchangeWith(table, npc);
}

// An NPC that is not on the map ends the call with the NPC dialog left open. Past that check the
// NPC dialog closes in every case, even when an empty table or another NPC keeps the shop from
// opening.
void OpenEventExchangeWith(const std::map<int, int>& table, int npcId) {
    if (!NpcOnMapEventExchange(npcId)) return;
    if (CGUIButton* b = g_Dialog27000.GetButton(27001)) b->m_nKeptValue = npcId;
    CGUIDialog& d = g_EventExchangeDialog;
    auto* list = static_cast<CGUIListBoxMCol*>(d.GetControl(kListEventExchange, GUI_CONTROL_LISTBOX_MCOL));
    if (!table.empty() && (npcId == kNpcAEventExchange || npcId == kNpcBEventExchange) && list) {
        // Emptied first, or the rows of an earlier opening would stay above the new ones.
        list->RemoveAllItems();
        if (CGUIStatic* s = d.GetStatic(kHeadingEventExchange)) s->SetText(GetStringText(npcId == kNpcAEventExchange ? 1149250 : 1140440));
        for (const auto& [item, price] : table) list->AddItemPair(item, price);
        list->UpdateRects();
        // The trade reads the NPC from here, so this value and the listed prices must be set
        // together.
        if (CGUIButton* t = d.GetButton(kTradeEventExchange)) t->m_nKeptValue = npcId;
        // Read before the shop is shown, so that it names the dialog that was in front until now
        // and can lose the focus below.
        CGUIDialog* top = g_GUIManager.Topmost();
        d.SetVisible(true);
        d.SetLocation(300, 150);
        g_Dialog11000.SetVisible(true);
        // Puts the inventory's right edge at x 316, so it reaches 16 pixels over the shop's left
        // edge at 300; an inventory 200 wide starts at 116.
        g_Dialog11000.SetLocation(316 - g_Dialog11000.m_width, 150);
        if (top && top != &d) top->OnFocusOut();
        d.OnFocusIn();
    }
    g_NpcDialog.OnFocusOut();
    g_NpcDialog.SetVisible(false);
}

void TradeEventExchangeItem(CGUIDialog& d) {
    auto* list = static_cast<CGUIListBoxMCol*>(d.GetControl(kListEventExchange, GUI_CONTROL_LISTBOX_MCOL));
    // A list row holds two items side by side, and the half, 0 or 1, picks one; another value
    // means there is no cell to trade.
    if (!list || list->m_cSelHalf < 0 || list->m_cSelHalf > 1) return;
    const MColPairRow* row = list->GetItem(list->m_nSelected);
    if (!row) return;
    const int half = list->m_cSelHalf;
    const int32_t item = row->nItemID[half];
    const int64_t price = row->nPrice[half];
    const CGUIButton* trade = d.GetButton(kTradeEventExchange);
    const int npc = trade ? trade->m_nKeptValue : 0;
    int tab = 0;
    if (npc == kNpcAEventExchange) {
        // Tokens are checked before room, so a player short of both gets only the token message.
        // With a price of 30, 25 tokens are refused and 30 pass.
        if (TokensInTab4EventExchange(kTokenAEventExchange) < price) return NotEnoughEventExchange(1149251);
        tab = g_ItemManager.GetInvenTab(item, 1);
        // An item without a valid tab ends the trade with no message.
        if (tab < 1) return;
        if (!RoomEventExchange(tab)) return;
    } else if (npc == kNpcBEventExchange) {
        if (TokensInTab4EventExchange(kTokenBEventExchange) < price) return NotEnoughEventExchange(1015563);
        // This NPC's goods go to tab 1 when the item manager knows the id, otherwise to tab 3.
        tab = g_ItemManager.FindItem(item) ? 1 : 3;
        if (!RoomEventExchange(tab)) return;
    }
    if (tab > 0) ShowTabEventExchange(tab);
    // The price is the list's; the server holds the shop's own prices.
    uint8_t r[24] = {};
    InitRecord(376, r, sizeof r);
    // The price is 64 bits wide in the list but 32 in the record, so it has to fit an int32.
    const int32_t fields[3] = {npc, item, static_cast<int32_t>(price)};
    // The three fields land at offsets 12, 16 and 20 and end exactly at byte 24, the record's
    // size; a fourth would need a larger buffer.
    std::memcpy(r + 12, fields, sizeof fields);
    g_FieldServer.Send(r, sizeof r);
}

// Works on the dialog that owns the clicked button; other events and a control without a dialog
// are ignored.
void OnEventExchangeTrade(int event, int, CGUIControl*& control) {
    if (event != EVENT_BUTTON_CLICKED || !control || !control->GetDialog()) return;
    TradeEventExchangeItem(*control->GetDialog());
}
