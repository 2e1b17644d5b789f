/*
 * Frames a message, sends it and overwrites both buffers that held its bytes, the message's own
 * even when the message is refused.
 */
#include "ui/handlers/session/ChannelSecretSend.h"

#include <cstring>
#include <vector>

#include "core/CLog.h"
#include "net/CPacket.h"
#include "protocol/CChannelServer.h"

namespace {
constexpr int kFrameBytes = 8192, kFrameOverhead = 6;

void WipeBytes(uint8_t* bytes, size_t size) {
    // volatile keeps the compiler from dropping writes to memory that is not read again.
    volatile uint8_t* p = bytes;
    for (size_t i = 0; i < size; ++i) p[i] = 0;
}
}  // namespace

int SendChannelSecret(CPacket& message) {
    CPacketBuffer& body = message.Serialize();
    const int length = body.GetSize();
    int sent = -1;
    // With 6 bytes of overhead, a body of 8186 bytes still fits and one of 8187 does not.
    if (body.Failed() || length < 0 || length + kFrameOverhead > kFrameBytes) {
        g_Log.WriteW(u"A channel message of %d bytes does not fit a frame; not sent", length);
    } else {
        std::vector<uint8_t> frame = FrameChannelMessage(body.GetData(), length);
        if (!frame.empty()) sent = g_ChannelServer.Send(frame.data(), static_cast<int>(frame.size()));
        WipeBytes(frame.data(), frame.size());
    }
    if (body.GetData() && length > 0) WipeBytes(body.GetData(), static_cast<size_t>(length));
    return sent;
}
