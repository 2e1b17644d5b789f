#pragma once
// States the field-server messages keep for the buttons, windows, requests and drawing that read
// them, where no message of the server says which of its fields sets them: each keeps its start
// value until a message does, so every check that reads one takes its idle path.
#include <cstdint>

// Button looks: the pet feature (18402 greyed at 1), the state of buttons 11085-11088 (frame 4
// at 2) and the number of button 29001's hint (the shown cash amount of the balance message 243).
extern int g_nPetFeatureState;
extern int g_nSealButtonState;
extern int g_nHint29001Number;

// The two event switches of the step dust: A at 2 turns plain dust into effect 2235, B at 1
// into effect 2243.
extern uint8_t g_cDustEventA;
extern uint8_t g_cDustEventB;

// The field dispatcher's one-peer flag: on the theme 10 and 15 stages 21-26 a broadcast then
// reaches the first peer only.
extern bool g_bFirstPeerOnly;

// The ranking rows reached (-1 until a ranking-event message), the territory owner of the store
// discount and the three collector price lists A, B and C: 300 records of 32 bytes each (item
// id at byte 0, price at byte 16).
extern int16_t g_nRankRewardReached;
extern int32_t g_nTerritoryOwner;
constexpr int kCollectorPrices = 300;
extern uint8_t g_abCollectorPrices[3][kCollectorPrices][32];
// The price of the first record of list (0-2) with that id; false when the list has none.
bool FindCollectorPrice(int list, int32_t itemId, int32_t& price);

// The field flag: the local player's entry (message 30) is on a theme from 1100 to 2000, where
// the minimap shows the field's monsters.
extern bool g_bFieldFlag;

// The UDP repeat switch: while set, the arrival notice of a map change goes out five times.
extern uint8_t g_byUdpRepeatSwitch;

// The world event alpha beside the world event value; one NPC kind takes its alpha from it.
extern uint16_t g_wWorldEventAlpha;

// The PvP entry the HUD's PvP icons open: open (byte) and its kind (0 the first icon, 1 the
// second).
extern uint8_t g_bPvpEntryOpen;
extern int g_nPvpEntryKind;

// Busy states read by the character option, couple and trade buttons: two player bytes, two
// event bytes, the feature byte and the second trade state (refused at 2).
extern uint8_t g_abPlayerBusy[2];
extern uint8_t g_abEventBusy[2];
extern uint8_t g_bFeatureBusy;
extern int32_t g_nSecondTradeState;

// The inventory busy flag: item use and request 112 are refused while it is set; no window
// sets it here.
extern uint8_t g_bInventoryBusy;
// Started against the built-in direct server address: the client has none, so it stays clear.
extern uint8_t g_bDirectServerMode;
// The player state's item restriction value (above 0: items 8871611-8871671 are refused).
extern int g_nItemRestriction;
// The inventory page whose locks the item use checks (3 or 4; 0 checks neither).
extern int g_nInvenCurrentPage;
// The stage's arena value that a warp to the theme 10 and 15 stages 21-23 resets to -1.
extern int g_nStageArena;
// The local player's entry-class byte: 1-4 and 9-16 are barred from theme 10 stages 60-68
// and theme 1101.
extern uint8_t g_byEntryClass;
