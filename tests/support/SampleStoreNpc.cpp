/*
 * Puts a store keeper into the sample project and plays the server's side of buying from him. His
 * definition, placement and script file name share one kind number, and the script's shop button
 * carries the store number that the sale later looks for among the articles. On the server side,
 * serving reads the requests that have come in since the last call, passes purchases to the sale
 * and returns a line of text for each store request. The purse, the first item page and the count
 * of requests seen last from call to call.
 */
#include "support/SampleStoreNpc.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/PlayerRecordWriter.h"
#include "support/SampleEquipMoves.h"
#include "support/FixtureDir.h"
#include "support/NpcStoreTables.h"
#include "support/SampleScenery.h"
#include "support/WorldEntryScript.h"
#include "support/ScriptWriter.h"

namespace fixture {

namespace {
// The copy works at any offset, aligned or not, but checks no length: the caller makes sure that
// four bytes follow the offset.
int32_t StoreServerInt(const std::vector<uint8_t>& p, size_t at) {
    int32_t v;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}
}  // namespace

void AddSampleStoreNpc(ProjectSpec& s) {
    DefinitionSpec d;
    d.name = kSampleStoreNpcName;
    d.id = kSampleStoreNpcKind;
    // His own figure, not the elder's: a newcomer tells the two apart.
    d.sprite = std::string(kSamplePedlarFigure) + ".spr";
    d.motion = std::string(kSamplePedlarFigure) + ".mot";
    s.npcDefinitions.push_back(d);
    PlacementSpec p;
    p.name = kSampleStoreNpcName;
    p.kind = kSampleStoreNpcKind;
    p.x = kSampleStoreNpcX;
    p.y = 640;
    s.npcs.records.push_back(p);
}

std::string SampleStoreNpcScriptName() { return NpcChunkFileName(kSampleStoreNpcKind); }

std::string SampleStoreNpcScript() {
    // The opening function npcsay notes the speaker, says his line and then adds the button.
    return ScriptChunk({{"chkQState", "function chkQState(npc)\nend\n"},
                        {"npcsay", "function npcsay(npc)\n  CURRENT_NPC = npc\n"
                                   "  NPC_SAY(npc, 0, \"Blades and potions, PLAYERNAME. Have a look.\")\n"
                                   "  ADD_NEW_SHOP_BTN(npc, " +
                                       std::to_string(kSampleStoreNumber) + ")\n"
                                   // He walks the roads, and knows the alliances that hold them.
                                   "  ALLI_LISTVIEW(npc)\nend\n"}});
}

// A std::exception while building or writing the script comes back as false; anything else thrown
// passes on to the caller.
bool WriteSampleStoreNpc(const std::filesystem::path& root) {
    try {
        const std::string script = SampleStoreNpcScript();
        WriteAll(root / "zKorea" / "Script" / SampleStoreNpcScriptName(), std::vector<uint8_t>(script.begin(), script.end()));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Returns the outcome as text for the log. The refusals come before anything is changed.
std::string SampleStoreServer::Sell(LoopbackFieldPeer& field, int32_t storeKey, int32_t articleKey, int32_t quantity) {
    if (storeKey != SampleStoreLists().front().key) return "not this store";
    const std::vector<StoreArticleRow> articles = SampleStoreArticles();
    // Points into the local list above, which has to outlive it. The request names the store by
    // its key, while articles are filed under the store number.
    const StoreArticleRow* row = nullptr;
    for (const StoreArticleRow& a : articles)
        if (a.key == articleKey && a.store == kSampleStoreNumber && a.onSale) row = &a;
    if (!row) return "no such article";
    // The first page's articles (the blades, one at a time) for money; the page-3 wares stay
    // with the consumables' own server.
    if (row->item < 8100000 || row->item > 8109998 || row->kind != 0 || quantity != 1) return "not sold here";
    // A price equal to the purse still passes and leaves it at 0.
    if (row->price > m_purse) return "the purse is short";
    // The cell is taken before the money, so a full page costs the buyer nothing.
    const int cell = m_page1.Add(row->item);
    if (cell < 0) return "the page is full";
    m_purse -= row->price;
    // The page goes out before the purse, and if it fails the purse is not sent.
    if (!field.SendMessage(m_page1.Page1Packet(), true) || !field.SendMessage(MoneyPacket(m_purse), true))
        return "the answer could not be sent";
    return "item " + std::to_string(row->item) + " into page 1 cell " + std::to_string(cell) + ", purse " +
           std::to_string(m_purse);
}

std::vector<std::string> SampleStoreServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> all = field.Requests();
    // The field returns its requests from the start each time, so the kept index makes sure that
    // no purchase is served twice. It moves on past skipped packets too.
    for (; m_nSeen < all.size(); ++m_nSeen) {
        const std::vector<uint8_t>& r = all[m_nSeen].packet;
        if (r.size() < 12) continue;
        // The id is stored low byte first: 0xC5, 0x03 gives 197 + 768 = 965.
        const int id = r[2] | r[3] << 8;
        // The exact size makes the reads fit: the last integer fills bytes 20 to 23.
        if (id == 965 && r.size() == 24) {
            const int32_t store = StoreServerInt(r, 12), article = StoreServerInt(r, 16), quantity = StoreServerInt(r, 20);
            lines.push_back("store purchase: store key " + std::to_string(store) + ", article " + std::to_string(article) +
                            ", quantity " + std::to_string(quantity) + ": " + Sell(field, store, article, quantity));
        }
        else if (id == 755 && r.size() == 20)
            lines.push_back("store buy-back: entry " + std::to_string(StoreServerInt(r, 12)) + ", item " +
                            std::to_string(StoreServerInt(r, 16)));
    }
    return lines;
}

}  // namespace fixture
