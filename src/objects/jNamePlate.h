#pragma once
// The texts above a player: the name and the guild tag shown in turn, with a short slide
// between them. A plain record inside every player object.
#include <cstdint>

struct jNamePoint {
    int32_t x = 0, y = 0;
};

class jNamePlate {
public:
    static constexpr uint32_t kIdleTicks = 320;
    static constexpr float kScrollEnd = 15.0f;
    static constexpr float kScrollStep = 0.25f;

    void Update();
    void SetPos(int x, int y);
    void SetColorByIndex(int index);

    float m_fPlateScroll = 0.0f;
    uint32_t m_nPlateIdle = 0;
    bool m_bPlateShowBoth = false;
    bool m_bPlateNameTurn = false;
    uint32_t m_dwGuildTagColour = 0xFFFFFFFF;  // white until the stage colours it
    jNamePoint m_ptNameText;
    jNamePoint m_ptGuildText;
};
