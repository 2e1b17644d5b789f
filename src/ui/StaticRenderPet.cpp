/*
 * Draws the two pet windows and the two pet head-up bars, one static per call. Both entry points
 * split the ids at 19000 into first and second pet and go through ValidWindowPet, so a pet that is
 * gone or belongs to someone else shows nothing. The first pet's maxima come from the level table,
 * looked up by the item in equipment slot 10 and the pet's level; the second pet carries its own.
 * The picture borrows the live pet object and the device's depth state, and restores both before
 * it returns.
 */
#include "ui/StaticRenderPet.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "data/CItemManager.h"
#include "data/M000011Tbl.h"
#include "data/PetLevelTable.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "core/ScreenSize.h"
#include "media/PackLookup.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "platform/GfxDevice.h"
#include "media/device/SafeFormat.h"
#include "media/device/jSprite.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_PET.h"
#include "stage/PetHold.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderHud.h"
#include "world/WorldDraw.h"
#include "world/jProject.h"

PetSkillInfo g_PetSkillInfo;

namespace pet_statics {

constexpr uint32_t kWhite = 0xFFFFFFFFu, kLocked = 0xC8959595u;

void Centred(int x, int y, const char16_t* text) {
    g_pFontManager->DrawText(x, y, text, kStyleCentredOutlined, 1.0f, kWhite, 255, 0xFF000000u);
}

// Widens byte by byte, which is right for ASCII alone; Percent passes it nothing but formatted
// numbers and percent signs.
std::u16string Narrow(const char* text) { return std::u16string(text, text + std::char_traits<char>::length(text)); }

// "%.Nf" of a ratio in percent, or "0.00%" for a maximum of 0 or less.
std::u16string Percent(double value, double maximum, int decimals, bool spaced) {
    // Written as a negation so that a maximum that is not a number is caught too.
    if (!(maximum > 0.0)) return u"0.00%";
    char text[48];
    // The precision comes from the decimals argument: 45 of 60 gives "75.0%" with one decimal and
    // "75.00 %" with two and the space. The ratio is not capped, so a value above its maximum
    // reads above 100.
    std::snprintf(text, sizeof text, spaced ? "%.*f %%" : "%.*f%%", decimals, value / maximum * 100.0);
    return Narrow(text);
}

// The bar by percent over the static's own frame.
void Bar(CGUIStatic& s, const StaticOrigin& o, int percent) {
    // The button state picks the frame, so a state without a frame draws no bar.
    if (!s.m_pSprite || s.m_nButtonState < 0 || s.m_nButtonState >= s.m_pSprite->GetFrameCount()) return;
    s.m_pSprite->DrawPercent(s.m_nButtonState, o.x, o.y, 0.0f, 0.0f, static_cast<float>(percent), 100.0f, kWhite);
}

void DrawFirstPet(CGUIStatic& s, const StaticOrigin& o, jObject_PET& pet) {
    const int32_t item = g_MyInfoState.m_aEquip[10].nItemID;
    const int level = pet.GetLevel();
    PetLevelRow row;
    // The row may be read only when data is true; the cases that need it draw nothing otherwise.
    const bool data = FindPetLevelRow(item, level, row);
    switch (s.m_nID) {
    case 18501:
        // The window keeps the name as its text: other code reads it from the static.
        s.SetText(pet.m_szName.c_str());
        // Reads the static's text, so SetText has to come first.
        Centred(o.x + 40, o.y + 1, s.m_szText);
        return;
    case 18502: Centred(o.x, o.y, FormatSafe(u"%d", {int64_t{level}}).c_str()); return;
    case 18503: Centred(o.x + 15, o.y - 1, FormatSafe(u"%d", {int64_t{pet.GetExp()}}).c_str()); return;
    case 18504:
        if (data) {
            // Added in 64 bits so that a large table value plus the accessory's bonus does not
            // overflow. The head-up experience bar uses the same sum, which keeps bar and number
            // in step.
            const int64_t maximum = int64_t{row.nExp} + PetAccessoryBonus(pet.m_nAccessoryId);
            Centred(o.x - 15, o.y - 1, FormatSafe(u"%d", {maximum}).c_str());
        }
        return;
    case 18505:
        if (data) Centred(o.x - 52, o.y, Percent(pet.m_nHP.Get(), row.nGaugeAMax, 1, false).c_str());
        return;
    case 18507:
        // A gauge base of 0 shows 0.00% whatever the gauge itself holds.
        if (data)
            Centred(o.x + 56, o.y,
                    (pet.GetGaugeBase() == 0 ? std::u16string(u"0.00%") : Percent(pet.m_nGauge, row.nGaugeBMax, 2, true))
                        .c_str());
        return;
    case 18508:
        if (data) {
            const double a = row.sAttackBase;
            // The attack is shown as a range from 90 to 110 percent of the base, with fractions
            // cut: a base of 155 gives 139.5 and 170.5, shown as "139 ~ 170".
            const int64_t low = static_cast<int64_t>(std::trunc(a / 100.0 * 90.0));
            const int64_t high = static_cast<int64_t>(std::trunc(a / 100.0 * 110.0));
            Centred(o.x + 42, o.y, FormatSafe(u"%d ~ %d", {low, high}).c_str());
        }
        return;
    case 18509:
        if (data) Centred(o.x + 16, o.y, FormatSafe(u"%d", {int64_t{row.sDefence}}).c_str());
        return;
    case 18521:
        // An id without a record leaves both the name and the level undrawn.
        if (const SkillDataRec* skill = g_M000011Tbl.Find(g_PetSkillInfo.nSkillId)) {
            char16_t name[33] = {};
            std::copy(std::begin(skill->name), std::end(skill->name), name);
            Centred(o.x + 42, o.y, name);
            Centred(o.x + 149, o.y, FormatSafe(u"+%d", {int64_t{g_PetSkillInfo.nLevel}}).c_str());
        }
        return;
    default: return;
    }
}

// Needs no level table, since this pet's maxima are read from the object itself.
void DrawSecondPet(CGUIStatic& s, const StaticOrigin& o, jObject_PET& pet) {
    switch (s.m_nID) {
    case 19301:
        s.SetText(pet.m_szName.c_str());
        Centred(o.x + 20, o.y + 1, s.m_szText);
        return;
    case 19302: Centred(o.x - 43, o.y, FormatSafe(u"%d", {int64_t{pet.GetLevel()}}).c_str()); return;
    case 19303: Centred(o.x - 27, o.y, Percent(pet.m_nHP.Get(), pet.m_nMaxHP.Get(), 1, false).c_str()); return;
    case 19304: Centred(o.x - 27, o.y + 1, Percent(pet.m_nGauge, pet.m_nGaugeMax, 2, true).c_str()); return;
    // 19306-19315 would show the base bonus, the two further bonuses and the seven values of the
    // pet's second-pool record; no message carries any of them, so they show nothing.
    default: return;
    }
}

bool InPetRange(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// The pet itself drawn into the window, kept to the shape of the static's mask frame: the mask
// writes its depth (nearly transparent), the pet is drawn only where that depth lies.
void DrawPetPicture(CGUIStatic& s, jObject_PET& pet, bool first) {
    // Frame 1 is the mask, hence at least two frames. This check and the one on the motion come
    // before any device state is changed, so an early return has nothing to undo.
    if (!g_pD3DDevice || !s.m_pDialog || !s.m_pSprite || s.m_pSprite->GetFrameCount() < 2) return;
    jSpriteFrame* mask = s.m_pSprite->GetFrame(1);
    jMotionAction* action = pet.m_pMotion ? pet.m_pMotion->GetAction(0) : nullptr;
    const jMotionFrame* motionFrame = action ? action->GetFrame(0) : nullptr;
    if (!mask || !mask->m_pImage || !motionFrame) return;
    CGUIDialog& d = *s.m_pDialog;
    plat::gfx::Device* dev = g_pD3DDevice->GetDevice();
    // Mask and pet share depth 0; the Equal test further down depends on it.
    SetSpriteQuadZ(0.0f);
    worlddraw::DepthEnable(dev, true);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Always);
    // The colour has an alpha of 1 out of 255: enough to draw the shape and leave its depth, too
    // little to be seen.
    s.m_pSprite->DrawEx(1, d.m_x + 19, d.m_y + 248, 1, 1.0f, 0.0f, 0x01FFFFFFu, 0.0f, 0.0f);
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::Equal);

