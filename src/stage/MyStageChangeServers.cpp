// Telling the servers of the arrival on a new map: the UDP registration, the UDP server's
// notice, repeated with its pauses, then the stage-entry request (and request 757 on one castle
// map). The records are built here; a worker sends the notices, so the pauses never hold the
// frame, and the main thread's next step (whatever the scene's phase) sends the requests once
// the notices are out.
#include <cstring>
#include <functional>
#include <vector>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CQuestRuntimePanel.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/CUserData.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "protocol/FieldStates.h"
#include "stage/MyStage.h"

namespace {

template <typename Record, typename T>
void PutChangeServers(Record& record, size_t offset, T value) {
    std::memcpy(record.Data() + offset, &value, sizeof value);
}

}  // namespace

void MyStage::ReportStageArrival(int theme, int stage, int x, int y) {
    // The map is set up: the server's UDP address is filled and the registration goes there
    // first, before the worker starts (it sends the notices to that address); a worker of the
    // last change that still sends is finished first, so the address never changes under it.
    m_ArrivalReport.Wait();
    g_UdpClient.Register();
    for (CUserData& peer : g_UserData) peer.m_bFlag = 1;

    const int32_t me = g_nMyPlayerIndex;
    PKT_UDP_SERVER_NOTICE notice;
    notice.Init();
    PutChangeServers(notice, 8, static_cast<uint32_t>(me));
    PutChangeServers(notice, 12, me);
    auto sendNotice = [notice]() { g_UdpClient.SendToServer(notice.Data(), PKT_UDP_SERVER_NOTICE::kSize); };
    std::vector<StageArrivalReport::Step> steps;
    if (g_byUdpRepeatSwitch && IsPvPAllowed(nullptr)) {
        for (int i = 0; i < 5; ++i) steps.push_back({sendNotice, 10});
    } else {
        steps.push_back({sendNotice, 10});
        steps.push_back({sendNotice, 10});
        steps.push_back({sendNotice, 100});
    }

    PKT_STAGE_ENTER_REQ enter;
    enter.Init();
    PutChangeServers(enter, 12, static_cast<uint32_t>(me));
    PutChangeServers(enter, 16, static_cast<uint16_t>(theme));
    PutChangeServers(enter, 18, static_cast<uint16_t>(stage));
    PutChangeServers(enter, 20, static_cast<uint16_t>(x));
    PutChangeServers(enter, 22, static_cast<uint16_t>(y));
    std::vector<std::function<void()>> requests;
    requests.push_back([enter]() { g_FieldServer.SendReq29(enter.Data()); });
    if (g_nTheme == 64 && g_nStage == 96) {
        PKT_REQ757 castle;
        castle.Init();
        requests.push_back([castle]() { g_FieldServer.SendReq757(castle.Data()); });
    }
    m_ArrivalReport.Start(std::move(steps), std::move(requests));

    if (theme == 100 && stage == 41 && x == 100 && y == 500 && g_pQuestRuntimePanel)
        g_pQuestRuntimePanel->OnEnterQuestMap();
    ResetAllPeers();
}
