#pragma once
// What every tooltip box shares: the mouse point the boxes hang from, the line kinds queued on
// the font manager (title, line, label before a value), the styles and colours of the house,
// string-table texts filled through the checked fixed formatter, and untrusted names made safe
// to draw. Nothing here allocates: a box is rebuilt every drawn frame.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "media/device/FormatFixed.h"

namespace tipbox {

constexpr uint32_t kPlain = 0x1, kOutline = 0x10000, kOutlineCentre = 0x11000;
constexpr float kTitleScale = 0.8f;

constexpr uint32_t kWhite = 0xFFFFFFFF, kLabel = 0xFFB1A7FF, kName = 0xFF54B1FF, kBody = 0xFF64FF64,
                   kMinutes = 0xFFFF6464, kRed = 0xFFFF0000, kNote = 0xFFFFF200, kDeveloper = 0xFFFF69B4,
                   kHint = 0xFF438CCA, kYellow = 0xFFFFFF00, kGreen = 0xFF00FF00;

// The main window's mouse point (client pixels); 0, 0 without a window.
int MouseX();
int MouseY();

// A string-table text; "" for a missing table.
const char16_t* Text(int id);
// The pattern filled with the arguments through the checked formatter (a pattern whose
// directives do not match is shown raw and logged once).
const FixedText& Fill(FixedText& out, std::u16string_view pattern, std::initializer_list<FixedArg> args);
// The string-table text `id` as the pattern.
const FixedText& FillText(FixedText& out, int id, std::initializer_list<FixedArg> args);
// An outside text (a player, server or marker name) with every "{" and "}" turned into "(" and
// ")", so it can neither open a colour span of its own nor end the box's span around it.
const FixedText& Untrusted(FixedText& out, std::u16string_view text);

// The line kinds of a box (the font manager's pen moves as each says).
void Title(const char16_t* text, uint32_t colour, uint32_t style = kOutlineCentre, float scale = kTitleScale);
void Line(const char16_t* text, uint32_t colour, uint32_t style = kOutline, bool wrap = false);
// A label that the next Line continues on the same line.
void Label(const char16_t* text, uint32_t colour, uint32_t style = kOutline);
void MovePen(int dy);
// Whether the font manager's queue has room for this many more pieces: a box line that finds it
// full would flush the box's earlier lines unframed, so a tooltip stops adding lines instead.
bool HasRoom(int pieces);
void SetPenX(int x);
void SetWidth(int width);
void Font(int slot);
// Draws the queued box with its top-left at (x, y); the frame is grey.
void Draw(int x, int y);
// Sees each box just before it is drawn, its lines still in the font manager's queue (the
// tests read them there); null for none.
using BoxObserver = void (*)(int x, int y);
void SetBoxObserver(BoxObserver observer);

// The game-master debug view's "Skill ID : %d" line.
void DeveloperSkillLine(int32_t id);

}  // namespace tipbox
