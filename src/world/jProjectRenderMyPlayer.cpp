// The local player in the world's drawing: its body with the mount, particles, attached
// effects and carried objects under the blink and flash rules, then its name plate (clipped
// through the depth buffer), status icon and marker.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/MapNumbers.h"
#include "features/CPvpLeague.h"
#include "features/WhisperOfMonsterMaps.h"
#include "features/fatewar/CFateWar.h"
#include "game/MyInfoState.h"
#include "media/CParticleManager.h"
#include "media/device/jD3DDevice.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/text/jFontManager.h"
#include "media/text/jFontRenderer.h"
#include "objects/WorldObjects.h"
#include "platform/GfxDevice.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/WorldDrawState.h"
#include "tables/StringTbl.h"
#include "world/CaptionTable.h"
#include "world/RenderRules.h"
#include "world/WorldDraw.h"
#include "world/WorldDrawCounts.h"
#include "world/jProject.h"

using namespace worldrender;

namespace {

constexpr uint32_t kWhiteRenderMyPlayer = 0xFFFFFFFF;

bool InRangeRenderMyPlayer(int v, int lo, int hi) { return v >= lo && v <= hi; }

struct BodyDraw {
    jObject_MyPlayer& me;
    const RECT& view;
    uint32_t A;
    uint32_t colour() const { return AlphaColour(A); }
    // The body with colour c: the composite form with the afterimages while dashing, the
    // composite form for a fade mode (when asked) or a translucent body, the plain draw
    // otherwise.
    void Body(uint32_t c, bool withMode) const {
        // A dash or fade mode wins over plain translucency, and afterimages are asked for only by
        // the dash. The blink and flash paths pass withMode as false, so there A alone decides. A
        // is tested rather than the alpha in c, so a faded player flashed in opaque white still
        // takes the composite form.
        if (withMode && (me.m_bDashing || me.m_chFadeMode != 0))
            me.DrawComposite(view, c, me.m_bDashing != 0);
        else if (A < 255)
            me.DrawComposite(view, c, false);
        else
            me.Draw(view, c);
    }
    void CarriedShadow(jObject& o) const {
        if (o.m_nKind < 6000000 || o.m_nKind > 6999999 || !g_pMarkSprite) return;
        int ox, oy;
        worlddraw::ScreenPos(o, view, ox, oy);
        const int8_t d = me.GetDirection();
        g_pMarkSprite->DrawCenterEx(0, ox - d, oy, d, o.GetScale(), 0.0f, 0x7DFFFFFF, 0, 0);
    }
    void Carried(jObject* o, bool shadow, uint32_t arg) const {
        if (!o) return;
        if (shadow) CarriedShadow(*o);
        StoreAndDraw(*o, view, colour(), arg);
    }
    // The attached effects; the list is read by index and its length again after every draw.
    void Bound(bool flash) const {
        for (size_t i = 0; i < me.m_AttachedEffects.size(); ++i) {
            jObject_Effect* e = me.m_AttachedEffects[i];
            if (!e) continue;
            // The child goes first, so its parent effect is drawn over it. Outside the flash each
            // takes its own alpha instead of the body's; a child that is not itself an effect
            // fails the cast and counts as 255.
            if (jObject* a = e->m_pChild) {
                if (flash) {
                    StoreAndDraw(*a, view, colour(), kWhiteRenderMyPlayer);
                } else {
                    const auto* ae = dynamic_cast<jObject_Effect*>(a);
                    const uint32_t g = GreyColour(AlphaOf(ae ? ae->m_fAlpha : 255.0f));
                    StoreAndDraw(*a, view, g, g);
                }
            }
            if (flash) {
                StoreAndDraw(*e, view, colour(), kWhiteRenderMyPlayer);
            } else {
                const uint32_t g = GreyColour(AlphaOf(e->m_fAlpha));
                StoreAndDraw(*e, view, g, g);
            }
        }
    }
};

// Rounds to the nearest tenth first and then drops the fraction, so a value just under a whole
// pixel moves up: 12.97 becomes 13.0 and gives 13, while 12.92 becomes 12.9 and gives 12.
int Tenth(double v) { return static_cast<int>(std::floor((v + 0.05) * 10.0) / 10.0); }

// The plate anchor: the player, or its mount's point when it sits on a pet that is not ridden.
void PlateAnchor(jProject& p, const RECT& view, jObject_MyPlayer& me, double& ax, double& ay) {
    int x, y;
    worlddraw::ScreenPos(me, view, x, y);
    ax = x, ay = y;
    jObject_PET* pet = p.m_Pets.Get(0);
    if (!pet->m_bActive || !pet->m_bCarry.Get() || pet->m_bRide.Get()) return;
    const int k = pet->m_nKind;
    double lift;
    // The lift is added to y, so a positive value moves the anchor down the screen. Move class 1
    // gives 0 whatever the kind. Otherwise a pet of kind 9210105 at world y 500, with the view top
    // at 100, gives 500 - 100 + 40 = 440.
    if (pet->m_cMoveClass == 1 || InRangeRenderMyPlayer(k, 9210051, 9210054))
        lift = 0;
    else if (InRangeRenderMyPlayer(k, 9210091, 9210099) || InRangeRenderMyPlayer(k, 9210101, 9210108) || k == 9210911)
        lift = 40;
    else if (InRangeRenderMyPlayer(k, 9210121, 9210127) || InRangeRenderMyPlayer(k, 9210131, 9210136))
        lift = 10;
    else
        return;
    ax = RoundTenth(pet->m_dX.Get()) - view.left;
    ay = RoundTenth(pet->m_dY.Get()) - view.top + lift;
}

// Returns 1 when the player's side equals side A, 2 when it equals side B and 0 otherwise; a
// negative side setting matches nobody. The result colours the plate, and a value other than 0
// also suppresses the second name line.
int WarRelation(const jObject_MyPlayer& me) {
    if (g_nWarSideMode <= 1) return 0;
    if (g_nWarSideA >= 0 && g_nWarSideA == me.m_chWarSide) return 1;
    if (g_nWarSideB >= 0 && g_nWarSideB == me.m_chWarSide) return 2;
    return 0;
}

struct PlateLook {
    bool box = true;
    uint32_t colour = 0x96000000;
    int height = 15;
};

PlateLook MyPlateLook(const jObject_MyPlayer& me, int relation, bool war, int fontH) {
    PlateLook l;
    // The branches are a priority list: the pulse hides pair play, which hides the war side, which
    // hides the faction colours.
    if (me.m_bPlatePulse) {
        // Only the low byte of the counter is used, so 300 wraps to 44. It serves as alpha and as
        // the blue or red channel at once: at 0x80 the plate is 0x80323280 for relation 1 and
        // 0x80803232 otherwise, so it brightens and turns more solid together.
        const uint32_t p = static_cast<uint32_t>(me.m_nPlatePulse) & 0xFF;
        l.colour = relation == 1 ? (p << 24 | 0x32u << 16 | 0x32u << 8 | p) : (p << 24 | p << 16 | 0x3232u);
        l.height = fontH + 3;
    } else if (me.m_bPairPlay) {
        if (!g_bPairPlateStyle) {
            l.colour = 0xC83232FF;
        } else {
            l.colour = InLeagueArena(g_nTheme, g_nStage) && g_nPairPlateMark ? 0xC8FFC864 : 0xC83232FF;
            l.height = fontH + 2;
        }
    } else if (relation == 1) {
        l.colour = 0x960000FF;
    } else if (relation == 2) {
        l.colour = 0x96FF0000;
    } else if ((g_nTheme == 10 && InRangeRenderMyPlayer(g_nStage, 21, 28) && g_FateWar.GetState() == 1 && war) ||
               (g_nTheme == 15 && InRangeRenderMyPlayer(g_nStage, 21, 28) && g_MyInfoState.m_nMatchSide != -1)) {
        static constexpr uint32_t kFaction[3] = {0xA00043FF, 0xA0FF0072, 0xA08000FF};
        if (me.m_nFaction < 3)
            l.colour = kFaction[me.m_nFaction];
        else
            l.box = false;
    }
    return l;
}

using worlddraw::DepthEnable;
using worlddraw::DepthFunc;

}  // namespace

