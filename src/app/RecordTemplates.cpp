/*
 * Gives the packet records a defined empty state: zeroed bytes, a header computed from id and
 * size, and -1 where a field has to read as unset. Start does the common part and each Init adds
 * its own non-zero fields. The small request records are constants, two others copy the request
 * counter while globals are constructed, and the large state records are filled by g_RecordStart.
 */
#include "app/RecordTemplates.h"

#include <cstring>

#include "net/PacketSeq.h"

namespace {
// The length comes from the concrete type, so PKT_239 gets length 16 and check 261 + 239 + 16 =
// 516. The memset wipes the whole record, so non-zero defaults must be written after this call.
template <class T>
T& Start(T& r, uint16_t id, uint32_t sequence = 0) {
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    r.header = MakePacketHeader(id, sizeof r, sequence);
    return r;
}
void MinusOne(int32_t* values, size_t n) {
    for (size_t i = 0; i < n; ++i) values[i] = -1;
}
}  // namespace

PKT_115& PKT_115::Init() { return Start(*this, 115, g_PacketSeq); }
PKT_125& PKT_125::Init() { return Start(*this, 125); }
PKT_157& PKT_157::Init() {
    Start(*this, 157, g_PacketSeq);
    for (PKT_157_MEMBER& m : members) {
        m.nId = -1;
        std::memset(m.ab74, 255, sizeof m.ab74);
    }
    return *this;
}
PKT_239& PKT_239::Init() {
    Start(*this, 239);
    nParam = -1;
    return *this;
}
PKT_254& PKT_254::Init() {
    Start(*this, 254);
    nParam = -1;
    return *this;
}
PKT_461& PKT_461::Init() {
    Start(*this, 461);
    nParam = -1;
    return *this;
}
PKT_244& PKT_244::Init() {
    Start(*this, 244);
    sParamA = sParamB = -1;
    return *this;
}
PKT_256& PKT_256::Init() { return Start(*this, 256); }
PKT_352& PKT_352::Init() {
    Start(*this, 352);
    MinusOne(anValue, 6);
    return *this;
}
PKT_414& PKT_414::Init() { return Start(*this, 414); }
PKT_416& PKT_416::Init() { return Start(*this, 416); }
PKT_567& PKT_567::Init() {
    Start(*this, 567);
    byFlag = 1;
    n980 = n984 = -1;
    MinusOne(an2036, 25);
    return *this;
}
PKT_974& PKT_974::Init() { return Start(*this, 974); }

// The header covers only the 500 bytes of pkt; the display entries behind it are not part of its
// length.
MemberRecord157& MemberRecord157::Init() {
    pkt.Init();
    std::memset(display, 0, sizeof display);
    for (MEMBER_DISPLAY& d : display) d.nId = d.n108 = d.n112 = -1;
    return *this;
}

// The static images: their headers and parameters exist from process start.
constinit PKT_239 g_Req239 = {MakePacketHeader(239, 16), -1};
constinit PKT_254 g_Req254 = {MakePacketHeader(254, 16), -1};
constinit PKT_244 g_Req244 = {MakePacketHeader(244, 16), -1, -1};
constinit PKT_461 g_Req461 = {MakePacketHeader(461, 16), -1};
// The lengths here are typed by hand and must follow the struct: 12 + 6 * 4 = 36.
constinit PKT_352 g_Req352 = {MakePacketHeader(352, 36), {-1, -1, -1, -1, -1, -1}};
constinit PKT_416 g_Req416 = {MakePacketHeader(416, 256), {}};
// These two copy the request counter, which is constant-initialised to 1 before any of this runs.
PKT_ITEM_MOVE g_ReqItemMove = [] {
    PKT_ITEM_MOVE r;
    r.Init();
    return r;
}();
// Init would leave the sequence word at 0; this image carries the counter.
PKT_125 g_Req125 = {MakePacketHeader(125, 20, g_PacketSeq), {}};

PKT_256 g_Pkt256;
PKT_974 g_Pkt974;
PKT_567 g_Pkt567;
MemberRecord157 g_Pkt157;

namespace {

// Runs before the entry point.
struct RecordStart {
    RecordStart() {
        g_Pkt256.Init();
        g_Pkt974.Init();
        g_Pkt567.Init();
        g_Pkt157.Init();
    }
} g_RecordStart;
}  // namespace
