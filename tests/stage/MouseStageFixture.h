#pragma once
// A stage of the test's own for the mouse slots: the NPC talk stage (project, map, NPC
// dialogue, message box, script state, field peer), loaded and out of picture mode, with the
// game's dialogs a test asks for registered in the GUI manager, the routing trace lent, and
// every value the slots change put back afterwards.
#include <cstring>
#include <memory>
#include <string>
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
#include "protocol/FieldStates.h"
#include "protocol/MessengerGuild.h"
#include "protocol/NoticeResults.h"
#include "protocol/PersonalShopMessages.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/input/CKeyConfig.h"
#include "gui/MessageBox.h"
#include "platform/OpenAddress.h"
#include "stage/HelperTips.h"
#include "stage/MyStage.h"
#include "protocol/COmokGame.h"
#include "support/MessageBoxProbe.h"
#include "support/AvatarPacks.h"
#include "support/NpcTalkStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "support/PlayerRecordWriter.h"
#include "ui/ChatLine.h"
#include "ui/InvenGridState.h"
#include "ui/QuickSlotEntry.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/SlotMouse.h"
#include "ui/events/minigames/Attendance.h"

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
        // The players Seen made go with their pictures.
        if (avatars)
            for (int i = 0; i < jObject_Player::kPlayers; ++i) project->GetPlayer(i)->m_bActive = false;
        avatars.reset();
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
        g_SeanceAlbum.m_Album.SetVisible(false);
        g_bUiSettingChanged = g_bUiSettingChanged2 = false;
        g_bPvpEntryOpen = 0;
        g_nPvpEntryKind = 0;
        g_nSelectionValue = -1;
        g_nSelectionState = 0;
        g_bHelperOn = 0;
        g_nHelperHint = -1;
        g_KeyConfig.m_nPage = 0;
        g_MyStage.m_bModalUi = 0;
        g_MyStage.m_KeyGame.nShopState = 0;
        g_nOwnShopState = 0;
        g_nPShopViewedOwner = g_nPShopAskedOwner = g_nSelectedPlayerId = -1;
        g_nAccountGrade = 0;
        g_szServiceCode[0] = 0;
        g_HeldItem.Reset();
        g_HeldSelection.Reset();
        g_HeldQuickSlot.Reset();
        g_QuickSlotFrom.Reset();
        g_nEmoticonOnCursor = 0;
        g_nInventoryBlock = 0;
        g_GuildValues.nGrade = -1;
        g_pLetterObj = nullptr;
        g_szWhisperTarget.clear();
        g_nChatMode = 0;
        ClearPageAskedFlags();
    }
    // A player the field server's players-in-sight list reports with that activity, applied by
    // the stage as the list's handler does (an earlier player of that id leaves first).
    // The entry's body, and a hair it may wear, are pictures of our own, as the avatar packs give
    // them.
    static constexpr int32_t kSeenBody = 9000001, kSeenHair = 9010000;
    jObject_Player& Seen(int32_t id, const std::string& name, uint8_t activity, const WornSet& worn = {}) {
        if (jObject_Player* old = stage->FindPlayerInSight(id)) old->m_bActive = false;
        if (!avatars)
            avatars = std::make_unique<ScopedAvatarPacks>(
                std::vector<AvatarPackItem>{{kSeenBody, 65, 0xFC00}, {kSeenHair, 55, 0xFFE0, 6, 2, 10}});
        EXPECT_TRUE(avatars->Ready());
        fixture::PlayerSightWriter w;
        w.Id(id).Name(name).Pos(500, 200).Gender(1).Activity(activity).Sign("sign").Body(kSeenBody).Worn(worn);
        PlayerSightEntry e;
        std::memcpy(e.Data(), w.Bytes().data(), sizeof e);
        stage->ApplySightPlayer(e);
        jObject_Player* p = stage->FindPlayerInSight(id);
        EXPECT_NE(p, nullptr) << id;
        return p ? *p : *project->GetPlayer(jObject_Player::kPlayers - 1);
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
    // A sprite standing for an icon picture the resource loader found.
    jSprite hudIcon;
    // The avatar packs of the players Seen reports (installed at its first call).
    std::unique_ptr<ScopedAvatarPacks> avatars;
    jWinApp app;
    jWinApp* m_pSavedApp = nullptr;
};

}  // namespace fixture
