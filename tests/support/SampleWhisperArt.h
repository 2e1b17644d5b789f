#pragma once
// The WhisperOfMonster event's art of our own for a sample data folder: its sprites (plain
// frames) in the interface folder beside the animated ones' motions.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// The sprite files the event loads by name.
const std::vector<std::string>& WhisperSpriteNames();
// The pictures of our own among them: the banners shown at the top centre when the event
// starts ("WisperOfMonsterStartDir.spr") and ends ("WisperOfMonsterEndDir.spr"), four frames
// each as their motions step; empty for any other name (a plain frame).
std::vector<uint8_t> WhisperSpriteBytes(const std::string& name);
constexpr int kWhisperBannerW = 300, kWhisperBannerH = 40;
constexpr uint32_t kWhisperBannerRgb = 0x5A2A6A;
// The entry icon's side; its badge is filled with the banner's colour.
constexpr int kWhisperIconSide = 28;
// The motions of its animated sprites, written into the interface folder.
bool WriteWhisperMotions(const std::filesystem::path& interfaceFolder);

}  // namespace fixture
