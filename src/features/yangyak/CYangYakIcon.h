#pragma once
// The YangYak event's status icon at the right edge of the HUD: its frame tells the event
// level, and pointing at it shows the level's texts for the current map.
#include <cstdint>

class jSprite;

class CYangYakIcon {
public:
    CYangYakIcon() = default;
    CYangYakIcon(const CYangYakIcon&) = delete;
    CYangYakIcon& operator=(const CYangYakIcon&) = delete;

    bool Load();
    void Draw(uint8_t level, int theme, int stage);
    void DrawTooltip(uint8_t level, int theme, int stage);
    // The first (kind 0) and second (kind 1) text indices of the level on the map; each is
    // left as given where the level and map have none.
    static void GetTextIds(uint8_t level, int theme, int stage, int* first, int* second);
    // The tooltip's lines while the mouse points at the icon: the first text, then the
    // second when the map has one; their number (0: no tooltip).
    int TooltipTexts(uint8_t level, int theme, int stage, const char16_t* out[2]) const;
    // The level the icon shows: the given one when 1-3, else the stage's second level when
    // that is 1-3, else 0 (no icon).
    static int ResolveLevel(uint8_t level);
    // Where the icon stands on the current screen.
    static int PosX();
    static int PosY();

    jSprite* m_pSprite = nullptr;  // "yangyak_icon.spr": frame 0 levels 1-2, frame 1 level 3

private:
    // The scene, lock and mode tests both operations share; the level resolved, or 0.
    int Shown(uint8_t level) const;
};
extern CYangYakIcon g_YangYakIcon;
