// Item names by the item table an id's range selects, the decoration number the local player
// shows, and the answer to a search for another player's whereabouts (message 700).
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/TextUtil.h"
#include "data/CItemManager.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "stage/MyStage.h"

namespace {

// Turns item ids into names, works out the local player's decoration number, and writes the answer
// to a player search into the chat list. A name lookup runs from TableOf through RecordName to one
// CItemManager finder, and GetItemName may add a system message or a hint on the way.
// GetDecorationKind reads worn and carried items, or the last preview entry while the cash shop is
// in a preview mode. This text stands in for missing names and strings, and map names are compared
// with it too.
constexpr char16_t kNonData[] = u"NonData";

// PetItemRec holds its name directly, while the other records wrap it in a member with s. The test
// has to be if constexpr, since the .s branch would not compile for a PetItemRec. A null record
// gives a null name, so RecordName can pass a finder's result straight in.
template <class R>
const char16_t* NameOf(const R* r) {
    if (!r) return nullptr;
    if constexpr (std::is_same_v<R, PetItemRec>) return r->name;
    else return r->name.s;
}

// Which finder describes an id: the first row whose range holds it decides, so 8800000-8909999
// goes to the 8800000 table although 8910000 starts another range of the same decade.
enum class Table { None, T7510000, T6800000, Main, T8110000, T9510000, T8210000, T8310000, T8410000, T8510000,
                   T8800000, T1200000, T1100000, T8610000, T8910000, T8710000, T9410000, T9110000, T9010000,
                   T9220011, T9210000, T7810000, T7300001, T7410000, T7520000, T7200000, T7530001 };

struct TableRow {
    int32_t lo, hi;
    Table table;
};
// Both bounds belong to the range. Order matters for 9220011-9229999, which lies inside
// 9210000-9299999 and so must stay above it: 9220015 goes to T9220011, while 9220005 misses that
// row and reaches T9210000.
constexpr TableRow kTableRows[] = {
    {7510000, 7519999, Table::T7510000},   {6800000, 6999999, Table::T6800000},   {7910000, 7929999, Table::Main},
    {7930000, 7939999, Table::Main},       {7940000, 7949999, Table::Main},       {7991011, 7992255, Table::Main},
    {8000001, 8004999, Table::Main},       {8005000, 8009999, Table::Main},       {8010000, 8099999, Table::Main},
    {9300000, 9399999, Table::Main},       {17930000, 17949999, Table::Main},     {17950000, 17959999, Table::Main},
    {17991011, 17992255, Table::Main},     {18010000, 18089999, Table::Main},     {8110000, 8209999, Table::T8110000},
    {18110000, 18209999, Table::T8110000}, {9510000, 9609999, Table::T9510000},   {8210000, 8309999, Table::T8210000},
    {8310000, 8409999, Table::T8310000},   {8410000, 8509999, Table::T8410000},   {8510000, 8609999, Table::T8510000},
    {8800000, 8909999, Table::T8800000},   {1200000, 1299999, Table::T1200000},   {1100000, 1199999, Table::T1100000},
    {8610000, 8689999, Table::T8610000},   {8699001, 8699999, Table::T8610000},   {8910000, 8999999, Table::T8910000},
    {9610001, 9699999, Table::T8910000},   {8710000, 8799999, Table::T8710000},   {9410000, 9509999, Table::T9410000},
    {9110000, 9209999, Table::T9110000},   {9010000, 9109999, Table::T9010000},   {9220011, 9229999, Table::T9220011},
    {9210000, 9299999, Table::T9210000},   {7810000, 7909999, Table::T7810000},   {7300001, 7399999, Table::T7300001},
    {7410000, 7419999, Table::T7410000},   {7520000, 7529999, Table::T7520000},   {7200000, 7299999, Table::T7200000},
    {7530001, 7530999, Table::T7530001},
};

Table TableOf(int32_t id) {
    for (const TableRow& r : kTableRows)
        if (id >= r.lo && id <= r.hi) return r.table;
    // Ids in the gaps between rows end here, such as 7300000, which is past 7299999 but short of
    // 7300001.
    return Table::None;
}

// Gives null both for an id without a table and for an id in range whose finder has no row, so
// GetItemName needs one check. A new Table value needs its case here as well as its row in
// kTableRows, or its ids end in the final null.
const char16_t* RecordName(Table t, int32_t id) {
    const CItemManager& m = g_ItemManager;
    switch (t) {
        case Table::None: return nullptr;
        case Table::T7510000: return NameOf(m.FindItem7510000(id));
        case Table::T6800000: return NameOf(m.FindItem6800000(id));
        case Table::Main: return NameOf(m.FindItem(id));
        case Table::T8110000: return NameOf(m.FindItem8110000(id));
        case Table::T9510000: return NameOf(m.FindItem9510000(id));
        case Table::T8210000: return NameOf(m.FindItem8210000(id));
        case Table::T8310000: return NameOf(m.FindItem8310000(id));
        case Table::T8410000: return NameOf(m.FindItem8410000(id));
        case Table::T8510000: return NameOf(m.FindItem8510000(id));
        case Table::T8800000: return NameOf(m.FindItem8800000(id));
        case Table::T1200000: return NameOf(m.FindItem1200000(id));
        case Table::T1100000: return NameOf(m.FindItem1100000(id));
        case Table::T8610000: return NameOf(m.FindItem8610000(id));
        case Table::T8910000: return NameOf(m.FindItem8910000(id));
        case Table::T8710000: return NameOf(m.FindItem8710000(id));
        case Table::T9410000: return NameOf(m.FindItem9410000(id));
        case Table::T9110000: return NameOf(m.FindItem9110000(id));
        case Table::T9010000: return NameOf(m.FindItem9010000(id));
        case Table::T9220011: return NameOf(m.FindItem9220011(id));
        case Table::T9210000: return NameOf(m.FindItem9210000(id));
        case Table::T7810000: return NameOf(m.FindItem7810000(id));
        case Table::T7300001: return NameOf(m.FindItem7300001(id));
        case Table::T7410000: return NameOf(m.FindItem7410000(id));
        case Table::T7520000: return NameOf(m.FindItem7520000(id));
        case Table::T7200000: return NameOf(m.FindItem7200000(id));
        case Table::T7530001: return NameOf(m.FindItem7530001(id));
    }
    return nullptr;
}

const char16_t* Text(int id) {
    const char16_t* t = g_pStringTbl ? g_pStringTbl->String(id) : nullptr;
    return t ? t : kNonData;
}

std::u16string Format(int textId, const std::vector<FormatArg>& args) { return FormatFilled(Text(textId), args); }

// 9411001 is left out because GetDecorationKind handles it apart, as 16 when worn in equip slot
// 12.
bool IsDecorationItem(int32_t id) { return MyInfoState::GetDecorationOfItem(id) > 0 && id != 9411001; }

int32_t DecorationOfPreviewed(int32_t id) { return IsDecorationItem(id) ? MyInfoState::GetDecorationOfItem(id) : 0; }

// The previewed id of a row by the list it came from; 0 where the list shows no decoration.
int32_t PreviewedDecoration(const CashShop& shop, const CashShopPreviewEntry& p) {
    // nPosition is used unchecked here, so the caller must have held it to 0..kRows-1, as
    // GetDecorationKind does.
    const int32_t* ids = shop.m_aanPreviewRowItem[p.nPosition];
    const bool listed = (p.nCategory == 1103 && p.nSubTab == 1133) ||
                        (p.nCategory == 1105 && p.nSubTab >= 1152 && p.nSubTab <= 1156) ||
                        (p.nCategory == 1106 && p.nSubTab == 1163) ||
                        (p.nCategory == 1108 && p.nSubTab >= 1181 && p.nSubTab <= 1183);
    if (!listed) return 0;
    if (p.nCategory == 1105) {
        // The first of the five ids that counts as a decoration decides: with decorations at
        // ids[1] and ids[3], ids[1] wins.
        for (int i = 0; i < 5; ++i)
            if (IsDecorationItem(ids[i])) return DecorationOfPreviewed(ids[i]);
        return 0;
    }
    // Tab 1181 has a second candidate, tried when ids[0] is no decoration. If neither is one,
    // DecorationOfPreviewed still turns the result into 0.
    if (p.nSubTab == 1181) return DecorationOfPreviewed(IsDecorationItem(ids[0]) ? ids[0] : ids[1]);
    return DecorationOfPreviewed(ids[0]);
}

}  // namespace

