#pragma once
// The five-in-a-row match on screen: the start countdown, the turn timer with its timeouts,
// the result with the winner's fireworks or the loser's darkened screen, the end of the game
// when a player times out three times or leaves a map where mini-games are allowed, and the
// overlays drawn around the mini-game dialog. The field-server handlers open it and feed the
// moves; the mini-game dialog's handlers close it.
#include <cstdint>
#include <memory>

#include "media/device/jSprite.h"

class CParticleManager;
class COmokMatch;

class COmokGame {
public:
    // The sprites, in their load order.
    enum Sprite {
        kNumber1, kOmokNumber, kAppendixState, kMiniGameStart, kState, kStoneKeburi, kStoneNeko, kWinnerPoint,
        kOrder, kKeburi, kNeko, kBack800, kBack1024, kSpriteCount
    };
    // The relay codes this object sends.
    static constexpr int kCodeTurnPassed = 11, kCodeLeft = 444, kCodeGivenUp = 445;
    static constexpr int kTurnFrames = 1200, kCountdownFrames = 200, kBannerFrames = 120, kGameFrames = 12000,
                         kResultFrames = 320;

    COmokGame();
    ~COmokGame();
    COmokGame(const COmokGame&) = delete;
    COmokGame& operator=(const COmokGame&) = delete;

    // Defaults, sprites and particles; with a match also a started match with the house rules
    // (white may make double threes, black may not, an overline wins for both). False when the
    // match cannot be made.
    bool Open(int withMatch);
    void Restart();
    void SetState(int state);
    bool IsMyTurn() const;
    void Close();
    bool IsActive() const { return m_bActive != 0; }
    // The local player's colour: 1 black, 2 white (the player's omok flag 0 or 1).
    static int MyColour();

    void Update();
    void RenderBackground();
    void RenderOverlay();

    COmokMatch* GetMatch() { return m_pMatch.get(); }
    jSprite& SpriteAt(Sprite s) { return m_aSprites[s]; }
    CParticleManager* Particles() { return m_pParticles.get(); }

    int32_t m_nTurnTimer = 0;
    int32_t m_nPhaseTimer = 0;
    int32_t m_nStartBanner = 0;
    uint8_t m_bActive = 0;
    int32_t m_nState = -1;  // -1 none, 1 starting, 2 playing, 3 result
    uint8_t m_byMissedTurns = 0;
    int32_t m_nLoserDim = 0;
    uint8_t m_bLeave = 0;
    int32_t m_nMatchCount = 0;
    int32_t m_nLastStoneX = -1, m_nLastStoneY = -1;
    int32_t m_nStoneMarker = 0;
    // Set by a chat line of style 1 from the opponent.
    uint8_t m_bChatFlag = 0;

private:
    void FreeSprites();
    void UpdateStart();
    void UpdatePlaying();
    void UpdateResult();
    // The local player leaves the game: its mini-game state, the dialog, this object and the
    // stored opponent go, and the relay tells the server why.
    void EndGame(int code, int receiver);
    // The loss by timeout and the abort off a mini-game map.
    void GiveUp();
    void AddFirework();
    int Winner() const;

    jSprite m_aSprites[kSpriteCount];
    std::unique_ptr<CParticleManager> m_pParticles;
    std::unique_ptr<COmokMatch> m_pMatch;
};

extern COmokGame g_OmokGame;
// The other player of the current invitation or game (-1 none): set by an invitation sent or
// received, reset by refusing, leaving or giving up.
extern int32_t g_nSelectedPlayerId;

// Relay request 396 from the local player to the receiver with a code.
void SendOmokRelay(int receiver, int code);
