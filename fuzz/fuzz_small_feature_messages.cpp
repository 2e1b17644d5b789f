// The messages of the player's own small features on arbitrary bytes: field message 315 and
// 421 through the message table into their handlers, and messenger message 3803 through the
// messenger's reply table into the set list, shown in a visible list.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "net/GameHeader.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "protocol/CMessengerServer.h"
#include "protocol/FieldMessageTable.h"
#include "ui/CGUIListControl.h"

namespace {

struct Scene {
    Scene() {
        RegisterFieldServerHooks();
        sets.AddListControl(71455, 0, 0, 300, 200, 3, nullptr, 0, 0, &list);
        list->SetVisible(true);
        for (int k = 0; k < 7; ++k) sets.AddButton(71468 + k, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&sets);
    }
    CGUIDialog sets{71300};
    CGUIListControl* list = nullptr;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    Scene& s = TheScene();
    const uint8_t pick = data[0];
    std::vector<uint8_t> body(data + 1, data + size);
    if (pick % 3 == 2) {
        // Messenger replies are copied into a zeroed record of their handler's size first.
        if (body.size() < 2) body.resize(2);
        body[0] = 3803 & 0xFF, body[1] = 3803 >> 8;
        s.list->SetVisible((pick & 0x80) == 0);
        g_MessengerServer.HandlePacket(3803, body.data(), static_cast<int>(body.size()));
        if (s.list->GetSize() > MyInfoState::kSetEntries) std::abort();
        s.list->RemoveAllItems();
        return 0;
    }
    const uint16_t id = pick % 3 == 0 ? 421 : 315;
    if (body.size() > 0xFFFF) body.resize(0xFFFF);
    if (body.size() >= 12) WriteGameHeader(body.data(), kGameMagic, id, static_cast<uint16_t>(body.size()), 0);
    g_FieldServer.ResetForTest();
    g_FieldServer.SetConnected(1);
    g_MyInfoState.m_bLoaded = (pick & 0x80) != 0;
    HandleFieldPacket(id, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()));
    g_FieldServer.ResetForTest();
    g_PacketSeq = 1;
    g_PacketSeqStep = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    for (uint16_t id : {uint16_t{421}, uint16_t{315}}) {
        std::vector<uint8_t> msg(RecordSize(id), 1);
        WriteGameHeader(msg.data(), kGameMagic, id, static_cast<uint16_t>(msg.size()), 0);
        msg.insert(msg.begin(), static_cast<uint8_t>(id == 421 ? 0x80 : 0x81));
        out->push_back(msg);
    }
    std::vector<uint8_t> list(1 + MyInfoState::kMessengerList3803Bytes, 1);
    list[0] = 2;
    out->push_back(list);
    list[0] = 0x82;
    list.resize(300);
    out->push_back(list);
}
