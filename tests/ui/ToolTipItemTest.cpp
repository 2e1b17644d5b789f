// The item tooltip: its guards and hover gate, the box at the mouse in the grade colour, the
// comparison box beside it, the record sources, the closing lines, the set and gift-pocket
// boxes and the option texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "data/StartupDataSets.h"
#include "features/CashShop.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "platform/Clock.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStage.h"
#include "support/GuiHarness.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedTextTables.h"
#include "support/TooltipTables.h"
#include "tables/TblClasses.h"
#include "game/QuestRewards.h"
#include "ui/events/minigames/EventChoiceWindows.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxPShop.h"
#include "ui/CGUIListBoxTree.h"
#include "ui/CToolTip.h"
#include "ui/GameDialogs.h"
#include "ui/ItemUseOpened.h"
#include "ui/StaticRenderPlayerState.h"
#include "ui/ToolTipItem.h"
#include "ui/WindowItemRecords.h"
#include "ui/handlers/messenger/MessengerPopups.h"
#include "ui/ToolTipOptions.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Frame colours: grey for the hovered item's box, red for the comparison box.
constexpr uint32_t kGrey = 0xFF969696u, kRed = 0xFFC80000u;

// The texts the boxes use, each short and plain so a line can be compared whole.
const std::vector<std::pair<int32_t, std::string>> kTexts = {
    {110032, "Compare"},  {1074150, "Worn"},      {1074309, "Sell %s"},  {1015530, "Left "},
    {100053, "%dd"},      {100052, "%dh"},        {100051, "%dm"},       {1074183, "Bound"},
    {1074577, "By %s"},   {1015264, "Set"},       {1015267, "2:%s+%d%s"}, {1015268, "3:%s+%d%s"},
    {1015269, "4:%s+%d%s"}, {1180001, "Str"},     {1180011, "pt"},       {1074016, "%d/%d %d:%d"},
    {1074314, "NoSell"},  {1015340, "Notice"},    {1015341, "Locked"},   {1075013, "Lock %d/%d %d"},
    {1015538, "Socket"},  {1130152, "Atk"},       {1074610, "With"},     {1015038, "Cash %s"},
    {100055, "%d pts"},
};

// A line of the box queue: its text (the spans on one row joined) and its first colour.
struct QueuedLine {
    std::string text;
    uint32_t colour;
};

// Joins neighbouring queue entries that share a y into one line and keeps the first one's colour.
// Entries "A" and "B" at y 0 and "C" at y 14 give "AB" and "C". A later span in another colour is
// therefore not visible here; a test that needs the spans apart has to read the queue itself.
std::vector<QueuedLine> QueuedLines() {
    std::vector<QueuedLine> out;
    // A y that no entry is expected to have, so the first entry starts a line of its own.
    int lastY = -100000;
    for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
        const TextQueueEntry& e = g_pFontManager->GetQueued(i);
        const std::string t = e.pItem ? e.pItem->m_strText : std::string();
        if (out.empty() || e.y != lastY) out.push_back({t, e.colour});
        else out.back().text += t;
        lastY = e.y;
    }
    return out;
}

// Empties the box queue the way a drawn box does.
void DropQueue() { g_pFontManager->DrawTextBox(-2000, -2000, false, false, false); }

// Needs the whole text and the colour of the line's first span to match.
bool HasLine(const std::vector<QueuedLine>& lines, const std::string& text, uint32_t colour) {
    return std::any_of(lines.begin(), lines.end(), [&](const QueuedLine& l) { return l.text == text && l.colour == colour; });
}
bool HasText(const std::vector<QueuedLine>& lines, const std::string& text) {
    return std::any_of(lines.begin(), lines.end(), [&](const QueuedLine& l) { return l.text == text; });
}

// Runs the tooltip on a headless interface with a small set of items. Tests work at three levels:
// Draw renders and the pixels are counted, FillHoveredItemRecord shows which record a window or
// page gives, and AddItemClosingLines fills the text queue to be read back. MakeDialog is made
// public because the lambdas of the gate test call it from outside the class.
class ItemTips : public fixture::GuiHarness {
public:
    using GuiHarness::MakeDialog;

protected:
    void SetUp() override {
        GuiHarness::SetUp();
        // The texts are loaded first, and the kTexts patterns are what the expected lines in the
        // tests are built from.
        m_texts = std::make_unique<fixture::ScopedTextTables>(kTexts, std::vector<fixture::ChatBuffRow>{});
        ASSERT_TRUE(m_texts->Loaded());
        fixture::ItemFileWriter w;
        auto weapon = fixture::MakeItem<ItemRec8010000>(8010001, u"Sword");
        // A price unlike the other records' own, on the item that most tests hover.
        weapon.classValue = 1000;
        w.items.cat1.Append(weapon);
        auto axe = fixture::MakeItem<ItemRec8010000>(8010002, u"Axe");
        axe.classCode = 2;  // sold for cash at its full price
        axe.classValue = 5;
        w.items.cat1.Append(axe);
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8090012, u"Rod"));
        // The class codes 3 and 7 are what the trade-notice test tells apart: 8010011 gives
        // "Notice" and 8010017 gives "Locked".
        for (auto [id, code] : {std::pair{8010011, 3}, {8010017, 7}}) {  // a notice kind, a locked kind
            auto r = fixture::MakeItem<ItemRec8010000>(id, u"Marked");
            r.classCode = static_cast<uint16_t>(code);
            w.items.cat1.Append(r);
        }
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010003, u"Club"));
        w.items.cat3.Append(fixture::MakeItem<ItemRec8110000>(8110001, u"Robe"));
        w.items.cat4.Append(fixture::MakeItem<ItemRec9510000>(9510001, u"Coat"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800001, u"Pocket"));
        w.items.cat11.Append(fixture::MakeItem<ItemRec8800000>(8800002, u"Gem"));
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        m_map.SetBounds(RECT{0, 0, 2000, 1000});
        m_project = std::make_unique<jProject>();
        m_project->m_pMap = &m_map;
        g_pProject = m_project.get();
        // No keyboard or key map is attached; tests hold the compare key by writing
        // m_abActionHeld[11] themselves.
        m_layer = std::make_unique<cInputLayer>(false);
        m_savedLayer = g_pInputLayer;
        g_pInputLayer = m_layer.get();
        ResetTipState();
        LoadFramePiece();
    }
    void TearDown() override {
        ResetTipState();
        // The old layer is put back before ours is destroyed, so the global at no time points to a
        // dead one.
        g_pInputLayer = m_savedLayer;
        m_layer.reset();
        // The project only borrows m_map, so the pointer is taken out before the project goes.
        m_project->m_pMap = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        fixture::ResetMyInfoState();
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_sprTooltipPiece.Clear();
        m_texts.reset();
        GuiHarness::TearDown();
    }
    // Clears the hover and tooltip globals that outlive a test. It runs at both ends, so a test
    // neither inherits a hover, flag or game-master setting nor leaves one behind. The quest
    // rewards, socket table and stage lists are not covered; tests that fill those clear them
    // themselves.
    static void ResetTipState() {
        g_ToolTip.Reset();
        ResetWindowItemRecords();
        g_HoverInfo.Reset();
        std::fill(std::begin(g_SpecialSlotReportFlags), std::end(g_SpecialSlotReportFlags), 0);
        g_HoverDeliveryRow = -1;
        g_bGmHideInterface = 0;
        g_bSecondStorage = 0;
        g_nAccountGrade = 0;
        g_bGMDebugView = false;
        g_pControlMouseOver = nullptr;
    }
    // The frame sprite: white pieces that the box tints.
    void LoadFramePiece() {
        // A tint on white yields the tint itself, so frame pixels can be compared with kGrey and
        // kRed.
        std::vector<fixture::SolidFrame> frames(13, {8, 8, 0xFFFFFF});
        ASSERT_TRUE(fixture::FillSolidSprite(g_sprTooltipPiece, frames));
    }
    // Pixels of a colour (or, for scaled text, within a step of it) inside a rectangle.
    int Near(uint32_t rgb, int l, int t, int r, int b) const {
        // Compares in 5-6-5 form and allows one step of red and blue and two of green. Green has
        // 64 levels against 32, so two of its steps are about as wide as one of the others.
        const uint16_t want = fixture::Rgb565(rgb);
        auto R = [](uint16_t p) { return p >> 11; };
        auto G = [](uint16_t p) { return (p >> 5) & 63; };
        auto B = [](uint16_t p) { return p & 31; };
        int n = 0;
        // The rectangle is cut to the screen, with right and bottom excluded, so callers may pass
        // edges that lie outside; an empty rectangle counts 0.
        for (int y = std::max(t, 0); y < std::min(b, kH); ++y)
            for (int x = std::max(l, 0); x < std::min(r, kW); ++x) {
                const uint16_t p = Px(x, y);
                n += std::abs(R(p) - R(want)) <= 1 && std::abs(G(p) - G(want)) <= 2 && std::abs(B(p) - B(want)) <= 1;
            }
        return n;
    }
    void MouseAt(int x, int y) {
        g_pWinApp->m_nMouseX = x;
        g_pWinApp->m_nMouseY = y;
    }
    // Pages from 2 up to the inventory's end are one above the array index: Hover(2, 3) points at
    // m_aInven[1][3].
    void Hover(int page, int slot) { g_HoverInfo.Set(page, slot, 11000); }
    // The left frame edge of a box whose text starts at (x, y).
    uint16_t LeftEdge(int x, int y) const { return Px(x + 2 - 14, y + 6); }
    // Pixels of a colour inside a rectangle.
    int Count(uint32_t rgb, int l, int t, int r, int b) const {
        // Like Near but without tolerance, for flat colours such as the frame; blended text pixels
        // would be missed.
        int n = 0;
        for (int y = std::max(t, 0); y < std::min(b, kH); ++y)
            for (int x = std::max(l, 0); x < std::min(r, kW); ++x) n += Px(x, y) == fixture::Rgb565(rgb);
        return n;
    }
    // Draws one frame on black. The id -1 leaves the choice to the hover state, and the final 0
    // asks for the main box, where 1 is the comparison call.
    void Draw(int itemId = -1, int value = 0) {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_ToolTip.SetItem(itemId, value, 0);
        m_device->EndScene();
    }
    void DrawGifts(int32_t pocket) {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        // The box is put near the top left corner, so nearly the whole screen is left for a second
        // box and for the rows below the title.
        g_ToolTip.ShowGiftPocketTip(pocket, 20, 20);
        m_device->EndScene();
    }

    std::unique_ptr<fixture::ScopedTextTables> m_texts;
    jMap m_map;
    std::unique_ptr<jProject> m_project;
    std::unique_ptr<cInputLayer> m_layer;
    // Borrowed: the layer that was global before SetUp.
    cInputLayer* m_savedLayer = nullptr;
};

