// The NPC exchange windows: the script names the NPC served and its goods, the NPC picks the
// window, and the window opens beside the inventory with the NPC kept on its action button.
#include <map>
#include <string>

#include "core/CLog.h"
#include "game/NpcConditionalButtons.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/npc/NpcEventKit.h"
#include "ui/events/npc/NpcExchangeWindows.h"

namespace {

struct ExchangeWindow {
    int dialog, list, titleStatic, title, action;
    bool modeTwo;
};

struct ExchangeNpc {
    int32_t npc;
    ExchangeWindow window;
};

constexpr ExchangeWindow kTokenWindow{71091, 71092, 71093, 1032245, 71094, true};

constexpr ExchangeNpc kExchangeNpcs[] = {
    {4200002, {70366, 70370, 70367, 1111032, 70368, false}},
    {4214005, {70919, 70920, 70921, 1140409, 70922, false}},
    {4216007, {70378, 70382, 70379, 1064033, 70380, false}},
    {4221014, {71600, 71604, 71603, 1032258, 71601, true}},
    {4300138, {71063, 71064, 71065, 1140396, 71066, false}},
    {4300143, {71076, 71077, 71078, 1140411, 71079, false}},
    {4307001, {71619, 71623, 71622, 1140400, 71620, true}},
    {4314024, kTokenWindow},
    {4314025, kTokenWindow},
    {4314026, kTokenWindow},
    {4314027, kTokenWindow},
    {4314034, kTokenWindow},
    {4315007, {70415, 70416, 70417, 1015539, 70418, false}},
    {4315025, {70415, 70416, 70417, 1015541, 70418, false}},
    {4316003, {70415, 70416, 70417, 1015542, 70418, false}},
    {4316009, {70415, 70416, 70417, 1015543, 70418, false}},
    {4320001, {70415, 70416, 70417, 1015544, 70418, false}},
    {4322003, {70415, 70416, 70417, 1015545, 70418, false}},
    {4315023, {70344, 70348, 70345, 1111086, 70346, false}},
    {4319002, {70373, 70374, 70375, 1110054, 70376, false}},
    {4323012, {71670, 71674, 71673, 1065188, 71671, true}},
    {4391112, {71637, 71641, 71640, 1032261, 71638, true}},
};

constexpr int32_t kShopFlagNpc = 4300129;
constexpr ExchangeWindow kEightYearsWindow{70420, 70421, 70422, 1015540, 70423, false};
constexpr ExchangeWindow kGaboWindow{70425, 70426, 70427, 1140374, 70428, false};
constexpr ExchangeWindow kLegendWindow{71663, 71664, 71665, 1140478, 71666, false};

// The window of an NPC; null for an NPC without one. One NPC picks among three by the shop
// flags its buttons left.
const ExchangeWindow* WindowOfNpc(int32_t npc) {
    if (npc == kShopFlagNpc) {
        if (g_b8YearsShopOpen) return &kEightYearsWindow;
        if (g_bGaboShopOpen) return &kGaboWindow;
        if (g_bLegendWeaponShopOpen) return &kLegendWindow;
        return &kEightYearsWindow;
    }
    for (const ExchangeNpc& e : kExchangeNpcs)
        if (e.npc == npc) return &e.window;
    return nullptr;
}

}  // namespace

void OpenNpcExchange(CGUIControl* control) {
    if (CGUIButton* buy = g_Dialog27000.GetButton(27001); buy && buy->m_nKeptValue != 0) buy->m_nKeptValue = 0;
    std::map<int, int> goods;
    int npc = 0;
    if (!npcflows::ShopGoods("getExchange", goods, npc)) return;
    // What the script offers is outside input: an item id of 0 or less, or a negative count,
    // would list a row no exchange can serve.
    for (auto it = goods.begin(); it != goods.end();) {
        if (it->first > 0 && it->second >= 0) {
            ++it;
            continue;
        }
        g_Log.Write("Exchange of NPC %d: item %d with count %d dropped", npc, it->first, it->second);
        it = goods.erase(it);
    }
    if (goods.empty()) return;
    const ExchangeWindow* w = WindowOfNpc(npc);
    CGUIDialog* d = w ? FindGameDialog(w->dialog) : nullptr;
    if (!d) return;
    if (auto* list = dynamic_cast<CGUIListBoxMCol*>(d->GetControl(w->list, GUI_CONTROL_LISTBOX_MCOL))) {
        list->RemoveAllItems();
        for (const auto& [item, count] : goods) list->AddItemPair(item, count);
        list->UpdateRects();
    }
    if (CGUIStatic* title = d->GetStatic(w->titleStatic)) {
        // The title as the window's 128-character caption holds it.
        std::u16string text = GetStringText(w->title);
        if (text.size() > 127) text.resize(127);
        title->SetText(text.c_str());
    }
    if (control) control->m_bMouseOver = false;
    HideControlDialog(control);
    if (CGUIButton* action = d->GetButton(w->action)) action->m_nKeptValue = npc;
    if (w->modeTwo) d->m_nUserValue = 2;
    npcflows::ShowShopBeside(*d);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d->m_bFocus = true;
}