void jProject::RenderMyPlayerBody(const RECT& view, jObject_MyPlayer& me, uint32_t A) {
    const BodyDraw d{me, view, A};
    const uint32_t body = d.colour();
    // The aura is drawn by the body's own drawing, once per frame; the run effect beside it.
    me.DrawRunEffect(view);
    // The blink takes precedence over the flash and returns early, so particles, mount and
    // attached effects stay out of it. The body appears on every fifth count, at 10 and 5 but not
    // from 9 to 6, while the carried objects are drawn on all counts.
    if (me.m_nCountdown2 > 0) {  // blink
        if (me.m_nCountdown2 % 5 == 0) {
            me.m_dwColor = body;
            d.Body(body, false);
        }
        d.Carried(me.m_pTimedEffect, true, body);
        d.Carried(me.m_pCarriedB, false, body);
        d.Carried(me.m_pCarriedC, false, body);
        return;
    }
    const int X = Tenth(me.m_dX.Get()), Y = Tenth(me.m_dY.Get());
    me.m_Particles.Render(view, 0, 255, 255, 255, X, Y);
    // During the flash the body shows on even counts only, at 4 and 2 but not at 3 or 1. It is
    // drawn in opaque white while m_dwColor keeps the faded colour, so code that reads the member
    // later still gets the real alpha.
    const int flash = me.GetCountdown();
    if (flash > 0) {
        if (me.m_bRiding && me.m_pMount) StoreAndDraw(*me.m_pMount, view, body, kWhiteRenderMyPlayer);
        if (me.m_bBoundEffectsBehind) d.Bound(true);
        if (flash % 2 == 0) {
            me.m_dwColor = body;
            d.Body(kWhiteRenderMyPlayer, false);
        }
        if (!me.m_bBoundEffectsBehind) d.Bound(true);
        d.Carried(me.m_pTimedEffect, true, body);
        d.Carried(me.m_pCarriedB, false, kWhiteRenderMyPlayer);
        d.Carried(me.m_pCarriedC, false, body);
        return;
    }
    if (me.m_bRiding && me.m_pMount) StoreAndDraw(*me.m_pMount, view, kWhiteRenderMyPlayer, kWhiteRenderMyPlayer);
    if (me.m_bBoundEffectsBehind) d.Bound(false);
    // Stored before the body is drawn because m_pCarriedD, at the end of this path, is drawn with
    // the member and not with the local value.
    me.m_dwColor = body;
    d.Body(body, true);
    if (me.m_pParticles2) me.m_pParticles2->Render(view, 0, 255, 255, 255, X, Y);
    if (!me.m_bBoundEffectsBehind) d.Bound(false);
    d.Carried(me.m_pTimedEffect, true, body);
    d.Carried(me.m_pCarriedB, false, body);
    d.Carried(me.m_pCarriedC, false, body);
    if (me.m_pCarriedD) me.m_pCarriedD->Draw(view, me.m_dwColor);
}

