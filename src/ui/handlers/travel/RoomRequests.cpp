#include "ui/handlers/travel/RoomRequests.h"

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/MiniGameRoomMaps.h"
#include "core/PlayerIndex.h"
#include "core/WordFilter.h"
#include "features/FeatureStates.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/GameChecks.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/AnswerKit.h"
#include "ui/handlers/travel/TravelKit.h"

namespace {

constexpr int kNameTitle = 29207, kRoomRequestsNameEdit = 29208, kNameChars = 100, kRoomNameBytes = 50;

bool TitleIs(const char16_t* title, int textId) {
    const char16_t* text = GetStringText(textId);
    return title && text && plat::WcsCmp(title, text) == 0;
}

// Request 546: a room here of a kind with a name (empty for the room confirmation).
void SendRoomHere(int kind, const jObject_MyPlayer& me, const char16_t* name) {
    PKT_546 r;
    r.Init();
    r.Set<uint16_t>(12, static_cast<uint16_t>(kind));
    r.Set<int32_t>(16, travel::TenthTruncated(me.GetX()));
    r.Set<int32_t>(20, travel::TenthTruncated(me.GetY()));
    travel::PutNarrow(r.Data() + 24, kRoomNameBytes, name);
    g_FieldServer.Send(r.Data(), static_cast<int>(sizeof r.m_abData));
}

// Request 395: a game room at the map project's current object.
void SendGameRoom(const jObject& at, const char16_t* name) {
    PKT_395 r;
    r.Init();
    r.Set<int32_t>(12, -1);
    r.Set<uint8_t>(16, 1);
    r.Set<int32_t>(20, g_nMyPlayerIndex);
    r.Set<int32_t>(24, static_cast<int32_t>(at.GetX()));
    r.Set<int32_t>(28, static_cast<int32_t>(at.GetY()));
    travel::PutNarrow(r.Data() + 32, kRoomNameBytes, name);
    g_FieldServer.Send(r.Data(), static_cast<int>(sizeof r.m_abData));
}

}  // namespace

void CreateMiniGameRoom() {
    char16_t name[kNameChars + 1] = {};
    if (CGUIIMEEditBox* e = g_Dialog29206.GetIMEEditBox(kRoomRequestsNameEdit)) e->GetText(name, kNameChars);
    const char16_t* prompt = GetStringText(810001);
    if (prompt && plat::WcsIcmp(name, prompt) == 0) return RefuseBox(810001);
    if (ContainsChatFilterWordW(name)) return RedNotice(1043030);
    if (!IsMiniGameRoomMap(g_nTheme, g_nStage)) return RedNotice(1030022);
    const auto* titleStatic = dynamic_cast<const CGUIStatic*>(g_Dialog29206.GetControl(kNameTitle, GUI_CONTROL_STATIC));
    const char16_t* title = titleStatic ? titleStatic->GetText() : nullptr;
    if (TitleIs(title, 1030054)) {
        // The room stands where a shop may: the same player states and the same distances to
        // the other shops and the shop NPCs, each with its own refusal line.
        if (!CanOpenPersonalShop()) return;
        const jObject* at = g_pMyPlayer;
        if (!at) {
            g_Log.Write("Game room not asked for: no current object on the map");
            return;
        }
        return SendGameRoom(*at, name);
    }
    const int kind = TitleIs(title, 1016094) ? 1 : TitleIs(title, 1030074) ? 2 : 0;
    if (kind == 0 || !g_pMyPlayer) return;
    // The local player holds no room value of its own (only the remote players' slots do): its
    // special mode alone refuses.
    if (g_pMyPlayer->m_cSpecialMode != 0) return RedNotice(1020007, 1000);
    // No room panel object is made by the game, so there is no open state to clear after the ask.
    SendRoomHere(kind, *g_pMyPlayer, name);
}

void ConfirmRoomHere() {
    jObject_MyPlayer* me = g_pMyPlayer;
    if (!me) return;
    if (me->m_cBlockState != 0) return RedNotice(1065032, 1000);
    SendRoomHere(1, *me, u"");
}

void ConfirmPetFusion() {
    if (g_nPetFusionState != 1) return;
    SendFieldRequest(646, {{12, 1, 1}});
    PlayEffectSound(536, u"sound/Pet_Fusion/PetCombine02.wav", 0, 0);
    if (jObject_MyPlayer* me = g_pMyPlayer)
        g_MyStage.CreateCharEffect(g_nMyPlayerIndex, 2610, travel::TenthTruncated(me->GetX()),
                                   travel::TenthTruncated(me->GetY()), me->GetDirection(), 0, 0, 1);
    g_MyStage.m_nFusionGuard = 400;
}

void ConfirmFactionFieldEntry() {
    const int f = g_MyInfoState.m_cFaction;
    const int p = g_pMyPlayer ? g_pMyPlayer->m_nFaction : -1;
    const int level = g_MyInfoState.m_byLevel;
    int theme = 0, stage = 0;
    auto pick = [&](int s) {
        if (level >= 40 && level <= 100) theme = 10, stage = s;
        else if (level >= 101 && level <= 194) theme = 15, stage = s;
    };
    if (f == 0 || p == 0) pick(21);
    // The second side's rules come after and win when both match.
    if (f == 1 || p == 1) pick(22);
    SendFieldRequest(1008, {{12, 4, theme}, {16, 4, stage}});
}

void ToggleEquipmentSetWindow() {
    CGUIDialog& sets = g_Dialog800100;
    if (sets.IsVisible()) {
        sets.OnFocusOut();
        sets.SetVisible(false);
        return;
    }
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    sets.m_bFocus = true;
    sets.SetVisible(true);
}

void OpenParcelDiscardConfirm() {
    if (g_nDialog15302Selected < 0) return;
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    g_Dialog33005.SetVisible(true);
    g_Dialog33005.m_bFocus = true;
    g_Dialog33005.UpdateRects();
}
