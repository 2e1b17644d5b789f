#pragma once
// The interface layout file of the sample folder, as the settings writer leaves it: the
// game-info panel's place, the chat-show flag, the chat sizes it writes and the version.
#include <filesystem>
#include <string>

namespace fixture {

// The text of a layout file with the panel at (x, y) and the chat shown or not.
std::string SampleUISettingText(int x, int y, bool chatShown);
// Writes it as UserData/GameUISetting.ini under the root.
bool WriteSampleUISetting(const std::filesystem::path& root);

}  // namespace fixture
