/*
 * Creates, moves, draws and frees particles, which live in blocks kept in one list for each of
 * three layers. Adding an effect allocates a block, fills its particles and appends it to its
 * layer. Update then runs each living particle through its kind's rule, movement, collision and
 * animation, and frees a block once none of its particles is alive. The render methods walk a
 * layer's list and draw what lives, and the hit test looks there for a particle touching an
 * object. The methods share the cursor built into each list, so a walk must not start another walk
 * of the same list.
 */
#include "media/CParticleManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/ScreenSize.h"
#include "core/FrameRate.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "media/WorldQueries.h"

CParticleManager* g_pParticleManager = nullptr;

namespace {
// Supplies an object's layer, rectangle and frame to the hit test; until it is set, HitTest
// reports no hit.
ParticleHitShapeReader g_pfnHitShape = nullptr;
}  // namespace

namespace {
int Trunc(float v) { return static_cast<int>(v); }

// The blocks are each allocated on their own, and the drawing between two of them pushes the
// next one and its list node out of the caches: a walk stalled on each. While the cursor's
// block is walked, the next block and the node after it are fetched.
void FetchNextBlock(const CList<tagPARTICLELIST*>& list) {
    // Needs a cursor that stands on a node, so it is called right after Next() has returned a
    // block and before that node can be removed.
    const CNode<tagPARTICLELIST*>* next = list.Cursor()->m_pNext;
    if (!next) return;
    // m_pNext may be null here; a prefetch of a null address does not fault.
    __builtin_prefetch(next->m_pNext);
    const char* block = reinterpret_cast<const char*>(next->m_Data);
    for (size_t at = 0; at < sizeof(tagPARTICLELIST); at += 64) __builtin_prefetch(block + at);
}

// The kinds still created while g_nRenFps is below 30; NewBlock drops all others then.
bool KindCreatedBelow30(int32_t kind) {
    switch (kind) {
    case 1002: case 1010: case 1035: case 1051: case 1058: case 1059: return true;
    default: return false;
    }
}

// The step by which velocity and position advance in one update, so a kind with 0.6 covers more
// ground per update than one with 0.4 at equal speed.
float KindTimeStep(int32_t kind) {
    switch (kind) {
    case 1002: case 1014: case 1035: case 1058: return 0.6f;
    case 1021: return 0.8f;
    default: return 0.4f;
    }
}

// The share of the speed into the ground that comes back as a bounce. With 0 the particle only
// keeps its movement along the ground.
float KindRestitution(int32_t kind) {
    switch (kind) {
    case 1003: case 1011: case 1022: case 1025: case 1026: case 1040: case 1057: return 0.0f;
    default: return 0.6f;
    }
}

// The current map's ground test; no ground without a map.
int MapIsOnGround(int layer, double x, double y) {
    return WorldIsOnGround(layer, x, y);
}

// Ground row under a falling particle, or the area height + 200; may move the particle to the
// map layer it lies on.
int FindParticleGround(float x, float y, float vy, uint8_t& layer, int areaH) {
    // This row can't be reached by a particle being tested: Move ends any that pass areaH + 100,
    // and an ended one is not collided. With a height of 600 the answer is 800 while y is at most
    // 700, so "no ground" never looks like a landing.
    const int none = areaH + 200;
    if (vy <= 0.0f) return none;
    if (layer != 1 && layer != 2) return none;
    // Scans downwards in whole rows around the particle. With y 100 and vy 10 it tries rows 95 to
    // 104 and returns the row above the first one that is ground. Layer 1 is asked first and wins
    // where both layers have ground.
    for (float s = y - 0.4f * vy - 1.0f; s < y + 0.4f * vy + 1.0f; s += 1.0f) {
        if (MapIsOnGround(1, x, s) == 1) {
            layer = 1;
            return Trunc(s) - 1;
        }
        if (MapIsOnGround(2, x, s) == 1) {
            layer = 2;
            return Trunc(s) - 1;
        }
    }
    return none;
}

int g_nAreaH = 0;  // area height of the update in progress

enum class ColourMode { Render, Filtered };

// The kind decides where the colour comes from: the alpha as a grey, the particle's own colour, or
// the caller's r, g, b for kinds not listed. A grey that follows the alpha darkens the particle
// while it fades.
void PickColour(const tagPARTICLE& p, ColourMode mode, uint8_t r, uint8_t g, uint8_t b, uint8_t out[3]) {
    const uint8_t a = static_cast<uint8_t>(Trunc(p.alpha));
    switch (p.kind) {
    case 1001: case 1016: case 1017: case 1018: case 1023: case 1054: case 1055: case 1056:
        out[0] = out[1] = out[2] = a;
        return;
    case 1002: case 1005: case 1010: case 1019: case 1020: case 1021: case 1036: case 1037: case 1038:
    case 1039: case 1042: case 1043: case 1044: case 1046: case 1047: case 1048: case 1049: case 1050:
    case 1051: case 1058: case 1061: case 1065:
        // The own colour of these kinds is used only by Render; the filtered drawing replaces it
        // by the alpha.
        if (mode == ColourMode::Filtered) {
            out[0] = out[1] = out[2] = a;
        } else {
            out[0] = static_cast<uint8_t>(Trunc(p.r));
            out[1] = static_cast<uint8_t>(Trunc(p.g));
            out[2] = static_cast<uint8_t>(Trunc(p.b));
        }
        return;
    case 1004:
        out[0] = out[1] = static_cast<uint8_t>(a - 50);
        out[2] = a;
        return;
    case 1033:
        // The own colour is dimmed by the alpha: a red of 200 at alpha 128 gives 200 * 128 / 255,
        // cut to 100.
        out[0] = static_cast<uint8_t>(Trunc(p.r * a / 255.0f));
        out[1] = static_cast<uint8_t>(Trunc(p.g * a / 255.0f));
        out[2] = static_cast<uint8_t>(Trunc(p.b * a / 255.0f));
        return;
    default:
        out[0] = r;
        out[1] = g;
        out[2] = b;
    }
}
}  // namespace

