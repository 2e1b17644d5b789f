// Creation rules and per-update rules of the particle kinds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "media/CParticleManager.h"
#include "media/PackLookup.h"
#include "media/device/jDib16.h"
#include "media/device/jSprite.h"
#include "media/device/jSpriteFrame.h"
#include "media/jMotion.h"
#include "core/RandSigned.h"
#include "platform/Crt.h"
#include "tables/StringTbl.h"

namespace {
constexpr float kPi = 3.14159265358979f;

int TruncKind(float v) { return static_cast<int>(v); }
int R() { return plat::Rand(); }
float R01() { return AbsFloat(RandSigned()); }

// Replaces the step instead of adding to it, so a kind rule may call this on run after run, as
// kind 1035 does below life 50, without speeding up the fade.
void Fade(tagPARTICLE& p, float step) {
    p.fading = true;
    p.alphaStep = step;
}
void Grow(tagPARTICLE& p, float step) {
    p.scaling = true;
    p.scaleStep = step;
}

// Gives 0 when the frame or its image is missing. Kind 1000 divides by the result and has to test
// it first; kind 1052 then simply gets no offset.
int FrameImageWidth(const tagPARTICLE& p) {
    jSpriteFrame* sf = p.GetSpriteFrame();
    return sf && sf->m_pImage ? sf->m_pImage->m_nWidth : 0;
}

// Start frame drawn modulo the current frame's duration; a duration of 0 keeps frame 0.
void RandomStartFrameByDuration(tagPARTICLE& p) {
    jMotionFrame* f = p.GetMotionFrame();
    const int d = f ? f->sDuration : 0;
    // With no frame or a duration of 0 the draw is skipped, as a modulo by zero is undefined.
    if (d > 0) p.SetFrame(R() % d);
}

// Does nothing while there is no manager. The landing rules are free functions, so they reach the
// manager through the global pointer.
void SpawnWorld(int kind, int effectId, float x, float y, uint8_t layer) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kind, GetEffectSprite(effectId), GetEffectMotion(effectId), 0, x, y, 1, 0.0f,
                                  layer, false, 0, 0.0f, 0.0f, 0.0f, 1.0f, 1, false);
}
}  // namespace

