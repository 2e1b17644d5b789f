// Enter in the chat line over any line, chat mode, account grade, nation, ban state, event
// state and whisper texts, on a virtual clock: every record that reaches a connection must
// have its size, and packet 16 its terminator inside its 60 text bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/AccountGrade.h"
#include "media/misc/CSystemMsg.h"
#include "core/LocalePath.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "features/CWorldMap.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "ui/CGUIListBoxTree.h"
#include "gui/CGUIManager.h"
#include "gui/CIMEInput.h"
#include "gui/ChatFlood.h"
#include "ui/ChatLine.h"
#include "net/CUdpClient.h"
#include "net/UdpPeerMessages.h"
#include "net/CFieldServer.h"
#include "platform/Clock.h"
#include "support/MessengerPeer.h"
#include "support/ScrambledFileWriter.h"
#include "data/CEmoticonWordTable.h"
#include "game/MyInfoState.h"
#include "objects/jObject_MyPlayer.h"

namespace {

// Holds what Enter needs to find: the chat dialog with its edit line, the quest dialog and a local
// player. The dialogs are registered by pointer and stay alive with the Scene, which is never
// deleted.
struct Scene {
    Scene() {
        g_nCodePage = 949;
        // Time moves only when the target advances it, so waits depend on the input and not on the
        // machine's speed. The clock is not set back between inputs.
        plat::clock::UseVirtualClock(true, 10000);
        chat = new CGUIDialog(20000);
        chat->SetSize(400, 200);
        chat->SetVisible(true);
        chat->AddListBox(20002, 10, 10, 380, 100, nullptr, 0);
        chat->AddIMEEditBox(20001, nullptr, 100, 360, 10, 120, 380, 16, true, &line);
        quests = new CGUIDialog(15335);
        quests->SetSize(360, 420);
        quests->AddListBoxTree(15352, 17, 69, 319, 22, 15);
        g_GUIManager.m_Dialogs.Add(quests);
        g_GUIManager.m_Dialogs.Add(chat);
        // The client data's emoticon words: "^^" is emoticon 5.
        const std::vector<uint8_t> file = fixture::EmoticonWordFile(5, u"^^");
        g_EmoticonWordTable.LoadBytes(file.data(), file.size());
    }
    jObject_MyPlayer me;
    CGUIDialog* chat = nullptr;
    CGUIDialog* quests = nullptr;
    CGUIIMEEditBox* line = nullptr;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// Reads past the end give 0 or a shorter text, never a failure. Wide and Narrow drop zero
// characters but still count them: Wide(3) over the units A, 0, B gives "AB". Wide leaves a lone
// last byte unread, and the next round takes it as its grade.
struct Reader {
    const uint8_t* p;
    size_t n;
    bool More() const { return n > 0; }
    uint8_t Byte() {
        if (!n) return 0;
        --n;
        return *p++;
    }
    std::u16string Wide(size_t count) {
        std::u16string s;
        for (size_t i = 0; i < count && n >= 2; ++i) {
            const char16_t c = static_cast<char16_t>(p[0] | (p[1] << 8));
            if (c) s.push_back(c);
            p += 2;
            n -= 2;
        }
        return s;
    }
    std::string Narrow(size_t count) {
        std::string s;
        for (size_t i = 0; i < count && n; ++i)
            if (const char c = static_cast<char>(Byte())) s.push_back(c);
        return s;
    }
};

// Field records carry their id at offset 2, messenger records at offset 0. An id not listed gets
// the size 0 and so aborts. Packet 16 is 72 bytes with its 60 text bytes last, so byte 71 must be
// the zero; for id 23 it is byte 239.
void CheckSizes() {
    for (const auto& b : g_FieldServer.m_Sent) {
        const unsigned id = b[2] | b[3] << 8;
        const size_t want = id == 23 ? 240 : id == 16 ? 72 : id == 470 ? 12 : 0;
        if (b.size() != want) std::abort();
        if (id == 16 && b[71] != 0) std::abort();
        if (id == 23 && b[239] != 0) std::abort();
    }
    for (const auto& b : fixture::MessengerRecords()) {
        const unsigned id = b[0] | b[1] << 8;
        const size_t want = id == 3630 ? 8 : id == 3632 ? 222 : (id == 3634 || id == 3636) ? 228 : id == 3932 ? 226 : 0;
        if (b.size() != want) std::abort();
    }
}

// The only peer message a chat line sends is the 20-byte emoticon of the own index.
void CheckUdp(const UdpMessageRow& row, const uint8_t* record) {
    int32_t sender;
    std::memcpy(&sender, record + 12, sizeof sender);
    // The own index comes from the input in each round, so a sender that is fixed or left from an
    // earlier round would be noticed.
    if (row.wId != 204 || row.wSize != 20 || sender != g_nMyPlayerIndex) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    g_UdpGame.apply = CheckUdp;
    Reader in{data, size};
    // Ban, flood, cooldown and quest states start afresh for each input but last through its
    // rounds, so that one line can affect the next.
    g_ChatBan = ChatBanState{};
    g_ChatFlood = ChatFloodState{};
    g_nEmoticonCooldown = 0;
    g_MyInfoState.m_QuestData.clear();
    for (const auto& [id, state] : {std::pair{100, 1}, {194, 1}, {200, 2}}) {
        QUESTDATA& q = g_MyInfoState.m_QuestData[id];
        q.idx = static_cast<uint32_t>(id), q.state = static_cast<uint8_t>(state);
    }
    while (in.More()) {
        g_nAccountGrade = in.Byte() % 5;
        g_nChatMode = static_cast<int8_t>(in.Byte());
        // Nation and ban state share bits: 8 gives nation 2 and ban state 1.
        const uint8_t flags = in.Byte();
        g_nNation = flags % 6;
        g_ChatBan.byStatus = (flags >> 3) % 3;
        // A preview map, the TraGr event's maps or none.
        g_nTheme = (flags & 0x40) ? 64 : (flags & 0x20) ? 106 : 0, g_nStage = 91;
        // Bit 7 runs the line with no local player; s.me is still filled below but is not
        // reachable through the global.
        g_pMyPlayer = (flags & 0x80) ? nullptr : &s.me;
        const uint8_t more = in.Byte();
        s.me.m_byEventState = more & 3;
        s.me.m_byEventSide = (more >> 2) & 1;
        // Static because g_WorldMap keeps the pointer after this round and after the function
        // returns.
        static _WORLDMAP_INFO hovered;
        hovered.m_nTheme = 3, hovered.m_nStage = 77;
        g_WorldMap.m_pHover = (more & 0x10) ? &hovered : nullptr;
        g_nMyPlayerIndex = static_cast<int8_t>(in.Byte());
        g_szWhisperTarget = in.Wide(in.Byte() % 24);
        g_strWhisperReply = in.Narrow(in.Byte() % 24);
        // Advances the clock by 0 to 4080 in steps of 16, so lines come both in quick bursts and
        // well apart.
        plat::clock::AdvanceVirtual(in.Byte() * 16u);
        // Up to 119 characters, more than packet 16 has room for, so cutting the text is exercised
        // too.
        const std::u16string text = in.Wide(in.Byte() % 120);

        // OnEnterChatLine takes no arguments, so the line under test has to be in place first: old
        // focus dropped, the edit box focused, then its text set.
        CGUIDialog::ClearFocus();
        s.chat->RequestFocus(s.line);
        s.line->SetText(text.c_str());
        OnEnterChatLine();
        CheckSizes();
        g_FieldServer.m_Sent.clear();
        fixture::MessengerRecords().clear();
    }
    CGUIDialog::ClearFocus();
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // The head holds the bytes in the order the target reads them: grade, mode, flags, more, own
    // index, whisper target, whisper reply and clock step. The text length and its units, low byte
    // first, follow. In the first seed 7 is the own index and 100 moves the clock by 1600.
    auto line = [](std::vector<uint8_t> head, const std::u16string& text) {
        head.push_back(static_cast<uint8_t>(text.size()));
        for (char16_t c : text) {
            head.push_back(static_cast<uint8_t>(c));
            head.push_back(static_cast<uint8_t>(c >> 8));
        }
        return head;
    };
    // A plain line, a whisper, a game-master command, the route guide, "//nq" and a muted line.
    out->push_back(line({0, 0, 0, 0, 7, 0, 0, 100}, u"hello ^^"));
    std::vector<uint8_t> two = line({0, 3, 1, 0, 7, 3, 'A', 0, 'b', 0, 'c', 0, 2, 'A', 'b', 1}, u"\"Abc x y");
    // Grade 1 with 0x10 set, so a map is hovered. Appended to the whisper, it runs as the second
    // round of the same input.
    const std::vector<uint8_t> gm = line({1, 0, 0, 0x10, 7, 0, 0, 1}, u"//1 and more");
    two.insert(two.end(), gm.begin(), gm.end());
    out->push_back(two);
    out->push_back(line({2, 0, 0, 0, 7, 0, 0, 1}, u"//어디 3 7 300 Town"));
    out->push_back(line({3, 0, 0, 0, 7, 0, 0, 1}, u"//nq"));
    // Flags 8 is what sets ban state 1 here.
    out->push_back(line({0, 2, 8, 0, 7, 0, 0, 1}, u"/dance"));
}
