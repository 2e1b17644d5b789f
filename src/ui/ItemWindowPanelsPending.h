#pragma once
// TODO(ui): the three companion panels of the item service window 800000, which keep it open
// while the player walks; until dialog construction builds them none is ever shown.
bool IsItemWindowCompanionShown();
