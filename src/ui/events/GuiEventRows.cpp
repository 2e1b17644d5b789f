/*
 * Maps a control id to the handler that answers it, through one constant table of inclusive id
 * blocks and a binary search over it. OnGUIEvent asks for the row after RemapGuiControlId has
 * rewritten the id, then calls the row's handler with the event, the id and the control reference.
 * The search relies on ascending, disjoint blocks, and a compile-time check holds the table to
 * that. An id in a gap between blocks gives null, which is a normal result: the dispatcher then
 * tries its quest-button range and, after that, closing the message box.
 */
#include "ui/events/GuiEventRows.h"

#include "ui/events/items/InputBoxAnswers.h"
#include "ui/events/items/InvenButtons.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/items/PersonalShop.h"
#include "ui/events/items/ShopButtons.h"
#include "ui/events/items/TradeButtons.h"
#include "ui/events/items/WarehouseButtons.h"
#include "ui/events/npc/NpcScriptButtons.h"

#include <algorithm>
#include <iterator>

namespace {

// Sorted by first id, blocks never overlap; later handler families add their rows here.
constexpr GuiEventRow kRows[] = {
    // The inventory window's tabs and buttons, and the storage's sort.
    {11001, 11005, OnInvenWindowEvent},
    {11035, 11036, OnInvenWindowEvent},
    {11038, 11038, OnInvenWindowEvent},
    {11050, 11050, OnInvenWindowEvent},
    {11053, 11053, OnInvenWindowEvent},
    {11059, 11061, OnInvenWindowEvent},
    {11066, 11070, OnInvenWindowEvent},
    {11083, 11085, OnInvenWindowEvent},
    {15001, 15006, OnPersonalShopEvent},
    {15101, 15102, OnPersonalShopEvent},
    {15203, 15204, OnPersonalShopEvent},
    {15222, 15223, OnPersonalShopEvent},
    {16021, 16021, OnSettingsMenuEvent},
    {16023, 16023, OnSettingsMenuEvent},
    {17012, 17015, OnSettingsMenuEvent},
    {17023, 17023, OnSettingsMenuEvent},
    {17052, 17052, OnSettingsMenuEvent},
    {18048, 18048, OnSmallQuestionEvent},
    {18523, 18523, OnServiceAnswerEvent},
    {19029, 19029, OnSmallQuestionEvent},
    {19041, 19041, OnSmallQuestionEvent},
    {24001, 24004, OnWarehouseEvent},
    {24007, 24007, OnInvenWindowEvent},
    {24008, 24009, OnWarehouseEvent},
    {24013, 24015, OnWarehouseEvent},
    {24017, 24017, OnWarehouseEvent},
    {24019, 24020, OnWarehouseEvent},
    {24102, 24109, OnExchangeWindowEvent},
    {24116, 24125, OnExchangeWindowEvent},
    {24146, 24150, OnExchangeWindowEvent},
    {24155, 24155, OnExchangeWindowEvent},
    {24161, 24162, OnSmallQuestionEvent},
    {24165, 24170, OnExchangeWindowEvent},
    {24172, 24177, OnExchangeWindowEvent},
    {24179, 24184, OnExchangeWindowEvent},
    {24212, 24212, OnSmallQuestionEvent},
    {24225, 24232, OnLeagueFormEvent},
    {24311, 24311, OnSmallQuestionEvent},
    {24312, 24312, OnExchangeWindowEvent},
    {24316, 24316, OnSmallQuestionEvent},
    {24320, 24320, OnSmallQuestionEvent},
    {24333, 24333, OnSmallQuestionEvent},
    {24347, 24347, OnExchangeWindowEvent},
    {24350, 24350, OnExchangeWindowEvent},
    {24353, 24354, OnExchangeWindowEvent},
    {25007, 25009, OnTradeWindowEvent},
    {27001, 27002, OnNpcShopEvent},
    {27005, 27005, OnNpcShopEvent},
    {27009, 27009, OnNpcShopEvent},
    {27011, 27015, OnNpcShopEvent},
    {28009, 28009, OnSmallQuestionEvent},
    {28030, 28030, OnServiceAnswerEvent},
    {28032, 28032, OnServiceAnswerEvent},
    {28034, 28034, OnServiceAnswerEvent},
    {29112, 29112, OnPersonalShopEvent},
    {30001, 30005, OnLoginDialogEvent},
    {30011, 30011, OnLoginDialogEvent},
    {30018, 30025, OnServiceAnswerEvent},
    {30028, 30029, OnMessageBoxAnswer},
    {30045, 30046, OnSpecialServerEvent},
    {30048, 30051, OnSpecialServerEvent},
    {30061, 30062, OnSpecialServerEvent},
    {30064, 30066, OnSpecialServerEvent},
    {30068, 30068, OnSpecialServerEvent},
    {31002, 31005, OnMessageBoxAnswer},
    {31006, 31006, OnItemAnswer},
    {31007, 31007, OnMessageBoxAnswer},
    {31008, 31008, OnWindowResetAnswer},
    {31009, 31009, OnItemAnswer},
    {31010, 31012, OnMessageBoxAnswer},
    // The input box's OK and Cancel.
    {33003, 33004, OnInputBoxEvent},
    {36017, 36017, OnMessageBoxAnswer},
    {36028, 36028, OnItemAnswer},
    {37002, 37005, OnMessageBoxAnswer},
    {37006, 37007, OnPendingPeerAnswer},
    {37008, 37011, OnMessengerAnswer},
    {37013, 37013, OnMessageBoxAnswer},
    {37014, 37014, OnFeeWarpAnswer},
    {37016, 37016, OnOfferAnswer},
    {37017, 37017, OnMessageBoxAnswer},
    {37022, 37023, OnItemAnswer},
    {37024, 37024, OnMessageBoxAnswer},
    {37025, 37025, OnMessageBoxAnswer},
    {37026, 37026, OnRestMapAnswer},
    {37027, 37027, OnMessageBoxAnswer},
    {37028, 37028, OnItemAnswer},
    {37029, 37029, OnMessageBoxAnswer},
    {37030, 37030, OnItemAnswer},
    {37031, 37031, OnMessageBoxAnswer},
    {37032, 37032, OnItemAnswer},
    {37033, 37033, OnMessageBoxAnswer},
    {37034, 37035, OnItemAnswer},
    {37036, 37036, OnMessageBoxAnswer},
    {37041, 37041, OnMessageBoxAnswer},
    {37042, 37045, OnFeeWarpAnswer},
    {37046, 37046, OnMessageBoxAnswer},
    {37047, 37047, OnFeeWarpAnswer},
    {37048, 37048, OnMessageBoxAnswer},
    {37049, 37049, OnFeeWarpAnswer},
    {37050, 37051, OnMessageBoxAnswer},
    {37055, 37055, OnPendingPeerAnswer},
    {37056, 37056, OnMessageBoxAnswer},
    {37057, 37057, OnPendingPeerAnswer},
    {37058, 37058, OnMessageBoxAnswer},
    {37060, 37060, OnMessageBoxAnswer},
    {37061, 37061, OnOfferAnswer},
    {37062, 37062, OnMessageBoxAnswer},
    {37063, 37064, OnFeeWarpAnswer},
    {37066, 37070, OnItemAnswer},
    {37071, 37072, OnFeeWarpAnswer},
    {37073, 37075, OnFeeWarpAnswer},
    {37077, 37077, OnItemAnswer},
    {37546, 37549, OnMessageBoxAnswer},
    {37554, 37555, OnMessengerAnswer},
    {37558, 37559, OnMessageBoxAnswer},
    {37561, 37561, OnItemAnswer},
    {37562, 37562, OnMessageBoxAnswer},
    {37564, 37564, OnMessageBoxAnswer},
    {37571, 37571, OnMessageBoxAnswer},
    {37573, 37573, OnItemAnswer},
    {37575, 37575, OnMessageBoxAnswer},
    {37577, 37577, OnItemAnswer},
    {37578, 37578, OnMessageBoxAnswer},
    {37586, 37586, OnPendingPeerAnswer},
    {37588, 37588, OnMessengerAnswer},
    {37590, 37590, OnMessengerAnswer},
    {37592, 37593, OnMessengerAnswer},
    {37595, 37596, OnMessengerAnswer},
    {37598, 37599, OnMessengerAnswer},
    {37601, 37601, OnMessageBoxAnswer},
    {37603, 37603, OnMessageBoxAnswer},
    {37605, 37605, OnItemAnswer},
    {37609, 37609, OnItemAnswer},
    {37610, 37611, OnMessageBoxAnswer},
    {37615, 37615, OnMessageBoxAnswer},
    {37618, 37618, OnLimitedSaleAnswer},
    {37622, 37622, OnItemAnswer},
    {37625, 37625, OnItemAnswer},
    {37627, 37627, OnWarpPointAnswer},
    {37628, 37628, OnMessageBoxAnswer},
    {37630, 37630, OnWarpPointAnswer},
    {37631, 37631, OnMessageBoxAnswer},
    {37633, 37633, OnWarpPointAnswer},
    {37634, 37634, OnMessageBoxAnswer},
    {37638, 37638, OnPendingPeerAnswer},
    {37642, 37643, OnMessageBoxAnswer},
    {37651, 37651, OnMessengerAnswer},
    // The NPC dialog: its answers, its buttons and the quest buttons without a row of their own.
    {37652, 38069, OnNpcAnswerEvent},
    {49001, 49499, OnNpcDialogEvent},
    {61022, 61022, OnServiceAnswerEvent},
    {70202, 70202, OnServiceAnswerEvent},
    {70212, 70212, OnServiceAnswerEvent},
    {70436, 70436, OnServiceAnswerEvent},
    {70566, 70566, OnServiceAnswerEvent},
    {70568, 70568, OnServiceAnswerEvent},
    {70570, 70570, OnServiceAnswerEvent},
    {70572, 70572, OnServiceAnswerEvent},
    {70574, 70574, OnServiceAnswerEvent},
    {70657, 70657, OnServiceAnswerEvent},
    {70659, 70659, OnServiceAnswerEvent},
    {70683, 70683, OnServiceAnswerEvent},
    {70772, 70772, OnServiceAnswerEvent},
    {70880, 70880, OnServiceAnswerEvent},
    {70939, 70939, OnServiceAnswerEvent},
    {71984, 71984, OnNpcDialogEvent},
    {494222, 494222, OnNpcDialogEvent},
    {800014, 800015, OnItemProcessEvent},
};

// Comparing each row with its predecessor is enough for the whole table: when each block ends at
// or after its start and the next one starts beyond that end, the starts rise strictly and no two
// blocks can share an id. It has to stay constexpr, since the static_assert below evaluates it
// while compiling.
constexpr bool Sorted() {
    for (size_t i = 0; i < std::size(kRows); ++i) {
        // A single-id row such as {18048, 18048} passes because equal ends are allowed. A reversed
        // row would compile into a block that matches nothing, since an id at or above its first
        // is already past its last; it would also weaken the overlap test for the row after it.
        if (kRows[i].first > kRows[i].last) return false;
        // The comparison is <= because last belongs to the block. {31002, 31005} followed by
        // {31006, 31006} passes, as 31006 is greater than 31005; a row starting at 31005 would be
        // rejected. The i > 0 test keeps the first row from reading before the array.
        if (i > 0 && kRows[i].first <= kRows[i - 1].last) return false;
    }
    return true;
}
// A misplaced or overlapping row stops the build here instead of sending clicks to the wrong
// handler at run time. To give one id inside a block its own handler, split the block: taking
// 37043 out of {37042, 37045} leaves 37042, 37043 and 37044 to 37045 as three rows.
static_assert(Sorted(), "dispatch rows must be sorted and disjoint");

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// has nothing to free. For 30019 the search stops at {30028, 30029}, the step back lands on
// {30018, 30025}, and the id lies within it, so OnServiceAnswerEvent answers.
const GuiEventRow* FindGuiEventRow(int controlId) {
    // The first row that starts after the id; the one before it may hold the id.
    const GuiEventRow* it = std::upper_bound(std::begin(kRows), std::end(kRows), controlId,
                                             [](int id, const GuiEventRow& r) { return id < r.first; });
    // An id below the first block, under 11001, has no row before it; stepping back from the
    // beginning would leave the array.
    if (it == std::begin(kRows)) return nullptr;
    // This also covers a search that ran to the end: 900000 starts no later row, so the step back
    // reaches {800014, 800015}, which the next test then turns down.
    --it;
    // The search has already shown that first is not above the id, so only the upper end is left
    // to test. 37052 lands on {37050, 37051} and gives null. So does 48000, which lands on {37652,
    // 38069}, and the dispatcher then takes it as a quest button; ids from 49001 to 49499 have a
    // row and do not get that far.
    return controlId <= it->last ? it : nullptr;
}
