#pragma once
// The client data files of the start-up loading (.etb sets, item, pet, skill and emoticon
// data, animated cursors), written by our own writers.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// The enchantment's helpful items in the sample's item data: what its side panel names (the
// weapon's and the armour's guards, then the better odds) and their lines in the bag.
struct SampleHelpfulItem {
    int32_t id;
    const char* name;
    const char* description;
};
const std::vector<SampleHelpfulItem>& SampleHelpfulItems();

// Writes the data files into tableFolder and the cursors into root/Image/Cursor.
bool WriteClientDataFiles(const std::filesystem::path& root, const std::filesystem::path& tableFolder);
// The files of the start-up loading outside the table folder: the base bodies under data/OBJ,
// the avatar part packs under data/Avatar, and the mouse-cursor sprite and motion.
bool WriteStartupMediaFiles(const std::filesystem::path& root);
// The avatar part packs and their numbers in the pack list, in registration order.
struct AvatarPackFile {
    int pack;
    const char* base;  // "Avatar_..." of the .csp and .cmo
    bool extended;     // motions in their extended record form
};
const std::vector<AvatarPackFile>& AvatarPackFiles();
// The pack of the default body (the dress pack) and its items: character creation stands its
// preview figure in them.
constexpr int kDefaultBodyPack = 49;
const std::vector<int32_t>& DefaultBodyItems();
// The base interface sprites of the engine start in localeRoot/Ui/Main.
bool WriteBaseInterfaceSprites(const std::filesystem::path& localeRoot);
// An empty file of every table class whose file chartFolder does not hold yet, so that the
// start-up's table loads find each one.
bool WriteMissingTables(const std::filesystem::path& chartFolder);
// The same for the table folder of every locale folder under root, the files above, and the
// missing tables of every locale's chart folder.
bool WriteSampleClientData(const std::filesystem::path& root);

}  // namespace fixture
