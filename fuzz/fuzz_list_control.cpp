// The list control fed as the messenger and field handlers feed it, from arbitrary bytes: rank
// entries with unterminated names, columns and subjects of hundreds of characters, channel
// records of any capacity (0 and negative included) and any selected row; then every list id
// with its own rules is drawn, pressed, released, double-clicked, dragged and wheeled.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "gui/CGUIDialog.h"
#include "ui/CGUIListControl.h"
#include "gui/CGUIManager.h"
#include "scenes/MyCharSelect.h"

namespace {
struct Bytes : vdfuzz::Bytes {
    // The length byte counts in threes, so 200 asks for 600 units, and the text is cut short when
    // the input runs out. Callers pass c_str() without a length, so a zero unit inside can end the
    // text early.
    std::u16string Text() {
        const size_t len = static_cast<size_t>(Byte()) * 3;  // up to 765 units
        std::u16string t;
        for (size_t i = 0; i < len && n; ++i) t.push_back(static_cast<char16_t>(Byte() | (Byte() << 8)));
        return t;
    }
};

// The input picks an entry by its position, so reordering or inserting ids makes saved inputs
// reach other lists.
constexpr int kIds[] = {14100, 14102, 71349, 71355, 71082, 71089, 28007, 28014, 28016, 28018, 71312, 71416, 71423,
                        71402, 70401, 24342, 800101, 71455, 70817, 14967, 71503, 50007, 71483, 30001};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes in{{data, size}};
    CGUIDialog d(CGUIListControl::kMessengerDialog);
    d.SetVisible(true);
    d.SetSize(700, 500);
    // The manager now holds the address of a local, so every path from here must reach the removal
    // at the end; that is why a failed list below breaks out of its loop instead of returning.
    g_GUIManager.m_Dialogs.Add(&d);
    CGUIListControl* lists[2] = {};
    for (int k = 0; k < 2; ++k) {
        const int id = k == 0 ? CGUIListControl::kContactsA : kIds[in.Byte() % (sizeof kIds / sizeof kIds[0])];
        // If this fails, this list and any after it stay null, which is why the later loops test
        // the pointer before use.
        if (!d.AddListControl(id, 10 + 300 * k, 20, 200 + in.Byte(), in.Byte() * 2, 1 + in.Byte() % 5, nullptr, 0,
                              in.Byte() % 2, &lists[k]))
            break;
        CGUIListControl* l = lists[k];
        l->m_nSBWidth = 16;
        l->m_nMargin = in.Byte() % 20;
        l->m_nBorder = in.Byte() % 4;
        // The row height is 0 to 29, so rows without any height are among the cases.
        l->m_nItemHeight = in.Byte() % 30;
        l->m_cTextOffsetX = static_cast<int8_t>(in.Byte());
        l->m_cTextOffsetY = static_cast<int8_t>(in.Byte());
        for (int c = 0; c < l->m_nColumns; ++c) l->SetColumnWidth(c, in.Byte());
        // Runs after the margins, row height and column widths are set, so that the rectangles are
        // worked out from the new values.
        l->UpdateRects();
    }
    // The record belongs to the global character select state and is overwritten in place with raw
    // bytes, so it is zeroed again before the return.
    _CHANNEL_INFO* channel = g_MyCharSelect.Channel(0, in.Byte() % 4);
    if (channel) in.Take(*channel);
    for (int round = 0; round < 12 && in.n; ++round) {
        CGUIListControl* l = lists[in.Byte() % 2];
        if (!l) continue;
        switch (in.Byte() % 8) {
        case 0: {
            const std::u16string t = in.Text();
            l->AddItem(t.c_str(), 0xFF000000u | in.Byte(), 0, in.Byte());
            break;
        }
        case 1: {
            const std::u16string t = in.Text(), sub = in.Text();
            l->AddItemEx(t.c_str(), sub.c_str(), static_cast<int32_t>(in.Byte() << 24 | in.Byte()), in.Byte() % 2,
                         in.Byte(), 0xFFFFFFFFu, 0);
            break;
        }
        case 2: {
            ListCtrlRankEntry e;
            // An entry is added only if enough input is left to fill it; the byte after it then
            // chooses list A when odd and list B when even.
            if (in.Take(e)) (in.Byte() % 2 ? l->AddRankEntryA(e) : l->AddRankEntryB(e));
            break;
        }
        case 3: {
            const std::u16string t = in.Text();
            l->SetItemText(static_cast<int8_t>(in.Byte()), static_cast<int8_t>(in.Byte()), t.c_str());
            break;
        }
        // The row is signed, -128 to 127, so rows before the first and past the last are asked
        // for.
        case 4: l->SelectItem(static_cast<int8_t>(in.Byte())); break;
        case 5: l->RemoveItem(static_cast<int8_t>(in.Byte())); break;
        // Writes the selection directly instead of going through SelectItem, so the later drawing
        // and mouse steps can meet a selected row that does not exist.
        case 6: l->m_nSelected = static_cast<int8_t>(in.Byte()), l->m_nSelStart = static_cast<int8_t>(in.Byte()); break;
        default: l->m_ScrollBar.SetTrackPos(static_cast<int8_t>(in.Byte())); break;
        }
    }
    static constexpr uint32_t kMsgs[] = {0x0200, 0x0201, 0x0202, 0x0203, 0x0205, 0x020A};
    for (int k = 0; k < 16 && in.n; ++k) {
        CGUIListControl* l = lists[in.Byte() % 2];
        if (!l) continue;
        const int x = l->m_rcBoundingBox.left - 20 + in.Byte() * 2;
        const int y = l->m_rcBoundingBox.top - 20 + in.Byte() * 2;
        // Packed like the wParam of a Win32 wheel message. Multiplying by 257 repeats the byte in
        // both halves of the high word, which is read as a signed distance: 0x78 gives 0x7878, a
        // turn forward, and 0xFF gives 0xFFFF, or -1. The low word keeps only the bits 4 and 8,
        // the Shift and Control keys.
        const uintptr_t wp = static_cast<uintptr_t>(static_cast<uint16_t>(in.Byte() * 257)) << 16 | (in.Byte() & 12);
        l->HandleMouse(kMsgs[in.Byte() % 6], x, y, wp, 0);
        // Draws after about a quarter of the messages, so several can change the state between two
        // draws.
        if (in.Byte() % 4 == 0) l->Render();
    }
    for (CGUIListControl* l : lists) {
        if (!l) continue;
        l->Render();
        // Reads on both sides of the first rows whatever the lists hold; the results are dropped,
        // as only the access itself is under test.
        for (int i = -2; i <= 3; ++i) l->GetItem(i), l->GetRankEntryA(i), l->GetRankEntryB(i), l->GetSelectedIndex(i);
        l->RemoveAllItems();
        l->ClearRankA();
        l->ClearRankB();
    }
    if (channel) std::memset(channel, 0, sizeof *channel);
    // The dialog is destroyed on return, so the manager must drop its pointer first.
    const int at = g_GUIManager.m_Dialogs.IndexOf(&d);
    if (at >= 0) g_GUIManager.m_Dialogs.Remove(at);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Two contact lists with rows, a press and a double click.
    std::vector<uint8_t> contacts = {0, 50, 110, 2, 0, 10, 0, 22, 0, 2, 35, 95, 1, 50, 110, 2, 0, 10, 0, 22, 0, 2, 35, 95};
    contacts.insert(contacts.end(), sizeof(_CHANNEL_INFO) + 1, 0);
    for (int r = 0; r < 4; ++r) contacts.insert(contacts.end(), {static_cast<uint8_t>(r % 2), 0, 200});
    contacts.insert(contacts.end(), 1200, 'A');
    contacts.insert(contacts.end(), {0, 15, 8, 0, 0, 1, 1, 15, 8, 0, 0, 3});
    out->push_back(contacts);
    // A channel list (id index 6) with a record of capacity 0 and a release over it.
    std::vector<uint8_t> channel = {0, 50, 120, 2, 0, 10, 0, 13, 0, 0, 40, 6, 80, 110, 1, 0, 13, 0, 0, 40};
    _CHANNEL_INFO c{};
    c.dwUsers = 5;
    c.byState = 1;
    c.wCapacity = 0;
    channel.push_back(1);
    // The bytes are copied as they lie in memory, the same form in which the record is read back
    // from an input.
    const auto* cb = reinterpret_cast<const uint8_t*>(&c);
    channel.insert(channel.end(), cb, cb + sizeof c);
    channel.insert(channel.end(), {1, 0, 3, 'a', 0, 'b', 0, 'c', 0, 0, 0, 1, 0});
    channel.insert(channel.end(), {1, 10, 10, 0, 1, 1, 10, 10, 0, 2});
    out->push_back(channel);
    // Rank entries with names that fill their fields.
    std::vector<uint8_t> ranks = {0, 50, 120, 2, 0, 10, 0, 40, 0, 0, 40, 4, 80, 110, 1, 0, 40, 0, 0, 40, 0};
    ListCtrlRankEntry e;
    e.nRank = -1;
    // Leaves no zero byte anywhere in the name, so a reader that looks for a terminator finds none
    // within the field.
    std::memset(e.szName, 0xB0, sizeof e.szName);
    // The one 32-bit value whose negation does not fit in 32 bits.
    e.nSeconds = INT32_MIN;
    const auto* eb = reinterpret_cast<const uint8_t*>(&e);
    for (int k = 0; k < 3; ++k) {
        ranks.insert(ranks.end(), {1, 2});
        ranks.insert(ranks.end(), eb, eb + sizeof e);
        ranks.push_back(static_cast<uint8_t>(k));
    }
    out->push_back(ranks);
}
