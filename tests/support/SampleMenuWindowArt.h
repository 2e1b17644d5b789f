#pragma once
// The pictures of the windows the menu bar opens that have no words of their own elsewhere:
// the monster book, the guild window, the emote list with its quick emote window and the
// titles window, each on a ground titled with its name and laid out for its controls, with
// their tabs and buttons captioned.
#include <filesystem>

namespace fixture {

// The emote list's ground, and the quick emote window's beside it: the list stands right of
// the quick emote window's width from x 280, both at y 120 as the client builds them; the quick
// emote window's seven cells (45, 52 + 42 i) hold the emotes F2 to F8 send.
constexpr int kEmoteListW = 330, kEmoteListH = 384;
constexpr int kQuickEmotesW = 200, kQuickEmotesH = 384;
constexpr int kEmoteListBuiltLeft = 280 + kQuickEmotesW, kEmoteListBuiltTop = 120;
constexpr int kQuickEmoteCells = 7, kQuickEmoteCellLeft = 45, kQuickEmoteCellTop = 52, kQuickEmoteCellStep = 42,
              kQuickEmoteCellSide = 34;
constexpr int kQuickEmotesSetupW = 70;

// Writes them into localeRoot/Ui/Main, over the plain interface sprites.
bool WriteSampleMenuWindowArt(const std::filesystem::path& localeRoot);

}  // namespace fixture
