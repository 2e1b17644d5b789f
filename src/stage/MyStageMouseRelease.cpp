// The stage's left release: quick-slot key assignment, the guide book, the wedding whispers,
// the buff cancel, the key configuration's tabs, the windows, then the clicks on the world:
// quest and NPC clicks, Seance talk, the world-map panel, players and shop stalls.
#include <map>

#include "features/CTraGrEvent.h"
#include "features/CTutorial.h"
#include "features/CashShop.h"
#include "features/CWhisperOfMonster.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "features/CDivination.h"
#include "features/CWorldMap.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/MyInfoState.h"
#include "game/NpcSpeech.h"
#include "game/QUESTDATA.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIControl.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/device/jDib16.h"
#include "net/GameHeader.h"
#include "stage/MyStageMethods.h"
#include <cstring>
#include "media/input/CKeyConfig.h"
#include "media/misc/CSystemMsg.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "net/PacketSeq.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "objects/jObject_Seance.h"
#include "objects/jObject_SHOPNPC.h"
#include "protocol/COmokGame.h"
#include "protocol/ConsignmentShopMessages.h"
#include "protocol/PersonalShopMessages.h"
#include "scenes/MyCharSelect.h"
#include "stage/Encyclopedia.h"
#include "stage/MyStage.h"
#include "ui/ChatLine.h"
#include "stage/StageKeyLocks.h"
#include "stage/MyStageNpcState.h"
#include "tables/StringTbl.h"
#include "ui/CChatWindow.h"
#include "ui/GameLookups.h"
#include "ui/NpcDialog.h"
#include "ui/QuestList.h"
#include "world/NpcRegistry.h"
#include "world/ObjectCollision.h"
#include "world/jProject.h"
#include "core/ScreenSize.h"

using namespace stagemouse;

