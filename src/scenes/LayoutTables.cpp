/*
 * Builds the slot points, slot boxes and animation path in constexpr functions and copies the
 * results into constant-initialised globals. Slots repeat in rows of three, and the path is one
 * list of offsets moved by a common base and split over two arrays.
 */
#include "scenes/LayoutTables.h"

namespace {
constexpr int kSlotCentreX = 530, kSlotCentreY = 529, kSlotSpacing = 200;
constexpr int kMarginLeft = 50, kMarginTop = 80, kMarginRight = 50, kMarginBottom = 5;

struct SlotTables {
    LayoutPoint pos[kCharSlots];
    RECT rect[kCharSlots];
};
constexpr SlotTables MakeSlots() {
    SlotTables t{};
    for (int i = 0; i < kCharSlots; ++i) {
        // The factor i % 3 - 1 runs -1, 0, 1, so slots 0, 1 and 2 stand at x 330, 530 and 730, and
        // slot 3 is back at 330.
        const int x = kSlotCentreX + (i % 3 - 1) * kSlotSpacing;
        t.pos[i] = {x, kSlotCentreY};
        // Slot 0 at (330, 529) gets the box 280, 449, 380, 534.
        t.rect[i] = {x - kMarginLeft, kSlotCentreY - kMarginTop, x + kMarginRight, kSlotCentreY + kMarginBottom};
    }
    return t;
}
constexpr SlotTables kSlots = MakeSlots();

constexpr LayoutPoint kBase{24, 10};
constexpr LayoutPoint kOffsets[AnimPath::kPoints] = {
    {102, 165}, {104, 154}, {112, 145}, {123, 140}, {135, 141}, {145, 154}, {159, 175},
    {161, 196}, {156, 215}, {145, 235}, {125, 250}, {102, 254}, {78, 250},  {60, 238},
    {49, 219},  {44, 198},  {47, 174},  {60, 154},  {76, 138},  {130, 138},
};
constexpr AnimPath MakePath() {
    AnimPath p{};
    for (int i = 0; i < AnimPath::kPoints; ++i) {
        // Point 5 is (24 + 145, 10 + 154) = (169, 164) and lands in rest[0].
        const LayoutPoint v{kBase.x + kOffsets[i].x, kBase.y + kOffsets[i].y};
        if (i < AnimPath::kFirst) p.first[i] = v;
        else p.rest[i - AnimPath::kFirst] = v;
    }
    return p;
}

}  // namespace

// Constant-initialised: no run-time step, no dependence on any other global.
constinit const LayoutPoint g_CharSlotPos[kCharSlots] = {
    kSlots.pos[0], kSlots.pos[1], kSlots.pos[2], kSlots.pos[3], kSlots.pos[4],  kSlots.pos[5],
    kSlots.pos[6], kSlots.pos[7], kSlots.pos[8], kSlots.pos[9], kSlots.pos[10], kSlots.pos[11],
};
constinit const RECT g_CharSlotRect[kCharSlots] = {
    kSlots.rect[0], kSlots.rect[1], kSlots.rect[2], kSlots.rect[3], kSlots.rect[4],  kSlots.rect[5],
    kSlots.rect[6], kSlots.rect[7], kSlots.rect[8], kSlots.rect[9], kSlots.rect[10], kSlots.rect[11],
};
constinit const LayoutPoint g_AnimPathBase = kBase;
constinit const AnimPath g_AnimPath = MakePath();
