// The pet windows' values and the pet bars, for the local player's pet and another's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "platform/ByteReader.h"
#include "support/ItemFileWriter.h"
#include "support/MotionWriter.h"
#include "support/PetRecords.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "support/ScrambledFileWriter.h"
#include "support/SolidSprite.h"
#include "ui/StaticRenderPet.h"
#include "world/jProject.h"
#include "StaticRenderFixture.h"

namespace {

// Sets up two active pets of the local player, one from each pool of a project, and draws single
// statics of the pet windows. Ids from 18501 up show the first pet and ids from 19301 up the
// second, while 18405 is a bar. Values are checked through the texts left in the font queue, bars
// and the picture through pixels. The level row is found from the item in equipment slot 10
// together with the pet's level, so both must be in place before drawing. The project, player and
// tables are globals that TearDown puts back.
constexpr int32_t kPetItem = 9210011;

class PetStatics : public fixture::StaticRenderFixture {
protected:
    void SetUp() override {
        StaticRenderFixture::SetUp();
        m_project = std::make_unique<jProject>();
        g_pProject = m_project.get();
        // The other owners used below have ids 12 and 5, so they differ from this player in id as
        // well as in address.
        m_me.m_nServerId = 77;
        g_pMyPlayer = &m_me;
        g_MyInfoState.m_bLoaded = true;
        g_MyInfoState.m_aEquip[10] = {};
        g_MyInfoState.m_aEquip[10].nItemID = kPetItem;
        for (bool first : {true, false}) {
            jObject_PET* pet = first ? m_project->GetPet(0) : m_project->GetSecondPoolPet(0);
            ASSERT_NE(pet, nullptr);
            pet->m_bActive = true;
            pet->m_pOwner = &m_me;
            pet->m_szName = first ? u"Rex" : u"Toy";
            pet->SetLevel(3);
        }
        // Level 3 of the pet record: experience 1000, gauge maxima 400 and 300, attack 200, defence 35.
        fixture::PetRow row;
        // The record's arrays count levels from zero, so index 2 is the row for level 3. Its id
        // must equal the equipped item's id to be found.
        row.id = kPetItem;
        row.j[2] = 1000;
        row.k[2] = 400;
        row.l[2] = 300;
        row.mu[2][0] = 200;
        row.mu[2][1] = 35;
        ASSERT_TRUE(fixture::LoadPetRows({row}));
        // Frame 0 is 100 pixels wide so that lit pixels read as percent; frame 1 is blue and does
        // not enter the green count.
        m_bar = fixture::MakeSolidSprite({{100, 10, 0x00FF00}, {10, 10, 0x0000FF}});
    }
    void TearDown() override {
        g_pMyPlayer = nullptr;
        // The global is cleared before the project it points to is destroyed.
        g_pProject = nullptr;
        m_project.reset();
        g_MyInfoState.m_bLoaded = false;
        g_MyInfoState.m_aEquip[10] = {};
        fixture::LoadPetRows({});
        // An item file without rows is loaded over the one a test may have put in, so that its
        // accessory does not reach the next test.
        const std::vector<uint8_t> empty = fixture::ItemFileWriter().Plain();
        g_ItemManager.LoadItemBytes(empty.data(), empty.size());
        g_PetSkillInfo = PetSkillInfo{};
        g_M000011Tbl = m_savedSkills;
        StaticRenderFixture::TearDown();
    }
    jObject_PET& Pet(bool first = true) { return *(first ? m_project->GetPet(0) : m_project->GetSecondPoolPet(0)); }
    // The white texts one drawing of the static queued.
    std::vector<std::string> Texts(int id) {
        // A static that is already there is used again rather than replaced, so a test can draw it
        // several times and then read back the text the drawing stored in it.
        CGUIStatic* s = m_dialog.GetStatic(id);
        if (!s) s = Add(id, 50, 40);
        DrawPetWindowStatic(*s);
        std::vector<std::string> out;
        for (int i = 0; i < g_pFontManager->GetQueuedCount(); ++i) {
            const TextQueueEntry& e = g_pFontManager->GetQueued(i);
            if (e.pItem && e.colour == 0xFFFFFFFFu) out.push_back(e.pItem->m_strText);
        }
        // Empties the queue so that the next call sees just its own drawing's texts.
        g_pFontManager->Flush();
        return out;
    }
    std::string Text(int id) {
        // Any count other than one comes back as a phrase such as "(0 texts)", which fails the
        // comparison and shows the count in the failure message.
        const std::vector<std::string> t = Texts(id);
        return t.size() == 1 ? t[0] : "(" + std::to_string(t.size()) + " texts)";
    }
    jObject_MyPlayer m_me;
    // Copied while the fixture is constructed, before a test can load skill records of its own.
    M000011Tbl m_savedSkills = g_M000011Tbl;
    std::unique_ptr<jProject> m_project;
    std::unique_ptr<jSprite> m_bar;
};

TEST_F(PetStatics, TheFirstPetsValuesComeFromItsLevelRow) {
    // With the level row's 1000, 250 gives 25.0%, and the gauge's 150 of 300 gives 50.00 %. The
    // attack of 200 is shown as a range of a tenth to either side, 180 to 220.
    Pet().m_nExp = 250;
    Pet().m_nHP.Set(100);
    Pet().m_nGauge = 150;
    Pet().m_nGaugeMax = 300;
    EXPECT_EQ(Text(18502), "3");
    EXPECT_EQ(Text(18503), "250");
    EXPECT_EQ(Text(18504), "1000");
    EXPECT_EQ(Text(18505), "25.0%");
    EXPECT_EQ(Text(18507), "50.00 %");
    EXPECT_EQ(Text(18508), "180 ~ 220");
    EXPECT_EQ(Text(18509), "35");
    fixture::ItemFileWriter items;
    items.items.cat20.Append(fixture::MakeItem<ItemRec9220011>(9220011));
    // The accessory's 50 is added to the level's experience: 1000 + 50 = 1050.
    items.items.cat20[0].w2[0] = 50;
    const std::vector<uint8_t> bytes = items.Plain();
    ASSERT_TRUE(g_ItemManager.LoadItemBytes(bytes.data(), bytes.size()));
    Pet().m_nAccessoryId = 9220011;
    EXPECT_EQ(Text(18504), "1050");
}

TEST_F(PetStatics, AGaugeWithoutAMaximumShowsZeroPercent) {
    Pet().m_nGauge = 150;
    Pet().m_nGaugeMax = 0;
    // The zero case has its own text without a space before the percent sign, while a computed
    // value such as "25.00 %" has one.
    EXPECT_EQ(Text(18507), "0.00%");
    Pet(false).m_nGauge = 5;
    Pet(false).m_nGaugeMax = 0;
    EXPECT_EQ(Text(19304), "0.00%");
    Pet(false).m_nGaugeMax = 20;
    EXPECT_EQ(Text(19304), "25.00 %");
    Pet(false).m_nHP.Set(1);
    Pet(false).m_nMaxHP.Set(0);
    EXPECT_EQ(Text(19303), "0.00%");
}

TEST_F(PetStatics, TheNameIsWrittenIntoTheStaticEveryFrame) {
    EXPECT_EQ(Text(18501), "Rex");
    EXPECT_EQ(std::u16string(m_dialog.GetStatic(18501)->GetText()), u"Rex");
    // Renaming the pet alone does not touch the static; the following draw must replace the text
    // stored by the first one.
    Pet().m_szName = u"Max";
    Texts(18501);
    EXPECT_EQ(std::u16string(m_dialog.GetStatic(18501)->GetText()), u"Max");
    EXPECT_EQ(Text(19301), "Toy");
}

TEST_F(PetStatics, AnotherOwnersPetOrAHiddenOneLeavesTheValuesEmpty) {
    jObject_MyPlayer other;
    other.m_nServerId = 12;
    Pet().m_pOwner = &other;
    Pet(false).m_bActive = false;
    // The 185xx ids fail on the owner and the 193xx ids on the inactive pet, so one loop covers
    // both conditions.
    for (int id : {18501, 18502, 18503, 18504, 18505, 18507, 18508, 18509, 19301, 19302, 19303, 19304, 19307})
        EXPECT_TRUE(Texts(id).empty()) << id;
    Pet().m_pOwner = nullptr;
    EXPECT_TRUE(Texts(18502).empty());
}

TEST_F(PetStatics, ThePetBarsAreClampedAndNeedTheLevelRow) {
    CGUIStatic* s = Add(18405, 20, 40);
    s->m_pSprite = m_bar.get();
    struct Case {
        int hp, green;
    } const cases[] = {{100, 25}, {400, 100}, {900, 100}, {0, 0}};
    // The row's gauge maximum of 400 is the full bar: 100 points light 25 of 100 pixels, and 900
    // is held at 100. Scanline 145 lies inside the ten-pixel bar, which starts at 140.
    for (const Case& c : cases) {
        Pet().m_nHP.Set(c.hp);
        Draw(*s);
        EXPECT_EQ(CountRow(fixture::Rgb565(0x00FF00), 145), c.green) << c.hp;
    }
    // A pet item without a pet record has no row: nothing is drawn.
    Pet().m_nHP.Set(100);
    g_MyInfoState.m_aEquip[10].nItemID = kPetItem + 1;
    Draw(*s);
    EXPECT_EQ(CountRow(fixture::Rgb565(0x00FF00), 145), 0);
}

TEST_F(PetStatics, ThePictureIsTheLocalPetKeptToTheMaskFrame) {
    // The window at (100, 100): the mask (frame 1, 20 x 20) lies at (119, 348); the pet's 60 x 60
    // picture is drawn centred around the static's x, wider than the mask on every side.
    std::unique_ptr<jSprite> window = fixture::MakeSolidSprite({{4, 4, 0x000000}, {20, 20, 0xFFFFFF}});
    std::unique_ptr<jSprite> body = fixture::MakeSolidSprite({{60, 60, 0xFF0000}});
    ASSERT_TRUE(window && body);
    fixture::MotionRecord rec;
    rec.actions.push_back({0, "idle", {fixture::Frame(6, 0)}, -1});
    const auto bytes = fixture::WriteMotion(rec);
    vd::ByteReader r(bytes);
    jMotion motion;
    ASSERT_TRUE(motion.Read(r));
    jObject_PET& pet = Pet();
    pet.SetSprite(body.get());
    pet.m_pMotion = &motion;
    pet.m_nImageHeight = 60;
    // A position far from the window, so red pixels inside it show that drawing moves the pet for
    // the picture, and the checks at the end show that the move is undone.
    pet.m_dX.Set(500.0);
    pet.m_dY.Set(600.0);
    CGUIStatic* s = Add(18510, 29, 0);
    s->m_pSprite = window.get();
    Draw(*s);
    const Lit red = Count(fixture::Rgb565(0xFF0000));
    EXPECT_GT(red.inside, 0);
    // Nothing of the pet outside the mask's square.
    EXPECT_GE(red.left, 119);
    EXPECT_LE(red.right, 138);
    EXPECT_GE(red.top, 348);
    EXPECT_LE(red.bottom, 367);
    // The pet is back where it was.
    EXPECT_EQ(pet.m_dX.Get(), 500.0);
    EXPECT_EQ(pet.m_dY.Get(), 600.0);
    // Another owner's pet draws no picture.
    jObject_MyPlayer other;
    other.m_nServerId = 5;
    pet.m_pOwner = &other;
    Draw(*s);
    EXPECT_EQ(Count(fixture::Rgb565(0xFF0000)).inside, 0);
    // The sprite and the motion are locals of this test, while the pet lives on in the project
    // until TearDown, so it must let go of both here.
    pet.SetSprite(nullptr);
    pet.m_pMotion = nullptr;
}

// No message brings the second pet's bonuses or its record's values: a shown pet draws its level
// and none of them.
TEST_F(PetStatics, TheSecondPetDrawsNoBonusNorRecordValueNothingSends) {
    // The level text proves that the second pet counts as shown; otherwise the empty texts below
    // could simply come from a hidden pet.
    EXPECT_FALSE(Texts(19302).empty());
    for (int id = 19306; id <= 19315; ++id) EXPECT_TRUE(Texts(id).empty()) << id;
}

TEST_F(PetStatics, ThePetSkillLineNeedsItsSkillRecord) {
    SkillDataRec skill;
    skill.id = 30501;
    std::u16string name = u"Bite";
    std::copy(name.begin(), name.end(), skill.name);
    const auto bytes = fixture::SkillDataFile({skill});
    ASSERT_TRUE(g_M000011Tbl.LoadBytes(bytes.data(), bytes.size()));
    g_PetSkillInfo = {30499, 4};
    EXPECT_TRUE(Texts(18521).empty()) << "no record of that id";
    g_PetSkillInfo = {30501, 4};
    // The line consists of two texts, the record's name and the value 4 with a plus sign, in that
    // order. The name comes from the skill table, which is why an id without a record draws
    // neither.
    EXPECT_EQ(Texts(18521), (std::vector<std::string>{"Bite", "+4"}));
    jObject_MyPlayer other;
    other.m_nServerId = 12;
    Pet().m_pOwner = &other;
    EXPECT_TRUE(Texts(18521).empty());
}

}  // namespace
