#pragma once
// The end of every drawn frame (the version line of the game masters' channel screen, the
// frame counter, the end of the scene) and the dots that follow a loading text.

void FinishFrame();
// The dots after the loading text for a tick: ".", "..", "..." or nothing, ten ticks each.
const char16_t* LoadingDots(int tick);
