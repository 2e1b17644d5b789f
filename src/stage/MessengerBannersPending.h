#pragma once
// TODO(stage): the stage's letter tables, letter icon, castle-war and announcement banners,
// centre notice list and room routine replace this; the least the messenger replies need,
// recorded so that their effects can be read.
#include <cstdint>
#include <string>
#include <vector>

struct MessengerStagePending {
    // The two 40-entry letter tables (received box 0 and 1) and their row selection flags.
    int letterTableClears[2] = {0, 0};
    bool letterSelected[2][40] = {};
    // The letter icon: active, its start and its target, its speed.
    bool letterIconActive = false;
    float letterIconX = 0, letterIconY = 0, letterIconToX = 0, letterIconToY = 0, letterIconSpeed = 0;

    // Kind-2 announcements and the centre notice list (text, life).
    std::vector<std::u16string> announcements;
    struct CentreLine {
        std::u16string text;
        uint32_t colour = 0;
        int life = 0;
    };
    std::vector<CentreLine> centreNotices;
    // When an alliance proposal arrived (the stage answers it with 1 after 10,000 ms).
    uint32_t allianceProposalTime = 0;
    // The room mode (1: the stage routine runs after a joined room) and the runs.
    int roomMode = 0;
    int roomRoutineRuns = 0;

    void Reset() { *this = MessengerStagePending(); }
};
extern MessengerStagePending g_MessengerStage;
