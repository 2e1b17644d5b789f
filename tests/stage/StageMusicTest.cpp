// The stage music on the headless sound host: the file each map plays (with its loop flag), the
// stage rules, the rules that read the last announced stage, the castle and raid states, the war
// themes' last rule, the stops, the two overrides and what they leave alone; and a missed file
// tried again as soon as anything along its path changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/SceneState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "game/MyInfoState.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "stage/MyStageMusicTable.h"
#include "stage/StageMusicPathStamp.h"
#include "support/ScopedCwd.h"
#include "support/SampleStageMusic.h"
#include "support/SoundFixtures.h"

namespace {

class StageMusic : public ::testing::Test {
protected:
    void SetUp() override {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        stage = std::make_unique<MyStage>();
        g_MyInfoState.m_nGuildWarState = 0;
        g_nNextStage = -1;
        g_RaidDisplayA.m_nPhase = 1;
    }
    void TearDown() override {
        stage.reset();
        g_pMSound = nullptr;
        sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_MyInfoState.m_nGuildWarState = 0;
        g_nNextStage = -1;
        g_RaidDisplayA.m_nPhase = 1;
    }
    // The music files the tests play, written once each.
    void Have(const char* file) {
        m_cwd.Dir().Write(std::string("sound/bgm/") + file,
                          fixture::Mp3(22050, 1, fixture::SineTone(22050, 1, 2205, 330.0, 8000)));
    }
    std::string Playing() const {
        return sound->GetMusicStatus() == plat::audio::kPlaying ? std::string(sound->m_szMusicFile) : std::string();
    }
    fixture::ScopedCwd m_cwd{"stagemusic"};
    std::unique_ptr<CMSound> sound;
    std::unique_ptr<MyStage> stage;
};

}  // namespace

// The chosen row: file and loop flag by theme and stage, the stage of the last announced change
// for themes 10, 15 and 110.
TEST(StageMusicTable, EachMapTakesItsRow) {
    struct Case {
        int theme, stage, next;
        const char* file;  // null: no file of its own
        int loop;
    } cases[] = {
        {0, 7, -1, "bgm_dungeon.mp3", 0},
        {1, 96, -1, "BGM_g_castle_lower.mp3", 1},
        {1, 95, -1, "BGM_chungumgwan.mp3", 0},
        {10, 60, 1, "BGM_moungjucastle.mp3", 0},  // the stage argument is not read
        {10, 1, 60, "BGM_WarZone1.mp3", 0},
        {10, 1, 68, "BGM_WarZone2.mp3", 0},
        {10, 1, 69, "BGM_moungjucastle.mp3", 0},
        {10, 1, 46, "BGM_WarZone2.mp3", 0},
        {13, 22, -1, "bgm_dark2.mp3", 0},
        {13, 5, -1, "BGM_light2.mp3", 0},
        {15, 1, 28, "BGM_WarZone2.mp3", 0},
        {15, 28, 29, "BGM_yeongrimcastle.mp3", 0},
        {20, 72, -1, "BGM_dungeon2.mp3", 1},
        {20, 73, -1, "BGM_dark3.mp3", 1},
        {23, 15, -1, "BGM_tower1.mp3", 1},
        {28, 29, -1, "BGM_hellgate.mp3", 1},
        {28, 30, -1, "BGM_mineshaft.mp3", 0},
        {35, 3, -1, "BGM_change2.mp3", 0},
        {35, 4, -1, "BGM_change1.mp3", 0},
        {52, 21, -1, "BGM_bigtree_UP.mp3", 1},
        {52, 22, -1, "BGM_bigtrss_down.mp3", 1},
        {52, 6, -1, nullptr, 0},
        {58, 1, -1, nullptr, 0},
        {64, 91, -1, "BGM_g_castle_lower.mp3", 1},
        {100, 43, -1, "bgm_yeongrimtavern.mp3", 1},
        {100, 30, -1, nullptr, 0},
        {110, 5, 61, "BGM_WarZone2.mp3", 0},
        {110, 61, 60, nullptr, 0},
        {1125, 1, -1, "BGM_g_castle_lower.mp3", 1},
        {1126, 1, -1, "BGM_g_castle_higher.mp3", 1},
        {1131, 1, -1, "BGM_g_castle_controlroom.mp3", 1},
        {1981, 1, -1, "BGM_WarZone2.mp3", 0},
        {305, 1, -1, nullptr, 0},
        {36, 1, -1, nullptr, 0},
    };
    for (const Case& c : cases) {
        const StageMusicRow* row = FindStageMusicRow(c.theme, c.stage, c.next);
        const bool file = row && row->kind == StageMusicKind::File;
        ASSERT_EQ(file, c.file != nullptr) << c.theme << "/" << c.stage;
        if (!c.file) continue;
        EXPECT_STREQ(row->file, c.file) << c.theme << "/" << c.stage;
        EXPECT_EQ(row->loop, c.loop) << c.theme << "/" << c.stage;
    }
}