namespace {
// std::floor without its library call (out of line where the processor's rounding instruction is
// not assumed): every particle's place is rounded eight times a frame. A float of at least 2^23
// is whole, as are infinities; a zero and anything not a number come back as they are.
float ParticleFloor(float x) {
    // The comparison is negated so that a value that is not a number also returns here, before the
    // cast to an integer, which would be undefined for it.
    if (!(std::fabs(x) < 8388608.0f) || x == 0.0f) return x;
    const float t = static_cast<float>(static_cast<int32_t>(x));  // toward zero, exact here
    // The cast rounds toward zero, so negative fractions need one step down: -2.5 becomes -2,
    // which is greater than -2.5, and the result is -3.
    return t > x ? t - 1.0f : t;
}
}  // namespace

// Rounds to one decimal by adding half a tenth and flooring: 1.26 gives 13.1, then 13, then 1.3,
// while 1.24 gives 12.9, then 12, then 1.2.
float ParticleRound1(float v) { return ParticleFloor((v + 0.05f) * 10.0f) / 10.0f; }

namespace {
// Below this, ParticleRound1 of a rounded value is that value, bit for bit (every float was
// tried: the first that rounds again to another lies at 419,430.7); a place that far out has
// left the area long before.
constexpr float kRoundsOnce = 262144.0f;
}  // namespace

float tagPARTICLE::GetX() const { return ParticleRound1(x); }
float tagPARTICLE::GetY() const { return ParticleRound1(y); }

jMotionFrame* tagPARTICLE::GetMotionFrame() const {
    if (!motion) return nullptr;
    jMotionAction* a = motion->GetAction(action);
    return a ? a->GetFrame(frame) : nullptr;
}

jSpriteFrame* tagPARTICLE::GetSpriteFrame() const {
    jMotionFrame* f = GetMotionFrame();
    if (!f || !sprite) return nullptr;
    const int i = f->sSprite0;
    // The index comes from the motion file and is checked against both the sprite's frame count
    // and the frames really held, since the two may differ.
    if (i < 0 || i >= sprite->GetFrameCount() || static_cast<size_t>(i) >= sprite->m_Frames.size()) return nullptr;
    return &sprite->m_Frames[i];
}

// An action out of range keeps the current one, but its animation still restarts at frame 0. The
// motion must be set before the call, or nothing but the timer is reset.
void tagPARTICLE::SetAction(int a) {
    if (motion && a >= 0 && a < motion->m_nActionCount) action = a;
    if (motion && motion->GetFrameCount(action) > 0) frame = 0;
    jMotionFrame* f = GetMotionFrame();
    frameTimer = f ? f->sDuration : 0;
}

