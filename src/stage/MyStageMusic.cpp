// The stage music: one file a map, chosen by theme and stage from one table of rows; the guild
// war and the castle war override it while they run.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUISlider.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "platform/Crt.h"
#include "platform/FileSystem.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "stage/MyStageMusicTable.h"
#include "stage/StageMusicPathStamp.h"
#include "core/SceneState.h"

namespace {

constexpr const char* kWarMusic = "BGM_WarZone2.mp3";
constexpr const char* kCastleWarMusic = "BGM_moungjucastle2.mp3";

bool InRanges(const StageMusicRow& row, int stage) {
    if (row.ranges == 0) return true;
    for (int i = 0; i < row.ranges; ++i)
        if (stage >= row.stages[i][0] && stage <= row.stages[i][1]) return true;
    return false;
}

// The last file that could not be played while no music was loaded or playing, and what the
// file system held along its path just before that try. A map without its music file asks
// for it again every step (music that has stopped goes back to the stage's); the same try
// while the sound object stands as it was and nothing along the path changed meets the same
// answer, so it is not made.
struct StageMusicMiss {
    const CMSound* sound = nullptr;
    std::string path;
    StageMusicPathStamp stamp;
};
StageMusicMiss g_stageMusicMiss;

void Play(const char* file, int volume, int loop) {
    if (!g_pMSound || !file) return;
    char path[CMSound::kMusicPathChars];
    std::snprintf(path, sizeof path, "sound/bgm/%s", file);
    CMSound& sound = *g_pMSound;
    // Nothing loaded and nothing playing: a failed try then changes nothing in the sound object.
    const bool idle = g_hDigitalDriver && !sound.m_pMusicData && sound.GetMusicStatus() != plat::audio::kPlaying;
    StageMusicMiss& miss = g_stageMusicMiss;
    if (idle && miss.sound == &sound && miss.path == path && StageMusicPathUnchanged(miss.stamp)) return;
    miss.sound = nullptr;
    // Taken before the try, so that a change made during it shows at the next one.
    StageMusicPathStamp before;
    if (idle) before = TakeStageMusicPathStamp(plat::fs::Resolve(std::string_view(path)));
    if (sound.PlayMusic(0, path, volume, loop) == 0 && idle && !sound.m_pMusicData)
        miss = StageMusicMiss{&sound, path, std::move(before)};
}

bool MusicOn() { return IsOptionChecked(kOptionMusicCheck); }

// The castle-war override and theme 102's rule: the castle music when music is on.
void PlayOverride(const char* file) {
    if (!g_pMSound || !MusicOn()) return;
    Play(file, OptionSliderValue(kOptionMusicSlider), 1);
}

}  // namespace

const StageMusicRow* FindStageMusicRow(int theme, int stage, int nextStage) {
    size_t count = 0;
    const StageMusicRow* rows = StageMusicRows(&count);
    for (size_t i = 0; i < count; ++i) {
        const StageMusicRow& row = rows[i];
        if (theme < row.themeLo || theme > row.themeHi) continue;
        if (InRanges(row, row.byNextStage ? nextStage : stage)) return &row;
    }
    return nullptr;
}

const char* ChooseCastleMusic(const uint8_t state[4]) {
    if (state[0] == 3 || state[2] == 3) return "BGM_newhanyacastle2.mp3";
    if (state[1] == 2 && state[3] == 2) return "BGM_newhanyacastle1.mp3";
    if (state[1] == 1 || state[3] == 1) return "BGM_newhanyacastle3.mp3";
    return "BGM_newhanyacastle1.mp3";
}

const char* ChooseRaidMusic(int phase) {
    switch (phase) {
        case 1: return "BGM_raid1_1.mp3";
        case 2: return "BGM_raid1_2.mp3";
        case 3: return "BGM_raid1_3.mp3";
        default: return nullptr;
    }
}

bool IsWarMusicTheme(int theme) {
    return (theme >= 301 && theme <= 310) || (theme >= 1801 && theme <= 1840) || (theme >= 1971 && theme <= 1975) ||
           (theme >= 2001 && theme <= 2010);
}

void MyStage::PlayWarMusic() { PlayOverride(kWarMusic); }

void MyStage::PlayCastleWarMusic() { PlayOverride(kCastleWarMusic); }

void MyStage::PlayStageBGM(int theme, int stage) {
    ++m_nBgmCalls;
    if (IsFlashPlaying()) return;
    if (theme == 3 && stage >= 70 && stage <= 79) {
        if (g_pMSound) g_pMSound->StopMusic();
        return;
    }
    if (g_MyInfoState.m_nGuildWarState == 2) {
        PlayWarMusic();
        return;
    }
    if (m_nCastleWarState >= 2) {
        PlayCastleWarMusic();
        return;
    }
    if (!g_pMSound) return;
    if (!MusicOn()) {
        g_pMSound->StopMusic();
        return;
    }
    const int volume = OptionSliderValue(kOptionMusicSlider);
    const StageMusicRow* row = FindStageMusicRow(theme, stage, g_nNextStage);
    if (row) {
        switch (row->kind) {
            case StageMusicKind::File: {
                // Two files name a random pick: an even draw takes the first.
                const char* file = row->file;
                if (row->file2 && (plat::Rand() % 2) != 0) file = row->file2;
                Play(file, volume, row->loop);
                break;
            }
            case StageMusicKind::Stop: g_pMSound->StopMusic(); break;
            case StageMusicKind::Castle: PlayCastleWarMusic(); break;
            case StageMusicKind::CastleState: Play(ChooseCastleMusic(m_aCastleState), volume, 1); break;
            case StageMusicKind::Raid: {
                const char* file = ChooseRaidMusic(g_RaidDisplayA.m_nPhase);
                if (file)
                    Play(file, volume, 1);
                else
                    g_pMSound->StopMusic();
                break;
            }
            case StageMusicKind::None: break;
        }
        if (row->skipWarThemes) return;
    }
    if (IsWarMusicTheme(theme)) Play(kWarMusic, volume, 0);
}
