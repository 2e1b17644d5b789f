/*
 * Turns raid and event messages from the field server into changes of the shared boss clock, the
 * two raid displays and the stage's countdown values. Each handler reads fixed offsets of its
 * record, drops or refuses what does not apply, and then sets a clock length, a phase or a result.
 * Times arrive as seconds or as update steps and are turned into milliseconds before they reach
 * the clock. The handlers keep no state of their own, so a later message simply overwrites what an
 * earlier one set.
 */
#include "protocol/WidgetMessages.h"

#include "core/MapNumbers.h"
#include "gui/MessageBox.h"
#include "protocol/CBossClock.h"
#include "protocol/CChainCounter.h"
#include "protocol/CRaidDisplay.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {

// Thirty minutes in milliseconds: 30 * 60 * 1000.
constexpr int kRaidLength = 1800000;
// A server count of update steps in milliseconds.
constexpr int64_t kStepMs = 25;

void WidgetMessagesNotice(int textId) { ShowMessageBox(GetStringText(textId), 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

// The length is set before the clock starts. The 64-bit parameter lets callers multiply a 32-bit
// count without overflow.
void StartClock(int64_t ms) {
    g_BossClock.m_nDuration = CBossClock::Duration(ms);
    g_BossClock.Start();
}

}  // namespace

// The timed event of the pick-up results: result 101 with kinds 6-8 runs the clock for the
// seconds at +20 (the rest of message 217 is the item results').
void OnEventClock(const PKT_SC_217& r) {
    const uint8_t result = r.Get<uint8_t>(12), kind = r.Get<uint8_t>(13);
    if (result != 101 || kind < 6 || kind > 8) return;
    StartClock(static_cast<int64_t>(r.Get<int32_t>(20)) * 1000);
}

void OnRaidEntry(const PKT_SC_372& r) {
    const int32_t v = r.Get<int32_t>(12);
    // Values 0 to 2 are refusals with their own notice and negative ones are ignored; from 3 up
    // the value is the raid's maximum and the clock starts.
    switch (v) {
        case 0: WidgetMessagesNotice(1012140); return;
        case 1: WidgetMessagesNotice(1064029); return;
        case 2: WidgetMessagesNotice(1050024); return;
        default: break;
    }
    if (v < 0) return;
    StartClock(kRaidLength);
    g_MyStage.m_nRaidMaximum = v;
}

void OnRaidCountdown(const PKT_RAID_374& r) {
    const int32_t v = r.Get<int32_t>(12);
    g_MyStage.m_nBloodRoomCountdown = v;
    // A count of 4800 ends the run: the clock is emptied, not restarted.
    if (v == 4800) {
        g_RaidDisplayA.SetResult(2);
        g_RaidDisplayA.SetPhase(4);
        g_BossClock.m_nDuration = 0;
        return;
    }
    // Stage 15 leaves out the last 4800 steps, two minutes at 25 ms. A count of 52800 gives 20
    // minutes there and 22 elsewhere.
    StartClock((g_nStage == 15 ? static_cast<int64_t>(v) - 4800 : static_cast<int64_t>(v)) * kStepMs);
}

void OnRaidPhaseA(const PKT_RAID_375& r) {
    const int32_t v = r.Get<int32_t>(12);
    if (g_nTheme != 23 || (g_nStage != 16 && g_nStage != 17) || v <= 0) return;
    g_RaidDisplayA.SetPhase(v);
    if (v == 4) g_RaidDisplayA.SetResult(1);
}

void OnRaidStart(const PKT_RAID_453& r) {
    const int32_t code = r.Get<int32_t>(12), result = r.Get<int32_t>(16);
    if (result == 0 && code == 0) {
        g_RaidDisplayB.m_bActive = 1;
        // The first gauge is the last boss's: its maximum comes last in the record.
        const int at[CRaidDisplayB::kGauges] = {32, 20, 24, 28};
        for (int i = 0; i < CRaidDisplayB::kGauges; ++i) g_RaidDisplayB.m_anGaugeMax[i] = r.Get<int32_t>(at[i]);
        StartClock(kRaidLength);
        g_RaidDisplayB.SetPhase(10);
        return;
    }
    static constexpr int kRefusals[9] = {1050013, 1064035, 1064032, 1050007, 1010030, 1100075, 1100074, 1032005, 1032002};
    g_RaidDisplayB.m_bActive = 0;
    // Result 3 shows kRefusals[2], 1064032. A result outside 1 to 9, including 0 with a nonzero
    // code, shows the general notice 1100105.
    WidgetMessagesNotice(result >= 1 && result <= 9 ? kRefusals[result - 1] : 1100105);
}

void OnRaidTime(const PKT_RAID_455& r) {
    const int32_t v = r.Get<int32_t>(16);
    g_MyStage.m_nBloodRoomCountdown = v;
    // Any nonzero count restarts the clock, 2400 steps being one minute; zero empties it and shows
    // the closing result.
    if (v != 0) {
        StartClock(static_cast<int64_t>(v) * kStepMs);
        return;
    }
    g_BossClock.m_nDuration = 0;
    g_RaidDisplayB.SetResult(11);
    g_RaidDisplayB.SetPhase(4);
}

void OnRaidPhaseB(const PKT_RAID_456& r) {
    // A nonzero value at +12 leaves the phase as it is.
    if (r.Get<int32_t>(12) == 0) g_RaidDisplayB.SetPhase(r.Get<int32_t>(16));
}

void OnChainLink(const PKT_SC_592& r) { g_MyStage.m_ChainCounter.OnChainLink(r.Get<uint8_t>(12)); }
