// The two relogin steps of a channel move that the stage runs: the server choice on the channel
// server, and the character-select login that brings the player back into the stage.
#include <cstring>

#include "core/AccountId.h"
#include "core/ChannelState.h"
#include "core/SceneIndex.h"
#include "core/SceneState.h"
#include "core/TextUtil.h"
#include "net/CPacket.h"
#include "net/PacketRecords.h"
#include "platform/Clock.h"
#include "protocol/CChannelServer.h"
#include "protocol/CCharSelServer.h"
#include "protocol/LoginState.h"
#include "protocol/NetNotice.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"

namespace {
constexpr uint16_t kCharSelLogin = 8;
constexpr int kCharSelLoginBytes = 268, kAccountOffset = 12, kAccountBytes = 256;
constexpr int kConnectFailedText = 1150068, kOkBoxKind = 31102;
}  // namespace

void MyStage::SendReloginServerSelect() {
    CPacketSelectServer select;
    select.m_wServerCode = g_nSelectedServerCode;
    select.m_wChannelCode = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(g_nChannelNumber)));
    g_ChannelServer.SendMessage(select);
    g_bReloginServerSent = true;
}

void MyStage::ReloginCharSelect() {
    g_ChannelServer.Close();
    g_MyCharSelect.SetChannelIndex(g_nChannelNumber - 1);
    if (!g_CharSelServer.Connect(g_szCharSelIP, g_szCharSelPort)) {
        const char16_t* text = GetStringText(kConnectFailedText);
        PostGameMessageBox(text ? text : u"", kOkBoxKind);
        g_nScene = 2;
        g_nScenePhase = 0;
        return;
    }
    uint8_t record[kCharSelLoginBytes] = {};
    InitRecord(kCharSelLogin, record, sizeof record);
    // At most 255 bytes of the account, always terminated, the rest zero.
    char account[kAccountBytes] = {};
    WideToAnsi(account, g_szAccountId, g_nCodePage, static_cast<int>(sizeof account));
    account[kAccountBytes - 1] = 0;
    std::memcpy(record + kAccountOffset, account, std::strlen(account));
    // The login's random wait runs frame by frame (the scene driver sends it when due), so the
    // message loop never stops for it. A channel move goes back into the stage only once the
    // login is out; meanwhile the scene waits in phase 2, where the connect thread leaves it.
    if (!g_bAutoRelogin.load()) {
        g_CharSelServer.QueueEnterReq(record, plat::clock::Ms());
        return;
    }
    g_nScenePhase = 2;
    g_CharSelServer.QueueEnterReq(record, plat::clock::Ms(), [] {
        g_CharSelServer.Disconnect();
        g_nScene = 5;
        g_nScenePhase = 0;
    });
}
