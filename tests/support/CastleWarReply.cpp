/*
 * Builds the 16-byte castle reply and runs it through the messenger's dispatcher with fresh
 * community data and a sink that drops outgoing requests.
 */
#include "support/CastleWarReply.h"

#include <cstring>
#include <memory>

#include "protocol/MessengerCommunity.h"
#include "protocol/MessengerGuild.h"
#include "protocol/MessengerReplyKit.h"
#include "scenes/MyCharSelect.h"

namespace fixture {
namespace {
struct CastleWarReplySink : MessengerReplySink {
    void SendRequest(int) override {}
    void SendReq3630(int) override {}
    void SendReq3207(int, const std::u16string&) override {}
    void SendPlayerSync(const uint8_t*, int) override {}
};
}  // namespace

void SendCastleWarState(int32_t owner, int32_t state, int16_t sideA, int16_t sideB) {
    // Opcode at 0, owner at 4, state at 8, side ids at 12 and 14; bytes 2 and 3 stay zero.
    uint8_t r[16] = {};
    const uint16_t opcode = 3502;
    std::memcpy(r, &opcode, 2);
    std::memcpy(r + 4, &owner, 4);
    std::memcpy(r + 8, &state, 4);
    std::memcpy(r + 12, &sideA, 2);
    std::memcpy(r + 14, &sideB, 2);
    const int channel = g_MyCharSelect.GetChannelIndex();
    // The channel index is 5 only for the dispatch; the old one is put back below.
    g_MyCharSelect.SetChannelIndex(5);
    auto data = std::make_unique<MessengerCommunityData>();
    CastleWarReplySink sink;
    ReplyContext ctx{*data, sink};
    DispatchMessengerReply(ctx, opcode, r, sizeof r);
    g_MyCharSelect.SetChannelIndex(channel);
}

void ResetCastleWarState() {
    // The channel index needs nothing here, as each send puts it back itself.
    g_nCastleWarState = 0;
    g_CastleValues = CastleValues{};
}
}  // namespace fixture
