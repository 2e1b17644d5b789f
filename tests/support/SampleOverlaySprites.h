#pragma once
// The sample folder's pictures of the HUD overlays: the notice box and its text area, the
// timed-quest countdown, the key battle quiz windows, the lottery windows and the divination
// table.
#include <cstdint>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

const std::vector<std::string>& OverlaySpriteNames();
// The look of one of them; false for another name.
bool OverlaySpriteLook(const std::string& name, InterfaceLook* out);
// The divination pen's motion: three actions of five frames.
std::vector<uint8_t> DivinePenMotion();
// The fortune tables of the sample divination (reward 100 with values 200-203).
std::vector<uint8_t> SampleFortuneBaseFile();
std::vector<uint8_t> SampleFortuneTextFile();

}  // namespace fixture
