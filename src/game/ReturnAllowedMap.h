#pragma once
// Whether a return or a warp out of the current map may be used: not on the event, raid and
// war maps that hold their players, nor while a team match is played.
bool IsReturnAllowedMap();
// Whether saved warp points may be used here: the same maps hold their players against them.
bool CanUseWarpPointOnMap();