// Returns the bare name, not the formatted line, and never null. The pointer leads to the item
// record's own text, so the caller must not free it. An unknown id leaves before the message, even
// when show is true.
const char16_t* MyInfoState::GetItemName(int32_t itemId, bool show) {
    const Table table = TableOf(itemId);
    const char16_t* name = RecordName(table, itemId);
    if (!name) return kNonData;
    std::u16string line = Format(100040, {std::u16string(name)});
    if (line.size() > 127) line.resize(127);
    if (show) g_SystemMsg.AddMsg(line, 255, 255, 50, 1600);
    // The hint does not depend on show, so a silent lookup of one of these three ids also brings
    // it up for a player of level 10 or below.
    if (table == Table::T8910000 && m_byLevel <= 10 && (itemId == 8910011 || itemId == 8910021 || itemId == 8910031))
        g_MyStage.ShowHint(4, 1);
    return name;
}

// Outside a preview the order is equip slot 12, the carried items, then the kept message 283; the
// first hit decides and 0 means none. In a preview the real items are ignored, so an empty history
// gives 0 even when a decoration is worn.
int32_t MyInfoState::GetDecorationKind() const {
    const CashShop* shop = GetCashShop();
    if (!shop || shop->m_byPreviewMode == 0) {
        if (m_aEquip[12].nItemID == 9411001) return 16;
        // Slots are walked from 0 up, so of two decorations with byFlag 0 the one in the lower
        // slot wins. Index 3 is the page FindItemSlot calls 4.
        for (const _ITEM_INFO& it : m_aInven[3])
            if (it.byFlag == 0 && IsDecorationItem(it.nItemID)) return GetDecorationOfItem(it.nItemID);
        if (m_Pkt283.Get<uint8_t>(42) == 1) return 5;
        return 0;
    }
    if (shop->m_PreviewHistory.empty()) return 0;
    const CashShopPreviewEntry& p = shop->m_PreviewHistory.back();
    if (p.nPosition < 0 || p.nPosition >= CashShopItemLists::kRows) {
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
            ShowMessageBox(u"Failed Preview", 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        return 0;
    }
    return PreviewedDecoration(*shop, p);
}

void MyInfoState::ShowPlayerLocation(const PKT_SC_700& r) {
    // The name field runs from 12 to the value at 32; a name that fills it has no terminator.
    char narrow[21] = {};
    std::memcpy(narrow, r.Data() + 12, 20);
    char16_t name[32] = {};
    AnsiToWide(name, narrow, g_nCodePage, static_cast<int>(std::size(name)));
    const int32_t v = r.Get<int32_t>(32), g = r.Get<int32_t>(36), m = r.Get<int32_t>(40);
    std::u16string line;
    const char16_t* mapName = nullptr;
    // The two negative codes are tested first and need all three values. With v = -1, g = 3 and m
    // = 5 this test fails, and the map branch below is tried instead.
    if (v == -1 && g < 0 && m < 0) {
        line = Text(1150058);
    } else if (v == -2 && g == -2 && m == -2) {
        line = Text(1044063);
    } else if (v > 0) {
        line = Format(1044004, {std::u16string(name), int64_t{v}});
    } else if (g > 0 && m > 0 && g_pMapTbl && (mapName = g_pMapTbl->GetMapName(g, m)) &&
               std::u16string_view(mapName) != kNonData) {
        // mapName is set inside the condition, after g_pMapTbl and the signs of g and m are
        // checked. A null or NonData name fails it, so the player gets text 1044006 instead of a
        // line naming NonData.
        line = Format(1044005, {std::u16string(name), std::u16string(mapName)});
    } else {
        line = Format(1044006, {std::u16string(name)});
    }
    CGUIDialog* chat = FindGameDialog(20000);
    auto* list = chat ? static_cast<CGUIListBox*>(chat->GetControl(20002, GUI_CONTROL_LISTBOX)) : nullptr;
    if (!list) return;
    // Drops a blank first row once there is another row to keep. A list holding just the blank
    // keeps it beside the new line this time, and the next answer removes it.
    if (list->GetSize() > 1) {
        const ListBoxItem* first = list->GetItem(0);
        if (first && first->strText[0] == 0) list->RemoveItem(0);
    }
    list->AddItem(line.c_str(), 0xFFFFFFFFu, 0);
    list->UpdateRects();
    list->m_ScrollBar.ScrollToEnd();
}