    // This is the pet from the project's pool, the same object the rest of the game uses, so
    // whatever is changed for the picture is saved first.
    const double savedX = pet.m_dX.Get(), savedY = pet.m_dY.Get();
    const int8_t savedDirection = pet.m_nDirection;
    int x = d.m_x + s.m_x;
    // Centres the pet by its image and the first motion frame: a mask 200 high, an image 80 high
    // and an sY0 of 20 give (200 + 40 - 20) / 2 = 110, so y is the dialog's y plus 358.
    int y = d.m_y + 248 + (mask->m_pImage->m_nHeight + pet.m_nImageHeight / 2 - motionFrame->sY0) / 2;
    // Some kinds need another place once the first pet is above level 5: 10 to the side, depending
    // on the direction it faces, and 25 or 45 up.
    if (first && pet.GetLevel() > 5) {
        const int32_t item = pet.m_nKind;
        const bool tall = InPetRange(item, 9210091, 9210099) || item == 9210911 || InPetRange(item, 9210101, 9210108);
        const bool taller = InPetRange(item, 9210131, 9210136);
        if (tall || taller) {
            x += pet.m_nDirection == -1 ? 10 : -10;
            y -= taller ? 45 : 25;
        }
    }
    pet.m_dX.Set(x);
    pet.m_dY.Set(y);
    // These two kinds are drawn facing direction 1 however they stand. Neither is in the ranges
    // above, so their position is not affected.
    if (first && (pet.m_nKind == 9212031 || pet.m_nKind == 9212051)) pet.m_nDirection = 1;
    const RECT view{0, 0, GetScreenWidth(), GetScreenHeight()};
    const uint32_t savedColour = pet.m_dwColor;
    // Plain white keeps a tint the pet has at the moment out of the window.
    pet.m_dwColor = 0xFFFFFFFFu;
    pet.DrawPet(view, 0, 0);
    pet.m_dwColor = savedColour;
    pet.m_dX.Set(savedX);
    pet.m_dY.Set(savedY);
    pet.m_nDirection = savedDirection;

