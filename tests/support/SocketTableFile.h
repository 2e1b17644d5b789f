#pragma once
// Writes a "sockettable.etb" of the given rows into a scratch folder and loads it through the
// start-up reader, so the socket data set (and the jewel places read from it) holds just them.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fixture {

struct SocketTableRow {
    int32_t id = 0;
    int32_t kind = 0;
    std::vector<int> flags;  // the places (columns E-O as 0-10) whose cell is set
};

// True when the file was written and read; the previous rows are replaced.
bool LoadSocketRows(std::initializer_list<SocketTableRow> rows);
// Reads a folder without the file: the set is empty again.
void ClearSocketRows();

}  // namespace fixture
