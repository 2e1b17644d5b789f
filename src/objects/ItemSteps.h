#pragma once
// What the two item classes share: the fade timer and fade, the chase of the picker, the
// drawing, and the tile-map movement (ground, air, landing and the map's margins).
#include <cstdint>

#include "platform/WinRect.h"

class jObject;

namespace itemsteps {

// One fade step; true when it took the item out (alpha 0: not active, not shown).
bool FadeStep(jObject& o, bool& fading, float step, float& alpha);
// The fade timer: unless -1, down by one; at 0 the fade-out starts. True at 0.
bool TimerStep(int32_t& timer, bool& fading, float& step);
// Flies toward the picker of that player index (local or remote), 10 above it.
void ChasePickers(jObject& item, int32_t ownerId, bool& fading, float& fadeStep, bool fades);
// The loop turned on; action 0 spins (+15 degrees a step), action 1 rests. True in action 2.
bool SpinOrRest(jObject& item);
// Drawn centred, never mirrored, culled against the screen; the attached object is moved along.
void DrawItem(jObject& item, const RECT& view, uint32_t colour, jObject* attached);
// Landing, the ground and air steps and the vertical speed of a flying item (action 0).
void Fly(jObject& item);
// The ground step and the air step on the item's layer.
void GroundStep(jObject& item);
void AirStep(jObject& item);
// Kept 15 pixels inside the map's sides; out below its bottom margin or above its top: gone.
void KeepInMap(jObject& item);

}  // namespace itemsteps