    // Ends the masking. Without these three calls later sprites would still be tested against the
    // mask's depth.
    worlddraw::DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    worlddraw::DepthEnable(dev, false);
    SetSpriteQuadZ(1.0f);
}

}  // namespace pet_statics

jObject_PET* ValidWindowPet(bool first) {
    if (!g_MyInfoState.m_bLoaded || !g_pProject || !g_pMyPlayer) return nullptr;
    jObject_PET* pet = first ? g_pProject->GetPet(0) : g_pProject->GetSecondPoolPet(0);
    if (!pet || !pet->m_bActive || !pet->m_pOwner) return nullptr;
    // Ownership is decided by server id, so the owner need not be the very object g_pMyPlayer
    // points to.
    return pet->m_pOwner->m_nServerId == g_pMyPlayer->m_nServerId ? pet : nullptr;
}

void DrawPetWindowStatic(CGUIStatic& s) {
    using namespace pet_statics;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    const bool first = s.m_nID < 19000;
    jObject_PET* pet = ValidWindowPet(first);
    if (!pet) return;
    // Handled before the font check because the picture needs no font.
    if (s.m_nID == 18510 || s.m_nID == 19305) return DrawPetPicture(s, *pet, first);
    if (!g_pFontManager) return;
    if (first) DrawFirstPet(s, o, *pet);
    else DrawSecondPet(s, o, *pet);
}

void DrawPetHudStatic(CGUIStatic& s) {
    using namespace pet_statics;
    StaticOrigin o;
    if (!s.m_pDialog || !GetStaticOrigin(s, o)) return;
    const bool first = s.m_nID < 19000;
    jObject_PET* pet = ValidWindowPet(first);
    if (!pet) return;
    const int dx = s.m_pDialog->m_x + 6, dy = s.m_pDialog->m_y + 6;
    if (s.m_nID == 18401 || s.m_nID == 19201) {
        // The first pet's icon is that of the equipped item; the second pet's kind is itself used
        // as an item id.
        const int32_t item = first ? g_MyInfoState.m_aEquip[10].nItemID : pet->m_nKind;
        jSprite* icon = GetItemIconSprite(item);
        if (!icon || icon->GetFrameCount() < 1) return;
        // The first pet's icon is greyed while its mode is locked; the second pet's never is.
        if (first && g_bPetModeLocked == 1) icon->DrawEx(0, dx, dy, 1, 1.0f, 0.0f, kLocked, 0.0f, 0.0f);
        else icon->Draw(0, dx, dy);
        return;
    }
    if (s.m_nID == 18408) {
        if (s.m_pSprite && s.m_pSprite->GetFrameCount() > 1) s.m_pSprite->Draw(1, o.x, o.y);
        return;
    }
    if (!s.m_pSprite) return;
    if (!first) {
        // An empty gauge is skipped altogether instead of being drawn at 0 percent.
        if (s.m_nID == 19202 && pet->m_nHP.Get() > 0) Bar(s, o, GaugePercent(pet->m_nHP.Get(), pet->m_nMaxHP.Get()));
        if (s.m_nID == 19204 && pet->m_nGauge > 0) Bar(s, o, GaugePercent(pet->m_nGauge, pet->m_nGaugeMax));
        return;
    }
    PetLevelRow row;
    // All three bars below need the level row, if only for their maximum, so without one none is
    // drawn.
    if (!FindPetLevelRow(g_MyInfoState.m_aEquip[10].nItemID, pet->GetLevel(), row)) return;
    if (s.m_nID == 18403 && pet->GetExp() > 0) {
        const double maximum = static_cast<double>(row.nExp) + PetAccessoryBonus(pet->m_nAccessoryId);
        Bar(s, o, GaugePercent(pet->GetExp(), maximum));
    } else if (s.m_nID == 18405 && pet->m_nHP.Get() > 0) {
        Bar(s, o, GaugePercent(pet->m_nHP.Get(), row.nGaugeAMax));
    } else if (s.m_nID == 18407 && pet->m_nGauge > 0) {
        Bar(s, o, GaugePercent(pet->m_nGauge, row.nGaugeBMax));
    }
}
