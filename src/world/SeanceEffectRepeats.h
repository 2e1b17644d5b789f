#pragma once
// The Seance pass draws the same collected Seance effects once after every other player's
// Seance on screen. The first run stores each effect's colour, places its child and sets its
// frame layer back to 0; from the second run on nothing an effect keeps changes any more, so
// its draws depend only on the device's state, the view and the clip. The second run is
// recorded and every later run made with the same state, view and clip appends the recorded
// draws in place of walking the effects again: the same draws in the same order.
#include <cstdint>

#include "platform/WinRect.h"

namespace plat::gfx {
class Device;
}

class jD3DDevice;

class SeanceEffectRepeats {
public:
    // Both may be null: every run is then made in full.
    SeanceEffectRepeats(jD3DDevice* wrapper, const RECT& view);
    SeanceEffectRepeats(const SeanceEffectRepeats&) = delete;
    SeanceEffectRepeats& operator=(const SeanceEffectRepeats&) = delete;

    // One run of the pass: draw() makes it in full when it cannot be replayed.
    template <class F>
    void Run(F&& draw) {
        if (Replay()) return;
        const bool record = BeginRun();
        draw();
        EndRun(record);
    }
    int Replays() const { return m_replays; }

private:
    struct Inputs {
        RECT view, clip;
        bool noRotate;
        int blendWord;
        int screenW, screenH;
    };
    Inputs Now() const;
    static bool Same(const Inputs& a, const Inputs& b);
    bool Replay();
    bool BeginRun();
    void EndRun(bool record);

    jD3DDevice* m_wrapper;
    plat::gfx::Device* m_device;
    RECT m_view;
    int m_runs = 0;
    int m_replays = 0;
    bool m_recorded = false;
    Inputs m_before{}, m_after{};
};
