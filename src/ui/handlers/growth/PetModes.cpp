/*
 * Turns clicks on the pet buttons into mode changes on the player's own pet. The HUD and the
 * window routes have different refusals, then meet in ApplyModeRule, which tests the worn pet
 * item's level rule before it calls SetMode. The window route also repaints the HUD's mode button
 * once the pet reports the clicked mode as requested. The mode on show is held in one file
 * variable, which ShowPetModeButton sets and ClearShownPetMode returns to -1.
 */
#include "ui/handlers/growth/PetModes.h"

#include "data/CItemManager.h"
#include "data/PetData.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "gui/CGUIButton.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "objects/jObject_PET.h"
#include "scenes/MyCharSelect.h"
#include "stage/PetHold.h"
#include "ui/GameDialogs.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/windows/PetBar.h"
#include "core/MapNumbers.h"
#include "protocol/MessengerGuild.h"

namespace {

constexpr int kModeButton = 18402, kFirstModeButton = 18410, kOptionBox = 18512;
constexpr int kPetModesRefusalText = 1100091, kLockedText = 1020054;
constexpr int kPetEquipSlot = 10;  // the worn pet item of the player's equipment
int g_nShownPetMode = -1;

void PetModesRedLine(int textId, int life) { NoticeLine(textId, 255, 0, 0, life); }

bool OnHallMap() { return g_nTheme == 100 && (g_nStage == 41 || g_nStage == 42); }

// The record's least level for the mode, a signed byte: 1 allows any level, 0 or less none.
int LeastLevelFor(const PetItemRec& rec, int mode) { return static_cast<int8_t>(PetModeLevelByte(rec, mode)); }

// Sets the mode when the pet's item allows it at the pet's level; silent otherwise.
bool ApplyModeRule(int mode) {
    // A missing pet skips the item lookup, so no pet and an item without a record both end in
    // false.
    jObject_PET* pet = OwnPet();
    const PetItemRec* rec = pet ? g_ItemManager.FindItem9210000(g_MyInfoState.m_aEquip[kPetEquipSlot].nItemID) : nullptr;
    if (!rec) return false;
    const int least = LeastLevelFor(*rec, mode);
    // With a least level of 20 a pet at 19 is refused and one at 20 passes; a byte of 200 reads as
    // -56 and refuses at every level.
    if (least != 1 && (least < 1 || pet->GetLevel() < least)) return false;
    pet->SetMode(static_cast<int16_t>(mode));
    return true;
}

// The first refusal that applies shows its red line and ends the call, so a click gives at most
// one of these notices and leaves the mode alone.
void HudMode(int mode) {
    if (g_nCastleWarState >= 2 && g_nTheme == 10 && g_nStage >= 31 && g_nStage <= 38) return PetModesRedLine(kPetModesRefusalText, 1600);
    if (g_FateWar.GetState() == 1 && g_MyCharSelect.GetChannelIndex() == 5 && (g_nTheme == 10 || g_nTheme == 15) &&
        g_nStage >= 21 && g_nStage <= 28)
        return PetModesRedLine(kPetModesRefusalText, 1600);
    if (OnHallMap()) return PetModesRedLine(kPetModesRefusalText, 1000);
    ApplyModeRule(mode);
}

void WindowMode(int mode) {
    if (g_bPetModeLocked == 1) return PetModesRedLine(kLockedText, 1000);
    if (OnHallMap()) return PetModesRedLine(kPetModesRefusalText, 1000);
    if (!g_MyInfoState.m_bLoaded || !ApplyModeRule(mode)) return;
    // The requested mode is read back after SetMode, so a change the pet did not take leaves the
    // old picture on the button.
    if (const jObject_PET* pet = OwnPet(); pet && pet->m_nRequestedMode.Get() == mode) ShowPetModeButton(kModeButton, mode);
}

}  // namespace

void OnPetHudMode0() { HudMode(0); }
void OnPetHudMode2() { HudMode(2); }
void OnPetHudMode3() { HudMode(3); }
void OnPetWindowMode0() { WindowMode(0); }
void OnPetWindowMode2() { WindowMode(2); }
void OnPetWindowMode3() { WindowMode(3); }

void OnPetOptionCheck() {
    jObject_PET* pet = OwnPet();
    CGUICheckBox* box = g_Dialog18500.GetCheckBox(kOptionBox);
    if (box && box->GetChecked() && pet && pet->m_cState2.Get() == 2) {
        box->SetChecked(false);
        AskBox(1113101, 31102);
    }
    // This runs after the refusal above as well, and passes the pet's m_cMode value through
    // SetMode whether or not the box is checked.
    if (pet) pet->SetMode(static_cast<int16_t>(pet->m_cMode.Get()));
}

void ShowPetModeButton(int control, int mode) {
    if (mode < 0 || mode > 3) return;
    // Stored before the controls are looked up, so ShownPetMode answers even when the window lacks
    // them. The range check above keeps the source id within 18410 to 18413: mode 2 takes its
    // picture from 18412.
    g_nShownPetMode = mode;
    CGUIControl* button = g_Dialog18400.FindControl(control);
    const CGUIControl* source = g_Dialog18400.FindControl(kFirstModeButton + mode);
    if (button && source && source->m_pSprite) button->m_pSprite = source->m_pSprite;
}

int ShownPetMode() { return g_nShownPetMode; }
void ClearShownPetMode() { g_nShownPetMode = -1; }

bool IsPetOptionChecked() {
    const CGUICheckBox* box = g_Dialog18500.GetCheckBox(kOptionBox);
    return box && box->GetChecked();
}

void SetPetOptionChecked(bool checked) {
    if (CGUICheckBox* box = g_Dialog18500.GetCheckBox(kOptionBox)) box->SetChecked(checked);
}

void OnPetModeEvent(int, int controlId, CGUIControl*&) {
    switch (controlId) {
    case 18410: OnPetHudMode0(); break;
    case 18412: OnPetHudMode2(); break;
    case 18413: OnPetHudMode3(); break;
    case 18512: OnPetOptionCheck(); break;
    case 18513: OnPetWindowMode0(); break;
    case 18515: OnPetWindowMode2(); break;
    case 18516: OnPetWindowMode3(); break;
    default: break;
    }
}