TEST_F(ItemTips, AnInventoryItemDrawsItsBoxFortyPixelsBelowTheMouse) {
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    MouseAt(300, 200);
    Hover(2, 3);
    Draw();
    EXPECT_EQ(g_ToolTip.m_nBoxX, 300);
    // The mouse's 200 plus 40.
    EXPECT_EQ(g_ToolTip.m_nBoxY, 240);
    EXPECT_EQ(LeftEdge(300, 240), fixture::Rgb565(kGrey)) << "the grey frame at the box's point";
    EXPECT_GT(g_ToolTip.m_nBoxRight, 300);
    // The sword can be compared with worn equipment and has no unmet requirement for this player;
    // the comparison tests depend on both.
    EXPECT_TRUE(g_ToolTip.m_bCompare);
    EXPECT_FALSE(g_ToolTip.m_bCannotUse);
    // The title is scaled text with blended edges, so it is looked for with Near in a band from 10
    // pixels above the box's point to 30 below.
    EXPECT_GT(Near(0x54B1FF, 300, 230, g_ToolTip.m_nBoxRight, 270), 0) << "the title in the plain title colour";
}

// Each guard is set alone on a hover that would otherwise draw, so a missing box can be put down
// to that guard.
TEST_F(ItemTips, NothingIsDrawnWhileAGuardHoldsOrNothingIsHovered) {
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    MouseAt(300, 200);
    struct Case {
        const char* what;
        void (*set)();
        void (*undo)();
    } cases[] = {
        {"display mode", [] { g_MyInfoState.m_nPlayerDisplayMode = 1; }, [] { g_MyInfoState.m_nPlayerDisplayMode = 0; }},
        {"screenshot choice", [] { g_nEventChoiceRow = 0; }, [] { g_nEventChoiceRow = -1; }},
        {"hidden interface", [] { g_bGmHideInterface = 1; }, [] { g_bGmHideInterface = 0; }},
        {"no map", [] { g_pProject->m_pMap = nullptr; }, [] {}},
        {"nothing hovered", [] { g_HoverInfo.Reset(); }, [] {}},
        {"equipment slot 16", [] { g_HoverInfo.Set(0, 16, 11000); }, [] {}},
    };
    for (const Case& c : cases) {
        // Hover and map are put back at the start of each round, because the cases that change
        // them have an empty undo.
        Hover(2, 3);
        m_project->m_pMap = &m_map;
        c.set();
        Draw();
        EXPECT_NE(LeftEdge(300, 240), fixture::Rgb565(kGrey)) << c.what;
        // The whole screen is searched for the title colour, so a box drawn at some other place
        // would be noticed too.
        EXPECT_EQ(Near(0x54B1FF, 0, 0, kW, kH), 0) << c.what;
        c.undo();
    }
    g_MyInfoState.m_aEquip[16].nItemID = 8010001;
    // Slot 15 is drawn and slot 16 is not, so this pair marks where the shown part of the
    // equipment page ends.
    g_HoverInfo.Set(0, 15, 11000);
    g_MyInfoState.m_aEquip[15].nItemID = 8010001;
    Draw();
    EXPECT_EQ(LeftEdge(300, 240), fixture::Rgb565(kGrey)) << "slot 15 of the equipment is shown";
}

// Grades 1 to 5 have a colour each, while 0 and 6 fall back to the plain one. 9510001 keeps the
// plain colour even at grade 3.
TEST_F(ItemTips, GradesColourTheTitleExceptOnSecondDresses) {
    struct Case {
        int32_t id;
        int grade;
        uint32_t colour;
    } cases[] = {
        {8010001, 1, 0x8BC44D}, {8010001, 2, 0x1346DB}, {8010001, 3, 0x8333BF}, {8010001, 4, 0xE85E12},
        {8010001, 5, 0xE91F1F}, {8010001, 0, 0x54B1FF}, {8010001, 6, 0x54B1FF}, {9510001, 3, 0x54B1FF},
    };
    MouseAt(300, 200);
    for (const Case& c : cases) {
        // The record is emptied first, so nothing of the last case's item or grade is carried
        // over.
        g_MyInfoState.m_aInven[1][3] = _ITEM_INFO{};
        g_MyInfoState.m_aInven[1][3].nItemID = c.id;
        // The grade is read from byte 8 of abyState3.
        g_MyInfoState.m_aInven[1][3].abyState3[8] = static_cast<uint8_t>(c.grade);
        Hover(2, 3);
        Draw();
        EXPECT_GT(Near(c.colour, 300, 230, g_ToolTip.m_nBoxRight, 270), 0) << c.id << " grade " << c.grade;
        // For the graded titles the plain colour must also be missing, or a title drawn in both
        // colours would pass.
        if (c.colour != 0x54B1FF)
            EXPECT_EQ(Near(0x54B1FF, 300, 230, g_ToolTip.m_nBoxRight, 270), 0) << c.id << " grade " << c.grade;
    }
}

