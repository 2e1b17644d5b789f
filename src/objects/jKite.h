#pragma once
// The kite on a wire beside a player: where it hangs, how the owner's movement pushes it and
// how far the wire stretches. A plain record inside every player object; it owns its sprites.
#include <cstdint>

class jSprite;

class jKite {
public:
    jKite() { Release(); }
    ~jKite() { Release(); }
    jKite(const jKite&) = delete;
    jKite& operator=(const jKite&) = delete;

    bool Init(int x, int y, int facing, int kind);
    void Place(int x, int y, int facing);
    bool Load(int kind);
    void UpdatePosition(int x, int y);
    void Wind(int dx, int dy);
    void Settle();
    void Release();

    jSprite* m_pWireSprite = nullptr;
    jSprite* m_pKiteSprite = nullptr;
    int32_t m_nAnchorX = 0, m_nAnchorY = 0;
    int32_t m_nX = 0, m_nY = 0;
    bool m_bActive = false;
    bool m_bLeft = false;
    float m_fScaleX = 1.0f, m_fScaleY = 0.8f;
    int32_t m_nWindX = 0, m_nWindY = 0;
    int32_t m_nSpare1 = 0, m_nSpare2 = 0;

private:
    void FollowWind();
};