TEST(StageMusicTable, CastleAndRaidStatesChooseTheirFiles) {
    struct Castle {
        uint8_t state[4];
        const char* file;
    } castles[] = {{{3, 0, 0, 0}, "BGM_newhanyacastle2.mp3"}, {{0, 2, 3, 2}, "BGM_newhanyacastle2.mp3"},
                   {{0, 2, 0, 2}, "BGM_newhanyacastle1.mp3"}, {{0, 0, 0, 1}, "BGM_newhanyacastle3.mp3"},
                   {{0, 0, 0, 0}, "BGM_newhanyacastle1.mp3"}};
    for (const Castle& c : castles) EXPECT_STREQ(ChooseCastleMusic(c.state), c.file);
    EXPECT_STREQ(ChooseRaidMusic(1), "BGM_raid1_1.mp3");
    EXPECT_STREQ(ChooseRaidMusic(3), "BGM_raid1_3.mp3");
    EXPECT_EQ(ChooseRaidMusic(0), nullptr);
    EXPECT_EQ(ChooseRaidMusic(4), nullptr);
    for (int t : {301, 310, 1801, 1840, 1971, 1975, 2001, 2010}) EXPECT_TRUE(IsWarMusicTheme(t)) << t;
    for (int t : {300, 311, 1800, 1841, 1970, 1976, 2000, 2011}) EXPECT_FALSE(IsWarMusicTheme(t)) << t;
}

TEST_F(StageMusic, TheMapsFilePlaysAndIsNotRestarted) {
    Have("bgm_dungeon.mp3");
    stage->PlayStageBGM(0, 3);
    EXPECT_EQ(Playing(), "sound/bgm/bgm_dungeon.mp3");
    // Held where it is: a restart would start it afresh and be heard.
    sound->m_hMusicVoice->SetPaused(true);
    stage->PlayStageBGM(0, 3);
    int peak = 0;
    for (int16_t v : g_hDigitalDriver->RenderHeadless(500)) peak = std::max(peak, std::abs(int(v)));
    EXPECT_EQ(peak, 0);
}

TEST_F(StageMusic, WarThemesEndOnTheWarMusicButTheHellGateSkipsIt) {
    Have("BGM_WarZone2.mp3");
    Have("BGM_hellgate.mp3");
    stage->PlayStageBGM(305, 1);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_WarZone2.mp3");
    stage->PlayStageBGM(28, 29);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_hellgate.mp3");
}

TEST_F(StageMusic, TheFishingPlaceStopsEvenDuringTheGuildWar) {
    Have("BGM_WarZone2.mp3");
    g_MyInfoState.m_nGuildWarState = 2;
    stage->PlayStageBGM(1, 1);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_WarZone2.mp3");
    stage->PlayStageBGM(3, 75);
    EXPECT_EQ(Playing(), "");
}

TEST_F(StageMusic, TheCastleWarAndTheme102PlayTheCastleMusic) {
    Have("BGM_moungjucastle2.mp3");
    Have("bgm_cheerful.mp3");
    stage->m_nCastleWarState = 2;
    stage->PlayStageBGM(2, 1);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_moungjucastle2.mp3");
    stage->m_nCastleWarState = 1;
    stage->PlayStageBGM(2, 1);
    EXPECT_EQ(Playing(), "sound/bgm/bgm_cheerful.mp3");
    stage->PlayStageBGM(102, 1);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_moungjucastle2.mp3");
}

TEST_F(StageMusic, Theme42And23FollowTheirStates) {
    Have("BGM_newhanyacastle3.mp3");
    Have("BGM_raid1_2.mp3");
    stage->m_aCastleState[1] = 1;
    stage->PlayStageBGM(42, 1);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_newhanyacastle3.mp3");
    g_RaidDisplayA.m_nPhase = 2;
    stage->PlayStageBGM(23, 17);
    EXPECT_EQ(Playing(), "sound/bgm/BGM_raid1_2.mp3");
    g_RaidDisplayA.m_nPhase = 0;
    stage->PlayStageBGM(23, 16);
    EXPECT_EQ(Playing(), "");
}

