#pragma once
// Walking and jumping over the current map's cells, for the objects that find their own way
// along the ground (pets, the shadows of other players).
#include <cstdint>

struct MapCell;

// Whether a walk step of speed in direction (+1 right, -1 left) from (x, y) on layer can be
// taken: -1 a wall blocks it, 0 no ground or too steep, 1 it can. The step the ground gives
// (dx, dy) goes into step when it is given and the step got past the wall test.
int CheckWalkStep(int layer, double x, double y, float speed, signed char direction, float* step, bool strict);
// Puts (x, y) moved by (dx, dy) onto the first surface column of cell (scanned from the side
// the walk comes from; from x's column when dx is 0). False, unchanged, for a cell without any.
// No cell: the move alone.
bool SnapToCellSurface(double& x, double& y, double dx, double dy, const MapCell* cell, signed char direction);
// Steps to fall height at gravity.
double GetFallTime(double height, double gravity);
// Height a jump at speed rises while gravity takes its speed away step by step.
double GetJumpRise(double speed, double gravity);
// Sideways speed for a jump from (x0, y0) to land on (x1, y1); 0 when it cannot reach.
float GetJumpSpeedX(double x0, double y0, double x1, double y1, double speed, double gravity);
