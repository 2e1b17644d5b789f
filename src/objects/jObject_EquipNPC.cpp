// The equipment NPC: its update step, the world step (chat roll, gravity test, bounds), the
// part layers kept in step with the body, and the drawing passes of the worn parts.
#include "objects/jObject_EquipNPC.h"

#include "core/FrameCounter.h"
#include "game/NpcChat.h"
#include "game/ScriptEngine.h"
#include "media/device/jSpriteFrame.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "stage/NpcStagePending.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {
// Runs an NPC whose worn parts are separate motion layers that copy the body. Update advances the
// body's frame, then does the world step, and only then syncs the layers, so they take this step's
// frame and position. Draw syncs them again and paints them back to front around the body.
// SyncLayer skips a layer whose m_bShown is 0, so SetLayer sets that flag before it syncs.
constexpr float kGravity = 1.4f;
constexpr int kBlinkSteps = 4;
// Both ends belong to the range, which Draw tests against the hair layer's item: 8689999 hides the
// hair accessory, 8690000 does not.
constexpr int kHatFirst = 8610000, kHatLast = 8689999;
}  // namespace

jObject_EquipNPC::jObject_EquipNPC() { jObject_EquipNPC::Reset(); }

jObject_EquipNPC::~jObject_EquipNPC() = default;

// m_nBlink, m_nMoveState and m_nExtra keep their values through a reset.
void jObject_EquipNPC::Reset() {
    jObject::Reset();
    ResetTalk();
    for (int i = 0; i < kDressedLayers; ++i) m_aLayers[i].Reset();
}

void jObject_EquipNPC::ClearLayer(EquipLayer l) { Layer(l).Reset(); }

void jObject_EquipNPC::SetLayer(EquipLayer l, jSprite* sprite, jMotion* motion) {
    jMotionInstance& layer = Layer(l);
    layer.Reset();
    layer.m_pSprite = sprite;
    layer.m_pMotion = motion;
    // Copied once, here: syncing does not refresh the flag, so a later change of m_bShow does not
    // reach the layer that way.
    layer.m_bShown = m_bShow ? 1 : 0;
    SyncLayer(l);
}

void jObject_EquipNPC::SyncLayer(EquipLayer l) {
    jMotionInstance& layer = Layer(l);
    if (!layer.m_bShown) return;
    layer.m_dX = GetX();
    layer.m_dY = GetY();
    layer.m_fScale = m_fScale;
    layer.m_cDirection = m_nDirection;
    // Action, then frame, then duration, because the duration loaded belongs to the frame just
    // set.
    layer.SetAction(m_nAction);
    layer.SetFrame(m_nFrame);
    layer.LoadFrameDuration();
    layer.m_bLoop = m_bLoop ? 1 : 0;
    layer.m_nPosMode = m_nCoordMode;
}

// Packs that share a layer replace each other when set through SetLayer, which resets it first: 55
// and 56 both land on m_Hair. No pack leads to m_Spare or m_Extra.
jMotionInstance* jObject_EquipNPC::GetLayerByPack(int pack) {
    switch (pack) {
    case 48: return &m_Weapon;
    case 49:
    case 50: return &m_Dress;
    case 51:
    case 52:
    case 53: return &m_Dress2;
    case 54: return &m_Mantle;
    case 55:
    case 56: return &m_Hair;
    case 57: return &m_Face;
    case 58: return &m_Face2;
    case 59: return &m_Eye;
    case 60: return &m_HairAcc;
    case 63: return &m_WeaponAcc;
    default: return nullptr;
    }
}

bool jObject_EquipNPC::Update() {
    m_dwPrevTime = m_dwTime;
    m_dwTime = plat::clock::Ms();
    // Without frame data the chat, world step, layers and blink all stand still, though both times
    // are already updated.
    if (!GetFrameData()) return false;
    StepFrame();
    StepMarker();
    StepChat(false);
    StepWorld();
    for (int i = 0; i < kDressedLayers; ++i) SyncLayer(static_cast<EquipLayer>(i));
    // A blink of 4 counts 3, 2, 1 and ends at 0 on the fourth update, which may already roll the
    // next one.
    if (--m_nBlink <= 0) {
        m_nBlink = 0;
        if (plat::Rand() % 150 == 0) m_nBlink = kBlinkSteps;
    }
    return true;
}

