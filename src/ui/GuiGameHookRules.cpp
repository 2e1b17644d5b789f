// The game's answers to the toolkit's hooks (gui/GuiGameHooks.h).
#include "ui/GuiGameRules.h"

#include "features/CDivination.h"
#include "features/CashShop.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/CVLMSoulPanel.h"
#include "features/CSeanceAlbum.h"
#include "core/MapNumbers.h"
#include "game/EmoticonKeyTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/GuiGameHooks.h"
#include "platform/WinCodes.h"
#include "scenes/Scenes.h"
#include "objects/StartupObjects.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_Player.h"
#include "core/ScreenSize.h"
#include "stage/StageHudValues.h"
#include "stage/MyStage.h"
#include "platform/Crt.h"
#include "ui/CChatWindow.h"
#include "ui/CGUIListBoxMCol.h"
#include "ui/CGUIListBoxSCol.h"
#include "ui/CGUIListControl.h"
#include "ui/GameLookups.h"
#include "ui/StaticRender.h"
#include "ui/StaticMouse.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUIScrollBar.h"
#include "ui/InventoryHooks.h"
#include "ui/handlers/quests/QuestTreeFill.h"
#include "ui/SlotMouse.h"
#include "ui/SlotRender.h"

using namespace plat;

namespace {
// The login scene submits on Enter from the key and character messages.
bool LoginEnter(uint32_t msg, uintptr_t wp) {
    // Enter counts as handled in scene 1 even when nothing is submitted, as while the OTP dialog
    // is visible or a request is pending. One press can arrive as both messages, so the checks run
    // for each of them.
    if (g_nScene.load() != 1) return false;
    if (wp != 13 || (msg != WM_KEYDOWN && msg != WM_CHAR)) return false;
    if (!g_MyLogin.m_bOTPDialogVisible && !g_MyLogin.IsOTPPending() && !g_MyLogin.m_bLoginRequestPending)
        g_MyLogin.SubmitLogin();
    return true;
}
// The name list of the emoticon key settings beside edit box 14800.
CGUIListBoxMCol* EmoticonNames(CGUIDialog* d) {
    // The lookup asks for the multi-column list type, which is what the cast relies on.
    return d ? static_cast<CGUIListBoxMCol*>(d->GetControl(14701, GUI_CONTROL_LISTBOX_MCOL)) : nullptr;
}
}  // namespace

