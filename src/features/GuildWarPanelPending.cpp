// TODO(features): replaced by the monster dictionary.
#include "features/GuildWarPanelPending.h"

std::u16string GetMonsterNamePending(int id) {
    std::u16string s;
    for (char c : std::to_string(id)) s.push_back(static_cast<char16_t>(c));
    return s;
}
