// The Seance object: construction and reset, the summon, the per-step work (frames, summon
// effect, fade, quest mark, aura, trail) and the drawing with its afterimages.
#include "objects/jObject_Seance.h"

#include <algorithm>
#include <cmath>

#include "core/ScreenSize.h"
#include "media/sound/EffectSound.h"
#include "data/CItemManager.h"
#include "game/LuaDispatcher.h"
#include "game/ScriptEngine.h"
#include "game/ScriptFiles.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "objects/jObject_Effect.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

constexpr const char16_t* kSummonSprite = u"./Data/Obj/Effect/SeanceSummon_Effect.spr";
constexpr const char16_t* kSummonMotion = u"./Data/Obj/Effect/SeanceSummon_Effect.mot";
// Fading in from 0 reaches exactly 170 after 20 steps. The test asks for more than 170, so the
// state ends on the 21st.
constexpr float kSeanceFadeStep = 8.5f;
constexpr float kSteadyAlpha = 170.0f;

struct SummonSound {
    int32_t kind;
    int slot;
    const char16_t* path;
};
// Each kind has its own sound slot, even where several kinds share one sound file. A kind missing
// here is summoned silently.
constexpr SummonSound kSummonSounds[] = {
    {6810001, 2000, u"sound/Sean_Effect/VL_Summons_01.wav"}, {6810002, 2001, u"sound/Sean_Effect/VL_Summons_02.wav"},
    {6810003, 2002, u"sound/Sean_Effect/VL_Summons_03.wav"}, {6810004, 2003, u"sound/Sean_Effect/VL_Summons_04.wav"},
    {6810005, 2004, u"sound/Sean_Effect/VL_Summons_05.wav"}, {6810006, 2005, u"sound/Sean_Effect/VL_Summons_06.wav"},
    {6810007, 2006, u"sound/Sean_Effect/VL_Summons_07.wav"}, {6810008, 2007, u"sound/Sean_Effect/VL_Summons_08.wav"},
    {6820001, 2008, u"sound/Sean_Effect/VL_Summons_09.wav"}, {6820002, 2009, u"sound/Sean_Effect/VL_Summons_09.wav"},
    {6820003, 2010, u"sound/Sean_Effect/VL_Summons_11.wav"}, {6820004, 2011, u"sound/Sean_Effect/VL_Summons_09.wav"},
    {6820005, 2012, u"sound/Sean_Effect/VL_Summons_09.wav"}, {6820006, 2013, u"sound/Sean_Effect/VL_Summons_10.wav"},
    {6820007, 2014, u"sound/Sean_Effect/VL_Summons_09.wav"}, {6820008, 2015, u"sound/Sean_Effect/VL_Summons_09.wav"},
    {6830001, 2016, u"sound/Sean_Effect/VL_Summons_12.wav"}, {6830002, 2017, u"sound/Sean_Effect/VL_Summons_13.wav"},
};

// The aura's place relative to the Seance: (x + dx × d, y + dy) with d its facing.
struct AuraPlace {
    int32_t kind;
    int dx, dy;
};
// With facing -1 the x offset changes sides: -15 becomes 15. Kinds not listed keep the aura at the
// Seance's own position.
constexpr AuraPlace kAuraPlaces[] = {
    {6810001, -15, 8}, {6810008, -15, 8}, {6810002, -11, 8}, {6830001, -11, 8}, {6810006, -5, 3},
    {6820006, -5, 3},  {6820007, -5, 3},  {6810005, -21, 3}, {6820003, -11, 3}, {6830002, 11, 3},
};

// These kinds rest at full opacity instead of the steady alpha.
bool BrightKind(int32_t kind) { return kind == 6830001 || kind == 6830002; }

// The first picture of action 0: the motion has the action with a frame, and the sprite frame
// it names has an image.
bool HasFirstPicture(jSprite* sprite, jMotion* motion) {
    // Lets Summon refuse a Seance that could not be drawn. The picture index is tested against
    // both the frame count and the size of the list before it is used.
    if (!sprite || !motion) return false;
    jMotionAction* a = motion->GetAction(0);
    if (!a || !a->m_pFrames || a->m_nFrameCount < 1) return false;
    const jMotionFrame* f = a->GetFrame(0);
    if (!f) return false;
    const int i = f->sSprite0;
    if (i < 0 || i >= sprite->GetFrameCount() || i >= static_cast<int>(sprite->m_Frames.size())) return false;
    return sprite->m_Frames[static_cast<size_t>(i)].m_pImage != nullptr;
}

}  // namespace

