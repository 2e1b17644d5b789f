// The keys that open windows, drive the chat and answer the message box. A window key clicks
// its menu-bar button as the mouse would, so that the window logic stays with the dialogs'
// event handler.
#include <cmath>

#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "features/CPvpLeague.h"
#include "features/CTraGrEvent.h"
#include "features/CDivination.h"
#include "features/CTutorial.h"
#include "features/CWhisperOfMonster.h"
#include "features/GroupItems.h"
#include "features/CSeanceAlbum.h"
#include "features/CTeamMatch.h"
#include "game/MyInfoState.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/CIMEInput.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/input/CKeyConfig.h"
#include "media/input/cInputLayer.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/CUdpClient.h"
#include "net/PacketRecords.h"
#include "net/UdpPeerMessages.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "platform/Clock.h"
#include "protocol/CGembleSystem.h"
#include "protocol/ItemCooldownList.h"
#include "ui/InvenGridState.h"
#include "stage/MyStageCountdowns.h"
#include "ui/CChatWindow.h"
#include "stage/MyStage.h"
#include "game/EmoticonKeyTable.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStageLeave.h"
#include "stage/RewardChoice.h"
#include "ui/events/PreparedRequest.h"
#include "stage/MyStagePortalState.h"
#include "tables/StringTbl.h"
#include "ui/GameChecks.h"
#include "ui/GuiUtilities.h"
#include "ui/InterfaceHelpers.h"
#include "ui/events/WarpAnswers.h"
#include "world/jProject.h"

extern uint8_t g_bEscUsed;

namespace {

// These are keyboard scan codes for WinKey and WinKeyDown. WinAction takes numbers from a separate
// range of configurable actions, so WinKey(0x39) and WinAction(57) test different things although
// the numbers are equal.
constexpr int kWinEnter = 0x1C, kWinPadEnter = 0x9C, kWinCtrl = 0x1D, kWinTab = 0x0F;

// Without an input layer the three key tests answer false, so the handlers below run as if nothing
// were pressed.
bool WinKey(int key) { return g_pInputLayer && g_pInputLayer->IsKeyPressed(key); }
bool WinKeyDown(int key) { return g_pInputLayer && g_pInputLayer->IsKeyDown(key); }
bool WinAction(int action) { return g_pInputLayer && g_pInputLayer->IsActionPressed(action); }
// A missing dialog counts as hidden. A true answer therefore also means that the dialog exists,
// and later code relies on this when it uses FindGameDialog(id) without a null test.
bool WinShown(int id) {
    CGUIDialog* d = FindGameDialog(id);
    return d && d->IsVisible();
}
void WinQuestion(int text, int kind) { ShowMessageBox(GetStringText(text), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1); }
void WinLine(int text, int r, int g, int b, int life) { g_SystemMsg.AddMsg(GetStringText(text), r, g, b, life); }
// The flags are cleared through the pointer before it is dropped; afterwards the control could no
// longer be reached from here and would stay marked as hovered.
void WinResetMouseOver() {
    if (g_pControlMouseOver) g_pControlMouseOver->m_bMouseOver = false, g_pControlMouseOver->m_bHasFocus = false;
    g_pControlMouseOver = nullptr;
}
bool WinEditFocused() { return g_bEditFocus && g_pControlFocus; }
// A click of control id of dialog dialog, as the mouse gives it.
void WinClick(int dialog, int id) {
    // A missing dialog or control makes the click do nothing. The function does not test whether
    // the dialog is visible, so callers that care must ask WinShown first.
    CGUIDialog* d = FindGameDialog(dialog);
    if (!d) return;
    if (CGUIControl* c = d->FindControl(id)) d->SendEvent(257, true, c);
}
// Compares the displayed text with a string table entry, because several messages share one box
// kind and the kind alone cannot tell them apart. A missing control, table string or text gives
// false before a string is built from it.
bool WinBoxSays(int text) {
    CGUIStatic* s = g_MessageBoxDialog.GetStatic(kMessageBoxTextId);
    const char16_t* want = GetStringText(text);
    return s && want && s->GetText() && std::u16string(s->GetText()) == want;
}
bool WinBoxHolds(int id) { return g_MessageBoxDialog.FindControl(id) != nullptr; }
// Focus is released while the box's controls still exist, and the temporary controls go last. Code
// that needs the box's text or hovered control must run before this call.
void WinCloseBox() {
    CGUIDialog::ClearFocus();
    g_MessageBoxDialog.SetVisible(false);
    g_MessageBoxDialog.RemoveTempControls();
}
void WinFocusEdit(int dialog, int id) {
    CGUIDialog* d = FindGameDialog(dialog);
    if (!d) return;
    if (CGUIControl* c = d->FindControl(id)) {
        d->RequestFocus(c);
        c->OnFocusIn();
    }
}

}  // namespace

