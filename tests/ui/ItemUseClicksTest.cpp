// Right clicks and double clicks on the inventory, the storage and the trade grids through
// the grids' mouse handler: the requests they build, the boxes, lines and sounds of their
// refusals, and what they leave for the answers.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ItemRef.h"
#include "features/CWedding.h"
#include "features/CWorldMap.h"
#include "core/MapNumbers.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/device/jSprite.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Clock.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketSeq.h"
#include "protocol/CGembleSystem.h"
#include "protocol/GatheringMessages.h"
#include "protocol/RequestResults.h"
#include "stage/MyStage.h"
#include "stage/MyStageQuickSlotState.h"
#include "support/GameListFixture.h"
#include "support/GuiHarness.h"
#include "support/ItemTraitRecords.h"
#include "support/MessageBoxProbe.h"
#include "support/CatalystRecords.h"
#include "support/ItemFileWriter.h"
#include "support/PetRecords.h"
#include "support/MyInfoStateReset.h"
#include "support/SampleInventory.h"
#include "support/ScopedTextTables.h"
#include "support/StageKeyItems.h"
#include "support/ScopedWorldMap.h"
#include "support/UseKindItems.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/GameDialogs.h"
#include "ui/events/features/EventWindows.h"
#include "support/AvatarPacks.h"
#include "ui/CWindowMode.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/ItemUseStorage.h"
#include "ui/ItemUseTrade.h"
#include "world/jMap.h"
#include "world/jProject.h"
#include "support/MonsterDictionaryTable.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Writes a value at a byte offset of an item record. The copy avoids alignment trouble, and T
// decides how many bytes are written, so callers name the type. The offset is not checked and must
// leave room for T inside the record.
template <class T>
void SetAt(_ITEM_INFO& r, size_t offset, T v) {
    std::memcpy(reinterpret_cast<uint8_t*>(&r) + offset, &v, sizeof v);
}

// The states of the stage, the field server's results and the warp that the item rules read.
void ResetItemUseWorld() {
    g_nItem8849037Count = 0;
    g_byFishingStage = g_byCollectState = 0;
    g_bWarpPending = false;
    g_MyStage.m_bDuel = 0;
}

// Deposits look for the first empty record, so one left over from another test would move the
// expected slot.
void ResetSecondStorage() {
    g_bSecondStorage = 0;
    for (auto& tab : g_aSecondStorage)
        for (auto& r : tab) r.Clear();
}

// Drives the real mouse handler of the grids. A test places items with Put, clicks a cell, and
// then reads the requests kept in g_FieldServer.m_Sent, the message box, the system lines, the
// sounds and the remembered cell. No server answers, so a test that needs an answer's effect sets
// that state by hand.
class ItemUseClicks : public fixture::GuiHarness {
protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // The reset comes before the loaded flag is set, since the flag has to survive it for the
        // item lookups to answer.
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        fixture::ResetMessageBox();
        g_SystemMsg = CSystemMsg();
        ResetItemUseState();
        ResetItemUseWorld();
        ResetSecondStorage();
        g_QuickSlotFeatures = QuickSlotFeatures();
        g_MyInfoState.ClearItemLists();
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        g_PendingUseItem.Reset();
        g_nUsePage = -1;
        g_MyStage.m_nFusionGuard = g_MyStage.m_nPlaceGuard = 0;
        // Map 1/1 is the neutral starting point. Tests about war maps, team matches, halls and
        // dungeons set their own numbers.
        g_nTheme = 1, g_nStage = 1;
        g_FieldServer.m_Sent.clear();
        g_PacketSeq = 1;
        // The window is created once the globals are in their starting state. Tab index 2 then
        // shows page 3, since the tabs count from 0 and the pages from 1.
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        m_inv->SelectTab(2);
    }
    void TearDown() override {
        // The inventory window goes first, while the harness it was made in still stands.
        m_inv.reset();
        g_WindowModeList.clear();
        keyfix::UnloadItemRows();
        g_HeldItem.Reset();
        g_ChosenItem.Reset();
        g_PendingUseItem.Reset();
        g_MyInfoState.ClearItemLists();
        ResetItemUseWorld();
        ResetSecondStorage();
        g_QuickSlotFeatures = QuickSlotFeatures();
        g_MyStage.m_nFusionGuard = g_MyStage.m_nPlaceGuard = 0;
        ResetItemUseState();
        g_FieldServer.m_Sent.clear();
        g_nTheme = g_nStage = 0;
        fixture::ResetMyInfoState();
        GuiHarness::TearDown();
    }
    CGUIInvenListBox* Grid() const { return m_inv->Grid(); }
    // Gives the middle of a cell, assuming cells of 37 pixels and an unscrolled grid. With 6
    // columns cell 9 is column 3 of row 1, so its point is 3 * 37 + 18 = 129 to the right of the
    // left edge and 37 + 18 = 55 below the top.
    int CellX(const CGUIInvenListBox* g, int i) const { return g->m_rcBoundingBox.left + (i % g->m_nColumns) * 37 + 18; }
    int CellY(const CGUIInvenListBox* g, int i) const { return g->m_rcBoundingBox.top + (i / g->m_nColumns) * 37 + 18; }
    // 516 is the Windows message for a right button press; 513 below is the left press. Without a
    // grid argument the click goes to the inventory.
    bool RightClick(int cell, CGUIInvenListBox* g = nullptr) {
        g = g ? g : Grid();
        return g->HandleMouse(516, CellX(g, cell), CellY(g, cell), 0, 0);
    }
    bool LeftClick(int cell, CGUIInvenListBox* g = nullptr) {
        g = g ? g : Grid();
        return g->HandleMouse(513, CellX(g, cell), CellY(g, cell), 0, 0);
    }
    // The pointer is first moved over the cell (512) and then double clicked (515), as a real
    // mouse would do, so the grid has seen the hover before the click arrives.
    bool DoubleClick(int cell) {
        Grid()->HandleMouse(512, CellX(Grid(), cell), CellY(Grid(), cell), 0, 0);
        return Grid()->HandleMouse(515, CellX(Grid(), cell), CellY(Grid(), cell), 0, 0);
    }
    // Page 0 is the worn equipment and pages from 1 up are the bag, so page 3 writes m_aInven[2].
    // The record is emptied first, and the returned reference is the live one, which lets a test
    // change flags or dates after placing the item.
    static _ITEM_INFO& Put(int page, int slot, int32_t id, int16_t count = 1) {
        _ITEM_INFO& it = page == 0 ? g_MyInfoState.m_aEquip[slot] : g_MyInfoState.m_aInven[page - 1][slot];
        it = _ITEM_INFO{};
        it.nItemID = id;
        it.sCount = count;
        return it;
    }
    // The kept requests' ids and bodies after the 12-byte header.
    static std::vector<int> SentIds() {
        // The id is read from bytes 2 and 3, low byte first. A record too short to hold it gives
        // -1, so it still shows up in the comparison.
        std::vector<int> ids;
        for (const Bytes& b : g_FieldServer.m_Sent) ids.push_back(b.size() >= 4 ? b[2] | (b[3] << 8) : -1);
        return ids;
    }
    // Tests assert SentIds first, because at() throws when the request does not exist. The record
    // must hold at least the 12 header bytes.
    static Bytes Body(size_t i) {
        const Bytes& b = g_FieldServer.m_Sent.at(i);
        return Bytes(b.begin() + 12, b.end());
    }
    // The newest line stands in the last entry of the log; after a fresh CSystemMsg it is empty.
    static std::u16string LastLine() { return g_SystemMsg.m_aszText[CSystemMsg::kLines - 1]; }
    // Packs the three stored channels as red, green, blue without an alpha byte, so pure red reads
    // as 0xFF0000.
    static uint32_t LastColour() {
        const int l = CSystemMsg::kLines - 1;
        return (uint32_t(g_SystemMsg.m_anRed[l]) << 16) | (uint32_t(g_SystemMsg.m_anGreen[l]) << 8) |
               uint32_t(g_SystemMsg.m_anBlue[l]);
    }
    // The position keeps these windows to the right of the inventory at (100, 50), so a click
    // meant for one grid does not fall on the other.
    CGUIDialog* Window(int id) {
        CGUIDialog* d = MakeDialog(id, 600, 100, 300, 300);
        d->SetVisible(true);
        return d;
    }
    // The trade window with its own-offer grid 25005 and list 25010.
    CGUIInvenListBox* TradeGrid(CGUIListBox** list) {
        CGUIDialog* d = Window(25000);
        CGUIInvenListBox* g = nullptr;
        EXPECT_TRUE(d->AddInvenListBox(25005, 10, 10, 37, 37, 4, 3, &g));
        EXPECT_TRUE(d->AddListBox(25010, 10, 200, 200, 60, nullptr, 0, list));
        return g;
    }
    // The storage window with its four tab buttons (the first checked) and its grid 24005.
    CGUIInvenListBox* Storage(int checkedTab = 0) {
        CGUIDialog* d = Window(24000);
        // The buttons get the ids 24001 to 24004 and share group 2. An index outside 0 to 3 would
        // leave none of them checked.
        for (int i = 0; i < 4; ++i) d->AddRadioButton(24001 + i, 2, 10 + 30 * i, 5, nullptr, 0, true, i == checkedTab);
        CGUIInvenListBox* g = nullptr;
        EXPECT_TRUE(d->AddInvenListBox(24005, 10, 40, 37, 37, 5, 8, &g));
        // Without border and margin the cells are plain 37-pixel squares, which is what CellX and
        // CellY assume. The rectangles follow only after UpdateRects.
        g->m_nBorder = g->m_nMargin = 0;
        g->UpdateRects();
        return g;
    }
    // Several prompts share this dialog. It starts hidden so that a test can see it open, and the
    // kept value of button 33003 then tells which prompt it was.
    CGUIDialog* CountDialog() {
        CGUIDialog* d = MakeDialog(33000, 400, 300, 200, 100);
        d->AddStatic(33001, 5, 5, nullptr, 0, true);
        d->AddIMEEditBox(33002, u"", 10, 100, 5, 30, 100, 20, true);
        d->AddTextButton(33003, 5, 60, u"OK", true);
        d->SetVisible(false);
        return d;
    }

    // Holds the texts that the tests compare against, each recognisable by its number. A test that
    // expects another text needs its id here.
    fixture::ScopedTextTables m_texts{fixture::NumberedTexts({1073068, 1041042, 1040007, 1042022, 1073013, 1075012, 1063013, 1065119, 1073029,
                                                              1017001, 1016034, 1016010, 110024, 1016013, 1016067, 1034022, 1016011, 1075006, 1074434, 1074273, 1130055,
                                                              1016082, 1110003, 1113058, 1021001, 1022001, 1073105, 1140277, 1074100, 1074360, 1074296, 1074188, 1072016, 1073074, 1065207,
                                                              1020090, 1045010, 1074093, 1022004, 1140372, 1113057, 1074048, 1140513, 1010090, 1010062}),
                                      {}};
    // Pet items whose use byte is set, and one pet record (the default row) to wear.
    static void LoadPetItems(std::initializer_list<int32_t> ids) {
        fixture::ItemFileWriter items;
        for (int32_t id : ids) {
            auto record = fixture::MakeItem<ItemRec8800000>(id);
            // Without this byte the pet items would be refused before the rule under test is
            // reached.
            record.b4 = 1;
            items.items.cat18.Append(record);
        }
        const auto bytes = items.Plain();
        // A failed ASSERT in a helper leaves only the helper, and the calling test runs on with no
        // items loaded. The first failure in the output is the one to look at.
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        ASSERT_TRUE(fixture::LoadPetRows({fixture::PetRow{}}));
    }
    // Three books, a type-47 item that is no book and two level-gated books, with the first
    // book learned in the list of dialog 18621.
    void LoadBooks() {
        // The rows vary one thing at a time: 8845101 and 8845102 differ in the required value,
        // 8845103 in the use kind, and 8845104 has no mark after the class value.
        fixture::ItemFileWriter w;
        // (id, use kind, required value, the value after the class value); the first byte, the
        // sex requirement, is left 0 but for one book to show it is not read as the kind.
        for (const auto& [id, type, sub, mark] : std::vector<std::tuple<int32_t, uint32_t, int32_t, uint32_t>>{
                 {8845101, 47, 3, 17009}, {8845102, 47, 5, 17009}, {8845103, 12, 0, 17009}, {8845104, 47, 1, 0},
                 {8845105, 47, 2, 17009}, {8846413, 12, 0, 17009}, {8846418, 12, 0, 17009}}) {
            auto r = fixture::MakeItem<ItemRec8800000>(id);
            r.d1 = type;
            r.baseValue = sub;
            r.d3 = mark;
            if (id == 8845105) r.sexLimit = 12;
            w.items.cat11.Append(r);
        }
        const auto bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        CGUIDialog* learned = Window(18621);
        ASSERT_TRUE(learned->AddSlot(18622, 0, 0, 0, 20, 20, true));
        // The slot in dialog 18621 is how the rules learn what is already known: it names 8845101,
        // whose value 3 is the one that later books are compared with.
        learned->GetSlot(18622)->SetSlot(8845101, 0, 0);
    }

    // Records the sounds that the lists play, so a test can ask for one by number. Forget drops
    // the earlier ones.
    fixture::ListSounds m_sounds;
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
};

