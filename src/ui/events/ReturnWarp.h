#pragma once
// The warp back to the place the player left for the shop map: the kept return point becomes
// the warp target and the request keeps its record's fee and source.
void WarpToReturnPoint();
