/*
 * Dresses the preview figure and fills the table of choices beside it. Opening captures the worn
 * equipment into g_AppearanceLook, and each later dressing starts from that copy plus the chosen
 * hair and eyes, not from what the figure currently wears. The capture therefore has to come
 * before any dressing. The bare flag decides whether the other pieces are included, and it
 * outlasts a recapture. A choice list is built by clearing the table, adding records until it is
 * full, and then spreading them over the grid.
 */
#include "ui/handlers/growth/AppearanceWindow.h"

#include <cstring>

#include "core/CLog.h"
#include "data/CItemManager.h"
#include "data/ItemInfo.h"
#include "data/ItemRecords.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIInvenListBox.h"
#include "gui/CGUIRadioButton.h"
#include "gui/CGUIStatic.h"
#include "media/PackLookup.h"
#include "objects/PlayerRecordFields.h"
#include "objects/StartupObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Player.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "ui/GameDialogs.h"
#include "ui/ItemUseTrade.h"
#include "ui/events/minigames/LookShop.h"

AppearanceLook g_AppearanceLook{}, g_AppearanceTry{};
int32_t g_nAppearanceHair = 0, g_nAppearanceEye = 0;
uint8_t g_bAppearanceBare = 0;

namespace {

constexpr int kTitleStatic = 71606, kTitleText = 1074616;
constexpr int kAppearanceWindowGridColumns = 4;
constexpr int kChoiceCapacity = static_cast<int>(sizeof g_a71605List / sizeof g_a71605List[0]);
constexpr int32_t kFirstEye = 9110000, kLastEye = 9209999;
constexpr int32_t kSkippedEyes[2] = {9150971, 9150972};
// The equipment slot each look value comes from; the last value has none.
constexpr int kLookSlots[11] = {0, 1, 11, 4, 7, 6, 8, 9, 12, 14, 20};
// The first two are positions in the look, the third is an equipment slot. They have to agree with
// kLookSlots, whose entry 6 is slot 8.
constexpr int kHairIndex = 4, kEyeIndex = 6, kWornEyeSlot = 8;
constexpr size_t kReplacementOffset = 52;

// Takes positions 0 to 10; position 11 has no equipment slot, so the callers set it to 0
// themselves.
int32_t CapturedValue(int index) {
    const _ITEM_INFO& slot = g_MyInfoState.m_aEquip[kLookSlots[index]];
    // A weapon shown in another look keeps that look's id in the word after its lock count.
    if (index <= 1) {
        int32_t replacement = 0;
        // The word is read by its byte offset, so a change in the layout of _ITEM_INFO must be
        // matched in kReplacementOffset.
        std::memcpy(&replacement, reinterpret_cast<const uint8_t*>(&slot) + kReplacementOffset, sizeof replacement);
        if (replacement > 0) return replacement;
    }
    return slot.nItemID;
}

// The preview in the player's own body, from the avatar the player state keeps.
void GiveOwnBody(jObject_Player& preview) {
    const int32_t body = g_pMyPlayer ? g_pMyPlayer->m_anWorn[PlayerRecordFields::kWornBody] : 0;
    // Sprite and motion are set from the same body id and have to be changed together.
    preview.SetSprite(GetAvatarSprite(body));
    preview.m_pMotion = GetAvatarMotion(body);
}

void Dress(jObject_Player& preview, const int32_t (&ids)[11]) {
    g_MyStage.DressPlayer(&preview, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5], ids[6], ids[7], ids[8], ids[9],
                          ids[10]);
}

void DressCaptured(jObject_Player& preview) {
    int32_t ids[11];
    for (int i = 0; i < 11; ++i) ids[i] = g_AppearanceLook[i];
    Dress(preview, ids);
}

}  // namespace

void ClearAppearanceChoices() {
    // Every record is cleared, not just the counted ones, so a shorter list leaves nothing of a
    // longer one behind it.
    for (_ITEM_INFO& c : g_a71605List) c.Clear();
    g_n71605Count = 0;
}

bool AddAppearanceChoice(int32_t id, const ItemRec9010000& record) {
    // Tested before the count is raised, so the index below stays inside the table; the false
    // result tells the callers to stop adding.
    if (g_n71605Count >= kChoiceCapacity) {
        g_Log.Write("Appearance choices: the page holds %d; the rest are left out", kChoiceCapacity);
        return false;
    }
    _ITEM_INFO& c = g_a71605List[g_n71605Count++];
    c.Clear();
    c.nItemID = id;
    // The count field carries the price of the choice here, not a quantity.
    c.sCount = LookPrice(record);
    c.nState4 = -1;
    return true;
}

void SpreadAppearanceChoices(CGUIDialog& window) {
    CGUIInvenListBox* grid = window.GetInvenListBox(kChoiceGrid);
    if (g_n71605Count == 0 || !grid) return;
    // Rounded up to whole rows of four: 4 choices give (4 + 3) / 4 = 1 row, 5 give 2.
    const int rows = (g_n71605Count + kAppearanceWindowGridColumns - 1) / kAppearanceWindowGridColumns;
    grid->m_ScrollBar.SetTrackRange(0, rows);
    grid->m_ScrollBar.SetTrackPos(0);
    grid->UpdateRects();
}

