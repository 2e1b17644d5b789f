#pragma once
// Game packet record templates and the program-wide request and state records built from
// them: header words fixed at start, empty bodies, filled by one piece of code and sent or read
// by another.
#include <cstddef>
#include <cstdint>

#include "core/ListTables.h"
#include "data/ItemInfo.h"
#include "net/PacketRecords.h"

#pragma pack(push, 1)
// The 12-byte frame header: (id << 16) | 0x0105, then (check << 16) | length.
struct PKT_HEADER {
    uint16_t magic;
    uint16_t id;
    uint16_t length;
    uint16_t check;  // (0x0105 + id + length) mod 65536
    uint32_t sequence;
};
static_assert(sizeof(PKT_HEADER) == 12);

constexpr uint16_t kPacketMagic = 0x0105;
constexpr PKT_HEADER MakePacketHeader(uint16_t id, uint16_t length, uint32_t sequence = 0) {
    return PKT_HEADER{kPacketMagic, id, length, static_cast<uint16_t>(kPacketMagic + id + length), sequence};
}

struct PKT_115 {
    PKT_HEADER header;
    uint8_t body[696];
    PKT_115& Init();
};
static_assert(sizeof(PKT_115) == 708);

struct PKT_125 {
    PKT_HEADER header;
    uint8_t body[8];
    PKT_125& Init();
};
static_assert(sizeof(PKT_125) == 20);

struct PKT_157_MEMBER {
    int32_t nId;  // -1 = empty
    uint16_t w4;
    uint8_t ab6[20];
    uint8_t pad26[2];
    uint8_t ab28[16];
    uint16_t w44;
    uint8_t ab46[8];
    uint8_t ab54[20];
    uint8_t ab74[4];  // 255 each
    uint8_t pad78[2];
};
static_assert(sizeof(PKT_157_MEMBER) == 80);

struct PKT_157 {
    PKT_HEADER header;
    PKT_157_MEMBER members[6];
    int32_t n492, n496;
    PKT_157& Init();
};
static_assert(sizeof(PKT_157) == 500);

// One int parameter at +12, -1 until a preparation writes it.
struct PKT_239 {
    PKT_HEADER header;
    int32_t nParam;
    PKT_239& Init();
};
struct PKT_254 {
    PKT_HEADER header;
    int32_t nParam;
    PKT_254& Init();
};
struct PKT_461 {
    PKT_HEADER header;
    int32_t nParam;
    PKT_461& Init();
};
struct PKT_244 {
    PKT_HEADER header;
    int16_t sParamA, sParamB;
    PKT_244& Init();
};
static_assert(sizeof(PKT_239) == 16 && sizeof(PKT_254) == 16 && sizeof(PKT_461) == 16 && sizeof(PKT_244) == 16);

// Character information: skill lists, two 25-slot item arrays and per-slot arrays.
struct PKT_256 {
    PKT_HEADER header;
    uint8_t body[30808];
    PKT_256& Init();
};
static_assert(sizeof(PKT_256) == 30820);

struct PKT_352 {
    PKT_HEADER header;
    int32_t anValue[6];
    PKT_352& Init();
};
static_assert(sizeof(PKT_352) == 36);

struct PKT_414 {
    PKT_HEADER header;
    uint8_t body[20];
    PKT_414& Init();
};
static_assert(sizeof(PKT_414) == 32);

struct PKT_416 {
    PKT_HEADER header;
    uint8_t body[244];
    PKT_416& Init();
};
static_assert(sizeof(PKT_416) == 256);

struct PKT_567_ENTRY10 {
    int32_t a, b;
    uint16_t c;
};
static_assert(sizeof(PKT_567_ENTRY10) == 10);

// Columns of 25 entries each.
struct PKT_567 {
    PKT_HEADER header;
    uint8_t byFlag;  // +12, 1
    uint8_t pad13[3];
    int32_t an16[25];
    uint8_t ab116[25];
    PKT_567_ENTRY10 a141[25];
    uint8_t pad391;
    uint16_t aw392[25];
    uint8_t a442[25][20];
    uint8_t ab942[21];
    uint8_t pad963;
    int32_t an964[4];
    int32_t n980;  // -1
    int32_t n984;  // -1
    int32_t an988[5];
    uint8_t by1008;
    uint8_t pad1009[3];
    int32_t an1012[3];
    int32_t aan1024[5][25];
    int32_t an1524[3];
    uint8_t a1536[25][20];
    int32_t an2036[25];  // -1 each
    int32_t an2136[25];
    PKT_567& Init();
};
static_assert(sizeof(PKT_567) == 2236);
static_assert(offsetof(PKT_567, a141) == 141 && offsetof(PKT_567, aw392) == 392 && offsetof(PKT_567, n980) == 980);
static_assert(offsetof(PKT_567, aan1024) == 1024 && offsetof(PKT_567, an2036) == 2036);

struct PKT_974 {
    PKT_HEADER header;
    // The item records of the four pages, as bytes: at byte 12 of a packed record an item
    // record would stand off its own alignment.
    uint8_t aPages[4][40][sizeof(_ITEM_INFO)];
    int32_t n29452, n29456;
    PKT_974& Init();
};
static_assert(sizeof(PKT_974) == 29460);

// The six display entries that follow the member packet in g_Pkt157.
struct MEMBER_DISPLAY {
    int32_t nId;  // -1
    uint16_t w4;
    char16_t szName[21];
    uint8_t ab48[16];
    uint16_t w64;
    char szText66[20];
    char szText86[22];
    int32_t n108;  // -1
    int32_t n112;  // -1
};
static_assert(sizeof(MEMBER_DISPLAY) == 116);

struct MemberRecord157 {
    PKT_157 pkt;
    MEMBER_DISPLAY display[6];
    MemberRecord157& Init();
};
static_assert(sizeof(MemberRecord157) == 500 + 6 * 116);

#pragma pack(pop)

// Static-image requests: prepared by one handler, sent unchanged by a confirmation handler.
// The item move request (record 108 of the packet table), its sequence word the counter at start.
extern PKT_ITEM_MOVE g_ReqItemMove;
extern PKT_239 g_Req239;
extern PKT_254 g_Req254;
extern PKT_244 g_Req244;
extern PKT_461 g_Req461;
extern PKT_125 g_Req125;
extern PKT_352 g_Req352;
extern PKT_416 g_Req416;
// State records: the last message of a kind from the field server.
extern PKT_256 g_Pkt256;
extern PKT_974 g_Pkt974;
extern PKT_567 g_Pkt567;
extern MemberRecord157 g_Pkt157;
