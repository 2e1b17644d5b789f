/*
 * Runs one five-in-a-row game against another player on the map, one step per update. Open loads
 * the pictures and creates the particles and the match, then Update works through the countdown
 * (state 1), play (2) and the result (3). UpdateStart moves the game into play, while the result
 * begins through SetState. The states share m_nPhaseTimer and m_nTurnTimer, which count updates
 * and not clock time. Every way out closes the game and then tells the other side through
 * SendOmokRelay, using g_nSelectedPlayerId as the opponent until it is set back to -1.
 */
#include "protocol/COmokGame.h"

#include <string>

#include "core/CLog.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIListBox.h"
#include "gui/GuiEvents.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/FillSprite.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/misc/CSystemMsg.h"
#include "media/sound/EffectSound.h"
#include "net/CFieldServer.h"
#include "net/PacketRecords.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "platform/Crt.h"
#include "protocol/COmokMatch.h"
#include "protocol/MiniGameHelpers.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jProject.h"

COmokGame g_OmokGame;
int32_t g_nSelectedPlayerId = -1;

namespace {

constexpr int kDialogId = 29223, kMessageList = 29229;
constexpr uint32_t kGreen = 0xFF00C800, kListWhite = 0xFFFFFFFF;

// The order is that of the sprite indices such as kNumber1 and kBack1024: Open loads file i into
// m_aSprites[i], so moving a name changes which picture is drawn.
constexpr const char16_t* kSpriteFiles[COmokGame::kSpriteCount] = {
    u"f_number1.spr",        u"omok_number.spr",     u"appendix_state.spr", u"minigame_start.spr",
    u"f_state.spr",          u"omok_stone_keburi.spr", u"omok_stone_neko.spr", u"winner_point.spr",
    u"omok_order.spr",       u"omok_keburi.spr",     u"omok_neko.spr",      u"Back800_600.spr",
    u"Back1024_768.spr"};

void AddMessage(const std::u16string& text, uint32_t colour) {
    CGUIDialog* d = FindGameDialog(kDialogId);
    // With the dialog or its list absent, the message is dropped.
    auto* list = d ? static_cast<CGUIListBox*>(d->GetControl(kMessageList, 9)) : nullptr;
    if (list) list->AddItem(text.c_str(), colour, 0);
}

std::u16string OmokText(int id) {
    const char16_t* t = GetStringText(id);
    return t ? t : u"";
}

// Whose turn it is, named: the text 1030003 with the player's name.
void AnnounceTurn(const char16_t* name) { AddMessage(FormatFilled(OmokText(1030003), {std::u16string(name ? name : u"")}), kListWhite); }

// The opponent among the map's 250 player slots (active, with the stored id), or null.
jObject_Player* FindOpponent() {
    // A negative id means no opponent is chosen, so it must not be compared with the slots.
    if (!g_pProject || g_nSelectedPlayerId < 0) return nullptr;
    for (int i = 0; i < jProject::kPlayers; ++i)
        if (jObject_Player* p = g_pProject->GetPlayer(i); p && p->m_bActive && p->m_nServerId == g_nSelectedPlayerId)
            return p;
    return nullptr;
}

void HideMiniGameDialog() {
    if (CGUIDialog* d = FindGameDialog(kDialogId)) d->SetVisible(false);
}

}  // namespace

// The receiver is a player's id, or -1 when the opponent was not found on the map.
void SendOmokRelay(int receiver, int code) {
    PKT_OMOK_MOVE r;
    r.Init();
    r.Set<int32_t>(12, g_nMyPlayerIndex);
    r.Set<int32_t>(16, receiver);
    r.Set<int32_t>(20, code);
    g_FieldServer.Send(r.Data(), PKT_OMOK_MOVE::kSize);
}

COmokGame::COmokGame() = default;
COmokGame::~COmokGame() = default;

// 2 (white) when the player's byte is 1; any other value, or no local player, gives 1 (black).
int COmokGame::MyColour() { return g_pMyPlayer && g_pMyPlayer->m_byOmokColour == 1 ? 2 : 1; }

void COmokGame::FreeSprites() {
    for (jSprite& s : m_aSprites) {
        s.DestroyFrames();
        s.Clear();
    }
}

bool COmokGame::Open(int withMatch) {
    // Releases the pictures, particles and match of an earlier game, so opening twice in a row
    // starts afresh.
    Close();
    // The match count stays: message 397 sets it whenever the server sends it.
    m_bLeave = 0;
    m_nStoneMarker = 0;
    for (int i = 0; i < kSpriteCount; ++i) {
        if (ReadSpriteByName(m_aSprites[i], kSpriteFiles[i])) continue;
        // One missing picture and the game opens without any.
        FreeSprites();
        break;
    }
    m_pParticles = std::make_unique<CParticleManager>();
    m_pParticles->Start();
    // With any other argument there is no match: IsMyTurn then stays false and Winner stays 0.
    if (withMatch == 1) {
        m_pMatch = std::make_unique<COmokMatch>();
        m_pMatch->Start();
        m_pMatch->SetWhiteRules(true, true);
        m_pMatch->SetBlackRules(false, true);
    }
    m_nTurnTimer = 0;
    m_nPhaseTimer = kCountdownFrames;
    m_nStartBanner = kBannerFrames;
    m_byMissedTurns = 0;
    m_nLoserDim = 127;
    m_nLastStoneX = m_nLastStoneY = -1;
    m_bActive = 1;
    g_bBoardGameScreen = 1;
    m_nState = 1;
    return true;
}

