/*
 * Serves two kinds of 24-byte request: a look change paid in coupons and an exchange paid in
 * tokens. Serve walks the requests it has not seen yet and hands each to ChangeLook or Trade,
 * which make their checks before Spend takes the payment from page 4. The pages and the worn list
 * belong to the servers passed in, whereas the look and body are copies kept here, so a look
 * change has to update both sides.
 */
#include "support/SampleElderTrades.h"

#include <cstring>

#include "support/FieldPeer.h"
#include "support/GameFraming.h"
#include "support/SampleEquipMoves.h"
#include "support/SampleGrowth.h"
#include "support/SampleInventory.h"
#include "support/SampleItemUse.h"
#include "support/SampleWorld.h"

namespace fixture {

namespace {

constexpr uint16_t kLookRequestElderTrades = 950, kLookAnswerElderTrades = 951, kTradeRequestElderTrades = 376;
// The worn list's places of the eyes and the hair.
constexpr int kEyePlaceElderTrades = 8, kHairPlaceElderTrades = 7;

// Copying the bytes avoids a misaligned read. The caller must make sure four bytes exist at the
// offset; the size check in Serve covers the highest one used, 20.
int32_t IntElderTrades(const std::vector<uint8_t>& p, size_t at) {
    int32_t v;
    std::memcpy(&v, p.data() + at, sizeof v);
    return v;
}

const SampleOfferedLook* OfferedElderTrades(int32_t id) {
    for (const SampleOfferedLook& look : SampleOfferedLooks())
        if (look.id == id) return &look;
    return nullptr;
}

const SampleExchangeGood* GoodElderTrades(int32_t item) {
    for (const SampleExchangeGood& g : SampleElderExchangeGoods())
        if (g.item == item) return &g;
    return nullptr;
}

}  // namespace

const std::vector<SampleExchangeGood>& SampleElderExchangeGoods() {
    // Her own tonic for three tokens and the blue tonic for five: four tokens buy one of them.
    static const std::vector<SampleExchangeGood> goods = {{kSampleElderTonic, 3}, {8820001, 5}};
    return goods;
}

SampleElderTradesServer::SampleElderTradesServer(SampleItemUseServer& pages, SampleInventoryServer& consumables,
                                                 SampleEquipMoves& worn, int32_t playerIndex, const WornSet& look,
                                                 int32_t body)
    : m_pages(pages), m_consumables(consumables), m_worn(worn), m_index(playerIndex), m_look(look), m_body(body) {}

// The held amount is summed over the whole page before any cell changes, which is what leaves the
// page untouched on a shortage. Counts are read as unsigned, so one above 32767 does not turn
// negative.
bool SampleElderTradesServer::Spend(int32_t item, int count) {
    SampleItemPage& page = m_pages.Page4();
    int held = 0;
    for (const SampleItemCell& c : page)
        if (c.id == item) held += static_cast<uint16_t>(c.count);
    if (held < count) return false;
    for (SampleItemCell& c : page) {
        if (c.id != item || count == 0) continue;
        // Taking 5 from cells of 3 and 4 takes 3 from the first, then 2 from the second, which
        // keeps 2.
        const int taken = count < static_cast<uint16_t>(c.count) ? count : static_cast<uint16_t>(c.count);
        c.count = static_cast<int16_t>(static_cast<uint16_t>(c.count) - taken);
        count -= taken;
        // Resetting the whole cell, not just its count, drops the item's id as well.
        if (c.count == 0) c = SampleItemCell();
    }
    return true;
}

std::string SampleElderTradesServer::ChangeLook(LoopbackFieldPeer& field, const std::vector<uint8_t>& r) {
    const int32_t lead = IntElderTrades(r, 12), id = IntElderTrades(r, 16), kind = IntElderTrades(r, 20);
    const SampleOfferedLook* look = OfferedElderTrades(id);
    const char* refusal = nullptr;
    // The order matters. Later tests use the look found by the second one, and Spend comes last
    // because it takes the coupons as it tests, so an earlier refusal costs nothing.
    if (lead != 0) refusal = "its first field is not 0";
    else if (!look) refusal = "the look is not offered";
    else if (look->kind != kind) refusal = "the kind is not the look's";
    else if ((kind == 1 ? m_look.eye : kind == 2 ? m_look.hair : m_body) == id) refusal = "the look is worn already";
    else if (!Spend(kSampleLookCoupon, look->price)) refusal = "the coupons are short";
    // One answer body serves both outcomes; only the code at offset 12 differs, 0 for a refusal
    // and 1 for success.
    RecordBodyWriter answer(16);
    if (refusal) {
        answer.Put<int32_t>(12, 0);
        field.SendMessage(GamePacket(kLookAnswerElderTrades, answer.Bytes()), true);
        return std::string("refused (answer 951, code 0): ") + refusal;
    }
    if (kind == 1) {
        m_look.eye = id;
        m_worn.Wear(kEyePlaceElderTrades, id);
    } else if (kind == 2) {
        m_look.hair = id;
        m_worn.Wear(kHairPlaceElderTrades, id);
    } else {
        m_body = id;  // the skin is the body, which no place of the worn list holds
    }
    // Built after the members are updated, so it carries the new look together with the parts that
    // did not change.
    PlayerEquipWriter now;
    now.Id(m_index).Worn(m_look).Body(m_body);
    answer.Put<int32_t>(12, 1);
    // The sends run in this order, and a failed one stops those after it. A skin change, kind 3,
    // skips the worn list because it changed nothing there.
    const bool sent = m_pages.SendItemPage(field, 4) &&
                      (kind == 3 || field.SendMessage(m_worn.WornListPacket(), true)) &&
                      field.SendMessage(GamePacket(92, now.Bytes()), true) &&
                      field.SendMessage(GamePacket(kLookAnswerElderTrades, answer.Bytes()), true);
    if (!sent) return "the answer could not be sent";
    return "look " + std::to_string(id) + " worn, " + std::to_string(look->price) + " coupon(s) spent";
}

std::string SampleElderTradesServer::Trade(LoopbackFieldPeer& field, const std::vector<uint8_t>& r) {
    const int32_t npc = IntElderTrades(r, 12), item = IntElderTrades(r, 16), price = IntElderTrades(r, 20);
    const SampleExchangeGood* good = GoodElderTrades(item);
    if (npc != kSampleNpcKind) return "not the elder's exchange";
    if (!good) return "she does not offer item " + std::to_string(item);
    // The request must name the table's price, and the table's price is what gets spent.
    if (price != good->price) return "the price is not hers";
    // Room is checked before the tokens are taken, since nothing here gives them back. A cell
    // already holding the item counts as room, as does an empty one.
    int free = 0;
    for (const SampleItemCell& c : m_pages.Page3())
        if (c.id == item || c.id == 0) ++free;
    if (free == 0) return "the consumables page is full";
    if (!Spend(kSampleElderToken, good->price)) return "the tokens are short";
    // The goods go onto page 3 first; if that fails, page 4 is not sent.
    if (!m_consumables.GiveOnPage3(field, item, 1) || !m_pages.SendItemPage(field, 4)) return "the answer could not be sent";
    return "item " + std::to_string(item) + " onto page 3 for " + std::to_string(good->price) + " token(s)";
}

std::vector<std::string> SampleElderTradesServer::Serve(LoopbackFieldPeer& field) {
    std::vector<std::string> lines;
    const std::vector<ClientRequest> all = field.Requests();
    for (; m_seen < all.size(); ++m_seen) {
        const std::vector<uint8_t>& r = all[m_seen].packet;
        // Both requests have this size, so the check also guarantees the fields at 12, 16 and 20
        // that the handlers read.
        if (r.size() != 24) continue;
        // The id is stored low byte first: 950 arrives as 0xB6, 0x03.
        const int id = r[2] | r[3] << 8;
        if (id == kLookRequestElderTrades) lines.push_back("look change: " + ChangeLook(field, r));
        else if (id == kTradeRequestElderTrades) lines.push_back("elder's exchange: " + Trade(field, r));
    }
    return lines;
}

}  // namespace fixture
