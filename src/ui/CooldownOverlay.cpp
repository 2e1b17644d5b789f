#include "ui/CooldownOverlay.h"

#include <cmath>

#include "game/MyInfoState.h"
#include "media/device/jSprite.h"
#include "scenes/MyResource.h"

namespace {
constexpr int kFrames = 60;
constexpr uint32_t kShade = 0xC8000000u, kSkillShade = 0xC8323232u;

jSprite* CooltimeSprite() {
    // The holder never moves (only its sprite changes): searched once, not at every overlay.
    static const MyResource::Holder* const h = g_MyResource.FindHolder(u"cooltime.spr");
    return h ? h->pSprite : nullptr;
}
}  // namespace

int CooldownFrame(float remaining, float total) {
    const float step = static_cast<float>(static_cast<double>(total) / 60.0);
    const float q = remaining / step;
    // A zero total divides by zero: no time to show rather than an undefined conversion.
    if (!std::isfinite(q) || q > 1e6f || q < -1e6f) return kFrames;
    return kFrames - static_cast<int>(q);
}

void DrawCooldownCentred(int x, int y, float remaining, float total) {
    jSprite* s = CooltimeSprite();
    if (!s || total <= 0.0f) return;
    int frame = CooldownFrame(remaining, total);
    if (frame < 0 || frame >= kFrames) frame = kFrames - 1;
    s->DrawCenterEx(frame, x, y, 1, 1.0f, 0.0f, kShade, 0.0f, 0.0f);
}

void DrawCooldownScaled(int x, int y, float scale, float total, float remaining) {
    jSprite* s = CooltimeSprite();
    if (!s) return;
    const int frame = CooldownFrame(remaining, total);
    if (frame < 0 || frame >= kFrames) return;
    s->DrawEx(frame, x, y, 1, scale, 0.0f, kShade, 0.0f, 0.0f);
}

void DrawSkillCooldown(int x, int y, const _SKILL_INFO* skill) {
    jSprite* s = CooltimeSprite();
    if (!s || !skill) return;
    // nValue4 holds the cooldown's whole length, nCoolTime what is left of it.
    const int frame = CooldownFrame(static_cast<float>(skill->nCoolTime), static_cast<float>(skill->nValue4));
    if (frame < 0 || frame >= kFrames) return;
    s->DrawEx(frame, x, y, 1, 1.0f, 0.0f, kSkillShade, 0.0f, 0.0f);
}
