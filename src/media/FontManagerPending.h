#pragma once
// TODO(media): stand-in for jFontManager (SelectFont, DrawText, GetTextWidth, Flush) until
// the text renderer lands. Queued texts are recorded; widths are 8 pixels a character.
#include <string>
#include <vector>

struct PendingText {
    int x, y;
    std::u16string text;
    unsigned flags;
    float scale;
    unsigned colour;
    int alpha;
    unsigned outline;
    int font;
};

void SelectFontPending(int slot);
void DrawTextPending(int x, int y, const std::u16string& text, unsigned flags, float scale, unsigned colour, int alpha,
                     unsigned outline);
int GetTextWidthPending(const std::u16string& text);
void FlushTextPending();
std::vector<PendingText> PendingTexts();  // everything drawn since the last clear
void ClearPendingTexts();
