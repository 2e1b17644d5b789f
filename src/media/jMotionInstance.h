/*
 * Joins a sprite and a motion with the state needed to play them, and offers stepping, position
 * queries and drawing by pass. The sprite and motion are borrowed and never deleted here, while
 * the particle manager is owned: Reset creates it and ReleaseParticles deletes it. Copying is
 * disabled, since two copies would delete the same manager.
 */
#pragma once
// The playing state of one piece of a world object: action, frame, position, and its particles.
#include <cstdint>

#include "platform/WinRect.h"

class jSprite;
class jMotion;
class jSpriteFrame;
class CParticleManager;
struct jMotionFrame;

class jMotionInstance {
public:
    // The pass in which owners draw a piece in a colour of their own.
    static constexpr int kOwnColourPass = 12;

    jMotionInstance() = default;
    ~jMotionInstance();
    jMotionInstance(const jMotionInstance&) = delete;
    jMotionInstance& operator=(const jMotionInstance&) = delete;

    void Reset();
    void ReleaseParticles();
    CParticleManager* GetParticles() { return m_pParticles; }
    void SetEffectMode(uint8_t mode, uint8_t on) { m_byEffectMode = mode; m_bEffectOn = on; }
    void SetEffectLevel(int level) { m_nEffectLevel = level; }
    void SetEffectStyle(uint8_t style) { m_bEffectStyle = style; }

    bool SetAction(int action);
    bool SetFrame(int frame);
    bool ResetFrame();
    bool NextFrame();
    bool IsLastFrame();
    bool LoadFrameDuration();
    bool Advance();
    bool Process(const RECT& view);

    jMotionFrame* GetMotionFrame();
    int GetSpriteFrameIndex();
    jSpriteFrame* GetSpriteFrame();
    bool GetLayerOffset(int& x, int& y);
    bool GetScreenPos(const RECT& view, int& x, int& y);
    bool GetLayerScreenPos(const RECT& view, int& x, int& y);
    bool GetLayerRect(const RECT& view, RECT& out);
    bool IsInView(const RECT& view);

    void DrawLayers(const RECT* view, int pass, uint32_t colour, float angle);
    void DrawLayer(const RECT* view, int pass, int preferSecond, uint32_t colour);
    void DrawLayerRotated(const RECT* view, int pass, float angle);
    void DrawFirstFrameAt(int x, int y, int pass, uint32_t colour);
    void DrawLayerToBuffer(const RECT* view, int pass, int preferSecond, uint16_t* buffer, int dx, int dy);
    void DrawLayerRotatedToBuffer(int pass, float angle, uint16_t* buffer, int dx, int dy);
    void DrawLayersToBuffer(const RECT* view, int pass, uint16_t* buffer, int dx, int dy);

    void EmitDecoration(int count);

    // Null until the first Reset. Process skips emission and update while it is null.
    CParticleManager* m_pParticles = nullptr;
    int32_t m_nItemId = 0;
    // Reset replaces this starting value with 0xFFFFFFFF.
    uint32_t m_dwColor = 0x64FFFFFF;
    uint8_t m_bAddLight = 0;
    // Matched against the level range of the enchant-effect rows, both ends included.
    int32_t m_nEffectLevel = 0;
    uint8_t m_bEffectStyle = 0;
    uint8_t m_byEffectMode = 0;
    uint8_t m_bEffectOn = 0;
    uint8_t m_bEffectMark = 0;
    // When set, this selects effect type 2 whatever the other effect flags say.
    uint8_t m_bEffectAlt = 0;
    jSprite* m_pSprite = nullptr;
    jMotion* m_pMotion = nullptr;
    // Layer that the queries read: 0, 1 or 2. Drawing methods change it for their own duration
    // only.
    int32_t m_nLayer = 0;
    uint8_t m_bShown = 0;
    uint8_t m_bLoop = 1;
    // 1 or -1. It multiplies horizontal offsets, so -1 mirrors the piece.
    int8_t m_cDirection = 1;
    float m_fScale = 1.0f;
    int32_t m_nAction = 0;
    int32_t m_nFrame = 0;
    // Advance calls left for the current frame.
    int32_t m_nFrameTicks = 0;
    // Set by Advance: 1 when the frame's time ran out on that call, otherwise 0.
    uint8_t m_bFrameChanged = 0;
    // 2 means that m_dX and m_dY are screen coordinates; other values mean world coordinates.
    int32_t m_nPosMode = 1;
    double m_dX = 0.0, m_dY = 0.0;

private:
    // Layer values of the current frame for m_nLayer.
    bool LayerValues(int& sprite, int& x, int& y, int& pass);
    int FrameCount();
    void DrawCurrentLayer(const RECT* view, float angle, uint32_t colour);
    void CopyLayerToBuffer(const RECT* view, uint16_t* buffer, int dx, int dy, bool formatAware);
};
