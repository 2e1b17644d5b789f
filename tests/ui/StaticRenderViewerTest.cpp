// The equipment viewer's places and the title list's game-master line, read back from the back
// buffer and the text queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AccountGrade.h"
#include "media/device/jSprite.h"
#include "media/jSpritePack.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "support/ScopedGameDialog.h"
#include "support/SolidSprite.h"
#include "ui/CGUIListControl.h"
#include "ui/StaticRenderViewerState.h"
#include "StaticRenderFixture.h"

namespace {

constexpr int32_t kWorn = 9010005;
constexpr uint32_t kIconRgb = 0x20A040;

// Points the game's globals at objects owned by the fixture and takes them back in TearDown. A new
// global used by a test here needs the same treatment, or it leaks into the tests that follow.
class EquipViewerStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_icon = fixture::MakeSolidSprite({{20, 20, kIconRgb}});
        // The map keeps a raw pointer, so the entry has to be erased in TearDown before m_icon is
        // destroyed with the fixture.
        g_mapItemIcon[kWorn].pSprite = m_icon.get();
        m_savedGrade = g_nAccountGrade;
    }
    void TearDown() override {
        g_mapItemIcon.erase(kWorn);
        g_pEquipViewer = nullptr;
        g_nAccountGrade = m_savedGrade;
        StaticRenderFixture::TearDown();
    }
    // Returns the icon's lit pixels for one id drawn alone: 20 x 20 = 400 when the icon shows, 0
    // when it does not.
    int Lit(int id) {
        m_dialog.RemoveAllControls();
        CGUIStatic* s = Add(id, 20, 40);
        Draw(*s);
        return Count(fixture::Rgb565(kIconRgb)).inside;
    }
    // Whether a line of that text was queued by the static.
    static bool Queued(CGUIStatic& s, const std::string& text) {
        // Draws without flushing, so the lines are still in the queue to be read. The flush after
        // the loop empties it, otherwise the next call would find this call's lines again.
        EXPECT_TRUE(DrawGameStatic(s));
        bool seen = false;
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            // Entries without an item are skipped. The whole text must match and the colour must
            // be opaque white.
            seen = seen || (e.pItem && e.pItem->m_strText == text && e.colour == 0xFFFFFFFFu);
        }
        g_pFontManager->Flush();
        return seen;
    }

    std::unique_ptr<jSprite> m_icon;
    EquipViewer m_viewer;
    int m_savedGrade = 0;
};

TEST_F(EquipViewerStatics, EachPlaceShowsItsWornRecordAndAnEmptyRecordNothing) {
    const struct {
        int id, record;
    } places[] = {{100011, 0}, {100012, 1}, {100010, 2},  {100009, 3},  {100016, 4},  {100014, 5},  {100008, 6},
                  {100018, 9}, {100017, 10}, {100013, 11}, {100019, 12}, {100021, 13}, {100022, 15}};
    EXPECT_EQ(Lit(100011), 0) << "no viewer data";
    g_pEquipViewer = &m_viewer;
    for (const auto& p : places) {
        // A fresh viewer drops the records filled at the end of the previous pass.
        m_viewer = EquipViewer{};
        EXPECT_EQ(Lit(p.id), 0) << p.id << " record of id 0";
        m_viewer.aWorn[p.record].nItemID = kWorn;
        EXPECT_EQ(Lit(p.id), 400) << p.id;
        // Only its own record: every other record filled, its own emptied.
        for (_ITEM_INFO& it : m_viewer.aWorn) it.nItemID = kWorn;
        // An id of -1 counts as empty just like 0.
        m_viewer.aWorn[p.record].nItemID = -1;
        EXPECT_EQ(Lit(p.id), 0) << p.id;
    }
    // The portrait place without a portrait draws nothing.
    for (_ITEM_INFO& it : m_viewer.aWorn) it.nItemID = kWorn;
    EXPECT_EQ(Lit(100024), 0);
}

TEST_F(EquipViewerStatics, TheTitleIdLineIsForGameMastersWithARowSelected) {
    // The list sits in dialog 800100 but the static is added to the fixture's own dialog, so the
    // drawing has to reach the list from outside.
    fixture::ScopedGameDialog titles(800100, 50, 50);
    CGUIListControl* list = nullptr;
    ASSERT_TRUE(titles->AddListControl(800101, 0, 0, 200, 100, 1, nullptr, 0, 0, &list));
    ASSERT_NE(list, nullptr);
    list->AddItem(u"Wanderer", 0xFFFFFFFFu, 31, 0);
    // Row 1 carries the value 47, the number expected in the line; the row index or the 31 of row
    // 0 would give a different text.
    list->AddItem(u"Sage", 0xFFFFFFFFu, 47, 0);
    CGUIStatic* s = Add(800102, 10, 60);
    s->SetText(u"caption");
    struct Case {
        int grade, selected;
        bool shown;
    } const cases[] = {{0, 1, false}, {3, 1, false}, {1, -1, false}, {1, 1, true}, {2, 1, true}};
    for (const Case& c : cases) {
        g_nAccountGrade = c.grade;
        list->SelectItem(c.selected);
        EXPECT_EQ(Queued(*s, "TitleId = 47"), c.shown) << c.grade << " " << c.selected;
        // The static's own caption is queued in each case, with or without the extra line.
        EXPECT_TRUE(Queued(*s, "caption"));
    }
    titles->RemoveAllControls();
}

}  // namespace