TEST_F(StageMusic, TheRandomMapsTakeTheFirstFileOnAnEvenDraw) {
    Have("BGM_bigtreetown.mp3");
    Have("BGM_bigtreetown2.mp3");
    plat::Srand(7);
    const bool even = plat::Rand() % 2 == 0;
    plat::Srand(7);
    stage->PlayStageBGM(53, 1);
    EXPECT_EQ(Playing(), even ? "sound/bgm/BGM_bigtreetown.mp3" : "sound/bgm/BGM_bigtreetown2.mp3");
}

TEST_F(StageMusic, NothingWhileAMoviePlays) {
    Have("bgm_cheerful.mp3");
    stage->m_bFlashPlaying = 1;
    stage->PlayStageBGM(2, 1);
    EXPECT_EQ(Playing(), "");
}

TEST_F(StageMusic, WithoutTheFileNothingPlaysAndTheOldMusicStops) {
    Have("bgm_cheerful.mp3");
    stage->PlayStageBGM(2, 1);
    ASSERT_EQ(Playing(), "sound/bgm/bgm_cheerful.mp3");
    stage->PlayStageBGM(4, 1);  // bgm_light.mp3 is not there
    EXPECT_EQ(Playing(), "");
}

TEST_F(StageMusic, MusicSwitchedOffStopsEveryCallAndTheOverridesPlayNothing) {
    Have("bgm_cheerful.mp3");
    Have("BGM_WarZone2.mp3");
    CGUIDialog options(kOptionDialogId);
    CGUICheckBox* music = nullptr;
    ASSERT_TRUE(options.AddCheckBox(kOptionMusicCheck, 0, 0, nullptr, 0, true, true, &music));
    ASSERT_TRUE(options.AddSlider(kOptionMusicSlider, 0, 20, 100, 10, 0, 100, 40, true));
    g_GUIManager.m_Dialogs.Add(&options);
    stage->PlayStageBGM(2, 1);
    EXPECT_EQ(Playing(), "sound/bgm/bgm_cheerful.mp3");
    EXPECT_FLOAT_EQ(sound->m_hMusicVoice->Volume(), CMSound::ConvertVolume(40));  // the slider's volume
    music->m_bChecked = false;
    stage->PlayStageBGM(2, 1);
    EXPECT_EQ(Playing(), "");
    g_MyInfoState.m_nGuildWarState = 2;
    stage->PlayStageBGM(2, 1);
    stage->PlayWarMusic();
    EXPECT_EQ(Playing(), "");
    g_GUIManager.m_Dialogs.RemoveAll();
}

// The sample folder carries the music the sample map chooses, in a form the sound host plays.
TEST_F(StageMusic, TheSampleMapsMusicIsWrittenAndPlays) {
    const StageMusicRow* row = FindStageMusicRow(1, 1, -1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(std::string("sound/bgm/") + row->file, fixture::kSampleStageMusic);
    ASSERT_TRUE(fixture::WriteSampleStageMusic(m_cwd.Path()));
    stage->PlayStageBGM(1, 1);
    EXPECT_EQ(Playing(), fixture::kSampleStageMusic);
}

namespace {

// Sets the times of what exists along the music path an hour back, as a folder made long ago.
void StageMusicAgePath(const std::filesystem::path& root) {
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* p : {".", "sound", "sound/bgm", "sound/bgm/bgm_cheerful.mp3"}) {
        std::error_code ec;
        if (std::filesystem::exists(root / p, ec)) std::filesystem::last_write_time(root / p, old, ec);
    }
}

struct StageMusicRetryCase {
    const char* what;
    std::function<void(const fixture::FixtureDir&)> before;  // what the folder holds at the miss
    std::function<void(const fixture::FixtureDir&)> change;  // what comes after it
    bool aged;            // the folder's times an hour back (otherwise just made)
    bool unchanged;       // the stamp taken after the change meets the one before
    const char* playing;  // what the stage's next try plays
};

std::vector<uint8_t> StageMusicTune() { return fixture::Mp3(22050, 1, fixture::SineTone(22050, 1, 2205, 330.0, 8000)); }

void StageMusicMakeDir(const fixture::FixtureDir& d, const char* path) {
    std::filesystem::create_directories(d.Path() / path);
}

}  // namespace