// An id picks its family by range, and the family order is what AddItemFamilyLines goes by. Order
// 0 means no family, so 5000001 queues nothing.
TEST_F(ItemTips, AnIdOutsideEveryFamilyShowsOnlyTheClosingLines) {
    ItemTipCall call;
    call.item.nItemID = 5000001;
    AddItemFamilyLines(call);
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0) << "no family gives it a title";
    struct Case {
        // Several ids sit at the edge of a range: 9800006 still has order 30 while 9800007 has
        // none, and 7530999 has order 32 while 7530000 has none. Shifting a bound by one in the
        // lookup shows up here.
        int32_t id;
        int order;
    } cases[] = {{7991011, 1}, {17992255, 1}, {8010000, 2}, {7929999, 2}, {6800000, 3}, {8610000, 4},
                 {8699001, 4}, {9510000, 6}, {8510000, 10}, {8800000, 12}, {9220011, 15}, {8910000, 17},
                 {9210000, 20}, {9230000, 21}, {9240000, 20}, {9110000, 23}, {9000099, 25}, {9610001, 29},
                 {9800006, 30}, {7530999, 32}, {7530000, 0}, {9800007, 0}, {0, 0}, {-1, 0}};
    for (const Case& c : cases) EXPECT_EQ(ItemFamilyOrder(c.id), c.order) << c.id;
}

// The sword belongs in weapon slot 0, so the axe worn there is its counterpart.
TEST_F(ItemTips, HoldingTheCompareKeyAddsTheWornItemInARedBoxBeside) {
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    g_MyInfoState.m_aEquip[0].nItemID = 8010002;
    MouseAt(300, 200);
    Hover(2, 3);
    Draw();
    // 0 is the value after a reset and means no comparison was asked for; a refused comparison
    // gives -1 instead.
    EXPECT_EQ(g_ToolTip.m_nCompareX, 0) << "no comparison without the key";
    // Action 11 is marked as held without a key press, as this layer has no keyboard.
    m_layer->m_abActionHeld[11] = 1;
    Draw();
    // The second box starts 18 pixels right of the first and on the same height, 240.
    EXPECT_EQ(g_ToolTip.m_nCompareX, g_ToolTip.m_nBoxRight + 18);
    EXPECT_EQ(g_ToolTip.m_nCompareY, 240);
    EXPECT_EQ(LeftEdge(g_ToolTip.m_nCompareX, g_ToolTip.m_nCompareY), fixture::Rgb565(kRed));
    EXPECT_EQ(LeftEdge(300, 240), fixture::Rgb565(kGrey));
}

TEST_F(ItemTips, SomeItemsAndSlotsOutsideTheEquipmentPageAreNeverCompared) {
    m_layer->m_abActionHeld[11] = 1;
    MouseAt(300, 200);
    // Rods of 8090011-8090020 are never compared.
    g_MyInfoState.m_aInven[1][3].nItemID = 8090012;
    g_MyInfoState.m_aEquip[0].nItemID = 8010002;
    Hover(2, 3);
    Draw();
    // With the key held a comparison is tried and turned down, which leaves -1 here and no red
    // pixel on the screen.
    EXPECT_EQ(g_ToolTip.m_nCompareX, -1);
    EXPECT_EQ(Count(0xC80000, 0, 0, kW, kH), 0);
    // An item whose slot lookup says -1 (7510001-7519998 without a record) shows no second box.
    ItemTipCall call;
    // A false result means no worn counterpart. For 7510005 the equipment slot lookup returns -1,
    // so there is no slot to take an item from.
    EXPECT_FALSE(FillCompareRecord(call, 7510005));
    EXPECT_EQ(g_ItemManager.GetEquipSlot(7510005), -1);
    // An empty weapon slot compares with slot 21.
    g_MyInfoState.m_aEquip[0].nItemID = 0;
    g_MyInfoState.m_aEquip[21].nItemID = 8010003;
    // Slot 21 is only the fallback. It answers while slot 0 is empty; once the axe is back in slot
    // 0 the axe is chosen, although slot 21 is still filled.
    ASSERT_TRUE(FillCompareRecord(call, 8010001));
    EXPECT_EQ(call.item.nItemID, 8010003);
    g_MyInfoState.m_aEquip[0].nItemID = 8010002;
    ASSERT_TRUE(FillCompareRecord(call, 8010001));
    EXPECT_EQ(call.item.nItemID, 8010002);
    // A call made while the main box showed an unmet requirement draws nothing.
    g_ToolTip.m_bCannotUse = true;
    g_ToolTip.SetItem(8010001, 0, 1);
    EXPECT_EQ(g_ToolTip.m_nCompareX, -1);
}

// The account grade and the debug switch are both on for the first draw. Turning off the switch
// alone removes the pink line, so the grade by itself is not enough.
TEST_F(ItemTips, TheDebugLineNamesTheItemForAGameMaster) {
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    MouseAt(300, 200);
    Hover(2, 3);
    g_nAccountGrade = 1;
    g_bGMDebugView = true;
    Draw();
    EXPECT_GT(Near(0xFF69B4, 300, 240, g_ToolTip.m_nBoxRight, kH), 0);
    g_bGMDebugView = false;
    Draw();
    EXPECT_EQ(Near(0xFF69B4, 0, 0, kW, kH), 0);
}

// ---- record sources ----

TEST_F(ItemTips, PagesNameTheirRecords) {
    g_MyInfoState.m_aInven[1][4].nItemID = 8010001;
    g_InspectedItems.aInven[1][4].nItemID = 8010002;
    g_MyInfoState.m_aStorage[1][5].nItemID = 8110001;
    g_aSecondStorage[1][5].nItemID = 8800001;
    g_MyInfoState.m_aEquip[10].nItemID = 8010003;
    g_InspectedItems.aEquip[10].nItemID = 8010001;
    // A date of 5 that must not come through: for inspected equipment the record takes nEquipTime,
    // 777, instead.
    g_InspectedItems.aEquip[10].nDate = 5;
    g_InspectedItems.nEquipTime = 777;
    struct Case {
        const char* what;
        int page, slot;
        bool inspect, second;
        int32_t id, date;
    } cases[] = {
        {"own page 2", 2, 4, false, false, 8010001, 0},
        {"inspected page 2", 2, 4, true, false, 8010002, 0},
        {"first storage", 7, 5, false, false, 8110001, 0},
        {"second storage", 7, 5, false, true, 8800001, 0},
        {"own equipment", 0, 10, false, false, 8010003, 0},
        {"inspected equipment takes the kept time", 0, 10, true, false, 8010001, 777},
        {"a slot past the page", 2, 72, false, false, 0, 0},
        {"a storage slot past the page", 6, 40, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The last case sets both flags to false, so the loop leaves them off for the tests that
        // follow.
        g_bInspectInventory = c.inspect;
        g_bSecondStorage = c.second;
        Hover(c.page, c.slot);
        ItemTipCall call;
        // A slot past its page still returns true, with an empty record: the source was found but
        // holds nothing. False is kept for cases that end the tooltip.
        EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0)) << c.what;
        EXPECT_EQ(call.item.nItemID, c.id) << c.what;
        EXPECT_EQ(call.item.nDate, c.date) << c.what;
    }
}

