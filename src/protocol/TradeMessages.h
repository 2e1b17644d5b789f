#pragma once
// Trade and duel between two players on one map: the question (146), the answer (147), the
// partner's confirmation and readiness (148, 149), the end of a trade (150 cancelled, 151
// failed, 152 completed), the contents on the table (154); the duel's question (164), the
// answer to ours (165), its start (166) and its end (167). The trade's state itself (the two
// state bytes, both offers and the positions the local player put up) is the local player
// state's.
#include <cstdint>

#include "net/RecordBytes.h"

struct PKT_146;
struct PKT_147;
struct PKT_148;
struct PKT_149;
struct PKT_150;
struct PKT_SC_154;
struct PKT_164;
struct PKT_165;
struct PKT_PET_MODE;
struct PKT_SC_167;
struct REC_CELL16;
struct _ITEM_INFO;
class jObject_Player;

// The trade's ends carry nothing but the header.
struct PKT_TRADE_FAILED : RecordBytes<12> {
    static constexpr uint16_t kId = 151;
    static constexpr uint32_t kSize = 12;
};
struct PKT_TRADE_DONE : RecordBytes<12> {
    static constexpr uint16_t kId = 152;
    static constexpr uint32_t kSize = 12;
};

// The player the local player trades with, or asked to trade (-1 none); the chat's trade
// lines go to this player.
extern int32_t g_nTradePartner;
// The player to whom the local player last sent a trade request or party invitation by name
// (the GUI handlers set it; 0 at start): the trade window previews this player.
extern int32_t SelectedPlayerIndex;
// The remote player the trade window previews (null none).
extern jObject_Player* g_pTradePreviewPlayer;
// The duel's pending opponent (-1 none) and the duel-running flag of the map.
extern int32_t g_nDuelOpponent;
extern uint8_t g_bDuelRunning;

// Whether the player of the channel table with that index stands on the current map.
bool IsPlayerOnMyMap(int32_t index);
// The gamble wheel's refusal of a trade or duel question: while the wheel is shown, a red line
// of the text naming the wheel, and a wheel without a draw running put away; true then.
bool GambleRefusesQuestion(int textId);

// A trade entry of the wire (116 bytes) into its 184-byte item record.
constexpr int kTradeEntryBytes = 116, kTradeEntries = 12;
void CopyTradeEntry(const uint8_t* entry, _ITEM_INFO& out);

// Clears the quick-slot entries of the active table and of the form's other table that
// pointed at items which left the inventory at those positions (a completed trade, a sale),
// sending request 168 for each.
void ClearQuickSlotsOfPositions(const REC_CELL16* positions, int count);

// The trade window's close of a cancel: focus out and hidden, the preview released, the
// notice with the partner's name, the item-info window closed, the partner and the trade
// state reset and the trade list emptied.
void CloseTradeWindow(int noticeText);

void OnTradeQuestion(const PKT_146& record);
void OnTradeAnswer(const PKT_147& record);
void OnTradeConfirmed(const PKT_148& record);
void OnTradeReady(const PKT_149& record);
void OnTradeCancelled(const PKT_150& record);
void OnTradeFailed(const PKT_TRADE_FAILED& record);
void OnTradeCompleted(const PKT_TRADE_DONE& record);
void OnTradeContents(const PKT_SC_154& record);

void OnDuelQuestion(const PKT_164& record);
void OnDuelAnswer(const PKT_165& record);
void OnDuelStart(const PKT_PET_MODE& record);
void OnDuelEnd(const PKT_SC_167& record);
