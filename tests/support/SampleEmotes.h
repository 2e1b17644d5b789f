#pragma once
// The sample's chat emotes: a few per page of the emote list, each with its keyword (the
// emoticon word file) and its drawn picture (the four emoticon packs of the interface folder).
// Typed in a chat line, a keyword shows its picture over the player.
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

struct SampleEmote {
    int32_t id;           // the emoticon id, which names the pack its picture lies in
    const char* keyword;  // the built-in word that a chat line turns into the emote
    uint32_t rgb;         // the colour its picture is drawn in
};

// The emotes of each of the list's four pages, in the word file's order.
const std::vector<std::vector<SampleEmote>>& SampleEmotePages();

// The emoticon word file's bytes (M000012.spr).
std::vector<uint8_t> SampleEmoteWordFile();

// The resource-folder rows of the four packs (they lie in the interface's Main folder).
std::vector<std::pair<std::string, std::string>> EmoteResourceRows();

// Writes the four packs and their motions under localeRoot/Ui/Main.
bool WriteSampleEmotePacks(const std::filesystem::path& localeRoot);

}  // namespace fixture