void tagPARTICLE::SetFrame(int f) {
    // The timer is left as it is, so the new frame lasts only for what remained of the old one.
    if (motion && f >= 0 && f < motion->GetFrameCount(action)) frame = f;
}

bool tagPARTICLE::LastFrameDone() const {
    const int n = motion ? motion->GetFrameCount(action) : 0;
    // Stays true for an animation that doesn't loop, because Animate holds its timer at 0 on the
    // last frame. A looping one reloads the timer in the same update.
    return n > 0 && frame == n - 1 && frameTimer <= 0;
}

// The mass is a divisor and must not be 0. Unless a kind rule changes life, a moving particle
// loses one here and one more in Animate, so a life of 20 lasts ten updates, while a frozen
// particle loses only the one in Animate.
void tagPARTICLE::Move(float dt, float gravity, float drag, int areaW, int areaH) {
    if (life == 0) return;
    --life;
    const float ax = std::clamp((-vx * drag) / mass, -15.0f, 15.0f);
    // The clamp limits the acceleration, not the speed. At rest, with gravity 100 and mass 5, the
    // 20 is cut to 15, and a step of 0.4 adds 6 to vy.
    const float ay = std::clamp((-vy * drag + gravity) / mass, -15.0f, 15.0f);
    vx += ax * dt;
    vy += ay * dt;
    // The position uses the velocity just changed, so the new acceleration already counts in this
    // step.
    x += vx * dt;
    y += vy * dt;
    // Ending the life is enough here: Animate clears alive later in the same update.
    if (x < -100.0f || x > areaW + 100.0f || y < -100.0f || y > areaH + 100.0f) life = 0;
}

void tagPARTICLE::Animate() {
    jMotionFrame* f = GetMotionFrame();
    if (!f) return;
    if (life > 0) --life;
    // This test stands before the fade, so a fade that reaches 0 below sets life to 0 too late for
    // this update, and the particle ends in the next one.
    if (life == 0) alive = false;
    if (fading) {
        alpha += alphaStep;
        if (alpha <= 0.0f) {
            alpha = 0.0f;
            life = 0;
            fading = false;
        } else if (alpha > 255.0f) {
            alpha = 255.0f;
            fading = false;
        }
    }
    if (scaling) {
        scale += scaleStep;
        // Scaling stays switched on after the reset to 0: a negative step keeps the scale at 0, a
        // positive one makes it grow again from there.
        if (scale >= 9.0f || scale <= 0.0f) scale = 0.0f;
    }
    --frameTimer;
    const int n = motion->GetFrameCount(action);
    if (frame >= n - 1) {
        if (frameTimer > 0) return;
        if (loop) {
            frame = 0;
            jMotionFrame* f0 = GetMotionFrame();
            frameTimer = f0 ? f0->sDuration : 0;
        } else {
            // The timer is held at 0 instead of running on below it; LastFrameDone relies on the
            // last frame staying in place.
            frameTimer = 0;
        }
    } else if (animate && frameTimer <= 0) {
        frame = std::min(frame + 1, n - 1);
        jMotionFrame* nf = GetMotionFrame();
        frameTimer = nf ? nf->sDuration : 0;
    }
}

