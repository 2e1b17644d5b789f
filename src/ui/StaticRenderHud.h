#pragma once
// The head-up display's statics (dialog 18000): the life and mana bars with their numbers, the
// charge bar and the level.
#include <cstdint>

class CGUIStatic;

// 1 or 2 while the player is in danger: the warning overlays of the bars turn red and blue.
extern int32_t g_nDangerState;

// value x 100 / maximum, cut to an integer and kept within 0-100; a maximum of 0 or less is 0.
int GaugePercent(double value, double maximum);

void DrawHudBarStatic(CGUIStatic& s);      // 18001, 18003, 18005
void DrawHudNumbersStatic(CGUIStatic& s);  // 18002, 18004, 18007
// The timed-bonus bar 18022 and the ratio bar 18023, from the sheet or, in inspect mode, from
// the other character's values.
void DrawHudSheetBarStatic(CGUIStatic& s);
// The notice background's alpha (0-180) and the flags that keep it shown; nothing in the client
// sets the hold and the lock flag (no window or message is named as their writer), so they stay
// clear.
struct NoticeAreaState {
    int nAlpha = 0;
    uint8_t bHold = 0, bLock = 0;
};
extern NoticeAreaState g_NoticeArea;
// The pointer is over one of the notice area's controls, or over none while it is held.
bool NoticeAreaActive();
// The chat strip's input mark 20009 and the notice background 20010.
void DrawChatStripStatic(CGUIStatic& s);
// The dispatch's entry for 18001-18005, 18007, 18022 and 18023.
void DrawHudStatic(CGUIStatic& s);
// The options window's three slider values (17031-17039) and the experience bar 20151.
void DrawOptionSliderStatic(CGUIStatic& s);
void DrawExperienceBarStatic(CGUIStatic& s);
