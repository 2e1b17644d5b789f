// The first pet's experience as the field server gives it: message 91 from the loopback field
// server, through the real sockets and framing, then the pet window's experience (18503) and the
// pet bar's experience gauge (18403) drawn from it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/CItemManager.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "support/FieldSessionTest.h"
#include "support/GameFraming.h"
#include "support/ItemFileWriter.h"
#include "support/MyInfoStateReset.h"
#include "support/PetRecords.h"
#include "support/PumpMessages.h"
#include "support/SolidSprite.h"
#include "support/TestDisplay.h"
#include "ui/StaticRenderPet.h"
#include "world/jProject.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int32_t kPetItem = 9210011;
constexpr int kBarRow = 145;  // the bar static at (20, 40) of the window at (100, 100), 10 rows tall

class PetExperienceSession : public fixture::FieldSessionTest {
protected:
    void SetUp() override {
        FieldSessionTest::SetUp();
        ASSERT_TRUE(m_display.Ready());
        fixture::ResetMyInfoState();
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        m_me.m_nServerId = 77;
        g_pMyPlayer = &m_me;
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_aEquip[10].nItemID = kPetItem;
        jObject_PET& pet = *m_project->GetPet(0);
        pet.m_bActive = true;
        pet.m_pOwner = &m_me;
        pet.SetLevel(3);
        // Level 3 of the pet record needs 1000 experience.
        fixture::PetRow row;
        row.id = kPetItem;
        row.j[2] = 1000;
        ASSERT_TRUE(fixture::LoadPetRows({row}));
        m_window.m_nID = 18500;
        m_window.SetLocation(100, 100);
        m_window.SetSize(400, 300);
        m_window.SetVisible(true);
        ASSERT_TRUE(m_window.AddStatic(18503, 50, 40, nullptr, 0, true, &m_expText));
        ASSERT_TRUE(m_window.AddStatic(18403, 20, 40, nullptr, 0, true, &m_expBar));
        m_bar = fixture::MakeSolidSprite({{100, 10, 0x00FF00}});
        m_expBar->m_pSprite = m_bar.get();
        Start();
    }
    void TearDown() override {
        m_window.RemoveAllControls();
        g_pMyPlayer = nullptr;
        g_pProject = nullptr;
        m_project.reset();
        fixture::LoadPetRows({});
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        fixture::ResetMyInfoState();
        FieldSessionTest::TearDown();
    }
    // Message 91 with the first pet's experience, then message 904 with a value of its own: once
    // that has been applied, the first has been handled.
    void DeliverPetExperience(int32_t exp) {
        Bytes body(28, 0);
        body[0] = 9;
        std::memcpy(&body[12], &exp, sizeof exp);
        m_marker = static_cast<uint8_t>(m_marker % 250 + 1);
        Bytes marker(4, 0);
        marker[0] = m_marker;
        ASSERT_TRUE(peer.SendMerged({fixture::GamePacket(91, body), fixture::GamePacket(904, marker)}, true));
        const int want = m_marker;
        ASSERT_TRUE(fixture::PumpMessagesUntil([want] { return g_MyInfoState.m_nMsg904Value == want; }, 3000));
    }
    // The white texts one drawing of the window's experience static queued (its outline aside).
    std::vector<std::string> ExperienceTexts() {
        DrawPetWindowStatic(*m_expText);
        std::vector<std::string> out;
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i)
            if (const TextQueueEntry& e = g_pFontManager->GetQueued(i); e.pItem && e.colour == 0xFFFFFFFFu)
                out.push_back(e.pItem->m_strText);
        g_pFontManager->Flush();
        return out;
    }
    // The bar's lit pixels across one row of the back buffer.
    int BarPixels() {
        jD3DDevice& device = m_display.Device();
        device.Clear(0xFF000000u, 1.0f);
        device.BeginScene();
        DrawPetHudStatic(*m_expBar);
        device.EndScene();
        const uint16_t green = fixture::Rgb565(0x00FF00);
        int n = 0;
        for (int x = 0; x < 1024; ++x) {
            uint16_t p = 0;
            n += m_display.Pixel(x, kBarRow, &p) && p == green;
        }
        return n;
    }

    fixture::TestDisplay m_display{1024, 768};
    jObject_MyPlayer m_me;
    std::unique_ptr<jProject> m_project;
    std::unique_ptr<jSprite> m_bar;
    CGUIDialog m_window;
    CGUIStatic* m_expText = nullptr;
    CGUIStatic* m_expBar = nullptr;
    uint8_t m_marker = 0;
};

TEST_F(PetExperienceSession, TheWindowAndTheBarShowThePetExperienceTheServerSends) {
    g_MyInfoState.m_PetInfo.m_nPetValue2 = 7;  // the pet's packed stat word, as its equipment record gave it
    const struct {
        int32_t exp;
        const char* shown;
        int lit;  // of the bar's 100 pixels: the experience against the level's 1000
    } cases[] = {{250, "250", 25}, {600, "600", 60}, {1000, "1000", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        ASSERT_NO_FATAL_FAILURE(DeliverPetExperience(c.exp));
        EXPECT_EQ(ExperienceTexts(), std::vector<std::string>{c.shown});
        EXPECT_EQ(BarPixels(), c.lit);
        EXPECT_EQ(g_MyInfoState.m_PetInfo.m_nPetValue3, c.exp) << "the pet record's experience";
    }
    EXPECT_EQ(g_MyInfoState.m_PetInfo.m_nPetValue2, 7) << "the stat word is not the experience";
}

}  // namespace