// A map's music file that could not be played is tried again only when something along its
// path changed; whatever comes to the path is played at the next try, as when every try asked.
TEST_F(StageMusic, AMissedFileIsTriedAgainOnceItsPathChanges) {
    const auto none = [](const fixture::FixtureDir&) {};
    const auto bgm = [](const fixture::FixtureDir& d) { StageMusicMakeDir(d, "sound/bgm"); };
    const auto tune = [](const fixture::FixtureDir& d) { d.Write("sound/bgm/bgm_cheerful.mp3", StageMusicTune()); };
    const StageMusicRetryCase cases[] = {
        {"nothing changed in an old folder", bgm, none, true, true, ""},
        {"nothing changed in a folder just made", bgm, none, false, false, ""},
        {"the file written", bgm, tune, true, false, "sound/bgm/bgm_cheerful.mp3"},
        {"the file in other letter case, the folder's listing kept (the file service finds none)", bgm,
         [](const fixture::FixtureDir& d) { d.Write("sound/bgm/BGM_Cheerful.MP3", StageMusicTune()); }, true, false,
         ""},
        {"the file in other letter case, the listings dropped", bgm,
         [](const fixture::FixtureDir& d) {
             d.Write("sound/bgm/BGM_Cheerful.MP3", StageMusicTune());
             plat::fs::InvalidateCache();
         },
         true, false, "sound/bgm/bgm_cheerful.mp3"},
        {"the music folder made with the file", [](const fixture::FixtureDir& d) { StageMusicMakeDir(d, "sound"); },
         tune, true, false, "sound/bgm/bgm_cheerful.mp3"},
        {"no sound folder, nothing changed", none, none, true, true, ""},
        {"no sound folder, then the whole path", none, tune, true, false, "sound/bgm/bgm_cheerful.mp3"},
        {"an empty file left as it is",
         [](const fixture::FixtureDir& d) { d.Write("sound/bgm/bgm_cheerful.mp3", std::string()); }, none, true, true,
         ""},
        {"an empty file filled",
         [](const fixture::FixtureDir& d) { d.Write("sound/bgm/bgm_cheerful.mp3", std::string()); }, tune, true, false,
         "sound/bgm/bgm_cheerful.mp3"},
        {"another file beside it", bgm,
         [](const fixture::FixtureDir& d) { d.Write("sound/bgm/other.mp3", StageMusicTune()); }, true, false, ""},
        {"the music folder taken away", bgm,
         [](const fixture::FixtureDir& d) { std::filesystem::remove_all(d.Path() / "sound/bgm"); }, true, false, ""},
        {"the folder listings dropped", bgm, [](const fixture::FixtureDir&) { plat::fs::InvalidateCache(); }, true,
         false, ""},
    };
    for (const StageMusicRetryCase& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::ScopedCwd cwd{"stagemusicretry"};
        sound = std::make_unique<CMSound>();
        ASSERT_EQ(sound->Init(), 1);
        g_pMSound = sound.get();
        c.before(cwd.Dir());
        if (c.aged) StageMusicAgePath(cwd.Path());
        const std::string linuxPath = plat::fs::Resolve(std::string_view("sound/bgm/bgm_cheerful.mp3"));
        const StageMusicPathStamp before = TakeStageMusicPathStamp(linuxPath);
        for (int i = 0; i < 3; ++i) {
            stage->PlayStageBGM(2, 1);  // the map of bgm_cheerful.mp3
            EXPECT_EQ(Playing(), "");
        }
        c.change(cwd.Dir());
        EXPECT_EQ(StageMusicPathUnchanged(before), c.unchanged);
        stage->PlayStageBGM(2, 1);
        EXPECT_EQ(Playing(), c.playing);
        stage->PlayStageBGM(2, 1);  // a second try keeps what the first found
        EXPECT_EQ(Playing(), c.playing);
        // The sound object holds the one audio driver: the stage's goes before the one that asks.
        g_pMSound = nullptr;
        sound.reset();
        CMSound asked;  // the road that asks every time
        ASSERT_EQ(asked.Init(), 1);
        EXPECT_EQ(asked.PlayMusic(0, "sound/bgm/bgm_cheerful.mp3", 100, 1), *c.playing ? 1 : 0);
        plat::fs::InvalidateCache();
    }
    sound = std::make_unique<CMSound>();
    ASSERT_EQ(sound->Init(), 1);
    g_pMSound = sound.get();
}