bool jObject_EquipNPC::StepWorld() {
    if (!g_pProject) return false;
    // Rolled only once the last chat's time has run out, and before the map test, so it needs a
    // project but no map.
    if (m_nChatTime < 1 && plat::Rand() % 500 == 0) NpcChat(g_pLuaState, this);
    const jMap* map = g_pProject->GetMap();
    if (map && m_bFlag4) {
        double x = 0, y = 0;
        GetPosition(&x, &y);
        // Only the state of the fall is kept: an equipment NPC stays where it was placed.
        if (map->IsOnGround(m_byLayer, x, y + 1)) {
            SetSpeed(0.0f);
            m_bFlag5 = false;
            m_nMoveState = 0;
        } else {
            SetSpeed(m_fMaxSpeed + kGravity);
            m_bFlag5 = true;
        }
    }
    if (map) {
        const RECT& b = map->GetBounds();
        const int W = b.right - b.left, H = b.bottom - b.top;
        // X is held 15 inside the map: with W at 800, 790 becomes 785.
        if (GetX() < 15) SetPos(15, GetY());
        if (GetX() > W - 15) SetPos(W - 15, GetY());
        // Passing H - 10 wraps the NPC to y 0. The wider margin of 31 is for a y below 0, so it
        // does not apply after this wrap.
        if (GetY() > H - 10) SetPos(GetX(), 0);
        if (GetY() < 0) {
            if (GetX() < 31) SetPos(31, GetY());
            if (GetX() > W - 31) SetPos(W - 31, GetY());
        }
    }
    return true;
}

void jObject_EquipNPC::Draw(const RECT& view, uint32_t colour) {
    int x = 0, y = 0, ox = 0, oy = 0;
    jSpriteFrame* body = NpcFrameOnScreen(*this, view, x, y, ox, oy);
    // Without a body frame the parts are skipped too, so they are never drawn alone.
    if (!body) return;
    for (int i = 0; i < kDressedLayers; ++i) SyncLayer(static_cast<EquipLayer>(i));
    // A spinning item gets 1 to 360, one more per counted frame; any other gets 0.
    const float spin = IsSpinningItem(m_Mantle.m_nItemId) ? static_cast<float>(g_nFrameCount % 360 + 1) : 0.0f;
    // A shown accessory or second dress stands in for the plain one in every pass below.
    jMotionInstance& weapon = m_WeaponAcc.m_bShown ? m_WeaponAcc : m_Weapon;
    jMotionInstance& dress = m_Dress2.m_bShown ? m_Dress2 : m_Dress;
    const RECT* v = &view;
    m_Mantle.DrawLayers(v, -10, colour, spin);
    m_Face2.DrawLayers(v, -9, colour, 0.0f);
    m_Hair.DrawLayers(v, -8, colour, 0.0f);
    weapon.DrawLayers(v, -6, colour, 0.0f);
    m_Mantle.DrawLayers(v, -4, colour, spin);
    weapon.DrawLayers(v, -2, colour, 0.0f);
    m_Mantle.DrawLayers(v, 16, colour, 0.0f);
    // The body uses its own m_dwColor, while the parts use the colour passed in.
    body->DrawCenterEx(x, y, GetDirection(), GetScale(), GetAngle(), m_dwColor, static_cast<float>(ox),
                       static_cast<float>(oy));
    m_nFrameLayer = 0;
    m_Eye.DrawLayer(v, 2, m_nBlink, colour);
    m_Face2.DrawLayers(v, 4, colour, 0.0f);
    m_Face.DrawLayers(v, 5, colour, 0.0f);
    dress.DrawLayers(v, 6, colour, 0.0f);
    m_Face2.DrawLayers(v, 7, colour, 0.0f);
    m_Mantle.DrawLayers(v, 8, colour, spin);
    m_Hair.DrawLayers(v, 10, colour, 0.0f);
    m_Hair.DrawLayers(v, 12, colour, 0.0f);
    weapon.DrawLayers(v, 14, colour, 0.0f);
    // A hat covers the hair accessory.
    if (m_Hair.m_nItemId < kHatFirst || m_Hair.m_nItemId > kHatLast) m_HairAcc.DrawLayers(v, 15, colour, 0.0f);
    m_Mantle.DrawLayers(v, 16, colour, 0.0f);
}