// Both requests carry the page and the slot in their first two bytes. A potion asks with 111 and
// notes its page in g_nUsePage; ammunition, with a weapon worn in equipment slot 0, asks with 109.
TEST_F(ItemUseClicks, APotionIsUsedAndAmmunitionChosenOnce) {
    Put(3, 4, 8800001, 5);
    RightClick(4);
    ASSERT_EQ(SentIds(), std::vector<int>({111}));
    EXPECT_EQ(Body(0), Bytes({3, 4, 0, 0}));
    EXPECT_EQ(g_nUsePage, 3);

    g_FieldServer.m_Sent.clear();
    Put(0, 0, 8040000);
    Put(3, 2, 8880011, 50);
    RightClick(2);
    ASSERT_EQ(SentIds(), std::vector<int>({109}));
    EXPECT_EQ(Body(0), Bytes({3, 2, 0, 0}));
    // The server's answer selects the cell; the next click on it sends nothing.
    g_MyInfoState.m_cAmmoPage = 3, g_MyInfoState.m_cAmmoSlot = 2;
    g_FieldServer.m_Sent.clear();
    RightClick(2);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The item is usable and a pet is worn, so the duel flag is the only difference between the two
// clicks: the first sends nothing, the second request 281.
TEST_F(ItemUseClicks, ADuelHoldsBackThePetPage) {
    // The duel start sets the stage's duel flag; the pet page waits for the duel's end.
    LoadPetItems({7810001});
    Put(0, 10, fixture::PetRow{}.id);
    m_inv->SelectTab(4);
    Put(5, 7, 7810001);
    g_MyStage.m_bDuel = 1;
    RightClick(7);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    g_MyStage.m_bDuel = 0;
    RightClick(7);
    EXPECT_EQ(SentIds(), std::vector<int>({281}));
}

// The first click shows that the item needs a project with a map. The map is given bounds and
// attached by hand, as no stage is loaded here.
TEST_F(ItemUseClicks, TheRidingItemTogglesTheRideOnAMap) {
    m_inv->SelectTab(4);
    Put(5, 3, 7830011);
    RightClick(3);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << "no map, no ride";
    jMap map;
    map.SetBounds(RECT{0, 0, 2000, 1000});
    jProject project;
    project.m_pMap = &map;
    g_pProject = &project;
    // No pet out: the ride ends, and the server is told so (request 314 with item 0).
    RightClick(3);
    // The project and the map are locals. The global pointer is cleared before the ASSERT, because
    // a failure there returns at once and would leave it pointing at dead objects.
    project.m_pMap = nullptr;
    g_pProject = nullptr;
    ASSERT_EQ(SentIds(), std::vector<int>({314}));
}

// Using either item sends nothing; the click only leaves its cell with the stage. The second click
// shows that a later item replaces the earlier cell.
TEST_F(ItemUseClicks, TheStagesBuffItemsLeaveTheirCellWithTheStage) {
    fixture::LoadUseKindRows({{8849008, 0, 0}, {8890193, 0, 0}});
    Put(3, 6, 8849008);
    Put(3, 9, 8890193);
    RightClick(6);
    EXPECT_EQ(g_MyStage.m_nQuickSlotItemSlot, 6);
    RightClick(9);
    EXPECT_EQ(g_MyStage.m_nQuickSlotItemSlot, 9);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    // The fixture does not put this member back itself, so the test does.
    g_MyStage.m_nQuickSlotItemSlot = -1;
}

// With window 15000 open the refusal does not depend on the tab or on what the cell holds.
TEST_F(ItemUseClicks, AnOpenStallOrATradeRefusesEveryTab) {
    Window(15000);
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        fixture::ResetMessageBox();
        m_inv->SelectTab(tab);
        // Page 3 gets a potion and the other pages an item id of 0, so the refusal must come
        // before the rules look at the item.
        Put(tab + 1, 0, tab == 2 ? 8800001 : 0);
        RightClick(0);
        EXPECT_TRUE(fixture::MessageBoxShows(31102));
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1040007));
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// During a trade the reason goes as a line into the trade window's own list instead of a message
// box. Its colour is opaque red, with the alpha byte in front.
TEST_F(ItemUseClicks, WhileTradingTheTradeListSaysWhyNothingIsUsed) {
    CGUIListBox* list = nullptr;
    TradeGrid(&list);
    ASSERT_NE(list, nullptr);
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;  // a trade opened
    Put(3, 1, 8800001);
    RightClick(1);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    ASSERT_EQ(list->GetSize(), 1);
    EXPECT_EQ(std::u16string(list->GetItem(0)->strText), fixture::NumberedText(1042022));
    EXPECT_EQ(list->GetItem(0)->dwColor, 0xFFFF0000u);
}

