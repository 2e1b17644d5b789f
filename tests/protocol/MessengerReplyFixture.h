#pragma once
// The messenger replies as the tests drive them: a string table of our own texts (each id
// shows as "T<id>", the formatted ones with their directives), the community dialogs built,
// the program-wide values reset, and a sink that records the requests a reply answers with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerReplyKit.h"
#include "support/RecordImage.h"
#include "support/ScopedDungeonTable.h"
#include "support/ScopedTextTables.h"

class CGUIListControl;

struct RecordingSink : MessengerReplySink {
    struct Sent {
        int opcode;
        int value;
        std::u16string name;
    };
    std::vector<Sent> sent;
    std::vector<std::vector<uint8_t>> syncs;
    void SendRequest(int opcode) override { sent.push_back({opcode, 0, u""}); }
    void SendReq3630(int value) override { sent.push_back({3630, value, u""}); }
    void SendReq3207(int answer, const std::u16string& name) override { sent.push_back({3207, answer, name}); }
    void SendPlayerSync(const uint8_t* record, int length) override { syncs.emplace_back(record, record + length); }
};

// The texts, dialogs and program-wide values every reply test starts from.
struct ReplyScene {
    ReplyScene();
    ~ReplyScene();
    std::unique_ptr<fixture::ScopedTextTables> texts;
    // The dialog build reads the dungeon entry table.
    fixture::ScopedDungeonTable dungeonTable;
};

// The newest system line (empty when none).
std::u16string NewestSystemLine();
// The rows of a list control of a dialog, column by column.
std::vector<std::vector<std::u16string>> ListRows(int dialog, int control);

class MessengerReplyTest : public ::testing::Test {
public:
    // The opcode at 0 of a record of size bytes.
    static fixture::RecordImage Record(int opcode, size_t size);

protected:
    MessengerReplyTest();
    ~MessengerReplyTest() override;
    void Reply(const fixture::RecordImage& r) { Reply(r.bytes); }
    void Reply(const std::vector<uint8_t>& bytes);

    // Notice-box text (empty when no box came up since the last call) and kind.
    std::u16string TakeNotice();
    int NoticeKind() const;
    // The newest system line (empty when none) and its colour.
    std::u16string LastSystemLine() const;
    // The rows of a list control, column by column.
    std::vector<std::vector<std::u16string>> Rows(int dialog, int control);
    CGUIListControl* ListOf(int dialog, int control);

    ReplyScene m_scene;
    std::unique_ptr<MessengerCommunityData> m_data;
    RecordingSink m_sink;
};

// "T<id>" in UTF-16.
std::u16string T(int id);
std::u16string W(const std::string& ascii);