void tagPARTICLE::Collide(float dt, float e) {
    // The layer is passed by reference, so this search may already move the particle to the other
    // map layer. The later searches in this method start from that layer.
    const int g0 = FindParticleGround(x, y, vy, layer, g_nAreaH);
    if (g0 <= Trunc(y)) {
        // The ground's rise is taken between x and x + 5 and turned into a unit vector along the
        // ground and one at right angles to it. On level ground d is 0 and the length 50, giving
        // (1, 0) and (0, 1).
        const float d = static_cast<float>(FindParticleGround(x + 5.0f, y, vy, layer, g_nAreaH) -
                                           FindParticleGround(x, y, vy, layer, g_nAreaH));
        const float len = std::sqrt(d * d + 2500.0f);
        const float tx = 50.0f / len, ty = d / len;
        const float nx = -d / len, ny = 50.0f / len;
        // T is the speed along the ground and is kept; N is the speed into it, reversed and
        // reduced. On level ground a velocity of (3, 10) with restitution 0.6 gives T 3 and N -6,
        // so it leaves with (3, -6).
        const float T = vx * tx + vy * ty;
        const float N = -e * (vx * nx + vy * ny);
        // Goes back to the place before this step, so that the step can be split at the moment of
        // contact.
        const float px = x - dt * vx, py = y - dt * vy;
        const float h1 = static_cast<float>(std::abs(Trunc(py) - FindParticleGround(px, py, vy, layer, g_nAreaH)));
        const float h2 = static_cast<float>(std::abs(Trunc(y) - FindParticleGround(x, y, vy, layer, g_nAreaH)));
        float s1 = 0.0f, s2 = 0.0f;
        // The heights before and after the contact divide the step: with dt 0.4, h1 3 and h2 1, s1
        // is 0.3 on the old velocity and s2 is 0.1 on the new one. If both are 0, the guard avoids
        // a division by zero and the particle stays at the place before the step.
        if (h1 + h2 != 0.0f) {
            s1 = dt * h1 / (h1 + h2);
            s2 = dt * h2 / (h1 + h2);
        }
        x = px + s1 * vx;
        y = py + s1 * vy;
        vx = T * tx + N * nx;
        vy = T * ty + N * ny;
        x += s2 * vx;
        y += s2 * vy;
        // Called once the position and velocity after the bounce are set, so the landing rule sees
        // the final state. The wall test below is skipped in this update.
        ParticleLanded(*this);
        return;
    }
    if (layer != 1 && layer != 2) return;
    const float sgn = vx < 0.0f ? -1.0f : 1.0f;
    const float v1 = layer == 1 ? vy : std::fabs(vy);
    // Looks ahead in the direction of movement for a wall: a vx of 10 tries the columns 0 to 4
    // away.
    for (float s = 0.0f; s < 0.4f * std::fabs(vx) + 1.0f; s += 1.0f) {
        if (MapIsOnGround(1, x + sgn * s, y - 0.4f * v1 - 1.0f) != 0 ||
            MapIsOnGround(2, x + sgn * s, y - 0.4f * std::fabs(vy) - 1.0f) != 0) {
            // Turns the particle back with 80 percent of its speed, 10 becoming -8. The loop must
            // end here, since another hit would turn it round again.
            vx = -0.8f * vx;
            break;
        }
    }
}

void tagPARTICLE::Draw(const RECT& view, uint8_t cr, uint8_t cg, uint8_t cb) {
    jMotionFrame* f = GetMotionFrame();
    jSpriteFrame* sf = GetSpriteFrame();
    if (!f || !sf || !sf->m_pImage) return;
    const int ox = Trunc(f->sX0 * scale * direction), oy = Trunc(f->sY0 * scale);
    int sx = Trunc(f->sX0 * scale * direction + x - view.left);
    int sy = Trunc(f->sY0 * scale + y - view.top);
    // Only unrotated sprites are tested against the screen, with half the scaled image as margin,
    // because these extents don't hold for a rotated image.
    if (angle == 0.0f) {
        const int hw = Trunc(static_cast<float>(sf->m_pImage->m_nWidth / 2) * scale);
        const int hh = Trunc(static_cast<float>(sf->m_pImage->m_nHeight / 2) * scale);
        if (!(-hw < sx && sx < GetScreenWidth() + hw && -hh < sy && sy < GetScreenHeight() + hh)) return;
    } else {
        // The frame's offset is taken out again for a rotated sprite, leaving the particle's own
        // point, and reaches DrawCenterEx apart through its last two arguments.
        sx -= ox;
        sy -= oy;
    }
    // The alpha is cut to a byte before the shift and fills the top eight bits, above red, green
    // and blue.
    const uint32_t colour = (static_cast<uint32_t>(static_cast<uint8_t>(Trunc(alpha))) << 24) | (cr << 16) |
                            (cg << 8) | cb;
    sf->DrawCenterEx(sx, sy, direction, scale, angle, colour, static_cast<float>(ox), static_cast<float>(oy));
}

RECT tagPARTICLE::GetRect(const RECT& view) const {
    jMotionFrame* f = GetMotionFrame();
    jSpriteFrame* sf = GetSpriteFrame();
    if (!f || !sf || !sf->m_pImage) return {0, 0, 0, 0};
    const int w = Trunc(sf->m_pImage->m_nWidth * scale), h = Trunc(sf->m_pImage->m_nHeight * scale);
    // The rectangle is centred on the particle and relative to the view: x 100, view.left 40 and a
    // width of 31 give a left edge of 45 and a right edge of 76, before the frame's offset is
    // added.
    const int left0 = Trunc(x - view.left - w / 2), top0 = Trunc(y - view.top - h / 2);
    const int ox = Trunc(f->sX0 * scale * direction), oy = Trunc(f->sY0 * scale);
    return {left0 + ox, top0 + oy, left0 + ox + w, top0 + oy + h};
}

