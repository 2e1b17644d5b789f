#pragma once
// What the drawings of statics share: the origin (the dialog's position plus the control's), the
// caption styles many ids draw their own text in, and the money line of the storage and trade
// windows.
#include <cstdint>

class CGUIStatic;
class jSprite;

// Style words of the font manager as the statics combine them.
constexpr uint32_t kStylePlain = 0x1u, kStyleCentred = 0x1001u, kStyleOutlined = 0x10001u,
                   kStyleCentredOutlined = 0x11001u, kStyleRightOutlined = 0x110001u;
constexpr uint32_t kWhiteText = 0xFFFFFFFFu, kGreenText = 0xFF00FF00u, kYellowText = 0xFFFFFF00u;

struct StaticOrigin {
    int x = 0, y = 0;
};
// False for a static without a dialog: it has no place to draw at.
bool GetStaticOrigin(const CGUIStatic& s, StaticOrigin& out);
// The same, and false too while there is no font manager to queue text with.
bool StaticTextReady(const CGUIStatic& s, StaticOrigin& out);

// The own text wrapped at the control's width from 2 pixels above the origin, in font 0; an
// empty text draws nothing.
void DrawWrappedCaption(CGUIStatic& s, int lineHeight);
// The own text wrapped at the width from the origin (from 8 pixels up and left when it is text
// 1030077), moved by (dx, dy); font 0 is selected even for an empty text.
void DrawWrappedCaptionAtOrigin(CGUIStatic& s, int dx, int dy);
// The own text centred on the origin with an outline; fontSlot -1 keeps the current font.
void DrawCentredCaption(CGUIStatic& s, int fontSlot);
// The amount with commas, right-aligned 3 pixels inside the control, 3 pixels down, in the
// colour of its size.
void DrawMoneyText(CGUIStatic& s, int64_t amount);
// A time in update steps as six digit frames from (x, y): a leading 0, the hours (0 under an
// hour), two of minutes and two of seconds; a frame the sprite lacks is left out.
void DrawTickClock(jSprite* digits, int ticks, int x, int y);

// A fixed line of a window: string-table text `text` at origin + (dx, dy), wrapped at wrapWidth
// with lineHeight when wrapWidth is above 0; fontSlot -1 keeps the current font.
struct FixedTextRow {
    int id, text, dx, dy, wrapWidth, lineHeight;
    uint32_t style, colour;
    int fontSlot = -1;
    float scale = 1.0f;
};
// Draws every row of the static's id (the rows of one id in order); false when none has its id.
bool DrawFixedTextRows(CGUIStatic& s, const FixedTextRow* rows, int count);