// Sets the starting state for the particle's kind. The caller's speed, scale and param reach the
// particle only in kinds that take them, through V, S and P or by a formula of their own;
// otherwise a field keeps the value it came in with. An unlisted kind changes nothing. The drag is
// written to the block, not to the particle, so particles of one block share it.
void ApplyParticleCreationRule(tagPARTICLE& p, tagPARTICLELIST& block, int i, int count, float vx, float vy,
                               float param, float scale) {
    auto V = [&] { p.vx = vx; p.vy = vy; };
    auto S = [&] { p.scale = scale; };
    // The param goes into spin as well as angle because a kind rule may recompute the angle: kind
    // 1004 does so on every run and uses spin as the base it swings around.
    auto P = [&] { p.angle = param; p.spin = param; };
    switch (p.kind) {
    case 1000: {
        // Eight directions about 22.5 degrees apart and about 7 long, for example (5, 5) with
        // length 7.07. The index i picks the row unchecked, so this kind must be created with i
        // from 0 to 7.
        static const float kDir[8][2] = {{0.0f, -7.0f}, {2.7f, -6.5f}, {5.0f, -5.0f}, {6.5f, -2.7f},
                                         {7.0f, 0.0f},  {6.5f, 2.7f},  {5.0f, 5.0f},  {2.7f, 6.5f}};
        p.life = 400; p.mass = 2.0f; p.vx = kDir[i][0]; p.vy = kDir[i][1];
        break;
    }
    case 1001: p.life = 40; S(); Fade(p, -12); Grow(p, -0.05f); break;
    case 1002: p.life = 60; p.mass = 6.0f; V(); Fade(p, -3); break;
    case 1003: p.life = 600; p.mass = 1.0f; V(); S(); P(); break;
    case 1004: p.life = -1; S(); P(); p.alpha = static_cast<float>(56 + R() % 200); break;
    case 1005: p.life = -1; p.alpha = static_cast<float>(56 + R() % 200); break;
    case 1006: p.life = -1; p.vx = static_cast<float>(32 + R() % 2); p.vy = 3.0f; block.drag = 0.0f; break;
    case 1007: {
        p.life = -1;
        // The caller's vx acts as a factor here: with -1 the speed lies between -5 and -8.
        p.vx = static_cast<float>(5 + R() % 4) * vx;
        // Drawn in a statement of its own, which fixes the order of the random draws; C++ leaves
        // the order of the operands in a sum open.
        const float r01 = R01();
        p.vy = -(static_cast<float>(R() % 3) + r01 + 8.0f);
        p.scale = R01();
        break;
    }
    case 1008: V(); S(); p.angle = static_cast<float>(R() % 360); p.life = 60 + R() % 10; Fade(p, -10); Grow(p, 0.06f); break;
    case 1009: p.life = 60; V(); S(); P(); Fade(p, -4); Grow(p, 0.008f); break;
    case 1010: p.life = 175; V(); S(); Fade(p, -1.4f); Grow(p, 0.008f); block.drag = 0.03f; break;
    case 1011: case 1025:
        // Spreads the particles sideways by -100 to 99 around the given x.
        p.life = 250; p.mass = 2.0f; V(); p.x = p.x + static_cast<float>(R() % 200 - 100); S(); P();
        break;
    case 1012: p.life = 40; V(); Fade(p, -20); break;
    case 1013: V(); S(); p.angle = static_cast<float>(R() % 360); p.life = 45 + R() % 10; Fade(p, -5); Grow(p, 0.02f); break;
    case 1014: p.life = 45 + R() % 10; V(); Fade(p, -15); break;
    case 1015: p.life = 60; V(); S(); P(); Fade(p, -4); break;
    case 1016: p.life = 120; V(); S(); Fade(p, -4); Grow(p, 0.002f); break;
    case 1017: p.life = 80; V(); S(); Fade(p, -10); Grow(p, 0.03f); break;
    case 1018: p.life = 30; V(); S(); Fade(p, -10); break;
    case 1019: p.life = 20; V(); S(); Fade(p, -5); Grow(p, -0.02f); block.drag = 0.03f; break;
    case 1020: p.life = 80; V(); S(); Fade(p, -3); block.drag = 0.03f; break;
    case 1021: p.life = 40; V(); S(); Fade(p, -6); Grow(p, 0.1f); block.drag = 0.03f; break;
    case 1022: {
        const char16_t* text = GetStringText(1090119);
        // A missing sprite or text counts as no match and gives 200. Both lives start above 80,
        // the value at which the kind rule begins the fade-out.
        p.life = (p.sprite && text && p.sprite->m_szName2 == text) ? 100 : 200;
        p.mass = 1.0f; V(); S(); P();
        break;
    }
    // Starts invisible with a rising alpha. The kind rule turns the step around later, which works
    // only because fading is already switched on here.
    case 1023: p.life = 800; p.mass = 1.0f; V(); S(); P(); p.alpha = 0.0f; Fade(p, 10); break;
    case 1024: V(); S(); p.angle = static_cast<float>(R() % 360); p.life = 60 + R() % 10; Fade(p, -10); Grow(p, 0.04f); break;
    case 1026: p.life = 800; p.mass = 1.0f; V(); S(); P(); break;
    case 1027: p.life = 200; p.mass = 1.0f; V(); S(); P(); break;
    case 1028: p.life = 60; V(); S(); Fade(p, -20); break;
    case 1029: p.life = 120; V(); S(); Grow(p, -0.06f); break;
    case 1030: p.life = 80; V(); S(); Fade(p, -6); Grow(p, 0.03f); break;
    case 1031: p.life = 90 + R() % 20; p.mass = 1.0f; V(); S(); P(); Grow(p, 0.01f); block.drag = 0.02f; break;
    case 1032: p.life = 60 + R() % 20; p.mass = 1.0f; V(); S(); P(); Grow(p, 0.015f); block.drag = 0.6f; break;
    case 1033: case 1043:
        p.life = 60; p.mass = 1.0f;
        // Even and odd particles fly in opposite directions: with vx 3, particle 0 gets -3 and
        // particle 1 gets 3.
        p.vx = (i % 2 == 0) ? -vx : vx;
        p.vy = (i % 2 == 0) ? -vy : vy;
        S(); P(); Fade(p, -10.3f); Grow(p, 0.02f); block.drag = 0.3f;
        // A kind 1033 motion with exactly three frames starts at frame 0; the other cases, kind
        // 1043 among them, start at a random frame.
        if (p.kind == 1033 && p.motion && p.motion->GetFrameCount(0) == 3)
            p.SetFrame(0);
        else
            RandomStartFrameByDuration(p);
        break;
    case 1034: {
        p.life = 15; p.mass = 1.0f;
        const float u = vx;
        const float w = vy - 14.0f + static_cast<float>(R() % 28);
        // Spreads the group evenly around a circle, with 0 to 4 degrees of jitter. With count 8,
        // particle 2 gets 90 to 94 degrees. The division is done in float, so a count of 7 still
        // closes the circle.
        const float theta = (static_cast<float>(R() % 5) + (360.0f / static_cast<float>(count)) * i) * kPi / 180.0f;
        // Rotates the vector (u, w) by theta. At 90 degrees vx becomes w and vy becomes -u.
        p.vx = u * std::cos(theta) + w * std::sin(theta);
        p.vy = -u * std::sin(theta) + w * std::cos(theta);
        S(); P(); Fade(p, -1.3f); Grow(p, -0.24f); block.drag = 0.1f;
        const int frames = p.motion ? p.motion->GetFrameCount(0) : 0;
        // Picks one random frame to show, and switching animate off below goes with it. The count
        // is tested first because a modulo by zero is undefined.
        if (frames > 0) p.SetFrame(R() % frames);
        p.animate = false;
        break;
    }
    case 1035: p.life = 100; V(); S(); Grow(p, 0.015f); break;
    case 1036: p.life = 110; V(); S(); Fade(p, -5); Grow(p, 0.08f); break;
    case 1037: p.life = 80; p.mass = 2.0f; V(); S(); Fade(p, -6); Grow(p, 0.1f); block.drag = 2.0f; break;
    case 1038: p.life = 120; p.mass = 1.0f; V(); S(); block.drag = 0.02f; break;
    case 1039: p.life = 80; p.mass = 1.0f; V(); S(); block.drag = 0.5f; break;
    case 1040: p.life = 1400; p.mass = 3.0f; V(); S(); P(); break;
    case 1041: p.life = 0; break;
    case 1042: p.life = 50; p.vx = vx; p.vy = -1.0f; p.scale = 0.4f; Fade(p, -5); Grow(p, -0.01f); block.drag = 0.03f; break;
    case 1044:
        p.life = 60 + R() % 10; V();
        // Here spin is just the turning direction; the kind rule multiplies it by 10 for the
        // change of angle per run.
        p.spin = (R() % 2) ? 1.0f : -1.0f;
        p.angle = static_cast<float>(R() % 360);
        Fade(p, -1);
        break;
    case 1045: p.life = 250; p.mass = 2.0f; V(); S(); break;
    case 1046: p.life = 46; S(); break;
    case 1047: p.life = 80; V(); S(); break;
    case 1048: p.life = 40 + R() % 10; V(); S(); Fade(p, -1.4f); Grow(p, 0.008f); block.drag = 0.03f; break;
    case 1049: p.life = 40 + R() % 10; V(); Fade(p, -7.4f); break;
    case 1050: p.life = 150; V(); S(); Fade(p, -1); Grow(p, 0.01f); break;
    case 1051: p.life = 87; V(); S(); p.alpha = 0.0f; Fade(p, 50); break;
    // Moves the particle one image width along its direction: direction -1 and width 40 take 40
    // off x. The param serves as the starting alpha here, not as an angle.
    case 1052: p.life = 80; V(); p.x += static_cast<float>(p.direction * FrameImageWidth(p)); S(); p.alpha = param; break;
    case 1053: p.life = 80; p.mass = 0.6f; V(); S(); p.alpha = 255.0f; Fade(p, -5.4f); block.drag = 0.03f; break;
    case 1054: p.life = 70; V(); S(); Fade(p, 2); Grow(p, 0.03f); break;
    case 1055: p.life = 80; V(); S(); Fade(p, 5); Grow(p, 0.03f); break;
    case 1056: p.life = 80; V(); S(); Fade(p, 2.3f); Grow(p, 0.03f); break;
    case 1057: {
        p.life = 800; p.mass = 0.9f;
        // Turns the caller's speed around and adds up to 9 to it: a vx of 2 gives -2 to -11.
        p.vx = -(vx + static_cast<float>(R() % 10));
        p.vy = vy;
        const int a = p.action;
        // Actions 0, 5, 8 and 10 are drawn 0.3 smaller than asked, the others 0.01 larger.
        p.scale = (a == 0 || a == 5 || a == 8 || a == 10) ? scale - 0.3f : scale + 0.01f;
        P(); Fade(p, 50);
        break;
    }
    case 1058: p.life = 50; V(); Fade(p, -10); break;
    case 1059: p.life = 80 + R() % 10; p.mass = 2.0f; V(); Fade(p, -10); break;
    case 1060: p.life = 40; p.scale = 2.0f; p.angle = 20.0f; Fade(p, -12); Grow(p, -0.05f); break;
    case 1061: p.life = 30; p.vx = vx; p.vy = -1.0f; S(); Fade(p, -15); Grow(p, -0.01f); block.drag = 0.03f; break;
    case 1062: p.life = 100; V(); S(); Grow(p, -0.02f); break;
    case 1063: p.life = 100; V(); S(); Grow(p, 0.06f); break;
    case 1064: p.life = 60; p.mass = 1.0f; V(); S(); P(); Grow(p, 0.04f); block.drag = 0.1f; break;
    case 1065: p.life = 50; V(); S(); Fade(p, -8); Grow(p, 0.08f); break;
    case 1066: p.life = 100; V(); S(); Grow(p, 0.03f); break;
    case 1067: p.life = 110; V(); S(); Grow(p, -0.02f); break;
    default: break;
    }
}

