#pragma once
// What the game-list tests share: the sounds the lists play, loaded into a headless mixer so a
// test can ask which slot was played, and the texts of the string table they show.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ScopedCwd.h"
#include "support/ScopedTextTables.h"

class CMSound;

namespace fixture {

class ListSounds {
public:
    ListSounds();
    ~ListSounds();
    // Whether the slot holds a sound (it was played since the start or the last Forget).
    bool Played(int slot) const;
    void Forget();

private:
    ScopedCwd m_cwd{"gui_list_sounds"};
    std::unique_ptr<CMSound> m_sound;
};

// Each text id reads "t<id>".
std::vector<std::pair<int32_t, std::string>> NumberedTexts(const std::vector<int32_t>& ids);
std::u16string NumberedText(int32_t id);
// The newest line of the system messages and its colour.
std::u16string LastSystemLine();
uint32_t LastSystemColour();

}  // namespace fixture