// Fills the toolkit's hook table with functions and lambdas that capture nothing. Each lambda
// reads the game's globals when it is called, not when it is registered, so windows and objects
// may be created, replaced or removed later; that is why many of them test for null first.
void RegisterGuiGameHooks() {
    GuiGameHooks& h = g_GuiGameHooks;
    h.inputTaken = [] { return CDivination::IsOpen(); };
    h.offerBuffCancel = [](int iconId, int x, int y) { g_MyStage.ShowBuffCancelButton(iconId, x, y); };
    // Both flags have to be set before the alert shows.
    h.minimapAlert = [] { return g_MyStage.m_bMinimapAlert && g_MyStage.m_bMinimapAlert2; };
    h.drawSoulPanelOverlay = [] {
        // Looked up again on each draw, so the overlay follows window 18029 when it moves and is
        // left out when the window is not found.
        if (const CGUIDialog* d = FindGameDialog(18029)) g_VLMSoulPanel.RenderPanel(d->m_x, d->m_y);
    };
    h.drawAppearancePreview = [](int x, int y) {
        jObject_Player* preview = g_pAppearancePreview;
        if (!preview) return;
        const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
        // Set before every draw, as the figure is drawn at its own position; the view rectangle
        // spans the whole screen rather than the dialog.
        preview->SetPos(x, y);
        preview->DrawCharacter(view, 0xFFFFFFFFu, 1.0f, 0);
    };
    h.albumOpen = [] { return g_SeanceAlbum.IsOpen(); };
    // The result is dropped here, while albumButtonMouse passes the result of the same handler
    // back.
    h.albumMouse = [](int id, uint32_t msg, uintptr_t wp, intptr_t lp) { g_SeanceAlbum.HandleMouse(id, msg, wp, lp); };
    h.soulPanelMouse = [](int id, uint32_t msg, uintptr_t wp, intptr_t lp) {
        g_VLMSoulPanel.HandleMouse(id, msg, wp, lp);
    };
    h.dialogKey = LoginEnter;
    h.dialogMouseUpkeep = InventoryListUpkeep;
    h.dialogMouseRestore = InventoryListRestore;
    h.pressOutsideControls = HandlePressOutsideControls;
    h.drawLimitedSaleSlots = [] {
        if (CashShop* shop = GetCashShop()) shop->m_LimitedEdition.DrawEmptyRows();
    };
    h.chatFadeStep = CChatWindow::FadeStep;
    // Without a chat window the alpha goes back unchanged.
    h.chatFilterFade = [](int id, int alpha) { return g_pChatWindow ? g_pChatWindow->FadeFilterBox(id, alpha) : alpha; };
    h.chatListPageSize = [] {
        CGUIListBox* log = CChatWindow::Log();
        // A missing log reports a page of 0 lines.
        return log ? log->GetScrollBar()->GetPageSize() : 0;
    };
    // The chat window's lost press resets two values of the chat input that no Part names, so
    // nothing is reset here.
    h.cashShopTakesKeyboard = [] {
        CashShop* shop = GetCashShop();
        return shop && shop->m_nWindowState == 2;
    };
    h.chatInputRefused = [] {
        return IsWhisperOfMonsterLobby(g_nTheme, g_nStage) || IsWhisperOfMonsterField(g_nTheme, g_nStage);
    };
    h.chatLineLeft = [] {
        g_MyStage.m_bChatActive = 0;
        g_MyStage.m_bChatArmed = 0;
    };
    h.emoticonTextFree = [](const char16_t* text) { return g_EmoticonKeyTable.IsTextFree(text); };
    h.emoticonNameFree = [](CGUIDialog* d, const char16_t* text) {
        auto* names = EmoticonNames(d);
        // With no name list to compare against, the name counts as free.
        return names ? names->IsNameFree(text) : 1;
    };
    // The typed text is the emote's shortcut: the name beside it stays the emote's own.
    h.storeEmoticonShortcut = [](CGUIDialog* d, int x, int y, const char16_t* shortcut) {
        auto* names = EmoticonNames(d);
        // The scroll position is the first visible row and each row is 42 high: position 3 and y
        // 160 give 3 + 92 / 42 = row 5.
        const int row = (names ? names->m_ScrollBar.GetTrackPos() : 0) + (y - 68) / 42;
        // Columns are 152 wide from x 57, so 57 to 208 is column 0 and 209 to 360 is column 1.
        const int column = (x - 57) / 152;
        EmoticonPairRow* r = names ? names->GetNameItem(row) : nullptr;
        // A missing list or row, or a column outside the pair, stores nothing. The index check
        // must stay ahead of the copy, which writes into szShortcut at that column.
        if (r && column >= 0 && column <= 1) plat::WcsCopy(r->szShortcut[column], 32, shortcut);
    };
    h.scrollBarReleased = DeselectMinimapLists;
    // The toolkit gets the same count the inventory lookups use, so both agree on which cells are
    // open.
    h.invenSlotCount = GetInvenSlotCount;
    h.scrollBar70000Drawn = [](CGUIDialog* d) {
        auto* list = static_cast<CGUIListBoxSCol*>(d->GetControl(70001, GUI_CONTROL_LISTBOX_SCOL));
        // Only row 0 is published as the hover target, and only while the mouse is over the list;
        // otherwise g_HoverInfo is left as it was.
        if (list && list->m_bMouseOver && list->GetItem(0)) {
            g_HoverInfo.Set(24, 0, list->GetItem(0)->nID);
            g_HoverInfo.nItemID = list->GetItem(0)->nID;
        }
    };
    // Adds up the stacks of one tab over the number of slots the caller gives, unlike
    // CountItemInInventory, which covers pages 1 to 5 and works out the slot counts itself.
    h.heldItemCount = [](int itemId, int tab, int slots) {
        int held = 0;
        for (int s = 0; s < slots; ++s) {
            _ITEM_INFO item;
            g_MyInfoState.GetItem(&item, tab, s);
            if (item.nItemID == itemId) held += item.sCount;
        }
        return held;
    };
    h.localCharacterName = CChatWindow::LocalCharacterName;
    h.beginWhisper = [](const char16_t* name) { CChatWindow::BeginWhisper(name); };
    h.pickChatName = [](const char16_t* line) { g_MyStage.PickChatName(line); };
    h.insertQuestWindowNode = InsertQuestWindowNode;
    h.insertTableQuestNode = InsertTableQuestNode;
    // Answers false while there is no local player.
    h.localPlayerRiding = [] { return g_pMyPlayer && g_pMyPlayer->m_bRiding; };
    h.stageAmbience = [] { return g_nStageAmbience; };
    h.albumButtonMouse = [](int id, uint32_t msg, uintptr_t wp, intptr_t lp) {
        return g_SeanceAlbum.HandleMouse(id, msg, wp, lp);
    };
    h.drawStatic = DrawGameStatic;
    // Statics: hover targets, equipment places, button-like statics, benefit rows, the wheel.
    h.staticMouse = StaticMouse;
    // Slots: the drawing by id; the mouse of the quick slots, the toggled icons, the key
    // bindings and the small slot groups.
    h.drawSlot = DrawGameSlot;
    h.slotMouse = SlotMouse;
}