// Moves a landed particle on to its next action, which RunKindRule reads on its next run. Every
// case tests the current action first, so landing again in the new action changes nothing.
void ParticleLanded(tagPARTICLE& p) {
    switch (p.kind) {
    case 1011:
        if (p.action == 0) p.SetAction(1);
        break;
    case 1025:
        // This early exit also keeps the two spawns below to one time per particle; without it
        // each further landing would add more.
        if (p.action != 0) break;
        p.SetAction(1);
        SpawnWorld(1028, 2903, p.GetX(), p.GetY(), p.layer);
        // About half of the landings add a second effect, shifted by -10 to 9 in x and -5 to 4 in
        // y.
        if (R() % 2 == 0) {
            const float dy = static_cast<float>(R() % 10 - 5);
            const float dx = static_cast<float>(R() % 20 - 10);
            SpawnWorld(1027, 2904, p.GetX() + dx, p.GetY() + dy, p.layer);
        }
        break;
    case 1026:
        // Even actions are paired with the odd one that follows: 2 becomes 3, and 3 stays. The
        // angle is cleared because RunKindRule recomputes it for even actions only, so it stays at
        // 0 from here on.
        if (p.action % 2 == 0) {
            p.SetAction(p.action + 1);
            p.angle = 0.0f;
            p.spin = 0.0f;
        }
        break;
    case 1040:
        if (p.action == 1) p.SetAction(2);
        break;
    default: break;
    }
}