jObject_Seance::jObject_Seance() : m_Particles(std::make_unique<CParticleManager>()) {
    m_nOrder.Set(0);
    m_nSentOrder.Set(0);
    m_nEffectValue.Set(0);
}

jObject_Seance::~jObject_Seance() {
    // The aura, the mark and the summon parts are owned by this object. The summon effect merely
    // borrows its sprite and motion, which are deleted here separately. The owner is not deleted.
    delete m_pAura;
    delete m_pMark;
    if (m_Particles) m_Particles->Clear();
    delete m_pSummonSprite;
    delete m_pSummonMotion;
    delete m_pSummonFx;
}

// Returns the object to a state without owner, orders or target. The mark is released here, but
// the aura and the summon effect are not.
void jObject_Seance::Reset() {
    jObject::Reset();
    m_nOrder.Set(0);
    m_nSentOrder.Set(0);
    m_nTrailStep = 0;
    // -1 stands for no target, since 0 could be a real index.
    std::fill(std::begin(m_asTarget), std::end(m_asTarget), int16_t(-1));
    m_sSkillEffect = m_sSkillEffect2 = 0;
    m_cSkillAttr = 0;
    m_nSkillID = 0;
    m_pOwner = nullptr;
    m_bTrail = m_cTargetKind = m_cAttackType = m_cOrderKind = m_cReach = 0;
    m_cSkillLevel = 1;
    m_aTrail[0] = TrailImage{};
    m_cCardValueA = m_cCardValueC = m_cSummonEffectType = 0;
    m_nCardValueB = 0;
    m_nCardValueD = m_nCardValueE = 0;
    std::fill(std::begin(m_szName), std::end(m_szName), char16_t(0));
    if (m_Particles) {
        // The particles are restarted after clearing, so the manager is ready for the next use.
        m_Particles->Clear();
        m_Particles->Start();
    }
    m_fAlpha = m_fAppearScale = m_fSkillValue = 0.0f;
    m_cFadeState = m_nSkillParam = m_bMoving = 0;
    std::fill(std::begin(m_abHitList), std::end(m_abHitList), uint8_t(0xFF));
    m_nOwnerValue1 = -1;
    m_anLookValue[0] = m_anLookValue[1] = -1;
    std::fill(std::begin(m_abyLookValue), std::end(m_abyLookValue), uint8_t(0xFF));
    m_nOwnerValue2 = -1;
    m_nLastAction = 0;
    m_fSentHSpeed = 0.0f;
    ReleaseMark();
}

// The owner is borrowed, and its server number is copied here. OwnerIndex reads the number from
// the owner itself, so it follows a later change while the copy does not.
void jObject_Seance::SetOwner(jObject* owner) {
    m_pOwner = owner;
    m_nServerId = owner ? owner->m_nServerId : -1;
}

int jObject_Seance::OwnerIndex() const { return m_pOwner ? m_pOwner->m_nServerId : -1; }

void jObject_Seance::SetName(const char16_t* name) {
    // The name is cut to kNameUnits - 1 units and the rest is filled with zeros, so it ends
    // properly and nothing remains of a longer old name. Null gives an empty name.
    size_t n = 0;
    if (name)
        for (; n + 1 < kNameUnits && name[n]; ++n) m_szName[n] = name[n];
    std::fill(m_szName + n, m_szName + kNameUnits, char16_t(0));
}

// The card's fields, by their place in the record: the name, the attribute b1, the values A
// and C in b5, the summon effect type b7, value B w2, values D and E d3 and d4, the trail flag
// the record's extra value.
bool jObject_Seance::HasTrail(const ItemRec6800000& card) { return card.extraValue != 0; }

