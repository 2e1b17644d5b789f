#pragma once
// The in-game dialogs, built once while the loading scene prepares the game: every window the
// stage needs, given the one event callback and appended to the GUI manager's lists in the
// fixed building order. The dialogs live until shutdown.
#include "tables/TblRecords.h"

class CGUIDialog;

// Builds every dialog and fills the window-mode list. Refused with a log line while the
// dialogs exist (a second build would append every dialog twice).
void BuildGameDialogs();
// The same without registering the sprites first (they are loaded already); refused as well.
void BuildGameDialogTables();
// Takes the built dialogs out of the manager's lists and clears them, so that they can be
// built again; the shutdown path and the tests call it.
void DestroyGameDialogs();
bool GameDialogsBuilt();
// The same for one built dialog (nothing for a dialog the builder did not make).
void DestroyGameDialog(CGUIDialog& dialog);

// The tables, in building order; each appends its dialogs.
void BuildMailDialogs();       // parcel, confirmation, results, NPC search, stat reset, look changes
void BuildNoticeDialogs();     // panic, notices, shouts, free warp, monster dictionary, jewel change
void BuildHudDialogs();        // key configuration, icon bars, chat, quick slots, menu bar
void BuildMiniGameDialogs();   // mini-game lobby, board, character-info panel, pet and toy windows
void BuildCharacterDialogs();  // character, inventory, inventory expansion, skills
void BuildCommunityDialogs();  // event windows, chat rooms, guild messenger, benefits, money box
void BuildMessengerDialogs();  // purchase log, titles, messenger, mentor and guild windows
void BuildMinimapDialogs();    // emoticons, personal shop, minimap and its panels, beauty shop
void BuildQuestDialogs();      // NPC dialogue, quest book and window, quest helper, run and quest time
// The NPC dialogue alone, as the quest table builds it first (appended, then the messages pumped).
void BuildNpcDialogue();
void BuildPartyTradeDialogs(); // party, storage, shops, player information, trade, party panel
void BuildResetExchangeDialogs(); // resets, faction list, chestnut, event list, name edit, guides, first shops
void BuildExchangeWarDialogs();   // exchange shops, alliances, war lists, mixture, remote services, notices
void BuildWindowModeDialogs(); // window-mode panel, the window-mode list, gift box
void BuildLearningBattleDialogs(); // skill learning, item quest, previews, battles, dungeon entry, select box
void BuildAuctionDialogs();    // auctions, cash purchases, recycling, character-bar panels, dungeon dialogs
void BuildRankingDialogs();    // rankings, board game, donation, event integration, refining, the last

// The convenient-function records the inventory's side list pages through (the shell points it
// at the start-up table); none until then.
void SetConvenientSlotTable(const TB_CONVENIENTFUNCTION* slots, int count);
// Fills g_ConvenientPageSlots and statics 11062-11065 with the page g_ConvenientPage of the
// usable records and counts the pages; a record whose kind is no frame of the icon sprite is
// skipped with a log line.
void FillConvenientPage(CGUIDialog& inventory);
extern int g_ConvenientPage;
extern TB_CONVENIENTFUNCTION g_ConvenientPageSlots[4];
extern int g_ConvenientPageCount;
// Message 743's selection bytes, one per side-list kind (the stage keeps them).
constexpr int kConvenientKinds = 12;
using ConvenientKindStates = int8_t[kConvenientKinds];
// FillConvenientPage, then each copied row's static is shown and enabled unless the selection
// byte of its kind is negative: the side list as its buttons, the drawer and message 743 lay it out.
void ShowConvenientPage(CGUIDialog& inventory, const ConvenientKindStates& states);
// The start-up records the side list pages through, and their number.
const TB_CONVENIENTFUNCTION* ConvenientSlotTable(int* count);
// A record is in use when its action id is positive and its shown byte is set.
bool ConvenientRecordUsable(const TB_CONVENIENTFUNCTION& r);
// The selection byte of the record's kind; 255, ask first, for a kind past them.
uint8_t ConvenientKindState(const TB_CONVENIENTFUNCTION& r, const ConvenientKindStates& states);

// Fills list 800101 of the title window with every flagged title record, in id order, grey.
void FillTitleList(CGUIDialog& titles);

// Mail, confirmation, result, search, reset, look-change, event and follow dialogs.
extern CGUIDialog g_Dialog15302, g_Dialog33005, g_Dialog70909, g_Dialog70642, g_Dialog70635, g_Dialog24337,
    g_Dialog24321, g_Dialog24317, g_Dialog37801, g_Dialog37792, g_Dialog29297, g_Dialog37780, g_Dialog37770;
// Panic, resurrection, notices, shouts, choice, free warp, dictionary, cafe, pet result, jewels.
extern CGUIDialog g_Dialog70575, g_Dialog71070, g_Dialog70576, g_Dialog70593, g_Dialog30012, g_Dialog24305,
    g_Dialog70513, g_Dialog71356, g_Dialog29501, g_Dialog50301, g_Dialog50201, g_Dialog35400, g_Dialog50005,
    g_Dialog35200;
// Event, chat-room, guild messenger, guild benefits and money dialogs.
extern CGUIDialog g_Dialog24100, g_Dialog24201, g_Dialog71542, g_Dialog71519, g_Dialog71543, g_Dialog71490,
    g_Dialog14714, g_Dialog71151, g_Dialog71164;