// Adjusts a particle that its creation rule has set up; the life limits and the uses of spin and
// flag here build on the values given there. A kind without a case, such as 1029, keeps its
// creation settings.
void CParticleManager::RunKindRule(tagPARTICLE& p) {
    switch (p.kind) {
    case 1000: {
        p.loop = true;
        const int w = FrameImageWidth(p);
        // The first division is between integers: width 30 gives -3, so x = 50 turns the image to
        // -150. A width above 100 gives 0 and the image stays upright.
        if (w != 0) p.angle = static_cast<float>((-100 / w) * (TruncKind(p.x) % 360));
        break;
    }
    case 1001: case 1002: case 1006: case 1010: case 1012: case 1013: case 1014: case 1016: case 1018:
    case 1019: case 1020: case 1021: case 1037: case 1042: case 1049: case 1053: case 1054: case 1055:
    case 1056: case 1059: case 1060: case 1061:
        p.loop = true;
        break;
    case 1003: case 1022:
        p.loop = true;
        // Ties the angle to the position, so the image rolls while it moves and stops turning when
        // x stops. For kind 1003, x = 12.3 gives 61.
        p.angle = static_cast<float>(TruncKind(p.GetX() * (p.kind == 1003 ? 5.0f : 3.0f)));
        // Matches one exact life value; the fade then stays switched on without further calls.
        if (p.life == 80) Fade(p, -10);
        break;
    case 1004: case 1005:
        p.loop = true;
        // The flag remembers the direction between runs, so alpha swings between 200 and 255. A
        // start at 56 first climbs all the way to 255.
        if (p.alpha <= 200.0f) p.flag = 1;
        if (p.alpha >= 255.0f) p.flag = 0;
        p.alpha += p.flag ? 1.0f : -1.0f;
        if (p.alpha < 0.0f) p.alpha = 0.0f;
        if (p.alpha > 255.0f) p.alpha = 255.0f;
        // Within the swing this adds about -0.45 to 0.47 to the base angle kept in spin.
        if (p.kind == 1004) p.angle = (p.alpha - 227.0f) / 60.0f + p.spin;
        break;
    case 1007: case 1009: case 1015:
        p.loop = false;
        // These kinds end with their animation, whatever life is left.
        if (p.LastFrameDone()) p.alive = false;
        break;
    case 1008: case 1024:
        p.loop = true;
        // The angle follows alpha, so the image turns as it fades: alpha 255 gives 127. This
        // replaces the random angle from creation on the first run.
        p.angle = static_cast<float>(TruncKind(p.alpha * 0.5f));
        break;
    case 1011:
        if (p.action == 0) {
            p.loop = true;
        } else if (p.action == 1) {
            p.loop = false;
            if (p.LastFrameDone()) Fade(p, -20);
        }
        break;
    case 1017:
        p.loop = true;
        // Loses a sixth of the speed per run, 12 to 10 to 8.33, so it slows down without ever
        // reversing.
        p.vx -= p.vx / 6.0f;
        p.vy -= p.vy / 6.0f;
        // Leaves a trail of kind 1018 copies with the same picture and scale, on even timer values
        // only.
        if (p.frameTimer % 2 == 0)
            AddEffect(1018, p.sprite, p.motion, 0, p.GetX(), p.GetY(), 1, 0.0f, p.layer, false, 0, 0.0f, 0.0f, 0.0f,
                      p.scale, 1, false);
        break;
    case 1023:
        p.loop = true;
        // The closing fade has to be tested first, or the swing below could turn alpha upwards
        // again. Before that, the step flips to -10 above 255 and to 10 below 155.
        if (p.life <= 80) {
            Fade(p, -10);
        } else if (p.fading) {
            if (p.alpha > 255.0f) p.alphaStep = -10.0f;
            else if (p.alpha < 155.0f) p.alphaStep = 10.0f;
        }
        break;
    case 1025:
        if (p.action == 0) {
            p.loop = true;
        } else if (p.action == 1) {
            p.loop = false;
            p.frozen = true;
            if (p.LastFrameDone()) Fade(p, -20);
        }
        break;
    case 1026:
        if (p.life == 80) Fade(p, -10);
        if (p.action % 2 == 0 && p.action < 12) {
            p.loop = true;
            p.angle = static_cast<float>(TruncKind(p.GetX() * 5.0f));
        } else if (p.action % 2 != 0) {
            p.frozen = true;
        }
        break;
    case 1027:
        if (p.life == 80) Fade(p, -10);
        p.loop = true;
        break;
    case 1028: case 1050: p.loop = false; break;
    case 1031: case 1032:
        p.loop = true;
        p.angle = static_cast<float>(TruncKind(p.GetX() * 5.0f));
        if (p.kind == 1031 && p.life < 50) Fade(p, -9.5f);
        if (p.kind == 1032 && p.life < 45) Fade(p, -12);
        break;
    case 1035:
        p.loop = true;
        if (p.life < 50) Fade(p, -12);
        break;
    case 1036: case 1065: case 1066: case 1067:
        p.loop = true;
        p.frozen = true;
        break;
    case 1038:
        p.loop = true;
        if (p.life < 50) {
            Fade(p, -6);
            p.scale -= 0.05f;
        } else if (p.scale < 1.3f) {
            p.scale += 0.1f;
        }
        break;
    case 1039: {
        p.loop = true;
        // From life 69 down to 50 this growth and the shrinking further down both apply. A scale
        // of 1.15 goes to 1.25 and back to 1.2, and the next run takes it to 1.15, so it hovers
        // there until growth stops below 50.
        if (p.scale < 1.2f && p.life >= 50) p.scale += 0.1f;
        // Each particle starts its successor once, which the flag ensures. Action a creates a + 1,
        // so the chains run from 0 to 4 and from 5 to 8; actions 4 and 8 create nothing and end
        // them.
        if (p.life <= 78 && !p.flag) {
            p.flag = 1;
            const int a = p.action;
            if (g_pParticleManager && ((a >= 0 && a <= 3) || (a >= 5 && a <= 7))) {
                const float sx = a <= 3 ? p.GetX() + 25.0f * p.direction : p.GetX() + 22.0f * p.direction;
                const float sy = a <= 3 ? p.GetY() : p.GetY() - 10.0f;
                g_pParticleManager->AddEffect(1039, p.sprite, p.motion, a + 1, sx, sy, 1, 0.0f, p.layer, true, 0,
                                              0.0f, 0.0f, 0.0f, 0.5f, p.direction, false);
            }
        }
        if (p.life < 70) {
            Fade(p, -6);
            p.scale -= 0.05f;
        }
        break;
    }
    case 1040:
        if (p.action == 0) {
            p.loop = false;
            // Life starts at 1400, so the opening action lasts for the first four counts. Action 1
            // then loops until ParticleLanded sets action 2.
            if (p.life <= 1396) p.SetAction(1);
        } else if (p.action == 1) {
            p.loop = true;
        } else if (p.action == 2) {
            p.loop = false;
            if (p.LastFrameDone()) Fade(p, -20);
        }
        break;
    case 1044:
        p.loop = true;
        p.angle += p.spin * 10.0f;
        break;
    case 1047: case 1048: case 1051: {
        p.loop = true;
        const int limit = p.kind == 1047 ? 20 : p.kind == 1048 ? 15 : 5;
        const float step = p.kind == 1047 ? 12.75f : p.kind == 1048 ? 30.0f : 45.0f;
        // Lowers alpha directly, without the fade step. For kind 1047, 20 runs of 12.75 take off
        // 255 in total; the lower bound keeps alpha from going negative.
        if (p.life < limit) p.alpha = std::max(0.0f, p.alpha - step);
        break;
    }
    case 1052:
        p.loop = true;
        p.scaling = true;
        // Grows slowly down to life 61, then shrinks a little while it fades out.
        if (p.life <= 60) {
            Fade(p, -14.4f);
            p.scaleStep = -0.005f;
        } else {
            p.scaleStep = 0.015f;
        }
        break;
    case 1057:
        p.loop = true;
        if (p.life == 80) Fade(p, -10);
        p.angle = static_cast<float>(TruncKind(p.GetX() * 4.0f));
        break;
    case 1063:
        p.loop = true;
        if (p.life < 90) Fade(p, -9.5f);
        break;
    case 1064:
        p.loop = true;
        if (p.life < 30) Fade(p, -12);
        break;
    default: break;
    }
}
