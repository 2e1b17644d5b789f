#pragma once
// The warehouse, money entry, trade, shop and personal shop windows built as the game builds
// them, on the NPC stage with the field connection at the loopback field server: clicks go
// through the dispatcher on the windows' own controls, requests are compared byte for byte
// with packets our own framing writer builds.
#include "NpcButtonsFixture.h"

#include <string>
#include <vector>

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIRadioButton.h"
#include "net/PacketSeq.h"
#include "support/FieldMessages.h"
#include "support/GameFraming.h"
#include "support/MessageBoxProbe.h"
#include "support/PumpMessages.h"
#include "ui/CommonUI.h"
#include "ui/GameDialogs.h"

namespace fixture {

class ItemWindows : public NpcButtons {
protected:
    void SetUp() override;
    void TearDown() override;
    static void ResetValues();
    // The inventory, the exchange and service windows and the window-mode panel built as well,
    // with the item lookups answering (a loaded state).
    static void BuildNpcServiceWindows();

    // The control of a dialog by id, added as a plain button when the dialog has none.
    static CGUIControl* ControlOf(CGUIDialog& d, int id);
    // A click on it through the dispatcher.
    static void ClickOn(CGUIDialog& d, int id) { Click(ControlOf(d, id)); }
    static void Type(CGUIDialog& d, int editId, const std::u16string& text);
    static void Hold(int page, int slot, int32_t item, int16_t count = 1);
    // The message box's answer button of the kind shown now, clicked.
    static void Answer(int buttonId);
    // The whole of a request as our framing writer builds it.
    static Bytes Packet(uint16_t id, const Bytes& body, uint32_t seq) { return GamePacket(id, body, seq); }
    static void Put(Bytes& b, size_t at, int64_t v, int width) {
        for (int i = 0; i < width; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i));
    }
    // A message of the field server to the client, pumped until done holds.
    void Deliver(uint16_t id, const Bytes& body, const std::function<bool()>& done);
    void Deliver(const Bytes& packet, const std::function<bool()>& done);

    ScopedTextTables itemTexts{{{1016012, "Deposit how much?"},
                                {1071016, "Not that much."},
                                {1016059, "The warehouse is full."},
                                {1016068, "You cannot carry more."},
                                {1017002, "Lock this page?"},
                                {1017005, "You need a %s."},
                                {1120107, "Locked again with %s."},
                                {1042007, "Too much money."},
                                {110021, "The page is full."},
                                {1131013, "Deleted."},
                                {1140204, "Done."},
                                {1040028, "Title"},
                                {1040029, "Not that word."},
                                {1040036, "Not here."},
                                {1040037, "Stand still."},
                                {1040042, "Too close to a stall."},
                                {1010186, "Wait a moment."},
                                {1074313, "Put something up."},
                                {1065207, "Not on the war maps."},
                                {1022017, "You are busy."},
                                {1040007, "Finish the other first."},
                                {1010179, "Not now."},
                                {1040030, "Not while your shop is up."},
                                {1110007, "Choose a row."},
                                {1061011, "War declared."},
                                {1061020, "At war."},
                                {1060035, "Alliance at war."}},
                               {}};
};

}  // namespace fixture
