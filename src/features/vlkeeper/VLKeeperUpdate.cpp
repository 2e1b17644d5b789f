// The per-frame step of the mini-game: the windows' opening, the countdowns, the waiting rooms,
// the phase steps of both sides, the acknowledgment watchdogs, the results and the music.
#include <cstdio>

#include "core/ScreenSize.h"
#include "features/vlkeeper/CVLKeeper.h"
#include "features/vlkeeper/VLKeeperKit.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIIMEEditBox.h"
#include "gui/CGUIListBox.h"
#include "gui/CGUISlider.h"
#include "gui/MessageBox.h"
#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/sound/CMSound.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"

namespace {

// Runs the mini-game as a state machine on m_nState, one step per call of Update. Single-player
// opens in state 1, counts down in 3, waits for the start signal in 4, plays in 5 and shows its
// end in 6. A duel opens in 8, waits in room 9, and goes through 10, 11 and 12 in the same way
// before the result in 13 or 14 leads back to 9. The timed states share m_nStateTimer, so a state
// must leave it in a condition the next one can use. Some transitions, such as those into the
// countdowns, are not made by Update itself.
void VlkCentre(CGUIDialog& d) { d.SetLocation((GetScreenWidth() - d.m_width) / 2, (GetScreenHeight() - d.m_height) / 2); }

void VlkShowButton(CGUIDialog& d, int id, bool show) {
    if (CGUIButton* b = d.GetButton(id)) b->SetVisible(show);
}

std::u16string VlkNumber(int n) {
    // Sixteen characters hold any 32-bit number with its sign and terminator. The digits are plain
    // ASCII, so each one widens directly.
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, "%d", n);
    std::u16string out;
    for (const char* p = narrow; *p; ++p) out += static_cast<char16_t>(*p);
    return out;
}

}  // namespace

bool CVLKeeper::MusicUpkeep() {
    // A true result makes Update skip the rest of the frame, timers included, so every case
    // without a successful restart must return false.
    if (!g_pMSound || !IsOptionChecked(kOptionMusicCheck) || g_pMSound->GetMusicStatus() != 2) return false;
    if (!m_SoloDialog.IsVisible() && !m_DuelDialog.IsVisible()) return false;
    // Only a restart that took costs the frame: with the music missing or unplayable, every
    // frame would try again and the game would never move.
    return g_pMSound->PlayMusic(0, "sound/bgm/BGM_cashmall.mp3", OptionSliderValue(kOptionMusicSlider), 1) != 0;
}

void CVLKeeper::ListLine(const char16_t* text, uint32_t colour) {
    if (m_bSinglePlay) AddSoloMessage(text, colour);
    else AddDuelMessage(text, colour);
}

