// Enchant glow: particles from the enchant-effect rows, started inside the piece's body boxes.
#include <algorithm>

#include "platform/ByteReader.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "media/EnchantEffectRow.h"
#include "media/PackLookup.h"
#include "media/device/jSpriteFrame.h"
#include "media/input/cInputLayer.h"
#include "media/jMotionInstance.h"
#include "platform/Crt.h"
#include "tables/TblClasses.h"
#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "media/WorldQueries.h"

// Reads the fields in table order without padding. They add up to 114 bytes, and the closing test
// fails if the record size and this list ever disagree, so a new field needs both changed. A null
// pointer or short input leaves the row untouched.
bool DecodeEnchantEffectRow(const uint8_t* bytes, size_t size, EnchantEffectRow& o) {
    if (!bytes || size < kEnchantEffectRecordBytes) return false;
    vd::ByteReader r(bytes, kEnchantEffectRecordBytes);
    o.id = r.U16(); o.kind = r.U16(); o.type = r.U16(); o.minLevel = r.U16(); o.maxLevel = r.U16();
    o.scale = r.F32(); o.effectId = r.U16(); o.action = r.U16(); o.angle = r.F32(); o.direction = r.I8();
    o.x = r.F32(); o.y = r.F32(); o.vx = r.F32(); o.vy = r.F32(); o.mass = r.F32();
    o.red = r.U16(); o.green = r.U16(); o.blue = r.U16(); o.animate = r.U8(); o.loop = r.U8(); o.life = r.U16();
    o.alphaStep = r.F32(); o.scaleStep = r.F32(); o.timeStep = r.F32(); o.gravity = r.F32(); o.drag = r.F32();
    o.randVx = r.U8(); o.vxBase1 = r.F32(); o.vxRange1 = r.F32(); o.vxBase2 = r.F32(); o.vxRange2 = r.F32();
    o.randVy = r.U8(); o.vyBase = r.F32(); o.vyRange = r.F32();
    o.randR = r.U8(); o.rBase = r.U16(); o.rRange = r.U16();
    o.randG = r.U8(); o.gBase = r.U16(); o.gRange = r.U16();
    o.randB = r.U8(); o.bBase = r.U16(); o.bRange = r.U16();
    return r.Ok() && r.Remaining() == 0;
}

namespace {
// Keyboard codes of the numeric keypad's 1, 2 and 3.
constexpr int kNumpad1 = 0x4F, kNumpad2 = 0x50, kNumpad3 = 0x51;

// Without an input layer no key counts as held.
bool KeyHeld(int code) { return g_pInputLayer && g_pInputLayer->IsKeyDown(code); }

// The first row in table order of the type whose level range holds level.
bool FindRow(int type, int level, EnchantEffectRow& out) {
    if (!g_pEnchantEffectTbl || !g_pEnchantEffectTbl->LoadTbl()) return false;
    const int n = g_pEnchantEffectTbl->Count();
    for (int i = 0; i < n; ++i) {
        const auto* rec = reinterpret_cast<const uint8_t*>(g_pEnchantEffectTbl->Record(static_cast<size_t>(i)));
        // Decoding goes into a fresh row, so out is written only on a match and a record that
        // fails to decode is skipped.
        EnchantEffectRow row{};
        if (!DecodeEnchantEffectRow(rec, kEnchantEffectRecordBytes, row)) continue;
        // Both ends of the range count: a row from 7 to 9 answers levels 7, 8 and 9.
        if (row.type == type && row.minLevel <= level && level <= row.maxLevel) {
            out = row;
            return true;
        }
    }
    return false;
}

// rand() % range + base; a range below 1 leaves the base.
int RandIn(int base, int range) { return range >= 1 ? plat::Rand() % range + base : base; }
}  // namespace

