// The item tooltip against the loopback field server: the server's inventory page arrives
// through the real framing and cipher, a mouse move over the inventory grid's cell publishes
// the hovered item, and the frame draws its box 40 pixels below the mouse; holding the compare
// key adds the worn item's red-framed box beside it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/jWinApp.h"
#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/GuiEvents.h"
#include "media/device/BaseSpriteSet.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/input/cInputLayer.h"
#include "media/jSpritePack.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "platform/GfxDevice.h"
#include "platform/Input.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/ItemPageMessages.h"
#include "support/MyInfoStateReset.h"
#include "support/PumpMessages.h"
#include "support/SampleInventory.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/CToolTip.h"
#include "ui/WindowItemRecords.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Frame colours tell the boxes apart: grey surrounds the hovered item's box and red the worn
// item's.
constexpr uint32_t kTipGrey = 0xFF969696u, kTipRedFrame = 0xFFC80000u;
// The number of the Windows message WM_MOUSEMOVE, which the grid's mouse handler takes.
constexpr uint32_t kWindowMouseMove = 0x0200;

// Joins the loopback session to a hand-built client: a headless device, font, window, project,
// input layer and inventory window. A test sends a page through peer, moves the mouse with MoveTo,
// draws with Frame or PassFrame and then reads back-buffer pixels. The globals only borrow these
// objects, so TearDown clears each one around the release of its owner.
class ItemTipSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        fixture::ItemFileWriter w;
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010001, u"Sword"));
        w.items.cat1.Append(fixture::MakeItem<ItemRec8010000>(8010002, u"Axe"));
        const std::vector<uint8_t> bytes = w.Plain();
        ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
        fixture::ResetMyInfoState();
        g_MyInfoState.m_bLoaded = true;
        ResetWindowItemRecords();
        g_ToolTip.Reset();
        g_HoverInfo.Reset();
        g_nHoverSkillId = -1;
        g_pControlMouseOver = nullptr;
        // The device comes before the font manager, which is built on it, and in TearDown it is
        // released after it.
        m_device = std::make_unique<jD3DDevice>();
        ASSERT_TRUE(m_device->Create(nullptr, 1024, 768, true));
        m_device->SetScreenTransform(1024, 768);
        g_pD3DDevice = m_device.get();
        ASSERT_FALSE(fixture::InstallTestFont(m_dir).empty());
        m_fonts = std::make_unique<jFontManager>(m_device.get());
        g_pFontManager = m_fonts.get();
        SelectFontSlot(0);
        m_app = std::make_unique<jWinApp>();
        g_pWinApp = m_app.get();
        // Thirteen white 8x8 frames stand for the frame art. A tint on white gives the tint
        // itself, so a frame pixel can be compared directly with the grey or red constant.
        ASSERT_TRUE(fixture::FillSolidSprite(g_sprTooltipPiece, std::vector<fixture::SolidFrame>(13, {8, 8, 0xFFFFFF})));
        m_map.SetBounds(RECT{0, 0, 2000, 1000});
        m_project = std::make_unique<jProject>();
        m_project->m_pMap = &m_map;
        g_pProject = m_project.get();
        m_layer = std::make_unique<cInputLayer>(false);
        m_layer->m_pKeyboard = plat::input::CreateKeyboard();
        m_layer->SetDefaultActionMap();
        // Copies the default keys into the active map, the one the layer uses; without it key 29
        // would not raise action 11 in the tests.
        for (int i = 0; i < cInputLayer::kMapEntries; ++i) m_layer->m_anActionMap[i] = m_layer->m_anDefaultMap[i];
        m_savedLayer = g_pInputLayer;
        g_pInputLayer = m_layer.get();
        plat::input::ResetForTest();
        // Window 11000 on tab 0 shows m_aInven[0], which the hover record calls kind 1: the kind
        // is one above the array's page index.
        m_inv = std::make_unique<fixture::ScopedInventoryWindow>(11000, 100, 50);
        m_inv->SelectTab(0);
        // Comes last, when the globals used by the client are all in place.
        Start();
    }
    void TearDown() override {
        // The window goes first, while the device, fonts and input layer it was built among still
        // exist.
        m_inv.reset();
        g_pInputLayer = m_savedLayer;
        m_layer.reset();
        plat::input::ResetForTest();
        // The map is a fixture member and not the project's, so it is detached before the project
        // is destroyed.
        m_project->m_pMap = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        g_sprTooltipPiece.Clear();
        g_pWinApp = nullptr;
        m_app.reset();
        g_pFontManager = nullptr;
        m_fonts.reset();
        g_pD3DDevice = nullptr;
        m_device.reset();
        g_HoverInfo.Reset();
        g_nHoverSkillId = -1;
        g_pControlMouseOver = nullptr;
        g_ToolTip.Reset();
        fixture::ResetMyInfoState();
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        FieldSessionTest::TearDown();
    }
    CGUIInvenListBox* Grid() const { return m_inv->Grid(); }
    // Cells lie six to a row, 37 pixels apart, and 18 more reaches about the middle. Cell 7 is
    // column 1 of row 1, so its point is left + 55 and top + 55; cell 8 is at left + 92 on the
    // same row.
    int CellX(int i) const { return Grid()->m_rcBoundingBox.left + (i % 6) * 37 + 18; }
    int CellY(int i) const { return Grid()->m_rcBoundingBox.top + (i / 6) * 37 + 18; }
    // The mouse moves over a cell: the window keeps its position, the grid sees the move.
    void MoveTo(int x, int y) {
        // Both steps are needed: the tooltip takes its position from the window's mouse fields,
        // while the grid's handler finds the cell and publishes it in g_HoverInfo.
        g_pWinApp->m_nMouseX = x;
        g_pWinApp->m_nMouseY = y;
        Grid()->HandleMouse(kWindowMouseMove, x, y, 0, 0);
    }
    // The tooltip step of a drawn frame.
    void Frame() {
        // Clearing to black each time means a frame colour found afterwards was drawn by this
        // frame and not left by the last one.
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        // The id -1 names no item, so the record has to come from the hover state.
        g_ToolTip.SetItem(-1, 0, 0);
        m_device->EndScene();
    }
    // The whole tooltip pass of a drawn frame, as the stage's drawing step runs it.
    void PassFrame() {
        m_device->Clear(0xFF000000u, 1.0f);
        m_device->BeginScene();
        g_ToolTip.RenderTips();
        m_device->EndScene();
    }
    // The server's inventory page puts the sword in cell 7; the axe is worn.
    void ReceiveSwordPage() {
        fixture::RecordBodyWriter page = fixture::ItemPageMessage(102);
        // For cell 7 the item id goes to offset 12 + 28 = 40 and the 16-bit value to 1092 + 14 =
        // 1106.
        page.Put<int32_t>(12 + 4 * 7, 8010001).Put<int16_t>(1092 + 2 * 7, 1);
        ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(102, page.Bytes()), true));
        // Delivery is asynchronous, so messages are pumped until the sword is in the inventory;
        // the test stops here if the limit of 3000 runs out.
        ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[0][7].nItemID == 8010001; }, 3000));
        // The worn axe is set directly, as the page message does not carry it in this test.
        g_MyInfoState.m_aEquip[0].nItemID = 8010002;
    }
    uint16_t Px(int x, int y) const {
        const plat::gfx::Surface& s = *m_device->GetDevice()->BackBuffer();
        // A back-buffer pixel is 16 bits wide, so x counts two bytes, and expected colours must go
        // through Rgb565 before they are compared. No bounds are checked: x and y must lie on the
        // surface.
        uint16_t v;
        std::memcpy(&v, s.Row(y) + 2 * x, 2);
        return v;
    }
    // The left frame edge of a box whose text starts at (x, y).
    uint16_t LeftEdge(int x, int y) const { return Px(x + 2 - 14, y + 6); }

    fixture::FixtureDir m_dir{"itemtip"};
    std::unique_ptr<jD3DDevice> m_device;
    std::unique_ptr<jFontManager> m_fonts;
    std::unique_ptr<jWinApp> m_app;
    jMap m_map;
    std::unique_ptr<jProject> m_project;
    std::unique_ptr<cInputLayer> m_layer;
    // Borrowed, not owned: the layer that was global before SetUp, put back in TearDown.
    cInputLayer* m_savedLayer = nullptr;
    std::unique_ptr<fixture::ScopedInventoryWindow> m_inv;
};

