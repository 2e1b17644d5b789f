#pragma once
// The Vuvovudi Doruvod's and the raid ranking's art of our own for a sample data folder: the
// HUD's panels and digit strips, the three play-once animations with their motions, and the
// ranking and token windows' pictures.
#include <filesystem>
#include <string>
#include <vector>

#include "support/SampleInterfaceSprites.h"

namespace fixture {

const std::vector<std::string>& DungeonHudSpriteNames();
// The look of one of them; false for another name.
bool DungeonHudSpriteLook(const std::string& name, InterfaceLook* out);
// The animations' motions (one action of four frames), written into the interface folder.
bool WriteDungeonHudMotions(const std::filesystem::path& interfaceFolder);

}  // namespace fixture
