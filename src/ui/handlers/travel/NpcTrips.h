#pragma once
// The trips NPCs and their questions offer: the yes buttons of the paid trips, the free trips of
// the NPC dialog's buttons and of a few boxes, each with its fixed destination and source value.
#include <cstdint>

class CGUIControl;

// The NPC id the last NPC warp script function stored (0 none): the source value of the next
// NPC trip, reset to 0 once copied.
extern int32_t& g_NpcWarpSource;

// NPC trips are free for PC-room grade 2 and from theme 10 stage 38 and (unless only the first
// map waives it) theme 98 stage 1.
bool NpcTripFeeWaived(bool onlyTheme10 = false);
// Whether the id is the yes button of a paid trip.
bool IsPaidTripYes(int yesButton);
// The paid trip of a yes button: the NPC dialog hidden, the warp check (box 1010144), the fee
// waived for PC-room grade 2 and on theme 10 stage 38 and theme 98 stage 1, else charged when
// the money reaches it (box 1100031 when not). True when the request went out.
bool SendPaidTrip(int yesButton);

// The NPC dialog's free trips 49096, 49360, 49361 and 49390 (the last with the value kept on
// its button); false for another id.
bool SendNpcButtonTrip(int controlId, CGUIControl* control);
// The trip of the NPC of the last box of kind 49123: its destination by NPC id, the id as source.
void SendTripByNpcId(int32_t npcId);
// Button 37606: to the saved return point.
void SendReturnPointTrip();
// The OK of the destination chooser 29501: by its checked radio (red line 1010105 without one).
void SendChosenTrip();
// The yes button 37014: skill 1 used when it is active, then the beginners' trip up to level 5
// (box 1011012 above). True when the request went out.
bool SendBeginnerTrip();
