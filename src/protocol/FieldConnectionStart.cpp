// Message 20 and the login request (24) that answers it.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/AccountId.h"
#include "core/CLog.h"
#include "core/Edition.h"
#include "core/LaunchArgs.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "gui/MessageBox.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CPacketCipher.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "protocol/FieldHandlers.h"
#include "protocol/FieldMessageTable.h"
#include "protocol/LoginState.h"
#include "protocol/OptionData.h"
#include "scenes/CommandLine.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

// Answers the server's welcome message by storing what it announces and sending the login request.
// OnConnectionStart first copies the player index, version, port, packet counter and cipher key
// into globals, then checks version, account, digest, server index and portal arguments before
// BuildLogin fills the record. Each early return calls SkipFieldRelay, so HandleFieldPacket does
// not pass the packet on to Relay; after a sent login that call is left out.
uint16_t g_wServerUdpPort = 0;
uint8_t g_bOsVersionNew = 0;
int g_nMyTeamId = -1;
int g_nPvPDamageCut = 0;

namespace {
constexpr int kTextVersionMismatch = 1150002;
constexpr int kTextPortalRefused = 1150063;
constexpr int kLoginWaitMs = 150;
// With the offsets in BuildLogin, the account field spans 12 to 267 and the ticket field 303 to
// 430, which ends right before the flag at 431.
constexpr size_t kAccountBytes = 256, kServerNameBytes = 20, kTicketBytes = 128;

void FieldConnectionNotice(const std::u16string& text) { ShowMessageBox(text, 31103, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }

std::u16string FormattedFieldConnectionStart(int text, int value) {
    char16_t out[512];
    FormatWithInts(out, 512, GetStringText(text), &value, 1);
    return out;
}

// Wipes a buffer in a way the compiler keeps.
void Wipe(void* p, size_t n) {
    volatile uint8_t* v = static_cast<volatile uint8_t*>(p);
    while (n--) *v++ = 0;
}

// Returns false only when the converted account name does not fit; the caller must then send
// nothing.
bool BuildLogin(PKT_FIELD_ENTER_REQ& r) {
    r.Init();
    uint8_t* d = r.Data();
    const std::string account = plat::text::ToMbString(plat::text::kCpAnsi, g_szAccountId);
    // The length is measured after conversion, since one character may take several bytes. At most
    // 255 bytes pass, so the field's last byte, 267, is never overwritten.
    if (account.size() >= kAccountBytes) return false;
    std::memcpy(d + 12, account.data(), account.size());
    // The server list names no server here: the name stays empty and the flag keeps the
    // record's 255.
    std::memcpy(d + 289, g_LocalIPBytes, 4);
    g_bOsVersionNew = (IsOsVersion(6, 3) || IsOsVersion(6, 2)) ? 1 : 0;
    d[293] = g_bOsVersionNew;
    // An overlong digest is cut to 127 bytes rather than refused like the account, so byte 430
    // keeps what Init put there.
    const size_t t = g_strTicketDigest.size() < kTicketBytes - 1 ? g_strTicketDigest.size() : kTicketBytes - 1;
    std::memcpy(d + 303, g_strTicketDigest.data(), t);
    d[431] = ((g_nAccountGrade == 1 || g_nAccountGrade == 2) && g_bDevMsg.Get()) ? 1 : 0;
    (void)kServerNameBytes;
    return true;
}
}  // namespace

void OnConnectionStart(const PKT_FIELD_WELCOME& m) {
    g_MyStage.m_wStageStartWord = 0;
    g_MyStage.m_nStageStartInt = 0;
    // The row for message 20 demands the full 40 bytes, so every read here, up to the key half at
    // 36, lies inside what arrived.
    g_nMyPlayerIndex = m.Get<int32_t>(12);
    g_nServerVersion = m.Get<int32_t>(16);
    g_wServerUdpPort = m.Get<uint16_t>(20);
    // Swaps the two bytes for the UDP client while the global keeps host order: 0x1F90 becomes
    // 0x901F.
    g_UdpClient.m_wServerUdpPort = static_cast<uint16_t>((g_wServerUdpPort >> 8) | (g_wServerUdpPort << 8));
    // The server's UDP side is on the host of the field connection (the stage registers there).
    std::snprintf(g_UdpClient.m_szFieldServerIP, sizeof g_UdpClient.m_szFieldServerIP, "%s",
                  g_FieldServer.ServerAddress());
    g_PacketSeq = m.Get<uint32_t>(24);
    // The step is the counter's last decimal digit, 0 to 9: a start of 1237 gives 7.
    g_PacketSeqStep = g_PacketSeq % 10;
    g_FieldCipher.SetKeyA(m.Get<uint32_t>(32), m.Get<uint32_t>(36));
    std::snprintf(g_szMyPublicIP, sizeof g_szMyPublicIP, "%d.%d.%d.%d", m.Get<uint8_t>(28), m.Get<uint8_t>(29),
                  m.Get<uint8_t>(30), m.Get<uint8_t>(31));
    g_Log.Write("field connection start (20): player %d, server version %d, counter step %u", g_nMyPlayerIndex,
                g_nServerVersion, g_PacketSeqStep);
    // Any difference stops the login, whether the server is older or newer.
    if (g_nServerVersion != g_nClientVersion) {
        FieldConnectionNotice(FormattedFieldConnectionStart(kTextVersionMismatch, g_nServerVersion));
        SkipFieldRelay();
        return;
    }
    // The typed key is wiped once its digest is made: the ticket digest stands for it.
    if (g_szAccountId[0] == 0 || g_strTicketDigest.empty()) {
        SkipFieldRelay();
        return;
    }
    g_UdpClient.Open();
    const int server = g_MyCharSelect.GetServerIndex();
    // The index only gates the login; BuildLogin does not write it into the record.
    if (server < 0 || server >= kServerRows) {
        g_Log.Write("connection start: server index %d outside 0..%d, no login", server, kServerRows - 1);
        SkipFieldRelay();
        return;
    }
    if (g_bPortalMode && ParsePortalArgs(g_szCommandLine) < 0) {
        FieldConnectionNotice(GetStringText(kTextPortalRefused));
        SkipFieldRelay();
        return;
    }
    g_Log.Write("Sleep = %d ", kLoginWaitMs);
    // Blocks this handler, so the login leaves at least 150 ms after the checks pass.
    plat::clock::Sleep(kLoginWaitMs);
    g_bLoginPending = 1;
    PKT_FIELD_ENTER_REQ login;
    if (!BuildLogin(login)) {
        Wipe(login.Data(), PKT_FIELD_ENTER_REQ::kSize);
        SkipFieldRelay();
        return;
    }
    g_FieldServer.SendReq24(login.Data());
    // The local record holds the account name and ticket digest, so it is cleared on this path as
    // on the failed one.
    Wipe(login.Data(), PKT_FIELD_ENTER_REQ::kSize);
    g_FieldServer.SetInGame(true);
    g_Log.Write("field login request (24) sent");
}