TEST_F(ItemTipSession, TheServersPageItemShowsItsBoxBelowTheMouseAndTheCompareKeyAddsTheWornOne) {
    fixture::RecordBodyWriter page = fixture::ItemPageMessage(102);
    page.Put<int32_t>(12 + 4 * 7, 8010001).Put<int16_t>(1092 + 2 * 7, 1);
    ASSERT_TRUE(peer.SendMessage(fixture::GamePacket(102, page.Bytes()), true));
    ASSERT_TRUE(fixture::PumpMessagesUntil([] { return g_MyInfoState.m_aInven[0][7].nItemID == 8010001; }, 3000));
    g_MyInfoState.m_aEquip[0].nItemID = 8010002;

    // Away from the items nothing is drawn.
    MoveTo(CellX(8), CellY(8));
    // Cell 8 is empty on the page that was sent, so a draw there must leave the background at the
    // place where a box would have its frame.
    Frame();
    EXPECT_NE(LeftEdge(CellX(8), CellY(8) + 40), fixture::Rgb565(kTipGrey));

    const int mx = CellX(7), my = CellY(7);
    MoveTo(mx, my);
    EXPECT_EQ(g_HoverInfo.nKind, 1);
    EXPECT_EQ(g_HoverInfo.nIndex, 7);
    Frame();
    // The text starts at (mx, my + 40). The left edge is read 12 pixels left and 6 below that
    // point, the top edge 7 above it. The two negative probes lie just outside, which pins the
    // frame's place as well as its colour.
    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
        bool equal;
    } probes[] = {
        {"left frame edge", mx - 12, my + 46, kTipGrey, true},
        {"top frame edge", mx + 10, my + 40 - 7, kTipGrey, true},
        {"above the box", mx + 10, my + 20, kTipGrey, false},
        {"left of the frame", mx - 20, my + 46, kTipGrey, false},
    };
    for (const Probe& p : probes) EXPECT_EQ(Px(p.x, p.y) == fixture::Rgb565(p.rgb), p.equal) << p.what;
    EXPECT_EQ(g_ToolTip.m_nCompareX, 0) << "no comparison yet";

    // The compare key (left Ctrl by default) held through the input layer.
    plat::input::SetKey(29, true);
    // SetKey changes only the keyboard's state; Update turns it into held actions. The assertion
    // then separates a wrong key map from a wrong tooltip.
    m_layer->Update();
    ASSERT_TRUE(m_layer->IsActionDown(11));
    Frame();
    // The comparison's text starts 18 pixels right of the main box's right edge, which leaves room
    // for both frames.
    EXPECT_EQ(g_ToolTip.m_nCompareX, g_ToolTip.m_nBoxRight + 18);
    EXPECT_EQ(LeftEdge(g_ToolTip.m_nCompareX, my + 40), fixture::Rgb565(kTipRedFrame)) << "the worn item's box";
    EXPECT_EQ(LeftEdge(mx, my + 40), fixture::Rgb565(kTipGrey)) << "the main box stays";
    plat::input::SetKey(29, false);
    // The release also needs an Update, or action 11 would still count as held.
    m_layer->Update();
}

