#pragma once
// The gift doll's figure in the sample folder: a small rag doll in a lilac dress with a yellow
// apron and red yarn hair, carrying a wrapped gift, which it lifts over its head when it drops
// the gift over the player. It is a figure of its own, like none of the NPCs of the fields.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// The doll's picture and motion (without the .spr / .mot ending), as the doll model table gives
// them for the gift doll's item at grade 0.
constexpr char kSampleGiftDollFigure[] = "/Data/OBJ/PET/Ydoll_061_1";
constexpr int kSampleGiftDollW = 24, kSampleGiftDollH = 36;
// The colours only the doll wears: its dress and its yarn hair.
constexpr uint32_t kSampleGiftDollDressRgb = 0x9A6AD0, kSampleGiftDollHairRgb = 0xD8502A;

// The pixels (0xAARRGGBB, 0 clear) of the doll's frame: 0 and 1 its steps, 2 the gift held up.
std::vector<uint32_t> SampleGiftDollLook(int frame);

// Writes the doll's sprite (three frames) and its motion under root: action 0 steps along,
// action 1 holds the gift up; both stand the figure on its place.
bool WriteSampleGiftDollArt(const std::filesystem::path& root);

}  // namespace fixture