// Starts particles at one random point in each body box of the current sprite frame, using the row
// that fits the piece's effect flags and level. Process calls it once per tick with count 1.
// Nothing happens without a loaded map, a particle manager or a sprite frame.
void jMotionInstance::EmitDecoration(int count) {
    if ((g_nTheme == 100 && g_nStage == 40) || !WorldMapLoaded() || !m_pParticles) return;
    const RECT view = WorldMapViewRect();
    int sx = 0, sy = 0;
    RECT r{};
    jSpriteFrame* sf = GetSpriteFrame();
    if (!sf || !GetScreenPos(view, sx, sy) || !GetLayerRect(view, r)) return;
    for (int i = 0; i < sf->m_nBodyBoxCount && i < static_cast<int>(sf->m_BodyBoxes.size()); ++i) {
        const jBox box = sf->GetBox(i, m_fScale, m_cDirection);
        // A box that is a mere point is skipped. One with a single zero side goes on, and that
        // side is widened to 1 below, because a remainder by 0 is undefined.
        if (box.left == box.right && box.top == box.bottom) continue;
        // For a mirrored piece the box is measured from the right edge of the layer's rectangle.
        const int bx = m_cDirection == -1 ? r.right : r.left;
        int width = box.right - box.left, height = box.bottom - box.top;
        if (width == 0) width = 1;
        else if (height == 0) height = 1;
        // The result is relative to the piece's screen position. With width 20, sx 400, bx 380,
        // box.left 5 and a remainder of 7, px is 7 - 400 + 380 + 5 = -8, eight pixels left of the
        // piece.
        const int px = plat::Rand() % width - sx + bx + box.left;
        const int py = plat::Rand() % height - sy + r.top + box.top;
        // A game master can switch the effect with the keypad. The keys write to the members, so
        // the choice lasts after the key is released.
        if (IsGameMaster()) {
            if (KeyHeld(kNumpad1)) m_bEffectOn = 1;
            if (KeyHeld(kNumpad2)) {
                m_bEffectOn = 0;
                m_bEffectStyle = 1;
            }
            if (KeyHeld(kNumpad3)) {
                m_bEffectOn = 0;
                m_bEffectStyle = 0;
            }
        }
        if (g_nTheme <= 0 || g_nStage < 0) return;
        int type;
        // m_bEffectAlt wins and gives type 2. Otherwise an effect that is on gives type 1 if the
        // mode is 2 or the mark is set. What remains is type 3 for a style above 0 and type 4 for
        // style 0.
        if (!m_bEffectAlt && m_bEffectOn && (m_byEffectMode == 2 || m_bEffectMark)) type = 1;
        else if (m_bEffectAlt) type = 2;
        else type = m_bEffectStyle > 0 ? 3 : 4;
        EnchantEffectRow row{};
        if (!FindRow(type, m_nEffectLevel, row)) continue;
        // The template is built anew for each box, so random values drawn for one box do not carry
        // over to the next.
        tagPARTICLE t;
        t.kind = row.kind;
        t.sprite = GetEffectSprite(row.effectId);
        t.motion = GetEffectMotion(row.effectId);
        t.scale = row.scale;
        t.angle = row.angle;
        t.animate = row.animate != 0;
        t.loop = row.loop != 0;
        t.mass = row.mass;
        t.life = row.life;
        t.direction = row.direction;
        t.alphaStep = row.alphaStep;
        t.scaleStep = row.scaleStep;
        t.vx = row.vx;
        t.vy = row.vy;
        t.r = row.red;
        t.g = row.green;
        t.b = row.blue;
        t.alpha = 255.0f;
        float x = px + row.x, y = py + row.y;
        // With a random horizontal speed, row.vx becomes a start offset, mirrored with the piece,
        // and replaces row.x. The speed comes from the pair for the direction: base -2 and range 5
        // give whole steps from -2 to 2. A range below 1 is cut to 0 and leaves the base.
        if (row.randVx) {
            x = m_cDirection == 1 ? px + row.vx : px - row.vx;
            const bool d1 = m_cDirection == 1;
            t.vx = static_cast<float>(RandIn(0, static_cast<int>(d1 ? row.vxRange1 : row.vxRange2))) +
                   (d1 ? row.vxBase1 : row.vxBase2);
        }
        // The vertical case works the same way with row.vy as the offset, but has one base and
        // range for both directions.
        if (row.randVy) {
            y = py + row.vy;
            t.vy = static_cast<float>(RandIn(0, static_cast<int>(row.vyRange))) + row.vyBase;
        }
        // Base 200 with range 56 gives 200 to 255; the range itself is never added in full.
        if (row.randR) t.r = static_cast<float>(RandIn(row.rBase, row.rRange));
        if (row.randG) t.g = static_cast<float>(RandIn(row.gBase, row.gRange));
        if (row.randB) t.b = static_cast<float>(RandIn(row.bBase, row.bRange));
        // The random values are drawn before this loop, so all count calls pass the same start
        // point and template.
        for (int k = 0; k < count; ++k)
            m_pParticles->AddTemplateEffect(row.action, x, y, 1, row.gravity, 0, false, 0, true, &t, row.timeStep,
                                            row.drag);
    }
}
