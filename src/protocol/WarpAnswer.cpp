// Message 28: the warp answer.
#include "protocol/WarpAnswer.h"

#include <cstdlib>
#include <cstring>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "media/device/jD3DDevice.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/GameHeader.h"
#include "net/MyTcp.h"
#include "net/PacketRecords.h"
#include "net/PeerTable.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "protocol/CMessengerServer.h"
#include "protocol/EntryDialogs.h"
#include "protocol/OptionData.h"
#include "stage/MyStage.h"
#include "stage/MyStageLeave.h"
#include "tables/StringTbl.h"
#include "ui/CommonUI.h"
#include "ui/GuiUtilities.h"

// All four start at zero and are written together by the warp answer, after a (-1, -1) answer has
// been replaced by a real start point.
int g_nFieldTheme = 0, g_nFieldStage = 0, g_nFieldX = 0, g_nFieldY = 0;
uint8_t g_bOptionsReported = 0;
bool g_bStartPositionSwitch = false;

namespace {

// The six on/off options by option text, with their check boxes; the fourth also goes to the
// messenger.
struct OnOffOption {
    int text, box;
};
// The order fixes each option's place in request 219: entry i goes to offset 13 + i, so the rows
// must not be rearranged.
constexpr OnOffOption kOnOffOptions[6] = {{1, 17021}, {2, 17020}, {4, 17002}, {5, 17003}, {6, 17004}, {7, 17005}};
// The ten option states reported one by one, in their numbers' order.
constexpr int kReportedBoxes[10] = {11028, 11029, 11030, 11031, 11032, 11033, 11034, 17049, 17050, 11071};
// The window mode and the resolution index are option texts 10 and 11.
constexpr int kWindowModeText = 10, kResolutionText = 11;

// A check box that the dialog lacks reads as off.
bool Checked(int box) {
    const CGUICheckBox* c = g_OptionDialog.GetCheckBox(box);
    return c && c->GetChecked();
}

void SetChecked(int box, bool on) {
    if (CGUICheckBox* c = g_OptionDialog.GetCheckBox(box)) c->SetChecked(on);
}

// The six switches: each box follows its text, request 219 carries 0 for on and 1 for off, the
// messenger learns the fourth.
void ReportOnOffOptions() {
    PKT_CS_219 r;
    r.Init();
    for (int i = 0; i < 6; ++i) {
        const bool on = IsOptionOne(g_awszOptionText[kOnOffOptions[i].text]);
        SetChecked(kOnOffOptions[i].box, on);
        r.Set<uint8_t>(13 + i, on ? 0 : 1);
    }
    uint8_t messenger[4] = {};
    const uint16_t op = 3608;
    std::memcpy(messenger, &op, 2);
    // Offset 16 is 13 + 3, the byte just written for option text 5, so the messenger gets the same
    // inverted value as the field server: 0 for on, 1 for off.
    messenger[2] = r.Get<uint8_t>(16);
    g_MessengerServer.SendRecord(messenger, sizeof messenger);
    g_FieldServer.SendReq219(r.Data());
    g_bOptionsReported = 1;
}

void ReportOptionStates() {
    for (int n = 0; n < 10; ++n) {
        SendOptionState(n, Checked(kReportedBoxes[n]));
        // Options 0 to 3 and 9 are each followed by a messenger login record, so one full report
        // sends five of them while the messenger is enabled.
        if ((n <= 3 || n == 9) && g_bMessengerEnabled) g_MessengerServer.SendLogin();
    }
}

void CheckRadio(int id) {
    if (CGUIRadioButton* r = g_OptionDialog.GetRadioButton(id)) r->SetChecked(true);
}

// The saved window mode (-1 windowed, 0 full screen) and resolution (-1 taken as 0).
void ApplyDisplayOptions() {
    const int mode = plat::Wtoi(g_awszOptionText[kWindowModeText]);
    // The device is toggled only when it differs from the saved mode: a windowed device with mode
    // 0 switches, one with mode -1 stays as it is.
    if (g_pD3DDevice && g_pD3DDevice->IsWindowed() != (mode == -1)) g_pD3DDevice->ToggleFullScreen();
    if (mode != -1) CheckRadio(17010 + mode);
    int resolution = plat::Wtoi(g_awszOptionText[kResolutionText]);
    if (resolution == -1) resolution = 0;
    // The resolution is stored before the stage's callback runs, because the callback takes no
    // argument.
    g_nResolution = resolution;
    if (g_pfnStageApplyResolution) g_pfnStageApplyResolution();
    CheckRadio(17055 + resolution);
}

void SendMatchValue() {
    PKT_CS_458 r;
    r.Init();
    r.Set<int32_t>(12, 0);
    g_FieldServer.SendReq458(r.Data());
}

}  // namespace