// With window 71327 up, equipment slot 10 is read from g_ViewedEquip2. When static 36059 shows,
// the record stays empty and does not fall back to the player's own item, which is why both sets
// are filled.
TEST_F(ItemTips, TheMessengerWindowNamesItsEquipmentSetUnlessItsStaticShows) {
    g_MyInfoState.m_aEquip[10].nItemID = 8010003;
    g_ViewedEquip2.aSlot[10].nItemId = 8010002;
    CGUIDialog* info = MakeDialog(71327, 10, 10, 300, 300);
    info->SetVisible(true);
    ASSERT_TRUE(info->AddStatic(36059, 5, 5, nullptr, 0, false));
    info->GetStatic(36059)->SetVisible(false);
    Hover(0, 10);
    ItemTipCall call;
    EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8010002) << "the window's set, not the own equipment";
    info->GetStatic(36059)->SetVisible(true);
    // A fresh call, so the id of the first fill cannot be mistaken for the result of this one.
    call = ItemTipCall();
    FillHoveredItemRecord(call, -1, 0);
    EXPECT_EQ(call.item.nItemID, 0);
    // This set is global and not part of ResetTipState, so it is emptied by hand.
    g_ViewedEquip2.Reset();
}

// Pages 27 and 29 read g_QuestReward and page 28 reads g_QuestItemReward. The two are filled at
// different slots, 1 and 2, so reading the wrong table gives 0. A hovered skill, here 1001, leaves
// the item record empty, as both tips would want the same mouse position.
TEST_F(ItemTips, RewardSlotsNameTheirTablesItemsWhileNoSkillIsHovered) {
    ResetQuestReward();
    ResetQuestItemReward();
    g_QuestReward[1] = {8010001, 0, 1};
    g_QuestItemReward[2] = {8110001, 0, 1};
    struct Case {
        int page, slot, skill;
        int32_t id;
    } cases[] = {{27, 1, -1, 8010001}, {29, 1, -1, 8010001}, {28, 2, -1, 8110001}, {28, 1, -1, 0},
                 {27, 4, -1, 0},       {27, 1, 1001, 0}};
    for (const Case& c : cases) {
        g_HoverInfo.Set(c.page, c.slot, 0);
        g_nHoverSkillId = c.skill;
        ItemTipCall call;
        EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
        EXPECT_EQ(call.item.nItemID, c.id) << c.page << " " << c.slot << " " << c.skill;
    }
    g_nHoverSkillId = -1;
    // The reward tables are global and would otherwise still name these items in a later test.
    ResetQuestReward();
    ResetQuestItemReward();
}

// Page 10 with row 0 finds the one listed item. A row after the end, row -1, and page 11, whose
// list does not exist here, each give an empty record and still return true.
TEST_F(ItemTips, PersonalShopRowsGiveTheirRecords) {
    CGUIDialog* stall = MakeDialog(15000, 10, 10, 300, 300);
    CGUIListBoxPShop* list = nullptr;
    ASSERT_TRUE(stall->AddListBoxPShop(15004, 0, 0, 140, 34, 4, true, &list));
    PShopItemInfo info;
    info.nItemID = 8110001;
    info.sQuantity = 4;
    std::memcpy(info.szName, "Maker", 5);
    list->AddItem(1, 2, 100, 0, 4, &info);
    struct Case {
        int page, row;
        int32_t id;
    } cases[] = {{10, 0, 8110001}, {10, 1, 0}, {11, 0, 0}, {10, -1, 0}};
    for (const Case& c : cases) {
        g_HoverInfo.Set(c.page, c.row, 15000);
        ItemTipCall call;
        EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
        EXPECT_EQ(call.item.nItemID, c.id) << c.page << " row " << c.row;
        if (c.id) {
            EXPECT_EQ(call.item.sCount, 4);
            // The maker's name lies 152 bytes into the item record, the place from which the
            // closing lines read it.
            EXPECT_STREQ(reinterpret_cast<const char*>(&call.item) + 152, "Maker");
        }
    }
}

// On page 24 the id passed to the call wins over the one in g_HoverInfo, and its value becomes
// nDate, here 3600. Page 23 also marks the record as a shop product, which is what later lets the
// price line appear.
TEST_F(ItemTips, CashShopPagesTakeTheirIdsFromTheCall) {
    std::unique_ptr<CGUIDialog> purchase;
    ItemTipCall call;
    g_HoverInfo.Set(24, 0, 0);
    g_HoverInfo.nItemID = 8010002;
    ASSERT_TRUE(FillHoveredItemRecord(call, 8010001, 3600));
    EXPECT_EQ(call.item.nItemID, 8010001) << "the purchase dialog hidden: the call's id";
    EXPECT_EQ(call.item.nDate, 3600);
    g_HoverInfo.Set(23, 2, 0);
    ASSERT_TRUE(FillHoveredItemRecord(call, 8110001, 0));
    EXPECT_EQ(call.item.nItemID, 8110001);
    EXPECT_TRUE(call.bCashProduct);
}

// A grid index is used to read an array, so its bound decides between an empty record and no
// tooltip at all. Index 0 is inside and empty: true with id 0. Index 12 is one past the last
// entry, 11: false.
TEST_F(ItemTips, ListIndexesOutsideTheirArraysEndTheTooltip) {
    CGUIDialog* trade = MakeDialog(25000, 10, 10, 300, 300);
    ASSERT_TRUE(trade->AddInvenListBox(25005, 0, 0, 37, 37, 4, 3));
    auto* grid = trade->GetInvenListBox(25005);
    ASSERT_NE(grid, nullptr);
    g_MyInfoState.m_aItemListA[11].nItemID = 8010001;
    struct Case {
        int index;
        bool drawn;
        int32_t id;
    } cases[] = {{11, true, 8010001}, {12, false, 0}, {0, true, 0}};
    for (const Case& c : cases) {
        grid->m_nMouseOver = c.index;
        ItemTipCall call;
        EXPECT_EQ(FillHoveredItemRecord(call, -1, 0), c.drawn) << c.index;
        EXPECT_EQ(call.item.nItemID, c.id) << c.index;
    }
    // The trade grid must stop reporting a cell, or it could answer in place of the beauty
    // window's list.
    grid->m_nMouseOver = -1;
    CGUIDialog* beauty = MakeDialog(71605, 10, 10, 300, 300);
    beauty->SetVisible(true);
    ASSERT_TRUE(beauty->AddInvenListBox(71612, 0, 0, 37, 37, 4, 6));
    // 199 is the last entry of m_aItem200, and 200 the first index that must be refused.
    g_MyInfoState.m_aItem200[199].nItemID = 8800002;
    beauty->GetInvenListBox(71612)->m_nMouseOver = 199;
    ItemTipCall call;
    EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8800002);
    beauty->GetInvenListBox(71612)->m_nMouseOver = 200;
    EXPECT_FALSE(FillHoveredItemRecord(call, -1, 0)) << "rows past 199 draw nothing";
}

