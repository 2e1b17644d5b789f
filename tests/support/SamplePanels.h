#pragma once
// The character-select sub-screens' pictures of the sample folder: framed panels with their
// labels and the name box, the sub-screen captions, the selected server's name, channel
// lamps, arrows, emblems and the look buttons, drawn where the scene places them and written
// over the fixtures' plain pictures, so the tests that count those keep theirs.
#include <filesystem>

namespace fixture {

// Writes them into localeRoot/Ui/Select.
bool WriteSamplePanels(const std::filesystem::path& localeRoot);

}  // namespace fixture
