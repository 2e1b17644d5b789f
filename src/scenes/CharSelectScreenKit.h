#pragma once
// What the sub-screen files of the character-select scene share: the panel colour of their
// buttons, the hover look and the sounds they play.
#include <cstdint>
#include <initializer_list>

#include "scenes/MyCharSelect.h"

namespace charsel {

constexpr int kBackButton = 20001, kConnectButton = 20009, kFinishButton = 20012;
constexpr char16_t kSelectSound[] = u"sound/Ui_Effect/UI_buttonselect.wav";
constexpr char16_t kGroupSound[] = u"sound/Ui_Effect/Ui_Effect_GroupAppear.wav";
constexpr char16_t kCollideSound[] = u"sound/Ui_Effect/Ui_Effect_ServChannnelCollide.wav";

// (a, a, a, a) for a panel alpha.
inline uint32_t PanelColour(float alpha) {
    const uint32_t a = alpha <= 0.0f ? 0u : alpha >= 255.0f ? 255u : static_cast<uint32_t>(alpha);
    return a << 24 | a << 16 | a << 8 | a;
}
// ARGB alpha << 24 | white.
inline uint32_t PanelWhite(float alpha) { return PanelColour(alpha) | 0x00FFFFFFu; }

void ColourButtons(MyCharSelect& scene, std::initializer_list<int> kinds, float alpha);
void ColourButtonRange(MyCharSelect& scene, int first, int last, float alpha);
// Hover look of the in-use buttons of kinds [first, last]: action 1 under the mouse (with the
// collide sound when asked), 0 off it.
void HoverButtons(int first, int last, bool sound);
// Whether the mouse lies on an object with the current view.
bool MouseOn(jObject& object);
void PlaySelect();      // 547
void PlayChoice();      // 401 on channel 0
void PlayGroupAppear(); // 550
// Shows the buttons of kinds [first, last].
void ShowButtonRange(MyCharSelect& scene, int first, int last, int on);
// Draws a scene object with the current view when it exists and is in use.
void DrawObject(jObject* object);

}  // namespace charsel
