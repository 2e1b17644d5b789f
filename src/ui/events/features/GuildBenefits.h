#pragma once
// The guild benefits window (71151): its five tabs with each benefit level's state image and
// cost, the money donation with its entry (71164) and confirmation, the fame donation, the
// purchase log and the benefit purchases' confirmations.
#include <cstdint>

class CGUIControl;

// What the guild messages keep of the guild for this window.
extern int32_t g_nGuildPoints;               // shown with its sign
extern int32_t g_nGuildLevel;
extern int32_t g_nGuildMemberBenefitLevel;
extern int32_t g_nGuildGreaterBenefit;       // the active greater benefit's level
extern int32_t g_nGuildBuff1, g_nGuildBuff2;  // the active buffs' levels
extern int32_t g_nDonatableFame;
extern int64_t g_i64GuildFund;               // the purchases of types 3 and 4 compare with it
// Set while the field connection may ask for the donation list (request 947).
extern bool g_bGuildDonationList;
// The tab shown, 0 (donation) to 4 (buff).
extern int32_t g_nGuildBenefitsTab;

// Shows the tab of a radio 71155-71159: the tab's controls only, the guild points, and per
// benefit level its state image and cost. Another id shows none of the tabs' controls.
void ShowGuildBenefitsTab(int tabId);
// The money entry's OK: the amount checked and asked about (kind 71169); the amount asked
// about is the one its answer sends.
void ConfirmGuildDonation();
// The question's OK: request 945 with the amount asked about, then the donation tab again.
void SendGuildDonation();
// The amount the question of kind 71169 asks about (0: none asked).
extern int64_t g_nGuildDonationAsked;

// The window's, the money entry's and the purchase questions' controls.
void OnGuildBenefitsEvent(int event, int controlId, CGUIControl*& control);
