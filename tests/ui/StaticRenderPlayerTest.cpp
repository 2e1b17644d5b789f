// The player-info window of another player: the window closes itself once the player it shows
// is gone, and its equipment places draw the right copy of the viewed equipment, greyed where the
// copy says so; read back from the back buffer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/CCoupleUI.h"
#include "gui/CGUIButton.h"
#include "gui/HoverInfo.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/ScopedTextTables.h"
#include "objects/jObject_Player.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderPlayerState.h"
#include "StaticRenderFixture.h"

namespace {

// Draws the statics of window 36000 with a viewed player or with viewed equipment put straight
// into the globals. Equipment tests give an item a solid 20 x 20 icon and count its pixels, so 400
// means drawn whole and 0 means not drawn in that colour. The closing test listens through the
// dialog's callback, and the name test reads the font queue. The globals hold bare pointers to
// test objects, so Reset clears them on both sides of a test.
constexpr int32_t kWorn = 9010005, kOtherWorn = 9010006;
constexpr uint32_t kIconRgb = 0xFFFFFF, kOtherIconRgb = 0x20A040;

std::vector<int> g_closeEvents;
void RecordEvent(int event, int id, CGUIControl*) {
    // The callback gets no fixture object, so the ids go into a variable of the namespace, which
    // Reset empties.
    if (event == 257) g_closeEvents.push_back(id);
}

class PlayerInfo : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_dialog.m_nID = 36000;
        Reset();
        m_icon = fixture::MakeSolidSprite({{20, 20, kIconRgb}});
        m_otherIcon = fixture::MakeSolidSprite({{20, 20, kOtherIconRgb}});
        g_mapItemIcon[kWorn].pSprite = m_icon.get();
        g_mapItemIcon[kOtherWorn].pSprite = m_otherIcon.get();
    }
    void TearDown() override {
        // The entries point at sprites the fixture owns and must be gone before those are
        // destroyed.
        for (int32_t id : {kWorn, kOtherWorn}) g_mapItemIcon.erase(id);
        Reset();
        StaticRenderFixture::TearDown();
    }
    static void Reset() {
        g_pViewedPlayer = nullptr;
        g_pCharPreviewC = nullptr;
        g_ViewedEquip.Reset();
        g_ViewedEquip2.Reset();
        g_HoverInfo.Reset();
        g_closeEvents.clear();
        g_CoupleUI.m_nCoupleStatus = 0;
    }
    // The lit pixels of one place drawn alone at (120, 140), centre (158, 258) on the screen.
    int Lit(int id, uint32_t rgb) {
        // Clearing the dialog first leaves a single place to draw, so pixels of an earlier place
        // cannot enter the count.
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        Draw(*s);
        return Count(fixture::Rgb565(rgb)).inside;
    }

    std::unique_ptr<jSprite> m_icon, m_otherIcon;
};

TEST_F(PlayerInfo, TheWindowClosesItselfOnceTheViewedPlayerIsGone) {
    m_dialog.SetCallback(RecordEvent);
    // The recorded id 1 is this button's: drawing the portrait triggers it although nothing was
    // pressed.
    ASSERT_TRUE(m_dialog.AddButton(1, 300, 5, nullptr, 0, false));
    CGUIStatic* portrait = Add(36001, 33, 73);
    // Nobody shown: the close button's click.
    Draw(*portrait);
    EXPECT_EQ(g_closeEvents, std::vector<int>{1});
    // A player without a motion, then without a body sprite, is as good as gone.
    jObject_Player viewed;
    jMotion motion;
    auto body = fixture::MakeSolidSprite({{10, 10, 0x808080}});
    g_pViewedPlayer = &viewed;
    viewed.SetSprite(body.get());
    Draw(*portrait);
    viewed.m_pMotion = &motion;
    viewed.SetSprite(nullptr);
    Draw(*portrait);
    EXPECT_EQ(g_closeEvents, (std::vector<int>{1, 1, 1}));
    // Shown and complete: the window stays open.
    viewed.SetSprite(body.get());
    Draw(*portrait);
    EXPECT_EQ(g_closeEvents.size(), 3u);
    // The motion and the body are declared after the player and so are destroyed before it; the
    // player must not keep pointers to them.
    viewed.m_pMotion = nullptr;
    viewed.SetSprite(nullptr);
}

TEST_F(PlayerInfo, AGreyedPlaceDrawsItsIconGreyAndAnEmptyOneNothing) {
    const uint32_t grey = 0x969696;
    struct Case {
        int id, slot;
        int32_t item, greyed;
        uint32_t expect;  // 0: nothing drawn
    } const cases[] = {
        {36047, 0, kWorn, 0, kIconRgb}, {36047, 0, kWorn, 1, grey}, {36041, 3, kWorn, 5, grey},
        {36056, 22, kWorn, 0, kIconRgb}, {36043, 14, 0, 0, 0},      {36043, 14, -3, 1, 0},
        // Slot 20 is never drawn grey.
        {36057, 20, kWorn, 1, kIconRgb},
    };
    for (const Case& c : cases) {
        g_ViewedEquip.Reset();
        // The first value is the item id and the third the greyed mark.
        g_ViewedEquip.aSlot[c.slot] = {c.item, 0, c.greyed, 0};
        const int white = Lit(c.id, kIconRgb), greyed = Lit(c.id, grey);
        if (c.expect == 0) {
            EXPECT_EQ(white + greyed, 0) << c.id;
        } else {
            // The expected colour must fill the whole icon and the other must be absent, so an
            // icon tinted in part would fail.
            EXPECT_EQ(c.expect == grey ? greyed : white, 400) << c.id << " greyed " << c.greyed;
            EXPECT_EQ(c.expect == grey ? white : greyed, 0) << c.id << " greyed " << c.greyed;
        }
    }
}

