#pragma once
// The pictures of the world's own panels and of a few shared controls that the other writers
// leave plain: the orb panel beside the character-info panel, the soul panel under it with its
// two bars, the chat line's target button and its pop-up's choices, the chat filter's boxes, the
// character window's two side tabs and its title button, and the common check box and radio
// button of the options, the revival menu and the mini-game list, with that list's titled ground
// and its OK, Cancel and Create buttons, and the link bonuses' information box of the character
// list. Each is drawn at the size its
// window lays it out for, with the caption of what it does.
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

struct HudArtLook {
    const char* sprite;
    const char* caption;
};
// The chat filter's boxes (their sizes: kChatFilterW x kChatFilterH, 50 pixels apart).
const std::vector<HudArtLook>& SampleChatFilterLooks();
constexpr int kChatFilterW = 46, kChatFilterH = 16;
// The chat line's target button, one look per target.
const std::vector<HudArtLook>& SampleChatTargetButtonLooks();
constexpr int kChatTargetButtonW = 34, kChatTargetButtonH = 16;
// The orb panel: one slot of 34 x 34 at (1, 1).
constexpr int kOrbPanelSide = 36;
constexpr int kSoulPanelW = 46, kSoulPanelH = 58;

// The link bonuses' information box (Dialog_taehwaLink_buff_info.spr), drawn 35 pixels left of
// and 60 above the first of its four percentages: what each percentage is, in their order (the
// sample's link table gives its grades' bonuses in that order).
constexpr int kLinkInfoW = 240, kLinkInfoH = 80;
const std::vector<std::string>& SampleLinkBonusLabels();

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleHudWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
