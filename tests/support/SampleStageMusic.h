#pragma once
// The music of the sample map (theme 1 stage 1 plays "sound/bgm/BGM_chungumgwan.mp3"): a short
// tune of our own, written by the MP3 writer of the sound fixtures.
#include <filesystem>

namespace fixture {

// The path of the file under a data folder, as the client asks for it.
constexpr const char* kSampleStageMusic = "sound/bgm/BGM_chungumgwan.mp3";
bool WriteSampleStageMusic(const std::filesystem::path& root);

}  // namespace fixture