TEST_F(PlayerInfo, TheMessengersInfoWindowShowsTheSecondCopyWhileItIsOpen) {
    // The two copies hold items with differently coloured icons, so the colour found tells which
    // copy was read.
    g_ViewedEquip.aSlot[9].nItemId = kWorn;
    g_ViewedEquip2.aSlot[9].nItemId = kOtherWorn;
    g_ViewedEquip.aSlot[20].nItemId = kWorn;
    g_ViewedEquip2.aSlot[20].nItemId = kOtherWorn;
    EXPECT_EQ(Lit(36040, kIconRgb), 400);
    fixture::ScopedGameDialog messenger(71327, 0, 0);
    EXPECT_EQ(Lit(36040, kIconRgb), 0);
    EXPECT_EQ(Lit(36040, kOtherIconRgb), 400);
    // The place of slot 20 keeps the first copy.
    EXPECT_EQ(Lit(36057, kIconRgb), 400);
    // The dialog still exists at this point; its visibility is what decides between the copies.
    messenger->SetVisible(false);
    EXPECT_EQ(Lit(36040, kIconRgb), 400);
}

TEST_F(PlayerInfo, TheExtraPlaceFallsBackToSlotTen) {
    g_ViewedEquip.aSlot[10].nItemId = kOtherWorn;
    EXPECT_EQ(Lit(36052, kOtherIconRgb), 400);
    // A set extra item takes the place of the slot 10 item, which is still there but no longer
    // drawn.
    g_ViewedEquip.nExtraItem = kWorn;
    EXPECT_EQ(Lit(36052, kIconRgb), 400);
    EXPECT_EQ(Lit(36052, kOtherIconRgb), 0);
    // Slot 10 greyed in either copy greys the extra item too.
    g_ViewedEquip2.aSlot[10].nGreyed = 1;
    EXPECT_EQ(Lit(36052, kIconRgb), 0);
    EXPECT_EQ(Lit(36052, 0x969696), 400);
}

TEST_F(PlayerInfo, TheCoupleBannerShowsItsFrameByTheCoupleState) {
    // Frames 0 and 1 share a dark colour that neither count looks for. State 1 shows frame 2,
    // states 2 and 3 show frame 3, and a frame has 6 x 6 = 36 pixels. For the remaining states the
    // counts rule out frames 2 and 3.
    std::vector<fixture::SolidFrame> frames(4, {6, 6, 0x101010});
    frames[2] = {6, 6, 0xF02020};
    frames[3] = {6, 6, 0x20F020};
    auto banner = fixture::MakeSolidSprite(frames);
    jSprite* saved = g_CoupleUI.m_apSprite[CCoupleUI::Banner];
    g_CoupleUI.m_apSprite[CCoupleUI::Banner] = banner.get();
    struct Case {
        int state;
        int red, green;
    } const cases[] = {{0, 0, 0}, {1, 36, 0}, {2, 0, 36}, {3, 0, 36}, {4, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        g_CoupleUI.m_nCoupleStatus = c.state;
        EXPECT_EQ(Lit(36011, 0xF02020), c.red) << c.state;
        EXPECT_EQ(Lit(36011, 0x20F020), c.green) << c.state;
    }
    // The banner sprite is local, so the shared table gets its former pointer back before the
    // sprite is destroyed.
    g_CoupleUI.m_apSprite[CCoupleUI::Banner] = saved;
}

TEST_F(PlayerInfo, TheNameLinesShowTheViewedPlayersLevelAndJobInBlack) {
    // Supplies the two labels, so the expected lines do not depend on the loaded text tables.
    fixture::ScopedTextTables texts({{220006, "Lv."}, {1015071, "Job"}}, {});
    jObject_Player viewed;
    viewed.m_szName = u"Rin";
    viewed.m_byLevel = 57;
    g_pViewedPlayer = &viewed;
    CGUIStatic* s = Add(36002, 54, 179);
    ASSERT_TRUE(DrawGameStatic(*s));
    std::vector<std::pair<std::string, int>> white, black;
    for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
        const TextQueueEntry& e = g_pFontManager->GetQueued(i);
        if (!e.pItem) continue;
        // The number kept is y for a white text but x for a black one.
        if (e.colour == 0xFFFFFFFFu) white.push_back({e.pItem->m_strText, e.y});
        // A line in black and its black passes give one text each.
        if (e.colour == 0xFF000000u && e.x == 100 + 11 && (black.empty() || black.back().first != e.pItem->m_strText))
            black.push_back({e.pItem->m_strText, e.x});
    }
    g_pFontManager->Flush();
    ASSERT_EQ(white.size(), 1u);
    EXPECT_EQ(white[0].first, "Rin");
    EXPECT_EQ(white[0].second, 100 + 179 + 10);
    ASSERT_EQ(black.size(), 2u);
    EXPECT_EQ(black[0].first, "Lv. 57");
    EXPECT_EQ(black[0].second, 100 + 11) << "from the dialog's left edge, not the static's";
    // Tests that the line starts with the label and a space; what follows is left open.
    EXPECT_EQ(black[1].first.rfind("Job ", 0), 0u);
    // Without a viewed player there are no lines.
    g_pViewedPlayer = nullptr;
    // The static still counts as handled without a player, so the call returns true while queueing
    // nothing.
    ASSERT_TRUE(DrawGameStatic(*s));
    EXPECT_EQ(g_pFontManager->GetQueuedCount(), 0);
    g_pFontManager->Flush();
}

}  // namespace
