// Any purpose code and any typed text (any UTF-16 units) through the input box's OK, over a
// loaded local player state with items held, chosen and listed, money in the purse and the
// bank and a shop's goods: every request that reaches the field connection has its record's
// size, and the box always ends its answer with the purpose cleared or left open.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/ItemRef.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CommonUI.h"
#include "ui/InvenGridState.h"
#include "ui/ItemUseState.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/InputBoxAnswers.h"
#include "support/NpcStoreTables.h"
#include "ui/handlers/npc/NpcStoreState.h"

namespace {

// Each round takes four bytes (purpose, flags, slot, text length) and then two per typed unit,
// loads the globals from them, fills the edit box and clicks OK through OnGUIEvent. The dialog and
// the stocked bags those clicks act on are built here, once per process. Afterwards the box and
// the records in g_FieldServer.m_Sent are checked, and a breach aborts.
struct Scene {
    // The store's one article, for the life of the process.
    fixture::ScopedNpcStoreTables tables{{{3, 77, 1, 1, 8880011, 0, 0, 0, 0, 0}}, {}};
    Scene() {
        CGUIDialog& d = g_InputBoxDialog2;
        d.m_nID = 33000;
        d.SetCallback(OnGUIEvent);
        d.AddStatic(33001, 34, 27, nullptr, 0, true);
        d.AddIMEEditBox(33002, nullptr, 4, 36, 22, 40, 62, 13, true);
        d.AddButton(33003, 107, 59, nullptr, 0, true);
        d.AddButton(33004, 149, 59, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&d);
        g_MyInfoState.m_bLoaded = true;
        // Counts in bag 2 run 1, 11, 21 up to 51, so the typed amounts meet both small and larger
        // stacks.
        for (int s = 0; s < 6; ++s) {
            g_MyInfoState.m_aInven[2][s].nItemID = 8810001 + s;
            g_MyInfoState.m_aInven[2][s].sCount = static_cast<int16_t>(10 * s + 1);
            g_MyInfoState.m_aInven[3][s].nItemID = 8990150;
            g_MyInfoState.m_aInven[3][s].sCount = 100;
        }
        g_MyInfoState.m_aInven[4][0].nItemID = 7810001;
        g_MyInfoState.m_aInven[4][0].sCount = 1;
        g_MyInfoState.m_aStorage[0][0].nItemID = 8810001;
        g_MyInfoState.m_aStorage[0][0].sCount = 5;
    }
};

// Built on first use and never deleted, so the tables last until the process exits.
Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// The id is the little-endian pair at bytes 2 and 3, read only once the length is known to be at
// least 12. Clearing the list keeps one round's records out of the next check.
void CheckSent() {
    for (const auto& r : g_FieldServer.m_Sent) {
        if (r.size() < 12) std::abort();
        const uint16_t id = static_cast<uint16_t>(r[2] | r[3] << 8);
        if (RecordSize(id) != r.size()) std::abort();
    }
    g_FieldServer.m_Sent.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TheScene();
    CGUIDialog& box = g_InputBoxDialog2;
    CGUIButton* ok = box.GetButton(33003);
    CGUIIMEEditBox* edit = box.GetIMEEditBox(33002);
    vdfuzz::Bytes in{data, size};
    while (in.n > 0) {
        const uint8_t purpose = in.Byte();
        const uint8_t flags = in.Byte();
        const uint8_t slot = in.Byte();
        g_HeldItem.Reset();
        // The top two flag bits pick 3, 4 or 5: flags 65 gives 3 + 1 = 4. slot % 8 can also be 6
        // or 7, past the six filled slots.
        if (flags & 1) g_HeldItem.Set(8810001 + slot % 6, static_cast<uint8_t>(3 + (flags >> 6) % 3), slot % 8);
        g_SellCandidate.Reset();
        if (flags & 2) g_SellCandidate.Set(8810001 + slot % 6, 3, slot % 6);
        g_ChosenItem.Reset();
        if (flags & 4) g_ChosenItem.Set(8810001, static_cast<uint8_t>(slot % 10), slot % 50);
        // With the flag set the range is -5 to 44, so negative targets are tried too.
        g_nCountTarget = flags & 8 ? slot % 50 - 5 : -1;
        g_bShopView = (flags & 16) != 0;
        g_nStoreNpcId = 77;
        g_PendingPurchase.nItemId = flags & 32 ? 8880011 : static_cast<int32_t>(8000000 + slot * 40000);
        g_PendingPurchase.nNpcId = 4200001 + slot % 4;
        g_nStoreListedPrice = static_cast<int64_t>(slot) * 123456789;
        g_MyInfoState.m_i64Money = static_cast<int64_t>(slot) * 1000000000;
        g_MyInfoState.m_i64StoreMoney = 100000000000LL - slot;
        g_MyInfoState.m_nPvpPoint = slot - 100;
        std::u16string typed;
        const size_t length = in.Byte() % 120;
        for (size_t i = 0; i < length && in.n > 0; ++i) {
            // Mostly digits and signs, the rest any unit at all.
            const uint16_t u = in.U16();
            // Units below 0x8000 pick one of 14 characters, so 11 gives '+'. The upper half passes
            // unchanged, unpaired surrogates included.
            typed += static_cast<char16_t>(u < 0x8000 ? u"0123456789 +-x"[u % 14] : u);
        }
        box.SetVisible(true);
        ok->m_nKeptValue = purpose % 20;
        edit->Clear();
        edit->m_Buffer.SetText(typed.c_str(), static_cast<int>(typed.size()));
        OnGUIEvent(EVENT_BUTTON_CLICKED, 33003, ok);
        // A box left open must still hold its purpose. Purpose 0 is exempt, as it was zero before
        // the click.
        if (box.IsVisible() && ok->m_nKeptValue == 0 && (purpose % 20) != 0) std::abort();
        CheckSent();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Must keep the order of the table in the fuzz loop, since seeds store each character's index:
    // 'x' is written as 13 and read back as 'x'.
    static const std::u16string kLetters = u"0123456789 +-x";
    auto seed = [out](uint8_t purpose, uint8_t flags, uint8_t slot, const std::u16string& typed) {
        std::vector<uint8_t> b{purpose, flags, slot, static_cast<uint8_t>(typed.size())};
        for (char16_t c : typed) {
            const size_t at = kLetters.find(c);
            b.push_back(static_cast<uint8_t>(at == std::u16string::npos ? 0 : at));
            b.push_back(0);
        }
        out->push_back(b);
    };
    seed(13, 0, 0, u"1000000000");
    seed(13, 0, 0, u"x100");
    seed(8, 0, 3, u"1");
    seed(9, 0, 3, u"99999999999");
    // Flags 48 are 16 + 32: shop view on, with the pending purchase set to the store's article
    // 8880011.
    seed(1, 48, 2, u"3");
    seed(5, 1, 1, u"4");
    seed(3, 1, 2, u"2");
    seed(6, 13, 0, u"1");
    seed(7, 12, 0, u"2");
    seed(2, 2, 1, u"1");
    seed(16, 0, 0, u"0");
}
