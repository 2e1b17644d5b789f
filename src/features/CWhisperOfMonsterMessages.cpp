// The event's server messages 1016-1020, 1023, 1025 and 1026 and its three requests.
#include "features/CWhisperOfMonster.h"

#include <cstring>
#include <string>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/ItemRef.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "core/TextUtil.h"
#include "core/TrafficRecord.h"
#include "gui/CGUIManager.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "media/PackLookup.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject.h"
#include "objects/jObject_Effect.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/ByteReader.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/CGUIListControl.h"
#include "ui/GuiUtilities.h"
#include "ui/InterfaceHelpers.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// OnStateMsg looks up this panel and this button when phase 1 opens with sub-state 0, and passes
// the button event 257. If either lookup fails, the opening direction still starts.
constexpr int kQuestListPanel = 16053, kQuestListButton = 16055;

// Each message handler below tests this before anything else and drops its record when there is no
// map, so the rest of a handler can use g_pProject and its map without testing again.
bool HasCurrentMap() { return g_pProject && g_pProject->GetMap(); }

// A 20-byte name of the client code page as wide text: the conversion never reads past the
// 20 bytes, terminated or not.
std::u16string NameAt(const uint8_t* r, int size, int offset) {
    // The buffer is one byte longer than the field and starts zeroed, so a name that fills all 20
    // bytes still ends in a terminator.
    char narrow[CWhisperOfMonster::kNameBytes + 1] = {};
    // A field that does not lie wholly inside the record is not copied even in part. For offset 28
    // the record must hold at least 48 bytes, otherwise the name stays empty.
    if (offset >= 0 && offset + CWhisperOfMonster::kNameBytes <= size)
        std::memcpy(narrow, r + offset, CWhisperOfMonster::kNameBytes);
    char16_t wide[CWhisperOfMonster::kNameBytes + 1] = {};
    AnsiToWide(wide, narrow, g_nCodePage, CWhisperOfMonster::kNameBytes + 1);
    return wide;
}

// The target must have room for 21 characters, because all of them are cleared first. The clearing
// removes the rest of a longer earlier name and leaves the terminator, and a name beyond 20
// characters is cut.
void WhisperOfMonsterMessagesCopyName(char16_t* out, const std::u16string& name) {
    std::memset(out, 0, (CWhisperOfMonster::kNameBytes + 1) * sizeof(char16_t));
    for (size_t i = 0; i < name.size() && i < CWhisperOfMonster::kNameBytes; ++i) out[i] = name[i];
}

// Finds another player by server id. Inactive slots are skipped even if their id matches, and null
// means not found, which callers must test.
jObject_Player* RemotePlayer(int32_t id) {
    if (!g_pProject) return nullptr;
    for (int i = 0; i < CWhisperOfMonster::kRemoteSlots && i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == id) return p;
    return nullptr;
}

// Gives action 2 to the first guardian effect in the list and stops there. The list itself is not
// changed, and null entries are passed over.
void EndGuardianEffect(std::vector<jObject_Effect*>& effects) {
    for (jObject_Effect* e : effects)
        if (e && e->m_nKind == CWhisperOfMonster::kGuardianEffect) {
            e->SetAction(2);
            return;
        }
}

// Decides whether an effect's sound is played. Only the yes or no of GetScreenPos counts and the
// coordinates are dropped. Null gives false, so a caller may pass a new effect unchecked and use
// it after a true result.
bool InView(jObject* o) {
    if (!o || !HasCurrentMap()) return false;
    int x = 0, y = 0;
    return o->GetScreenPos(g_pProject->GetMap()->GetViewRect(), &x, &y);
}

// Indexed by the answer code in OnJoinAnswerMsg: code 1 picks 1100131 and code 15 picks 1064052.
// Entry 0 is a filler, since code 0 returns before the lookup. Codes 8, 9, 10 and 13 share one
// text.
constexpr int kJoinTexts[16] = {0,       1100131, 1065011, 1065081, 1065086, 1074251, 1020037, 1050011,
                                1010197, 1010197, 1010197, 1100073, 1022038, 1010197, 1020054, 1064052};

}  // namespace

// Common opening step for phase 1 with sub-state 0 and phase 2 with sub-state 1. It only sets the
// starting values, 255 for the alpha and 120 for the countdown, and works without a start object.
void CWhisperOfMonster::StartDirection() {
    m_nDirectionAlpha = 255;
    if (m_pStartObj) m_pStartObj->m_bShow = true;
    m_nCountdown = 120;
    m_bCountdownRunning = 1;
    PlayEffectSound(537, u"sound/ETC/WhisperOfMonsterLogo.wav");
}