CParticleManager::~CParticleManager() { Clear(); }

// Returns null when nothing should be created, and lowers the caller's count to the slots of a
// block, so that the filling loops stay inside the array. The block belongs to the caller until it
// is appended to a layer.
tagPARTICLELIST* CParticleManager::NewBlock(int32_t kind, float x, float y, int32_t& count, uint32_t layer,
                                            bool noViewTest) {
    if (!m_nActive || layer > 2) return nullptr;
    if (g_nRenFps < 30 && !KindCreatedBelow30(kind)) return nullptr;
    // Without a loaded map there is no camera to test against; nothing is dropped.
    if (!noViewTest && WorldMapLoaded()) {
        const float cx = WorldCameraX(), cy = WorldCameraY();
        const float W = static_cast<float>(GetScreenWidth()), H = static_cast<float>(GetScreenHeight());
        // A margin of 300 around the screen lets effects start just outside it; farther ones are
        // dropped unless noViewTest is set.
        if (x < cx - 300.0f || x > cx + W + 300.0f || y < cy - 300.0f || y > cy + H + 300.0f) return nullptr;
    }
    if (count >= tagPARTICLELIST::kSlots) count = tagPARTICLELIST::kSlots;
    // The memory comes from malloc and the object from a placement new, so a block must be
    // released by calling its destructor and then free, as Update and Clear do; delete would not
    // match.
    auto* block = static_cast<tagPARTICLELIST*>(std::malloc(sizeof(tagPARTICLELIST)));
    if (!block) return nullptr;
    new (block) tagPARTICLELIST;
    block->drag = 0.01f;
    block->timeStep = KindTimeStep(kind);
    block->count = count;
    block->restitution = KindRestitution(kind);
    return block;
}

void CParticleManager::AddEffect(int32_t kind, jSprite* sprite, jMotion* motion, int32_t action, float x, float y,
                                 int32_t count, float gravity, uint32_t layer, bool collide, int32_t tag, float vx,
                                 float vy, float param, float scale, int8_t direction, bool noViewTest) {
    if (!sprite || !motion) return;
    tagPARTICLELIST* block = NewBlock(kind, x, y, count, layer, noViewTest);
    if (!block) return;
    block->gravity = gravity;
    block->collide = collide;
    block->tag = tag;
    for (int i = 0; i < count; ++i) {
        tagPARTICLE& p = block->particles[i];
        p = tagPARTICLE();
        p.mass = 5.0f;
        p.x = x;
        p.y = y;
        p.loop = true;
        p.layer = static_cast<uint8_t>(layer);
        p.kind = kind;
        p.sprite = sprite;
        p.alive = true;
        p.motion = motion;
        // The motion is assigned before this call because SetAction reads the action, frame and
        // duration from it.
        p.SetAction(action);
        p.scale = 1.0f;
        p.direction = direction;
        // The kind's rule comes last so that it can override the defaults set above. The speed,
        // param and scale arguments go only to it; the particle itself starts at scale 1.
        ApplyParticleCreationRule(p, *block, i, count, vx, vy, param, scale);
    }
    m_Layers[layer].Append(block);
}

void CParticleManager::AddTemplateEffect(int32_t action, float x, float y, int32_t count, float gravity,
                                         uint32_t layer, bool collide, int32_t tag, bool noViewTest,
                                         const tagPARTICLE* tmpl, float timeStep, float drag) {
    // Unlike AddEffect this accepts a missing motion and requires only the template and its
    // sprite.
    if (!tmpl || !tmpl->sprite) return;
    tagPARTICLELIST* block = NewBlock(tmpl->kind, x, y, count, layer, noViewTest);
    if (!block) return;
    block->gravity = gravity;
    block->collide = collide;
    block->tag = tag;
    // Replaces the drag and time step that NewBlock chose for the kind; the restitution of the
    // kind stays.
    block->drag = drag;
    block->timeStep = timeStep;
    for (int i = 0; i < count; ++i) {
        tagPARTICLE& p = block->particles[i];
        p = tagPARTICLE();
        p.mass = tmpl->mass;
        p.kind = tmpl->kind;
        p.loop = tmpl->loop;
        p.sprite = tmpl->sprite;
        p.motion = tmpl->motion;
        p.scale = tmpl->scale;
        p.angle = tmpl->angle;
        p.direction = tmpl->direction;
        p.r = tmpl->r;
        p.g = tmpl->g;
        p.b = tmpl->b;
        p.vx = tmpl->vx;
        p.vy = tmpl->vy;
        p.life = tmpl->life;
        p.animate = tmpl->animate;
        p.x = x;
        p.y = y;
        p.layer = static_cast<uint8_t>(layer);
        p.alive = true;
        p.SetAction(action);
        // A step of 0 means no fade. The alpha itself is not taken from the template, so the fade
        // starts from a new particle's default.
        if (tmpl->alphaStep != 0.0f) {
            p.fading = true;
            p.alphaStep = tmpl->alphaStep;
        }
        if (tmpl->scaleStep != 0.0f) {
            p.scaling = true;
            p.scaleStep = tmpl->scaleStep;
        }
    }
    m_Layers[layer].Append(block);
}