namespace {

// The sixth argument of the box is 1 for kind 29284, the board game question that
// ClickPlayerOrStall asks, and 0 for the other kinds. Position and the remaining arguments are the
// same for every box opened here.
void ReleaseBox(const std::u16string& text, int kind = 31102) {
    ShowMessageBox(text, kind, 1, 0, 0, kind == 29284 ? 1 : 0, 0, 8.0f, 53.0f, -1);
}
void ReleaseBox(int textId) { ReleaseBox(std::u16string(GetStringText(textId))); }

// A field request of its table size: the header, then the int fields from offset 12.
void SendIntRequest(uint16_t id, uint32_t size, bool counted, std::initializer_list<int32_t> fields) {
    // The record is zeroed, so bytes that no field covers go out as 0. The buffer bounds the call:
    // size may not exceed 32, and five ints (12 + 5 * 4 = 32) are the most that fit. The size must
    // also match the fields by hand, for example 20 for two ints and 12 for none.
    uint8_t r[32] = {};
    // Only a counted request carries the running packet sequence in its header; the others carry
    // 0. Of the requests sent through this helper here, 211 is the counted one.
    WriteGameHeader(r, kGameMagic, id, static_cast<uint16_t>(size), counted ? g_PacketSeq : 0);
    int offset = 12;
    for (int32_t v : fields) std::memcpy(r + offset, &v, 4), offset += 4;
    g_FieldServer.Send(r, static_cast<int>(size));
}

// Inventory tab 3 has an empty slot, or (with an item) a stack of it below 99.
bool Tab3HasRoom(int item) {
    // With item 0 only a completely empty slot counts as room. With an item, a stack of 98 still
    // counts and one of 99 does not. Slots that GetItem cannot read are skipped, and a tab of no
    // slots has no room.
    const int slots = GetInvenSlotCount(3);
    for (int s = 0; s < slots; ++s) {
        _ITEM_INFO info;
        if (!g_MyInfoState.GetItem(&info, 3, static_cast<unsigned>(s))) continue;
        if (info.nItemID == 0) return true;
        if (item && info.nItemID == item && info.sCount < 99) return true;
    }
    return false;
}

// Both ends of the id range are included, and ids without a control are passed over, so a range
// may have gaps.
void SetShown(CGUIDialog* d, int first, int last, bool shown) {
    for (int id = first; id <= last; ++id)
        if (CGUIControl* c = d->FindControl(id)) c->SetVisible(shown);
}

// The dialog shown and focused over the topmost one.
void FocusDialog(CGUIDialog* d) {
    d->SetVisible(true);
    // The focus leaves the previous topmost dialog before this one takes it. When this dialog is
    // itself the topmost, it must not be told that it lost the focus.
    if (CGUIDialog* top = g_GUIManager.Topmost(); top && top != d) top->OnFocusOut();
    d->m_bFocus = true;
}

void ReleaseFrameSize(jSprite* sprite, int frame, int* w, int* h) {
    // Without a sprite, frame or image, w and h keep the caller's values, so callers set them to 0
    // first and read 0 as no size.
    jSpriteFrame* f = sprite ? sprite->GetFrame(frame) : nullptr;
    if (f && f->m_pImage) *w = f->m_pImage->m_nWidth, *h = f->m_pImage->m_nHeight;
}

// The Seance's talk in the NPC dialog: its item's name, the script's answers or speech; the
// dialog shows when the script said something or added answers, else it goes.
void TalkToSeance(jObject_Seance* seance) {
    CNpcDialog& d = g_NpcDialog;
    if (g_ItemManager.FindItem6800000(seance->m_nKind))
        if (const char16_t* name = g_ItemManager.GetName(seance->m_nKind))
            if (CGUIStatic* s = d.GetStatic(49185)) s->SetText(name);
    // The controls and speech of the previous talk go before the script runs. The check on the
    // last control below relies on this: an answer left from an earlier talk would look like one
    // of this script.
    d.RemoveTempControls();
    d.SetSpeechText(u"");
    seance->m_strDialog.clear();
    // The reward record the dialog's slots show, with its chosen entry, starts empty, as for an
    // NPC's talk.
    ResetQuestReward();
    // The script leaves its result in two places, the speech in m_strDialog, which is why that was
    // cleared above, and the answers as controls added to the dialog.
    RunSeanceSayScript(g_pLuaState, seance);
    // Added controls come last, so looking at the last one is enough to learn whether the script
    // offered answers. Ids 40001 to 49499 count as answers.
    CGUIControl* last = d.GetLastControl();
    const bool answers = last && last->m_nID >= 40001 && last->m_nID <= 49499;
    if (!seance->m_strDialog.empty() || answers) {
        // The speech is cut to its first 511 characters. With answers but no speech the text stays
        // empty, as set above, and the dialog still opens.
        if (!seance->m_strDialog.empty()) d.SetSpeechText(seance->m_strDialog.substr(0, 511).c_str());
        FocusDialog(&d);
    } else if (d.IsVisible()) {
        // A script that gave nothing closes a dialog still open from an earlier talk, and the
        // focus is released before the dialog is hidden.
        CGUIDialog::ClearFocus();
        d.SetVisible(false);
    }
}

std::u16string stagemsgWithName(int textId, const char16_t* name) {
    return stagemsg::WithText(GetStringText(textId), name);
}

}  // namespace

// Puts the chat input into whisper mode for one partner. The stage's wedding buttons call it with
// the doll's name. The target, the mode and the active flag are set even when dialog 20000 is
// missing; only the label, list and focus steps need it. A null name leaves an empty target.
void MyStage::StartWhisper(const char16_t* name, bool hideList) {
    // The chat line whispers to the name: its partner and mode 3.
    g_szWhisperTarget = name ? name : u"";
    CGUIDialog* input = FindGameDialog(20000);
    // The part of the name that fits 76 pixels, at most 19 characters.
    if (input)
        if (CGUIStatic* s = input->GetStatic(22009)) s->SetText(g_szWhisperTarget.substr(0, 19).c_str());
    // The full name stays in g_szWhisperTarget; the cut to 19 characters affects the label alone.
    g_nChatMode = 3;
    SetChatTabChecks(7, 7, -1);
    if (input) {
        if (hideList)
            if (CGUIControl* list = input->FindControl(20008)) list->SetVisible(false);
        input->m_bFocus = true;
        if (CGUIIMEEditBox* edit = input->GetIMEEditBox(20001)) {
            // The dialog is marked as focused first, then the edit box inside it gets the focus,
            // so that typing goes to the whisper line at once.
            input->RequestFocus(edit);
            edit->OnFocusIn();
        }
    }
    m_bChatActive = 1;
}

