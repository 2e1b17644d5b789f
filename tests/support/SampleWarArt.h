#pragma once
// The two wars' art of our own for a sample data folder: the Vaded Ezo's logo, join and full
// icons (with their motions), score board and digits, banners and time digits, and the attack
// proposal window's background, radio buttons, buttons and donation slot frame.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// The sprite files the wars load by name.
const std::vector<std::string>& WarSpriteNames();
// The bytes of one of them by its bare name; empty for any other name.
std::vector<uint8_t> SampleWarSpriteBytes(const std::string& name);
// The pixels (ARGB) of frame n of one of them as written, with its size; empty for another name
// or frame.
std::vector<uint32_t> SampleWarFramePixels(const std::string& name, int n, int* w, int* h);
// The motions of the animated ones, written into the interface folder.
bool WriteWarMotions(const std::filesystem::path& interfaceFolder);

}  // namespace fixture