// Stores the phase and sub-state, then runs the step that belongs to the pair. A pair without a
// branch, such as phase 2 with sub-state 0, only updates the stored values. The old state is not
// compared, so a repeated message runs its step again.
void CWhisperOfMonster::OnStateMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    m_nPhase = vd::ValueAt<uint8_t>(r, size, 12);
    m_nSubState = vd::ValueAt<uint8_t>(r, size, 16);
    const int phase = m_nPhase, sub = m_nSubState;
    if (phase == 1 && sub == 0) {
        if (CGUIDialog* d = FindGameDialog(kQuestListPanel))
            if (CGUIControl* c = d->FindControl(kQuestListButton)) d->SendEvent(257, true, c);
        StartDirection();
    } else if (phase == 1 && sub == 1) {
        if (m_ExplanationDialog.IsVisible()) m_ExplanationDialog.SetVisible(false);
        StartGuide(3, 9);
    } else if (phase == 2 && sub == 1) {
        HideQuestPanels(true);
        StartDirection();
    } else if (phase == 2 && sub == 2) {
        // A player on side 1 keeps their own camera. For the others, including when there is no
        // own player yet, the camera goes to the active remote player with form 6 on side 1.
        if (!g_pMyPlayer || g_pMyPlayer->m_byWomSide != 1) {
            float cx = 0, cy = 0;
            for (int i = 0; i < kRemoteSlots && i < jProject::kPlayers; ++i) {
                jObject_Player* p = g_pProject->GetPlayer(i);
                if (!p || !p->m_bActive || p->m_byWomForm != 6 || p->m_byWomSide != 1) continue;
                // The absolute map position is read in coordinate mode 2.
                p->m_nCoordMode = 2;
                // Subtracting half the screen puts the player in the middle: a player at 2000,
                // 1500 on a 1024 by 768 screen gives a camera position of 1488, 1116.
                cx = static_cast<float>(p->GetX()) - GetScreenWidth() / 2;
                cy = static_cast<float>(p->GetY()) - GetScreenHeight() / 2;
                // The mode must go back to 1 before the loop is left, as mode 2 was set only for
                // the two reads above.
                p->m_nCoordMode = 1;
                break;
            }
            g_pProject->GetMap()->SetCameraPos(cx, cy);
            m_bCameraFollow = 1;
        }
        m_nCountdown = 400;
        m_bCountdownRunning = 1;
        g_MyStage.PlayStageBGM(g_nTheme, g_nStage);
    } else if (phase == 3) {
        // Runs for every phase 3 message, whatever its sub-state.
        StartTrafficRecord(u"WhisperOfMonster");
        if (sub == 2) {
            m_nCountdown = 400;
            m_bCountdownRunning = 1;
            // Lowers the remaining battle time to the countdown but never raises it: 650 becomes
            // 400, while 300 stays 300.
            if (m_nBattleSeconds > 400) m_nBattleSeconds = 400;
        } else if (sub == 3) {
            m_nSubState3Timer = 800;
            StartGuide(4, 10);
        }
    } else if (phase == 4) {
        switch (sub) {
        case 0: StartGuide(1, 4); break;
        case 1: StartGuide(2, 6); break;
        case 2:
            m_nDirectionAlpha = 255;
            if (m_pEndObj) m_pEndObj->m_bShow = true;
            break;
        case 4:
            HideQuestPanels(false);
            break;
        case 5:
            // The windows are closed through their hide methods, so no acknowledgement goes out
            // here, unlike when the player presses button 70669 or 70677.
            if (m_ResultDialog.IsVisible()) HideResultWindow();
            if (m_HostResultDialog.IsVisible()) HideHostResultWindow();
            if (g_MessageBoxDialog.IsVisible())
                if (CGUIControl* c = g_MessageBoxDialog.FindControl(31003)) g_MessageBoxDialog.SendEvent(257, true, c);
            g_SystemMsg.AddMsg(GetStringText(1065003), 0, 255, 0, 1600);
            break;
        default: break;
        }
    }
}

void CWhisperOfMonster::OnFinalScoreMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    // The copy length is held between 0 and kFinalScoreLength, so a long record cannot overrun the
    // array and a negative size copies nothing. The copy comes before the comparison because the
    // two score getters are not given the record.
    std::memcpy(m_abFinalScore, r, size < kFinalScoreLength ? (size > 0 ? size : 0) : kFinalScoreLength);
    // Equal scores take the else branch and play sound 539.
    if (FinalScoreA() < FinalScoreB())
        PlayEffectSound(540, u"sound/ETC/WhisperOfMonster_VlmWin.wav");
    else
        PlayEffectSound(539, u"sound/ETC/WhisperOfMonster_TaehwaWin.wav");
}

