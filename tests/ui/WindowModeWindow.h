/*
 * Builds the dialog, mode list, player state and item table that tests of the interaction window
 * work on, and reads results back as tuples. SetUp resets the global state before it creates the
 * dialog and registers the modes; a test then opens a mode, fills cells and adds item records. The
 * record helpers collect into one ItemFileWriter and load the whole table again, so records add up
 * within a test until LoadEquipment starts a new writer. Because the state sits in globals,
 * TearDown clears it again.
 */
#pragma once
// The interaction window 800000 as its opening handler leaves it: the window-mode records
// registered, one of them open, seven item slots (empty) and the six texts; the local player's
// pages empty, the hand empty, and the item data of the test's own records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <memory>
#include <tuple>
#include <vector>

#include "core/ItemRef.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MessageBoxProbe.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseOpened.h"
#include "ui/ItemUseState.h"
#include "ui/events/items/ItemProcess.h"

namespace fixture {

class WindowModeWindow : public GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        Reset();
        m_window = MakeDialog(800000, 300, 100, 400, 200);
        m_window->SetVisible(true);
        for (int i = 0; i < 7; ++i) {
            ASSERT_TRUE(m_window->AddSlot(800001 + i, 10 + 40 * i, 10, 0, 34, 34, true));
            // Puts -1 in all three values, the state that Empty() stands for, so a test can tell a
            // filled slot from an untouched one.
            S(800001 + i)->SetSlot(-1, -1, -1);
        }
        for (int id = 800008; id <= 800013; ++id) ASSERT_TRUE(m_window->AddStatic(id, 10, 60, nullptr, 0, true));
        RegisterWindowModes(false);
    }
    void TearDown() override {
        g_WindowModeList.clear();
        Reset();
        // Loading a file without records replaces what the test loaded; the item manager is global
        // and would otherwise hand those records to later tests.
        g_ItemManager.LoadItemBytes(m_noItems.data(), m_noItems.size());
        GuiHarness::TearDown();
    }
    // Runs at both ends of a test, so a test neither meets leftovers nor leaves its own. m_bLoaded
    // is set after the player state is reset, so the reset cannot undo it.
    static void Reset() {
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        ResetItemUseState();
        ResetItemUseOpenedState();
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        g_PendingUseItem.Reset();
        g_ProductSelection = {};
    }
    // Opens one mode and closes the others in the same pass. A number that no record carries, such
    // as 0, closes them all.
    static void Open(int mode) {
        for (CWindowMode* r : g_WindowModeList) r->m_bOpen = r->m_nModeId == mode;
    }
    // Page 0 is the worn equipment and page n is m_aInven[n - 1], so Put(3, 2, id) fills
    // m_aInven[2][2]. The cell is cleared first, so nothing of an earlier item stays; the returned
    // reference lets the caller set further fields.
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    // Writes a value at a byte offset of the record. memcpy works at unaligned offsets too, and it
    // writes sizeof(T) bytes, so T must have the width of the field and the value must end inside
    // the record.
    template <class T>
    static void SetAt(_ITEM_INFO& r, size_t offset, T v) {
        std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
    }
    static void Tier(_ITEM_INFO& r, int tier) { SetAt<uint8_t>(r, 23, static_cast<uint8_t>(tier)); }
    // Item records of the general (class A) and class B families with rank and level.
    struct Equip {
        int32_t id;
        int rank, level;
    };
    // Starts a new writer, so records added earlier in the test are gone after the load. Names end
    // in the last digit of the id: general item 8010003 becomes "gear3". An inscription id outside
    // the three ranges adds no record.
    void LoadEquipment(const std::vector<Equip>& general, const std::vector<Equip>& weapon,
                       const std::vector<int32_t>& inscriptions = {}) {
        m_items = std::make_unique<ItemFileWriter>();
        ItemFileWriter& w = *m_items;
        for (const Equip& e : general) {
            auto r = MakeItem<ItemRec8010000>(e.id, u"gear" + std::u16string(1, char16_t(u'0' + e.id % 10)));
            r.b1 = static_cast<uint8_t>(e.rank);
            r.level = static_cast<uint8_t>(e.level);
            r.classFlag = 1;
            w.items.cat1.Append(r);
        }
        for (const Equip& e : weapon) {
            auto r = MakeItem<ItemRec8110000>(e.id, u"arm" + std::u16string(1, char16_t(u'0' + e.id % 10)));
            r.b1 = static_cast<uint8_t>(e.rank);
            r.level = static_cast<uint8_t>(e.level);
            r.classFlag = 1;
            w.items.cat3.Append(r);
        }
        for (int32_t id : inscriptions) {
            if (id >= 9510000 && id <= 9609999) w.items.cat4.Append(MakeItem<ItemRec9510000>(id, u"Mark"));
            if (id >= 8610000 && id <= 8689999) w.items.cat8.Append(MakeItem<ItemRec8610000>(id, u"Seal"));
            if (id >= 8410000 && id <= 8509999) w.items.cat7.Append(MakeItem<ItemRec8410000>(id, u"Rune"));
        }
        LoadItems();
    }
    // The level byte of an equipment record (the value the windows compare and price by): set
    // in the loaded records, or a record of the id's class added with it.
    void Kind(int32_t id, int level) {
        if (!m_items) m_items = std::make_unique<ItemFileWriter>();
        const bool weapon = (id >= 8110000 && id <= 8209999) || (id >= 18110000 && id <= 18209999);
        // A record already in the array only has its level changed, and the lambda returns there;
        // otherwise a new one is appended. Kind(8010001, 5) followed by Kind(8010001, 9) thus
        // leaves one record at level 9.
        auto put = [&](auto& arr) {
            for (auto& r : arr)
                if (r.id == id) return void(r.level = static_cast<uint8_t>(level));
            auto r = MakeItem<std::remove_cvref_t<decltype(arr[0])>>(id);
            r.level = static_cast<uint8_t>(level);
            r.classFlag = 1;
            arr.Append(r);
        };
        if (weapon) put(m_items->items.cat3);
        else put(m_items->items.cat1);
        LoadItems();
    }
    // Creates the writer on first use. A test that appends through this reference has to call
    // LoadItems itself before the manager sees the record.
    ItemFileWriter& Items() {
        if (!m_items) m_items = std::make_unique<ItemFileWriter>();
        return *m_items;
    }
    // A catalyst record (8510000-8609999) holding its maximum points.
    void Catalyst(int32_t id, uint32_t maxPoints) {
        auto r = MakeItem<ItemRec8510000>(id);
        r.d1[0] = maxPoints;
        Items().items.cat15.Append(r);
        LoadItems();
    }
    // A grade-limit record of the refinable families holding its upgrade limit.
    void GradeLimit(int32_t id, uint8_t limit) {
        ItemFileWriter& w = Items();
        // The field comes in as a pointer to member because each family has its own record type.
        // The last family keeps the limit in an array element, b4[1], which a pointer to member
        // cannot name, so its record is built in place.
        auto put = [id](auto& arr, auto field, uint8_t value) {
            auto r = MakeItem<std::remove_cvref_t<decltype(arr[0])>>(id);
            r.*field = value;
            arr.Append(r);
        };
        if (id >= 8210000 && id <= 8309999) put(w.items.cat5, &ItemRec8210000::b3, limit);
        else if (id >= 8310000 && id <= 8409999) put(w.items.cat6, &ItemRec8310000::b3, limit);
        else if (id >= 7510000 && id <= 7519999) put(w.items.cat19, &ItemRec7510000::b3, limit);
        else if (id >= 7520000 && id <= 7529999) put(w.items.cat23, &ItemRec7520000::b3, limit);
        else if (id >= 7530001 && id <= 7530999) w.items.cat27.Append([&] {
                auto r = MakeItem<ItemRec7530001>(id);
                r.b4[1] = limit;
                return r;
            }());
        LoadItems();
    }
    // Records of one inscription family sharing a group key, in file order: the options the
    // product preview lists for any of them.
    void ProductGroup(const std::u16string& name, const std::vector<int32_t>& ids, int32_t group) {
        ItemFileWriter& w = Items();
        for (int32_t id : ids) {
            auto put = [&](auto& arr) {
                auto r = MakeItem<std::remove_cvref_t<decltype(arr[0])>>(id, name);
                r.groupKey = group;
                arr.Append(r);
            };
            if (id >= 9510000 && id <= 9609999) put(w.items.cat4);
            if (id >= 8610000 && id <= 8689999) put(w.items.cat8);
            if (id >= 8410000 && id <= 8509999) put(w.items.cat7);
        }
        LoadItems();
    }
    // A hair-accessory record (7300001-7399998) with its 32-bit value.
    void HairAccessory(int32_t id, int32_t value) {
        auto r = MakeItem<ItemRec7300001>(id);
        r.d6 = static_cast<uint32_t>(value);
        Items().items.cat22.Append(r);
        LoadItems();
    }
    // Needs m_items to exist; the helpers above see to that. A failed ASSERT leaves only this
    // function, so the caller goes on while the test is marked as failed.
    void LoadItems() {
        const auto bytes = m_items->Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    }

    CGUISlot* S(int id) const { return m_window->GetSlot(id); }
    std::tuple<int, int, int> Of(int id) const {
        const CGUISlot* s = S(id);
        return {s->m_nShownId, s->m_nSourcePage, s->m_nSourceIndex};
    }
    static std::tuple<int, int, int> Empty() { return {-1, -1, -1}; }
    static std::tuple<int, int, int> At(int id, int page, int slot) { return {id, page, slot}; }
    static std::tuple<int, int, int> Hand() { return {g_HeldItem.nItemID, g_HeldItem.nPage, g_HeldItem.nSlot}; }
    // An empty hand has 255 for page and slot where an empty window slot has -1, so the two tuples
    // cannot stand in for each other.
    static std::tuple<int, int, int> EmptyHand() { return {-1, 255, 255}; }
    static int Lines() {
        int n = 0;
        for (const auto& t : g_SystemMsg.m_aszText) n += t[0] != 0;
        return n;
    }
    // The newest notice line: its text and colour.
    static std::tuple<std::u16string, int, int, int, int> Last() {
        const int l = CSystemMsg::kLines - 1;
        return {g_SystemMsg.m_aszText[l], g_SystemMsg.m_anRed[l], g_SystemMsg.m_anGreen[l], g_SystemMsg.m_anBlue[l],
                g_SystemMsg.m_anLife[l]};
    }
    static std::tuple<std::u16string, int, int, int, int> Notice(int text, int r, int g, int b, int life) {
        return {NumberedText(text), r, g, b, life};
    }
    std::u16string Text(int id) const { return m_window->GetStatic(id)->GetText(); }

    CGUIDialog* m_window = nullptr;
    std::vector<uint8_t> m_noItems = ItemFileWriter().Plain();
    std::unique_ptr<ItemFileWriter> m_items;
};

}  // namespace fixture