void SendOptionState(int number, bool checked) {
    // Sixteen bytes: the header fills the first 12, then come the number and the state, 16 bits
    // each.
    uint8_t r[16] = {};
    WriteGameHeader(r, kGameMagic, 417, sizeof r, 0);
    const uint16_t n = static_cast<uint16_t>(number), v = checked ? 1 : 0;
    std::memcpy(r + 12, &n, 2);
    std::memcpy(r + 14, &v, 2);
    g_FieldServer.SendReq417(r);
}

bool IsStartMapAnswer(int theme, int stage, int x, int y) {
    // The tolerance is inclusive, so y from 615 to 625 matches.
    return theme == 1 && stage == 90 && x == 200 && std::abs(y - 620) <= 5;
}

void OnWarpAnswer(const PKT_SC_28& record) {
    int theme = record.Get<int16_t>(12), stage = record.Get<int16_t>(14);
    int x = record.Get<int16_t>(16), y = record.Get<int16_t>(18);
    MyStage& st = g_MyStage;
    CloseTopDialog();
    // Decided on the values as received, and kept because the display options are skipped for this
    // answer at the end.
    const bool startMap = IsStartMapAnswer(theme, stage, x, y);
    if (startMap) st.ResetStartState();
    // Only a notice; the warp goes on whatever the player's level.
    if (g_MyInfoState.m_byLevel < 10 && theme == 44 && stage == 1)
        g_SystemMsg2.AddMsg(GetStringText(1100098), 50, 255, 50, 1800);
    ShowEntryDialog(28000, true);
    if (CGUIDialog* d = FindGameDialog(28000)) d->OnFocusOut();

    // The placeholder is replaced before anything below uses the map. A roll of 10 gives 10 % 8 =
    // 2, the point (1, 2, 2200, 1200).
    if (theme == -1 && stage == -1) {
        plat::Srand(plat::clock::TickMs());
        const StartPoint& p = kStartPoints[plat::Rand() % 8];
        theme = p.theme, stage = p.stage, x = p.x, y = p.y;
    } else if (theme == 64 && (stage == 91 || stage == 82)) {
        ShowClickMarker();
    }
    if (theme == 0 && stage == 0) {
        if (g_bStartPositionSwitch)
            x = 140, y = 830;
        else
            st.ResetStartState();
    }

    // Swaps the two bytes of the port for the peer table: 5000 (0x1388) becomes 0x8813.
    uint16_t portNet = static_cast<uint16_t>((g_nUdpPort >> 8) | (g_nUdpPort << 8));
    SetPeer(g_nMyPlayerIndex, g_szMyPublicIP, g_szLocalIP, g_MyInfoState.m_szName, g_MyInfoState.m_szName, portNet,
            theme, stage);
    st.StartMapBanner(theme, stage, false);

    g_nStage = g_nFieldStage = stage;
    g_nTheme = g_nFieldTheme = theme;
    g_nFieldX = x;
    g_nFieldY = y;
    // The leaving fade of an accepted warp changes to the same map: its calls, made while this
    // change is in progress, return at once.
    g_nNextTheme = theme, g_nNextStage = stage, g_nNextX = x, g_nNextY = y;
    // The current, field and next map values are all set before this call, so code that runs
    // during the change already sees the new map.
    st.ChangeStage(theme, stage, x, y);

    ShowHudDialogs(true);
    st.CheckHelperTips();
    // Loading comes before the three steps below, which read the option texts and the check boxes.
    LoadOptionData();
    ReportOnOffOptions();
    ReportOptionStates();
    if (!startMap) ApplyDisplayOptions();
    for (int v : {3, 2, 8}) g_FieldServer.SendReq228(v);
    if (theme == 35 && (stage == 2 || stage == 3) && st.m_bMatchFlag) SendMatchValue();
    // The event flag outlives a warp only on stages 1 and 2 of theme 99.
    if (!(theme == 99 && (stage == 1 || stage == 2))) st.m_bEventFlag = 0;
    st.m_wViewDistance = 800;
}
