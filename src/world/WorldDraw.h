#pragma once
// Helpers the world's per-kind draw routines share: the view, colours, frame sizes, the
// balloon wrap measure, name plates and the skip rules common to several kinds.
#include <cstdint>
#include <string>

#include "platform/WinRect.h"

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

}  // namespace worlddraw