void MyStage::ClickMenuBarButton(int id) {
    // The flag is set before the click so that the dialog event handler already sees 1 while it
    // runs. It is not cleared here, even when the button is missing.
    m_bKeyWindow = 1;
    WinClick(29100, id);
}

// Section 1: video capture, the team match's leave question and the two chat windows.
bool MyStage::ProcessCaptureAndChatKeys(jObject_MyPlayer*) {
    const bool escape = WinKey(0x01), enter = WinKey(kWinEnter);
    if (WinKey(0x46)) ToggleMovieCapture();
    // During phase 1 of a match, a pass without Enter ends here with true, so the Ctrl keys below
    // are not reached. The first Escape opens the leave question; with the question up, Enter
    // leaves the match and Escape only closes the box.
    if (CTeamMatch::IsMatchMap(1) && g_TeamMatch.m_nPhase == 1) {
        const bool asked = g_MessageBoxDialog.IsVisible() && g_MessageBoxDialog.GetStatic(kMessageBoxTextId) &&
                           GetStringText(1010049) &&
                           std::u16string(g_MessageBoxDialog.GetStatic(kMessageBoxTextId)->GetText()) ==
                               GetStringText(1010049);
        if (asked) {
            if (enter) {
                g_TeamMatch.LeaveMatch(-1, -1);
                WinCloseBox();
            } else if (escape) {
                WinCloseBox();
            }
            // Enter goes on to the Ctrl section even after it has confirmed the leave; without
            // Ctrl held, the function then returns false.
            if (!enter) return true;
        } else {
            if (escape) {
                WinQuestion(1010049, 31102);
                return true;
            }
            if (!enter) return true;
        }
    }
    // From here on the keys count only together with a held Ctrl.
    if (!WinKeyDown(kWinCtrl)) return false;
    CGUIDialog* side = FindGameDialog(71542);
    CGUIDialog* minimap = FindGameDialog(28000);
    CGUIControl* button = minimap ? minimap->FindControl(71504) : nullptr;
    if (WinKey(0x02) && side && button) {
        // The side window and its minimap button stand in for each other: hiding one shows the
        // other. The pair is switched only when exactly one is visible; if both or neither are,
        // this key changes nothing.
        if (side->IsVisible() && !button->m_bVisible) {
            side->SetVisible(false);
            button->m_bVisible = true;
            m_bSideWindowMinimised = 1;
            return true;
        }
        if (!side->IsVisible() && button->m_bVisible) {
            side->SetVisible(true);
            WinFocusEdit(71542, 71548);
            side->UpdateRects();
            m_bSideWindowMinimised = m_bSideWindowFlag = 0;
            button->m_bVisible = false;
            return true;
        }
    }
    // With the side window already open, this key only gives its control 71548 the focus again. It
    // needs no minimap button, unlike the key above.
    if (WinKey(0x03) && side && side->IsVisible()) {
        WinFocusEdit(71542, 71548);
        side->UpdateRects();
        return true;
    }
    return false;
}

