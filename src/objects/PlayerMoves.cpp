// The helpers of the players' shared moves and the seat on a pet.
#include "objects/PlayerMoves.h"

#include "objects/WorldObjects.h"

#include <cmath>

#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject_Monster.h"
#include "world/MapCell.h"
#include "world/MapMath.h"
#include "world/jMapData.h"

namespace playermove {

namespace {

// Both ends are included, so the kind ranges tested below have to stay disjoint or the earlier
// branch wins.
bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Works on the column within the 32-pixel cell, with the fraction of x dropped first: x 70.9 is
// column 6, so a distance of -7 gives -1 and leaves, while 25 gives 31 and still stays.
bool LeavesCell(double x, float distance) {
    const float c = static_cast<float>(static_cast<int>(x) % 32) + distance;
    return c < 0.0f || c > 31.0f;
}

// The lower probe counts only when the feet probe returned 0 or more, so a wall beneath a negative
// attribute does not block.
bool WallAt(const jMap& map, int layer, double x, int Y, bool (*kind)(int), int feetY) {
    const int a1 = map.GetTileAttr(layer, static_cast<int>(x), feetY);
    const int a2 = map.GetTileAttr(layer, static_cast<int>(x), Y + 32);
    return kind(a1) || (a1 >= 0 && kind(a2));
}

// What jMap::IsOnGround answers point by point, found a cell at a time (a column of a cell has
// one surface pixel), since the air move asks it for up to 61 columns each step.
int FirstSurfaceBelow(const jMap& map, int layer, double x, double y, int v) {
    const jMapData* grid = map.GetMapData();
    const int xi = mapmath::Trunc(x + 0.001);
    if (!grid || xi < 0 || v < 0) return -1;
    // The pixel row IsOnGround reads for step k, rounded the same way.
    const auto pixelOf = [y](int k) {
        const double py = y + k + 1;
        return mapmath::Trunc(py + 0.001);
    };
    const int first = pixelOf(0), last = pixelOf(v);
    // Starts no higher than row 0, since a fall may begin above the map, and goes from cell to
    // cell; 64-bit rows keep the step to the next cell from overflowing.
    for (int64_t yi = std::max(first, 0); yi <= last;) {
        const int row = static_cast<int>(yi >> 5);
        const MapCell* c = grid->GetCell(layer, xi >> 5, row);
        const int h = c ? c->HeightAt(xi % 32) : -1;
        // A height of -1 means the column has no surface here. A surface above yi is already
        // passed, so the search moves on to the next cell.
        const int64_t hit = int64_t{row} * 32 + h;
        if (h > -1 && hit >= yi && hit <= last) {
            // The row climbs one a step, give or take the rounding, and stays on 0 a step more
            // when it comes from above the map: the first step that reads it, if one does.
            for (int64_t k = std::max<int64_t>(0, hit - first - 2); k <= v; ++k) {
                // Turns the pixel row back into a step. With y 100 and v 40 the rows run from 101
                // to 141; a surface at 106 starts the search at k 3 (row 104) and returns 5.
                const int at = pixelOf(static_cast<int>(k));
                if (at == hit) return static_cast<int>(k);
                if (at > hit) break;
            }
        }
        yi = (int64_t{row} + 1) * 32;
    }
    return -1;
}

void ArenaWall(jObject& player, uint8_t& skipOnce, bool whole) {
    if (!g_pProject) return;
    const int t = g_pProject->m_nTheme, s = g_pProject->m_nStage;
    const bool arena = (t == 10 && (s == 33 || s == 34)) || (t == 11 && (s == 33 || s == 34 || s == 43 || s == 44));
    if (!arena) return;
    // Applies to all three x values and to the restored y, so the comparison and the position put
    // back use the same rounding.
    const auto pixel = [whole](double v) { return whole ? std::trunc(v) : v; };
    for (int i = 0; i < jProject::kMonsters; ++i) {
        jObject_Monster* mo = g_pProject->GetMonster(i);
        if (!mo || !mo->m_bActive || mo->m_nKind != 1000033 || mo->m_nHP <= 0) continue;
        const double m = pixel(mo->GetX()), x = pixel(player.GetX()), p = pixel(player.m_dPrevX.Get());
        // The faces stand 40 pixels either side of the monster. At 500, a step from 455 to 462
        // crosses the left face at 460 and goes back to 455; a step starting exactly on 460 is no
        // crossing.
        if ((p < m - 40 && m - 40 <= x) || (p > m + 40 && m + 40 >= x)) {
            // The pass is spent by a crossing, not by a step that stays on one side.
            if (skipOnce)
                skipOnce = 0;
            else
                player.SetPos(p, pixel(player.GetY()));
        }
        // Ends at the first living match, so further monsters of the kind put up no wall.
        return;
    }
}

// Works in two stages: the seat is computed from the pet's kind, action and frame, and only then
// are player and pet changed. A false return therefore leaves both as they were.
bool SeatOnPet(jObject& player, jObject_PET* pet, int mountWait, bool musa, bool remote, int* facing) {
    if (!pet || !pet->m_bActive || pet->m_nFadeMode == 2 || !pet->GetSprite() || !pet->m_pMotion) return false;
    jMotionAction* a0 = pet->m_pMotion->GetAction(0);
    const jMotionFrame* f0 = a0 ? a0->GetFrame(0) : nullptr;
    if (!f0) return false;
    const jSpriteFrame* sf = pet->GetSprite()->GetFrame(f0->sSprite0);
    if (!sf || !sf->m_pImage) return false;
    // The offset and image height come from the first frame of action 0 whatever the pet is
    // playing, so the base height does not jump with its animation.
    const double dy = f0->sY0;
    const double FH = sf->m_pImage->m_nHeight;
    const bool W = pet->GetRide();
    const double px = pet->GetX(), py = pet->GetY();
    const int f = pet->GetDirection(), act = pet->GetAction(), n = pet->GetFrame(), c = mountWait;
    const int item = pet->m_nKind;
    double X, Y;
    int riding;
    if (pet->m_cMoveClass == 1) {
        int xo = 0, yo = 0;
        double seat;
        if (In(item, 9210031, 9210033)) {
            if (act == 0) xo = -8, yo = -15;
            else if (act == 4 || act == 9 || act == 10) xo = -23, yo = -20;
            seat = py + yo - dy - FH - 4;
        } else if (In(item, 9210041, 9210046)) {
            // Offsets by animation frame for actions 4 and 10; a frame outside 0 to 5 leaves both
            // offsets 0.
            static constexpr int kA4[6][2] = {{19, -55}, {38, -67}, {42, -74}, {22, -69}, {11, -60}, {14, -55}};
            if (act == 0) xo = 0, yo = -47;
            else if ((act == 4 || act == 10) && n >= 0 && n < 6) xo = kA4[n][0], yo = kA4[n][1];
            else if (act == 9 && n == 0) xo = 4, yo = -55;
            else if (act == 9 && n == 1) xo = 21, yo = -76;
            seat = py + yo;
        } else {
            if (In(item, 9210061, 9210064)) xo = -19, yo = -8;
            else if (In(item, 9210081, 9210084)) xo = 0, yo = 8;
            else if (In(item, 9210111, 9210115)) xo = -13, yo = 10;
            else if (item == 9210116) xo = remote ? -19 : -13, yo = 20;
            seat = py + yo - dy - FH - 4;
        }
        // Y grows downwards, so this refuses a player still too high, but only while the pet's
        // ride flag is set. Seating clears that flag below.
        if (W && player.GetY() < py - dy + yo - FH - 7) return false;
        X = std::trunc(px + xo * f);
        Y = std::trunc(seat);
        // A triangle wave: the seat rises to 3 pixels at count 15 and is back at 0 by 30. Count 25
        // gives b 5, hence 1 pixel.
        const int b = c <= 15 ? c : 30 - c;
        Y -= std::trunc(b / 5.0);
        riding = In(item, 9210061, 9210064) || In(item, 9210111, 9210116) ? 9 : 8;
    } else if (pet->m_cMoveClass == 2) {
        int xo = 0, yo = 0;
        // Another player's seat reads the first table while its pet stands, walks or runs too.
        const bool first = remote ? (act == 0 || act == 1 || act == 2 || act == 10) : act == 10;
        const auto table = [&](const int (&a10)[5], const int (&a4)[5]) {
            if (n >= 0 && n < 5) {
                if (first) return a10[n];
                if (act == 4) return a4[n];
            }
            return 0;
        };
        static constexpr int kLow10[5] = {137, 138, 141, 141, 138}, kHigh10[5] = {150, 151, 154, 154, 151};
        static constexpr int kA4[5] = {137, 138, 141, 142, 138};
        if (In(item, 9210021, 9210023)) xo = 19, yo = musa ? -30 : 27;
        else if (In(item, 9210051, 9210054)) xo = 9, yo = 165;
        else if (In(item, 9210071, 9210074) || (remote && In(item, 9210075, 9210076))) xo = 26, yo = musa ? 25 : 86;
        else if (In(item, 9210075, 9210076)) xo = musa ? 30 : 26, yo = musa ? 25 : 95;
        else if (In(item, 9210091, 9210096) || item == 9210911) xo = 5, yo = table(kLow10, kA4);
        else if (In(item, 9210097, 9210099)) xo = 5, yo = table(kHigh10, kA4);
        else if (In(item, 9210101, 9210105)) xo = 5, yo = 160;
        else if (In(item, 9210106, 9210108)) xo = 5, yo = 180;
        else if (In(item, 9210121, 9210127)) xo = musa ? 10 : 12, yo = 170;
        else if (In(item, 9210131, 9210136)) xo = 40, yo = 200;
        const bool groupT = In(item, 9210051, 9210054) || In(item, 9210071, 9210076) || In(item, 9210091, 9210099) ||
                            In(item, 9210101, 9210108) || In(item, 9210121, 9210127) || In(item, 9210131, 9210136) ||
                            item == 9210911;
        if (W && (groupT ? 3.0 * player.GetY() : player.GetY()) < py + FH) return false;
        // The offset is subtracted here but added for move class 1, so the signs of the two sets
        // of offsets are not interchangeable.
        X = px - xo * f;
        Y = py + FH - yo;
        // The excluded kinds take their height from the frame tables and get no bob; the others
        // rise up to 3 pixels at count 30 and return by 60.
        if (!In(item, 9210091, 9210099) && item != 9210911) {
            const int b = c <= 30 ? c : 60 - c;
            Y -= std::trunc(b / 10.0);
        }
        const bool ten = In(item, 9210051, 9210054) || In(item, 9210091, 9210099) || In(item, 9210101, 9210108) ||
                         In(item, 9210121, 9210127) || In(item, 9210131, 9210136) || item == 9210911;
        riding = ten ? 10 : (musa ? 24 : 28);
    } else {
        return false;
    }
    player.SetPos(X, Y);
    pet->SetRide(false);
    player.SetSpeed(50.0f);
    player.m_fSpeed = 0.0f;
    *facing = f;
    player.SetDirection(static_cast<int8_t>(f));
    player.ChangeAction(riding);
    // Class 1 puts the player on the pet's layer, while class 2 moves both to layer 1.
    if (pet->m_cMoveClass == 1) {
        player.m_byLayer = pet->m_byLayer;
    } else {
        player.m_byLayer = 1;
        pet->m_byLayer = 1;
    }
    return true;
}

}  // namespace playermove