// A set flag byte makes the click ask with box 37525 and store page and slot for the answer. A
// value at offset 172 on top of the flag turns the question into the plain notice 31102.
TEST_F(ItemUseClicks, ALockedItemAsksItsConfirmationAndRemembersItsPlace) {
    m_inv->SelectTab(0);
    _ITEM_INFO& weapon = Put(1, 3, 8010011);
    // This changes the record in the bag itself, because Put returns a reference; the later
    // changes to the flag and the value work the same way.
    weapon.byFlag = 1;
    RightClick(3);
    EXPECT_TRUE(fixture::MessageBoxShows(37525));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1073013));
    EXPECT_EQ(g_ItemUseRemembered.nLockedPage, 1);
    EXPECT_EQ(g_ItemUseRemembered.nLockedSlot, 3);

    fixture::ResetMessageBox();
    SetAt<int32_t>(weapon, 172, 1);
    RightClick(3);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1075012));
    // An unlocked weapon with no window open does nothing.
    fixture::ResetMessageBox();
    weapon.byFlag = 0;
    RightClick(3);
    EXPECT_FALSE(fixture::MessageBoxShown());
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

TEST_F(ItemUseClicks, PetFusionPlaysItsSoundSendsTheRequestAndStartsTheCooldown) {
    // Both pet items may be used: their use bytes are set and a pet is worn.
    LoadPetItems({7810511, 7810001});
    Put(0, 10, fixture::PetRow{}.id);
    m_inv->SelectTab(4);
    Put(5, 6, 7810511);
    g_QuickSlotFeatures.nPetCount = 1;
    RightClick(6);
    ASSERT_EQ(SentIds(), std::vector<int>({644}));
    EXPECT_EQ(Body(0), Bytes({6, 0, 0, 0}));
    EXPECT_EQ(g_MyStage.m_nFusionGuard, 400);
    // While the cooldown runs the next fusion is refused.
    g_FieldServer.m_Sent.clear();
    RightClick(6);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(LastLine(), fixture::NumberedText(1020090));
    // Another pet item asks its own request.
    Put(5, 7, 7810001);
    // The guard is still running here, so this also shows that it holds back fusions and not the
    // other pet items.
    RightClick(7);
    ASSERT_EQ(SentIds(), std::vector<int>({281}));
    EXPECT_EQ(Body(0), Bytes({7, 0, 0, 0}));
}

// The edit box is created with the text "old" so that the test can see it being emptied. Opening
// also sets the limits 12 and 72 and remembers the cell, which the confirmation will need.
TEST_F(ItemUseClicks, TheNamingItemOpensTheNamingDialog) {
    CGUIDialog* naming = MakeDialog(18600, 300, 300, 200, 100);
    naming->AddStatic(18601, 5, 5, nullptr, 0, true);
    CGUIIMEEditBox* edit = nullptr;
    naming->AddIMEEditBox(18602, u"old", 40, 200, 5, 30, 100, 20, true, &edit);
    naming->SetVisible(false);
    // The naming item may be used (its use byte) while a pet is worn.
    LoadPetItems({7820501});
    m_inv->SelectTab(4);
    Put(5, 2, 7820501);
    fixture::ResetMessageBox();
    // This click comes before a pet is worn. It has to show the notice 1113057 and leave the
    // dialog closed, although the item's use byte is set.
    RightClick(2);
    EXPECT_FALSE(naming->m_bVisible) << "no pet worn";
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1113057));
    fixture::ResetMessageBox();
    Put(0, 10, fixture::PetRow{}.id);
    RightClick(2);
    EXPECT_TRUE(naming->m_bVisible);
    EXPECT_EQ(std::u16string(naming->GetStatic(18601)->GetText()), fixture::NumberedText(1113058));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->m_nByteLimit, 12);
    EXPECT_EQ(edit->m_nWidthLimit, 72);
    char16_t text[16] = {};
    edit->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"");
    EXPECT_EQ(g_ItemUseRemembered.nCell, 2);
}

