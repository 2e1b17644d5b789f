/*
 * Runs the client's start-up loading, InitGameData, on a scratch copy of the sample data and
 * checks what it leaves in the process-wide globals. A test first changes, removes or damages
 * files on disk, then calls InitGameData and reads its result, the globals and the recorded
 * message boxes. The results told apart are 1 for a sequence that ran to its end, 0 for a missing
 * avatar pack and -1 for another step that failed. Because the state is global, SetUp and TearDown
 * bring it back to a known start, and two tests call them by hand for each row of a case table.
 */
#include "app/InitGameData.h"
#include "core/AccountGrade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/QuitFlag.h"
#include "core/ResourceConfig.h"
#include "app/SceneDriver.h"
#include "data/CEmoticonWordTable.h"
#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/StartupDataSets.h"
#include "media/CCursorSet.h"
#include "media/jSpritePack.h"
#include "objects/StartupCursor.h"
#include "objects/StartupObjects.h"
#include "objects/jObject.h"
#include "platform/MessageBox.h"
#include "platform/MessagePump.h"
#include "scenes/MyResource.h"
#include "scenes/Scenes.h"
#include "stage/MyStage.h"
#include "support/MotionWriter.h"
#include "support/SampleClientData.h"
#include "support/SampleDataCache.h"
#include "support/ScopedCwd.h"
#include "support/SpriteWriter.h"
#include "support/TblWriter.h"
#include "tables/TblClasses.h"

namespace {

// The scratch folder lives as long as the fixture object, while SetUp and TearDown may run several
// times within it.
class InitGameDataTest : public ::testing::Test {
protected:
    // Must work on top of an earlier SetUp as well as on a fresh process: the case loops call it
    // again after gtest already has. The deletes free what the earlier round left, and the copy
    // puts back files that an earlier case removed.
    void SetUp() override {
        delete g_pResourceCfg;
        delete g_pResourcePathTbl;
        ASSERT_TRUE(fixture::CopySampleData(m_cwd.Path()));
        g_pResourceCfg = new CResourceCfg(kResourceCfgPath);
        g_pResourceCfg->CheckResourcePaths();
        g_pResourcePathTbl = new ResourcePathTbl;
        g_pResourcePathTbl->Load();
        // Cleared after the path tables are loaded, so the boxes a test finds come from its own
        // calls.
        plat::dialog::ClearRecords();
        g_bGameExit = false;
        // With every slot empty beforehand, a scene found later must have been put there by the
        // start-up sequence.
        for (auto*& s : g_apScene) s = nullptr;
    }
    // Runs once more after the last round of a case loop, when that round has already been torn
    // down, so each step has to cope with nothing being loaded. A failed start can also leave the
    // cursor set null.
    void TearDown() override {
        if (g_pCursorSet) {
            g_pCursorSet->DestroyAll();
            delete g_pCursorSet;
            g_pCursorSet = nullptr;
        }
        ReleaseStartupHolders();
        DeleteGameTables();
        delete g_pResourceCfg;
        // Nulled because both the next SetUp and a second TearDown delete this pointer again.
        g_pResourceCfg = nullptr;
        for (auto*& s : g_apScene) s = nullptr;
        g_bGameExit = false;
        // The hook of the order test captures a local vector by reference, so it must not outlive
        // the test body.
        plat::SetMessagePumpHook(nullptr);
    }
    std::filesystem::path Table(const char* file) const { return m_cwd.Path() / "zKorea" / "table" / file; }
    std::filesystem::path Chart(const char* file) const { return m_cwd.Path() / "zKorea" / "Chart" / file; }
    // A pack counts as held only with both sprites and motions in it. A missing list or pack gives
    // false, which lets the pump hook ask before the list exists.
    static bool PackHeld(int n) {
        jSpritePack* p = g_pSpritePackList ? g_pSpritePackList->GetPack(n) : nullptr;
        return p && !p->m_vSprites.empty() && !p->m_vMotions.empty();
    }
    // Both text and caption must match exactly; a box with the right text under another caption
    // does not count.
    static bool HasBox(const std::u16string& text, const std::u16string& caption) {
        for (const auto& r : plat::dialog::Records())
            if (r.text == text && r.caption == caption) return true;
        return false;
    }
    fixture::ScopedCwd m_cwd{"initdata"};
};

}  // namespace