// Makes the same pixel checks through RenderTips instead of a direct SetItem call, so the pass's
// own choice of what to draw is covered as well.
TEST_F(ItemTipSession, TheFramesTooltipPassDrawsTheHoveredCellsBoxAndTheComparisonBeside) {
    ReceiveSwordPage();

    MoveTo(CellX(8), CellY(8));
    PassFrame();
    EXPECT_NE(LeftEdge(CellX(8), CellY(8) + 40), fixture::Rgb565(kTipGrey)) << "an empty cell has no box";

    const int mx = CellX(7), my = CellY(7);
    MoveTo(mx, my);
    PassFrame();
    struct Probe {
        const char* what;
        int x, y;
        uint32_t rgb;
        bool equal;
    } probes[] = {
        {"left frame edge", mx - 12, my + 46, kTipGrey, true},
        {"top frame edge", mx + 10, my + 40 - 7, kTipGrey, true},
        {"above the box", mx + 10, my + 20, kTipGrey, false},
        {"left of the frame", mx - 20, my + 46, kTipGrey, false},
    };
    for (const Probe& p : probes) EXPECT_EQ(Px(p.x, p.y) == fixture::Rgb565(p.rgb), p.equal) << p.what;
    // The box's point is the mouse position moved 40 pixels down, with no shift sideways.
    EXPECT_EQ(g_ToolTip.m_nBoxX, mx);
    EXPECT_EQ(g_ToolTip.m_nBoxY, my + 40);

    plat::input::SetKey(29, true);
    m_layer->Update();
    ASSERT_TRUE(m_layer->IsActionDown(11));
    PassFrame();
    EXPECT_EQ(g_ToolTip.m_nCompareX, g_ToolTip.m_nBoxRight + 18);
    EXPECT_EQ(LeftEdge(g_ToolTip.m_nCompareX, my + 40), fixture::Rgb565(kTipRedFrame)) << "the worn item's box";
    EXPECT_EQ(LeftEdge(mx, my + 40), fixture::Rgb565(kTipGrey)) << "the main box stays";
    plat::input::SetKey(29, false);
    m_layer->Update();

    // The mouse moves on to an empty cell: the next pass draws no box where the last one was.
    MoveTo(CellX(8), CellY(8));
    // The key is already released and the cell is empty, so neither a held comparison nor an old
    // hover record may bring the box back.
    PassFrame();
    EXPECT_NE(LeftEdge(mx, my + 40), fixture::Rgb565(kTipGrey));
}

}  // namespace
