#pragma once
// The item handlers clicked through the GUI harness with the field connection at its loopback
// peer: each text id shows as "text <id>", item records come from our own item-file writer, and
// every value the handlers keep starts empty and is emptied again at the end.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../windows/ButtonsSession.h"
#include "../travel/TravelTexts.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIComboBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "protocol/RequestResults.h"
#include "support/ItemFileWriter.h"
#include "support/ScopedTextTables.h"
#include "ui/handlers/items/ItemPanelStart.h"
#include "ui/handlers/items/ParcelSend.h"
#include "ui/handlers/items/ShopMenuButton.h"

namespace items_test {

using fixture::Bytes;
using travel_test::T;

class ItemHandlersSession : public fixture::ButtonsSession {
protected:
    void SetUp() override {
        ButtonsSession::SetUp();
        ResetValues();
        g_MyInfoState.m_bLoaded = true;
    }
    void TearDown() override {
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        ResetValues();
        ButtonsSession::TearDown();
    }
    static void ResetValues() {
        g_bParcelNameCheck = g_bFindNameForBlock = false;
        g_ItemPanel = ItemPanelState();
        g_bItemUseRunning = 0;
        g_ShopItemRequest = ShopItemRequest();
        g_bShopItemFromPage3 = 0;
        g_HeldItem.Reset();
        g_nTheme = 2, g_nStage = 1;
        g_SystemMsg = CSystemMsg();
        fixture::ResetMessageBox();
    }
    // Item records of the 8800000 family with a class code (3-5 not transferable, 6 not
    // renamable, 7 not storable) and a class value (with class code 1 or 2 the kind value);
    // tradable but for the untradable ids.
    static void LoadItems(std::initializer_list<std::tuple<int32_t, int, int>> rows,
                          std::initializer_list<int32_t> untradable = {}) {
        fixture::ItemFileWriter w;
        for (const auto& [id, classCode, classValue] : rows) {
            auto r = fixture::MakeItem<ItemRec8800000>(id, u"Item" + std::u16string(1, char16_t(u'A' + id % 26)));
            r.classCode = static_cast<uint16_t>(classCode);
            r.classValue = classValue;
            r.classFlag = std::find(untradable.begin(), untradable.end(), id) == untradable.end() ? 1 : 0;
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }
    // An inventory record at (page 1-5, slot) with the item id.
    static _ITEM_INFO& Put(int page, int slot, int32_t id) {
        _ITEM_INFO& r = g_MyInfoState.m_aInven[page - 1][slot];
        r = _ITEM_INFO();
        r.nItemID = id;
        r.sCount = 1;
        return r;
    }
    template <class V>
    static void SetAt(_ITEM_INFO& r, size_t offset, V v) {
        std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
    }
    static void SetUseState(_ITEM_INFO& r, int16_t v) { SetAt(r, 52, v); }
    static void SetLock(_ITEM_INFO& r, int32_t v) { SetAt(r, 172, v); }
    static void SetTransfer(_ITEM_INFO& r, uint8_t v) { SetAt(r, 38, v); }
    CGUISlot* SlotOf(CGUIDialog* d, int id, int x, int y) {
        CGUISlot* s = nullptr;
        EXPECT_TRUE(d->AddSlot(id, x, y, 0, 32, 32, true, &s));
        return s;
    }
    CGUIRadioButton* RadioOf(CGUIDialog* d, int id, int group, int x, int y, bool checked) {
        CGUIRadioButton* r = nullptr;
        EXPECT_TRUE(d->AddRadioButton(id, group, x, y, Sprite({{16, 16, 0x808080}, {16, 16, 0xFFFFFF}}), 0, true,
                                      checked, &r));
        if (r) r->SetVisible(true);
        return r;
    }
    CGUIIMEEditBox* EditOf(CGUIDialog* d, int id, int x, int y) {
        CGUIIMEEditBox* e = nullptr;
        EXPECT_TRUE(d->AddIMEEditBox(id, u"", 24, 120, x, y, 120, 18, true, &e));
        return e;
    }
    // What the last click left: the one-button box's text ("" when none shows).
    static std::u16string BoxText() {
        return fixture::MessageBoxShows(31102) ? fixture::MessageBoxText() : std::u16string();
    }
    static Bytes NameRequest(uint16_t id, uint16_t length, const std::string& name) {
        Bytes b = Header(id, length, 0);
        b.resize(length, 0);
        std::memcpy(b.data() + 12, name.data(), name.size());
        return b;
    }
};

}  // namespace items_test