bool FitsAppearanceChoice(const ItemRec9010000& record) {
    return LookSex(record) == g_MyInfoState.m_cSex && IsChangeableLook(record);
}

void SelectAppearanceRadio(CGUIDialog& window, int radio) {
    // The qualified name calls the check box's own setter even if the radio class overrides it, so
    // each radio is set explicitly here.
    for (int id : {kEyeRadio, kHairRadio, kSkinRadio})
        if (CGUIRadioButton* r = window.GetRadioButton(id)) r->CGUICheckBox::SetCheckedInternal(id == radio, false);
}

void OpenAppearanceWindow() {
    CGUIDialog* d = FindGameDialog(kAppearanceWindow);
    if (!d) return;
    d->SetVisible(true);
    if (CGUIStatic* title = d->GetStatic(kTitleStatic)) title->SetText(GetStringText(kTitleText));
    SelectAppearanceRadio(*d, kEyeRadio);
    for (int i = 0; i < 11; ++i) g_AppearanceLook[i] = CapturedValue(i);
    g_AppearanceLook[11] = 0;
    if (jObject_Player* preview = g_pAppearancePreview) {
        GiveOwnBody(*preview);
        preview->m_nKind = 1001;
        preview->m_bActive = true;
        preview->m_bFlag2 = true;
        // The worn layers show only on a visible figure: without it the preview stood bare.
        preview->m_bShow = true;
        preview->SetLoop(true);
        preview->ChangeAction(0);
        preview->m_nState = 0;
        DressCaptured(*preview);
    }
    // Nothing has been tried yet, so the tried look starts equal to the captured one.
    g_AppearanceTry = g_AppearanceLook;
    ClearAppearanceChoices();
    const int32_t wornEyes = g_MyInfoState.m_aEquip[kWornEyeSlot].nItemID;
    // The eye table's records in id order, not every id of the range: the same choices.
    for (const ItemRec9010000& r : g_ItemManager.Items().cat16) {
        if (r.id < kFirstEye || r.id > kLastEye || !FitsAppearanceChoice(r)) continue;
        // The eyes already worn are not offered, nor are the two ids excluded by number.
        if (r.id == wornEyes || r.id == kSkippedEyes[0] || r.id == kSkippedEyes[1]) continue;
        if (!AddAppearanceChoice(r.id, r)) break;
    }
    SpreadAppearanceChoices(*d);
}

void RecaptureAppearanceLook() {
    for (int i = 0; i < 11; ++i) g_AppearanceLook[i] = CapturedValue(i);
    g_AppearanceLook[11] = 0;
    g_AppearanceTry = g_AppearanceLook;
    // Both branches dress the preview from the fresh capture and forget the chosen hair and eyes;
    // the flag keeps a cleared preview cleared.
    if (g_bAppearanceBare) ClearAppearanceEquipment();
    else ResetAppearancePreview();
}

void ResetAppearancePreview() {
    g_nAppearanceHair = g_nAppearanceEye = 0;
    if (jObject_Player* preview = g_pAppearancePreview) {
        DressCaptured(*preview);
        // A tried skin replaces the figure's sprite and motion, which dressing alone would not put
        // back.
        GiveOwnBody(*preview);
    }
    g_bAppearanceBare = 0;
}

void ClearAppearanceEquipment() {
    g_nAppearanceHair = g_nAppearanceEye = 0;
    if (jObject_Player* preview = g_pAppearancePreview) {
        // Positions 4 and 6 keep the captured hair and eyes; -1 leaves the other nine bare.
        const int32_t ids[11] = {-1, -1, -1, -1, g_AppearanceLook[kHairIndex], -1, g_AppearanceLook[kEyeIndex],
                                 -1, -1, -1, -1};
        Dress(*preview, ids);
        GiveOwnBody(*preview);
    }
    g_bAppearanceBare = 1;
}

void TryAppearanceChoice(int32_t id) {
    jObject_Player* preview = g_pAppearancePreview;
    // The eye table is asked first, then hair; an id found in neither can still be a skin.
    const bool eyes = g_ItemManager.FindItem9110000(id) != nullptr;
    if (eyes || g_ItemManager.FindItem9010000(id)) {
        (eyes ? g_nAppearanceEye : g_nAppearanceHair) = id;
        g_AppearanceTry[eyes ? kEyeIndex : kHairIndex] = id;
        int32_t ids[11];
        for (int i = 0; i < 11; ++i) ids[i] = g_bAppearanceBare ? -1 : g_AppearanceLook[i];
        // The chosen hair and eyes are laid over the base separately, so trying hair and then eyes
        // shows both, and 0 falls back to the captured value. This holds for a bare preview too.
        ids[kHairIndex] = g_nAppearanceHair ? g_nAppearanceHair : g_AppearanceLook[kHairIndex];
        ids[kEyeIndex] = g_nAppearanceEye ? g_nAppearanceEye : g_AppearanceLook[kEyeIndex];
        if (preview) Dress(*preview, ids);
        return;
    }
    // A skin changes the body without dressing the figure again. It is not recorded in
    // g_AppearanceTry, so a reset simply brings the player's own body back.
    if (preview && g_ItemManager.FindItem9000001(id)) {
        preview->SetSprite(GetAvatarSprite(id));
        preview->m_pMotion = GetAvatarMotion(id);
    }
}