// The two records carry crossed values: one has use kind 25 and first byte 0, the other use kind 2
// and first byte 25. Code that read the first byte as the kind would refuse the wrong one.
TEST_F(ItemUseClicks, OnAServerWarMapOnlyTheWarKindsOfConsumablesAreUsed) {
    // The kind is the record's 32-bit use kind; its first byte (the sex requirement) says
    // nothing of it.
    fixture::ItemFileWriter w;
    for (const auto& [id, kind, sex] : {std::tuple{8810001, 25u, uint8_t{0}}, std::tuple{8810002, 2u, uint8_t{25}}}) {
        auto r = fixture::MakeItem<ItemRec8800000>(id);
        r.d1 = kind;
        r.sexLimit = sex;
        w.items.cat11.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    m_inv->SelectTab(2);
    g_nTheme = 301, g_nStage = 1;
    Put(3, 0, 8810001);
    RightClick(0);
    EXPECT_EQ(LastLine(), fixture::NumberedText(1065207)) << "a scroll is not a war kind";
    // The log is emptied because the check after the next click is that the refusal line is
    // absent, and the earlier one would spoil it.
    g_SystemMsg = CSystemMsg();
    Put(3, 1, 8810002);
    RightClick(1);
    EXPECT_NE(LastLine(), fixture::NumberedText(1065207)) << "kind 2 is";
}

// Both items have use kind 25 and are refused before any request is built, but the text depends on
// the id: 8843801 gives 1063013 and 8843700 gives 1065119.
TEST_F(ItemUseClicks, ScrollsAreRefusedOnATeamMatchField) {
    fixture::LoadUseKindRows({{8843801, 25}, {8843700, 25}});
    g_nTheme = 10, g_nStage = 21;  // a team-match field
    for (const auto& [id, text] : {std::pair{8843801, 1063013}, std::pair{8843700, 1065119}}) {
        SCOPED_TRACE(id);
        fixture::ResetMessageBox();
        Put(3, 0, id);
        RightClick(0);
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(text));
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// Each pair of rows changes one value across its limit. 8846404 is refused at level 29 and asks at
// 30, 8846421 does so at 59 and 60, 8846402 needs the first value cell above 0, and 8846405 is
// refused with -1 in the second.
TEST_F(ItemUseClicks, TokenScrollsAskTheirConfirmationOnlyWhenThePlayerQualifies) {
    fixture::LoadUseKindRows({{8846402, 25}, {8846404, 25}, {8846405, 25}, {8846421, 25}});
    struct Case {
        int32_t id;
        int level, a, b;
        int kind, text;
    };
    const Case cases[] = {
        {8846402, 50, 0, 0, 31102, 1021001}, {8846402, 50, 1, 0, 37616, 1074100},
        {8846404, 29, 1, 0, 31102, 1022001}, {8846404, 30, 1, 0, 37616, 1074100},
        {8846405, 50, 1, -1, 31102, 1073105}, {8846405, 50, 1, 0, 37616, 1074100},
        {8846421, 59, 1, 0, 31102, 1140277}, {8846421, 60, 1, 0, 37616, 1074100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at level " << c.level);
        fixture::ResetMessageBox();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_acValueCell[0] = static_cast<int8_t>(c.a);
        g_MyInfoState.m_acValueCell[1] = static_cast<int8_t>(c.b);
        Put(3, 9, c.id);
        RightClick(9);
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.text));
        // The cell is remembered even when the item is refused, so a remembered cell alone does
        // not mean that a question is open.
        EXPECT_EQ(g_ItemUseRemembered.nCell, 9);
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The buffs running are read from the slots of dialog 18621. Using 8890021 while 8890011 runs
// sends the request and removes the old entry right away, without waiting for the answer.
TEST_F(ItemUseClicks, BuffItemsGiveWayToTheBuffAlreadyRunning) {
    fixture::LoadUseKindRows({{8890021, 0}, {8890011, 0}});
    CGUIDialog* buffs = Window(18621);
    ASSERT_TRUE(buffs->AddSlot(18622, 0, 0, 0, 20, 20, true));
    buffs->GetSlot(18622)->SetSlot(8890011, 0, 0);
    Put(3, 3, 8890021);
    RightClick(3);
    ASSERT_EQ(SentIds(), std::vector<int>({111}));
    EXPECT_EQ(buffs->GetSlot(18622), nullptr) << "the weaker buff's entry goes";

    // The stronger one already running refuses both.
    g_FieldServer.m_Sent.clear();
    // The slot is added again because the use above removed it. It now names 8890021, and with
    // that one running both items get the same green line and send nothing.
    ASSERT_TRUE(buffs->AddSlot(18622, 0, 0, 0, 20, 20, true));
    buffs->GetSlot(18622)->SetSlot(8890021, 0, 0);
    for (const auto& [id, text] : {std::pair{8890021, 1074360}, std::pair{8890011, 1074360}}) {
        Put(3, 4, id);
        RightClick(4);
        EXPECT_EQ(LastLine(), fixture::NumberedText(text));
        EXPECT_EQ(LastColour(), 0x00FF00u);
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The same item takes two ways depending on whether its piece is registered. If it is, request 111
// goes out and the book stays shut. If not, window 50201 opens at the piece's page, box 37621
// asks, and the cell is kept for the answer.
TEST_F(ItemUseClicks, ARegisteredPieceIsUsedAndANewOneOpensTheDictionary) {
    fixture::ItemFileWriter w;
    w.items.cat13.Append(fixture::MakeItem<ItemRec1100000>(1100213));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    CGUIDialog* book = Window(50201);
    book->SetVisible(false);
    Put(3, 8, 1100213);
    fixture::SetRegisteredPiece(1100213);
    RightClick(8);
    ASSERT_EQ(SentIds(), std::vector<int>({111}));
    EXPECT_FALSE(book->m_bVisible);

    g_FieldServer.m_Sent.clear();
    fixture::SetRegisteredPiece(0);
    RightClick(8);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(book->m_bVisible);
    EXPECT_EQ(book->m_nUserValue, 2) << "the piece's page";
    EXPECT_TRUE(fixture::MessageBoxShows(37621));
    EXPECT_EQ(g_ItemUseRemembered.nCell, 8);
}

// The learned book has kind 47 and value 3. A second book with 3 gets the notice, one with 5 asks,
// and 8845103 asks because its kind 12 is not compared with the learned 47.
TEST_F(ItemUseClicks, ABookAsksToBeLearnedUnlessAnEqualOneIsLearned) {
    LoadBooks();
    struct Case {
        int32_t id;
        int box;  // 0: the notice 1074093
    };
    // The learned sub-type 3 refuses 3 and asks for 5; a book of another type always asks.
    for (const Case& c : {Case{8845101, 0}, Case{8845102, 37616}, Case{8845103, 37616}}) {
        SCOPED_TRACE(c.id);
        fixture::ResetMessageBox();
        // The cell is reset for each case so the test can tell that the notice path leaves it
        // alone while the question stores it.
        g_ItemUseRemembered.nCell = -1;
        Put(3, 6, c.id);
        RightClick(6);
        if (c.box) {
            EXPECT_TRUE(fixture::MessageBoxShows(c.box));
            EXPECT_EQ(g_ItemUseRemembered.nCell, 6);
        } else {
            EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1074093));
            EXPECT_EQ(g_ItemUseRemembered.nCell, -1);
        }
    }
    fixture::ResetMessageBox();
    // This record has the kind and a value of a book but a mark of 0, so it must not reach the
    // book question.
    Put(3, 6, 8845104);
    RightClick(6);
    EXPECT_FALSE(fixture::MessageBoxShows(37616)) << "an unmarked record is no book";
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// Follows m_nWorldMapState through one round: 0 is shut, 4 is opening, 2 is open and 3 is closing.
// The chosen item id must be back at -1 whenever the view closes, whichever way that happens.
TEST_F(ItemUseClicks, TheMapChoosingItemOpensTheRegionViewForItsChoiceAndClosesItAgain) {
    jMap map;
    jProject project;
    project.m_pMap = &map;
    g_pProject = &project;
    jObject_MyPlayer me;
    jSprite sprite;
    MyStage& s = g_MyStage;
    s.m_bLoaded = true;
    s.m_pMyPlayer = &me;
    s.m_pSprWorldMap = &sprite;
    s.m_nWorldMapState = 0;
    s.m_nMapItemId = -1;
    // The table holds a single place on map 1/1, the map the fixture starts on. That is why the
    // view opens here and stays shut once the theme is changed to 2.
    fixture::ScopedWorldMap worldMap({fixture::WorldMapPlace(1, 0, 1, 1, 10, 10, u"Field")});
    ASSERT_TRUE(worldMap.Loaded());
    Put(3, 6, CWorldMap::kMapItemId);
    RightClick(6);
    EXPECT_EQ(s.m_nWorldMapState, 4) << "the region view starts opening";
    EXPECT_EQ(s.m_nMapItemId, CWorldMap::kMapItemId);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << "the item is not used up by opening the view";
    // Used again over the open view: it closes and forgets the choice.
    s.m_nWorldMapState = 2;
    // A pick is put in by hand to show that closing the view through the item forgets the place
    // picked as well as the item.
    s.m_anWorldMapPick[0] = 4;
    RightClick(6);
    EXPECT_EQ(s.m_nWorldMapState, 3);
    EXPECT_EQ(s.m_nMapItemId, -1);
    EXPECT_EQ(s.m_anWorldMapPick[0], -1);
    // A view opened by the item and closed some other way ends the choice too.
    s.m_nWorldMapState = 0;
    RightClick(6);
    ASSERT_EQ(s.m_nMapItemId, CWorldMap::kMapItemId);
    s.m_nWorldMapState = 3;
    // Steps the panels until the view is shut. The limit of 64 steps makes a view that never
    // finishes closing fail the check below instead of hanging the test.
    for (int i = 0; i < 64 && s.m_nWorldMapState != 0; ++i) s.StepMapPanels();
    EXPECT_EQ(s.m_nWorldMapState, 0);
    EXPECT_EQ(s.m_nMapItemId, -1);
    // Off a map with a named record the view stays shut and nothing is chosen.
    g_nTheme = 2;
    RightClick(6);
    EXPECT_EQ(s.m_nWorldMapState, 0);
    EXPECT_EQ(s.m_nMapItemId, -1);
    s.m_nWorldMapState = 0;
    // The stage and the global project still point at objects of this test, so they are detached
    // before those go out of scope.
    s.m_pSprWorldMap = nullptr;
    s.m_pMyPlayer = nullptr;
    s.m_bLoaded = false;
    g_pProject = nullptr;
    project.m_pMap = nullptr;
}

// The first use opens window 24301 and stores item and cell, and the second closes it again. With
// the message lock set the third use opens nothing and shows the box 31102 instead.
TEST_F(ItemUseClicks, AShoutItemTogglesItsWindowUnlessAShoutIsPending) {
    fixture::LoadUseKindRows({{8842001, 20}});
    CGUIDialog* shout = Window(24301);
    shout->SetVisible(false);
    Put(3, 2, 8842001);
    RightClick(2);
    EXPECT_TRUE(shout->m_bVisible);
    EXPECT_EQ(g_ItemUseRemembered.nItemID, 8842001);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 2);
    RightClick(2);
    EXPECT_FALSE(shout->m_bVisible);
    g_QuickSlotFeatures.bMessageItemLock = true;
    RightClick(2);
    EXPECT_FALSE(shout->m_bVisible);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The shout goes with what the item's use left: the item decides the request, the cell the
// window kept is the slot it names.
TEST_F(ItemUseClicks, AShoutSendsTheRequestOfTheUsedItemWithItsCell) {
    fixture::LoadUseKindRows({{8842001, 20}, {8842002, 20}});
    CGUIDialog* shout = Window(24301);
    shout->SetVisible(false);
    CGUIIMEEditBox* edit = nullptr;
    ASSERT_TRUE(shout->AddIMEEditBox(24304, nullptr, 200, 200, 10, 20, 150, 14, true, &edit));
    ASSERT_TRUE(shout->AddTextButton(24302, 10, 60, u"Send", true));
    // Both items open the same window, so the request number must come from the remembered item:
    // 8842001 sends 250 and 8842002 sends 378. The cells differ too, so a stale one from the first
    // case would be noticed.
    const struct {
        int32_t item;
        int cell;
        int request;
    } cases[] = {{8842001, 5, 250}, {8842002, 9, 378}};
    for (const auto& c : cases) {
        g_FieldServer.m_Sent.clear();
        Put(3, c.cell, c.item);
        RightClick(c.cell);
        ASSERT_TRUE(shout->m_bVisible) << c.item;
        edit->SetText(u"hello all");
        CGUIControl* send = shout->FindControl(24302);
        // The send button's click is delivered as a window event, which reads the text from the
        // edit box and the item and cell from what the right click left.
        OnGUIEvent(EVENT_BUTTON_CLICKED, 24302, send);
        ASSERT_EQ(SentIds(), std::vector<int>{c.request}) << c.item;
        const Bytes body = Body(0);
        // The body starts with one byte for the cell, and the text follows from the second byte.
        // Building the string from a pointer relies on the text ending in a zero byte.
        EXPECT_EQ(body[0], c.cell) << c.item;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(body.data() + 1)), "hello all") << c.item;
        EXPECT_FALSE(shout->m_bVisible) << c.item;
    }
}

// Opening sets the window's user value to 2, empties its slot and arranges the two windows: this
// one at x 300 and the inventory so that its right edge stands at 316.
TEST_F(ItemUseClicks, TheSideWindowItemsOpenTheirWindowOrGoOnWhileItIsUp) {
    fixture::LoadUseKindRows({{8844110, 0}});
    CGUIDialog* side = Window(70385);
    side->SetVisible(false);
    ASSERT_TRUE(side->AddSlot(70393, 0, 0, 0, 34, 34, true));
    // The slot is filled beforehand so that the source index of -1 below can only come from the
    // opening.
    side->GetSlot(70393)->SetSlot(8010011, 1, 1);
    Put(3, 5, 8844110);
    RightClick(5);
    EXPECT_TRUE(side->m_bVisible);
    EXPECT_EQ(side->m_nUserValue, 2);
    EXPECT_EQ(side->GetSlot(70393)->m_nSourceIndex, -1);
    EXPECT_EQ(side->m_x, 300);
    EXPECT_EQ(m_inv->Window()->m_x, 316 - m_inv->Window()->m_width);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// Two items share the box 24315 but have their own text for the same age. The date -1 counts as
// none and gives the failure box. The cell is stored with the stage in each of the three cases,
// the failure included.
TEST_F(ItemUseClicks, TheAgeItemsTellTheDaysSinceTheirDate) {
    fixture::LoadUseKindRows({{8890150, 0}, {8847020, 0}});
    // Twelve days old falls in the 10-19 row of both notices whatever the local midnight.
    const int32_t twelveDaysAgo = static_cast<int32_t>(plat::clock::UnixTime() - 12 * 86400);
    struct Case {
        int32_t id, date;
        int kind, text;
    } cases[] = {
        {8890150, twelveDaysAgo, 24315, 1074048},
        {8847020, twelveDaysAgo, 24315, 1140513},
        {8890150, -1, 31102, 1010090},  // no date: the failure box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " date " << c.date);
        fixture::ResetMessageBox();
        Put(3, 4, c.id).nDate = c.date;
        RightClick(4);
        EXPECT_TRUE(fixture::MessageBoxShows(c.kind));
        EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.text));
        EXPECT_EQ(g_MyStage.m_nDateItemSlot, 4);
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The wheel opens with a ticket number that depends on the item: 8890266 is turned into 49190,
// while 8890296 is passed on as it is. Item, value and cell are remembered for the later choice,
// and nothing is sent yet.
TEST_F(ItemUseClicks, TargetItemsStartTheirChoiceWithTheirArgument) {
    fixture::LoadUseKindRows({{8890266, 0}, {8890296, 0}});
    for (const auto& [id, code] : {std::pair{8890266, 49190}, std::pair{8890296, 8890296}}) {
        SCOPED_TRACE(id);
        CGembleSystem wheel;
        g_pGembleSystem = &wheel;
        Put(3, 6, id);
        RightClick(6);
        // The wheel is a local of this pass, so the global pointer is cleared right after the
        // click; the checks below use the object directly.
        g_pGembleSystem = nullptr;
        // The charged gamble wheel opens with the ticket the item names.
        EXPECT_TRUE(wheel.IsShow());
        EXPECT_EQ(wheel.GetTicketItem(), code);
        EXPECT_EQ(g_ItemUseRemembered.nItemID, id);
        EXPECT_EQ(g_ItemUseRemembered.nValue, 3);
        EXPECT_EQ(g_ItemUseRemembered.nCell, 6);
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// Two conditions are tried one after the other. A theme of 2001 refuses with a red line and a
// cleared bMapTestA with the box 31102; with both out of the way the list opens and the cell is
// remembered.
TEST_F(ItemUseClicks, TheWarpPointItemOpensTheSavedPointsOrSaysWhyNot) {
    fixture::LoadUseKindRows({{8849003, 0}});
    CGUIDialog* list = Window(50301);
    list->SetVisible(false);
    Put(3, 1, 8849003);
    g_nTheme = 2001;  // a floor of the endless dungeon
    RightClick(1);
    EXPECT_FALSE(list->m_bVisible);
    EXPECT_EQ(LastColour(), 0xFF0000u);
    g_nTheme = 1;
    g_QuickSlotFeatures.bMapTestA = false;
    RightClick(1);
    EXPECT_FALSE(list->m_bVisible);
    EXPECT_TRUE(fixture::MessageBoxShows(31102));
    g_QuickSlotFeatures.bMapTestA = true;
    RightClick(1);
    EXPECT_TRUE(list->m_bVisible);
    EXPECT_EQ(g_ItemUseRemembered.nCell, 1);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The card works on map 101/2, but neither on 101/3 nor on an ordinary map. Using it with the
// dialog already open leaves the dialog up and writes a white line.
TEST_F(ItemUseClicks, TheWeddingCardOpensItsDialogOnlyInTheHallsWaitingRooms) {
    fixture::LoadUseKindRows({{CWedding::kCardItem, 17}});
    CWedding wedding;
    g_pWedding = &wedding;
    // Its destructor clears the global pointer and the map numbers however the test ends. Being
    // declared after the wedding object it is destroyed before it, so the pointer never outlives
    // what it points at.
    struct Unset {
        ~Unset() {
            g_pWedding = nullptr;
            g_nTheme = g_nStage = 0;
        }
    } unset;
    Put(3, 4, CWedding::kCardItem);
    g_nTheme = 101, g_nStage = 2;
    RightClick(4);
    EXPECT_TRUE(wedding.m_CardDlg.IsVisible());
    EXPECT_TRUE(LastLine().empty());
    RightClick(4);
    EXPECT_TRUE(wedding.m_CardDlg.IsVisible());
    EXPECT_EQ(LastLine(), fixture::NumberedText(1073068)) << "already open";
    EXPECT_EQ(LastColour(), 0xFFFFFFu);
    // The dialog is hidden first, since otherwise the refusals below could not be told from a
    // dialog that had simply stayed open.
    wedding.m_CardDlg.SetVisible(false);
    for (const auto& [theme, stage] : {std::pair{101, 3}, std::pair{1, 1}}) {
        g_nTheme = theme, g_nStage = stage;
        g_SystemMsg = CSystemMsg();
        RightClick(4);
        EXPECT_FALSE(wedding.m_CardDlg.IsVisible()) << theme << "/" << stage;
        EXPECT_EQ(LastLine(), fixture::NumberedText(1041042)) << theme << "/" << stage;
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// The value at offset 44 of the record decides: while it is unset the click asks with box 16039,
// and with 3 in it request 633 goes out directly, carrying the cell in its first byte.
TEST_F(ItemUseClicks, TheCountedBoxOpensWithItsValueAndAsksWithoutIt) {
    fixture::LoadUseKindRows({{8890155, 0}});
    _ITEM_INFO& box = Put(3, 9, 8890155);
    // Without its value the box asks first and remembers its cell.
    RightClick(9);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(fixture::MessageBoxShows(16039));
    EXPECT_EQ(g_ItemUseRemembered.nCell, 9);

    fixture::ResetMessageBox();
    SetAt<int32_t>(box, 44, 3);
    // The value is already set here, so the cleared bMapTestA alone must stop the request, and the
    // question must not come up in its place.
    g_QuickSlotFeatures.bMapTestA = false;
    RightClick(9);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty()) << "nothing on an event field";
    EXPECT_FALSE(fixture::MessageBoxShows(16039));

    g_QuickSlotFeatures.bMapTestA = true;
    RightClick(9);
    ASSERT_EQ(SentIds(), std::vector<int>({633}));
    EXPECT_EQ(g_FieldServer.m_Sent[0].size(), 16u);
    EXPECT_EQ(Body(0), Bytes({9, 0, 0, 0}));
    EXPECT_FALSE(fixture::MessageBoxShows(16039));
}

// The body of request 172 holds four 16-bit values and a 32-bit count, low byte first: bag page 1,
// slot 5, storage tab 0, storage slot 1, count 1. The storage slot is 1 because slot 0 was filled
// above.
TEST_F(ItemUseClicks, StorageDepositsTakeTheFirstEmptySlotOrAskTheCount) {
    Storage();
    CGUIDialog* count = CountDialog();
    g_MyInfoState.m_aStorage[0][0].nItemID = 8010001;
    m_inv->SelectTab(0);
    Put(1, 5, 8010011);
    RightClick(5);
    ASSERT_EQ(SentIds(), std::vector<int>({172}));
    EXPECT_EQ(Body(0), Bytes({1, 0, 5, 0, 0, 0, 1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(g_ChosenItem.nItemID, -1);

    // A counted item asks its count.
    g_FieldServer.m_Sent.clear();
    m_inv->SelectTab(2);
    Put(3, 4, 8800001, 17);
    RightClick(4);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(count->m_bVisible);
    EXPECT_EQ(std::u16string(count->GetStatic(33001)->GetText()), fixture::NumberedText(1016010));
    // The value 6 marks the deposit prompt on the shared button. The stack's 17 appears in the
    // edit box as the suggestion, and the bag cell 4 is kept in g_nCountTarget for the
    // confirmation.
    EXPECT_EQ(count->GetButton(33003)->m_nKeptValue, 6);
    CGUIIMEEditBox* edit = count->GetIMEEditBox(33002);
    EXPECT_EQ(edit->m_nByteLimit, 4);
    EXPECT_EQ(edit->m_nWidthLimit, 32);
    char16_t text[16] = {};
    edit->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"17");
    EXPECT_EQ(g_nCountTarget, 4);
}

TEST_F(ItemUseClicks, ACardWhoseRecordMarksItUnstorableStaysOutOfTheStorage) {
    // The storage mark of a card record: 1 and 2 refuse, 0 lets the card in.
    fixture::ItemFileWriter w;
    for (const auto& [id, mark] : {std::pair{6800011, 1}, std::pair{6800012, 2}, std::pair{6800013, 0}}) {
        auto r = fixture::MakeItem<ItemRec6800000>(id);
        r.w2 = static_cast<uint16_t>(mark);
        w.items.cat2.Append(r);
    }
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    Storage();
    m_inv->SelectTab(1);
    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        g_SystemMsg = CSystemMsg();
        // Slot and id go up together, so slot 0 tests mark 1 and slot 1 tests mark 2.
        Put(2, slot, 6800011 + slot);
        RightClick(slot);
        EXPECT_EQ(LastLine(), fixture::NumberedText(1034022));
        EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    }
    Put(2, 2, 6800013);
    RightClick(2);
    ASSERT_EQ(SentIds(), std::vector<int>({172}));
    EXPECT_EQ(Body(0), Bytes({2, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// The storage shows its third tab, index 2, which starts locked. The lock is checked before room
// is looked for: unlocking the tab and then filling each of its records changes the notice from
// 1017001 to 1016034.
TEST_F(ItemUseClicks, StorageRefusesLockedAndFullTabs) {
    Storage(2);
    m_inv->SelectTab(0);
    Put(1, 5, 8010011);
    RightClick(5);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1017001));
    g_MyInfoState.m_anStorageUnlocked[2] = 1;
    for (auto& r : g_MyInfoState.m_aStorage[2]) r.nItemID = 8010001;
    fixture::ResetMessageBox();
    RightClick(5);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1016034));
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// Page 1 is full at first, so the withdrawal is refused, and the inventory also switches from tab
// 2 to the weapon's tab 0 to show why.
TEST_F(ItemUseClicks, WithdrawalsNeedRoomOnTheItemsPageAndMovesStayOnOneTab) {
    CGUIInvenListBox* storage = Storage();
    g_MyInfoState.m_aStorage[0][3].nItemID = 8010011;
    g_MyInfoState.m_aStorage[0][3].sCount = 1;
    for (int s = 0; s < 24; ++s) Put(1, s, 8010001);
    m_inv->SelectTab(2);
    RightClick(3, storage);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(110024));
    EXPECT_TRUE(m_inv->Tab(0)->m_bChecked) << "the weapon's tab is shown";
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());

    // An id of 0 makes slot 7 the one free place, and the request below has to name it: storage
    // tab 0, storage slot 3, then bag slot 7, with a count of 1 at the end.
    Put(1, 7, 0);
    g_HeldItem.Reset();
    RightClick(3, storage);
    ASSERT_EQ(SentIds(), std::vector<int>({173}));
    // The storage window is the current dialog: the active inventory tab (the weapon's, shown
    // by the refusal) goes with it.
    EXPECT_EQ(Body(0), Bytes({0, 0, 3, 0, 7, 0, 1, 0, 1, 0, 0, 0}));

    // A held storage item dropped on another tab empties the hand and sends nothing.
    g_FieldServer.m_Sent.clear();
    // Held storage items use the pages from 6 up, one for each storage tab. Page 7 is therefore
    // the second tab, while the grid shows the first.
    g_HeldItem.Set(8010011, 6 + 1, 3);
    LeftClick(9, storage);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    // On its own tab it moves.
    g_HeldItem.Set(8010011, 6, 3);
    LeftClick(9, storage);
    ASSERT_EQ(SentIds(), std::vector<int>({176}));
    // Here the places are single bytes: from tab 0 slot 3 to tab 0 slot 9, followed by the count
    // 1.
    EXPECT_EQ(Body(0), Bytes({0, 3, 0, 9, 1, 0, 0, 0}));
}

// The mode flag chooses which storage the same window stands for. The second one has slots 0 and 1
// filled, so the deposit goes to slot 2; with the empty first storage it would have gone to slot
// 0.
TEST_F(ItemUseClicks, TheSecondStorageModeMovesTheSecondStoragesRecords) {
    CGUIInvenListBox* storage = Storage();
    g_bSecondStorage = 1;
    g_aSecondStorage[0][0].nItemID = g_aSecondStorage[0][1].nItemID = 8010001;
    g_aSecondStorage[0][3].nItemID = 8010011;
    g_aSecondStorage[0][3].sCount = 1;
    m_inv->SelectTab(0);
    Put(1, 5, 8010011);
    // The first storage is empty: the deposit takes the second's first empty slot.
    RightClick(5);
    ASSERT_EQ(SentIds(), std::vector<int>({172}));
    EXPECT_EQ(Body(0), Bytes({1, 0, 5, 0, 0, 0, 2, 0, 1, 0, 0, 0}));

    // The withdrawal finds the second storage's weapon where the first holds nothing.
    g_FieldServer.m_Sent.clear();
    g_HeldItem.Reset();
    RightClick(3, storage);
    ASSERT_EQ(SentIds(), std::vector<int>({173}));
    EXPECT_EQ(Body(0), Bytes({0, 0, 3, 0, 0, 0, 1, 0, 1, 0, 0, 0}));

    // Out of that mode the same cell is the first storage's empty one.
    g_FieldServer.m_Sent.clear();
    g_HeldItem.Reset();
    g_ChosenItem.Reset();
    // Only the flag changes. The weapon is still in the second storage, but the cell now shows the
    // first one's empty record, so the click finds nothing to withdraw.
    g_bSecondStorage = 0;
    RightClick(3, storage);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// A whole item is sent at once with page 1, slot 2 and count 1, and its place is written into the
// first pair entry, which is how the offer is tracked. A stack waits for its count and sends
// nothing yet.
TEST_F(ItemUseClicks, TheTradeOfferTakesWholeItemsAndAsksTheCountOfStacks) {
    CGUIListBox* list = nullptr;
    CGUIInvenListBox* offer = TradeGrid(&list);
    CGUIDialog* count = CountDialog();
    g_MyInfoState.m_abyModeFlag[0] = g_MyInfoState.m_abyModeFlag[1] = 1;  // a trade opened
    fixture::LoadItemTraits({{.id = 8010011}, {.id = 8010012}, {.id = 8800001}});
    Put(1, 2, 8010011);
    g_HeldItem.Set(8010011, 1, 2);
    LeftClick(0, offer);
    ASSERT_EQ(SentIds(), std::vector<int>({153}));
    EXPECT_EQ(Body(0), Bytes({1, 0, 2, 0, 1, 0, 0, 0}));
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[0].sPage, 1);
    EXPECT_EQ(g_MyInfoState.m_aswSlotPairA[0].sSlot, 2);
    EXPECT_EQ(g_MyInfoState.m_byField152, 0);
    EXPECT_EQ(g_HeldItem.nItemID, -1);

    // A stack asks its count, with an empty box.
    g_FieldServer.m_Sent.clear();
    Put(3, 6, 8800001, 30);
    g_HeldItem.Set(8800001, 3, 6);
    LeftClick(1, offer);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(count->m_bVisible);
    EXPECT_EQ(std::u16string(count->GetStatic(33001)->GetText()), fixture::NumberedText(1110003));
    EXPECT_EQ(count->GetButton(33003)->m_nKeptValue, 3);
    // The buffer starts with a letter so that the empty result must have been written by GetText.
    char16_t text[16] = {u'x'};
    count->GetIMEEditBox(33002)->GetText(text, 16);
    EXPECT_EQ(std::u16string(text), u"");

    // With every entry in use a further offer is refused: it would be sent untracked.
    for (int i = 0; i < 12; ++i) g_MyInfoState.m_aswSlotPairA[i] = REC_CELL16{1, static_cast<int16_t>(20 + i)};
    Put(1, 3, 8010012);
    g_HeldItem.Set(8010012, 1, 3);
    // Earlier sounds are dropped so that sound 400 must come from the click that follows.
    m_sounds.Forget();
    LeftClick(0, offer);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(m_sounds.Played(400));
    EXPECT_EQ(g_HeldItem.nItemID, -1);

    // A held equipped item is refused in the trade list.
    g_HeldItem.Set(8010011, 0, 0);
    LeftClick(0, offer);
    ASSERT_GE(list->GetSize(), 1);
    EXPECT_EQ(std::u16string(list->GetItem(list->GetSize() - 1)->strText), fixture::NumberedText(1074273));
    EXPECT_TRUE(m_sounds.Played(400));
}

// Dropping a held item on this grid empties the hand and shows a notice. A double click on a
// filled entry asks with box 37703 instead. The entry is a global, so it is set back to 0 at the
// end.
TEST_F(ItemUseClicks, TheSetListGridRefusesHeldItemsAndAsksForASetEntry) {
    CGUIDialog* d = Window(70563);
    CGUIInvenListBox* g = nullptr;
    ASSERT_TRUE(d->AddInvenListBox(70564, 10, 10, 37, 37, 4, 3, &g));
    g_HeldItem.Set(8010011, 1, 2);
    LeftClick(1, g);
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1130055));
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    fixture::ResetMessageBox();
    g_an70564Entries[5] = 1;
    g->HandleMouse(515, CellX(g, 5), CellY(g, 5), 0, 0);
    EXPECT_TRUE(fixture::MessageBoxShows(37703));
    EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(1016082));
    g_an70564Entries[5] = 0;
}

// The catalyst counts as full when its value of 40, written at offset 36, has reached the record's
// maximum and a usable charging item is in the bag. A maximum of 0 or -5 is never reached, and a
// charger whose flag is set counts as no charger.
TEST_F(ItemUseClicks, AFullCatalystStaysWithTheChargingItemAndAZeroMaximumIsNeverFull) {
    m_inv->SelectTab(1);
    _ITEM_INFO& c = Put(2, 6, 8510031);
    SetAt<int16_t>(c, 36, 40);
    struct Case {
        int32_t charger;  // the item in page 4, slot 9 (0 none)
        uint8_t flag;     // its flag byte: a set flag makes it unusable
        int32_t max;
        bool refused;
    } cases[] = {{8950601, 0, 40, true}, {8950608, 0, 40, true}, {8950601, 0, 0, false}, {8950601, 0, -5, false},
                 {8950601, 1, 40, false}, {0, 0, 40, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.charger << " " << int{k.flag} << " " << k.max);
        // The charger's slot is emptied first, so the case without a charger does not find the one
        // from the case before.
        g_MyInfoState.m_aInven[3][9] = _ITEM_INFO();
        if (k.charger) Put(4, 9, k.charger).byFlag = k.flag;
        g_SystemMsg = CSystemMsg();
        // The maximum belongs to the item data and not to the bag record, so the data is loaded
        // again for each case.
        ASSERT_TRUE(fixture::LoadCatalystRecords({{8510031, k.max}}));
        DoubleClick(6);
        EXPECT_EQ(LastLine() == fixture::NumberedText(1074188), k.refused);
    }
}

// The same item in the same cell gets two answers while window 70928 is open. A press is refused
// and leaves the hand empty; the double click goes past that window and sends the equip request
// from page 1 slot 4 to page 0 slot 21.
TEST_F(ItemUseClicks, ThePreviewWindowIsNotAskedByADoubleClick) {
    m_inv->SelectTab(0);
    Window(70928);
    Put(1, 4, 7920001);
    // A press asks the open window whether it takes the item, and the preview refuses it.
    LeftClick(4);
    EXPECT_EQ(g_HeldItem.nItemID, -1);
    DoubleClick(4);
    ASSERT_EQ(SentIds(), std::vector<int>({108}));
    EXPECT_EQ(Body(0), Bytes({1, 4, 0, 21, 0, 0, 0, 0}));
}

// Cell 1 lies inside the list but is empty, so the name shown stays. Cell 5 is past the count of 2
// and also ends with no selection. Cell 0 shows the name from the item's record.
TEST_F(ItemUseClicks, ThePreviewGridNamesItsEntryAndForgetsCellsPastItsList) {
    fixture::ItemFileWriter w;
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800001, u"Small potion"));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    CGUIDialog* d = Window(70928);
    CGUIStatic* name = nullptr;
    ASSERT_TRUE(d->AddStatic(70934, 5, 5, nullptr, 0, true, &name));
    CGUIInvenListBox* g = nullptr;
    ASSERT_TRUE(d->AddInvenListBox(70931, 10, 40, 37, 37, 4, 3, &g));
    g_anPreviewGridIds[0] = 8800001;
    g_anPreviewGridIds[1] = 0;
    g_nPreviewGridCount = 2;
    name->SetText(u"before");
    LeftClick(1, g);
    EXPECT_EQ(std::u16string(name->GetText()), u"before") << "an empty entry changes nothing";
    LeftClick(5, g);
    EXPECT_EQ(g->m_nSelected, -1);
    LeftClick(0, g);
    EXPECT_EQ(std::u16string(name->GetText()), u"Small potion");
    g_nPreviewGridCount = 0;
    g_anPreviewGridIds[0] = 0;
}

// The player starts in 8110006 and tries on 8110005. The first try saves the look to return to,
// and a potion in the next cell changes nothing.
TEST_F(ItemUseClicks, ThePreviewGridDressesTheLocalPlayerAndTheClosingDressesItBack) {
    fixture::ScopedAvatarPacks packs{{{8110005, 49, 0x83E0}, {8110006, 49, 0x801F}}};
    ASSERT_TRUE(packs.Ready());
    fixture::ItemFileWriter w;
    w.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110005, u"Coat"));
    w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800001, u"Small potion"));
    const auto bytes = w.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    jObject_MyPlayer me;
    me.m_anWorn[MyStage::kWornDress] = 8110006;
    ASSERT_TRUE(g_MyStage.DressMyPlayer(&me, MyStage::WornItemSet{0, 8110006}));
    g_pMyPlayer = &me;
    CGUIDialog* d = Window(70928);
    ASSERT_TRUE(d->AddStatic(70934, 5, 5, nullptr, 0, true));
    CGUIInvenListBox* g = nullptr;
    ASSERT_TRUE(d->AddInvenListBox(70931, 10, 40, 37, 37, 4, 3, &g));
    g_anPreviewGridIds[0] = 8110005;
    g_anPreviewGridIds[1] = 8800001;
    g_nPreviewGridCount = 2;
    LeftClick(0, g);
    EXPECT_EQ(me.m_AvatarDress.m_nItemId, 8110005) << "the coat in the dress's place";
    EXPECT_TRUE(g_LookChangeSaved.bSaved);
    LeftClick(1, g);
    EXPECT_EQ(me.m_AvatarDress.m_nItemId, 8110005) << "a potion dresses nothing";
    // The window's closing dresses the look the preview started from and forgets it.
    g_Dialog70928.SetVisible(true);
    OnGUIEvent(257, 70930, nullptr);
    EXPECT_EQ(me.m_AvatarDress.m_nItemId, 8110006);
    EXPECT_FALSE(g_LookChangeSaved.bSaved);
    // The player is a local of this test and the saved look and preview list are globals, so they
    // are all cleared before the test ends.
    g_pMyPlayer = nullptr;
    g_LookChangeSaved = {};
    g_nPreviewGridCount = 0;
    g_anPreviewGridIds[0] = g_anPreviewGridIds[1] = 0;
}