// Works in two parts: a hit test that may change the page, then a layout pass that follows
// m_nPage. The second part runs even when no tab was hit, so positions and visibility are set
// again on each call while dialog 60000 exists.
void MyStage::ApplyKeyConfigTabs(intptr_t lp) {
    CGUIDialog* d = FindGameDialog(60000);
    if (!d) return;
    jSprite* back = d->m_pBackgroundSprite;
    int w = 0, h = 0;
    // Frame 4 of the background gives the size of one tab. If it is missing, w and h stay 0 and
    // the hit test is skipped, but the layout below still runs.
    if (back && back->GetFrameCount() > 4) ReleaseFrameSize(back, 4, &w, &h);
    if (w > 0 && h > 0) {
        // The cast to int16_t keeps the sign of each packed half, so a point left of or above the
        // origin stays negative: 0xFFFF becomes -1, not 65535.
        const int px = static_cast<int16_t>(lp & 0xFFFF), py = static_cast<int16_t>((lp >> 16) & 0xFFFF);
        for (int tab = 0; tab < 2; ++tab) {
            // The tabs stand side by side on top of the dialog, from m_y - h up to but not
            // including m_y. With m_x 100 and w 60, tab 0 covers x 113 to 172 and tab 1 covers 173
            // to 232.
            const int left = d->m_x + 13 + w * tab;
            if (px < left || px >= left + w || py < d->m_y - h || py >= d->m_y) continue;
            // Leaving the pad tab confirms the value held there (back to the pad's lists).
            if (g_KeyConfig.m_nPage == 2 && g_KeyConfig.m_Picked.nAction >= 0) {
                // This has to come before m_nPage changes below: tab is 0 or 1, so afterwards the
                // test for page 2 could no longer succeed and the value would stay held.
                g_KeyConfig.DropPicked();
                g_KeyConfig.m_Picked.nIndex = -1;
            }
            g_KeyConfig.m_nPage = tab;
            d->SetBackgroundFrame(tab);
            SetShown(d, 60083, 60151, tab == 0);
            SetShown(d, 60154, 60163, tab == 1);
            SetShown(d, 60174, 60185, false);
        }
    }
    // Page 2 shows ids 60075 to 60082 and 60069 to 60073 and hides the listed ranges; pages 0 and
    // 1 do the reverse. The four controls 60001 to 60004 serve both layouts and only move between
    // y 136 and y 260.
    const bool groups = g_KeyConfig.m_nPage == 2;
    for (int id = 60001; id <= 60004; ++id)
        if (CGUIControl* c = d->FindControl(id)) c->m_y = groups ? 136 : 260;
    SetShown(d, 60075, 60082, groups);
    for (auto [a, b] : {std::pair{60006, 60013}, {60021, 60028}, {60015, 60019}, {60039, 60045}, {60046, 60050},
                        {60052, 60056}, {60058, 60062}, {60063, 60066}, {60186, 60191}})
        SetShown(d, a, b, !groups);
    SetShown(d, 60069, 60073, groups);
    // The controls' m_y was written directly above, so the rectangles are recomputed once after
    // all moves.
    d->UpdateRects();
}