void CWhisperOfMonster::OnBonusScoreMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    // Uses the same two-sided limit as the final score copy, here with kBonusLength.
    std::memcpy(m_abBonus, r, size < kBonusLength ? (size > 0 ? size : 0) : kBonusLength);
    m_nBonusSteps = 80;
    PlayEffectSound(543, u"sound/ETC/WhisperOfMonsterBonusScore.wav");
}

void CWhisperOfMonster::OnRankingMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    std::memcpy(m_abRanking, r, size < kRankingLength ? (size > 0 ? size : 0) : kRankingLength);
    // Each ranking record sets the battle time afresh, so the limit of 400 applied in phase 3
    // lasts only until the next one arrives.
    m_nBattleSeconds = vd::ValueAt<int32_t>(r, size, 136);
}

// Kind 1 fills the host result window from a single entry. Any other kind searches a list of
// entries for the player's own name and uses the ordinary result window. The three values at 16,
// 20 and 24 are read for both.
void CWhisperOfMonster::OnResultMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    const uint8_t kind = vd::ValueAt<uint8_t>(r, size, 12);
    // Entries start at byte 28, each with a 20-byte name followed by a 32-bit score. The score of
    // the first entry is therefore at byte 48.
    constexpr int kEntries = 28;
    if (kind == 1) {
        m_nOwnRank = 1;
        WhisperOfMonsterMessagesCopyName(m_szOwnName, NameAt(r, size, kEntries));
        m_nOwnScore = vd::ValueAt<int32_t>(r, size, kEntries + kNameBytes);
    } else {
        if (auto* list = static_cast<CGUIListControl*>(m_ResultDialog.GetControl(70676, GUI_CONTROL_LISTCONTROL)))
            list->RemoveAllItems();
        // Without an own player there is no name to look for, and the loop does not run at all.
        const char16_t* mine = g_pMyPlayer ? g_pMyPlayer->m_szName.c_str() : nullptr;
        for (int i = 0; i < kResultEntries && mine; ++i) {
            const int at = kEntries + kEntryBytes * i;
            // An entry must fit completely in the record, so a cut-off last entry ends the search.
            if (at + kEntryBytes > size) break;
            const std::u16string name = NameAt(r, size, at);
            // Names are compared without regard to case. The rank is the position counted from 1,
            // so a match at index 2 gives rank 3. The loop does not stop at a match, so a later
            // entry with the same name would replace it.
            if (plat::WcsIcmp(name.c_str(), mine) != 0) continue;
            m_nOwnRank = i + 1;
            WhisperOfMonsterMessagesCopyName(m_szOwnName, name);
            m_nOwnScore = vd::ValueAt<int32_t>(r, size, at + kNameBytes);
        }
    }
    m_nResultValue1 = vd::ValueAt<int32_t>(r, size, 16);
    m_nResultValue2 = vd::ValueAt<int32_t>(r, size, 20);
    m_sResultValue3 = vd::ValueAt<int16_t>(r, size, 24);
    CGUIDialog& d = kind == 1 ? m_HostResultDialog : m_ResultDialog;
    // The check box is hidden every time a result window is shown.
    if (CGUIControl* check = d.FindControl(kind == 1 ? 70672 : 70674)) check->SetVisible(false);
    d.CenterOnScreen(0, 0);
    d.UpdateRects();
    d.SetVisible(true);
}