// Section 5: the WhisperOfMonster maps take some keys for themselves.
bool MyStage::ProcessWhisperOfMonsterKeys(jObject_MyPlayer* player) {
    CWhisperOfMonster& wom = g_WhisperOfMonster;
    // In phase 3 on a field map these keys are used up here, and true is returned even when no
    // skill or request goes out. In other phases action 13 reaches the refusal list below.
    if (IsWhisperOfMonsterField(g_nTheme, g_nStage) && wom.m_nPhase == 3 && (WinAction(13) || WinKey(0x38))) {
        // Side 1 uses its own skill; sides 3 and 4 ask for the guardian while it is ready.
        if (wom.IsMonsterPlayer()) {
            wom.UseMonsterSkill();
        } else if (!wom.IsMonsterTeam() && !wom.m_bGuardianActive && wom.m_dwGuardianStart == 0 && player &&
                   player->m_bActive) {
            // The position is sent rounded to one decimal: 123.456 becomes 1234.56, rounds to 1235
            // and is sent as 123.5.
            wom.SendGuardianRequest(std::round(player->GetX() * 10.0) / 10.0, std::round(player->GetY() * 10.0) / 10.0);
        }
        return true;
    }
    if (!IsWhisperOfMonsterLobby(g_nTheme, g_nStage) && !IsWhisperOfMonsterField(g_nTheme, g_nStage)) return false;
    // Action numbers, not scan codes. Actions left out, such as 2, 42 and the emoticon actions
    // 32-38, pass through to the later sections; a new window action must be added here if these
    // maps are to refuse it.
    static constexpr int kRefused[] = {0,  1,  3,  4,  5,  6,  8,  12, 13, 39, 40, 41, 43, 44, 45, 46, 47,
                                       48, 49, 50, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65};
    bool refused = WinKey(kWinEnter);
    for (int a : kRefused) refused = refused || WinAction(a);
    if (!refused) return false;
    // A refused key also drops the hover mark, and the true result reports the key as taken.
    WinResetMouseOver();
    return true;
}

// Section 7: the view mode (the developer F10 and Insert keys run first).
bool MyStage::ProcessViewModeKeys(jObject_MyPlayer*) {
    if (ProcessDeveloperSection7()) return true;
    // Steps 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 gives 0. A focused edit box keeps the key
    // as text. The function still returns false after a step.
    if ((WinAction(39) || WinKey(0x37)) && !WinEditFocused()) m_nViewMode = (m_nViewMode + 1) % 3;
    return false;
}

// Section 10: F1, the emoticons, the world map and the window keys.
bool MyStage::ProcessWindowKeys(jObject_MyPlayer* player) { return ProcessLateWindowKeys(*player); }