// Puts the timers and counters back but keeps the pictures, the particles and the match object
// with whatever position it holds.
void COmokGame::Restart() {
    m_nState = 1;
    m_nPhaseTimer = kCountdownFrames;
    m_nStartBanner = kBannerFrames;
    m_nTurnTimer = 0;
    m_byMissedTurns = 0;
    m_nLoserDim = 127;
}

// Any value other than 1 and 2 leads to the result state. Missed turns and the loser's dimming are
// left as they are, unlike in Restart.
void COmokGame::SetState(int state) {
    if (state == 1) {
        m_nState = 1;
        m_nPhaseTimer = kCountdownFrames;
        m_nStartBanner = kBannerFrames;
        m_nTurnTimer = 0;
    } else if (state == 2) {
        m_nState = 2;
        m_nStartBanner = 0;
        m_nPhaseTimer = kGameFrames;
        // A full turn timer is also the signal for UpdatePlaying to announce whose turn it is.
        m_nTurnTimer = kTurnFrames;
    } else {
        m_nState = 3;
        m_nStartBanner = 0;
        m_nPhaseTimer = kResultFrames;
        m_nTurnTimer = 0;
    }
}

bool COmokGame::IsMyTurn() const {
    // True guarantees that both the match and the local player exist, which UpdatePlaying relies
    // on when it uses them unchecked.
    return m_pMatch && g_pMyPlayer && m_pMatch->GetPlayerToMove() == MyColour();
}

void COmokGame::Close() {
    m_bActive = 0;
    g_bBoardGameScreen = 0;
    m_nState = -1;
    m_nTurnTimer = m_nPhaseTimer = m_nStartBanner = 0;
    FreeSprites();
    m_pParticles.reset();
    m_pMatch.reset();
}

int COmokGame::Winner() const { return m_pMatch ? m_pMatch->GetWinner() : 0; }

// The opponent's id is not cleared here; callers do that afterwards if they need to.
void COmokGame::EndGame(int code, int receiver) {
    g_MyStage.m_abyLinkBytes[0] = g_MyStage.m_abyLinkBytes[1] = 255;
    HideMiniGameDialog();
    Close();
    SendOmokRelay(receiver, code);
}

void COmokGame::GiveUp() {
    // The relay needs the opponent's id, so it goes out before the id is set to -1 below.
    EndGame(kCodeGivenUp, g_nSelectedPlayerId);
    g_SystemMsg.AddMsg(OmokText(1030019), 250, 0, 0, 3000);
    g_nSelectedPlayerId = -1;
}

void COmokGame::AddFirework() {
    if (m_pParticles) AddConfettiBlock(*m_pParticles, 50.0f);
}

