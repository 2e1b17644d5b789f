#pragma once
// The two side panels of the inventory window: the account's premium bonuses (11020) and the
// bonus package with the bonus values of the item in equipment slot 16 (11025).
#include <cstdint>

class CGUIStatic;

// The panels lie left of the window while set; the package panel is drawn while open.
extern uint8_t g_bInvenPanelsLeft;
extern uint8_t g_bPackagePanelOpen;
// The bonus counts that follow the item id of equipment slot 16's record.
extern uint8_t g_abySlot16BonusCount[8];

// The grade (0-4, -1 none) and percent of a package item.
struct PackageGrade {
    int grade, percent;
};
PackageGrade PackageGradeOf(int32_t itemId);
// Text 1074006 with the month, day and hour of a server time; empty when the time cannot be
// turned into a local date.
void FormatExpiryDate(int32_t when, bool zeroAsNumbers, char16_t* out, int cap);

void DrawPremiumPanel(CGUIStatic& s);
void DrawPackagePanel(CGUIStatic& s);
