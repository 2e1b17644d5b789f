// The grid-file reader on arbitrary bytes, then the cell lookups and every movement query of the
// map over what it accepted, at points inside, on the edges of and outside the grid.
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/GridFileWriter.h"
#include "world/jMap.h"
#include "world/jMapData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    jMapData g;
    if (!g.LoadFromMemory(data, size)) return 0;
    if (g.GetWidth() > 0 && g.SaveToMemory().size() != size) __builtin_trap();
    jMap m;
    m.m_nKind = 1;
    m.SetMapData(&g);
    m.UpdateBounds();
    // Each probe point takes one of the fifteen dash forms (distance and direction), the next
    // one at the next point, starting from a form the input's bytes choose: one input meets
    // every form, and across inputs every point meets every form, at a fifteenth of the cost
    // of all forms at all points.
    unsigned form = 0;
    for (size_t i = 0; i < size; ++i) form += data[i];
    form %= 15;
    const int w = g.GetWidth() * 32, h = g.GetHeight() * 32;
    const double xs[] = {-33.0, -0.5, 0.0, 15.95, 31.9995, double(w - 1), double(w), double(w) + 40.0, 1e12};
    const double ys[] = {-1.0, 0.0, 10.0, 31.0, 32.0, double(h - 1), double(h), 1e12};
    for (double x : xs)
        for (double y : ys) {
            for (int layer = 0; layer <= 3; ++layer) {
                volatile int a = m.GetTileAttr(layer, int(x > 1e9 ? 0 : x), int(y > 1e9 ? 0 : y));
                volatile int on = m.IsOnGround(layer, x, y);
                volatile float f = m.GetFallDistance(layer, x, y, 50.0f) + m.GetFallDistance(layer, x, y, -3.0f);
                const MapStep s = m.GetGroundStep(layer, x, y, 40.0f, layer & 1 ? 1 : -1);
                (void)a, (void)on, (void)f, (void)s;
            }
            constexpr int distances[] = {0, 31, 32, 256, -40};
            constexpr int8_t dirs[] = {1, -1, 0};
            const int distance = distances[form % 5];
            const int8_t dir = dirs[form / 5 % 3];
            form = (form + 1) % 15;
            volatile float d = m.GetDashMove(x, y, dir, distance, true).dy +
                               m.GetDashMove(x, y, dir, distance, false).dx +
                               m.GetDashMoveOnLayer(1, x, y, dir, distance, true).dy +
                               m.GetDashMoveOnLayer(2, x, y, dir, distance, false).dy;
            (void)d;
        }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    out->push_back(fixture::WriteGridFile(2, 3, {{1, 0, 1, 5, 1, 10}, {2, 1, 0, 7, 4, 3, {{0, -1}, {31, 20}}}}));
    out->push_back(fixture::WriteGridFile(4, 2,
                                          {{1, 0, 1, -1, 1, 10}, {1, 1, 1, -1, 6, 0}, {1, 2, 0, -1, 5, 31},
                                           {2, 3, 1, -1, 7, 12}, {1, 3, 0, -1, 0, -1}}));
    out->push_back(fixture::WriteGridFile(1, 1, {}));
    out->push_back(fixture::WriteGridFile(0, 0, {}));
}
