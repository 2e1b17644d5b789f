// The game masters' traces: the relay codes sent and received and the boards of a duel's
// deletions, written under the data folder's VLKeeper folder when it exists.
#include <cstdio>
#include <string>

#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"

namespace {

constexpr const char* kVlkTraceFolder = "./data/VLKeeper/";
// A relay trace stops growing at this size; the game goes on without it.
constexpr long kVlkTraceCap = 1L << 20;

FILE* VlkOpen(const char* name) {
    const std::string path = std::string(kVlkTraceFolder) + name;
    return std::fopen(path.c_str(), "a+");
}

void VlkRows(FILE* f, const uint8_t* cells, int rows, const char* format) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::fprintf(f, format, static_cast<int>(static_cast<int8_t>(cells[x + 8 * y])));
            std::fputs(" ", f);
        }
        std::fputs("\n", f);
    }
}

}  // namespace

void CVLKeeper::TraceRelay(const char* file, int code) {
    FILE* f = VlkOpen(file);
    if (!f) return;
    std::fseek(f, 0, SEEK_END);
    if (std::ftell(f) < kVlkTraceCap) std::fprintf(f, "UDP값: %d\n", code);
    std::fclose(f);
}

void CVLKeeper::WriteBoardLog(const uint8_t* board, const uint8_t* mask, const VLKeeperBoard& b) {
    if (g_nAccountGrade < 1) return;
    FILE* f = VlkOpen("VLKeeper_Log.txt");
    if (!f) return;
    std::fputs("[보드정보]\n", f);
    VlkRows(f, board, 8, "%d");
    std::fputs("\n", f);
    std::fputs("[지움정보]\n", f);
    VlkRows(f, mask, 8, "%d");
    std::fputs("\n", f);
    std::fputs("[보드옮긴정보]\n", f);
    uint8_t space[VLKeeperBoard::kSpace];
    for (int i = 0; i < 64; ++i) space[i] = b.abEntry[i], space[64 + i] = b.abCells[i];
    VlkRows(f, space, 16, " %d ");
    std::fputs("\n", f);
    std::fclose(f);
}

void CVLKeeper::DeleteTraceFiles() {
    static constexpr const char* kFiles[] = {"./data/VLKeeper/VLKeeper_Log.txt", "delete_cnt.txt", "LogData.txt",
                                             "BlockState_O.txt", "BlockState_C.txt", "bSuccess.txt", "bDie.txt",
                                             "UDP_KTR.txt", "UDP_KTR_C.txt"};
    for (const char* name : kFiles) std::remove(name);
}