// Unlike the right click, a double click also reads the book value cell: with 0 in it the learned
// 3 no longer holds back a book of 2. 8846413 is refused at level 19 and passes at 20. With
// g_nUsePage at -1 a book is not asked about.
TEST_F(ItemUseClicks, ADoubleClickedBookIsHeldBackByTheLearnedOneAndByLevel) {
    LoadBooks();
    m_inv->SelectTab(2);
    struct Case {
        int32_t id;
        int level, bookCell, usePage;
        int notice;  // a one-button text, or 0
        bool asks;   // the confirmation 37616
    };
    const Case cases[] = {
        {8845105, 50, 1, 3, 1074093, false},  // a learned sub-type 3 holds back a 2
        {8845105, 50, 0, 3, 0, true},         // unless the book value cell is empty
        {8845102, 50, 1, 3, 0, true},         // a better book asks
        {8846413, 19, 0, 3, 1022004, false},  {8846413, 20, 0, 3, 0, false},
        {8846418, 109, 0, 3, 1140372, false}, {8845103, 50, 0, -1, 0, false},
        {8845103, 50, 0, 3, 0, true},         {8845104, 50, 0, 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " level " << c.level);
        fixture::ResetMessageBox();
        g_MyInfoState.m_byLevel = static_cast<uint8_t>(c.level);
        g_MyInfoState.m_nBookValueCell = c.bookCell;
        g_nUsePage = c.usePage;
        Put(3, 7, c.id);
        DoubleClick(7);
        EXPECT_EQ(fixture::MessageBoxShows(37616), c.asks);
        if (c.notice) EXPECT_EQ(fixture::MessageBoxText(), fixture::NumberedText(c.notice));
        // When a case expects neither a notice nor a question, the one-button box must not appear
        // either, so a silent result is checked as such.
        if (!c.notice && !c.asks) EXPECT_FALSE(fixture::MessageBoxShows(31102));
    }
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
}

