#pragma once
// A player's shop stall: a figure on the map that idles, falls and roams like an NPC, with a
// sign board showing the shop's title above it. No script, chat or mark.
#include <cstdint>

#include "core/jString.h"
#include "objects/jObject.h"

class jObject_SHOPNPC : public jObject {
public:
    static constexpr int kDefaultTitleText = 1010001;

    jObject_SHOPNPC();
    ~jObject_SHOPNPC() override;

    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override { jObject::Reset(); }

    void UpdateBehavior();

    // The stall kind a look value of the shop message gives: -1 below 0, 1 for 0-3, v - 2 after.
    static int KindFromLook(int look);

    int GetRoamRange() const { return m_nRoamRange; }
    int IsHopping() const { return m_bHopping; }
    void SetHopping(int hopping) { m_bHopping = hopping; }
    jString* GetTitle() { return &m_strTitle; }
    // The sign's text: the title in title mode 2, else the fixed text.
    const char16_t* TitleText() const;

    int32_t m_nRoamRange = 0;
    int32_t m_bHopping = 0;
    int32_t m_nTitleMode = -1;  // 2: the title; else the fixed text
    int32_t m_nStallKind = 0;   // the look; negative hides the stall
    jString m_strTitle;
    int32_t m_nModelId = 0;

private:
    void DrawSign(int sx, int sy);
};