void CParticleManager::Update(int32_t areaW, int32_t areaH, int32_t, int32_t) {
    if (!m_nActive) return;
    // Collide has no parameter for the height and reads it from this variable, so it must be set
    // before the first particle is updated.
    g_nAreaH = areaH;
    for (auto& list : m_Layers) {
        list.First();
        // A block whose particles have all ended goes as soon as it is updated: the update of a
        // block touches only its own particles (the blocks it adds go at the list's end, and are
        // walked and updated in turn), so this is the list a second walk after the update would
        // leave, without walking the blocks again.
        while (tagPARTICLELIST* block = list.Next()) {
            FetchNextBlock(list);
            // Move below is given this member instead of the block's value, so a change to it
            // during a kind rule also applies to the block's later particles.
            m_fGravity = block->gravity;
            bool any = false;
            for (int i = 0; i < block->count; ++i) {
                tagPARTICLE& p = block->particles[i];
                if (!p.alive) continue;
                RunKindRule(p);
                // A frozen particle neither moves nor collides, but still ages and animates.
                if (!p.frozen) {
                    p.Move(block->timeStep, m_fGravity, block->drag, areaW, areaH);
                    if (block->collide && p.life != 0) p.Collide(block->timeStep, block->restitution);
                }
                p.Animate();
                any = any || p.alive;
            }
            if (any) continue;
            // The node leaves the list before the block is freed, so the list never holds a
            // pointer to released memory.
            list.RemoveCurrent();
            block->~tagPARTICLELIST();
            std::free(block);
        }
    }
}

void CParticleManager::Render(const RECT& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b, int32_t dx,
                              int32_t dy) {
    if (!m_nActive || layer < 0 || layer > 2) return;
    auto& list = m_Layers[layer];
    list.First();
    while (tagPARTICLELIST* block = list.Next()) {
        FetchNextBlock(list);
        for (int i = 0; i < block->count; ++i) {
            tagPARTICLE& p = block->particles[i];
            if (!p.alive) continue;
            // Unshifted, the four roundings of each place before and after the draw are the
            // first one: a rounded place rounds to itself there.
            const bool once = dx == 0 && dy == 0 && std::fabs(p.x) < kRoundsOnce && std::fabs(p.y) < kRoundsOnce;
            if (once) {
                p.x = ParticleRound1(p.x);
                p.y = ParticleRound1(p.y);
            } else {
                // The shift is added for the drawing and taken back afterwards. An x of 10.26 with
                // dx 5 becomes 10.3, is drawn at 15.3 and returns to 10.3: drawing leaves the
                // stored place rounded to tenths, and the next update moves on from there.
                p.x = ParticleRound1(ParticleRound1(p.x) + dx);
                p.y = ParticleRound1(ParticleRound1(p.y) + dy);
            }
            uint8_t c[3];
            PickColour(p, ColourMode::Render, r, g, b, c);
            p.Draw(view, c[0], c[1], c[2]);
            if (once) continue;
            p.x = ParticleRound1(ParticleRound1(p.x) - dx);
            p.y = ParticleRound1(ParticleRound1(p.y) - dy);
        }
    }
}