// An ordinary piece is sent at once: page 1, slot 4, to page 0, slot 21. The costume sends nothing
// until its box 38059 is answered, so the move's source slot and page are kept in
// g_PendingCostumeMove.
TEST_F(ItemUseClicks, ADoubleClickEquipsAndACostumeAsksFirst) {
    m_inv->SelectTab(0);
    Put(1, 4, 7920001);
    DoubleClick(4);
    ASSERT_EQ(SentIds(), std::vector<int>({108}));
    EXPECT_EQ(Body(0), Bytes({1, 4, 0, 21, 0, 0, 0, 0}));

    g_FieldServer.m_Sent.clear();
    Put(1, 5, 8100001);
    DoubleClick(5);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(fixture::MessageBoxShows(38059));
    EXPECT_EQ(g_PendingCostumeMove.nSrcSlot, 5);
    EXPECT_EQ(g_PendingCostumeMove.nSrcPage, 1);

    // An item offered in the trade only plays the error sound.
    Window(25000);
    // This pair marks page 1 slot 4 as part of the trade offer. The item equipped a moment ago by
    // the same double click must now be left where it is.
    g_MyInfoState.m_aswSlotPairA[0] = REC_CELL16{1, 4};
    m_sounds.Forget();
    DoubleClick(4);
    EXPECT_TRUE(g_FieldServer.m_Sent.empty());
    EXPECT_TRUE(m_sounds.Played(400));
}

