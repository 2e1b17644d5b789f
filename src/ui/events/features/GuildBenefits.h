#pragma once
// The guild benefits window (71151): its five tabs with each benefit level's state image and
// cost, the money donation with its entry (71164) and confirmation, the fame donation, the
// purchase log and the benefit purchases' confirmations.
#include <cstdint>

class CGUIControl;

// The guild's points: the value of the guild's record (messenger reply 3113, changed by 3414),
// which the donation ranking's answer (3915) also writes into the points line 71154.
int32_t GuildPoints();
// The fame the player may give: the number the donation tab's answer (948) writes beside the
// fame button.
int32_t DonatableFame();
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
