#pragma once
// The stage music by map: one row per theme range with the stages it takes (any when it lists
// none), first match wins. A row's stages are the stage argument's, or the stage of the last
// announced change for the themes that follow it.
#include <cstddef>
#include <cstdint>

enum class StageMusicKind : uint8_t {
    File,         // play file (a second file: a random pick of the two)
    Stop,         // stop the music
    None,         // nothing in this step
    Castle,       // the castle-war music
    CastleState,  // theme 42: by the castle-state bytes
    Raid,         // theme 23's raid maps: by the raid phase
};

struct StageMusicRow {
    int themeLo, themeHi;
    bool byNextStage;
    int ranges;
    int stages[4][2];
    StageMusicKind kind;
    const char* file;
    const char* file2;
    uint8_t loop;
    bool skipWarThemes;  // the war-theme rule that follows is not reached
};

const StageMusicRow* StageMusicRows(size_t* count);
// The row for a map; null when the theme has none.
const StageMusicRow* FindStageMusicRow(int theme, int stage, int nextStage);
// Theme 42's file by the four castle-state bytes; theme 23's by the raid phase (null: stop).
const char* ChooseCastleMusic(const uint8_t state[4]);
const char* ChooseRaidMusic(int phase);
// The themes that always end on the war music.
bool IsWarMusicTheme(int theme);
