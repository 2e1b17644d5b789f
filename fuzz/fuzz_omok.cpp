// The five-in-a-row rules on arbitrary play: stones anywhere (off the board too), take-backs by
// any colour, passes, replays of any length and the board's setters, in any order, on a match
// with the house rules; and a board of arbitrary cells judged at an arbitrary point. Whatever
// is played, every cell holds 0, 1 or 2, results are the four codes, and only the live board
// writes history.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzBytes.h"
#include "protocol/COmokBoard.h"
#include "protocol/COmokMatch.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckCells(const COmokMatch& m) {
    for (int y = -1; y <= COmokBoard::kSide; ++y)
        for (int x = -1; x <= COmokBoard::kSide; ++x) {
            const int c = m.GetCell(x, y);
            Check(c >= 0 && c <= 3);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vdfuzz::Bytes in{data, size};
    COmokMatch m;
    m.Start();
    m.SetWhiteRules(true, true);
    m.SetBlackRules(false, true);
    for (int op = 0; op < 400 && in.n > 0; ++op) {
        const size_t history = m.History().size();
        const bool replaying = m.IsReplaying();
        switch (in.Byte() % 7) {
            case 0: {
                const int x = in.Byte() % 21 - 1, y = in.Byte() % 21 - 1;
                const int colour = m.GetPlayerToMove();
                const int r = m.Place(x, y);
                Check(r == 0 || r == 1 || r == 3 || r == 4);
                if (r == 0) Check(m.GetCell(x, y) == colour);
                Check(m.History().size() == history + (r == 0 && !replaying ? 1 : 0));
                break;
            }
            case 1: m.TakeBack(in.Byte() % 4); break;
            case 2: m.Pass(); break;
            case 3: m.ReplayTo(static_cast<int8_t>(in.Byte())); break;
            case 4: m.EndReplay(); break;
            case 5: m.SetPlayerToMove(in.Byte() % 4); break;
            default:
                m.SetOver(in.Byte() & 1);
                m.SetActive(in.Byte() & 1);
                break;
        }
        if (replaying || m.IsReplaying()) Check(m.History().size() == history);
        CheckCells(m);
    }
    // A board of any cells, judged at any point with any rules.
    COmokBoard b;
    b.Start();
    for (int32_t& c : b.m_anCells) c = in.Byte() % 3;
    b.m_nPlayerToMove = 1 + in.Byte() % 2;
    const int x = in.Byte() % 21 - 1, y = in.Byte() % 21 - 1, rules = in.Byte();
    const int r = b.PlaceStone(x, y, rules & 1, rules & 2);
    Check(r == 0 || r == 1 || r == 3 || r == 4);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Black's double three refused, then a five in a row, a take-back and a replay.
    out->push_back({0, 10, 8, 0, 1, 1, 0, 10, 9, 0, 1, 3, 0, 8, 10, 0, 1, 5, 0, 9, 10, 0, 1, 7, 0, 10, 10,
                    1, 2, 2, 3, 4, 4});
    std::vector<uint8_t> five;
    for (int i = 0; i < 5; ++i) five.insert(five.end(), {0, static_cast<uint8_t>(1 + i), 1, 0, static_cast<uint8_t>(1 + i), 5});
    out->push_back(five);
}
