// The general process of the processing window: one swirl animation, then the request of the
// process kind the window's handler chose.
#include <cstring>

#include "game/MyInfoState.h"
#include "game/MyInfoStateProcess.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "ui/ItemProcessWindow.h"

using namespace itemprocess;

namespace {

// The kinds that send request 216 for one item of page 4: the item, its kind value and count.
struct Kind216Row {
    // The kind alone does not pick a row: kind 100 has six and needs the item id too. With item
    // 8980107 it sends value 24 and count 3.
    int kind;
    int32_t itemId;
    int16_t value;
    int32_t count;
};
// A row is read only through Send216ForItem, so a row for a new kind also needs a case in
// StepGeneralProcess that calls it.
constexpr Kind216Row kKind216[] = {
    {100, 8980105, 22, 10}, {100, 8980106, 23, 10}, {100, 8980107, 24, 3},  {100, 8980261, 192, 10},
    {100, 8980262, 193, 10}, {100, 8980263, 194, 5}, {101, 8980113, 25, 50}, {103, 8980007, 1, 5},
    {104, 8980091, 2, 5},
};
// The five items of kinds 500-504, one pair of fields each.
constexpr int32_t kPairItems[5] = {8980092, 8980093, 8980094, 8980095, 8980096};

bool IsPairKind(int kind) { return kind >= 500 && kind <= 504; }

template <typename Record>
Record Fresh() {
    Record r;
    r.Init();
    return r;
}

template <typename Record>
void Send(const Record& r) {
    SendRequest(r.Data(), Record::kSize);
}

// Request 216 for one page-4 item: zeros after the header when page 4 holds none.
void Send216ForItem(const MyInfoState& s, int kind, int32_t itemId) {
    // The record goes out on every path: an item with no matching row leaves the loop with the
    // same unfilled record as one missing from page 4.
    PKT_216 r = Fresh<PKT_216>();
    for (const Kind216Row& row : kKind216) {
        if (row.kind != kind || row.itemId != itemId) continue;
        const int index = LastOnPage(s, 4, itemId);
        if (index < 0) break;
        r.Set<int16_t>(12, row.value);
        r.Set<uint8_t>(14, 4);
        r.Set<uint8_t>(19, static_cast<uint8_t>(index));
        r.Set<int32_t>(24, row.count);
        break;
    }
    Send(r);
}

// Request 707 of kind 102. Only its header and first field are sent, so its header gives those
// 16 bytes as its length: a header over the full record would leave the server waiting for
// bytes that never come.
void Send707(const MyInfoState& s, const CGUISlot* c) {
    // Stays -1 when the slot shows another item or no entry qualifies; the request is sent all the
    // same.
    int32_t index = -1;
    if (c->m_nShownId == 9232111)
        for (int i = MyInfoState::kInvenSlots - 1; i >= 0; --i)
            if (s.m_aInven[4][i].nItemID == 9232111 && s.m_aInven[4][i].byLevel == 10) {
                // The array counts pages from 0, so row 4 is page 5. The scan runs downwards, so
                // the matching entry with the highest index wins.
                index = i;
                break;
            }
    uint8_t rec[16];
    WriteGameHeader(rec, kGameMagic, 707, sizeof rec, 0);
    std::memcpy(rec + 12, &index, 4);
    SendRequest(rec, sizeof rec);
}

// Every negative becomes 255, where a plain cast does that only for -1: -2 would turn into 254.
uint8_t ByteOr255(int v) { return v < 0 ? uint8_t{255} : static_cast<uint8_t>(v); }

}  // namespace

