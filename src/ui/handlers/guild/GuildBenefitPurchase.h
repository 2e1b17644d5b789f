#pragma once
// The guild benefits window's buy buttons (71232, 71234, 71236, 71238) and the purchase log
// window (71173) with its paging, filled from messenger reply 3918.
#include <cstdint>

// The log as the reply carries it: head, 30 amounts, two name arrays of 20 bytes, 30 keys.
constexpr int kGuildBenefitLogBytes = 1562;
constexpr int kGuildBenefitLogEntries = 30;
extern uint8_t g_GuildBenefitLog[kGuildBenefitLogBytes];
// The log page shown, 0-based, ten entries a page.
extern int32_t g_nGuildBenefitLogPage;

// Request 943 with the key of the first record of the button's benefit type and level, when
// the guild's points cover the cost of a grade or a buff.
void BuyGuildBenefit(int buttonId);
// One page on (next 1) or back (0) when there is one, then the page shown.
void PageGuildBenefitLog(int next);
// Reply 3918's body (kGuildBenefitLogBytes): kept whole, then page 0 shown.
void OnGuildBenefitLog(const uint8_t* body);
