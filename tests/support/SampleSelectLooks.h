#pragma once
// What the sample's character-select pictures say: the two factions' names (the faction
// banners and the character list's emblem over each character), each job's short description
// (the job choice), and the words and colours of the creation screen's weapon, hair and eye
// buttons, which the sample figures wear in the same colours.
#include <cstdint>
#include <string>

namespace fixture {

// Faction 0 (the first banner, the list's emblem frame 1) or 1 (the second, frame 0).
const char* SampleFactionName(int faction);
uint32_t SampleFactionRgb(int faction);
// A short line of what the faction is, under its name on its banner.
const char* SampleFactionMotto(int faction);

// A plain sentence of what the job (0 .. kJobCount - 1) does.
const char* SampleJobDescription(int job);

// The weapon a job's weapon button (index 0 or 1) chooses; empty where the job has no such button.
std::string SampleWeaponName(int job, int index);

struct SampleLookColour {
    uint32_t rgb;
    const char* name;
};
// The hair (0 .. kHairPerBody - 1) and eyes (0 .. kEyesPerBody - 1) of both bodies, by choice.
SampleLookColour SampleHairColour(int index);
SampleLookColour SampleEyeColour(int index);

// The labels of the selected character's box ("Img_Dlg_ShowCharInfo.spr", 230 x 150) and the
// rows of the box they stand at: one for each line the list writes over it (its name, its guild,
// its level and its job).
struct SampleCharInfoLabel {
    const char* text;
    int y;
};
inline constexpr SampleCharInfoLabel kSampleCharInfoLabels[] = {{"Name", 26}, {"Guild", 58}, {"Level", 89}, {"Job", 120}};
constexpr uint32_t kSampleCharInfoLabelRgb = 0xA0B0C8;

// The creation screen's look buttons, w x h each; they stand 60 pixels apart.
constexpr int kSampleLookButtonW = 56, kSampleLookButtonH = 26;

}  // namespace fixture
