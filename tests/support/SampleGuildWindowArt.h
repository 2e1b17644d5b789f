#pragma once
// The sample's pictures of the guild window's pages: the page tabs of its guild and alliance
// sides, each page's buttons under its list, the notice number buttons, the guild stone with the
// guild page's labels, and the benefits window with its pages' level pictures.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace fixture {

// The guild page's labels: the guild and its master under the stone, the member count in the
// middle column, and the row of benefit slots. Places are the window's, a label's text starting
// at (x, y), centred on x, or ending at x.
enum class GuildLabelAlign { Left, Centre, Right };
struct GuildPageLabel {
    int x, y;
    const char* text;
    GuildLabelAlign align;
};
const std::vector<GuildPageLabel>& GuildPageLabels();
constexpr int kGuildBenefitSlotX = 251, kGuildBenefitSlotY = 283, kGuildBenefitSlotStep = 36, kGuildBenefitSlotSide = 32;

// The benefits window's pages of levels to buy: one picture per level and state (locked; ready,
// the next one the guild may take; held), each naming its kind and level. The frames run level by
// level for each state in turn, as the window picks them.
struct GuildBenefitIconLook {
    const char* sprite;
    const char* kind;  // the name of the kind the levels belong to
    int levels, w, h;
};
const std::vector<GuildBenefitIconLook>& GuildBenefitIconLooks();
// The grounds of the ready and the held pictures (the locked ones are dark grey).
constexpr uint32_t kGuildBenefitReadyRgb = 0x2E5A8E, kGuildBenefitHeldRgb = 0x8C6A12;
// The benefits window: as wide as the guild window, tall enough for the ten rank levels and the
// donation list.
constexpr int kGuildBenefitsW = 450, kGuildBenefitsH = 460;

// The guild level stone (munpa_stone.spr), one frame per level 0-10, drawn centred on the guild
// page's left column at (75, 162): a stone of this colour with its level written on it (frame 0,
// which the page draws while it knows no level, without one). It is the
// only picture the guild page draws of its own (the window's ground lies under all seven pages,
// where the member and notice pages put their rows and pictures over the same places), so each
// frame is the page's plate: clear but for the stone, the labels above and the frames of the
// benefit slots, reaching over the list area of the window (25-435, 99-321).
constexpr int kGuildStoneFrames = 11, kGuildStoneX = 75, kGuildStoneY = 162;
constexpr int kGuildStoneW = 2 * (435 - kGuildStoneX), kGuildStoneH = 2 * (321 - kGuildStoneY);
constexpr int kGuildStoneBlockW = 52, kGuildStoneBlockH = 60;
constexpr uint32_t kGuildStoneRgb = 0x6A7A8C;

// Writes them into localeRoot/Ui/Main.
bool WriteSampleGuildWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
