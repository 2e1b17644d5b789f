#pragma once
// The worn pieces of the sample characters: every job's dress (the default body 8110011 among
// them) and weapons, the hairs and eyes of both bodies, the skins the elder offers and the
// tutorial costume's tunic and sword, as simple figures of our own drawing (one colour per job)
// on one 24 x 48 canvas, so the layers fall on each other; each with a motion of every action a
// player plays. The eyes are drawn before the dress and the hair, so a dress worn over a body
// leaves the face clear; where a dress stands as the body it is the whole figure.
#include <cstdint>
#include <string>
#include <vector>

#include "support/MotionWriter.h"

namespace fixture {

constexpr int kFigureW = 24, kFigureH = 48;

// The colour of a job's dress (0xRRGGBB), job 0 .. kJobCount - 1.
uint32_t JobColour(int job);

// The entries of the avatar packs for those pieces, by pack number: 48 weapons, 49 dresses
// (with the weapon and dress the world's sample equipment names), 55 hairs, 56 hats, 59 eyes,
// 65 skins, the dressed guard's pieces among them; empty for any other pack.
std::vector<PackEntryRecord> FigureSpriteEntries(int pack);
std::vector<PackEntryRecord> FigureMotionEntries(int pack);

// The body the pieces are worn on, as an object picture and its motion (the figure bare, in
// every action a player plays), and a picture of the same box with nothing to see in it.
std::vector<uint8_t> BareFigureSprite(const std::string& name);
std::vector<uint8_t> BareFigureMotion(const std::string& name);
std::vector<uint8_t> ClearFigureSprite(const std::string& name);

}  // namespace fixture