// Each call is one frame: it counts and throws until the counter is past 40 and no swirl is left,
// then sends one kind's request and resets the state. Without the flag, the busy mark and a
// positive kind it does nothing.
void MyInfoState::StepGeneralProcess() {
    const int kind = m_nPendValue19b;
    if (!m_byPendFlag18 || !m_bItemProcessBusy || kind <= 0) return;
    MoveGlow(*this, 5);
    ItemProcessWindow& w = g_ItemProcessWindow;
    // The 6 is the number the throws below pass, so this waits for the process's own icons. The
    // counter test is needed as well, because before the first throw nothing is in use and the
    // request would go out at once.
    if (m_nPendCount18 > 40 && !AnyInUse(*this, 6)) {
        CGUISlot* c = WindowSlot(800001);
        // Past this test c is non-null for every kind outside 500-504, which is what lets the
        // cases below dereference it. Returning here changes no state, so the test is repeated on
        // the next frame with the counter standing still.
        if (!IsPairKind(kind) &&
            (!c || (c->m_nSourcePage != 3 && c->m_nSourcePage != 4 && c->m_nSourceIndex < 0)))
            return;
        if (kind == 403 && !NeedsTab(c, 4)) return;
        const int page = c ? c->m_nSourcePage : -1, index = c ? c->m_nSourceIndex : -1;
        const auto b = [](int v) { return static_cast<uint8_t>(v); };
        // Set to false by the branches that must leave the item in the slot: kind 400 and the
        // default.
        bool empties = true;
        switch (kind) {
        case 1: {
            auto r = Fresh<PKT_420>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(16, index), r.Set<int32_t>(20, m_nPendValue19);
            Send(r);
            break;
        }
        case 2: {
            auto r = Fresh<PKT_504>();
            r.Set<uint8_t>(12, c->m_nShownId == 8980131 ? 1 : c->m_nShownId == 8980132 ? 2 : 0);
            r.Set<int16_t>(14, static_cast<int16_t>(index)), r.Set<int16_t>(16, static_cast<int16_t>(page));
            Send(r);
            break;
        }
        case 3: {
            auto r = Fresh<PKT_589>();
            r.Set<uint8_t>(12, b(w.nKept3)), r.Set<uint8_t>(13, b(index)), r.Set<uint8_t>(14, b(w.nSelection));
            // The selection is used up by this request; it is cleared only after the record has
            // taken it.
            w.nSelection = 0;
            Send(r);
            break;
        }
        case 4: {
            auto r = Fresh<PKT_596>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(16, index), r.Set<int32_t>(20, w.nKept4);
            Send(r);
            break;
        }
        case 5: {
            auto r = Fresh<PKT_621>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(16, index);
            Send(r);
            break;
        }
        case 6: {
            auto r = Fresh<PKT_622>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(20, index);
            _ITEM_INFO kept;
            // The kept place is looked up again at send time, since its item may have changed
            // meanwhile. Only if it still holds 8849014 do its page and index go out, at 16 and
            // 24; otherwise byte 28 is set to 1 instead.
            GetItem(&kept, static_cast<unsigned>(w.nKept6Page), static_cast<unsigned>(w.nKept6Index));
            if (kept.nItemID == 8849014)
                r.Set<int32_t>(16, w.nKept6Page), r.Set<int32_t>(24, w.nKept6Index);
            else
                r.Set<uint8_t>(28, 1);
            Send(r);
            break;
        }
        case 7: {
            auto r = Fresh<PKT_623>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(16, index), r.Set<int32_t>(20, w.nKept7);
            Send(r);
            break;
        }
        case 8:
        case 12: {
            auto r = Fresh<PKT_642>();
            r.Set<uint8_t>(12, b(index));
            Send(r);
            break;
        }
        case 9: {
            auto r = Fresh<PKT_680>();
            r.Set<int32_t>(12, w.nKept9), r.Set<int16_t>(16, static_cast<int16_t>(page));
            r.Set<int16_t>(18, static_cast<int16_t>(index));
            Send(r);
            break;
        }
        case 10: {
            auto r = Fresh<PKT_682>();
            r.Set<int32_t>(12, index), r.Set<int32_t>(16, w.nKept10);
            Send(r);
            w.nKept10 = -1;
            break;
        }
        case 11: {
            auto r = Fresh<PKT_683>();
            r.Set<int32_t>(12, w.nKept11), r.Set<int32_t>(16, index);
            Send(r);
            break;
        }
        case 13: {
            auto r = Fresh<PKT_708>();
            r.Set<uint8_t>(12, b(index));
            Send(r);
            break;
        }
        // Kind 100 covers several items, so the item shown in the slot picks the row. The next
        // three kinds have one row each and name its item themselves.
        case 100: Send216ForItem(*this, kind, c->m_nShownId); break;
        case 101: Send216ForItem(*this, kind, 8980113); break;
        case 103: Send216ForItem(*this, kind, 8980007); break;
        case 104: Send216ForItem(*this, kind, 8980091); break;
        case 102: Send707(*this, c); break;
        case 190: {
            auto r = Fresh<PKT_491>();
            r.Set<uint8_t>(12, b(w.anKept190[0])), r.Set<int32_t>(16, w.anKept190[1]);
            r.Set<int32_t>(20, w.anKept190[2]);
            Send(r);
            break;
        }
        case 200:
        case 405: {
            auto r = Fresh<PKT_216>();
            r.Set<int16_t>(12, static_cast<int16_t>(kind)), r.Set<uint8_t>(14, b(page)), r.Set<uint8_t>(19, b(index));
            r.Set<int32_t>(24, kind == 200 ? 1 : 100);
            Send(r);
            break;
        }
        case 300: {
            auto r = Fresh<PKT_760>();
            r.Set<uint8_t>(12, b(page)), r.Set<uint8_t>(13, b(index));
            Send(r);
            break;
        }
        case 400: {
            auto r = Fresh<PKT_809>();
            r.Set<int32_t>(12, c->m_nShownId), r.Set<uint8_t>(16, b(page)), r.Set<uint8_t>(17, b(index));
            r.Set<uint8_t>(18, ByteOr255(FindItemSlot(8849026, 3)));
            g_FieldServer.SendPacket(r.Data(), PKT_809::kSize);
            empties = false;
            break;
        }
        case 401: {
            auto r = Fresh<PKT_767>();
            r.Set<uint8_t>(12, ByteOr255(FindItemSlot(8844116, 3))), r.Set<uint8_t>(13, b(index));
            Send(r);
            break;
        }
        case 402: {
            auto r = Fresh<PKT_769>();
            r.Set<uint8_t>(12, 1), r.Set<uint8_t>(13, b(index)), r.Set<int32_t>(16, m_nPendValue19);
            Send(r);
            break;
        }
        case 403: {
            auto r = Fresh<PKT_629>();
            r.Set<int32_t>(12, page), r.Set<int32_t>(16, index), r.Set<int32_t>(20, w.nKept403);
            // StepProcess629 sends the same request with the page and index of its first slot's
            // item at 24 and 28; this form has no such item and puts -1 in both.
            r.Set<int32_t>(24, -1), r.Set<int32_t>(28, -1), r.Set<uint8_t>(32, 1);
            Send(r);
            break;
        }
        case 404: {
            _ITEM_INFO item;
            GetItem(&item, 4, static_cast<unsigned>(index));
            auto r = Fresh<PKT_836>();
            r.Set<int32_t>(12, item.sCount), r.Set<uint8_t>(16, b(index));
            Send(r);
            break;
        }
        case 406: {
            auto r = Fresh<PKT_962>();
            r.Set<int32_t>(12, index);
            Send(r);
            break;
        }
        // The page test guards the row index page - 1, which page 0 or a page beyond kInvenPages
        // would push outside the inventory.
        case 999: {
            // One request for each entry of the slot's page that holds the same item.
            if (page >= 1 && page <= kInvenPages)
                for (int i = 0; i < kInvenSlots; ++i) {
                    if (m_aInven[page - 1][i].nItemID != c->m_nShownId) continue;
                    auto r = Fresh<PKT_905>();
                    r.Set<uint8_t>(12, b(page)), r.Set<uint8_t>(13, b(index)), r.Set<int32_t>(16, c->m_nShownId);
                    Send(r);
                    EmptySlot(c);
                }
            break;
        }
        // Sends nothing, yet the slot is still emptied and the end actions still run.
        case 9999: break;
        default:
            // A kind unknown to the switch also lands here: it sends nothing and keeps its slot,
            // but the end actions still close the process.
            if (IsPairKind(kind)) {
                auto r = Fresh<PKT_216>();
                r.Set<int16_t>(12, static_cast<int16_t>(kind));
                for (int k = 0; k < 5; ++k) {
                    const int at = LastOnPage(*this, 4, kPairItems[k]);
                    if (at < 0) continue;
                    // The record has five page bytes from 14, five index bytes from 19 and five
                    // counts from 24; k = 2 writes at 16, 21 and 32. A missing item leaves its
                    // three places untouched and the others are still sent.
                    r.Set<uint8_t>(14 + k, 4), r.Set<uint8_t>(19 + k, b(at)), r.Set<int32_t>(24 + 4 * k, 1);
                }
                Send(r);
            }
            empties = false;
            break;
        }
        if (empties) EmptySlot(c);
        // The end actions.
        m_byPendFlag18 = 0;
        // Left at 1, not 0: the first throw below needs the counter to step from 0 to 1, so it
        // must be put back to 0 before the next run.
        m_nPendCount18 = 1;
        m_nPendSlot18 = 255;
        m_nPendValue19 = 0;
        m_nWindowModeMark = 0;
        m_bItemProcessBusy = 0;
        // The mode flag takes precedence over wide mode; with neither set the buttons stay as they
        // are.
        if (w.abyModeFlag[kProcGeneral])
            ShowWindowButtons(false);
        else if (w.byWideMode)
            ShowWindowButtons(true);
        m_nPendValue19c = 0;
        // Placed after the busy mark is dropped and before the kind is cleared, so anything this
        // click runs at once finds the process idle and the kind still 11.
        if (kind == 11) ClickWindowControl(1);
        m_nPendValue19b = 0;
        return;
    }
    ++m_nPendCount18;
    float& budget = g_ProcessBudgets.fGeneral;
    if (kind < 500 || kind == 999) {
        if (m_nPendCount18 == 1) ThrowSwirl(*this, &budget, 6, 95, kind == 999 ? 200 : 220, 50);
    } else if (m_nPendCount18 == 1) {
        ThrowSwirlPair(*this, budget, 6, 50, 261, 148, 261, 50);
    } else if (m_nPendCount18 == 20) {
        ThrowSwirl(*this, &budget, 6, 98, 219, 50);
    } else if (m_nPendCount18 == 50) {
        // Reached only while earlier icons are still in use: from 41 on, a frame that finds none
        // in use goes to the sending part instead of counting on to 50.
        ThrowSwirlPair(*this, budget, 6, 50, 178, 148, 176, 50);
    }
}
