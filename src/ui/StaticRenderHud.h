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
// TODO(objects): the local player object's second form, which warns of a short timed bonus;
// TODO(stage): the stage's timed-bonus pulse (0-130).
struct HudSheetPending {
    uint8_t bSecondForm = 0;
    int16_t sTimedBonusPulse = 0;
};
extern HudSheetPending g_HudSheetPending;
// TODO(game): the player state's charge effect (drawn at the HUD dialog's corner), its bonus
// particle emitter (at the experience bar's x, y 0), its pet effect (the first emitter, after
// the head-up display's slot 5) and its marker over an inventory cell (static 11027); counted
// with the point asked until the player state draws them.
struct HudEffectsPending {
    int nChargeEffects = 0, nBonusEmitters = 0, nPetEffects = 0, nCellMarkers = 0;
    int nLastX = 0, nLastY = 0;
};
extern HudEffectsPending g_HudEffectsPending;
// The notice background's alpha (0-180) and the flags that keep it shown. TODO(ui): the hold
// and lock flags have no owner yet.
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
