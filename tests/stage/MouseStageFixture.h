#pragma once
// A stage of the test's own for the mouse slots: the NPC talk stage (project, map, NPC
// dialogue, message box, script state, field peer), loaded and out of picture mode, with the
// game's dialogs a test asks for registered in the GUI manager, the routing trace lent, and
// every value the slots change put back afterwards.
#include <memory>
#include <vector>

#include "features/CSeanceAlbum.h"
#include "core/AccountGrade.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/ItemRef.h"
#include "core/LaunchArgs.h"
#include "core/jWinApp.h"
#include "game/MyInfoState.h"
#include "protocol/ConsignmentShopMessages.h"
#include "protocol/PersonalShopMessages.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "gui/MessageBox.h"
#include "platform/OpenAddress.h"
#include "stage/MouseStagePending.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordsStagePending.h"
#include "protocol/COmokGame.h"
#include "support/MessageBoxProbe.h"
#include "support/NpcTalkStage.h"
#include "ui/InvenGridState.h"

namespace fixture {

class MouseStage : public NpcTalkStage {
protected:
    void SetUp() override {
        NpcTalkStage::SetUp();
        ResetMouseValues();
        ResetMessageBox();
        stage->m_bLoaded = true;
        stage->m_chScreenMode = -1;
        stage->m_pMouseTrace = &trace;
        m_pSavedApp = g_pWinApp;
        g_pWinApp = &app;
        plat::dialog::ClearOpenUrlRecords();
    }
    void TearDown() override {
        stage->m_pMouseTrace = nullptr;
        stage->m_bLoaded = false;
        g_pWinApp = m_pSavedApp;
        CGrowableArray<CGUIDialog*>& list = g_GUIManager.m_Dialogs;
        for (auto& d : dialogs)
            for (int i = list.GetSize() - 1; i >= 0; --i)
                if (list.GetAt(i) == d.get()) list.Remove(i);
        dialogs.clear();
        g_MessageBoxDialog.SetVisible(false);
        ResetMouseValues();
        plat::dialog::ClearOpenUrlRecords();
        NpcTalkStage::TearDown();
    }
    static void ResetMouseValues() {
        g_FeatureMouse = FeatureMousePending();
        g_SeanceAlbum.m_Album.SetVisible(false);
        g_bUiSettingChanged = g_bUiSettingChanged2 = false;
        g_HudIconSprites = HudIconSpritesPending();
        g_bPvpEntryOpen = 0;
        g_nPvpEntryKind = 0;
        g_nPendingRequestId = -1;
        g_bHelperOn = 0;
        g_nHelperHint = -1;
        g_KeyConfigMouse = KeyConfigMousePending();
        g_KeyConfig.m_nPage = 0;
        g_MyStage.m_bModalUi = 0;
        for (auto& p : g_aPlayerMouse) p = PlayerMousePending();
        g_MyPlayerMouse = PlayerMousePending();
        g_MyStage.m_KeyGame.nShopState = 0;
        g_nOwnShopState = 0;
        g_nPShopViewedOwner = g_nPShopAskedOwner = g_nSelectedPlayerId = -1;
        g_nAccountGrade = 0;
        g_szServiceCode[0] = 0;
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        g_HeldSkill.Reset();
        g_HeldEmoticon.Reset();
        g_nInventoryBlock = 0;
        g_nMyGuildGrade = 0;
        g_pLetterObj = nullptr;
    }
    // A game dialog of that id, registered with the GUI manager (topmost last).
    CGUIDialog& Dialog(int id, bool visible = true) {
        auto& d = dialogs.emplace_back(std::make_unique<CGUIDialog>(id));
        d->SetVisible(visible);
        g_GUIManager.m_Dialogs.Add(d.get());
        return *d;
    }

public:
    // The six slots with the cursor at (x, y) (public: the tests take them as members).
    static intptr_t Lp(int x, int y) { return static_cast<intptr_t>((y << 16) | (x & 0xFFFF)); }
    void Move(int x, int y) {
        app.m_nPrevMouseX = app.m_nMouseX, app.m_nPrevMouseY = app.m_nMouseY;
        app.m_nMouseX = x, app.m_nMouseY = y;
        stage->OnMouseMove(0, 512, 0, Lp(x, y), x, y);
    }
    void LDown(int x, int y) { stage->OnLButtonDown(0, 513, 1, Lp(x, y), x, y); }
    void LUp(int x, int y) { stage->OnLButtonUp(0, 514, 0, Lp(x, y), x, y); }
    void DblClk(int x, int y) { stage->OnLButtonDblClk(0, 515, 1, Lp(x, y), x, y); }
    void RDown(int x, int y) { stage->OnRButtonDown(0, 516, 2, Lp(x, y), x, y); }
    void RUp(int x, int y) { stage->OnRButtonUp(0, 517, 0, Lp(x, y), x, y); }

protected:

    std::vector<int> trace;
    std::vector<std::unique_ptr<CGUIDialog>> dialogs;
    jWinApp app;
    jWinApp* m_pSavedApp = nullptr;
};

}  // namespace fixture
