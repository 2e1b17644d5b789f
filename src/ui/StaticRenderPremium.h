#pragma once
// The two side panels of the inventory window: the account's premium bonuses (11020) and the
// bonus package with the bonus values of the item in equipment slot 16 (11025).
#include <cstdint>

class CGUIStatic;

// The premium values of the player state the panels show. No message the client knows carries
// them, so they keep their start values and the panels show no bonus.
struct PremiumValues {
    uint8_t byFlags = 0;  // bits 0-2: rate bonus 1-3 active
    int16_t asRate[3] = {};
    int32_t atExpiry[3] = {};
    int32_t nAll = 0;  // 1: all three rate bonuses shown as active
    int32_t tAllExpiry = 0;
    uint8_t abPass[3] = {};
    int32_t atPassExpiry[3] = {};
    uint8_t bSpecialPass = 0;
    int32_t tSpecialPassExpiry = 0;
    int32_t nPackageItem = 0;  // 8863901-8863907, below 1 when none
    int32_t tPackageExpiry = 0;
    int16_t asPackageBonus[8] = {}, asPackageValue[8] = {};
    void Clear() { *this = PremiumValues(); }
};
extern PremiumValues g_PremiumValues;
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