// Checks the owner, the card and the first picture before changing anything, so a false result
// leaves the object as it was. A missing summon effect or script does not make the summon fail.
bool jObject_Seance::Summon(jObject* owner) {
    if (!owner) return false;
    const ItemRec6800000* card = g_ItemManager.FindItem6800000(m_nKind);
    if (!card || !HasFirstPicture(GetSprite(), m_pMotion)) return false;
    m_nCardValueB = static_cast<int16_t>(card->w2);
    SetName(card->name.s);
    m_nCardValueE = static_cast<int32_t>(card->d4);
    m_cCardValueA = card->b5[0];
    m_cEffectAttr = card->b1;
    m_cCardValueC = card->b5[1];
    m_cSummonEffectType = card->b7;
    m_nCardValueD = static_cast<int32_t>(card->d3);
    // The owner must be set before PlaceAtOwner, which reads it, and the place must be known
    // before the summon effect copies it below.
    SetOwner(owner);
    PlaceAtOwner();
    LoadSprite(m_pSummonSprite, kSummonSprite);
    delete m_pSummonMotion;
    m_pSummonMotion = new jMotion();
    // A motion that fails to load is dropped, and the summon goes on without its effect.
    if (!m_pSummonMotion->Load(kSummonMotion)) {
        delete m_pSummonMotion;
        m_pSummonMotion = nullptr;
    }
    if (m_pSummonSprite && m_pSummonMotion) {
        delete m_pSummonFx;
        m_pSummonFx = new jObject();
        m_pSummonFx->SetSprite(m_pSummonSprite);
        m_pSummonFx->m_pMotion = m_pSummonMotion;
        m_pSummonFx->SetAction(0);
        m_pSummonFx->SetFrame(0);
        m_pSummonFx->m_nKind = 0;
        m_pSummonFx->m_bActive = m_pSummonFx->m_bShow = true;
        // Playing once is what lets StepSummonFx find the end and delete the effect.
        m_pSummonFx->SetLoop(false);
        m_pSummonFx->SetPos(GetX(), GetY());
    }
    for (const SummonSound& s : kSummonSounds)
        if (s.kind == m_nKind) PlayEffectSound(s.slot, s.path, 0, 0);
    // Starts invisible in state 1, and Fade then brings the alpha up with each step.
    m_fAlpha = 0.0f;
    m_cFadeState = 1;
    // The quest check is called only when the script file has run with result 0.
    if (!m_strScript.empty() && RunScriptFile(g_pLuaState, m_strScript.c_str()) == 0)
        LuaDispatcher check(g_pLuaState, "chkQState", 0, m_nKind);
    return true;
}

// Puts the Seance behind and above its owner on the same layer. An owner at (400, 300) facing 1
// gives (350, 220), and facing -1 gives (450, 220). Three kinds stand further off, 65 back and 100
// up.
void jObject_Seance::PlaceAtOwner() {
    if (!m_pOwner) return;
    m_byLayer = m_pOwner->m_byLayer;
    const double x = RoundTenth(m_pOwner->GetX()), y = RoundTenth(m_pOwner->GetY());
    const int d = m_pOwner->GetDirection();
    if (m_nKind == 6820002 || m_nKind == 6820003 || m_nKind == 6820004)
        SetPos(x - 65 * d, y - 100);
    else
        SetPos(x - 50 * d, y - 80);
}

int jObject_Seance::GetBurstEffectId() const {
    switch (m_cSummonEffectType) {
    case 1: return 140;
    case 4: return 141;
    // Kind 6830002 takes the burst of type 1 here.
    case 2: return m_nKind == 6830002 ? 140 : 142;
    case 3: return 143;
    default: return 0;
    }
}

// States 0 to 2 attach a mark; any other value removes it. An existing mark is kept, so changing
// from one state to another needs a removing call in between.
void jObject_Seance::SetQuestMark(int state) {
    if (state >= 0 && state <= 2) {
        if (m_pMark) return;
        g_MyStage.AttachSeanceMark(this, g_MyStage.m_apQuestMarkSprite[state], g_MyStage.m_apQuestMarkMotion[state], 1, 0);
        return;
    }
    if (m_pMark) m_pMark->m_bActive = false;
    ReleaseMark();
}

void jObject_Seance::ReleaseAura() {
    // Deleting null does nothing, so this may be called without an aura. The pointer is cleared
    // because the step functions test it.
    delete m_pAura;
    m_pAura = nullptr;
}

void jObject_Seance::ReleaseMark() {
    delete m_pMark;
    m_pMark = nullptr;
}

// --- the step ---------------------------------------------------------------------------------

