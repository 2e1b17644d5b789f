/*
 * Both functions go through the real table loader, one with a freshly written file and the other
 * with a path where nothing was written.
 */
#include "support/SocketTableFile.h"

#include "data/StartupDataSets.h"
#include "support/EtbWriter.h"
#include "support/FixtureDir.h"

namespace fixture {

namespace {
constexpr int kSocketColumnsSocketTableFile = 15;  // A-D, then the flags E-O
}

bool LoadSocketRows(std::initializer_list<SocketTableRow> rows) {
    EtbWriter w(EtbLetterColumns(kSocketColumnsSocketTableFile, 0));
    for (const SocketTableRow& r : rows) {
        // Cells start as integer zeros, so an unlisted flag reads as unset.
        std::vector<EtbValue> cells(kSocketColumnsSocketTableFile, EtbValue{int32_t{0}});
        cells[0] = r.id;
        cells[1] = r.kind;
        // Place 10 sets cell 14, the last column; places outside 0-10 are skipped silently.
        for (int place : r.flags)
            if (place >= 0 && place < kSocketColumnsSocketTableFile - 4) cells[4 + place] = int32_t{1};
        w.AddRow(cells);
    }
    FixtureDir dir("sockets");
    return LoadSocketTable(dir.Write("sockettable.etb", w.Packed()).u16string().c_str());
}

void ClearSocketRows() {
    FixtureDir dir("sockets");
    LoadSocketTable((dir.Path() / "sockettable.etb").u16string().c_str());
}

}  // namespace fixture
