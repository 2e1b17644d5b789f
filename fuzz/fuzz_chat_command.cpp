// Any wide line into the chat commands of a loaded local player state, over the map, event
// and league switches: every request that reaches a connection has its record's size, and
// each name field its terminator.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzBytes.h"
#include "core/MapNumbers.h"
#include "features/CGtEvent.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "net/CFieldServer.h"
#include "protocol/CMessengerServer.h"
#include "support/ScopedTextTables.h"
#include "ui/CChatWindow.h"
#include "ui/ChatCommandUi.h"

namespace {

// Built once and kept for the whole process. The dialog manager holds the address of group and the
// messenger connection that of messenger, so a Scene must be neither moved nor freed while lines
// still run.
struct Scene {
    Scene()
        : texts({{1015901, "/escape"}, {1015903, "/g"},     {1015904, "/f"},     {1015905, "/i"},  {1015906, "/l"},
                 {1015907, "/gu"},     {1015908, "/pa"},    {1015909, "/al"},    {1015910, "/a"},  {1015911, "/e"},
                 {1015912, "/w"},      {1015913, "/r"},     {1015914, "/find"},  {1015915, "/s"},  {1015918, "/info"},
                 {1015921, "/n"},      {1015922, "/p"}},
                {}) {
        // Six bytes are the two letters and their wide terminator.
        std::memcpy(g_MyInfoState.m_szName, u"Me", 6);
        g_MyInfoState.m_bLoaded = true;
        for (int k = 0; k < 5; ++k) g_ChatFilterDialog.AddCheckBox(22101 + k, 10 * k, 0, nullptr, 0, true, false);
        g_ChatDialog.AddListBox(20002, 0, 0, 100, 60, nullptr, 0);
        g_ChatDialog.AddStatic(22009, 0, 70, nullptr, 0, true);
        group.AddButton(71504, 0, 0, nullptr, 0, true);
        g_GUIManager.m_Dialogs.Add(&group);
        g_MessengerServer.m_pRecordLog = &messenger;
    }
    fixture::ScopedTextTables texts;
    CGUIDialog group{28000};
    std::vector<std::vector<uint8_t>> messenger;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// Looks for a zero byte in the given range without comparing it to the record's length, so callers
// check the exact size first.
bool Terminated(const std::vector<uint8_t>& r, size_t at, size_t bytes) {
    return std::memchr(r.data() + at, 0, bytes) != nullptr;
}

// The id is the little-endian word at offset 2. An id outside the four listed leaves want at 0 and
// aborts, so a command that sends a new record needs its size added here. The text fields end
// their records: 16 + 20 = 36 for id 155 and 40 + 200 = 240 for id 23.
void CheckField(const std::vector<uint8_t>& r) {
    if (r.size() < 12) std::abort();
    const uint16_t id = static_cast<uint16_t>(r[2] | r[3] << 8);
    const size_t want = id == 23 ? 240 : id == 155 ? 36 : id == 159 ? 12 : id == 314 ? 16 : 0;
    if (want == 0 || r.size() != want) std::abort();
    if (id == 155 && !Terminated(r, 16, 20)) std::abort();
    if (id == 23 && !Terminated(r, 40, 200)) std::abort();
}

// Messenger records carry their id at offset 0, not 2. The same rule holds: an unlisted id aborts,
// and each size is tested before the fields inside it are, as in 2 + 20 + 200 = 222 for id 3632.
void CheckMessenger(const std::vector<uint8_t>& r) {
    if (r.size() < 2) std::abort();
    const uint16_t id = static_cast<uint16_t>(r[0] | r[1] << 8);
    if (id == 3602 || id == 3919) {
        if (r.size() != 22 || !Terminated(r, 2, 20)) std::abort();
    } else if (id == 3204) {
        if (r.size() != 80 || !Terminated(r, 12, 4) || !Terminated(r, 16, 64)) std::abort();
        int32_t count;
        std::memcpy(&count, r.data() + 8, 4);
        if (count < 1 || count > 10) std::abort();
    } else if (id == 3632) {
        if (r.size() != 222 || !Terminated(r, 2, 20) || !Terminated(r, 22, 200)) std::abort();
    } else {
        std::abort();
    }
}

}  // namespace

// One input plays several lines, each with its own switches. The switches are all written again
// before each command, but whatever else a command changes in the player state or the dialogs
// carries over to later lines and inputs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    vdfuzz::Bytes in{data, size};
    while (in.n > 0) {
        const uint8_t flags = in.Byte();
        // Bit 0 wins over bit 1: flags 3 gives map 103, flags 2 gives 102, and flags 0 gives 1.
        g_nTheme = flags & 1 ? 103 : (flags & 2 ? 102 : 1);
        g_nStage = in.Byte() % 16;
        g_GtEvent.m_nState = (flags >> 2) & 1;
        g_PvpLeague.m_bActive = (flags >> 3) & 1;
        g_ChatCommandUi.bDialogFlagA = (flags >> 4) & 1;
        s.group.GetButton(71504)->SetVisible((flags >> 5) & 1);
        g_MyInfoState.m_cField04 = static_cast<int8_t>(in.Byte());
        g_MyInfoState.m_nPetRequestWait = (flags >> 6) & 1;
        std::u16string line;
        const size_t length = in.Byte() % 240;
        for (size_t i = 0; i < length && in.n > 0; ++i) {
            // Mostly printable text, the command words' letters and blanks among it.
            const uint16_t u = in.U16();
            // The literal has exactly 30 characters, so the remainder never picks its terminator:
            // 1 gives a slash and 31 gives it again. Units from 0x8000 up pass unchanged, lone
            // surrogates included. No unit can be zero, so c_str() hands over the whole line.
            line += static_cast<char16_t>(u < 0x8000 ? u" /abcdefgilnprsuwx1234567890Me"[u % 30] : u);
        }
        g_MyInfoState.RunChatCommand(line.c_str());
        for (const auto& r : g_FieldServer.m_Sent) CheckField(r);
        for (const auto& r : s.messenger) CheckMessenger(r);
        // Emptied after each line, so that a record is checked once and the logs do not grow.
        g_FieldServer.m_Sent.clear();
        s.messenger.clear();
    }
    g_nTheme = g_nStage = 0;
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // A line is written as indexes into the letters the target draws from.
    static const std::u16string kLetters = u" /abcdefgilnprsuwx1234567890Me";
    // The four head bytes follow the target's reading order: flags, stage 3, m_cField04 1 and the
    // line length. Each letter then takes two bytes, its index and a zero, so g becomes 8, 0. A
    // letter missing from kLetters, such as h, becomes a blank.
    auto seed = [out](uint8_t flags, const std::u16string& line) {
        std::vector<uint8_t> b{flags, 3, 1, static_cast<uint8_t>(line.size())};
        for (char16_t c : line) {
            const size_t at = kLetters.find(c);
            b.push_back(static_cast<uint8_t>(at == std::u16string::npos ? 0 : at));
            b.push_back(0);
        }
        out->push_back(b);
    };
    seed(0, u"/w Me hello there");
    seed(0, u"/g Me 25 abcdef");
    // The 30-letter word is longer than the 20-byte name fields whose terminator is checked.
    seed(0, u"/f abcdefgilnprsuwabcdefgilnprsuw");
    seed(0, u"/s hello");
    seed(0, u"/i Me");
    seed(0, u"/l");
    seed(1, u"/xc");
}