// The preview joins two sources: the id comes from the slot under the mouse, the count from the
// inventory stack that the material slot points at. That slot holds page 2, cell 4, which is
// m_aInven[1][4] with 7 pieces.
TEST_F(ItemTips, TheOptionPreviewsSlotsShowTheMaterialUnderTheirOption) {
    CGUIDialog* panel = MakeDialog(800000, 10, 10, 300, 300);
    panel->SetVisible(true);
    ASSERT_TRUE(panel->AddSlot(800001, 0, 0, 0, 34, 34, true));
    ASSERT_TRUE(panel->AddSlot(800003, 40, 0, 0, 34, 34, true));
    panel->GetSlot(800001)->SetSlot(8610001, 2, 4);
    // The option slot has an id but no inventory place, so -1 stands for both page and cell.
    panel->GetSlot(800003)->SetSlot(8610003, -1, -1);
    g_MyInfoState.m_aInven[1][4].nItemID = 8610001;
    g_MyInfoState.m_aInven[1][4].sCount = 7;
    g_pControlMouseOver = panel->GetSlot(800003);
    struct Case {
        int32_t tool, id;
        int16_t count;
    } cases[] = {{8849020, 8610003, 7}, {8849021, 8610003, 7}, {8849019, 8610003, 0}, {8849018, 0, 0}};
    // For 8849019 the cell is looked up on page 1, m_aInven[0][4], which is empty, so the count is
    // 0 though the id is given. Tool 8849018 has no preview, so even the id stays 0.
    for (const Case& c : cases) {
        g_nProductToolID = c.tool;
        Hover(100, 0);
        ItemTipCall call;
        FillHoveredItemRecord(call, -1, 0);
        EXPECT_EQ(call.item.nItemID, c.id) << c.tool;
        EXPECT_EQ(call.item.sCount, c.count) << c.tool << ": page 1 for 8849019, else page 2";
    }
    // The pointer refers to a slot of this test's dialog, so it is cleared before the dialog goes
    // away.
    g_pControlMouseOver = nullptr;
    g_nProductToolID = 0;
}

// On page 1000 several windows are asked in turn, and a later hit overwrites an earlier one. The
// list stays under the mouse while the slot is switched on, so the second answer shows the order
// and not just the slot. Slot 73940 has no item of its own here: its id is fixed in the tooltip
// code.
TEST_F(ItemTips, OnTheEventPagesTheLastListOrSlotUnderTheMouseWins) {
    CGUIDialog* ranking = MakeDialog(71624, 10, 10, 300, 300);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(ranking->AddListBoxMCol(71632, 0, 0, 100, 34, 4, &list));
    RankRewardEntry reward;
    reward.nItemID = 8010001;
    list->AddList4Item(-1, reward);
    CGUIDialog* events = MakeDialog(73001, 400, 10, 300, 300);
    ASSERT_TRUE(events->AddSlot(73940, 0, 0, 0, 32, 32, false));
    g_HoverInfo.Set(1000, 0, 0);
    list->m_nMouseOver = 0;
    ItemTipCall call;
    ASSERT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8010001) << "the ranking list alone";
    events->GetSlot(73940)->m_bMouseOver = true;
    ASSERT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8890626) << "the event slot after it wins";
}

// The auction list is found by its own hovered row and needs no page beforehand; the fill then
// writes page 999 into g_HoverInfo itself.
TEST_F(ItemTips, AnAuctionRowIsShownAsPage999) {
    CGUIDialog* sell = MakeDialog(70712, 10, 10, 300, 300);
    CGUIListBoxMCol* list = nullptr;
    ASSERT_TRUE(sell->AddListBoxMCol(70720, 0, 0, 100, 34, 4, &list));
    AuctionSaleEntry row;
    row.nItemID = 8110001;
    row.sCount = 3;
    list->AddList2Item(-1, row);
    list->m_nMouseOver = 0;
    ItemTipCall call;
    ASSERT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8110001);
    EXPECT_EQ(call.item.sCount, 3);
    EXPECT_EQ(g_HoverInfo.nKind, 999);
    // While the message dialog is up the row shows nothing.
    g_HoverInfo.Reset();
    MakeDialog(33000, 0, 0, 10, 10)->SetVisible(true);
    ASSERT_TRUE(FillHoveredItemRecord(call, -1, 0));
    // The same call is used again, so id 0 also shows that the fill clears the record it gave
    // before.
    EXPECT_EQ(call.item.nItemID, 0);
}

// Row 0 gives its item. Row 1 holds 9800006, which is passed over, and row 2 equals the entry
// count and so lies past the list. In both of these nothing else names an item, so the fill
// returns false.
TEST_F(ItemTips, TheDeliveryListsGiftEntryIsNotShown) {
    g_nDeliveryEntryCount = 2;
    g_aDeliveryEntries[0].item.nItemID = 8010001;
    g_aDeliveryEntries[1].item.nItemID = 9800006;
    ItemTipCall call;
    g_HoverDeliveryRow = 0;
    EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8010001);
    g_HoverDeliveryRow = 1;
    EXPECT_FALSE(FillHoveredItemRecord(call, -1, 0)) << "nothing else gave a record";
    g_HoverDeliveryRow = 2;
    EXPECT_FALSE(FillHoveredItemRecord(call, -1, 0)) << "a row past the list";
}

// Button 71381 belongs to entry 3, and opening the popup stores that index in
// g_anItemPopupEntry[0]. The tooltip later goes through the index to the stage's list, so the
// popup holds no copy of the item.
TEST_F(ItemTips, TheLetterItemPopupShowsTheEntryItOpenedOn) {
    // The received list's fourth entry holds an item; its row button opens the popup on it.
    _ITEM_INFO r;
    r.nItemID = 8010002;
    for (auto& e : g_MyStage.m_aItemListA) e = StageItemListEntry{};
    // The entry keeps its item as raw bytes, so the record is copied in whole.
    std::memcpy(g_MyStage.m_aItemListA[3].abItem, &r, sizeof r);
    CGUIDialog* shout = MakeDialog(71356, 10, 10, 300, 300);
    CGUIDialog* rows = MakeDialog(71300, 10, 10, 300, 300);
    ASSERT_TRUE(rows->AddButton(71381, 0, 0, nullptr, 0, true));
    ShowItemReceivePopup(rows->GetButton(71381), 71381);
    ASSERT_TRUE(shout->IsVisible());
    ASSERT_EQ(g_anItemPopupEntry[0], 3);
    shout->GetSlot(71357)->m_bMouseOver = true;
    // This flag tells the fill which of the popup slots the mouse is on; the slot's own
    // m_bMouseOver is what the gate needs.
    g_SpecialSlotReportFlags[kReportSecondShoutFirst] = 1;
    ItemTipCall call;
    EXPECT_TRUE(FillHoveredItemRecord(call, -1, 0));
    EXPECT_EQ(call.item.nItemID, 8010002);
    EXPECT_TRUE(ItemTipHoverGate()) << "the slot under the mouse lets the tooltip through";
    // An index outside the list gives no record.
    for (int16_t outside : {int16_t{40}, int16_t{-1}}) {
        g_anItemPopupEntry[0] = outside;
        ItemTipCall past;
        EXPECT_TRUE(FillHoveredItemRecord(past, -1, 0));
        EXPECT_EQ(past.item.nItemID, 0) << outside;
    }
    g_anItemPopupEntry[0] = 0;
    // The list belongs to the global stage, so the entry is removed again.
    for (auto& e : g_MyStage.m_aItemListA) e = StageItemListEntry{};
}

// Of the rows tried, only row 0 keeps the gate closed. Row -1, which means no row, opens it as row
// 3 does, so the gate alone does not prove that an item is hovered.
TEST_F(ItemTips, ExchangeListsOffTheirFirstRowOpenTheGate) {
    EXPECT_FALSE(ItemTipHoverGate()) << "nothing under the mouse";
    CGUIDialog* d = MakeDialog(70366, 10, 10, 300, 300);
    ASSERT_TRUE(d->AddInvenListBox(70374, 0, 0, 37, 37, 4, 3));
    auto* list = d->GetInvenListBox(70374);
    struct Case {
        int row;
        bool open;
    } cases[] = {{-1, true}, {0, false}, {3, true}};
    for (const Case& c : cases) {
        list->m_nMouseOver = c.row;
        EXPECT_EQ(ItemTipHoverGate(), c.open) << c.row;
    }
}