// Runs the timer from 400 down to 0, one per call. Each range of T drives one part of the picture,
// and the state changes on the call that finds 0.
void CVLKeeper::Countdown(bool duel) {
    const int T = m_nStateTimer;
    const int half = GetScreenHeight() / 2;
    if (T == 400) {
        // A duel sets the time of both sides; single-player uses side A alone and also sends
        // command 2.
        if (duel) m_SideA.nTime = m_SideB.nTime = 118;
        else {
            SendCommand(2);
            m_SideA.nTime = 118;
        }
        vlk::Sound(495, u"sound/ETC/countbegin.wav");
    }
    // Brightness rises by 8 for 20 ticks, for example from 0 to 160, and then jumps to 255. Ticks
    // 340 to 321 lower it again, from 255 to 95. The clamps keep it within 0 to 255.
    if (T >= 381 && T <= 400) m_nBrightness = m_nBrightness + 8 > 255 ? 255 : m_nBrightness + 8;
    else if (T >= 341 && T <= 380) m_nBrightness = 255;
    else if (T >= 321 && T <= 340) m_nBrightness = m_nBrightness - 8 < 0 ? 0 : m_nBrightness - 8;
    else if (T >= 281 && T <= 320) {
        m_nBrightness = 255;
        m_nDigitX = GetScreenWidth() / 2;
        // The picture slides down 16 pixels per tick and stops at the middle of the screen.
        m_nDigitY = m_nDigitY + 16 > half ? half : m_nDigitY + 16;
    } else if (T >= 81 && T <= 280) {
        if (T > 115) m_nDigitY += 16;
        // These are the lowest T values of frames 0 to 8, alternately 5 and 35 ticks long: frame 0
        // covers 280 to 276, frame 1 covers 275 to 241. Below 116 no entry matches and frame 9
        // remains.
        static constexpr int kFrom[] = {276, 241, 236, 201, 196, 161, 156, 121, 116};
        int digit = 9;
        for (int k = 0; k < 9; ++k)
            if (T >= kFrom[k]) {
                digit = k;
                break;
            }
        m_nDigit = digit;
        if (digit == 9) {
            // The last frame is put back at the top edge and stays there until T reaches 80, when
            // it drops to the middle and then grows.
            m_nDigitX = GetScreenWidth() / 2;
            m_nDigitY = 0;
        }
        if (T == 275 || T == 235 || T == 195 || T == 155 || T == 115) {
            // Turns the frame into the spoken number: T = 275 has frame 1, giving (9 - 1) / 2 + 1
            // = 5, and T = 115 has frame 9, giving 1.
            const std::u16string n = VlkNumber((9 - digit) / 2 + 1);
            if (duel) {
                AddDuelMessage(n.c_str(), 0xff7ffa7f);
                vlk::Sound(494, u"sound/ETC/countdown.wav");
            } else {
                AddSoloMessage(n.c_str(), 0xff7ffa7f);
            }
        }
    } else if (T >= 1 && T <= 80) {
        if (m_nDigitY < half) m_nDigitY = m_nDigitY + 16 > half ? half : m_nDigitY + 16;
        else if (m_fZoom < 2.0f) m_fZoom += 0.1f;
    } else if (T == 0) {
        ListLine(vlk::Text(1030081).c_str(), 0xff7ffa7f);
        // Play does not begin yet: states 4 and 11 wait for the start signal.
        m_nState = duel ? 11 : 4;
    }
    --m_nStateTimer;
}

void CVLKeeper::UpdateSolo() {
    VLKeeperSide& s = m_SideA;
    // Counts the ticks spent in phases 1 and 2, in which a single-player game could stall. The
    // counts return to zero only at rest in phase -1, or when one of them reaches its limit.
    if (s.nPhase == 2) ++m_nSoloPhase2Ticks;
    else if (s.nPhase == 1) ++m_nSoloPhase1Ticks;
    else if (s.nPhase == -1) m_nSoloPhase1Ticks = m_nSoloPhase2Ticks = 0;
    if (s.nPhase != -1) {
        const char16_t* why = nullptr;
        if (m_nSoloPhase2Ticks >= 120) {
            m_nSoloPhase2Ticks = 0;
            why = u"[GM]예외상황 발생";
        } else if (m_nSoloPhase1Ticks >= 120) {
            m_nSoloPhase1Ticks = 0;
            why = u"[GM]예외상황 발생2";
        }
        if (why) {
            // Only developers see the messages, but the return to phase -1 happens for every
            // player.
            if (vlk::Developer()) {
                AddSoloMessage(why, 0xffff3232);
                AddSoloMessage(u"[GM]상태를 회복합니다.", 0xffff3232);
            }
            s.nPhase = -1;
        }
    }
    for (VLKeeperTrick& t : m_aTricks)
        if (t.nLeft > 0) --t.nLeft;
    // Each flash value climbs by 5 per tick and stops at 255, which takes 51 ticks from 0.
    for (uint16_t& f : s.awFlash) f = f + 5 > 255 ? 255 : f + 5;
    switch (s.nPhase) {
        // Waiting phases have no step here, because single-player sends its messages straight from
        // the animated steps. Side B only fills the parameter, and own = true keeps
        // acknowledgments from being sent.
        case 0: case 2: case 4: case 7: case 9: StepPhase(s, m_SideB, true); break;
        default: break;
    }
    UpdateSuction(s);
}

