#pragma once
// The YangYak event's art and texts of our own for a sample data folder, and the story the
// local field server plays: the title and the timed story a minute after the player first
// reaches the second field, the castle notice a minute later (both through message 687).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

// The sprite files the presentation and the icon load by name.
const std::vector<std::string>& YangYakSpriteNames();
// The drawn picture of one of them (empty for another name): the story's stage with the castle,
// its speech scroll, the speaker's portrait and name plate, the title and the icon.
std::vector<uint8_t> YangYakSpriteBytes(const std::string& name);
// The look of one of them; false for another name.
bool YangYakSpriteLook(const std::string& name, InterfaceLook* out);
// The title's motion file: two actions of so many frames of one duration each.
std::vector<uint8_t> YangYakTitleMotion(int frames, int16_t duration);
// The title's motion (two actions of four frames), written into the interface folder.
bool WriteYangYakMotions(const std::filesystem::path& interfaceFolder);

class YangYakStory {
public:
    // In server steps of 50 ms from the first step: the title and story a minute on (the
    // newcomer sees the world first), then the level-3 notice a minute later.
    static constexpr int kTitleAt = 1200, kNoticeAt = 2400;
    // A run that waits for the story may have it sooner: the title after `titleAt` steps (at
    // least one), the notice as many steps later.
    explicit YangYakStory(int titleAt = kTitleAt) : m_nTitleAt(titleAt < 1 ? 1 : titleAt) {}
    // The packet of this step (empty: none) and the level it carries.
    std::vector<uint8_t> Step(int* level = nullptr);

private:
    int m_nTitleAt;
    int m_nSteps = 0;
};

}  // namespace fixture