void jProject::RenderMyPlayerPlate(const RECT& view, jObject_MyPlayer& me, int relation, bool war) {
    if (!g_pFontManager) return;
    jFontManager& fm = *g_pFontManager;
    int x, y;
    worlddraw::ScreenPos(me, view, x, y);
    double ax, ay;
    PlateAnchor(*this, view, me, ax, ay);
    // The caption line; an index outside the table shows none.
    if (me.m_nCaption != -1 && me.m_nCaption >= 0 && static_cast<size_t>(me.m_nCaption) < g_CaptionTable.size()) {
        const char16_t* caption = g_CaptionTable[me.m_nCaption].text.c_str();
        if (g_sprNamePlate)
            g_sprNamePlate->DrawStretchCenter(0, x, y + 5, fm.GetTextWidth(caption) + 10, 15, 1, 0x96000000);
        fm.DrawText(x, y, caption, 0x1001, 1.0f, kWhiteRenderMyPlayer, 255, 0xFF000000);
        fm.Flush();
    }
    // The tag is formatted bounded to 24 units, as its buffer holds.
    std::u16string tag = u"[";
    for (int i = 0; i < jObject_MyPlayer::kGuildUnits && me.m_szGuildName[i]; ++i) tag.push_back(me.m_szGuildName[i]);
    tag.push_back(u']');
    // 23 units leave room for a terminator in 24. The cut takes the end, so a tag of 26 units
    // would keep its opening bracket and 22 units of the name but lose the closing bracket.
    if (tag.size() > 23) tag.resize(23);
    const char16_t* empty = GetStringText(1012100);
    const bool tagShown = tag != u"[]" && !(empty && tag == empty);
    const char16_t* name = me.m_szName.c_str();
    const int w = std::max(fm.GetTextWidth(name), fm.GetTextWidth(tag.c_str()));
    worlddraw::SelectFont(worlddraw::kNormalFont);
    const worlddraw::PlateClass pc = worlddraw::PlateClassOf(w);
    const int W = pc.width;
    // The ornament alone uses the mount-aware anchor; box, text and gauges below stay at the
    // player's own x and y.
    DrawNameBoardOrnament(me.m_nPlateDecoration, w, pc.cls, static_cast<int>(ax), static_cast<int>(ay + pc.lift + 10),
                          pc.offset);

    const int fontH = fm.GetFontHeight();
    const PlateLook look = MyPlateLook(me, relation, war, fontH);
    plat::gfx::Device* dev = g_pD3DDevice ? g_pD3DDevice->GetDevice() : nullptr;
    jFontRenderer* text = fm.GetRenderer();
    SetSpriteQuadZ(0.0f);
    if (text) text->SetZ(0.0f);
    DepthEnable(dev, true);
    // With Always the box passes whatever depth is there and leaves 0 in its pixels. The text has
    // the same z, so the Equal test set next lets it through where the box was drawn, which is
    // what trims the scrolling lines at the plate's edge.
    DepthFunc(dev, plat::gfx::ZFunc::Always);
    if (look.box && g_sprNamePlate) g_sprNamePlate->DrawStretchCenter(0, x, y + 30, W, look.height, 1, look.colour);
    DepthFunc(dev, plat::gfx::ZFunc::Equal);
    const auto drawName = [&](int px, int py) { fm.DrawText(px, py, name, 0x1001, 1.0f, kWhiteRenderMyPlayer, 255, 0xFF000000); };
    const auto drawTag = [&](int px, int py) {
        fm.DrawText(px, py, tag.c_str(), 0x1011, 1.0f, me.m_Plate.m_dwGuildTagColour, 255, 0xFF000000);
    };
    const int scrolledG = static_cast<int>(me.m_Plate.m_ptGuildText.y + me.m_Plate.m_fPlateScroll + 10.0f);
    const int scrolledN = static_cast<int>(me.m_Plate.m_ptNameText.y + me.m_Plate.m_fPlateScroll + 10.0f);
    if (!tagShown) {
        drawName(x, y + 25);
    } else if (me.m_Plate.m_bPlateShowBoth) {
        drawTag(me.m_Plate.m_ptGuildText.x + 1, scrolledG);
        drawName(me.m_Plate.m_ptNameText.x + 1, scrolledN);
    } else if (me.m_Plate.m_bPlateNameTurn) {
        drawName(me.m_Plate.m_ptNameText.x + 1, scrolledN);
    } else {
        drawTag(me.m_Plate.m_ptGuildText.x + 1, scrolledG);
    }
    // The queued text has to go out while the Equal test is still set; flushed later it would be
    // drawn without the clip.
    fm.Flush();
    DepthFunc(dev, plat::gfx::ZFunc::Always);
    // A nearly invisible quad, alpha 1 of 255, at z 1 overwrites the depth the box left, so later
    // text at z 0 does not match on these pixels. The steps after it restore LessEqual, depth off
    // and z 0 for the drawing that follows.
    SetSpriteQuadZ(1.0f);
    if (g_sprNamePlate)
        g_sprNamePlate->DrawStretchCenter(0, x, y + 20, W, me.m_bPlatePulse ? fontH + 3 : 15, 1, 0x01000000);
    DepthFunc(dev, plat::gfx::ZFunc::LessEqual);
    DepthEnable(dev, false);
    SetSpriteQuadZ(0.0f);
    if (text) text->SetZ(0.0f);
    // The two gauges under the plate; the pulsing plate's are not capped.
    const int mode = g_MyStage.m_nPlateMode;
    if ((mode == 0 || mode == 1) && g_sprGauge) {
        const auto gauge = [&](const int (&pair)[2], int frame, int dy) {
            if (pair[0] <= 0 || pair[1] <= 0) return;
            // Multiplied in 64 bits before dividing so that large values do not overflow. With W
            // 80 and 50 of 100, the normal plate gives 50 * 81 / 100 = 40 pixels, measured from
            // the plate's left edge.
            int gw = static_cast<int>(static_cast<int64_t>(pair[0]) * (me.m_bPlatePulse ? W : W + 1) / pair[1]);
            if (!me.m_bPlatePulse) gw = std::min(gw, 131);
            g_sprGauge->DrawStretch(frame, x - W / 2, y + dy, gw, 3, 1, kWhiteRenderMyPlayer);
        };
        gauge(g_MyInfoState.m_anGaugeA, 0, 40);
        gauge(g_MyInfoState.m_anGaugeB, 1, 43);
    }
}

