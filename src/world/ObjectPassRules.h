#pragma once
// Which ambient and map objects the world shows in the current state of the world: a few kinds
// belong to one server or to an event and are left out of the draw passes (and the minimap)
// otherwise. Theme and stage are the project's.
#include <cstdint>

// Kinds 3790001-3791000 are shown only while the selected server index is 5.
bool IsServerKindShown(int32_t kind);
// Theme 42, stages 2-4: kind 3380921 (in pools 1 and 2 also 3380931) is hidden while either band's
// phase is 0 or 4 or either band's flag is above 0.
bool IsHiddenByEventRuleA(int pool, int32_t kind, int theme, int stage);
// Pools 4 and 5: the event kinds of the pool are hidden unless either band's flag is 1.
bool IsHiddenByEventRuleB(int pool, int32_t kind);
// Pool 1, theme 42, stages 1-5: kind 3109007 is hidden while either band's phase is 1-3 or
// either flag is 1.
bool IsHiddenByEventRuleC(int32_t kind, int theme, int stage);

struct RECT;
// The see-through alpha of a front object over the local player (screen boxes): 255 less the
// depth of the player's box inside the object's box widened by 100 pixels left, right and down
// (with up also upward), at least 155; 255 when they do not meet (edges inclusive).
int SeeThroughAlpha(const RECT& object, const RECT& player, bool up);
