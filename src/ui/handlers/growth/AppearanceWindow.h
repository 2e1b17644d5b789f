#pragma once
// The appearance window (dialog 71605), opened from an NPC: the preview figure dressed in the
// player's worn look, the eye choices of the player's gender, and the reset and equipment-clear
// buttons that put the preview back or show it with hair and eyes only. The choice table and
// its spreading over the grid serve the skin choices too.
#include <array>
#include <cstdint>

class CGUIDialog;
struct ItemRec9010000;

constexpr int kAppearanceWindow = 71605, kChoiceGrid = 71612;
constexpr int kEyeRadio = 71609, kHairRadio = 71610, kSkinRadio = 71611;

// The captured look (twelve values, the last always 0) and the look being tried.
using AppearanceLook = std::array<int32_t, 12>;
extern AppearanceLook g_AppearanceLook, g_AppearanceTry;
// The hair and eyes chosen in the grid (0 none); set while the preview shows them alone.
extern int32_t g_nAppearanceHair, g_nAppearanceEye;
extern uint8_t g_bAppearanceBare;

// Button 71616 of the NPC dialog.
void OpenAppearanceWindow();
// The look now worn captured again and the preview dressed in it (with hair and eyes only while
// the equipment is cleared).
void RecaptureAppearanceLook();
// Button 71613: the captured look again, the chosen hair and eyes forgotten.
void ResetAppearancePreview();
// Button 71614: the captured hair and eyes alone.
void ClearAppearanceEquipment();
// A choice of the grid tried on the preview: eyes or hair in their place, with the last chosen of
// the other (or the captured one) and the rest of the captured look, or nothing else while the
// equipment is cleared; a skin as the preview's body.
void TryAppearanceChoice(int32_t id);

// The choice records the grid shows: emptied, one added (false once the page is full), and the
// grid's scroll range set to their rows when there is any.
void ClearAppearanceChoices();
bool AddAppearanceChoice(int32_t id, const ItemRec9010000& record);
void SpreadAppearanceChoices(CGUIDialog& window);
// A look record offered to this player: the player's gender, a sale value.
bool FitsAppearanceChoice(const ItemRec9010000& record);
// Checks one of the three radios and unchecks the other two.
void SelectAppearanceRadio(CGUIDialog& window, int radio);
