#pragma once
// Fills the toolkit's Enter rules of the edit boxes (gui/EditBoxRules.h).
void RegisterEditBoxEnterRules();

// The slot of the private-chat partner of the trade chat box 25011; below 0 when none is set.
// No window is known to choose one, so Enter there sends no partner chat.
extern int g_nChatPartnerSlot;