bool jObject_Seance::Process(const RECT& view) {
    // A Seance cannot act without an owner: it is reset, and false tells the caller that no step
    // was made.
    if (!m_pOwner) {
        Reset();
        return false;
    }
    // Action and position come first because the summon effect, mark, aura and trail below all
    // place themselves by the Seance's position.
    RunAction();
    FollowOwner();
    StepFrame();
    StepSummonFx();
    Fade();
    // The clamp keeps the rounded alpha within the top byte of the colour. An alpha of 170 gives
    // 0xAAFFFFFF. It follows Fade so that the colour shows this step's value.
    const float a = std::min(m_fAlpha, 255.0f);
    m_dwColor = static_cast<uint32_t>(std::lround(a)) << 24 | 0xFFFFFF;
    StepMark();
    StepAura();
    if (m_bTrail) UpdateTrail(view);
    return true;
}

void jObject_Seance::StepSummonFx() {
    if (!m_pSummonFx) return;
    // The effect ends when its last frame has used up its delay, not as soon as that frame
    // appears.
    if (m_pSummonFx->IsLastFrame() && m_pSummonFx->GetFrameDelay() < 1) {
        delete m_pSummonFx;
        m_pSummonFx = nullptr;
        return;
    }
    const int d = GetDirection();
    // The effect is moved along with the Seance on each step. For kind 6810005 it sits 12 units
    // further back.
    m_pSummonFx->SetPos(m_nKind == 6810005 ? GetX() - 12 * d : GetX(), GetY());
    m_pSummonFx->Update();
}

// State 1 fades in, state 2 fades out and removes the Seance, and any other state holds the
// resting alpha.
void jObject_Seance::Fade() {
    const float a = std::min(m_fAlpha, 255.0f);
    switch (m_cFadeState) {
    case 1:
        m_fAlpha = a + kSeanceFadeStep;
        // The size grows along with the alpha, reaching full scale in about 20 steps.
        m_fAppearScale = std::min(m_fAppearScale + 0.05f, 1.0f);
        if (m_fAlpha > kSteadyAlpha) {
            m_fAlpha = kSteadyAlpha;
            m_cFadeState = 0;
        }
        break;
    case 2:
        m_fAlpha = a - kSeanceFadeStep;
        // From 170, twenty steps give exactly 0, which is not yet below zero. The 21st ends the
        // fade and asks the project to remove the Seance by its owner's number.
        if (m_fAlpha < 0.0f) {
            m_fAlpha = 0.0f;
            m_cFadeState = 0;
            if (g_pProject) g_pProject->RemoveSeance(OwnerIndex());
        }
        break;
    // The value is set outright, so a bright kind that has just faded in to 170 jumps to 255 on
    // the next step.
    default: m_fAlpha = BrightKind(m_nKind) ? 255.0f : kSteadyAlpha; break;
    }
}

void jObject_Seance::StepMark() {
    jObject_Effect* mark = m_pMark;
    if (!mark) return;
    // A mark of kind 1 hovers 90 units above in action 0. In action 1 it plays through once and is
    // then switched off.
    if (mark->m_nKind == 1) {
        if (mark->GetAction() == 0) {
            if (!mark->IsLoop()) mark->SetLoop(true);
            mark->SetPos(GetX(), GetY() - 90.0);
        } else if (mark->GetAction() == 1) {
            if (mark->IsLoop()) mark->SetLoop(false);
            if (mark->IsLastFrame() && mark->GetFrameDelay() < 1) mark->m_bActive = false;
        }
    }
    mark->Update();
    // Tested after the update so that a mark ended either above or by its own update is freed in
    // this step.
    if (!mark->m_bActive) ReleaseMark();
}

void jObject_Seance::StepAura() {
    if (!m_pAura) return;
    m_pAura->Update();
    int dx = 0, dy = 0;
    for (const AuraPlace& p : kAuraPlaces)
        if (p.kind == m_nKind) dx = p.dx, dy = p.dy;
    // Placed after its update, so the Seance's position has the last word.
    m_pAura->SetPos(GetX() + dx * GetDirection(), GetY() + dy);
    if (!m_pAura->m_bActive) ReleaseAura();
}

