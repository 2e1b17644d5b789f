#pragma once
// The Seance card album's pictures of the sample: the album's titled ground with its card
// cells and equip frames, its mode and kind tabs, page radios and arrows, help and close
// buttons, the cell backings, pegs, grade badges and mix marker; the mix, help and card-change
// windows with their captioned buttons; the HUD quick list's ground and arrows. And the
// sample's cards themselves, each a drawn card with its name written on it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

// The album's ground: the window's controls lie within it (cells to x 744, y 549).
constexpr int kAlbumArtW = 790, kAlbumArtH = 575;
// A card picture, as large as the cell backing it lies on.
constexpr int kAlbumCardW = 118, kAlbumCardH = 186;
// The colour a card's name is written in on its top band.
constexpr uint32_t kAlbumArtCardNameRgb = 0xFFF0C0;

// The album's title, in its ground's band.
inline const char* AlbumArtTitle() { return "Spirit card album"; }

// The sample cards' pack (data/OBJ/Seance/Cards.csp), one drawn card per sample card.
std::vector<uint8_t> SampleAlbumCardPack();

// Writes the album's pictures into localeRoot/Ui/Main over the plain interface sprites and
// the drawn cards over root/data/OBJ/Seance/Cards.csp; false on a write error.
bool WriteSampleAlbumArt(const std::filesystem::path& root, const std::filesystem::path& localeRoot);

}  // namespace fixture