TEST_F(InitGameDataTest, RunsEveryStepOnTheSampleData) {
    // A leftover file for the start-up to clear away; its absence is checked further down.
    m_cwd.Dir().Write("table/EquipSetItem.etb", std::string("old"));
    EXPECT_TRUE(LoadNewTables());
    EXPECT_EQ(g_SocketTable.GetCount(), 1);
    EXPECT_EQ(g_SelectBoxTable.GetCount(), 1);
    EXPECT_EQ(g_pWeaponAccTbl, nullptr);  // its list is built and the table gone
    EXPECT_EQ(InitGameData(), 1);
    // Every file the loading reads is there: no table, sprite or data file was missing.
    EXPECT_TRUE(plat::dialog::Records().empty()) << plat::dialog::Records().size();
    EXPECT_FALSE(IsQuitRequested());

    // Expected scene by slot number: slots 2 and 3 share the character selection, and slot 6 stays
    // null.
    const CMyChapter* scenes[kSceneCount] = {&g_MyIntro,    &g_MyLogin,   &g_MyCharSelect, &g_MyCharSelect,
                                             &g_MyResource, &g_MyStage, nullptr};
    for (int i = 0; i < kSceneCount; ++i) EXPECT_EQ(g_apScene[i], scenes[i]) << i;

    EXPECT_EQ(g_SpendCoolTable.GetCount(), 1);
    EXPECT_FALSE(std::filesystem::exists(m_cwd.Path() / "table" / "EquipSetItem.etb"));
    EXPECT_NE(g_ItemManager.FindItem(8010001), nullptr);
    EXPECT_NE(g_ItemManager.FindItem9210000(9210001), nullptr);
    EXPECT_EQ(g_ItemManager.PetSay().GetCount(), 1);
    EXPECT_NE(g_M000011Tbl.Find(1001), nullptr);
    EXPECT_NE(g_EmoticonWordTable.FindInText(u"I smile"), nullptr);
    ASSERT_NE(g_pCursorSet, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_NE(g_pCursorSet->Slot(i), 0u) << i;

    ASSERT_NE(g_pCursorSprite, nullptr);
    ASSERT_NE(g_pCursorMotion, nullptr);
    EXPECT_EQ(g_pCursorSprite->GetFrameCount(), 2);
    EXPECT_FALSE(g_bUseSystemCursor);
    // Asserted, not just expected, because the lines below dereference the cursor object.
    ASSERT_TRUE(CursorObjectExists());
    // The sprite cursor: kind 101, active and shown, looping, action 0 at (400, 300).
    EXPECT_EQ(g_pCursorObject->m_nKind, 101);
    EXPECT_TRUE(g_pCursorObject->m_bActive && g_pCursorObject->m_bShow);
    EXPECT_TRUE(g_pCursorObject->IsLoop());
    EXPECT_EQ(g_pCursorObject->GetAction(), 0);
    EXPECT_EQ(g_pCursorObject->GetSprite(), g_pCursorSprite);
    EXPECT_EQ(g_pCursorObject->m_pMotion, g_pCursorMotion);
    EXPECT_DOUBLE_EQ(g_pCursorObject->GetX(), 400.0);
    EXPECT_DOUBLE_EQ(g_pCursorObject->GetY(), 300.0);
    EXPECT_EQ(CharacterFigureCount(), 9);
    EXPECT_NE(g_pRatingSprite, nullptr);
    EXPECT_NE(g_pZOrniSprite, nullptr);
    EXPECT_EQ(g_sprBoyBody.m_szName, u"boy.spr");
    EXPECT_EQ(g_motBoyBody.m_szName, u"boy.mot");
    EXPECT_EQ(g_sprGirlBody.m_szName, u"girl.spr");
    EXPECT_EQ(g_motGirlBody.m_nActionCount, 1);

    ASSERT_NE(g_pSpritePackList, nullptr);
    EXPECT_EQ(g_pSpritePackList->m_vPacks.size(), 83u);
    for (const auto& p : fixture::AvatarPackFiles()) EXPECT_TRUE(PackHeld(p.pack)) << p.base;
    EXPECT_FALSE(PackHeld(61));  // not a start-up pack
}

// Takes a snapshot of the globals at every message pump and compares what was loaded at each.
// Moving a loading step across a pump, or adding a pump, changes the snapshots and fails here.
TEST_F(InitGameDataTest, StepsRunInTheirOrder) {
    // What each message pump of the sequence sees tells how far it has come.
    struct Seen {
        // Each flag stands for one step through something that step creates: dictionaryEtc is read
        // from g_pIndunUiInfo, enchant from g_pRankingEventTbl.
        bool scenes, dictionaryEtc, enchant, skin, boy, girl, dress, hairAcc;
    };
    std::vector<Seen> seen;
    plat::SetMessagePumpHook([&] {
        seen.push_back({g_apScene[5] != nullptr, g_pIndunUiInfo != nullptr, g_pRankingEventTbl != nullptr, PackHeld(65),
                        g_sprBoyBody.GetFrameCount() > 0, g_sprGirlBody.GetFrameCount() > 0, PackHeld(49),
                        PackHeld(60)});
        return 0;
    });
    ASSERT_EQ(InitGameData(), 1);
    // Steps 4, 6, 14, 19, 22, the pocket window's two sprites, 27, 33 and the three pumps among
    // the avatar packs.
    ASSERT_EQ(seen.size(), 12u);
    // Snapshot numbers follow the list above: 0 is step 4, 1 is step 6, 2 is step 14, 5 and 6 are
    // the pocket window, 7 is step 27, 8 is step 33, and 9 to 11 are the avatar pumps.
    EXPECT_TRUE(seen[0].scenes);
    EXPECT_FALSE(seen[1].dictionaryEtc);     // the tables of step 7 come after the second pump
    EXPECT_TRUE(seen[2].enchant);            // step 13 before the third
    EXPECT_FALSE(seen[7].skin);              // step 27 comes before the skin pack
    EXPECT_TRUE(seen[8].skin && seen[8].boy && !seen[8].girl);  // step 33 sits between the bodies
    EXPECT_TRUE(seen[9].girl && seen[9].dress && !seen[9].hairAcc);  // before the eye pack
    EXPECT_FALSE(seen[11].hairAcc);          // before the last pack
}

// Loading stops at the first missing avatar pack. Packs loaded before it stay held, while that
// pack and those due after it are absent.
TEST_F(InitGameDataTest, MissingAvatarPackStopsWithZero) {
    std::filesystem::remove(m_cwd.Path() / "data" / "Avatar" / "Avatar_hat.csp");
    EXPECT_EQ(InitGameData(), 0);
    for (int held : {65, 49, 50, 51, 52, 53, 59, 57, 58}) EXPECT_TRUE(PackHeld(held)) << held;
    for (int missing : {56, 55, 48, 63, 54, 60}) EXPECT_FALSE(PackHeld(missing)) << missing;
    EXPECT_FALSE(HasBox(u"./data/Avatar/Avatar_hat.csp", u"LoadFail"));  // only game masters see it
}

TEST_F(InitGameDataTest, AMissingAvatarPackShowsAGameMasterOneBox) {
    std::filesystem::remove(m_cwd.Path() / "data" / "Avatar" / "Avatar_hat.csp");
    g_nAccountGrade = 1;
    EXPECT_EQ(InitGameData(), 0);
    // Put back right after the call, since TearDown does not reset the grade and later tests
    // expect a player's.
    g_nAccountGrade = 0;
    int boxes = 0;
    // Counts by caption alone, so a second box about any other file would fail too; the text is
    // checked separately.
    for (const auto& r : plat::dialog::Records()) boxes += r.caption == u"LoadFail";
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(HasBox(u"./data/Avatar/Avatar_hat.csp", u"LoadFail"));
}

TEST_F(InitGameDataTest, FailingStepsGiveMinusOne) {
    struct Case {
        const char* file;   // relative to the fixture folder
        bool remove;        // else its content is replaced by a sprite or motion of another name
        // Whether the "item table read failed." box is expected; only the missing item file shows
        // it.
        bool itemBox;
    };
    const Case cases[] = {
        {"zKorea/table/helpsay.etb", true, false}, {"zKorea/table/PetSay.etb", true, false},
        {"zKorea/table/Pet.etb", true, false},     {"zKorea/table/item.itm", true, true},
        {"zKorea/table/M000011.spr", true, false}, {"zKorea/table/M000012.spr", true, false},
        {"zKorea/table/skillcnt.cnt", true, false}, {"data/OBJ/boy.spr", true, false},
        {"data/OBJ/girl.mot", true, false},        {"data/OBJ/boy.spr", false, false},
        {"data/OBJ/girl.mot", false, false},
    };
    for (const auto& c : cases) {
        // Restores the file the previous case removed or replaced, so each case fails for its own
        // reason only.
        SetUp();
        const std::string f = c.file;
        if (c.remove) {
            std::filesystem::remove(m_cwd.Path() / f);
        } else if (f.ends_with(".spr")) {
            // A well-formed sprite stored under the name body.spr: a readable file at the right
            // path is not enough for the step to succeed.
            fixture::FrameRecord frame;
            frame.hasImage = true;
            frame.image = fixture::Image16(1, 2, 2, {0, 0, 0, 0});
            m_cwd.Dir().Write(f, fixture::WriteSprite("body.spr", "x", {frame}));
        } else {
            m_cwd.Dir().Write(f, fixture::SimpleMotion({fixture::Frame(4, 0)}, "body.mot"));
        }
        // The message names the mode as well, because boy.spr and girl.mot each appear once
        // removed and once replaced.
        EXPECT_EQ(InitGameData(), -1) << c.file << " removed " << c.remove;
        EXPECT_EQ(HasBox(u"item table read failed.", u"Message"), c.itemBox) << c.file;
        TearDown();
    }
}

TEST_F(InitGameDataTest, DamagedItemFileFailsTheStart) {
    auto bytes = fixture::ReadAll(Table("item.itm"));
    // Flips a single bit in the middle. The file keeps its size and place, so only a check of its
    // content can notice.
    bytes[bytes.size() / 2] ^= 0x01;
    fixture::WriteAll(Table("item.itm"), bytes);
    EXPECT_EQ(InitGameData(), -1);
}

TEST_F(InitGameDataTest, MotionWithImpossibleCountsFailsLikeAMissingOne) {
    fixture::MotionRecord m;
    m.name = "boy.mot";
    // The record claims 1000000 where one frame is present. Its name is the expected boy.mot, so
    // the name cannot be what fails.
    m.actions.push_back({0, "stand", {fixture::Frame(4, 0)}, 1000000});
    m_cwd.Dir().Write("data/OBJ/boy.mot", fixture::WriteMotion(m));
    EXPECT_EQ(InitGameData(), -1);
}

// Losing either half of the cursor is no failure: the sequence still gives 1, no cursor object is
// made, and the half that did load stays loaded.
TEST_F(InitGameDataTest, CursorFallsBackToTheSystemCursor) {
    struct Case {
        const char* remove;
        bool spriteLeft, motionLeft, reported;
    };
    // The sprite loader reports a missing file to game masters only; this is a player's start.
    const Case cases[] = {{"Image/Cursor/cursor.mot", true, false, false}, {"Image/Cursor/cursor.spr", false, true, false}};
    for (const auto& c : cases) {
        // The second case needs this to bring back cursor.mot, which the first removed, as it
        // expects the motion to be loaded.
        SetUp();
        std::filesystem::remove(m_cwd.Path() / c.remove);
        EXPECT_EQ(InitGameData(), 1) << c.remove;
        EXPECT_TRUE(g_bUseSystemCursor) << c.remove;
        EXPECT_FALSE(CursorObjectExists()) << c.remove;
        EXPECT_EQ(g_pCursorSprite != nullptr, c.spriteLeft) << c.remove;
        EXPECT_EQ(g_pCursorMotion != nullptr, c.motionLeft) << c.remove;
        EXPECT_EQ(HasBox(u"FileLoadFail [./Image/Cursor/cursor.spr]", u"Error"), c.reported) << c.remove;
        TearDown();
    }
}

TEST_F(InitGameDataTest, MissingTableStopsTheClientButNotTheSequence) {
    std::filesystem::remove(Chart("tb_theme.tbl"));
    EXPECT_EQ(InitGameData(), 1);  // table loads are the tables' business
    EXPECT_TRUE(IsQuitRequested());
    bool linkFail = false;
    for (const auto& r : plat::dialog::Records()) linkFail |= r.text.find(u"tb_theme.tbl") != std::u16string::npos;
    EXPECT_TRUE(linkFail);
}

TEST_F(InitGameDataTest, TableBackedArrays) {
    // Convenience functions: nID, 12 bytes (a second word, then on / second / slot bytes), two texts.
    std::vector<fixture::TblColumn> conv = {{5, "nID"}};
    for (int i = 0; i < 12; ++i) conv.push_back({1, "b" + std::to_string(i)});
    conv.push_back({7, "t1"});
    conv.push_back({7, "t2"});
    fixture::TblWriter cw(conv);
    auto row = [](int64_t id, int64_t on, int64_t second, int64_t slot) {
        // Cells must match the 15 columns in order: the id, four zero bytes, then on, second and
        // slot as b4, b5 and b6, five more zeros and two texts.
        std::vector<fixture::TblCell> r = {id, int64_t{0}, int64_t{0}, int64_t{0}, int64_t{0}, on, second, slot};
        for (int i = 0; i < 5; ++i) r.push_back(int64_t{0});
        r.push_back(std::string("name"));
        r.push_back(std::string("tip"));
        return r;
    };
    // The side list has twelve slots: a record fills the slot it names only when it is on, its
    // second byte is not -1 and the slot lies from 0 to 11.
    struct ConvCase {
        int64_t id, on, second, slot;
        int filled;  // the slot it fills, -1 none
    };
    // Ids are distinct and not 0, since a slot with nID 0 is counted as empty below. Records 1, 5
    // and 6 fill slots 3, 0 and 11, so three slots are expected.
    const ConvCase convCases[] = {
        {1, 1, 0, 3, 3},      {2, 0, 0, 4, -1},    // first byte 0
        {3, 1, 255, 5, -1},                        // second byte -1
        {4, 1, 0, 255, -1},                        // slot -1
        {5, 1, 0, 0, 0},      {6, 1, 0, 11, 11},   // the first and the last slot
        {7, 1, 0, 12, -1},    {8, 1, 0, 127, -1},  // past the list
    };
    for (const ConvCase& c : convCases) cw.Row(row(c.id, c.on, c.second, c.slot));
    fixture::WriteAll(Chart("tb_ConvenientFunction.tbl"), cw.Bytes());
    fixture::TblWriter tw({{3, "nID"}, {1, "byValue"}});
    tw.Row({int64_t{7}, int64_t{200}}).Row({int64_t{2000}, int64_t{5}});
    fixture::WriteAll(Chart("tb_theme.tbl"), tw.Bytes());
    std::vector<fixture::TblColumn> ench = {{5, "nID"}};
    for (int i = 0; i < 110; ++i) ench.push_back({1, "e" + std::to_string(i)});
    fixture::TblWriter ew(ench);
    // Written out of order to show the sorting. The first byte repeats the id, so a row's bytes
    // can be matched to its key: 30 is written first, yet must end at index 2 with aby4[0] still
    // 30.
    for (int64_t id : {30, 10, 20}) {
        std::vector<fixture::TblCell> r = {id};
        for (int i = 0; i < 110; ++i) r.push_back(int64_t{i == 0 ? id : 0});
        ew.Row(r);
    }
    fixture::WriteAll(Chart("tb_Enchanteffect.tbl"), ew.Bytes());

    EXPECT_EQ(InitGameData(), 1);
    int expectFilled = 0;
    for (const ConvCase& c : convCases) {
        if (c.filled < 0) continue;
        ++expectFilled;
        EXPECT_EQ(g_aConvenientSlots[c.filled].nID, c.id) << "record " << c.id;
    }
    int filled = 0;
    // Counting all filled slots catches a rejected record that landed somewhere, which the check
    // by slot would miss.
    for (const TB_CONVENIENTFUNCTION& slot : g_aConvenientSlots) filled += slot.nID != 0;
    EXPECT_EQ(filled, expectFilled) << "a record that names no slot of the list fills none";
    // The byte is kept signed, so 200 comes back as -56.
    EXPECT_EQ(g_anThemeValue[7], static_cast<int8_t>(200));
    // The values live on in the array after the table itself has been released.
    EXPECT_EQ(g_pThemeTbl, nullptr);
    ASSERT_EQ(g_EnchantEffects.GetCount(), 3);
    EXPECT_EQ(g_EnchantEffects[0].nID, 10);  // ascending key order
    EXPECT_EQ(g_EnchantEffects[2].aby4[0], 30);
    EXPECT_EQ(g_pEnchantEffectTbl, nullptr);
    EXPECT_NE(g_pConvenientFunctionTbl, nullptr);  // it stays, so the copied texts stay valid
}
