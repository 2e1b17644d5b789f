// A chat line of a player on the own map (UDP 23): masked, shown in the chat window and, for a
// player in sight, in its speech balloon.
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/TextUtil.h"
#include "core/WordFilter.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "protocol/MessengerReplyKit.h"
#include "protocol/PeerAppliers.h"
#include "stage/MyStage.h"
#include "ui/CChatWindow.h"
#include "world/jProject.h"

namespace {
constexpr size_t kPeerChatTextAt = 40, kPeerChatTextBytes = 200;
constexpr int kChatPieceWidth = 560, kBalloonFrames = 240, kMaskedChars = 80;
}  // namespace

void MyStage::ApplyChatLine(const PKT_CS_23& record) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    const int32_t index = record.Get<int32_t>(12);
    if (index < 0 || index >= kUserDataCount) return;
    const CUserData& peer = g_UserData[index];
    if (peer.m_nTheme != g_nTheme || peer.m_nStage != g_nStage) return;
    const bool mine = index == g_nMyPlayerIndex;
    if (g_nTheme == 99 && (g_nStage == 1 || g_nStage == 2) && !mine) return;
    const int32_t kind = record.Get<int32_t>(16);
    // The text stays within its field, terminated there when the sender did not.
    char text[kPeerChatTextBytes + 1] = {};
    std::memcpy(text, record.Data() + kPeerChatTextAt, kPeerChatTextBytes);
    if (ContainsChatFilterWord(text)) MaskChatFilterWords(text, kMaskedChars);
    char16_t wide[kPeerChatTextBytes + 1] = {};
    AnsiToWide(wide, text, g_nCodePage, kPeerChatTextBytes + 1);
    if (!wide[0]) return;

    if (mine && (kind == 0 || kind == 3)) {
        if (jObject_MyPlayer* me = g_pMyPlayer) {
            plat::WcsCopy(me->m_szBalloon, wide);
            me->m_nBalloonTicks = kBalloonFrames;
        }
    } else if (!mine) {
        if (jObject_Player* p = FindPeerPlayer(index)) {
            p->m_szBalloon = wide;
            p->m_nBalloonTicks = kBalloonFrames;
        }
    }
    CChatWindow::DropEmptyFirstLine();
    msgr::ChatLine(0, PeerName(index), wide, kChatPieceWidth);
}
