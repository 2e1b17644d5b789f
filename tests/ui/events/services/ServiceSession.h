#pragma once
// The item service dialogs as the game builds them, over the message box and the loopback field
// server of the answer session: their buttons get solid sprites so that a click lands on them,
// and every service value starts clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/CEventCeremonyPanel.h"
#include "game/MyInfoState.h"
#include "gui/CGUIStatic.h"
#include "gui/ControlState.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/misc/CSystemMsg.h"
#include "stage/MyStageCountdowns.h"
#include "support/MyInfoStateReset.h"
#include "support/PetRecords.h"
#include "support/NpcDialogSetUp.h"
#include "ui/CWindowMode.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/events/items/ItemProcess.h"
#include "ui/events/services/CombineExpand.h"
#include "ui/events/services/ItemService.h"
#include "ui/events/services/PageFive.h"
#include "ui/AnswerSession.h"

namespace fixture {

class ServiceSession : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        for (const char16_t* file : kButtonFiles) Solid(file, 40, 20);
        for (const char16_t* file : kBackgroundFiles) Solid(file, 320, 400);
        BuildResetExchangeDialogs();
        BuildExchangeWarDialogs();
        BuildWindowModeDialogs();
        BuildAuctionDialogs();
        BuildRankingDialogs();
        BuildCharacterDialogs();
        BuildNoticeDialogs();
        fixture::BuildNpcDialog();
        ResetServices();
        StartField();
    }
    void TearDown() override {
        ResetServices();
        fixture::DestroyNpcDialog();
        DestroyGameDialogs();
        LoadPetRows({});
        AnswerSession::TearDown();
    }
    static void ResetServices() {
        ResetMyInfoState();
        g_ItemResetState = {};
        g_byChestnutValue = 0;
        g_nRememberedProcessKind = 0;
        g_nMixtureTimer = 0;
        g_nMixtureSelection = -1;
        g_bMixtureRunning = false;
        g_nRepairEnchantCooldown = 0;
        g_bPageFiveProcess = 0;
        g_nPageFiveProcessCounter = 0;
        g_nInvenExpandOffer = -1;
        g_CombineState = {};
        g_EventCeremonyPanel.m_nFirstRefusals = g_EventCeremonyPanel.m_nSecondRefusals = 0;
        g_EventCeremonyPanel.m_nFirstAnswer = 0;
        g_nItemProcessKind = 0;
        g_nItemProcessTick = 0;
        g_bItemProcessBusy = 0;
        g_bServicePanelBusy = 0;
        g_SystemMsg = CSystemMsg{};
        for (CWindowMode* m : g_WindowModeList)
            if (m) m->m_bOpen = false;
    }

    // An inventory item, and a slot of a dialog that refers to it.
    static _ITEM_INFO& Item(int page, int index, int32_t id, int16_t count = 1) {
        _ITEM_INFO& r = g_MyInfoState.m_aInven[page - 1][index];
        r.nItemID = id;
        r.sCount = count;
        return r;
    }
    static _ITEM_INFO& Put(CGUIDialog& d, int slotId, int page, int index, int32_t id, int16_t count = 1) {
        _ITEM_INFO& r = Item(page, index, id, count);
        d.GetSlot(slotId)->SetSlot(id, page, index);
        return r;
    }
    static bool SlotEmpty(CGUIDialog& d, int slotId) { return d.GetSlot(slotId)->m_nShownId <= 0; }

    // A real click on a button of a dialog, the dialog shown first.
    void Press(CGUIDialog& d, int buttonId) {
        for (CGUIDialog* other : ServiceDialogs())
            if (other != &d) other->SetVisible(false);
        d.SetVisible(true);
        d.UpdateRects();
        CGUIButton* b = d.GetButton(buttonId);
        ASSERT_NE(b, nullptr) << buttonId;
        ClickOn(b);
    }
    // The kind of the box on screen (-1 for none) and its text.
    static int BoxKind() { return g_MessageBoxDialog.IsVisible() ? g_nMessageBoxKind : -1; }

    static void OpenMode(int mode) {
        for (CWindowMode* m : g_WindowModeList)
            if (m) m->m_bOpen = m->m_nModeId == mode;
    }

    // A request as the peer received it: the header with its sequence 0 and the body.
    static Bytes Request(uint16_t id, uint16_t length) {
        Bytes b = Header(id, length, 0);
        b.resize(length, 0);
        return b;
    }

private:
    static constexpr const char16_t* kButtonFiles[] = {
        u"btn_Enchant_Init_Ok.spr", u"btn_Enchant_Init_Cancel.spr", u"btn_CloseDialog.spr", u"btn_Chestnut_Start.spr",
        u"btn_Chestnut_Cancel.spr", u"btn_repair_enchant_ok.spr", u"btn_repair_enchant_no.spr",
        u"btn_vardo_mixture.spr", u"btn_cancel2.spr", u"btn_out.spr", u"check_1.spr",
        u"btn_UniBar_VeskEnchant.spr", u"btn_UniBar_MaterialEquip.spr", u"btn_UniBar_MaterialEchant.spr",
        u"btn_UniBar_EquipUpgrade.spr", u"btn_UniBar_AccessoryUpgrade.spr", u"btn_dialog_start.spr",
        u"btn_Dialog_Cancel.spr", u"btn_dialog_close.spr", u"btn_ok2.spr", u"btn_cancel22.spr",
        u"Radio_Setting.spr", u"btn_Recommend_Cash_Item.spr"};
    // The dialogs a test clicks in; they overlap, so one is shown at a time.
    static std::vector<CGUIDialog*> ServiceDialogs() {
        return {&g_Dialog70200, &g_Dialog70210, &g_Dialog70434, &g_Dialog70300, &g_Dialog70409, &g_Dialog70385,
                &g_Dialog70891, &g_Dialog71687, &g_Dialog75021, &g_Dialog75041, &g_Dialog800000, &g_Dialog800018};
    }
    static constexpr const char16_t* kBackgroundFiles[] = {
        u"Dialog_Enchant_Init.spr", u"Dialog_Soul_Init.spr", u"Dialog_Chestnut.spr", u"dialog_repair_enchant.spr",
        u"Dialog_vardo_mixture.spr", u"dialog_UnificationBar_Enchant.spr", u"Dialog_Equip_Refine.spr",
        u"Dialog_Inven_Expend.spr", u"Dialog_Upgrade_Item.spr", u"Recommend_Cash_Window.spr"};
    void Solid(const char16_t* file, int w, int h) {
        jSprite* slot = DialogSprite(file);
        ASSERT_NE(slot, nullptr) << "no slot registers the file";
        FillGUISprite(static_cast<int>(slot - g_GUISprites),
                      {{w, h, 0xFF0000}, {w, h, 0x00FF00}, {w, h, 0x0000FF}, {w, h, 0x808080}});
    }
};

}  // namespace fixture
