#pragma once
// The map graph of route guidance: one entry per map of arealink.dat, each with the maps its
// exits lead to, and the reader of that text file.
#include <cstdint>
#include <string_view>
#include <vector>

struct _AREA_LINK {
    // The maps reachable from this one, in the file order of the maps; a place stays null when
    // the file named a link that no map of the file matches.
    std::vector<_AREA_LINK*> vecLink;
    int nTheme = 0;
    int nStage = 0;
    // Search mark: -1 unvisited, 0 the start map, 1..n the first-step neighbour it was reached by.
    int nMark = -1;
    // Map changes from the start map; 255 (read back as -1) while unvisited.
    int8_t byDepth = -1;
};

namespace arealink {

// Numbers of the file are stored plus this offset; the first line is this base plus the count.
constexpr int kNumberOffset = 10000;
constexpr int kCountBase = 100000000;
// The reader's line buffer: a line of more bytes than this minus one is not a map line.
constexpr size_t kLineBytes = 256;
constexpr int kSlots = 10;
constexpr int kNumbersPerLine = 2 + 2 * kSlots;

// One map line read: theme, stage and the ten link slots (theme, stage), the offset taken off.
struct MapLine {
    int nTheme = 0, nStage = 0;
    int anSlot[kSlots][2] = {};
};

// Reads the numbers of one line in the file's form ("%d=%d, (1)%d-%d, ... (10)%d-%d"); false
// when fewer than all of them are there.
bool ParseMapLine(std::string_view line, MapLine& out);

// Builds the graph from the whole text of the file into out (emptied first). Map lines too long
// for the reader's buffer or short of numbers are skipped with a log line, and the count on the
// first line is held to the lines there are. A slot whose theme is 0 or below names no map.
void BuildAreaLinks(std::string_view text, std::vector<_AREA_LINK>& out);

}  // namespace arealink
