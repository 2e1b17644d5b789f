#pragma once
// Whether one of the three companion panels of the item service window 800000 is shown; such a
// panel keeps the window open while the player walks. No dialog layout names the three, so none
// is ever shown.
bool IsItemWindowCompanionShown();
