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
// npc_<kind - 4000000>.luc: its "npcsay" says one line and adds the store button of store 51
// and the alliance list's.
std::string SampleStoreNpcScriptName();
std::string SampleStoreNpcScript();
bool WriteSampleStoreNpc(const std::filesystem::path& root);

class SampleEquipMoves;

// The local field server's side of the store: one log line per purchase (965) or buy-back (755).
// A purchase of a first-page article of the pedlar's store that the purse pays is answered as a
// server answers it: the article goes into the first page's first empty cell (the page, 102,
// comes again) and the purse pays its price (the money message, 107).
class SampleStoreServer {
public:
    // `purse` is the player's money, shared with the other parts of the server that take it.
    SampleStoreServer(SampleEquipMoves& page1, int64_t& purse) : m_page1(page1), m_purse(purse) {}
    std::vector<std::string> Serve(LoopbackFieldPeer& field);

private:
    std::string Sell(LoopbackFieldPeer& field, int32_t storeKey, int32_t articleKey, int32_t quantity);
    SampleEquipMoves& m_page1;
    int64_t& m_purse;
    size_t m_nSeen = 0;
};

}  // namespace fixture