// Leaving resets the hover and the slot flags. The delivery row is cleared only if the delivery
// list had raised its flag, so another control losing the mouse does not wipe it.
TEST_F(ItemTips, LeavingAControlClearsTheHoverAndTheReportFlags) {
    CGUIDialog* d = MakeDialog(12345, 10, 10, 100, 100);
    ASSERT_TRUE(d->AddSlot(12346, 0, 0, 0, 32, 32, false));
    CGUIControl* slot = d->GetSlot(12346);
    Hover(2, 5);
    g_HoverDeliveryRow = 4;
    g_SpecialSlotReportFlags[kReportShoutSlot] = 1;
    slot->OnMouseLeave();
    EXPECT_EQ(g_HoverInfo.nKind, -1);
    EXPECT_EQ(g_HoverInfo.nIndex, -1);
    EXPECT_EQ(g_SpecialSlotReportFlags[kReportShoutSlot], 0);
    EXPECT_EQ(g_HoverDeliveryRow, 4) << "the row stays without the delivery list's flag";
    g_SpecialSlotReportFlags[kReportDeliveryList] = 1;
    slot->OnMouseLeave();
    EXPECT_EQ(g_HoverDeliveryRow, -1);
    EXPECT_EQ(g_SpecialSlotReportFlags[kReportDeliveryList], 0);
}

// ---- closing lines ----

TEST_F(ItemTips, TheSellPriceIsAFifthInSinglePrecision) {
    struct Case {
        uint32_t price;
        int32_t sell;
        const char* line;
    } cases[] = {
        {1000000000u, 200000002, "Sell 200,000,002"},
        {67108864u, 13421773, "Sell 13,421,773"},
        {99u, 19, "Sell 19"},
        {6172835u, 1234567, "Sell 1,234,567"},
        {0u, 0, "Sell 0"},
    };
    // Dialog 27000 is the shop whose visibility decides whether a sell price is shown.
    CGUIDialog* shop = MakeDialog(27000, 10, 10, 300, 300);
    shop->SetVisible(true);
    for (const Case& c : cases) {
        EXPECT_EQ(ItemSellPrice(c.price), c.sell) << c.price;
        ItemTipCall call;
        call.item.nItemID = 8010001;
        call.nSellPrice = ItemSellPrice(c.price);
        AddItemClosingLines(call);
        EXPECT_TRUE(HasLine(QueuedLines(), c.line, kTipYellow)) << c.price;
        // The queue would otherwise carry this price into the next case, where HasLine could find
        // the wrong one.
        DropQueue();
    }
    // With the shop closed no price is shown.
    shop->SetVisible(false);
    ItemTipCall call;
    call.item.nItemID = 8010001;
    call.nSellPrice = 19;
    AddItemClosingLines(call);
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0);
}

// Seconds are split into days, hours and minutes, and parts that are zero are left out. 90061 is
// 86400 + 3600 + 60 + 1, so "1d1h1m" with the last second dropped; 259320 is three days and 120
// seconds, so "3d2m". Under a minute nothing remains but the label. Pages 23 and 26 leave out the
// bound notice.
TEST_F(ItemTips, RemainingTimeShowsDaysHoursAndMinutes) {
    struct Case {
        int32_t seconds;
        int page;
        const char* value;
        bool bound;
    } cases[] = {
        {90061, 2, "1d1h1m", true},
        {59, 2, "", true},
        {3600 * 5, 2, "5h", true},
        {86400 * 3 + 120, 23, "3d2m", false},
        {60, 26, "1m", false},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = 8010001;
        // With byte 38 of the record set, nDate counts as a length of time. The expiry test leaves
        // it at 0 and gets a date in the inventory.
        reinterpret_cast<uint8_t*>(&call.item)[38] = 1;
        call.item.nDate = c.seconds;
        g_HoverInfo.Set(c.page, 0, 0);
        AddItemClosingLines(call);
        // The label, then the value (an empty value queues nothing), then the bound notice.
        std::vector<QueuedLine> entries;
        // Reads the raw entries, because QueuedLines would join label and value if they share a
        // row, and here they are checked apart.
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            entries.push_back({e.pItem ? e.pItem->m_strText : std::string(), e.colour});
        }
        ASSERT_FALSE(entries.empty()) << c.seconds;
        EXPECT_EQ(entries[0].text, "Left ") << c.seconds;
        EXPECT_EQ(entries[0].colour, kTipYellow);
        // With no value queued, the second entry may already be the bound notice, which must not
        // be taken for the time.
        const std::string value = entries.size() > 1 && entries[1].text != "Bound" ? entries[1].text : "";
        EXPECT_EQ(value, c.value) << c.seconds;
        EXPECT_EQ(HasLine(entries, "Bound", kTipRed), c.bound) << c.seconds;
        DropQueue();
    }
}

// The name is player text in a line that understands colour tags, so its opening brace becomes a
// parenthesis and the tag is printed instead of obeyed. For 8871611 and 8871621 the name is masked
// after two letters: five letters give two and three stars, and a name of two letters is left as
// it is.
TEST_F(ItemTips, MakerNamesArePlainTextAndAccountNamesAreMasked) {
    struct Case {
        int32_t id;
        const char* maker;
        const char* line;
    } cases[] = {
        {8010001, "{0xFF0000}Bob", "By (0xFF0000}Bob"},
        {8871611, "alice", "By al***"},
        {8871621, "ab", "By ab"},
        {8010001, "Zed", "By Zed"},
    };
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        // The name field starts at byte 152; the copy leaves out the terminator and relies on the
        // bytes after it being zero in the fresh record.
        std::memcpy(reinterpret_cast<uint8_t*>(&call.item) + 152, c.maker, std::strlen(c.maker));
        AddItemClosingLines(call);
        EXPECT_TRUE(HasLine(QueuedLines(), c.line, kTipWhite)) << c.maker;
        DropQueue();
    }
}

// anState10 holds an option id followed by its value. Id 1200005 finds the row added here, whose
// row and column of 1 give "Atk" and "+", so with 7 the line reads "Atk+7".
TEST_F(ItemTips, SocketAndLinkedItemLines) {
    g_SocketTable.Clear();
    SocketRow row;
    row.a = 1200005;
    row.b = 1;
    row.c = 1;
    g_SocketTable.Append(row);
    ItemTipCall call;
    call.item.nItemID = 8010001;
    call.item.anState10[0] = 1200005;
    call.item.anState10[1] = 7;
    const int32_t quality = 120;
    // The quality is at byte 136 and the linked item's id at byte 176. The copies avoid reading
    // the record through a pointer of another type.
    std::memcpy(reinterpret_cast<uint8_t*>(&call.item) + 136, &quality, 4);
    const int32_t linked = 8110001;
    std::memcpy(reinterpret_cast<uint8_t*>(&call.item) + 176, &linked, 4);
    AddItemClosingLines(call);
    const std::vector<QueuedLine> lines = QueuedLines();
    EXPECT_TRUE(HasLine(lines, "Socket : Atk+7", kTipYellow));
    EXPECT_TRUE(HasLine(lines, "With : Robe", kTipWhite));
    // Filling the closing lines also sets this flag, so they have to run before the box chooses
    // its frame.
    EXPECT_TRUE(call.bExcessQuality) << "a quality above 100 takes the gold frame";
    DropQueue();
    // The socket table is global, and its row would change the results of the option-name test.
    g_SocketTable.Clear();
}

