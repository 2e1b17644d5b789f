#pragma once
// Line drawing on the display device in screen coordinates (developer overlays).
#include <cstdint>

// One anti-aliased line of width 2; the components are clamped to 0-1 and scaled to bytes
// (value x 255 + 0.5).
void DrawLine2D(float x1, float y1, float x2, float y2, float red, float green, float blue, float alpha);
// One segment as a line-list primitive of two vertices.
void DrawLineList2D(float x1, float y1, float x2, float y2, float z, uint32_t colour);
// The circle's outline as segments lines in green, and a line from the centre to the circle
// in colour whose angle moves on by one segment with every call (wrapping at 2 pi).
void DrawCircleSweep(float centreX, float centreY, float radius, int segments, uint32_t colour);
// The angle the next sweep line is drawn at (tests).
float CircleSweepAngle();
void ResetCircleSweep();
