#pragma once
// Helpers the world's per-kind draw routines share: the view, colours, frame sizes, the
// balloon wrap measure, name plates and the skip rules common to several kinds.
#include <cstdint>
#include <string>

#include "platform/WinRect.h"

class jKite;
class jObject;
class jProject;
class jSprite;
namespace plat::gfx {
class Device;
enum class ZFunc : int;
}  // namespace plat::gfx

namespace worlddraw {

inline uint32_t Argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}
// The map's view rectangle; the zero rectangle without a map.
RECT ViewOf(jProject& p);
// The screen point of the object in the view; (0, 0) when it has no frame.
void ScreenPos(jObject& o, const RECT& view, int& x, int& y);
// Width and height of a sprite frame's image; 0 for a missing sprite, frame or image.
int FrameW(jSprite* s, int frame);
int FrameH(jSprite* s, int frame);

// Font slots: the normal font, the second font (sign titles, short balloons) and the name font.
// The world counts its slots from 1: slot 1 is the first font file, the interface font.
constexpr int kNormalFont = 1, kSecondFont = 2, kNameFont = 1;
void SelectFont(int slot);

// The longest balloon text taken: longer texts are cut to this many characters.
constexpr size_t kBalloonChars = 255;
// Up to kBalloonChars of the text, stopping at its end.
std::u16string BalloonCopy(const char16_t* text);
// The wrapped text height of a balloon: walking the characters, a line that reaches `wrap`
// pixels with its new character ends before it and adds one font height; the last, unfinished
// line adds nothing.
int BalloonTextHeight(const std::u16string& text, int wrap);

// A name plate: the text centred `textDy` below (x, y), a box of text width + 4 by font height
// + 3 centred `plateDy` below in 0xC8323232 (none when plateDy < 0), the queue flushed.
int DrawNamePlate(const char16_t* text, int x, int y, int textDy, int plateDy);

// A player's name plate by the wider of its name and guild texts: plate width, ornament x
// offset, board set and the ornament's extra lift.
struct PlateClass {
    int width, offset, cls, lift;
};
PlateClass PlateClassOf(int textWidth);
// The plates' depth settings (counted for the frame benchmarks); nothing without a device.
void DepthEnable(plat::gfx::Device* dev, bool on);
void DepthFunc(plat::gfx::Device* dev, plat::gfx::ZFunc f);

// A held object; one of kind 6000000-6999999 has a trail frame beside it first.
void DrawHeld(jObject* held, const RECT& view, int8_t dir, uint32_t colour);

// Watch mode: only marked owners show.
bool HiddenByWatch(const jObject* owner);
// The duel field (theme 102, stages 1-32) where only the match index shows.
bool OnDuelField();

// The glow of a pet being raised for its counter v (1-30): colour and scale.
void PetGlowLook(int v, uint32_t& colour, float& scale);

// A title sign over a player: a board frame at its offset, an extra frame that blinks (frame
// count mod 10 below 5) or changes by the quarter of mod 40 (frame -1: none in that quarter),
// and the title text in the sign's box; kind 14's box is 2 pixels lower. The caller selects
// the font and flushes.
struct SignPiece {
    int frame, dx, dy;
};
enum class SignAnim : uint8_t { None, Blink, Phases };
struct TitleSign {
    int kind;
    bool pshop;  // another player's first sign comes from the personal-shop sprite
    SignPiece board;
    SignAnim anim;
    SignPiece extra[4];
    int tx, ty, width;
    uint32_t colour;
};
void DrawTitleSign(const TitleSign& sign, jSprite* sprite, int sx, int sy, const char16_t* text);
// The row of a sign table for a kind, null for none.
const TitleSign* FindTitleSign(const TitleSign* table, int count, int kind);
// The board-game sign: the board centred 120 above (sx, sy), its title, the word of the
// state (none for text 0), then the heading in the normal font; both queues flushed.
void DrawSignBoard(jSprite* board, int sx, int sy, const char16_t* title, int wordText, uint32_t wordColour,
                   int headText);
// The two marks of a held item beside the body (kind 1-3, frames k and k + 3 of the sprite),
// from the draw point less the frame offset, for the first style or another one.
void DrawHeldMarks(jObject& o, jSprite* s, const RECT& view, bool firstStyle, int kind);
// A kite on its wire while it flies (frames every 10 counts; none past 40 or for no frames).
void DrawKite(jKite& k, uint8_t flying);
// The object over a player moved to (sx, sy) lifted for riding and the marker, and its caption
// `textDy` below in the colour; flushed.
void DrawOverhead(jObject* o, int sx, int sy, bool riding, bool marker, int textDy, const char16_t* text,
                  uint32_t colour);
// An object placed on the screen and drawn in white.
void PlaceAndDraw(jObject* o, int x, int y);

}  // namespace worlddraw