// Both states stop the request and empty the hand, but only fishing writes a line, in the colour
// 0xFF3232.
TEST_F(ItemUseClicks, NothingIsEquippedWhileFishingOrGathering) {
    m_inv->SelectTab(0);
    Put(1, 4, 7920001);
    // The gathering byte already ends the click before the equip rules, without a word.
    for (const auto& [fishing, collecting, line] : {std::tuple<uint8_t, uint8_t, bool>{1, 0, true}, {0, 1, false}}) {
        SCOPED_TRACE(testing::Message() << int(fishing) << "/" << int(collecting));
        g_byFishingStage = fishing, g_byCollectState = collecting;
        g_SystemMsg = CSystemMsg();
        // The hand is filled before the click so that the -1 below shows that the click emptied
        // it.
        g_HeldItem.nItemID = 7920001;
        DoubleClick(4);
        EXPECT_TRUE(g_FieldServer.m_Sent.empty());
        EXPECT_EQ(LastLine(), line ? fixture::NumberedText(1010062) : u"");
        if (line) EXPECT_EQ(LastColour(), 0xFF3232u);
        EXPECT_EQ(g_HeldItem.nItemID, -1);
    }
    g_byFishingStage = g_byCollectState = 0;
    // With both states cleared the same click sends 108, which proves that the item and its cell
    // were not the reason for the silence above.
    DoubleClick(4);
    EXPECT_EQ(SentIds(), std::vector<int>({108}));
}

}  // namespace