// Purchase log, friend menu, titles, messenger, mentor and guild windows.
extern CGUIDialog g_Dialog71173, g_Dialog71322, g_Dialog800100, g_Dialog71300, g_Dialog71569, g_Dialog71580,
    g_Dialog71585, g_Dialog71418, g_Dialog37579, g_Dialog14454, g_Dialog14486, g_Dialog14461, g_Dialog14464,
    g_Dialog14468, g_Dialog14435, g_Dialog14476;
// The dialogs of the HUD layer.
extern CGUIDialog g_Dialog60000, g_Dialog32100, g_Dialog32000, g_Dialog18609, g_Dialog18621, g_Dialog19000,
    g_Dialog20150, g_Dialog29100, g_Dialog29000, g_Dialog29050, g_Dialog29051, g_Dialog29052, g_Dialog29053;
// Character, inventory, inventory expansion and skill windows.
extern CGUIDialog g_Dialog10000, g_Dialog11000, g_Dialog75021, g_Dialog12000;
// Emoticons, personal shop, minimap and its panels, character menus, beauty shop.
extern CGUIDialog g_Dialog14000, g_Dialog14500, g_Dialog15000, g_Dialog15100, g_Dialog15200, g_Dialog28000,
    g_Dialog28013, g_Dialog28015, g_Dialog28017, g_Dialog28019, g_Dialog28020, g_Dialog71605;
// NPC dialogue and quest windows.
// The NPC dialogue g_Dialog40000 is in ui/NpcDialog.h.
extern CGUIDialog g_Dialog15335, g_Dialog16000, g_Dialog16053, g_Dialog16060, g_Dialog49082,
    g_Dialog49079, g_Dialog16011, g_Dialog16010;
// Party, storage, shops, player information, trade, one-line message, party panel, cash shout.
extern CGUIDialog g_Dialog50400, g_Dialog50407, g_Dialog24000, g_Dialog27000, g_Dialog27006, g_Dialog27010,
    g_Dialog36000, g_Dialog71327, g_Dialog25000, g_Dialog37000, g_Dialog38000, g_Dialog24301;
// The mini-game, character-info, pet and toy windows.
extern CGUIDialog g_Dialog29201, g_Dialog29206, g_Dialog29223, g_Dialog18000, g_Dialog18500, g_Dialog18400,
    g_Dialog19200, g_Dialog19300;
// The window-mode panel and the gift box.
extern CGUIDialog g_Dialog800000, g_Dialog70563;
// Resets, faction list, chestnut exchange, the second event list (24100), name edit, chain-effect
// guide, premium window, enchant repair, captions shell and the first exchange shops.
extern CGUIDialog g_Dialog70200, g_Dialog70210, g_Dialog70434, g_Dialog70327, g_Dialog70300, g_Dialog24100b,
    g_Dialog36018, g_Dialog29521, g_Dialog24211, g_Dialog70409, g_Dialog70476, g_Dialog70344, g_Dialog70366,
    g_Dialog70373, g_Dialog70415, g_Dialog70425, g_Dialog71663;
// The second exchange shops, the third event list (24100), alliance, war and ranking windows, the
// spirit mixture, the remote services, the event notices and the help panel.
extern CGUIDialog g_Dialog71076, g_Dialog71063, g_Dialog71600, g_Dialog71091, g_Dialog70378, g_Dialog24100c,
    g_Dialog14961, g_Dialog14966, g_Dialog14969, g_Dialog14976, g_Dialog14981, g_Dialog15300, g_Dialog14989,
    g_Dialog70385, g_Dialog30016, g_Dialog29508, g_Dialog29510, g_Dialog29516, g_Dialog29526;
// The bare frame the in-game web page shows while a page is open: no id, callback or controls.
extern CGUIDialog g_WebPageDialog;
// Skill learning, item quest, the two tutorial previews, battle windows, avatar panel,
// instance-event help, high-mix result and item select box (the dungeon entry is g_Dialog37899).
extern CGUIDialog g_Dialog30032, g_Dialog16024, g_Dialog100001, g_Dialog100101, g_Dialog30043, g_Dialog30059,
    g_Dialog30052, g_Dialog17047, g_Dialog70624, g_Dialog19019, g_Dialog50526;
// Auctions, the three purchase dialogs of id 70000, recycling, the enchant bar, recommended cash
// items, the energy gauge, the orb panel, the PvP-point shop and the look change.
extern CGUIDialog g_Dialog70692, g_Dialog70712, g_Dialog70000, g_Dialog70755, g_Dialog70773, g_Dialog70000b,
    g_Dialog70891, g_Dialog800018, g_Dialog70000c, g_Dialog70820, g_Dialog18669, g_Dialog70919, g_Dialog70928;
// Battle records, the ranking event, two exchange shops, the board game and its rules, the stone
// donation, the event integration window, refining and item upgrade.
extern CGUIDialog g_Dialog71102, g_Dialog71624, g_Dialog71637, g_Dialog71670, g_Dialog71642, g_Dialog71652,
    g_Dialog71668, g_Dialog73001, g_Dialog71687, g_Dialog75041;
