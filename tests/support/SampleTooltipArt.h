#pragma once
// The hint box frame of the sample data ("Dialog_Tooltip_Piece.spr"): the box's ground, its four
// edges and four corners in white, so that the colour each box is drawn in (the translucent black
// ground, the grey, gold or red frame) is the colour shown, and the gauge bars of the item boxes.
#include <cstdint>
#include <vector>

namespace fixture {

// Frames 0-8: ground, top, left, bottom and right edge (4 pixels thick), the top-left, top-right,
// bottom-left and bottom-right corners (11 x 11, their edges' ends on the outer sides); 9 the
// gauge's ground; 10-14 the gauge fills in the item grades' colours (red, green, orange, blue,
// purple), which the boxes' gauges pick by frame.
std::vector<uint8_t> SampleTooltipPieceSprite();
constexpr int kSampleTooltipEdge = 4, kSampleTooltipCorner = 11, kSampleTooltipFrames = 15;
constexpr int kSampleGaugeGroundHeight = 8, kSampleGaugeFillHeight = 6;

}  // namespace fixture
