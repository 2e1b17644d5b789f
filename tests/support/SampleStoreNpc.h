#pragma once
// The sample world's store NPC: the pedlar on the first field sells from store 51 (the store
// tables of NpcStoreTables) through the store button of its talk, and the local field server
// logs the purchases the client asks for.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/ProjectFileWriter.h"

namespace fixture {

class LoopbackFieldPeer;

// Its kind (also the NPC that the exchange window 70415 serves), name and place.
constexpr int32_t kSampleStoreNpcKind = 4316009;
constexpr int32_t kSampleStoreNpcX = 530;
inline constexpr char kSampleStoreNpcName[] = "Pedlar";

// The pedlar's definition and placement on a stage.
void AddSampleStoreNpc(ProjectSpec& stage);
// npc_<kind - 4000000>.luc: its "npcsay" says one line and adds the store button of store 51.
std::string SampleStoreNpcScriptName();
std::string SampleStoreNpcScript();
bool WriteSampleStoreNpc(const std::filesystem::path& root);

// The local field server's side of the store: one log line per purchase (965) or buy-back (755).
class SampleStoreServer {
public:
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    size_t m_nSeen = 0;
};

}  // namespace fixture