// Both products list at 1100, and the restrict kind makes the difference. Kind 0 takes ten
// elevenths first: 1100 becomes 1000, and a fifth of that is 200. Kind 2, the axe's class code,
// takes the fifth of the full price, 220.
TEST_F(ItemTips, TheCashPriceTakesAFifthOfTheListPriceOrOfItsTenElevenths) {
    // The stage's own shop, its first two list rows and its open flag put back afterwards.
    CashShop* shop = GetCashShop();
    ASSERT_NE(shop, nullptr);
    // Rows 0 and 1 of list 1111 belong to the stage's shop and are overwritten in place, so copies
    // are kept to put back.
    _CASHSHOP_ITEM* rows = shop->m_LookupLists.List(1111);
    ASSERT_NE(rows, nullptr);
    const _CASHSHOP_ITEM saved[2] = {rows[0], rows[1]};
    const uint8_t savedActive = shop->m_bActive;
    shop->m_bActive = 1;
    rows[0].nItemID = 8010001;
    rows[0].nListPrice = 1100;
    rows[0].bySale = 1;
    rows[1].nItemID = 8010002;
    rows[1].nListPrice = 1100;
    rows[1].bySale = 1;
    struct Case {
        int32_t id;
        const char* line;
    } cases[] = {{8010001, "Cash 200"}, {8010002, "Cash 220"}};
    g_HoverInfo.Set(23, 0, 0);
    for (const Case& c : cases) {
        EXPECT_EQ(g_ItemManager.GetRestrictKind(c.id), c.id == 8010002 ? 2 : 0);
        ItemTipCall call;
        call.item.nItemID = c.id;
        call.bCashProduct = true;
        call.bCashShopOpen = true;
        AddItemClosingLines(call);
        const std::vector<QueuedLine> lines = QueuedLines();
        EXPECT_TRUE(HasLine(lines, c.line, kTipYellow)) << c.id;
        EXPECT_FALSE(HasText(lines, "Bound")) << "no trade notice on a cash-shop page";
        DropQueue();
        // Outside the shop's product list no price line.
        call.bCashProduct = false;
        AddItemClosingLines(call);
        EXPECT_FALSE(HasLine(QueuedLines(), c.line, kTipYellow)) << c.id;
        DropQueue();
    }
    rows[0] = saved[0];
    rows[1] = saved[1];
    shop->m_bActive = savedActive;
}

// The same nDate is shown in two ways. In the inventory it is a calendar date; on page 26, or with
// the cash shop open, it is a time left. Item 9232112 gets neither.
TEST_F(ItemTips, AnExpiryIsADateInTheInventoryAndATimeLeftInTheShop) {
    struct Case {
        const char* what;
        int32_t id;
        int page;
        bool shopOpen;
        bool date, left;
    } cases[] = {
        {"inventory", 8010001, 2, false, true, false},
        {"cash-shop page 26", 8010001, 26, false, false, true},
        {"the shop open", 8010001, 2, true, false, true},
        {"9232112 shows no date", 9232112, 2, false, false, false},
    };
    const int32_t when = 1700000000;
    // The expected date uses the same local conversion as the client, so the result does not
    // depend on the machine's time zone. The pattern pads no numbers: five minutes past nine ends
    // in "9:5".
    const plat::clock::LocalTime t = plat::clock::ToLocal(when);
    const std::string date = std::to_string(t.month) + "/" + std::to_string(t.day) + " " + std::to_string(t.hour) +
                             ":" + std::to_string(t.minute);
    for (const Case& c : cases) {
        ItemTipCall call;
        call.item.nItemID = c.id;
        call.item.nDate = when;
        call.bCashShopOpen = c.shopOpen;
        g_HoverInfo.Set(c.page, 0, 0);
        AddItemClosingLines(call);
        const std::vector<QueuedLine> lines = QueuedLines();
        EXPECT_EQ(HasLine(lines, date, kTipYellow), c.date) << c.what;
        // Only the label at the start is compared, as the time after it is not the point of this
        // case.
        EXPECT_EQ(!lines.empty() && lines[0].text.rfind("Left ", 0) == 0, c.left) << c.what;
        DropQueue();
    }
}

// The same locked item reads "Locked" in the inventory and "NoSell" once the shop is shown.
// 8871611 and 7830031 are recognised by id, without a record in this test's item file, and their
// notices come in two different reds.
TEST_F(ItemTips, TradeKindsShowTheirNotices) {
    CGUIDialog* shop = MakeDialog(27000, 10, 10, 300, 300);
    struct Case {
        const char* what;
        int32_t id;
        bool shopShown;
        const char* line;
        uint32_t colour;
    } cases[] = {
        {"notice kind", 8010011, false, "Notice", kTipYellow},
        {"locked kind", 8010017, false, "Locked", kTipYellow},
        {"locked kind at a shop", 8010017, true, "NoSell", 0xFFFF3C3Cu},
        {"a listed id at a shop", 8871611, true, "NoSell", 0xFFFF3C3Cu},
        {"7830031 instead of its price", 7830031, true, "NoSell", kTipRed},
    };
    for (const Case& c : cases) {
        // Set for each case, because the dialog lasts through the whole loop and visibility is the
        // condition that is tested.
        shop->SetVisible(c.shopShown);
        ItemTipCall call;
        call.item.nItemID = c.id;
        g_HoverInfo.Set(2, 0, 0);
        AddItemClosingLines(call);
        EXPECT_TRUE(HasLine(QueuedLines(), c.line, c.colour)) << c.what;
        DropQueue();
    }
}

// Each case builds the least that one kind of window needs to open the gate. The lambdas capture
// nothing, so they fit a plain function pointer and get the test as an argument.
TEST_F(ItemTips, TheGateOpensForEachKindOfWindowThatNamesAnItem) {
    struct Case {
        const char* what;
        void (*build)(ItemTips&);
    } cases[] = {
        {"event window item button", [](ItemTips& t) {
             ASSERT_TRUE(g_Dialog24100.AddStatic(24220, 0, 0, nullptr, 0, true));
             CGUIDialog* d = t.MakeDialog(15300, 0, 0, 50, 50);
             ASSERT_TRUE(d->AddSlot(15354, 0, 0, 0, 32, 32, false));
             g_pControlMouseOver = d->GetSlot(15354);
         }},
        {"NPC reward slot", [](ItemTips& t) {
             CGUIDialog* d = t.MakeDialog(40000, 0, 0, 50, 50);
             d->SetVisible(true);
             ASSERT_TRUE(d->AddSlot(433, 0, 0, 0, 32, 32, false));
             d->GetSlot(433)->m_bMouseOver = true;
         }},
        {"auction sell slot", [](ItemTips& t) {
             CGUIDialog* d = t.MakeDialog(70712, 0, 0, 50, 50);
             ASSERT_TRUE(d->AddSlot(70721, 0, 0, 0, 32, 32, false));
             d->GetSlot(70721)->m_bMouseOver = true;
         }},
        {"castle-war slot", [](ItemTips& t) {
             CGUIDialog* d = t.MakeDialog(71987, 0, 0, 50, 50);
             ASSERT_TRUE(d->AddSlot(71995, 0, 0, 0, 32, 32, false));
             d->GetSlot(71995)->m_bMouseOver = true;
         }},
    };
    for (const Case& c : cases) {
        // Everything from the last case is removed, and the check before build shows that the gate
        // really was closed, so only the new window can have opened it.
        g_GUIManager.m_Dialogs.RemoveAll();
        g_pControlMouseOver = nullptr;
        EXPECT_FALSE(ItemTipHoverGate()) << c.what << ": before";
        c.build(*this);
        EXPECT_TRUE(ItemTipHoverGate()) << c.what;
    }
    // g_Dialog24100 is a global dialog that outlives the test, so the static added to it is taken
    // out by hand.
    g_Dialog24100.RemoveControl(24220);
    g_pControlMouseOver = nullptr;
}

// ---- option texts ----

