#pragma once
// The sample event NPC of the first field and what the local field server answers it: its
// event button (request 506) and the attendance page's own request (956) are both answered with
// the event window's attendance list (message 957), which opens the window on that page; the
// window's table shows the attendance page's button with its page open.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace fixture {

class LoopbackFieldPeer;

constexpr int32_t kSampleEventNpcKind = 4200003;
constexpr int32_t kSampleEventNpcX = 300;
inline constexpr char kSampleEventNpcName[] = "Tilda";
inline constexpr char kSampleEventNpcLine[] = "The festival is on, PLAYERNAME. Come and mark your attendance.";

// npc_<kind - 4000000>.luc of the event NPC: its "npcsay" says its line and adds its buttons.
std::string SampleEventNpcScriptName();
std::string SampleEventNpcScript();
// The event NPC's buttons under its speech: the attendance window's.
std::string SampleEventNpcButtons();
// The texts its button and the attendance window show.
std::vector<std::pair<int32_t, std::string>> SampleEventNpcTexts();
// tb_IntergrationEventUiInfo.tbl: the attendance page's button shown with its page open.
std::vector<uint8_t> SampleEventWindowTable();
// Message 957: seven days of attendance rewards, three of them marked.
std::vector<uint8_t> SampleAttendanceListPacket();
// Writes the event NPC's script into zKorea/Script under root.
bool WriteSampleEventNpc(const std::filesystem::path& root);

class SampleEventNpcServer {
public:
    // Answers the event button and the attendance page since the last call; one log line each.
    std::vector<std::string> Serve(LoopbackFieldPeer& peer);

private:
    size_t m_seen = 0;
};

}  // namespace fixture
