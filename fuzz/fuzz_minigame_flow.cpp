// Invitations, answers and board commands in any order: relayed mini-game records from other
// players (any sender, target and command), the lobby's and the board's buttons and questions,
// and the VLKeeper buttons over any game state, with the local player's seats, busy flag and
// the round's state changed in between. Every request that reaches the field connection has
// its record's size, the give-up announcement keeps its terminator, and a leave sent by the
// buttons forgets the other player.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzBytes.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/GuiEvents.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "protocol/COmokGame.h"
#include "protocol/OmokMessages.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "world/jProject.h"

namespace {

constexpr int32_t kMe = 7;
constexpr int32_t kOthers[] = {40, 41, 42, 43};
constexpr int32_t kCommands[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 333, 444, 445, 1002, 0, -1};
constexpr int kButtons[] = {29204, 29205, 29209, 29210, 29211, 29213, 29214, 29216, 29217, 29219, 29221, 29222,
                            29231, 29234, 29237, 29238, 29245, 29248};
constexpr int kKeeperButtons[] = {29250, 29261, 29263, 29280, 29281, 29285, 29286, 29288, 29289, 29290, 29292};

void Check(bool ok) {
    if (!ok) std::abort();
}

struct Scene {
    Scene() {
        g_pProject = &project;
        for (int i = 0; i < 4; ++i) {
            jObject_Player* p = project.GetPlayer(10 + i);
            p->m_bActive = true;
            p->m_nServerId = kOthers[i];
            p->m_szName = u"Other";
        }
        me.m_szName = u"Me";
        g_pMyPlayer = &me;
        g_nMyPlayerIndex = kMe;
        g_nTheme = 4, g_nStage = 2;
        Dialog(g_Dialog29201, 29201);
        for (int i = 0; i < 3; ++i) g_Dialog29201.AddRadioButton(kRadios[i], 1, 10, 10 + 20 * i, nullptr, 0, true, false);
        Dialog(g_Dialog29206, 29206);
        g_Dialog29206.AddStatic(29207, 10, 10, nullptr, 0, true);
        Dialog(g_Dialog29223, 29223);
        g_Dialog29223.AddListBox(29229, 10, 10, 200, 150, nullptr, 0);
        Dialog(keeperOne, 29249);
        keeperOne.AddListBox(29260, 10, 10, 200, 150, nullptr, 0);
        Dialog(keeperTwo, 29262);
        keeperTwo.AddListBox(29283, 10, 10, 200, 150, nullptr, 0);
    }
    void Dialog(CGUIDialog& d, int id) {
        d.m_nID = id;
        d.SetSize(400, 300);
        d.SetCallback(OnGUIEvent);
        g_GUIManager.m_Dialogs.Add(&d);
    }
    static constexpr int kRadios[3] = {29203, 29243, 29246};
    jProject project;
    jObject_MyPlayer me;
    CVLKeeper keeper;
    CGUIDialog& keeperOne = keeper.m_SoloDialog;
    CGUIDialog& keeperTwo = keeper.m_DuelDialog;
};

Scene& TheScene() {
    static Scene* s = new Scene;
    return *s;
}

// Every request has its record's size; the mini-game record's text field stays terminated.
// True when a leave went out.
bool CheckSent() {
    bool left = false;
    for (const auto& r : g_FieldServer.m_Sent) {
        Check(r.size() >= 12);
        const uint16_t id = static_cast<uint16_t>(r[2] | r[3] << 8);
        Check(RecordSize(id) == r.size());
        if (id == 396) {
            Check(r[255] == 0);
            const int32_t command = static_cast<int32_t>(r[20] | r[21] << 8 | r[22] << 16 | uint32_t(r[23]) << 24);
            if (command == 444) left = true;
        }
    }
    g_FieldServer.m_Sent.clear();
    return left;
}

int32_t Id(vdfuzz::Bytes& in) {
    const uint8_t b = in.Byte();
    if (b < 200) return kOthers[b % 4];
    if (b < 230) return kMe;
    return static_cast<int32_t>(in.U16()) - 32768;
}

void Relay(vdfuzz::Bytes& in) {
    PKT_OMOK_MOVE r;
    r.Init();
    r.Set<int32_t>(12, Id(in));
    r.Set<int32_t>(16, in.Byte() < 220 ? kMe : Id(in));
    const uint8_t c = in.Byte();
    r.Set<int32_t>(20, c < 240 ? kCommands[c % std::size(kCommands)] : static_cast<int32_t>(in.U16()));
    r.Set<int32_t>(24, in.Byte() & 1 ? g_nTheme : in.Byte());
    r.Set<int32_t>(28, in.Byte() & 1 ? g_nStage : in.Byte());
    r.Set<int32_t>(32, static_cast<int8_t>(in.Byte()));
    for (int i = 0; i < 200 && in.n > 0 && (i == 0 || in.Byte() != 0); ++i) r.Data()[56 + i] = in.Byte();
    OnOmokRelay(r);
}

void Button(vdfuzz::Bytes& in) {
    const int id = kButtons[in.Byte() % std::size(kButtons)];
    for (int radio : Scene::kRadios) {
        auto* r = dynamic_cast<CGUIRadioButton*>(g_Dialog29201.GetControl(radio, GUI_CONTROL_RADIOBUTTON));
        if (r) r->SetChecked(in.Byte() % 4 == 0);
    }
    CGUIControl* control = in.Byte() & 1 ? nullptr : g_Dialog29201.FindControl(Scene::kRadios[0]);
    OnGUIEvent(EVENT_BUTTON_CLICKED, id, control);
    // A leave from the board's buttons forgets the other player, unless the other player was
    // found and only reset (which is how the game leaves after a found opponent's round).
    if (CheckSent() && id != 29234) Check(g_nSelectedPlayerId == -1);
}

void Keeper(vdfuzz::Bytes& in) {
    Scene& s = TheScene();
    g_pVLKeeper = in.Byte() % 8 == 0 ? nullptr : &s.keeper;
    s.keeper.m_nState = in.Byte() % 14;
    s.keeper.m_nRankingDelay = in.Byte() % 3 == 0 ? 0 : static_cast<int32_t>(in.U16()) - 1000;
    s.keeper.m_nOpponentId = in.Byte() & 1 ? -1 : Id(in);
    const uint8_t flags = in.Byte();
    s.keeper.m_bOpponentPresent = flags & 1, s.keeper.m_bOpponentReady = (flags >> 1) & 1;
    s.keeper.m_bSinglePlay = (flags >> 2) & 1;
    g_nAccountGrade = in.Byte() % 6 - 1;
    OnGUIEvent(EVENT_BUTTON_CLICKED, kKeeperButtons[in.Byte() % std::size(kKeeperButtons)], nullptr);
    CheckSent();
    g_pVLKeeper = nullptr;
}

void ChangeState(vdfuzz::Bytes& in) {
    Scene& s = TheScene();
    switch (in.Byte() % 5) {
        case 0: s.me.m_cBoardGameA = s.me.m_cBoardGameB = in.Byte() & 1 ? 1 : -1; break;
        case 1: s.me.m_bSignOpen = in.Byte() & 1; break;
        case 2: s.me.m_byBusyA = in.Byte() % 4 == 0, s.me.m_byBusyB = in.Byte() % 4 == 0; break;
        case 3:
            if (in.Byte() & 1)
                g_OmokGame.Open(1);
            else
                g_OmokGame.Close();
            g_OmokGame.SetState(in.Byte() % 5 - 1);
            break;
        default: g_nSelectedPlayerId = in.Byte() & 1 ? -1 : Id(in); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Scene& s = TheScene();
    s.me.ClearStall();
    s.me.m_byBusyA = s.me.m_byBusyB = 0;
    g_nSelectedPlayerId = -1;
    g_OmokGame.Close();
    g_FieldServer.m_Sent.clear();
    vdfuzz::Bytes in{data, size};
    for (int op = 0; op < 200 && in.n > 0; ++op) {
        switch (in.Byte() % 4) {
            case 0: Relay(in); break;
            case 1: Button(in); break;
            case 2: Keeper(in); break;
            default: ChangeState(in); break;
        }
        CheckSent();
    }
    return 0;
}

extern "C" void VdFuzzSeeds(std::vector<std::vector<uint8_t>>* out) {
    // Seated with the sign open, an invitation from 42 accepted, a round, a give-up, the exit.
    out->push_back({3, 0, 1, 3, 1, 1, 0, 2, 200, 0, 0, 1, 1, 1, 2, 3, 3, 1, 3, 1, 12, 0, 0, 0, 0, 1, 13, 0, 0, 3, 3, 0,
                    4, 1, 13, 1});
    // An invitation refused, then the lobby asked with each game.
    out->push_back({0, 1, 0, 0, 1, 1, 1, 1, 1, 0, 1, 11, 0, 1, 1, 0, 4, 4, 4, 1, 0, 0, 4, 0, 1});
    // The VLKeeper room: ready and start with and without permission, the ranking request.
    out->push_back({2, 1, 9, 0, 0, 1, 3, 2, 3, 2, 1, 9, 0, 0, 1, 0, 2, 4, 2, 1, 9, 1, 0, 0, 1, 3, 2, 9});
}
