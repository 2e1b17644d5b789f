#pragma once
// Two short jobs of the stage on their own threads: the guild-mark file dialog and the periodic
// release of sprite images that nothing shows. Each body runs once and returns; the owner
// restarts it, and joins it before a new start or at destruction.
#include <atomic>
#include <cstdint>

#include "net/Monitor.h"

class Dialog_FileOpen : public Thread {
public:
    Dialog_FileOpen() = default;
    ~Dialog_FileOpen() override;
    int Run() override;
    // Clears the done flag, waits for an earlier body, starts again.
    void Restart();
    void Join();
    std::atomic<uint8_t> m_bDone{0};
};

class ResourceReset : public Thread {
public:
    ResourceReset() = default;
    ~ResourceReset() override;
    // Releases the pack images the map does not show, holding the drawing lock meanwhile, so
    // nothing is freed under a frame being drawn.
    int Run() override;
    // Clears the done flag, waits for an earlier body, starts again; it never blocks the frame
    // for more than that wait.
    void Restart();
    void Join();
    std::atomic<uint8_t> m_bDone{0};
};

// Set while the guild-mark file dialog is open: a second one is refused meanwhile.
extern std::atomic<uint8_t> g_bFileDialogOpen;