// Body, signs, plate and lines appear only in the player's own layer and the overlay only in layer
// 1, while the balloon and the marker follow their own flags whatever the layer.
void jProject::RenderMyPlayer(int layer, const RECT& view, jObject_MyPlayer& me) {
    if (g_nTeamMatchState >= 2 || !me.HasDrawnLayer()) return;
    if (me.m_byLayer == layer) RenderMyPlayerHighTitle(view, me);
    const bool war = g_MyCharSelect.GetChannelIndex() == 5;
    int x, y;
    worlddraw::ScreenPos(me, view, x, y);
    if (me.m_byLayer == layer) {
        uint32_t A = AlphaOf(me.m_fAlpha);
        // A positive hide state overrides the player's own alpha: 3 gives 0 and other values give
        // 100. The body pass still runs at 0.
        if (me.m_cHideState > 0) A = me.m_cHideState == 3 ? 0 : 100;
        RenderMyPlayerSigns(view, me);
        RenderMyPlayerBody(view, me, A);
        RenderMyPlayerLowTitle(view, me);
        const int relation = WarRelation(me);
        if (!me.m_szName.IsEmpty() && !me.IsStealth() && !g_bHideMyName &&
            !IsWhisperOfMonsterField(g_nTheme, g_nStage) && !IsWhisperOfMonsterLobby(g_nTheme, g_nStage))
            RenderMyPlayerPlate(view, me, relation, war);
        RenderMyPlayerLines(view, me, relation, war);
        if (me.m_nStatusIcon > 0 && g_pStatusIconSprite)
            g_pStatusIconSprite->DrawEx(me.m_nStatusIcon - 1, x + 30, y - 100, 1, 1.0f, 0.0f, kWhiteRenderMyPlayer, 0, 0);
    }
    if (layer == 1 && me.m_nOverlay > 0) DrawObjectOverlay(&me, 255, 10, 11, 37);
    if (me.m_bBalloon)
        worlddraw::DrawOverhead(me.m_pBalloon, x, y, me.m_bRiding, me.m_bMarker, me.m_nBalloonTextY, me.m_szBalloonText,
                                me.m_dwBalloonColour);
    if (me.m_bMarker) {
        auto& marker = g_MyStage.m_rcMyPlayerMarker;
        marker.wFirst = g_MyStage.m_awMarkerWords[0];
        marker.wSecond = g_MyStage.m_awMarkerWords[1];
        if (g_pMyMarkerSprite) {
            const int w = worlddraw::FrameW(g_pMyMarkerSprite, 0), h = worlddraw::FrameH(g_pMyMarkerSprite, 0);
            const int e = me.GetDirection() == -1 ? 5 : 0;
            const int r = me.m_bRiding ? 150 : 100;
            // The stored rectangle reaches a third of the frame to each side of the centre. A 60
            // by 30 frame over a player at 400, 300, on foot and with e at 0, gives 380 to 420
            // across and 190 to 210 down. It is updated even when the marker is not drawn.
            marker.rc = {x - w / 3 + e, y - h / 3 - r, x + w / 3 + e, y + h / 3 - r};
            if (!g_MyStage.m_bEventScene && !g_bHideMyMarker)
                g_pMyMarkerSprite->DrawCenterEx(0, x + e, y - r, 1, 1.0f, 0.0f, kWhiteRenderMyPlayer, 0, 0);
        }
    }
    if (g_pFontManager) g_pFontManager->Flush();
}
