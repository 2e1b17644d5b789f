#pragma once
// The sample event NPC of the first field: its script, texts and the event window's table
// (the attendance page's button shown with its page open), and the attendance list the local
// field server answers its button with (SampleEventNpcServer.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fixture {

constexpr int32_t kSampleEventNpcKind = 4200003;
constexpr int32_t kSampleEventNpcX = 300;
inline constexpr char kSampleEventNpcName[] = "Tilda";
inline constexpr char kSampleEventNpcLine[] = "The festival is on, PLAYERNAME. Mark your attendance.";

// npc_<kind - 4000000>.luc of the event NPC: its "npcsay" says its line and adds its buttons.
std::string SampleEventNpcScriptName();
std::string SampleEventNpcScript();
// The event NPC's buttons under its speech: the attendance window's.
std::string SampleEventNpcButtons();
// tb_IntergrationEventUiInfo.tbl: the attendance page's button shown with its page open.
std::vector<uint8_t> SampleEventWindowTable();
// Message 957: seven days of attendance rewards, three of them marked.
std::vector<uint8_t> SampleAttendanceListPacket();
// Writes the event NPC's script into zKorea/Script under root.
bool WriteSampleEventNpc(const std::filesystem::path& root);

}  // namespace fixture