void CParticleManager::RenderFiltered(const RECT& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b,
                                      int32_t kind) {
    if (!m_nActive || layer < 0 || layer > 2) return;
    auto& list = m_Layers[layer];
    list.First();
    while (tagPARTICLELIST* block = list.Next()) {
        for (int i = 0; i < block->count; ++i) {
            tagPARTICLE& p = block->particles[i];
            if (!p.alive) continue;
            uint8_t c[3];
            // A kind of -1 draws all kinds; any other value draws that kind alone, as a grey of
            // its alpha. The places are used unrounded and are not changed here.
            if (kind == -1) {
                PickColour(p, ColourMode::Filtered, r, g, b, c);
            } else {
                if (p.kind != kind) continue;
                c[0] = c[1] = c[2] = static_cast<uint8_t>(Trunc(p.alpha));
            }
            p.Draw(view, c[0], c[1], c[2]);
        }
    }
}

namespace {
bool Overlap(int l1, int t1, int r1, int b1, int l2, int t2, int r2, int b2) {
    // The edges count, so rectangles that merely touch overlap.
    return l1 <= r2 && l2 <= r1 && t1 <= b2 && t2 <= b1;
}

// The non-empty boxes of a frame placed on a rectangle: at its left edge, or its right edge
// when mirrored, and at its top edge.
std::vector<RECT> PlacedBoxes(const jSpriteFrame* f, float scale, int8_t dir, const RECT& r) {
    std::vector<RECT> out;
    if (!f) return out;
    // Takes the smaller of the stated count and the boxes really held, so that a wrong count can't
    // read past the vector.
    const int n = std::min<int>(f->m_nBodyBoxCount, static_cast<int>(f->m_BodyBoxes.size()));
    const int x0 = dir == -1 ? r.right : r.left;
    for (int i = 0; i < n; ++i) {
        const jBox b = f->GetBox(i, scale, dir);
        if (b.left == b.right && b.top == b.bottom) continue;
        // A mirrored box can have its left and right swapped, so the smaller value is put first:
        // -5 and -20 from a right edge of 100 give 80 to 95.
        out.push_back({x0 + std::min(b.left, b.right), r.top + std::min(b.top, b.bottom),
                       x0 + std::max(b.left, b.right), r.top + std::max(b.top, b.bottom)});
    }
    return out;
}
}  // namespace

void SetParticleHitShapeReader(ParticleHitShapeReader reader) { g_pfnHitShape = reader; }

void CParticleManager::HitTest(int32_t out[2], const RECT& view, int32_t kind, jObject* object) {
    // The pair (-1, -1) means no hit and is set before the first early return, so the caller can
    // always read it.
    out[0] = out[1] = -1;
    ParticleHitShape shape;
    if (!m_nActive || !object || !g_pfnHitShape || !g_pfnHitShape(object, view, shape)) return;
    if (shape.layer < 0 || shape.layer > 2) return;
    const RECT orc = shape.rect;
    const std::vector<RECT> objBoxes = PlacedBoxes(shape.frame, shape.scale, shape.direction, orc);
    auto& list = m_Layers[shape.layer];
    list.First();
    while (tagPARTICLELIST* block = list.Next()) {
        for (int i = 0; i < block->count; ++i) {
            tagPARTICLE& p = block->particles[i];
            if (!p.alive || p.kind != kind) continue;
            const RECT pr = p.GetRect(view);
            // The whole rectangles are compared first, which spares building the box list for
            // particles that are far away.
            if (!Overlap(pr.left, pr.top, pr.right, pr.bottom, orc.left, orc.top, orc.right, orc.bottom)) continue;
            bool hit = false;
            // A particle or object without boxes can't be hit, even when the rectangles overlap.
            for (const RECT& a : PlacedBoxes(p.GetSpriteFrame(), p.scale, p.direction, pr)) {
                for (const RECT& b : objBoxes)
                    if (Overlap(a.left, a.top, a.right, a.bottom, b.left, b.top, b.right, b.bottom)) hit = true;
                if (hit) break;
            }
            if (!hit) continue;
            // Only the first particle found is ended. It stays alive until the next Update, where
            // Animate sees the life of 0.
            p.life = 0;
            // The place is given in the particle's own coordinates, whereas the rectangles
            // compared above are relative to the view.
            out[0] = static_cast<int32_t>(p.x);
            out[1] = static_cast<int32_t>(p.y);
            return;
        }
    }
}

int CParticleManager::Clear() {
    for (auto& list : m_Layers) {
        list.First();
        while (tagPARTICLELIST* block = list.Next()) {
            block->~tagPARTICLELIST();
            std::free(block);
        }
        // The nodes hold only pointers, so the blocks are released in the walk above and the nodes
        // dropped afterwards; the walk needs them until its end.
        list.RemoveAll();
    }
    return 1;
}