TEST_F(ItemTips, SocketOptionNamesAndKindLists) {
    g_SocketTable.Clear();
    // The row and column numbers choose the texts: the row gives the name and the column the sign
    // after it. The flags mark the kinds of item that an option fits.
    auto add = [](int32_t id, int rowNo, int column, std::initializer_list<int> flags) {
        SocketRow r;
        r.a = id;
        r.b = rowNo;
        r.c = column;
        for (int f : flags) r.flags[f] = true;
        g_SocketTable.Append(r);
    };
    add(1, 1, 1, {});
    add(2, 5, 3, {0, 2});
    add(3, 4, 11, {});
    // Id 1 has a name and "+", which appears only when the suffix is asked for. Id 2 has column 3
    // and gives "%", and its row has no text here, so without the suffix nothing is left. Id 9 is
    // not in the table and gives "NonData" either way.
    struct Case {
        int32_t id;
        bool suffix;
        const char16_t* name;
    } cases[] = {{1, false, u"Atk"}, {1, true, u"Atk+"}, {2, true, u"%"}, {2, false, u""},
                 {3, true, u"+"},    {9, false, u"NonData"}, {9, true, u"NonData"}};
    for (const Case& c : cases) EXPECT_EQ(GetSocketOptionName(c.id, c.suffix), c.name) << c.id << c.suffix;
    // An option without flags and an unknown id both give an empty list.
    EXPECT_EQ(GetSocketKindList(1), u"");
    EXPECT_EQ(GetSocketKindList(9), u"");
    // Kind texts the table lacks show its placeholder: two of them with one separator between.
    const std::u16string two = GetSocketKindList(2);
    // Flags 0 and 2 name two kinds, so there is one comma between them and none at the end; the
    // skipped flag 1 must not leave a separator.
    EXPECT_EQ(std::count(two.begin(), two.end(), u','), 1);
    EXPECT_NE(two.back(), u',');
    g_SocketTable.Clear();
    EXPECT_EQ(GetWeaponAccKindList(7410001), u"");
}

// ---- set and gift-pocket boxes ----

TEST_F(ItemTips, TheSetBoxMarksWornPiecesAndEarnedBonuses) {
    // Set 7 has three pieces and three text rows: the title at count 0 and the bonuses for 2 and 3
    // pieces. Two pieces are worn, so the first bonus is earned and the second is not, and all
    // four line colours appear in one drawing.
    fixture::ScopedTooltipTables tables({{7, 0, 8010001}, {7, 1, 8110001}, {7, 2, 9510001}},
                                        {{7, 0, 0, 0, "Trio"}, {7, 2, 1, 5, ""}, {7, 3, 1, 9, ""}}, {});
    ASSERT_TRUE(tables.Loaded());
    g_MyInfoState.m_aEquip[0].nItemID = 8010001;
    g_MyInfoState.m_aEquip[1].nItemID = 8110001;
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    MouseAt(300, 100);
    Hover(2, 3);
    Draw();
    // The set title must lie wholly below this height plus 20; with the mouse at 100 the set box
    // belongs under the item box.
    const int below = g_ToolTip.m_nBoxY;
    EXPECT_TRUE(g_ToolTip.m_bNearTop);
    EXPECT_GT(Near(0x94D352, 0, 0, kW, kH), 0) << "worn pieces";
    EXPECT_GT(Near(0x848484, 0, 0, kW, kH), 0) << "the piece not worn";
    EXPECT_GT(Near(0xFFCB00, 0, 0, kW, kH), 0) << "the 2-piece bonus earned";
    EXPECT_GT(Near(0x8C868C, 0, 0, kW, kH), 0) << "the 3-piece bonus not yet";
    // The set title goes below the item box.
    EXPECT_EQ(Near(0xFFC700, 0, 0, kW, below + 20), 0);
    EXPECT_GT(Near(0xFFC700, 0, below + 20, kW, kH), 0);

    struct Case {
        int mouseY;
        bool nearTop;
    } cases[] = {{160, true}, {161, false}};
    for (const Case& c : cases) {
        MouseAt(300, c.mouseY);
        Draw();
        EXPECT_EQ(g_ToolTip.m_bNearTop, c.nearTop) << c.mouseY;
    }
    // Above the item box when it starts lower down.
    MouseAt(300, 500);
    Draw();
    EXPECT_GT(Near(0xFFC700, 0, 0, kW, 540), 0);
    EXPECT_EQ(Near(0xFFC700, 0, 540, kW, kH), 0);
}

TEST_F(ItemTips, TheComparisonBoxHasItsOwnSetBoxBesideIt) {
    // Both weapons fill the same place of set 7, so the hovered and the worn item each belong to
    // it and each box gets a set box.
    fixture::ScopedTooltipTables tables({{7, 0, 8010001}, {7, 0, 8010002}}, {{7, 0, 0, 0, "Pair"}}, {});
    ASSERT_TRUE(tables.Loaded());
    g_MyInfoState.m_aInven[1][3].nItemID = 8010001;
    g_MyInfoState.m_aEquip[0].nItemID = 8010002;
    MouseAt(200, 100);
    Hover(2, 3);
    m_layer->m_abActionHeld[11] = 1;
    Draw();
    ASSERT_GT(g_ToolTip.m_nCompareX, 200);
    // Two set titles: one under each box, the comparison's in a red frame of its own.
    EXPECT_GT(Near(0xFFC700, 150, 0, g_ToolTip.m_nCompareX - 20, kH), 0) << "under the main box";
    EXPECT_GT(Near(0xFFC700, g_ToolTip.m_nCompareX - 10, 0, kW, kH), 0) << "under the comparison box";
}

// Forty-five gifts are more than one box takes, so the list goes on in a second one to its right.
TEST_F(ItemTips, AGiftPocketOfFortyFiveItemsTakesTwoBoxes) {
    std::vector<fixture::GiftRow> gifts;
    for (int i = 0; i < 45; ++i) gifts.push_back({i + 1, 8800001, 8800002, 2, 0, 0});
    fixture::ScopedTooltipTables tables({}, {}, gifts);
    ASSERT_TRUE(tables.Loaded());
    DrawGifts(8800001);
    // After the drawing this is the right edge of the last box. The pink counts are looked for in
    // the 40 pixels before it, and the first box's counts in the left 200.
    const int right = g_pFontManager->GetBoxRight();
    EXPECT_GT(Near(0xFF69B4, right - 40, 0, right, kH), 0) << "a count in the second box, right of the first";
    EXPECT_GT(Near(0xFF69B4, 0, 0, 200, kH), 0) << "counts in the first box";
}

// The tag starts at one full day: 86399 seconds show none and 86400 do. A duration of 0 has no tag
// either.
TEST_F(ItemTips, GiftLinesTagWholeDaysOnly) {
    struct Case {
        int32_t duration;
        bool tagged;
    } cases[] = {{86399, false}, {86400, true}, {0, false}};
    for (const Case& c : cases) {
        fixture::ScopedTooltipTables tables({}, {}, {{1, 8800001, 8800002, 3, c.duration, 0}});
        ASSERT_TRUE(tables.Loaded());
        DrawGifts(8800001);
        // Below the yellow title only the day tag is yellow.
        EXPECT_EQ(Near(0xFFFF00, 0, 36, kW, kH) > 0, c.tagged) << c.duration;
        EXPECT_GT(Near(0xFF69B4, 0, 0, kW, kH), 0) << "the count";
    }
    fixture::ScopedTooltipTables none({}, {}, {});
    // The frame is cleared before drawing, so pink from the earlier cases cannot remain and a
    // count of 0 means no gift lines at all.
    DrawGifts(8800001);
    EXPECT_EQ(Near(0xFF69B4, 0, 0, kW, kH), 0) << "an empty table draws nothing";
}

}  // namespace
