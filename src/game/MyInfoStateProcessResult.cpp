// Message 733: the result of the processing window's process, its slots refreshed first.
#include <string>

#include "core/NumberText.h"
#include "core/TextUtil.h"
#include "game/CheckedTextFormat.h"
#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/misc/CSystemMsg.h"
#include "net/PacketRecords.h"
#include "tables/StringTbl.h"
#include "ui/GameLookups.h"
#include "ui/ItemProcessWindow.h"

using namespace itemprocess;

namespace {

// The result texts by code: the text and the values it takes (0, 1: the int at 28, 2: the ints
// at 24 and 28, 3: the price text).
struct ResultRow {
    // In args, 0 to 2 is passed on as the number of ints to format, while 3 is a marker that
    // selects the price text instead.
    int code;
    int textId;
    int args;
};
constexpr ResultRow kResults[] = {
    {1, 1083017, 1},  {2, 1083018, 0},  {3, 1083019, 0},  {4, 1083020, 0},   {5, 1083021, 2},
    {6, 1083022, 0},  {7, 1083023, 0},  {8, 1083024, 0},  {9, 1083025, 1},   {-1, 1083026, 0},
    {-2, 1083027, 0}, {-3, 1083028, 0}, {-4, 1083029, 0}, {-5, 1083030, 0},  {-6, 1083031, 3},
    {-7, 1083032, 0}, {-8, 1083033, 0}, {-9, 1083034, 0}, {-10, 1083035, 0},
};

}  // namespace

void MyInfoState::OnProcessResult(const PKT_SC_733& r) {
    // Read as signed so that the negative codes match the table: a byte of 255 becomes -1.
    const int code = r.Get<int8_t>(12);
    const int32_t v24 = r.Get<int32_t>(24), v28 = r.Get<int32_t>(28);
    // Filled only when the block below finds a fee above 0. That block must therefore run before
    // the table lookup, whose code -6 inserts this text; otherwise the inserted text is empty.
    char16_t price[64] = {};
    const ItemProcessWindow& w = g_ItemProcessWindow;
    if (w.abyResultArmed[0] && w.abyResultArmed[1]) {
        CGUIDialog* d = FindGameDialog(kWindow);
        CGUIStatic* note = d ? d->GetStatic(800013) : nullptr;
        CGUISlot* c = WindowSlot(800001);
        if (c && c->m_nSourcePage == 1 && c->m_nSourceIndex >= 0) {
            const _ITEM_INFO item = ItemAt(*this, c);
            int64_t amount = 0;
            if (item.nItemID <= 0 || item.sCount < 1) {
                // The item is gone or used up, so its slot is cleared. The note is rewritten only
                // if it is visible, while the fee line below is written whenever the note exists.
                EmptySlot(c);
                if (note && note->GetVisible()) note->SetText(GetStringText(1083032));
            } else if ((amount = GetStoneFee(item.nItemID, 1, c->m_nSourceIndex)) > 0) {
                // The price rules are the stones' fee, which mode 500043 shows in the same line.
                m_i64Field158 = amount;
                FormatThousands(amount, price);
                char16_t line[CGUIStatic::kTextChars];
                FormatWithText(line, CGUIStatic::kTextChars, GetStringText(1083031), price);
                if (note) note->SetText(line);
            }
        }
        for (int id = 800002; id <= 800004; ++id) {
            CGUISlot* s = WindowSlot(id);
            if (!s || s->m_nShownId <= 0) continue;
            _ITEM_INFO item;
            GetItem(&item, 3, static_cast<unsigned>(s->m_nSourceIndex));
            // These three slots are checked against page 3 by index; one whose entry has run out
            // is emptied, the others stay as they are.
            if (item.nItemID <= 0 || item.sCount < 1) EmptySlot(s);
        }
    }
    for (const ResultRow& row : kResults) {
        // A code with no row, such as 0, runs through the whole table and shows no message.
        if (row.code != code) continue;
        char16_t text[512];
        const char16_t* fmt = GetStringText(row.textId);
        if (row.args == 3) {
            FormatWithText(text, 512, fmt, price);
        } else {
            // With one value only the first element is used, so it must be the int at 28; with
            // two, the int at 24 comes first.
            const int args[2] = {row.args == 2 ? v24 : v28, v28};
            FormatWithInts(text, 512, fmt, args, row.args);
        }
        g_SystemMsg.AddMsg(text, 255, 255, 255, 5000);
        return;
    }
}