// The checks run from the most to the least restrictive: wedding, emoticons, world map, text
// entry, then the window keys. ProcessWindowKeys dereferences its pointer to call this, so it
// needs a non-null player.
bool MyStage::ProcessLateWindowKeys(jObject_MyPlayer&) {
    const bool enter = WinKey(kWinEnter);
    if (g_nTheme != 0) {
        // While the wedding window is up, only a pass with Enter gets further; the next test does
        // the same for two wedding values on stage 3 of theme 101.
        if (WeddingWindowShown() && !enter) return true;
        if (g_nTheme == 101 && g_nStage == 3 && (MyWeddingValue() == 1 || MyWeddingValue() == 2) && !enter)
            return true;
        if (WinAction(42) && !WinEditFocused()) {
            if (IsTraGrMap())
                WinLine(1065264, 255, 0, 0, 1600);
            else
                WinQuestion(1010002, 31102);
            return true;
        }
        if (!WinEditFocused()) {
            // Index 0 is action 32 and index 6 is action 38. The loop does not stop at the first
            // hit, but the cooldown set after a send keeps a second key in the same pass from
            // sending too.
            for (int i = 0; i < 7; ++i) {
                if (!WinAction(32 + i)) continue;
                // F2-F8 send the emoticons of the seven quick emoticon keys.
                const int value = g_EmoticonKeyTable.m_anQuickKey[i];
                // A value of zero or less marks a quick key with no emoticon. The cooldown must
                // have dropped below 1 before another one is sent.
                if (value > 0 && m_nEmoticonCooldown < 1) {
                    PKT_UDP_EMOTICON_CHAT r;
                    r.Init();
                    r.Set<int32_t>(12, g_nMyPlayerIndex);
                    r.Set<int32_t>(16, value);
                    g_UdpClient.SendEmoticonChat(&r);
                    m_nEmoticonCooldown = 120;
                }
            }
        }
    }
    if (ProcessDeveloperSection10()) return true;
    if (WinAction(44)) {
        if (IsTraGrMap()) {
            WinLine(1065264, 255, 0, 0, 1600);
            return true;
        }
        // After the offer is opened, control goes on to the map and window keys; only the refusal
        // above returns. The question must be shown before the amount box is looked up, since the
        // lookup is made in the message box dialog.
        if (!IsLeagueArenaMap(g_nTheme, g_nStage) && !g_bEditFocus && g_pGembleSystem && !IsGambleShown()) {
            WinQuestion(1043034, 37620);
            // The offer's amount box starts empty with the cursor at its end.
            if (CGUIIMEEditBox* amount = g_MessageBoxDialog.GetIMEEditBox(37065)) {
                amount->SetText(u"");
                // Text still being composed in the input method is dropped, so that it cannot end
                // up in the box just emptied.
                g_IMEInput.CancelComposition();
                amount->MsgProc(256, 35, 0);
            }
        }
    }
    // The world map.
    if (WinAction(41) && !m_bChatActive && !WinEditFocused()) {
        if (g_pTutorial) {
            g_SystemMsg.AddGMMsg(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
            return true;
        }
        // The key acts only on settled states: 0 opens the map and 2 moves it to 3. In states 1
        // and 3 a press is ignored, so a change under way is not disturbed. The total map below
        // likewise reacts only in state 2.
        if (m_pSprWorldMap && m_nTotalMapState == 0) {
            if (m_nWorldMapState == 0)
                OpenWorldMap();
            else if (m_nWorldMapState == 2)
                m_nWorldMapState = 3, ResetWorldMapPicks();
        } else if (m_pSprWorldMapTotal && m_nTotalMapState == 2) {
            m_nTotalMapState = 3;
        }
    }
    // Tested after the map key, so the press that moves the map from 2 to 3 also stops here and
    // cannot trigger a window key. Accounts of grade 1 and above keep their window keys while the
    // map is up.
    if (m_nWorldMapState != 0 && g_nAccountGrade < 1) return true;
    // A letter typed into a focused edit box (the open chat line among them) is text, not a
    // window key: "die" opened the D window, which took the focus, and the rest of the line
    // went to more hot keys.
    if (WinEditFocused() || m_bChatActive) return false;
    // Runs after the text check, so typed characters use no items, but before the dialog checks,
    // so the item keys still work while those dialogs are shown.
    ProcessGroupItemKeys();
    if (WinShown(33000) || WinShown(15100) || WinShown(15200)) return false;
    if (WinShown(28000)) {
        if (WinKey(0x4A)) WinClick(28000, 28002);
        if (WinKey(0x4E)) WinClick(28000, 28001);
    }
    if (g_SeanceAlbum.IsOpen()) return true;
    // The gamble window blocks only this first chain; the second chain further down still runs.
    // Within a chain the first matching action wins.
    if (!IsGambleShown()) {
        // Action 57 steps by -1 and 58 by +1. Pet 0 is changed only if it is active and belongs to
        // the local player. In theme 102 the test fails and the rest of the chain is tried.
        if ((WinAction(57) || WinAction(58)) && g_nTheme != 102) {
            // The local pet steps its behaviour mode down or up.
            if (jObject_PET* pet = g_pProject ? g_pProject->GetPet(0) : nullptr; pet && pet->m_bActive && pet->m_pOwner == m_pMyPlayer)
                pet->CycleMode(WinAction(57) ? -1 : 1);
        } else if (WinAction(56) && WinShown(18400)) {
            // Done by hand because ClickMenuBarButton clicks only in dialog 29100, while this
            // button sits in dialog 18400.
            m_bKeyWindow = 1;
            WinClick(18400, 18401);
        } else if (WinAction(0)) {
            ClickMenuBarButton(29101);
            WinResetMouseOver();
        } else if (WinAction(1) && !CDivination::IsOpen()) {
            // A non-zero block shows a notice instead of opening the window. On the open path, a
            // pending item use is dropped after the click.
            if (g_nInventoryBlock == 0) {
                ClickMenuBarButton(29102);
                g_PendingUseItem.Reset();
            } else {
                WinQuestion(1060013, 31102);
            }
        } else if (WinAction(4)) {
            ClickMenuBarButton(29103);
            WinResetMouseOver();
        } else if (WinAction(5)) {
            ClickMenuBarButton(29104);
        } else if (WinAction(7)) {
            ClickMenuBarButton(29107);
        } else if (WinAction(46)) {
            ClickMenuBarButton(29128);
        } else if (WinAction(6) || WinAction(62)) {
            if (WinShown(15000))
                WinQuestion(1074431, 31102);
            else
                ClickMenuBarButton(WinAction(6) ? 29108 : 29112);
        } else if (WinAction(65)) {
            if (IsTraGrMap())
                WinLine(1065264, 255, 0, 0, 1600);
            else
                ClickMenuBarButton(29124);
        } else if (WinAction(3)) {
            ClickMenuBarButton(15336);
        }
    }
    // Either of these keys ends the pass before the second chain, though the first chain has
    // already run.
    if (WinKey(0x57) || WinKey(0x44)) return false;
    // This chain is independent of the first, so one pass can carry out an action from each.
    if (WinAction(50) && !g_MessageBoxDialog.IsVisible()) {
        ClickMenuBarButton(29105);
    } else if (WinAction(8)) {
        ClickMenuBarButton(29106);
    } else if (WinAction(61)) {
        ClickMenuBarButton(29111);
    } else if (WinAction(2) && g_nTheme != 0 && !IsLeagueArenaMap(g_nTheme, g_nStage)) {
        if (CGUIDialog* minimap = FindGameDialog(28000)) {
            const bool show = !minimap->IsVisible();
            minimap->SetVisible(show);
            if (show) {
                // A minimap that has just been shown is moved to the end of the dialog list. The
                // index test keeps Remove from being called with -1.
                const int i = g_GUIManager.m_Dialogs.IndexOf(minimap);
                if (i >= 0) g_GUIManager.m_Dialogs.Remove(i), g_GUIManager.m_Dialogs.Add(minimap);
            }
            // Dialog 16011 hangs below the minimap with the right edges aligned. With a minimap at
            // x 600, width 200, and a lower dialog 150 wide, x becomes 650. Its y is the minimap's
            // bottom edge when shown and 0 when hidden.
            if (CGUIDialog* below = FindGameDialog(16011); below && below->IsVisible())
                below->SetLocation(minimap->m_x + minimap->m_width - below->m_width,
                                   show ? minimap->m_y + minimap->m_height : 0);
        }
    } else if (WinAction(40) && !g_MessageBoxDialog.IsVisible()) {
        if (g_pTutorial) {
            g_SystemMsg.AddGMMsg(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
            return true;
        }
        g_KeyConfig.OpenWindow();
    } else if (WinAction(49)) {
        m_bKeyWindow = 1;
        WinClick(71300, 71308);
    } else if (WinAction(45)) {
        ClickMenuBarButton(29104);
    } else if (WinAction(48)) {
        ShowDialog71300(1, 1);
    } else if (WinAction(47)) {
        // A visible dialog is switched directly with second argument 1. A hidden one first gets
        // the menu button's click, then the same call with 0.
        if (WinShown(71300)) {
            ShowDialog71300(2, 1);
        } else {
            ClickMenuBarButton(29104);
            ShowDialog71300(2, 0);
        }
    } else if (WinKey(0x26) && g_nAccountGrade > 2) {
        StepCursorMode();
    } else if (WinKey(0x14) && WinShown(24000)) {
        FindGameDialog(24000)->UpdateRects();
    }
    return false;
}

void MyStage::ProcessGroupItemKeys() {
    if (!g_bGroupItemMode) return;
    int n = -1;
    // Action 51 gives n = 0 and 55 gives n = 4. If several are pressed in one pass, the highest
    // wins.
    for (int a = 51; a <= 55; ++a)
        if (WinAction(a)) n = a - 51;
    if (n < 0) return;
    // The n-th entry not owned by the local character.
    int seen = -1;
    GroupItemEntry* entry = nullptr;
    for (GroupItemEntry& e : g_aGroupItem) {
        // The local character's entries take no place in the count. With owners 7, 9, 12 and local
        // index 7, n = 1 picks the entry of owner 12. Entries with owner 0 do take a place and are
        // turned away only after the search.
        if (e.nOwner == g_nMyPlayerIndex) continue;
        if (++seen == n) {
            entry = &e;
            break;
        }
    }
    if (!entry || entry->nOwner == 0 || entry->nIndex < 0) return;
    // The entry's page (1-5) and index come from the server: outside the inventory they name no item.
    const bool inInventory = entry->nPage >= 1 && entry->nPage <= MyInfoState::kInvenPages &&
                             entry->nIndex < MyInfoState::kInvenSlots;
    const int itemId = inInventory ? g_MyInfoState.m_aInven[entry->nPage - 1][entry->nIndex].nItemID : 0;
    if (itemId >= 8800001 && itemId <= 8840101) {
        const int time = GetItemCooldownTime(itemId), group = GetItemCooldownGroup(itemId);
        // Groups 1-10 map to array places 0-9. A non-zero start means that the group is still
        // cooling down, and the key is dropped without a request. Items without a time or a valid
        // group skip this local check.
        if (time > 0 && group > 0 && group <= 10) {
            if (g_adwCooldownStart[group - 1] != 0) return;
            g_adwCooldownStart[group - 1] = plat::clock::Ms();
            g_anCooldownLength[group - 1] = time;
        }
    }
    if (g_MyInfoState.m_nGroupValue < 1 || entry->nCount < 1) {
        WinLine(1074286, 255, 255, 255, 1000);
        return;
    }
    // Owner, page and index are sent as the entry holds them, with the page still counted from 1.
    // The entry's count is not lowered here.
    PKT_GROUP_ITEM_USE r;
    r.Init();
    r.Set<int32_t>(12, entry->nOwner);
    r.Set<int32_t>(16, entry->nPage);
    r.Set<int32_t>(20, entry->nIndex);
    g_FieldServer.Send(r.Data(), PKT_GROUP_ITEM_USE::kSize);
}

// Section 11: the arrows' small closings, Enter on the message box and the chat, and Tab.
bool MyStage::ProcessEnterAndTabKeys(jObject_MyPlayer* player) {
    // An arrow press closes dialog 24211 first and marks Escape as used. The wedding check then
    // returns before dialog 29521 is closed.
    if (WinKey(0xC8) || WinKey(0xD0) || WinKey(0xCB) || WinKey(0xCD)) {
        if (WinShown(24211)) FindGameDialog(24211)->SetVisible(false), g_bEscUsed = 1;
        if (WeddingWindowShown() && (MyWeddingValue() == 1 || MyWeddingValue() == 2)) return true;
        if (WinShown(29521)) FindGameDialog(29521)->SetVisible(false);
    }
    if (WinKey(kWinEnter) && WinShown(29521)) FindGameDialog(29521)->SetVisible(false);
    // When the Enter handler reports the key as taken, the Tab handling is skipped for this pass.
    // The player is dereferenced here, so it must not be null.
    if ((WinKey(kWinEnter) || WinKey(kWinPadEnter)) && ProcessEnterKeys(*player)) return true;
    ProcessTabKeys();
    return false;
}

bool MyStage::ProcessEnterKeys(jObject_MyPlayer& player) {
    // Read once at the start. Each branch below that closes the box returns at once, so the value
    // holds for the later tests.
    const bool box = g_MessageBoxDialog.IsVisible();
    // Kind 31102 is the plain notice that WinQuestion mostly shows; Enter dismisses it unless the
    // chat is active. The exchange text must be checked before the box closes, and the limit of 12
    // keeps the starting value 255 from being used as an index.
    if (box && g_nMessageBoxKind == 31102 && !m_bChatActive) {
        // The exchange's question gives the current entry's slots back.
        // (The entry is the trade's cell filled last, 255 before the first.)
        if (const int entry = g_MyInfoState.m_byField152; WinBoxSays(1016015) && WinShown(25000) && entry < 12)
            g_MyInfoState.m_aswSlotPairA[entry].Init();
        // The hovered control may be one of the box's own, so its flags are reset before the box
        // removes its temporary controls.
        WinResetMouseOver();
        WinCloseBox();
        return true;
    }
    if (box && (g_nMessageBoxKind == 37703 || g_nMessageBoxKind == 37570)) {
        // The kind is copied before the box closes, because the reward choice is still made from
        // it afterwards.
        const int kind = g_nMessageBoxKind;
        WinResetMouseOver();
        WinCloseBox();
        // A box of reward items needs room for seven more in the inventory.
        SendRewardRequest(ChosenRewardItem(kind, m_pCashShop), g_PreparedRequest.abRecord);
        return true;
    }
    if (box && g_nMessageBoxKind == 37523 && !m_bChatActive) {
        // A player who is dead or in a control state gets no message: Enter is taken and the
        // question stays open. A mounted player gets a notice instead of the warp.
        if (player.m_nControlState > 0 || player.m_bDead) return true;
        if (player.m_chCondition) {
            WinLine(1100089, 255, 0, 0, 500);
            return true;
        }
        if (m_KeyPlayer.bMounted) {
            WinQuestion(1020007, 31102);
            return true;
        }
        WinCloseBox();
        WarpToRestMap(*this, player);
        return true;
    }
    if (WinShown(15100) && FindGameDialog(15100)->FindControl(15101)) {
        WinClick(15100, 15101);
        return true;
    }
    bool skipBox = false;
    // Opening the chat takes two presses. With both flags 0, the first sets m_bChatArmed; the
    // second brings the chat forward, focuses its edit box and sets m_bChatActive. A moving player
    // gets only a notice, and neither flag changes.
    if (!WinShown(33000) && !WinShown(15100) && !WinShown(15200) && !WinShown(40000) && g_nTheme != 0 && m_pMyPlayer &&
        !box) {
        if (player.m_fSpeed > 0.0f) {
            WinLine(1043012, 255, 50, 50, 1000);
        } else if (!WinEditFocused() && !m_bChatActive) {
            // The first Enter arms the chat line, the next one gives it the focus.
            if (m_bChatArmed) {
                CChatWindow::BringToFront();
                WinFocusEdit(20000, 20001);
                m_bChatActive = 1;
            } else {
                m_bChatArmed = 1;
            }
        } else if (m_bChatArmed) {
            skipBox = true;
        } else {
            m_bChatArmed = 1;
        }
    }
    if (skipBox) return false;
    if (box && g_nMessageBoxKind == 11037) {
        WinClick(kMessageBoxDialogId, 11038);
        m_bChatActive = 0;
    } else if (box) {
        // These boxes are told apart by the button they hold, not by their kind. Button 37034 is
        // preferred over 15222; a box with neither does not react to Enter here.
        if (WinBoxHolds(37034))
            g_MessageBoxDialog.SendEvent(257, true, g_MessageBoxDialog.FindControl(37034));
        else if (WinBoxHolds(15222))
            g_MessageBoxDialog.SendEvent(257, true, g_MessageBoxDialog.FindControl(15222));
    }
    return false;
}

void MyStage::CycleChatFilter() {
    // The order is 0, 2, 1, 4, 5, 6 and back to 0. Value 1 reaches 4 through the default branch,
    // as does 3, which the cycle itself never selects.
    switch (g_nChatTab) {
        case 0: g_nChatTab = 2; break;
        case 2: g_nChatTab = 1; break;
        case 4: g_nChatTab = 5; break;
        case 5: g_nChatTab = 6; break;
        case 6: g_nChatTab = 0; break;
        default: g_nChatTab = 4; break;
    }
    // The filter bar shows the new row's boxes; the log is hidden while they change.
    CGUIDialog* chat = FindGameDialog(20000);
    CGUIControl* log = chat ? chat->FindControl(20002) : nullptr;
    if (log) log->m_bVisible = false;
    SetChatTabChecks(7, 7, g_nChatTab);
    if (log) log->m_bVisible = true;
    // The history is replayed after the new tab's checks are set, so that the log is rebuilt under
    // the new filter.
    if (g_pChatWindow) g_pChatWindow->ReplayHistory();
}

void MyStage::ProcessTabKeys() {
    // Dialog 70593 takes Tab for itself. While it is shown, action 43 is ignored too, so the chat
    // filter stays as it is.
    if (WinKey(kWinTab) && WinShown(70593)) {
        HandleDialog70593Tab();
        return;
    }
    if (!WinAction(43) || WinShown(70593)) return;
    if (IsLeagueArenaMap(g_nTheme, g_nStage)) return;
    CycleChatFilter();
    // The focus moves between the paired edit boxes of the open dialogs.
    static constexpr int kPairs[][3] = {{24201, 24204, 24205}, {71300, 71345, 71346}, {70100, 70120, 70121},
                                        {15100, 15105, 15106}};
    // Each row holds a dialog and its two edit boxes. With focus on 24204 in dialog 24201 a press
    // moves it to 24205, and the next press moves it back. Focus on any other control stays where
    // it is.
    for (const auto& p : kPairs) {
        CGUIDialog* d = FindGameDialog(p[0]);
        if (!d || !d->IsVisible() || !g_pControlFocus) continue;
        if (g_pControlFocus->m_nID == p[1])
            WinFocusEdit(p[0], p[2]);
        else if (g_pControlFocus->m_nID == p[2])
            WinFocusEdit(p[0], p[1]);
    }
    if (g_nChatTab != 3)
        if (CGUIDialog* chat = FindGameDialog(20000))
            if (CGUIStatic* s = chat->GetStatic(22009)) s->SetText(u"");
}