// Code 0 accepts the entry: the held item is reset, the quest panels and the top dialog are closed
// and the lobby time is taken from byte 16. Other codes lead to a message box with the reason.
void CWhisperOfMonster::OnJoinAnswerMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    const uint8_t code = vd::ValueAt<uint8_t>(r, size, 12);
    if (code == 0) {
        g_HeldItem.Reset();
        if (IsQuestPanelShown()) HideQuestPanels(true);
        CloseTopDialog();
        m_nLobbySeconds = vd::ValueAt<int32_t>(r, size, 16);
        return;
    }
    // Codes from 16 up lie outside the table and give an empty text. A null text is replaced as
    // well, because a u16string cannot be built from a null pointer.
    const char16_t* text = code < 16 ? GetStringText(kJoinTexts[code]) : u"";
    ShowMessageBox(std::u16string(text ? text : u""), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// State 0 reports a failure, shown only to account grades 1 to 3. State 1 starts the guardian
// effect on the caster, and state 2 ends it and starts a countdown of 200 on both caster and
// partner.
void CWhisperOfMonster::OnGuardianMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    const int32_t caster = vd::ValueAt<int32_t>(r, size, 12), partner = vd::ValueAt<int32_t>(r, size, 16);
    const uint8_t state = vd::ValueAt<uint8_t>(r, size, 20);
    if (state == 0) {
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
            g_SystemMsg.AddMsg(u"[GM]ServerAck Fail!", 255, 255, 255, 1000);
        return;
    }
    jObject_MyPlayer* me = g_pMyPlayer;
    // The own player is handled apart from the others, since only this branch sets the guardian
    // fields of the event itself and plays the sound without a position.
    if (caster == g_nMyPlayerIndex && me && me->m_bActive) {
        if (state == 1) {
            m_bGuardianActive = 1;
            m_nGuardianStep = 0;
            m_dwGuardianStart = plat::clock::TickMs();
            if (m_pGuardianObj) m_pGuardianObj->SetLoop(false);
            me->m_byWomFlag = 1;
            jObject_Effect* e = AddMyPlayerEffect(me, GetEffectSprite(kGuardianEffect), GetEffectMotion(kGuardianEffect),
                                                  kGuardianEffect, 0);
            if (InView(e)) PlayEffectSound(541, u"sound/ETC/WhisperOfMonsterSuho.wav");
        } else if (state == 2) {
            m_bGuardianActive = 0;
            me->SetCountdown(200);
            if (jObject_Player* p = RemotePlayer(partner)) p->SetCountdown(200);
            me->m_byWomFlag = 0;
            EndGuardianEffect(me->m_AttachedEffects);
        }
        return;
    }
    jObject_Player* p = RemotePlayer(caster);
    if (!p) return;
    if (state == 1) {
        p->m_byWomMark = 1;
        jObject_Effect* e = g_MyStage.AddPlayerEffect(p, GetEffectSprite(kGuardianEffect),
                                                      GetEffectMotion(kGuardianEffect), kGuardianEffect, 0);
        // InView is false for a null effect, so e can be used inside this block.
        if (InView(e)) {
            // The sound is placed relative to the own player. If there is none, the caster takes
            // the listener's place.
            const jObject* listener = me ? static_cast<const jObject*>(me) : p;
            PlayEffectSoundAt(541, u"sound/ETC/WhisperOfMonsterSuho.wav", static_cast<float>(listener->GetX()),
                              static_cast<float>(listener->GetY()), static_cast<float>(e->GetX()),
                              static_cast<float>(e->GetY()), 0);
        }
    } else if (state == 2) {
        p->SetCountdown(200);
        // The partner can be the own player, so the id is compared with the own index before the
        // remote slots are searched.
        if (partner == g_nMyPlayerIndex) {
            if (me) me->SetCountdown(200);
        } else if (jObject_Player* q = RemotePlayer(partner)) {
            q->SetCountdown(200);
        }
        p->m_byWomMark = 0;
        EndGuardianEffect(p->m_AttachedEffects);
    }
}

// State 1 shows the punish object and remembers the target's id. Every other state clears the
// target, and state 2 also starts a guide first.
void CWhisperOfMonster::OnPunishTargetMsg(const uint8_t* r, int size) {
    if (!r || !HasCurrentMap()) return;
    const uint8_t state = vd::ValueAt<uint8_t>(r, size, 16);
    if (state == 1) {
        if (m_pPunishObj) m_pPunishObj->m_bShow = true;
        m_nPunishedId = vd::ValueAt<int32_t>(r, size, 12);
        return;
    }
    if (state == 2) StartGuide(3, 8);
    ClearTarget();
}

void CWhisperOfMonster::ShowExplanation() {
    CGUIDialog& d = m_ExplanationDialog;
    d.CenterOnScreen(0, 30);
    d.UpdateRects();
    d.SetVisible(true);
    // The topmost dialog gives up the focus before this window takes it.
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    d.OnFocusIn();
    d.UpdateRects();
}

// The value goes out at byte 12. Both result buttons in OnGUIEvent pass 0.
void CWhisperOfMonster::SendResultAck(uint8_t value) {
    PKT_1021 r;
    r.Init();
    r.Set<uint8_t>(12, value);
    g_FieldServer.Send(r.Data(), PKT_1021::kSize);
}

// Page and slot name the place of the entry item. OnGUIEvent passes 255 for both when the join
// window's slot holds nothing.
void CWhisperOfMonster::SendJoin(uint8_t page, uint8_t slot) {
    GameRecord<1022, 16> r;
    r.Init();
    r.Set<uint8_t>(12, page);
    r.Set<uint8_t>(13, slot);
    g_FieldServer.Send(r.Data(), 16);
}

// The position travels as two doubles, x in bytes 12 to 19 and y in bytes 20 to 27.
void CWhisperOfMonster::SendGuardianRequest(double x, double y) {
    PKT_POS_EVENT_REQ r;
    r.Init();
    r.Set<double>(12, x);
    r.Set<double>(20, y);
    g_FieldServer.Send(r.Data(), PKT_POS_EVENT_REQ::kSize);
}
