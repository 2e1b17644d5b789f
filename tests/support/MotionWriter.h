#pragma once
// Writers of motion files (.mot, plain and extended) and of sprite and motion packs (.csp, .cmo).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media/jMotion.h"

namespace fixture {

struct MotionActionRecord {
    int32_t key = 0;
    std::string name;
    std::vector<jMotionFrame> frames;
    int32_t frameCount = -1;  // -1: the number of frames; else written as is
};

struct MotionRecord {
    std::string name;
    std::string second;  // the ignored second text
    std::vector<MotionActionRecord> actions;
    int32_t actionCount = -1;  // -1: the number of actions; else written as is
    int32_t extra = 0;         // written only in the extended form
};

std::vector<uint8_t> WriteMotion(const MotionRecord& motion, bool extended = false);

// A frame holding the defaults with layer 0 set.
jMotionFrame Frame(int16_t duration, int16_t sprite0, int16_t x0 = 0, int16_t y0 = 0, int16_t pass0 = 0);

struct PackEntryRecord {
    int16_t key1 = 0, key2 = 0;
    std::vector<int32_t> ids;
    std::vector<uint8_t> body;  // a whole .spr (sprite packs) or .mot (motion packs)
};

// A .csp with a correct index of absolute entry positions.
std::vector<uint8_t> WriteSpritePack(const std::vector<PackEntryRecord>& entries);
// A .cmo: count, then each entry's keys, ids and motion record.
std::vector<uint8_t> WriteMotionPack(const std::vector<PackEntryRecord>& entries);

// A one-action motion of the given frames, and a sprite of n solid 4x4 RGB565 frames.
std::vector<uint8_t> SimpleMotion(const std::vector<jMotionFrame>& frames, const std::string& name = "m");
std::vector<uint8_t> SimpleSprite(int frames, uint16_t pixel = 0xF800, int w = 4, int h = 4);
// A sprite of n frames of a size x size soft glow in A4R4G4B4: white and opaque at the centre,
// fading to a transparent orange at the rim, so that no two neighbouring rings are alike.
std::vector<uint8_t> GlowSprite(int frames, int size = 16);

// The balloon item whose pictures the sample balloon packs hold, and each size's picture width
// (small, medium, large: each wider than the texts it carries).
constexpr int32_t kSampleBalloonItem = 7450001;
constexpr int kSampleBalloonWidth[3] = {100, 190, 250};
constexpr int kSampleBalloonHeight = 24;

// The effect of the basic strike, whose art the sample effect packs hold.
constexpr int32_t kSampleStrikeEffect = 1543;

// Effect and balloon packs of the sample data folder (the avatar packs are the sample figures').
bool WriteSamplePacks(const std::filesystem::path& root);

}  // namespace fixture