void CVLKeeper::UpdateDuel() {
    VLKeeperSide& L = LocalSide();
    VLKeeperSide& R = OtherSide();
    // kWaits, kForced and flags run in parallel: entry k joins a waiting phase with its message
    // and with the opponent's flag that ends the wait. Keep the three in the same order.
    static constexpr int kWaits[] = {1, 3, 5, 8, 10};
    static constexpr const char16_t* kForced[] = {
        u"[GM]상대방의 _bWait값을 OK로 셋팅합니다.(1)", u"[GM]상대방의 _bChangeCancelOK값을 OK로 셋팅합니다.(3)",
        u"[GM]상대방의 _bChangeOK값을 OK로 셋팅합니다.(5)", u"[GM]상대방의 _bDieOK값을 OK로 셋팅합니다.(8)",
        u"[GM]상대방의 _bDownOK값을 OK로 셋팅합니다.(10)"};
    uint8_t* flags[] = {&R._bWait, &R._bChangeCancelOK, &R._bChangeOK, &R._bDieOK, &R._bDownOK};
    if (L.nPhase == -1) {
        for (int32_t& n : m_anDuelWaitTicks) n = 0;
    }
    for (int k = 0; k < 5; ++k) {
        if (L.nPhase != kWaits[k]) continue;
        for (int j = 0; j < 5; ++j)
            if (j != k) m_anDuelWaitTicks[j] = 0;
        // On the 31st tick of a wait the missing flag is set as if the acknowledgment had arrived.
        // StepPhase below then sends the held message in the same frame. If the phase still does
        // not change, this repeats after another 31 ticks.
        if (++m_anDuelWaitTicks[k] > 30) {
            *flags[k] = 1;
            m_anDuelWaitTicks[k] = 0;
            if (vlk::Developer()) AddDuelMessage(kForced[k], 0xfffa3232);
        }
    }
    for (VLKeeperTrick& t : m_aTricks)
        if (t.nLeft > 0) --t.nLeft;
    // The last argument tells whether the side belongs to the local player. Exactly one of the two
    // calls gets true, so this client sends requests for one side and acknowledgments for the
    // other.
    StepPhase(m_SideA, m_SideB, m_bSideA != 0);
    UpdateSuction(m_SideA);
    StepPhase(m_SideB, m_SideA, m_bSideA == 0);
    UpdateSuction(m_SideB);
    for (VLKeeperSide* s : {&m_SideA, &m_SideB}) {
        // These timers rest at -1, and 0 still counts as active. A guard set to 600 therefore
        // lasts 601 ticks.
        if (s->sTrickImageTimer >= 0) --s->sTrickImageTimer;
        if (s->sGuardTimer >= 0) --s->sGuardTimer;
        if (s->sGuardTimer < 0) s->bGuardHit = 0;
        if (s->sWallTimer >= 0) --s->sWallTimer;
    }
}

void CVLKeeper::UpdateResult() {
    // State 13 is a win and 14 a loss. Both play the same sound, but only the win gets fireworks.
    const bool won = m_nState == 13;
    if (m_nStateTimer == 160) {
        vlk::Sound(513, u"sound/VLKeeper/B_Lose.wav");
        AddDuelMessage(vlk::Text(won ? 1030082 : 1030083).c_str(), 0xff7f7ffa);
    }
    if (won && m_pFireworks) {
        // About one frame in four adds an effect, of kind 118 to 122, at a random place along the
        // top edge.
        if (plat::Rand() % 4 == 0) {
            const int kind = 118 + plat::Rand() % 5;
            // A width of zero would make the modulo below divide by zero, so it is at least 1.
            const int w = GetScreenWidth() > 0 ? GetScreenWidth() : 1;
            const float x = static_cast<float>(plat::Rand() % w);
            // Gives 0.6 to 1.5, and the next line flips the sign about half the time.
            float a = static_cast<float>(plat::Rand() % 10 + 6) / 10.0f;
            if (plat::Rand() % 2 == 0) a = -a;
            const float b = static_cast<float>(plat::Rand() % 10 + 15) / 10.0f;
            const float c = static_cast<float>(plat::Rand() % 10 + 1) / 10.0f + 1.0f;
            const float d = static_cast<float>(plat::Rand() % 10 + 1) / 50.0f + 0.1f;
            const float e = static_cast<float>(plat::Rand() % 10 + 1) / 3.0f + 2.0f;
            m_pFireworks->AddEffect(1003, GetEffectSprite(kind), GetEffectMotion(kind), 0, x, 0.0f, 1, a, 0, false, 0,
                                    b, c, d, e, 1, true);
        }
        // Effects already in flight must advance on every frame, also on those that add none.
        m_pFireworks->Update(GetScreenWidth(), GetScreenHeight());
    }
    if (m_nStateTimer < 1) {
        // Ready and board flags are cleared so that nothing from this match counts for the next
        // one. Side A announces the room again; side B only gets its message.
        m_bOpponentReady = 0;
        m_nState = 9;
        if (m_bSideA) {
            AddDuelMessage(vlk::Text(1030079).c_str(), 0xff7ffa7f);
            SendRoomSignal(0);
        } else {
            AddDuelMessage(vlk::Text(1030080).c_str(), 0xff7ffa7f);
        }
        m_SideA.bBoardReceived = m_SideB.bBoardReceived = 0;
    }
    // The timer is now below zero, so state 9 does not show side B the waiting message a second
    // time.
    --m_nStateTimer;
}