void jObject_Seance::UpdateTrail(const RECT& view) {
    int sx = 0, sy = 0;
    // Without a drawing position the trail neither ages nor records.
    if (!GetDrawPos(view, &sx, &sy)) return;
    // The loss grows by one per step: 180 goes to 170, 159, 147 and so on. At 15 the next loss
    // would be 21, so the image stays at 15 until its slot is used again.
    for (TrailImage& t : m_aTrail)
        if (t.alpha != 0 && t.alpha > t.step) {
            t.alpha = static_cast<uint8_t>(t.alpha - t.step);
            ++t.step;
        }
    // The counter runs from 0 to 12, and steps 3, 7 and 11 record the position in slots 0, 1 and
    // 2. Each of these slots is therefore rewritten after 13 steps.
    if (m_nTrailStep % 4 == 3) {
        TrailImage& t = m_aTrail[m_nTrailStep / 4];
        t.x = static_cast<int32_t>(RoundTenth(GetX()));
        t.y = static_cast<int32_t>(RoundTenth(GetY()));
        t.alpha = 180;
        t.step = 10;
    }
    m_nTrailStep = m_nTrailStep >= 12 ? 0 : static_cast<uint16_t>(m_nTrailStep + 1);
}

// --- drawing ----------------------------------------------------------------------------------

void jObject_Seance::DrawSeance(const RECT& view) {
    // Afterimages are left out while the Seance is in action 0.
    const uint32_t t = static_cast<uint32_t>(static_cast<int>(m_fAlpha));
    DrawWithTrail(view, t << 24 | 0xFFFFFF, GetAction() != 0);
}

// Finds where the current frame would be drawn if the Seance stood at the given point, which is
// how the trail shows old positions. The frame's x offset is mirrored by the facing, and in
// coordinate mode 2 the point is already on screen, so the view is not subtracted.
bool jObject_Seance::GetDrawPosAt(const RECT& view, double px, double py, int* x, int* y) {
    const jMotionFrame* f = GetFrameData();
    if (!f) return false;
    int ox = f->sX0, oy = f->sY0;
    if (m_nFrameLayer == 1) ox = f->sX1, oy = f->sY1;
    if (m_nFrameLayer == 2) ox = f->sX2, oy = f->sY2;
    const double dx = static_cast<float>(GetDirection()) * (GetScale() * static_cast<float>(ox));
    const double dy = GetScale() * static_cast<float>(oy);
    const bool screen = m_nCoordMode == 2;
    *x = static_cast<int>(px - (screen ? 0 : view.left) + dx);
    *y = static_cast<int>(py - (screen ? 0 : view.top) + dy);
    return true;
}

void jObject_Seance::DrawWithTrail(const RECT& view, uint32_t colour, bool trail) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* fs = nullptr;
    if (!GetDrawPlace(view, &x, &y, &ox, &oy, &fs) || !fs || !fs->m_pImage) return;
    // Half the scaled picture is the margin for the screen test, so a figure still partly visible
    // is not left out. Failing the test skips the afterimages too.
    const int hw = static_cast<int>(static_cast<float>(fs->m_pImage->m_nWidth / 2) * m_fScale);
    const int hh = static_cast<int>(static_cast<float>(fs->m_pImage->m_nHeight / 2) * m_fScale);
    if (!(-hw < x && x < GetScreenWidth() + hw && -hh < y && y < GetScreenHeight() + hh)) return;
    const bool turned = m_fAngle != 0.0f;
    const auto draw = [&](int px, int py, uint32_t c) {
        // With an angle, the frame offsets are taken off the position here and also passed to the
        // draw call.
        if (turned) px -= ox, py -= oy;
        fs->DrawCenterEx(px, py, GetDirection(), m_fAppearScale, m_fAngle, c, static_cast<float>(ox),
                         static_cast<float>(oy));
    };
    // The afterimages go first so that the body covers them. They reuse the body's current
    // picture, since the trail stores positions and no frames.
    if (m_bTrail && trail)
        for (int i = kTrailImages - 1; i >= 0; --i) {
            const TrailImage& t = m_aTrail[i];
            int tx = 0, ty = 0;
            if (!GetDrawPosAt(view, t.x, t.y, &tx, &ty)) continue;
            // The tint comes from the object's colour, the opacity from the image's own alpha.
            draw(tx, ty, (m_dwColor & 0xFFFFFF) | static_cast<uint32_t>(t.alpha) << 24);
        }
    // A turned figure ignores the colour passed in and uses the one set by Process.
    draw(x, y, turned ? m_dwColor : colour);
    // Reset last, because GetDrawPosAt reads the layer for the afterimages.
    m_nFrameLayer = 0;
}
