// Escape: the one key that passes the entry blocks. It answers the running events' questions,
// opens the revival windows of a dead character, closes the topmost window with the clean-up
// that window needs and, with nothing open, toggles the game menu.
#include <cstring>
#include <initializer_list>

#include "core/MapNumbers.h"
#include "core/ScreenSize.h"
#include "features/CTraGrEvent.h"
#include "features/CKBQuiz.h"
#include "features/CashShop.h"
#include "features/CQuestRuntimePanel.h"
#include "features/CWorldMap.h"
#include "features/GroupItems.h"
#include "features/CSeanceAlbum.h"
#include "features/CTeamMatch.h"
#include "features/oxquiz/COXQuiz.h"
#include "features/yut/CYutNori.h"
#include "features/CPvpLeague.h"
#include "game/MyInfoState.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_MyPlayer.h"
#include "protocol/CGembleSystem.h"
#include "ui/InvenGridState.h"
#include "ui/StaticRenderStatus.h"
#include "ui/events/minigames/Ranking.h"
#include "media/input/CKeyConfig.h"
#include "stage/MyStage.h"
#include "ui/GameDialogs.h"
#include "stage/StageKeyLocks.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"

uint8_t g_bEscUsed = 0;

namespace {

constexpr int kEscKey = 0x01, kEscEnter = 0x1C;

bool EscKey(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool EscAction(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }
bool EscKeyDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }

bool EscShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}
void EscHide(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(false);
}
void EscShow(int id) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(true);
}
void EscQuestion(int text, int kind) { ShowMessageBox(GetStringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }
void EscRedLine(int text) { g_SystemMsg.AddMsg(GetStringText(text), 255, 0, 0, 1600); }
void EscResetMouseOver() {
    if (g_pControlMouseOver) g_pControlMouseOver->m_bMouseOver = false, g_pControlMouseOver->m_bHasFocus = false;
    g_pControlMouseOver = nullptr;
}
// The message box's text is that string-table text.
bool EscBoxSays(int text) {
    CGUIStatic* s = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
    const char16_t* want = GetStringText(text);
    return s && want && s->GetText() && std::u16string(s->GetText()) == want;
}
void EscCloseBox() {
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.RemoveTempControls();
}
void EscClearEdit(int dialog, int id) {
    if (CGUIDialog* d = FindGameDialog(dialog))
        if (CGUIIMEEditBox* e = d->GetIMEEditBox(id)) e->SetText(u"");
}
void EscClearListSelection(int dialog, int list) {
    if (CGUIDialog* d = FindGameDialog(dialog))
        if (CGUIControl* c = d->FindControl(list))
            if (c->m_nType == GUI_CONTROL_LISTBOX) static_cast<CGUIListBox*>(c)->m_nSelected = -1;
}
// Empties the slots of a dialog (-1, -1, -1).
void EscClearSlots(int dialog, std::initializer_list<int> ids) {
    CGUIDialog* d = FindGameDialog(dialog);
    for (int id : ids)
        if (CGUISlot* slot = d ? d->GetSlot(id) : nullptr) slot->SetSlot(-1, -1, -1);
}
void EscEmptyList(CGUIDialog* d, int id) {
    if (CGUIControl* c = d ? d->FindControl(id) : nullptr; c && c->m_nType == GUI_CONTROL_LISTBOX)
        static_cast<CGUIListBox*>(c)->RemoveAllItems();
}
bool EscInRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The dialogs of the HUD that Escape never closes (the ids of the features' panels among them).
bool EscPermanent(int id) {
    static constexpr int kIds[] = {29000, 29050, 29051, 29052, 29053, 18000, 19400, 70820, 28000, 18400,
                                   19200, 16011, 49082, 18020, 17047, 18609, 18621, 18669, 37000, 25000,
                                   38000, 50400, 100001, 100101, 16053, 16060, 70667, 70673};
    for (int k : kIds)
        if (k == id) return true;
    return false;
}

// The dialogs whose list selection goes back to -1 when they close.
struct EscListRule {
    int dialog, list;
};
constexpr EscListRule kEscListRules[] = {
    {70344, 70348}, {70366, 70370}, {70373, 70374}, {70378, 70382}, {70415, 70416}, {70420, 70421},
    {70425, 70426}, {70919, 70920}, {70940, 70941}, {71063, 71064}, {71076, 71077}, {71091, 71092},
    {71604, 71604}, {71623, 71623}, {71637, 71641}, {71663, 71664}, {71670, 71674}, {27000, 27004},
    {27010, 27004}};

}  // namespace

void MyStage::ResetWorldMapPicks() {
    for (int& v : m_anWorldMapPick) v = -1;
    for (int& v : m_anWorldMapSelect) v = -1;
    g_WorldMap.ResetSelection();
}

// Section 2: Escape while dead opens and closes the revival windows.
bool MyStage::ProcessDeadEscapeKey(jObject_MyPlayer* player) {
    if (m_bChangingStage) return false;
    if (!player->m_bDead) {
        EscHide(70575);
        EscHide(71070);
        return false;
    }
    if (!EscKey(kEscKey)) return false;
    const int t = g_nTheme, s = g_nStage;
    if ((t == 102 && EscInRange(s, 1, 32)) || (t == 100 && EscInRange(s, 51, 76)) || EscInRange(t, 2001, 2099) ||
        g_MessageBoxDialog.IsVisible())
        return true;
    const bool reviveTheme = EscInRange(t, 1101, 1110) || EscInRange(t, 1121, 1131) || EscInRange(t, 2001, 2010);
    if (EscShown(70575)) {
        EscHide(70575);
        if (reviveTheme) EscHide(71070);
    } else {
        EscShow(70575);
        if (reviveTheme) EscShow(71070);
        EscHide(70576);
        if (IsTraGrMap()) EscHide(70575);
    }
    return true;
}

// Section 4: while the cash shop is open only the keys it lets through act.
bool MyStage::ProcessCashShopKeys(jObject_MyPlayer* player) {
    if (!m_bCashShopOpen || IsCashShopPassKey()) return false;
    if (!EscKeyDown(0xCB) && !EscKeyDown(0xCD)) player->m_fSpeed = 0.0f;
    if (!m_NpcKeyPlayer.bDefenceHold) m_KeyPlayer.nDefence = 0;
    if (!EscKey(kEscKey)) return true;
    if (g_MessageBoxDialog.IsVisible()) {
        const int kind = g_nMessageBoxKind;
        EscCloseBox();
        const CashShop* shop = m_pCashShop;
        if (kind != 31102 && shop && shop->m_LimitedEdition.CountSaleItems() > 0 && !shop->m_LimitedEdition.m_bEnded)
            EscShow(70138);
        return true;
    }
    if (EscShown(70138)) {
        EscHide(70138);
        EscResetMouseOver();
        return true;
    }
    for (int id : {70000, 70100}) {
        if (!EscShown(id)) continue;
        CGUIDialog* d = FindGameDialog(id);
        if (CGUIControl* list = d->FindControl(70002)) list->m_nState = 0;
        if (CGUIControl* check = d->FindControl(70003)) check->m_bVisible = false;
        d->SetVisible(false);
        EscResetMouseOver();
        return true;
    }
    if (CashShop* shop = m_pCashShop; shop && shop->m_Dialog.IsVisible()) {
        shop->m_Dialog.SetVisible(false);
        EscResetMouseOver();
    }
    return true;
}

// Section 8: the gamble game, the quizzes and the timed quest answer Escape with a question.
bool MyStage::ProcessGameBlockKeys(jObject_MyPlayer*) {
    if (IsGambleShown()) return true;
    if (EscKey(kEscKey)) {
        const bool dead = g_MyInfoState.m_nHP <= 0;
        // A quiz that does not hold the player asks before the player may leave its map, while
        // the player takes part in it or is dead: the OX quiz through its joined question
        // board, the KB quiz through its answer window.
        const auto quiz = [dead](bool onMap, bool held, bool takingPart, int state) {
            if (!onMap || held) return false;
            return (takingPart || dead) && state != 7;
        };
        const COXQuiz* ox = g_pOXQuiz;
        if (quiz(COXQuiz::IsQuizMap(), IsOXQuizHolding(), ox && ox->m_bJoined && ox->IsQuestionBoardVisible(),
                 ox ? ox->GetState() : 0)) {
            EscQuestion(1140006, 70465);
            return true;
        }
        if (quiz(IsKBQuizMap(), IsKBQuizHolding(), g_pKBQuiz && g_pKBQuiz->IsAnswerWindowShown(),
                 g_pKBQuiz ? g_pKBQuiz->GetState() : 0)) {
            EscQuestion(1032253, 71146);
            return true;
        }
        // Only a countdown that runs asks: the idle panel (state 1) lives from the preload on.
        if (g_pQuestRuntimePanel && g_pQuestRuntimePanel->IsRunning()) {
            EscQuestion(1140117, 49137);
            return true;
        }
    }
    // Actions 57 and 58 belong to that box while it is up.
    return g_MessageBoxDialog.IsVisible() && EscBoxSays(1140164) && (EscAction(57) || EscAction(58));
}

// The OX quiz holds the players in its hall by its lock; the KB quiz keeps no lock of its own,
// so it holds them from its first phase on.
bool MyStage::IsOXQuizHolding() { return g_pOXQuiz && g_pOXQuiz->m_Lock.Get() != 0; }
bool MyStage::IsKBQuizHolding() { return g_pKBQuiz && g_pKBQuiz->GetState() != 0; }

// Section 9: Escape proper.
bool MyStage::ProcessEscapeKey(jObject_MyPlayer* player) {
    if (!EscKey(kEscKey)) return false;
    return ProcessEscapeRules(*player);
}

bool MyStage::ProcessEscapeRules(jObject_MyPlayer& player) {
    if (m_chScreenMode >= 0) {
        m_chScreenMode = -1;
        return true;
    }
    if (IsTraGrMap()) {
        EscRedLine(1065264);
        return true;
    }
    if (g_nTheme == 100 && g_nStage == 42) {
        EscQuestion(1140117, 49142);
        return true;
    }
    if (g_MessageBoxDialog.IsVisible() && !m_bCashShopOpen) {
        g_MessageBoxDialog.RemoveControl(37065);
        CGUIDialog* chat = FindGameDialog(20000);
        if (chat)
            if (CGUIStatic* s = chat->GetStatic(22009)) s->SetText(u"");
        // The chat window keeps no first-tab switch of its filter; the filter goes back to 0.
        g_nChatTab = 0;
        SetChatTabChecks(7, 7, 0);
        if (chat)
            if (CGUIControl* list = chat->FindControl(20002)) list->m_bVisible = true;
        EscCloseBox();
        return true;
    }
    g_bEscUsed = 1;
    // Theme 0 and the preview go on with the window keys.
    if (g_nTheme == 0 || m_bPreviewMode) return false;
    if (m_pSprWorldMap && m_nWorldMapState == 2) {
        m_nWorldMapState = 3;
        ResetWorldMapPicks();
        return true;
    }
    if (m_pSprWorldMapTotal && m_nTotalMapState == 2) {
        m_nTotalMapState = 3;
        g_WorldMap.ResetSelection();
        return true;
    }
    if (m_bPopupObject) {
        m_bPopupObject = 0;
        m_pPopupObject.reset();
        return true;
    }
    if (m_bWebWindow || m_anWebIconPress[0] == 3 || m_anWebIconPress[1] == 3 || m_anWebIconPress[2] == 3 ||
        g_WebPageDialog.IsVisible()) {
        m_bWebWindow = 0;
        m_anWebIconPress[0] = m_anWebIconPress[1] = 0;
        g_WebPageDialog.SetVisible(false);
        if (m_hWebWindow) {
            CloseChildWeb();
            return true;
        }
    }
    if (m_bModalUi) {
        // The value held in the key configuration is committed back to its lists.
        if (g_KeyConfig.m_Picked.nAction >= 0) {
            g_KeyConfig.DropPicked();
            g_KeyConfig.m_Picked.nIndex = -1;
        }
        EscQuestion(160400, 37545);
        return true;
    }
    if (EscShown(29223)) {
        EscQuestion(810000, 29233);
        return true;
    }
    if (WeddingWindowShown() && MyWeddingValue() > 0) {
        g_SystemMsg.AddMsg(GetStringText(1041013), 255, 255, 255, 1000);
        return true;
    }
    if (g_TeamMatch.m_nPhase == 1 && CTeamMatch::IsMatchMap(1)) {
        EscQuestion(1010048, 37614);
        return true;
    }
    if (player.m_chCondition == 3) {
        EscQuestion(1020040, 37608);
        return true;
    }
    if (player.GetActivity(0) > 0) return EscQuestion(1120019, 37508), true;
    if (player.GetActivity(1) > 0) return EscQuestion(1120052, 37552), true;
    if (m_KeyPlayer.bVehicle == 1) return EscQuestion(1090064, 37624), true;
    if (m_abyLinkBytes[0] > 0 && m_abyLinkBytes[0] != 255 && m_abyLinkBytes[1] > 0 && m_abyLinkBytes[1] != 255 &&
        m_bLinkFlag)
        return EscQuestion(810000, 29215), true;
    // The guard flag is the defence the defence key holds.
    if (m_KeyPlayer.nDefence) return EscQuestion(1060055, 37687), true;
    if (g_bDialog71624Refresh)
        if (CGUIDialog* d = FindGameDialog(71624))
            for (int id : {71632, 71634})
                if (CGUIControl* c = d->FindControl(id); c && c->m_nType == GUI_CONTROL_LISTBOX)
                    static_cast<CGUIListBox*>(c)->RemoveAllItems();
    // The chat panel's reset would follow here; no chat panel of the client keeps anything for it.
    if (g_PvpLeague.m_abPanelFlag[0] || g_PvpLeague.m_abPanelFlag[1]) return true;
    // The chat keeps no scroll count of its own: its list scrolls itself, so nothing resets.

    const int closed = CloseTopmostWindow();
    if (closed < 0) return true;
    bool anyClosed = closed > 0;
    if (!anyClosed && EscShown(29100)) {
        FindGameDialog(29100)->m_bFocus = false;
        EscHide(29100);
        anyClosed = true;
    }
    for (int id : {17000, 17051})
        if (CGUIDialog* d = FindGameDialog(id)) d->m_bFocus = false;
    if (anyClosed) {
        if (m_bEmblemRelayout) {
            CGUIDialog* emblem = FindGameDialog(70173);
            CGUIControl* box = emblem ? emblem->FindControl(70174) : nullptr;
            if (!box || box->m_nState == 0) ++m_nQuickSlotRelayouts, m_bEmblemRelayout = 0;
        }
        return false;
    }
    // Nothing was open: the game menu with character select and quit; on the dungeon themes,
    // where both of those refuse, the reduced menu that leaves the map.
    CGUIDialog* menu = FindGameDialog(g_nTheme >= 1000 && g_nTheme <= 1999 ? 17051 : 17000);
    (void)player;
    if (!menu) return false;
    const bool show = !menu->IsVisible();
    menu->SetVisible(show);
    if (show) {
        menu->SetLocation(GetScreenWidth() / 2 - menu->m_width / 2, GetScreenHeight() / 2 - menu->m_height / 2 - 50);
        const int i = g_GUIManager.m_Dialogs.IndexOf(menu);
        if (i >= 0) {
            g_GUIManager.m_Dialogs.Remove(i);
            g_GUIManager.m_Dialogs.Add(menu);
        }
        menu->UpdateRects();
    }
    return false;
}

int MyStage::CloseTopmostWindow() {
    for (int i = g_GUIManager.m_Dialogs.GetSize() - 1; i >= 0; --i) {
        CGUIDialog* d = g_GUIManager.m_Dialogs[i];
        if (!d || !d->IsVisible() || EscPermanent(d->m_nID)) continue;
        if (!CleanUpClosedDialog(d->m_nID)) return -1;
        d->SetVisible(false);
        d->OnFocusOut();
        EscHide(70891);
        EscHide(800018);
        return 1;
    }
    return 0;
}

// The clean-up of a dialog Escape closes; false keeps it open (the call ends).
bool MyStage::CleanUpClosedDialog(int id) {
    const auto clearPendingSlot = [] {
        g_PendingUseItem.Reset();
    };
    for (const EscListRule& r : kEscListRules)
        if (r.dialog == id) EscClearListSelection(r.dialog, r.list);
    switch (id) {
        case 15000: {
            if (m_KeyGame.nShopState == 2) {
                EscClearEdit(15000, 15007);
                PKT_SHOP_CLOSE_REQ close;
                close.Init();
                g_FieldServer.Send(close.Data(), PKT_SHOP_CLOSE_REQ::kSize);
            } else {
                m_KeyGame.nShopState = 0;
                PKT_SHOP_LEAVE_REQ leave;
                leave.Init();
                g_FieldServer.Send(leave.Data(), PKT_SHOP_LEAVE_REQ::kSize);
            }
            clearPendingSlot();
            return true;
        }
        case 11000: EndInspectMode(), clearPendingSlot(); return true;
        case 50512: clearPendingSlot(); return true;
        case 33000: EscClearEdit(33000, 33002); return true;
        case 36000:
            m_nPickedPlayerId = -1;
            m_pPickedPlayer = nullptr;
            clearPendingSlot();
            return true;
        case 70385:
            if (m_bWarehouseLock) return false;
            EscClearSlots(70385, {70393, 70394, 70395, 70396});
            m_nPendingWarehouseIndex = -1;
            return true;
        case 50526: EscClearSlots(50526, {50527}); return true;
        case 71687:
            if (CGUIDialog* d = FindGameDialog(71687)) d->m_bFocus = false;
            EscClearSlots(71687, {71689, 71690, 71691, 71692, 71693});
            return true;
        case 12000: EscResetMouseOver(); return true;
        case 70000:
            if (CGUIDialog* d = FindGameDialog(70000)) {
                EscEmptyList(d, 70002);
                if (CGUICheckBox* box = d->GetCheckBox(70003)) box->SetChecked(false), box->m_bVisible = false;
            }
            return true;
        case 27006:
            EscClearListSelection(27006, 27008);
            EscHide(27000);
            for (int id : {27000, 27006}) {
                CGUIDialog* d = FindGameDialog(id);
                EscEmptyList(d, id == 27000 ? 27004 : 27008);
            }
            // As in the Escape rules, the chat has no scroll count to reset.
            return true;
        case 70455: return !(g_pOXQuiz && g_pOXQuiz->GetState() != 0 && g_pOXQuiz->GetState() != 10);
        case 71115: return !(g_pKBQuiz && g_pKBQuiz->GetState() != 0 && g_pKBQuiz->GetState() != 10);
        case 70826:
            if (g_pGembleSystem) g_pGembleSystem->Reset();
            return true;
        case 71642:
        case 71652: g_YutNori.Release(); return true;
        case 71542: EscQuestion(1043020, 70364); return false;
        case 10000: m_bShopFlag = 0, EndInspectMode(), EscResetMouseOver(); return true;
        case 16010: EscHide(40000); return true;
        case 40000:
            if (CGUIDialog* d = FindGameDialog(40000))
                if (CGUIControl* c = d->FindControl(16014)) c->m_bVisible = false;
            EscHide(16010);
            return true;
        case 70492:
        case 70496: return false;
        case 70521:
        case 70553:
        case 70556: g_SeanceAlbum.HandleMouse(id, 514, 0, 0); return false;
        case 17026: m_bEmblemRelayout = 1; return true;
        default: return true;
    }
}
