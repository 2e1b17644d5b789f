// Auction and finder list rows of any bytes as the peer would send them (unterminated names,
// extreme keys and prices, refusal flags), any page text, selection and money; then a click on
// every button of the buy, sell and finder windows and on each question's answer. Every request
// that reaches the field connection has its record's size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/MessageBox.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/services/Auction.h"

namespace {

struct Window {
    CGUIDialog* d = nullptr;
    CGUIListBoxMCol* list = nullptr;
    CGUIStatic* page = nullptr;
};

// The list and page pointers are filled through the Add calls' last argument. The dialog is
// registered with g_GUIManager and reports to OnGUIEvent, the same dispatcher Click calls
// directly.
Window Make(int id, int listId, int pageId, std::initializer_list<int> buttons) {
    Window w;
    w.d = new CGUIDialog(id);
    w.d->SetCallback(OnGUIEvent);
    w.d->AddListBoxMCol(listId, 0, 0, 200, 20, 10, &w.list);
    w.d->AddStatic(pageId, 0, 0, nullptr, 0, true, &w.page);
    for (int b : buttons) w.d->AddButton(b, 0, 0, nullptr, 0, true);
    g_GUIManager.m_Dialogs.Add(w.d);
    return w;
}

// The three windows and the sell window's two extra controls. price and slot get their null
// initialisers before the constructor's body runs, so the pointers stored there remain.
struct Scene {
    Scene()
        : buy(Make(70692, 70703, 70710, {70701, 70702, 70704, 70705, 70706, 70707, 70708, 70709})),
          sell(Make(70712, 70720, 70738, {70719, 70734, 70735, 70736, 70737, 70739, 70740, 70741})),
          finder(Make(70773, 70786, 70782, {70780, 70781, 70783, 70784, 70787, 70788, 70789, 70790})) {
        sell.d->AddIMEEditBox(70722, nullptr, 40, 400, 0, 0, 100, 16, true, &price);
        sell.d->AddSlot(70721, 0, 0, 0, 32, 32, true, &slot);
        g_MyInfoState.m_bLoaded = true;
    }
    Window buy, sell, finder;
    CGUIIMEEditBox* price = nullptr;
    CGUISlot* slot = nullptr;
};

// Built on the first input and kept for the whole process, so each input has to refill or clear
// what it relies on.
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// The size test comes first because the id is read from bytes 2 and 3, low byte first: 0x34, 0x12
// is record 0x1234. Clearing the list afterwards leaves each round only its own requests to check.
void CheckSent() {
    for (const auto& r : g_FieldServer.m_Sent) {
        if (r.size() < 12) std::abort();
        const uint16_t id = static_cast<uint16_t>(r[2] | r[3] << 8);
        if (RecordSize(id) != r.size()) std::abort();
    }
    g_FieldServer.m_Sent.clear();
}

// Clicks by id alone: the first of the three windows that has the control supplies it.
void Click(int id) {
    CGUIControl* c = nullptr;
    for (CGUIDialog* d : {TheScene().buy.d, TheScene().sell.d, TheScene().finder.d})
        if (!c) c = d->FindControl(id);
    OnGUIEvent(EVENT_BUTTON_CLICKED, id, c);
    // A question the click asked is answered yes.
    if (!g_MessageBoxDialog.IsVisible()) return;
    // Tries the yes button of each question and stops at the first one the message box holds, so a
    // click gets at most one answer.
    for (int yes : {70752, 70754, 70794, 70796})
        if (CGUIControl* answer = g_MessageBoxDialog.FindControl(yes)) {
            OnGUIEvent(EVENT_BUTTON_CLICKED, yes, answer);
            return;
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    vdfuzz::Bytes in{data, size};
    for (Window* w : {&s.buy, &s.sell, &s.finder}) {
        // Sale rows go to List2 and search rows to List3. Both are emptied because the windows
        // still hold the previous input's rows.
        w->list->ClearList2();
        w->list->ClearList3();
        w->d->SetVisible(true);
    }
    const uint8_t rows = in.Byte() % 24;
    for (uint8_t i = 0; i < rows && in.n > 0; ++i) {
        const uint8_t where = in.Byte() % 3;
        if (where == 2) {
            AuctionSearchEntry r;
            // A row cut short consumes nothing: Take fails, the row loop ends, and the bytes left
            // over feed the rounds below.
            if (!in.Take(r)) break;
            s.finder.list->AddList3Item(0, r);
        } else {
            AuctionSaleEntry r;
            if (!in.Take(r)) break;
            (where == 0 ? s.buy : s.sell).list->AddList2Item(0, r);
        }
    }
    // Every round reads at least one byte while any is left, so the loop ends. A round that runs
    // out midway goes on with zeros.
    while (in.n > 0) {
        for (Window* w : {&s.buy, &s.sell, &s.finder}) {
            // The signed cast gives negative selections too: 255 becomes -1, 200 becomes -56.
            // Large positive values can lie past the last row.
            w->list->m_nSelected = static_cast<int8_t>(in.Byte());
            // The first character runs from '0' to ';', so two of its twelve values are not
            // digits. A second byte divisible by 3 adds a '9': bytes 4 and 3 make "49", 4 and 1
            // make "4".
            char16_t page[4] = {static_cast<char16_t>(u'0' + in.Byte() % 12), static_cast<char16_t>(in.Byte() % 3 ? 0 : u'9')};
            w->page->SetText(page);
            w->d->SetVisible(in.Byte() % 4 != 0);
        }
        int64_t money = 0;
        // With fewer than eight bytes left, money stays 0 and those bytes go to the reads that
        // follow.
        in.Take(money);
        g_MyInfoState.m_i64Money = money;
        // An odd byte takes the fixed item; an even one reads another byte for an id from 8910001
        // to 8910256. The next line puts that id into an inventory slot, 0 to 71 of index 2 or 3.
        g_AuctionFinderItemId = in.Byte() % 2 ? 8849040 : static_cast<int32_t>(8910001 + in.Byte());
        g_MyInfoState.m_aInven[2 + in.Byte() % 2][in.Byte() % 72].nItemID = g_AuctionFinderItemId;
        std::u16string typed;
        // Up to 23 characters, among them signs, a space and a letter, so the price is often no
        // valid number.
        for (int k = in.Byte() % 24; k > 0 && in.n > 0; --k) typed += static_cast<char16_t>(u"0123456789-+ x"[in.Byte() % 14]);
        s.price->SetText(typed.c_str());
        s.slot->SetSlotWithCount(static_cast<int32_t>(in.U16()) * 200, 3, 0, 1);
        static constexpr int kButtons[] = {70702, 70739, 70704, 70705, 70706, 70707, 70734, 70735, 70736, 70737,
                                           70787, 70788, 70789, 70790, 70783, 70784, 70719, 70708, 70740, 70780};
        for (int id : kButtons) Click(id);
        CheckSent();
    }
    for (Window* w : {&s.buy, &s.sell, &s.finder}) w->d->SetVisible(false);
    g_MessageBoxDialog.SetVisible(false);
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    auto sale = [](int32_t key, int32_t item, int64_t price, uint8_t refused) {
        AuctionSaleEntry r;
        r.anKey[0] = key;
        r.anKey[1] = key + 1;
        std::memcpy(r.szName, "Seller", 6);
        std::memcpy(r.szItemName, "Sword", 5);
        r.nItemID = item;
        // The 64-bit price is split over two 32-bit fields, low half first. 4294967295 is stored
        // as -1 and 0, and 4294967296 as 0 and 1.
        r.an10[5] = static_cast<int32_t>(static_cast<uint64_t>(price));
        r.an10[6] = static_cast<int32_t>(static_cast<uint64_t>(price) >> 32);
        r.byFlag = refused;
        return r;
    };
    // Appends the raw bytes of the value, the same layout Take copies back out.
    auto put = [](std::vector<uint8_t>& b, const auto& v) {
        const auto* p = reinterpret_cast<const uint8_t*>(&v);
        b.insert(b.end(), p, p + sizeof v);
    };
    for (int kind = 0; kind < 3; ++kind) {
        // The leading 12 is the row count. Each row is preceded by its window number, i % 3, so
        // every window gets four rows; the one refused row, i = 4, goes to the sell list.
        std::vector<uint8_t> b{12};
        for (int i = 0; i < 12; ++i) {
            b.push_back(static_cast<uint8_t>(i % 3));
            if (i % 3 == 2) {
                AuctionSearchEntry r;
                r.nKey = 5000 + i;
                put(b, r);
            } else {
                put(b, sale(100 + i, kind == 1 ? 9800006 : 8800001 + i, 4294967295LL + i, i == 4));
            }
        }
        // One round: selections 1, 3, 0 on pages "2", "1", "1"; money 2^32; the finder on page 3.
        for (uint8_t v : {uint8_t(1), uint8_t(2), uint8_t(1), uint8_t(1), uint8_t(3), uint8_t(1), uint8_t(1),
                          uint8_t(1), uint8_t(0), uint8_t(1), uint8_t(1), uint8_t(1)})
            b.push_back(v);
        put(b, int64_t{4294967296LL});
        // 1 picks the fixed item, 0 and 7 put it into inventory index 2, slot 7, and 2, 1, 1 type
        // the price "11".
        for (uint8_t v : {uint8_t(1), uint8_t(0), uint8_t(7), uint8_t(2), uint8_t(1), uint8_t(1), uint8_t(0), uint8_t(44),
                          uint8_t(170)})
            b.push_back(v);
        out->push_back(b);
    }
}
