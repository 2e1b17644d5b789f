/*
 * Holds the words and colours of the sample character-select pictures in constant tables and looks
 * them up by faction, job or button index. The lookups differ on an unknown index: factions fall
 * back to the first, jobs and weapons give empty text, and hair and eye colours wrap round.
 */
#include "support/SampleSelectLooks.h"

#include "scenes/CharSelectScreenRules.h"

namespace fixture {
namespace {

// The two factions of the sample world, in the colours of their banners.
constexpr const char* kSelectFactionNames[2] = {"Dawn", "Dusk"};
constexpr uint32_t kSelectFactionRgb[2] = {0x3050C0, 0xC03040};
constexpr const char* kSelectFactionMottos[2] = {"Keepers of the light", "Walkers of the night"};

// By job number: the first faction's six jobs, then the second's five.
constexpr const char* kSelectJobDescriptions[kJobCount] = {
    "Casts fire and ice from afar",   "Fights up close with a sword",  "Strikes fast from the shadows",
    "Hits hard and shrugs off hits",  "Shoots arrows from afar",       "Keeps foes at a spear's length",
    "Cuts quick with twin blades",    "Calls old magic to heal and harm", "Fires a musket from afar",
    "Rides in with sabre and lance",  "Fights wild and without fear",
};

// By job number, the weapons of its first and second weapon button.
constexpr const char* kSelectWeaponNames[kJobCount][2] = {
    {"Staff", "Wand"},  {"Sword", "Axe"},    {"Dagger", "Claws"}, {"Axe", "Club"},
    {"Bow", "Sling"},   {"Spear", nullptr},  {"Dagger", "Claws"}, {"Staff", "Orb"},
    {"Musket", "Sabre"}, {"Sabre", "Lance"}, {"Axe", "Maul"},
};

// The shared constant sets the size: raising it without adding entries here would leave colours
// with a null name.
constexpr SampleLookColour kSelectHairColours[kHairPerBody] = {
    {0x3A2A1A, "Brown"}, {0xC89030, "Blond"}, {0x802020, "Red"}, {0x303030, "Black"}};
constexpr SampleLookColour kSelectEyeColours[kEyesPerBody] = {
    {0x3060C0, "Blue"}, {0x308040, "Green"}, {0x704020, "Brown"}, {0x606060, "Grey"}, {0x8030A0, "Violet"}};

}  // namespace

// Anything but 1 counts as faction 0, so the index never leaves the table.
const char* SampleFactionName(int faction) { return kSelectFactionNames[faction == 1 ? 1 : 0]; }
uint32_t SampleFactionRgb(int faction) { return kSelectFactionRgb[faction == 1 ? 1 : 0]; }
const char* SampleFactionMotto(int faction) { return kSelectFactionMottos[faction == 1 ? 1 : 0]; }

const char* SampleJobDescription(int job) {
    return job >= 0 && job < kJobCount ? kSelectJobDescriptions[job] : "";
}

std::string SampleWeaponName(int job, int index) {
    // Both indexes are checked before the table is read.
    if (job < 0 || job >= kJobCount || index < 0 || index > 1) return {};
    const char* name = kSelectWeaponNames[job][index];
    // Job 5 has only a spear, and its null second entry must become empty text, since a
    // std::string can't be built from a null pointer.
    return name ? name : "";
}

// Index kHairPerBody gives brown again. The index must not be negative, as % would keep its sign.
SampleLookColour SampleHairColour(int index) { return kSelectHairColours[index % kHairPerBody]; }
SampleLookColour SampleEyeColour(int index) { return kSelectEyeColours[index % kEyesPerBody]; }

}  // namespace fixture
