#pragma once
// The four bars of what acts on the local player, drawn in slot controls: the toggled skill
// icons (18611-18616), the buff bar (18622-18648), the item-effect bar (32001-32020) and the
// skill-state bar (32101-32110). Icons blink as their time runs out; the buff bar and the
// item-effect bar report the icon under the mouse.
#include <cstdint>
#include <string>

class CGUISlot;

// The alpha of an icon whose time t (update steps, 40 a second) runs out: opaque from 200 on,
// below that 255 and 55 in turn every 20 steps (255 for 199-180, 55 for 179-160, ...).
int IconBlinkAlpha(int32_t t);

// Whether (x, y), from the item-effect bar's anchor, is on the icon of that control id.
bool ItemEffectIconHit(int controlId, int x, int y);
// The item-effect tooltip's time line for the remaining update steps: whole minutes (text
// 1090089) for 8843261, 8843262 and 8855001-8855005, one more than the whole minutes (text
// 1090088) for every other item.
std::u16string ItemEffectTimeText(int32_t itemId, int32_t remaining);

void DrawToggleIcon(CGUISlot& s);
void DrawBuffIcon(CGUISlot& s);
void DrawItemEffectIcon(CGUISlot& s);
void DrawSkillStateIcon(CGUISlot& s);