void COmokGame::UpdateStart() {
    // The timer has its full value only on the first update of the countdown, so the box appears
    // once per countdown.
    if (m_nPhaseTimer == kCountdownFrames && m_nMatchCount >= 20)
        ShowMessageBox(OmokText(1065123), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
    if (m_nPhaseTimer != 0) {
        // One number per 40 updates: a timer of 80 writes 2, a timer of 40 writes 1.
        if (m_nPhaseTimer % 40 == 0) {
            PlayEffectSound(494, u"sound/ETC/countdown.wav");
            AddMessage(FormatSafe(u"%d", {static_cast<int64_t>(m_nPhaseTimer / 40)}), kGreen);
        }
        --m_nPhaseTimer;
        return;
    }
    PlayEffectSound(495, u"sound/ETC/countbegin.wav");
    // The opponent is looked up once, on the banner's first update. With nobody found, the relay
    // carries receiver -1.
    if (m_nStartBanner == kBannerFrames && !FindOpponent()) {
        g_Log.Write("five-in-a-row: opponent %d is not on the map, the game is left", g_nSelectedPlayerId);
        EndGame(kCodeLeft, -1);
        g_nSelectedPlayerId = -1;
        return;
    }
    if (m_nStartBanner > 0) --m_nStartBanner;
    if (m_nStartBanner == 0) {
        SetState(2);
        AddMessage(OmokText(1030015), kGreen);
    }
}

void COmokGame::UpdatePlaying() {
    if (IsMyTurn()) {
        if (m_nTurnTimer == kTurnFrames) AnnounceTurn(g_pMyPlayer->m_szName.c_str());
        if (--m_nTurnTimer <= 0) {
            // Refilled before the turn changes hands, so the next update announces the opponent.
            m_nTurnTimer = kTurnFrames;
            if (++m_byMissedTurns >= 3) {
                GiveUp();
                // GiveUp has closed the game and destroyed the match, so going on to NextTurn
                // would use a null pointer.
                return;
            }
            m_pMatch->NextTurn();
            PlayEffectSound(501, u"sound/ETC/omok_turn.wav");
            SendOmokRelay(g_nSelectedPlayerId, kCodeTurnPassed);
        }
    } else {
        if (m_nTurnTimer == kTurnFrames) {
            const jObject_Player* opponent = FindOpponent();
            AnnounceTurn(opponent ? opponent->m_szName.c_str() : u"");
        }
        // The opponent's turn is not passed from this side: the timer just starts again and the
        // announcement is repeated.
        if (--m_nTurnTimer <= 0) m_nTurnTimer = kTurnFrames;
    }
    // The game's clock runs down to 0 and stays there: the leave message reads it at 0.
    if (m_nPhaseTimer > 0) --m_nPhaseTimer;
}

void COmokGame::UpdateResult() {
    // While more than 200 updates remain, the timer merely counts down; the effects belong to the
    // last 200.
    if (m_nPhaseTimer <= 200) {
        const int winner = Winner();
        if (winner != 0 && winner == MyColour()) {
            // Adds confetti on about one update in four.
            if (plat::Rand() % 4 == 0) AddFirework();
        } else if (m_nLoserDim < 250) {
            // Climbs by one per update from 127 to 250, which takes 123 of the 200 updates.
            ++m_nLoserDim;
        }
        if (m_nPhaseTimer == 1) {
            // Going to 0 makes this ending run once, as the countdown below stops at 1 and never
            // touches 0.
            m_nPhaseTimer = 0;
            if (m_bLeave) {
                EndGame(kCodeLeft, g_nSelectedPlayerId);
                g_nSelectedPlayerId = -1;
                return;
            }
            if (MyColour() == 2) ShowMessageBox(OmokText(1030065), 29236, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
        }
        if (m_pParticles) m_pParticles->Update(GetScreenWidth(), GetScreenHeight());
    }
    if (m_nPhaseTimer > 1) --m_nPhaseTimer;
}

void COmokGame::Update() {
    if (!m_bActive) return;
    switch (m_nState) {
        case 1: UpdateStart(); break;
        case 2: UpdatePlaying(); break;
        case 3: UpdateResult(); break;
        default: break;
    }
    // Off a mini-game map the game is given up, once.
    if (m_bActive && !IsMiniGameMap()) GiveUp();
}

void COmokGame::RenderBackground() {
    m_aSprites[kBack1024].DrawCenter(0, GetScreenWidth() / 2, GetScreenHeight() / 2);
}

void COmokGame::RenderOverlay() {
    const int W = GetScreenWidth(), H = GetScreenHeight();
    if (m_nState == 1) {
        if (m_nPhaseTimer > 0) {
            // The update writes 2 at a timer of 80 and then lowers it to 79, so 79 / 40 + 1 = 2
            // picks the frame matching the number just written.
            m_aSprites[kNumber1].DrawCenter(m_nPhaseTimer / 40 + 1, W / 2, H / 2 + 80);
            m_aSprites[kAppendixState].DrawCenter(0, W / 2, H / 2);
        } else if (m_nStartBanner > 0) {
            m_aSprites[kMiniGameStart].DrawCenter(0, W / 2, H / 2);
        }
        return;
    }
    // The same last 200 updates in which UpdateResult runs the effects; at 0 the result picture
    // disappears.
    if (m_nState != 3 || m_nPhaseTimer < 1 || m_nPhaseTimer > 200) return;
    const int winner = Winner();
    if (winner != 0 && winner == MyColour()) {
        m_aSprites[kState].DrawCenter(1, W / 2, H / 2);
        if (m_pParticles) m_pParticles->Render(RECT{0, 0, W, H}, 0, 255, 255, 255, 0, 0);
    } else if (winner == 0) {
        m_aSprites[kState].DrawCenter(2, W / 2, H / 2);
    } else {
        // Limited to 0..255 because it becomes the top byte of the colour: 127 gives 0x7F0A0A0A, a
        // dark layer at about half opacity.
        const uint32_t dim = static_cast<uint32_t>(m_nLoserDim < 0 ? 0 : m_nLoserDim > 255 ? 255 : m_nLoserDim);
        g_sprFill.DrawStretch(0, 0, 0, W, H, 1, dim << 24 | 0x0A0A0A);
        m_aSprites[kState].DrawCenter(3, W / 2, H / 2);
    }
}

void MyStage::UpdateOmokBoard() {
    NoteStep("UpdateOmokBoard");
    g_OmokGame.Update();
}
