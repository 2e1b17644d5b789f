#pragma once
// The small feature windows: recycling (70755), the three event list windows of id 24100, the
// look change (70928), the donation window (70476), the NPC dialog's warp and donation buttons,
// and the gamble and OX quiz windows' buttons.
#include <cstdint>

class CGUIControl;

// The local player's look before the look change dressed a preview, kept for its closing.
struct LookChangeSaved {
    static constexpr int kValues = 13;
    bool bSaved = false;
    int32_t anValue[kValues] = {};
};
extern LookChangeSaved g_LookChangeSaved;

// Recycling's button 70756: request 762 with the value of the row picked in the shown view,
// box 1080101 when the row cannot be made.
void SendRecycle();
// The first event list window's reward (70325): request 334 when the tokens suffice.
void SendEventReward();
// The third event list window's token exchange (70363): request 392.
void SendEventReward2();
// The third event list window's choice (70402, 70518): request 467, or the shortage shown.
void SendEventChoice(int failureStatic);
// The donation window's OK (70479): request 517 of at least 1000 the player has.
void SendDonation();
// The look change window's close (70930): the window emptied and the saved look worn again.
void CloseLookChange();

void OnEventWindowEvent(int event, int controlId, CGUIControl*& control);