// Offers one left release to its possible takers in a fixed order: quick slot, feature overlays,
// wedding and buff buttons, key configuration, windows, and then the world. The early steps mostly
// act without consuming the release. From the windows on, passed records whether one took it, and
// the world is reached only if none did.
void MyStage::OnLButtonUp(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    if (IsMouseGated(false) || IsFlashPlaying()) return;
    m_bLButtonHeld = 0;
    // 3. A quick slot without a key opens the key configuration and nothing else.
    if (CGUIControl* over = g_pControlMouseOver; over && over->m_nID >= 19001 && over->m_nID <= 19018 &&
                                                  g_nTheme != 0 && !DialogShown(49218) && !DialogShown(70692) &&
                                                  !DialogShown(70712) && !DialogShown(70773) &&
                                                  !g_KeyConfig.m_abSlotKeyFlag[over->m_nID - 19001]) {
        // The slot's key flag is found at id - 19001, so control 19003 uses index 2. In lock mode
        // 1 a system line replaces the window, and the release ends here in both cases.
        if (g_nUiLockMode == 1)
            g_SystemMsg.AddMsg(GetStringText(1041004), 255, 175, 0, 1600);
        else
            g_KeyConfig.OpenWindow();
        return;
    }
    // Neither the guide book, the whisper icon nor the divination stops the release; the steps
    // below still see it.
    if (m_bGuideOpen && m_pGuideBook) m_pGuideBook->OnLButtonUp(wnd, msg, wp, lp, x, y);
    g_WhisperOfMonster.OnIconClick();
    if (CDivination::IsOpen()) {
        NoteMouse(kToFeature);
        g_Divination.OnLButtonUp(x, y);
    }
    // 6. The wedding whisper buttons, B then A.
    if (!m_bCashShopOpen && m_bWeddingShout) {
        // B and A are tested independently. If a release hit both buttons, A would win, because
        // its StartWhisper call comes later and overwrites the target.
        if (g_pWeddingDollB && HitsObject(g_pWeddingButtonB, x, y)) {
            m_bWeddingPress = 0;
            StartWhisper(g_pWeddingDollB->m_szName, true);
        }
        if (g_pWeddingDollA && HitsObject(g_pWeddingButtonA, x, y)) {
            m_bWeddingPress = 0;
            StartWhisper(g_pWeddingDollA->m_szName, false);
        }
    }
    // 7. The buff cancel.
    if (CGUIDialog* bar = FindGameDialog(18621); bar && bar->IsVisible() && m_nBuffCancelSlot > 0 &&
                                                 m_BuffCancelButton.pObject &&
                                                 HitsObject(reinterpret_cast<jObject*>(m_BuffCancelButton.pObject), x, y)) {
        // The pressed state is cleared only when the slot is found. Setting m_nBuffCancelSlot to 0
        // makes the test above fail until another slot is chosen, so one choice cancels one buff.
        if (CGUISlot* slot = bar->GetSlot(m_nBuffCancelSlot)) {
            CancelBuff(slot->m_nShownId);
            m_bBuffCancelPressed = 0;
            m_nBuffCancelSlot = 0;
        }
    }
    // 8. The key configuration's tabs, laid out again on every release.
    if (m_bModalUi) ApplyKeyConfigTabs(lp);
    // 9. The windows.
    bool passed = true;
    // A release taken by 31000 does not return at once: 49218 and the album are still offered it,
    // and only then does the method stop.
    if (GiveMouse(31000, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(49218, wnd, msg, wp, lp) || GiveMouseToAlbum(wnd, msg, wp, lp)) return;
    if (!passed) return;
    if (m_bCashShopOpen) {
        NoteMouse(kToCashShop);
        if (m_pCashShop) m_pCashShop->OnLButtonUp(wnd, msg, wp, lp);
    }
    if (GiveMouse(50501, wnd, msg, wp, lp)) passed = false;
    if (m_nWorldMapState == 2 && GiveMouse(31000, wnd, msg, wp, lp)) passed = false;
    // There is no break here. A window that takes the release clears passed, yet the windows after
    // it receive the same release too.
    for (int id : {33000, 70000, 70692, 70712, 70773, 15100, 60000, 29223, 71490})
        if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
    if (g_pVLKeeper)
        for (int id : {29249, 29262, 29287})
            if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
    if (GiveMouse(35400, wnd, msg, wp, lp)) passed = false;
    // The answer is left out of passed, so a release that 70135 takes can still reach the world.
    GiveMouse(70135, wnd, msg, wp, lp);
    for (int id : {29508, 29510, 29516})
        if (GiveMouse(id, wnd, msg, wp, lp)) passed = false;
    // GiveMouse stands first in the condition so that 71642 gets the release even when an earlier
    // window took it; with the operands swapped, the short circuit would skip it.
    if (GiveMouse(71642, wnd, msg, wp, lp) || !passed) return;
    // 10. The world, while both map panels are closed.
    if (m_nWorldMapState == 0 && m_nTotalMapState == 0) ClickWorld(wnd, msg, wp, lp, x, y);
    // 11. The world-map panel.
    if (m_pSprWorldMap && (m_nWorldMapState == 2 || m_nTotalMapState == 2)) ClickWorldMapPanel(x, y);
    // 12-15. Players with a sign, the board game's opponent, personal shops and stalls.
    ClickPlayerOrStall();
    // The icon's state is read once, before the match events run, so the note and the call below
    // agree. PassMouseToMatchEvents stands first in the condition, since it would not be called at
    // all behind a true traGr.
    const bool traGr = g_pTraGrEvent && g_pTraGrEvent->IsJoinIconShown();
    if (PassMouseToMatchEvents(msg) || traGr) NoteMouse(kToFeature);
    if (traGr) g_pTraGrEvent->HandleMouse(static_cast<int>(msg), x, y);
}

// The steps are separate tests on what the mouse hovers, not alternatives, so one click can run
// several, such as an NPC's request and then its dialogue. No step returns early, so RouteButtonUp
// at the end gets the release in every case.
void MyStage::ClickWorld(plat::win::Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp, int x, int y) {
    // 1. The quest tracker of the preview map's scripted player.
    if (m_nHoverPlayerId == 9898 && GetQuestEntry(748).state == 1) {
        int needed = 0;
        {
            // The inner block ends the dispatcher's life as soon as its result has been taken,
            // before the quest is read.
            LuaDispatcher call(g_pLuaState, "getkillMonsterCount", 1, 748);
            call.PopInt(needed);
        }
        const QUESTDATA& quest = GetQuestEntry(748);
        // The count is looked up with find, because a monster not yet killed may have no entry,
        // and that counts as 0. If the script asks for 5, a count of 4 brings the message box and
        // 5 sends the request.
        const auto it = quest.killMonster.find(1000101);
        const int have = it == quest.killMonster.end() ? 0 : it->second;
        if (have >= needed) {
            // Request 124 is built by hand because its fields differ in width: a 16-bit quest
            // number at offset 12 and a 32-bit -1 at 16. Bytes 14, 15 and 20 to 23 stay 0.
            uint8_t r[24] = {};
            WriteGameHeader(r, kGameMagic, 124, 24, g_PacketSeq);
            const int16_t quest748 = 748;
            const int32_t minusOne = -1;
            std::memcpy(r + 12, &quest748, 2);
            std::memcpy(r + 16, &minusOne, 4);
            g_FieldServer.SendReq124(r);
            if (FindPlayer(9898, 15) && g_pTutorial) g_pTutorial->m_nStep = 1;
        } else {
            ReleaseBox(1032012);
        }
    }
    // 2. The event-room guide.
    if (m_nHoverNpcKind == 4314022 && m_nEventRoomState == 7)
        if (CGUIDialog* d = FindGameDialog(12000); d && !d->IsVisible()) {
            FocusDialog(d);
            // Moving from state 7 to 8 makes the test above fail from now on, so a second click on
            // the guide does not repeat this step.
            m_nEventRoomState = 8;
            SetNpcBalloonText(GetStringText(1090016));
        }
    // 3. The quest NPCs' steps.
    static const std::pair<int, int> kQuestNpcSteps[] = {{4318001, 1}, {4300012, 2}, {4300011, 3}, {4300010, 4}};
    // These steps work only on channel index 0. Each NPC answers to one step: 4300012 sends
    // request 1012 with the value 2 while m_nQuestNpcStep is 2 and does nothing at any other step.
    if (g_MyCharSelect.GetChannelIndex() == 0)
        for (auto [npc, step] : kQuestNpcSteps)
            if (m_nHoverNpcKind == npc && m_nQuestNpcStep == step) {
                // Passing 0 demands an empty slot, as no particular item is named; a partly filled
                // stack is not enough.
                if (Tab3HasRoom(0))
                    SendIntRequest(1012, 16, false, {m_nQuestNpcStep});
                else
                    ReleaseBox(1016087);
            }
    // 4-5.
    if (m_nHoverNpcKind == 4300129) SendIntRequest(908, 20, false, {-1, 0});
    if (m_nHoverNpcKind == 4314037) {
        // Here an existing stack of item 8890092 below 99 is room enough, even when every slot is
        // occupied. The request has no fields, so its size is that of the header, 12.
        if (Tab3HasRoom(8890092))
            SendIntRequest(359, 12, false, {});
        else
            ReleaseBox(110021);
    }
    // 6. NPC dialogue.
    const bool talkWindows = DialogShown(40000) || DialogShown(37780) || DialogShown(37792) || DialogShown(37801);
    // A click opens the NPC dialogue only for a kind registered in g_mapNpcByKind, and not while
    // one of the talk windows, 800000 or 70385 is shown.
    if (m_nHoverNpcKind > 0 && !talkWindows && !DialogShown(800000) && !DialogShown(70385) &&
        g_mapNpcByKind.count(m_nHoverNpcKind))
        OpenNpcDialog(0);
    // 7. Seance talk.
    if (m_nHoverSeanceId > 0 && !talkWindows && g_nTheme != 101) {
        // The refusals come first and each shows its own red line: special mode 2, then a dead
        // player. Without a project or a Seance object the click does nothing.
        if (g_nSpecialMode == 2) {
            g_SystemMsg.AddMsg(GetStringText(1061059), 255, 0, 0, 1000);
        } else if (m_pMyPlayer && m_pMyPlayer->m_bDead > 0) {
            g_SystemMsg.AddMsg(GetStringText(1022017), 255, 0, 0, 1000);
        } else if (jObject_Seance* seance = g_pProject ? g_pProject->m_Seances.Get(0) : nullptr) {
            TalkToSeance(seance);
        }
    }
    RouteButtonUp(wnd, msg, wp, lp, x, y);
}

// The caller ensures that at least one map panel is in state 2, the state in which it accepts
// clicks. A switch gives 3 to the panel being left and 5 to the one taking its place. The two
// button areas are tested before the map, and each returns, so a release there never selects
// anything on the map beneath.
void MyStage::ClickWorldMapPanel(int x, int y) {
    int w = 0, h = 0;
    ReleaseFrameSize(m_pSprWorldMap, 2, &w, &h);
    // The panel is centred on the screen, and dx and dy count from its top left corner. With a
    // screen of 1024 by 768 and a frame of 800 by 600 the corner is at 112, 84, so a release at
    // 650, 100 gives 538, 16 and lies in the first button.
    const int dx = x - (GetScreenWidth() / 2 - w / 2), dy = y - (GetScreenHeight() / 2 - h / 2);
    auto closePicks = [&] { m_nMapButtonA = 0, m_anWorldMapPick[0] = m_anWorldMapPick[1] = m_anWorldMapPick[2] = -1; };
    if (dx >= 528 && dx <= 548 && dy >= 9 && dy <= 29) {
        // The button must already be in state 2; otherwise the release on its area is swallowed.
        if (m_nMapButtonA != 2) return;
        if (m_nWorldMapState == 2) {
            m_nWorldMapState = 3;
            closePicks();
            g_WorldMap.ResetSelection();
        } else if (m_nTotalMapState == 2) {
            m_nTotalMapState = 3;
            closePicks();
        }
        return;
    }
    if (dx >= 444 && dx <= 508 && dy >= 0 && dy <= 18) {
        // The second button leads from the world map to the total map. While the total map is the
        // open one, a release only resets the button's state.
        if (m_nMapButtonB != 2) return;
        m_nMapButtonB = 0;
        if (m_nWorldMapState == 2) {
            m_nWorldMapState = 3;
            m_nMapButtonA = 0;
            g_WorldMap.ResetSelection();
            m_nTotalMapState = 5;
        }
        return;
    }
    if (m_nWorldMapState == 2) {
        g_WorldMap.Select();
    } else if (m_nTotalMapState == 2 && m_nTotalMapHover > 0) {
        // The hovered region of the total map opens the world map on that region. The hover value
        // is copied to m_nRegionView before it is cleared; in the other order the view would get
        // 0.
        m_nTotalMapState = 3;
        m_nMapButtonA = 0;
        m_nWorldMapState = 5;
        g_WorldMap.m_nRegionView = m_nTotalMapHover;
        m_nTotalMapHover = 0;
    }
}

// Acts on the hover ids found earlier: a player's sign or booth, then a personal shop, then a
// stall. Player slot i and m_aPlayerRecords[i] belong together, so the index found in one is used
// in the other.
void MyStage::ClickPlayerOrStall() {
    jProject* project = g_pProject;
    if (m_nHoverPlayerId >= 0 && project) {
        for (int i = 0; i < 250; ++i) {
            jObject_Player* p = project->GetPlayer(i);
            const PlayerRecordValues& pm = m_aPlayerRecords[i];
            if (p && p->m_bActive && pm.abSignPair[0] > 0 && pm.abSignPair[1] == 1 && p->m_nServerId == m_nHoverPlayerId) {
                // The box receives only a text and a kind, so the player it asks about has to be
                // kept separately, before it opens. The booth branch does the same with
                // m_nOpponentId.
                g_nSelectedPlayerId = p->m_nServerId;
                ReleaseBox(stagemsgWithName(1030001, p->m_szName), 29218);
                break;
            }
        }
        if (g_pVLKeeper)
            for (int i = 0; i < 250; ++i) {
                jObject_Player* p = project->GetPlayer(i);
                if (p && m_aPlayerRecords[i].nBoothSign == 201 && p->m_nServerId == m_nHoverPlayerId) {
                    g_pVLKeeper->m_nOpponentId = p->m_nServerId;
                    ReleaseBox(stagemsgWithName(1030002, p->m_szName), 29284);
                    break;
                }
            }
        // 14. A personal shop.
        m_nPickedPlayerId = m_nHoverPlayerId2;
        m_pPickedPlayer = nullptr;
        int slot = -1;
        if (m_nPickedPlayerId >= 0)
            for (int i = 0; i < 250; ++i)
                if (jObject_Player* p = project->GetPlayer(i); p && p->m_bActive && p->m_nServerId == m_nPickedPlayerId) {
                    m_pPickedPlayer = p, slot = i;
                    break;
                }
        // An id with no active player behind it is reset to -1, so that the picked id and the
        // picked pointer are either both set or both empty.
        if (!m_pPickedPlayer) m_nPickedPlayerId = -1;
        // The kind is a signed byte: a player without a shop keeps -2 (activity 0 less 2).
        if (slot >= 0 && static_cast<int8_t>(m_aPlayerRecords[slot].byShopTitleKind) > 0) {
            if (CGUIDialog* d = FindGameDialog(36000); d && d->IsVisible()) d->SetVisible(false);
            // Own business comes before a visit: shop state 1 or 2, or an own shop in state 1 or
            // 3, brings a message and no request. Window 36000 has been hidden by then in any
            // case.
            const int shopState = m_KeyGame.nShopState;
            if (shopState == 1) {
                ReleaseBox(1040023);
            } else if (shopState == 2) {
                ReleaseBox(1040049);
            } else if (g_nOwnShopState == 1 || g_nOwnShopState == 3) {
                ReleaseBox(1040023);
            } else {
                // The shop the server's contents answer (432) is shown only for the owner asked for.
                g_nPShopViewedOwner = -1;
                // Both owner values are set before the request leaves, so the answer is compared
                // with the newest question and an earlier shop no longer counts as viewed.
                g_nPShopAskedOwner = m_nPickedPlayerId;
                SendIntRequest(211, 16, true, {m_nPickedPlayerId});
            }
        }
    }
    // 15. A shop stall.
    if (m_nHoverShopOwnerId >= 0) {
        m_nPickedShopOwnerId = m_nHoverShopOwnerId;
        // The pointer is cleared before the search, so an owner without an active stall leaves it
        // null and the block below is skipped.
        m_pPickedShop = nullptr;
        // The stall slots are the world's 40 shop objects that the placing message (428) stands
        // up: the owner's index, shown while it stands, its shop mode 2 once its sale runs.
        for (int i = 0; i < jProject::kShopNPCs; ++i)
            if (const jObject_SHOPNPC* s = project->m_ShopNPCs.Get(i);
                s && s->m_bActive && s->m_nServerId == m_nPickedShopOwnerId) {
                m_pPickedShop = s;
                break;
            }
        if (m_pPickedShop && m_pPickedShop->m_bShow) {
            // The tests run from the player's own side to the stall's: one's own stall, then one's
            // own shop business, then the stall's mode. Only a stall of another owner in mode 2 is
            // asked for its contents.
            if (m_pPickedShop->m_nServerId == g_nMyPlayerIndex) {
                g_SystemMsg.AddMsg(GetStringText(1040018), 200, 0, 0, 1600);
            } else if (g_nOwnShopState == 1 || g_nOwnShopState == 3 || m_KeyGame.nShopState > 0) {
                g_nPShopViewedOwner = -1;
                g_SystemMsg.AddMsg(GetStringText(1040023), 200, 0, 0, 1600);
            } else if (m_pPickedShop->m_nTitleMode == 2) {
                // Unlike the personal shop above, the owner counts as viewed as soon as request
                // 431 is sent. The refusals for own shop business and for another mode set the
                // value back to -1.
                g_nPShopViewedOwner = m_nPickedShopOwnerId;
                SendIntRequest(431, 16, false, {m_nPickedShopOwnerId});
            } else {
                g_nPShopViewedOwner = -1;
                ReleaseBox(1040044);
            }
        }
    }
}
