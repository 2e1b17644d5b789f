// TODO(features): replaced by the guild-war panel and the monster dictionary.
#include "features/GuildWarPanelPending.h"

GuildWarPanelPending g_GuildWarPanel;

std::u16string GetMonsterNamePending(int id) {
    std::u16string s;
    for (char c : std::to_string(id)) s.push_back(static_cast<char16_t>(c));
    return s;
}
