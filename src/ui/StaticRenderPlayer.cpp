/*
 * Draws the window that shows another player's details, and two kinds of text static.
 * DrawPlayerInfoStatic finds the static's origin and picks a helper by id; ids that are not
 * special cases are looked up in the table of equipment places. The helpers read g_pViewedPlayer
 * and two copies of the viewed equipment, where the second copy is used while the messenger's info
 * dialog is visible. The text statics draw the text they already hold, wrapped to their own width.
 */
#include "ui/StaticRenderPlayer.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/ScreenSize.h"
#include "data/DataLookups.h"
#include "features/CCoupleUI.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "gui/HoverInfo.h"
#include "media/PackLookup.h"
#include "media/device/SafeFormat.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_Player.h"
#include "scenes/MyResource.h"
#include "tables/StringTbl.h"
#include "ui/SlotRender.h"
#include "ui/StaticRenderCaptions.h"
#include "ui/StaticRenderPlayerState.h"

namespace player_statics {

constexpr int kInfoWindow = 36000, kMessengerInfo = 71327;
constexpr uint32_t kGreyed = 0xFF969696u, kBlack = 0xFF000000u;
constexpr int kTransformedMode = 3;
constexpr int kSlotFrameNumber = 279;

jSprite* Resource(const char16_t* name) {
    const MyResource::Holder* h = g_MyResource.FindHolder(name);
    return h ? h->pSprite : nullptr;
}

// Decides which copy of the equipment is shown, so it is asked again on each draw; a dialog that
// is hidden counts as not shown.
bool MessengerInfoShown() {
    const CGUIDialog* d = FindGameDialog(kMessengerInfo);
    return d && d->IsVisible();
}

RECT ScreenView() { return RECT{0, 0, GetScreenWidth(), GetScreenHeight()}; }

// The window closes itself, as its close button would, once the player it shows is gone.
void DrawPortrait(CGUIStatic& s, const StaticOrigin& o) {
    jObject_Player* p = g_pViewedPlayer;
    if (!p || !p->m_pMotion || !p->GetSprite()) {
        // Either way the portrait is skipped; a dialog without control 1 simply stays open.
        if (CGUIControl* close = s.m_pDialog->FindControl(1)) s.m_pDialog->SendEvent(257, true, close);
        return;
    }
    // Outside the transformed mode a separate preview character is drawn in place of the viewed
    // player, so that player's own position is never touched.
    if (p->m_byTransformMode != kTransformedMode) {
        if (!g_pCharPreviewC) return;
        g_pCharPreviewC->SetPos(o.x + 24, o.y + 100);
        g_pCharPreviewC->DrawCharacter(ScreenView(), kWhiteText, 1.0f, 0);
        return;
    }
    // The transformed shape is a still picture: frame 0 of the sprite, placed by the first frame
    // of action 0. Each link may be null and is checked before use.
    jSprite* form = p->m_pTransformSprite;
    jMotionAction* action = p->m_pTransformMotion ? p->m_pTransformMotion->GetAction(0) : nullptr;
    const jMotionFrame* first = action ? action->GetFrame(0) : nullptr;
    jSpriteFrame* frame = form ? form->GetFrame(0) : nullptr;
    if (!first || !frame || !frame->m_pImage) return;
    const int w = frame->m_pImage->m_nWidth, h = frame->m_pImage->m_nHeight;
    // Turns a centre into a corner: an image of 60 by 80 with offsets 4 and -10 is drawn at o.x +
    // 22 + 4 - 30 = o.x - 4 and o.y + 100 - 10 - 40 = o.y + 50.
    form->Draw(0, o.x + 22 + first->sX0 - w / 2, o.y + 100 + first->sY0 - h / 2);
}

void DrawNameLines(CGUIStatic& s, const StaticOrigin& o) {
    const jObject_Player* p = g_pViewedPlayer;
    if (!p || !g_pFontManager) return;
    SelectFontSlot(0);
    g_pFontManager->DrawText(o.x, o.y + 10, p->m_szName, kStyleCentred, 1.0f, kWhiteText, 255, kBlack);
    // The level and job lines start from the dialog's left edge, while the name above is centred
    // on the static; all three take their height from the static.
    const int x = s.m_pDialog->m_x + 11;
    const std::u16string level =
        FormatFilled(u"%s %d", {std::u16string(GetStringText(220006)), int64_t{p->m_byLevel}});
    g_pFontManager->DrawText(x, o.y + 25, level.c_str(), kStylePlain, 1.0f, kBlack, 255, kBlack);
    std::u16string job;
    const std::array<int8_t, 4> steps = p->JobSteps();
    // Fills job from the four steps of the player's career.
    GetJobName(job, steps[0], steps[1], steps[2], steps[3]);
    const std::u16string line = FormatFilled(u"%s %s", {std::u16string(GetStringText(1015071)), job});
    g_pFontManager->DrawText(x, o.y + 40, line.c_str(), kStylePlain, 1.0f, kBlack, 255, kBlack);
}

void DrawGuildName(const StaticOrigin& o) {
    if (!g_pViewedPlayer || !g_pFontManager) return;
    SelectFontSlot(0);
    g_pFontManager->DrawText(o.x, o.y, g_pViewedPlayer->m_szGuildName, kStyleCentred, 1.0f, kWhiteText, 255, kBlack);
}

void DrawCoupleBanner(const StaticOrigin& o) {
    const int state = g_CoupleUI.m_nCoupleStatus;
    // State 1 shows frame 2, states 2 and 3 share frame 3, and any other state shows no banner.
    const int frame = state == 1 ? 2 : (state == 2 || state == 3) ? 3 : -1;
    if (frame < 0) return;
    if (jSprite* banner = g_CoupleUI.m_apSprite[CCoupleUI::Banner]) banner->DrawCenter(frame, o.x + 7, o.y + 29);
}

// Ties a static to an index in the equipment copy. The flags say whether the place can show the
// socket mark and the changed-look mark.
struct EquipPlace {
    int id, slot;
    bool mark, overlay;
};
// Must stay sorted by id, because PlaceOf searches it by halves. Ids 36052 and 36059 are absent,
// as DrawPlayerInfoStatic handles them itself.
constexpr EquipPlace kPlaces[] = {
    {36040, 9, true, false},  {36041, 3, true, false},   {36042, 6, true, false},   {36043, 14, true, false},
    {36044, 12, true, false}, {36045, 2, true, false},   {36046, 13, true, false},  {36047, 0, true, true},
    {36048, 1, true, true},   {36049, 11, true, false},  {36050, 4, true, false},   {36051, 5, false, false},
    {36053, 15, false, false}, {36054, 16, false, false}, {36055, 19, false, false}, {36056, 22, false, false},
    {36057, 20, false, false}, {36060, 21, true, true},
};

const EquipPlace* PlaceOf(int id) {
    const EquipPlace* e = std::end(kPlaces);
    const EquipPlace* r =
        std::lower_bound(std::begin(kPlaces), e, id, [](const EquipPlace& p, int v) { return p.id < v; });
    // The search stops at the first id that is not smaller, so equality has to be checked: 36052
    // would land on the row of 36053 and is refused, and 36061 runs to the end.
    return r != e && r->id == id ? r : nullptr;
}

void DrawIcon(int32_t item, int cx, int cy, uint32_t colour) {
    if (item <= 0) return;
    if (jSprite* icon = GetItemIconSprite(item)) icon->DrawCenterEx(0, cx, cy, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawEquipPlace(const EquipPlace& place, const StaticOrigin& o) {
    // The place of slot 20 always shows the first copy, never greyed.
    const bool second = place.slot != 20 && MessengerInfoShown();
    const ViewedEquipSlot& e = (second ? g_ViewedEquip2 : g_ViewedEquip).aSlot[place.slot];
    // An empty place ends here, so neither mark can appear without an item.
    if (e.nItemId <= 0) return;
    const int cx = o.x + 18, cy = o.y + 18;
    if (place.slot == 20) {
        if (jSprite* icon = GetItemIconSprite(e.nItemId)) icon->DrawCenter(0, cx, cy);
    } else {
        DrawIcon(e.nItemId, cx, cy, e.nGreyed > 0 ? kGreyed : kWhiteText);
    }
    // The hover must come from the window whose copy is being drawn, or the same slot number in
    // the other window would bring up the mark here.
    const int owner = second ? kMessengerInfo : kInfoWindow;
    // The socket mark appears just while this place is the hovered one; the changed-look mark
    // below does not depend on the mouse.
    if (place.mark && e.nMark > 0 && g_HoverInfo.nKind == 0 && g_HoverInfo.nIndex == place.slot &&
        g_HoverInfo.nOwnerID == owner)
        slotdraw::DrawSocketMark(e.nMark, cx, cy);
    if (place.overlay && e.nOverlay > 0)
        if (jSprite* mark = Resource(u"img_lookchange_mark.spr")) mark->Draw(0, o.x + 23, o.y + 23);
}

// 36052: the extra item, or slot 10's item of the first copy when there is none.
void DrawExtraPlace(const StaticOrigin& o) {
    const bool second = MessengerInfoShown();
    int32_t item = (second ? g_ViewedEquip2 : g_ViewedEquip).nExtraItem;
    // The fallback reads the first copy even while the second one supplies the extra item.
    if (item <= 0) item = g_ViewedEquip.aSlot[10].nItemId;
    // Slot 10 of either copy greys the icon, also when the extra item is the one drawn.
    const bool greyed = g_ViewedEquip.aSlot[10].nGreyed > 0 || g_ViewedEquip2.aSlot[10].nGreyed > 0;
    DrawIcon(item, o.x + 18, o.y + 18, greyed ? kGreyed : kWhiteText);
}

}  // namespace player_statics

void DrawPlayerInfoStatic(CGUIStatic& s) {
    namespace ps = player_statics;
    StaticOrigin o;
    if (!GetStaticOrigin(s, o)) return;
    switch (s.m_nID) {
    case 36001: return ps::DrawPortrait(s, o);
    case 36002: return ps::DrawNameLines(s, o);
    case 36003: return ps::DrawGuildName(o);
    case 36011: return ps::DrawCoupleBanner(o);
    case 36052: return ps::DrawExtraPlace(o);
    case 36059:
        // The frame of the messenger's profile picture.
        if (jSprite* frame = GetGUISprite(ps::kSlotFrameNumber)) frame->Draw(0, o.x + 18, o.y + 18);
        return;
    default:
        // An id that is not in the table draws nothing.
        if (const ps::EquipPlace* place = ps::PlaceOf(s.m_nID)) ps::DrawEquipPlace(*place, o);
    }
}

void DrawPlayerWrappedTextStatic(CGUIStatic& s) {
    StaticOrigin o;
    if (!StaticTextReady(s, o)) return;
    // Static 37584 selects font slot 0 and plain text; the others keep the font already selected
    // and are outlined.
    const bool plain = s.m_nID == 37584;
    if (plain) SelectFontSlot(0);
    // Taken after the font slot is selected, so that a height that depends on the font fits the
    // text being drawn.
    const float lineHeight = static_cast<float>(g_pFontManager->GetFontHeight());
    g_pFontManager->DrawTextEx(o.x, o.y, static_cast<float>(s.m_width), lineHeight, s.m_szText,
                               plain ? kStylePlain : kStyleOutlined, 1.0f, kWhiteText, true, false, false);
}

void DrawTextColumnStatic(CGUIStatic& s) {
    // Heights for ids 37910 to 37914: static 37912 has n = 2 and is drawn 84 below its origin.
    constexpr int kDy[] = {46, 73, 84, 110, 122};
    StaticOrigin o;
    const int n = s.m_nID - 37910;
    // The range is checked before n is used as an index, so a further static needs its own entry
    // in kDy.
    if (n < 0 || n >= static_cast<int>(std::size(kDy)) || !StaticTextReady(s, o)) return;
    SelectFontSlot(0);
    g_pFontManager->DrawTextEx(o.x + 310, o.y + kDy[n], static_cast<float>(s.m_width), 15.0f, s.m_szText,
                               kStyleCentred, 1.0f, kWhiteText, true, false, false);
}