void CVLKeeper::Update() {
    if (m_nState == -1) return;
    if (MusicUpkeep()) return;
    switch (m_nState) {
        case 1:
            if (m_SoloDialog.IsVisible()) break;
            m_DuelDialog.SetVisible(false);
            m_SoloDialog.SetVisible(true);
            VlkCentre(m_SoloDialog);
            VlkCentre(m_RankingDialog);
            if (auto* l = static_cast<CGUIListBox*>(m_SoloDialog.GetControl(kSoloList, GUI_CONTROL_LISTBOX)))
                l->RemoveAllItems();
            AddSoloMessage(vlk::Text(1030091).c_str(), 0xff7ffa7f);
            if (m_nSeat == 200) ShowMessageBox(u"", 29296, true, 0, 0, 0, 0);
            m_nState = 2;
            break;
        case 3: Countdown(false); break;
        case 10: Countdown(true); break;
        case 4:
        case 11:
            if (m_nStartSignal == 1) {
                SendCommand(4);
                // The signal is used up here, so the next match has to wait for a new one.
                m_nStartSignal = -1;
                m_nState = m_nState == 4 ? 5 : 12;
            }
            break;
        case 5: UpdateSolo(); break;
        case 6:
            if (m_nStateTimer == 120) {
                vlk::Sound(513, u"sound/VLKeeper/B_Lose.wav");
                if (CanRequestRanking()) {
                    // The delay is set only when a ranking request really goes out.
                    m_nRankingDelay = 400;
                    SendRankingRequest(255);
                }
            }
            if (m_nStateTimer < 1) {
                m_nState = 2;
                m_SideA.bBoardReceived = 0;
            }
            --m_nStateTimer;
            break;
        case 7:
            if (m_nStateTimer == 120) vlk::Sound(624, u"sound/Skill_Effect/Skill_2J_7.wav");
            if (m_nStateTimer < 1) {
                g_MyStage.m_bKeeperDuel = 1;
                // The opponent is copied first, so the value handed to Start does not depend on
                // what Start does with the member.
                const int opponent = m_nOpponentId;
                Start(0, 1, opponent);
                // Returning here skips the decrement below, which would otherwise change a timer
                // that Start may have set.
                return;
            }
            --m_nStateTimer;
            break;
        case 8:
            if (m_DuelDialog.IsVisible()) break;
            m_SoloDialog.SetVisible(false);
            m_DuelDialog.SetVisible(true);
            VlkCentre(m_DuelDialog);
            if (CGUIIMEEditBox* e = m_DuelDialog.GetIMEEditBox(29282)) m_DuelDialog.RequestFocus(e);
            if (auto* l = static_cast<CGUIListBox*>(m_DuelDialog.GetControl(kDuelList, GUI_CONTROL_LISTBOX)))
                l->RemoveAllItems();
            if (m_bSideA) {
                VlkShowButton(m_DuelDialog, 29280, true);
                VlkShowButton(m_DuelDialog, 29286, true);
                VlkShowButton(m_DuelDialog, 29281, false);
                AddDuelMessage(vlk::Text(1030079).c_str(), 0xff7ffa7f);
                SendRoomSignal(0);
            } else {
                // Side B starts with all three buttons hidden. Setting the timer to 1 lets state 9
                // show its message and button 29281 exactly once, as soon as the opponent is
                // present.
                for (int id : {29280, 29281, 29286}) VlkShowButton(m_DuelDialog, id, false);
                m_nStateTimer = 1;
            }
            m_nState = 9;
            break;
        case 9:
            if (!m_bSideA && m_bOpponentPresent && m_nStateTimer > 0) {
                AddDuelMessage(vlk::Text(1030080).c_str(), 0xff7ffa7f);
                VlkShowButton(m_DuelDialog, 29281, true);
                // Drops the timer from 1 to 0, which closes this branch for the following frames.
                --m_nStateTimer;
            }
            break;
        case 12: UpdateDuel(); break;
        case 13:
        case 14: UpdateResult(); break;
        default: break;
    }
}
