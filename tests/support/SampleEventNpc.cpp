/*
 * Builds the data behind one event NPC: its script chunk, a one-row event window table and the
 * attendance list message. The script is pasted together as text, speech first, then the
 * attendance and exchange buttons, then the closing end. Only the script is written to disk here;
 * the table and the message go back to the caller as bytes.
 */
#include "support/SampleEventNpc.h"

#include "support/FixtureDir.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/ScriptWriter.h"
#include "support/TblWriter.h"
#include "support/SampleEventNpcExchange.h"

namespace fixture {

namespace {

constexpr uint16_t kAttendanceList = 957;
constexpr size_t kListSize = 1472, kSampleEventNpcEntryBytes = 52, kSampleEventNpcEntries = 28;
constexpr int32_t kAttendanceButton = 73003;

}  // namespace

std::string SampleEventNpcScriptName() { return NpcChunkFileName(kSampleEventNpcKind); }

std::string SampleEventNpcButtons() { return "  EVENT_JIRUMSIN(npc)\n"; }

std::string SampleEventNpcScript() {
    // The line goes between the quotes unescaped, so a double quote or backslash in it would
    // change or break the script.
    std::string say = std::string("function npcsay(npc)\n  CURRENT_NPC = npc\n  NPC_SAY(npc, 0, \"") +
                      kSampleEventNpcLine + "\")\n" + SampleEventNpcButtons();
    // Her exchange shop beside the attendance.
    say += SampleEventNpcExchangeButtons();
    say += "end\n";
    return ScriptChunk({{"chkQState", "function chkQState(npc)\nend\n"},
                        {"getExchange", SampleEventNpcExchangeChunk()},
                        {"npcsay", say}});
}

std::vector<uint8_t> SampleEventWindowTable() {
    TblWriter w({{5, "nID"}, {5, "nValue"}, {1, "byShown"}});
    w.Row({int64_t{kAttendanceButton}, int64_t{1}, int64_t{1}});
    return w.Bytes();
}

std::vector<uint8_t> SampleAttendanceListPacket() {
    RecordBodyWriter list(kListSize);
    // Days 1-7, each with one reward of the sample exchange goods; the first three are marked.
    for (size_t i = 0; i < 7; ++i) {
        // Entry 2, for example, starts at 12 + 52 * 2 = 116 and holds day 3, item 8100001 and the
        // mark 1.
        const size_t at = 12 + kSampleEventNpcEntryBytes * i;
        list.Put<int16_t>(at, static_cast<int16_t>(i + 1));
        list.Put<int32_t>(at + 4, i % 2 ? 8100002 : 8100001);
        list.Put<uint8_t>(at + 12, i < 3 ? 1 : 0);
        list.Put<int32_t>(at + 16, 1);
    }
    // The 28 entries end at exactly 1468, so a larger entry size or count stops the build instead
    // of running into the last field.
    static_assert(12 + kSampleEventNpcEntryBytes * kSampleEventNpcEntries <= 1468);
    list.Put<int32_t>(1468, 3);
    return GamePacket(kAttendanceList, list.Bytes());
}

bool WriteSampleEventNpc(const std::filesystem::path& root) {
    try {
        const std::string script = SampleEventNpcScript();
        WriteAll(root / "zKorea" / "Script" / SampleEventNpcScriptName(), std::vector<uint8_t>(script.begin(), script.end()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace fixture
