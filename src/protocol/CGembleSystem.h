#pragma once
// The gamble wheel: eight prize pieces on a ring in a dialog of its own. A ticket opens it,
// the start button asks the server for a draw (request 509), the server's result (message
// 510) sets the highlight running round the ring, slowing until it rests on the prize; the
// prize is shown, confirmed (request 511) and the wheel closes. The stage updates and draws it
// each frame; while its dialog is shown the inventory refuses item actions.
#include <cstdint>
#include <memory>

#include "gui/CGUIDialog.h"
#include "media/device/jSprite.h"

class CParticleManager;
struct PKT_SC_510;
struct PKT_SC_512;

class CGembleSystem {
public:
    static constexpr int kDialogId = 70484, kTextId = 70485, kStartId = 70486, kCloseId = 70487;
    // The states of a draw.
    static constexpr int kClosed = -1, kIntro = 0, kConfirmed = 1, kSpinStart = 3, kSpinning = 4, kPrize = 5,
                         kStopping = 6, kConfirming = 7;
    // Tickets with a value of their own in request 509; the one with the second prize picture.
    static constexpr int32_t kTicket100 = 49190, kTicket296 = 8890296;
    static constexpr int kSpinSteps = 56, kPrizeFrames = 160;

    // Defaults, the particles, the sprites and the dialog (added to the GUI manager's list).
    CGembleSystem();
    // The dialog leaves the GUI manager's lists.
    ~CGembleSystem();
    CGembleSystem(const CGembleSystem&) = delete;
    CGembleSystem& operator=(const CGembleSystem&) = delete;

    void Open();
    void PrepareDraw();
    void Reset();
    void SetMessageMode(int mode) { m_nMessageMode = mode; }
    void SetState(int state) { m_nState = state; }
    void SetStarted(bool on) { m_bStarted = on ? 1 : 0; }
    int32_t GetTicketItem() const { return m_nTicketItem; }
    void SetTicketItem(int32_t item) { m_nTicketItem = item; }
    int GetTicketSlot() const { return m_nTicketSlot; }
    void SetTicketSlot(int slot) { m_nTicketSlot = slot; }
    bool IsShow() const { return m_Dialog.IsVisible(); }
    void ShowMessage();
    void SendStart();
    void FindTicketSlot();
    static bool HasFreeSlots();
    void OnResult(const PKT_SC_510& record);
    void OnDebugResult(const PKT_SC_512& record);
    void Update();
    void Render();

    CGUIDialog& Dialog() { return m_Dialog; }
    CParticleManager* Particles() { return m_pParticles.get(); }

    int32_t m_nMessageMode = 0;
    int32_t m_nState = kClosed;
    uint8_t m_bShown = 0;
    uint8_t m_bStarted = 0;
    uint8_t m_bReady = 0;
    uint8_t m_bPulse = 0;
    int32_t m_nFrame = 0;
    int32_t m_nHighlightAlpha = 0;
    int32_t m_nCentreAlpha = 0;
    float m_fCentreScale = 3.0f;
    int32_t m_anIntroDelay[2] = {};
    int32_t m_nStepsLeft = 0;
    int32_t m_nTarget = -1;
    int32_t m_nNextStepTime = 0;
    int32_t m_nTicketItem = 0;
    int32_t m_nTicketSlot = 0;

    jSprite m_sprBackground;  // "GemblesystemUi2.spr", the dialog's size
    jSprite m_sprPieces;      // "GembleSelPiece.spr", frames 0-7
    jSprite m_sprPrize;       // "Gemble_Get_item.spr", one frame per ring position
    jSprite m_sprStart;
    jSprite m_sprClose;
    // Drawn in place of the prize pictures for ticket 8890296; nothing loads it, so empty.
    jSprite m_sprPrize2;

private:
    // The intro state of a draw, with the centre's scale, the two alphas and the intro delays.
    void BeginDraw(float scale, int highlightAlpha, int centreAlpha, int introDelay);
    // The spin: one step by the interval of the steps left, or the stop once they reach the target.
    void Spin();
    void AddConfetti();
    void SendConfirm();
    void RenderPieces(int X, int Y, int highlighted, int a, int b);
    void RenderPrize();
    jSprite& PrizePictures() { return m_nTicketItem == kTicket296 ? m_sprPrize2 : m_sprPrize; }

    std::unique_ptr<CParticleManager> m_pParticles;
    CGUIDialog m_Dialog{kDialogId};
};

// The wheel the loading scene makes; null before it.
extern CGembleSystem* g_pGembleSystem;
// The loading scene's step: the wheel deleted and made anew.
void RecreateGambleDialog();
// Whether the wheel's dialog is shown (false without a wheel).
bool IsGambleShown();
// Whether a draw runs: from the server's result until the prize is confirmed.
bool IsGambleRunning();

// Messages 510 (the draw's result) and 512 (the developers' result line).
void OnGambleResult(const PKT_SC_510& record);
void OnGambleDebugResult(const PKT_SC_512& record);
