#pragma once
// Short-lived sprite particles in blocks of up to six, kept in three drawing layers.
#include <cstdint>

#include "core/CList.h"
#include "platform/WinRect.h"

class jSprite;
class jMotion;
struct jMotionFrame;
class jSpriteFrame;
class jObject;

struct tagPARTICLE {
    tagPARTICLE() = default;

    float GetX() const;
    float GetY() const;
    jMotionFrame* GetMotionFrame() const;
    jSpriteFrame* GetSpriteFrame() const;
    void SetAction(int a);
    void SetFrame(int f);
    bool LastFrameDone() const;
    void Move(float dt, float gravity, float drag, int areaW, int areaH);
    void Animate();
    void Collide(float dt, float e);
    void Draw(const RECT& view, uint8_t r, uint8_t g, uint8_t b);
    RECT GetRect(const RECT& view) const;

    int32_t kind = -1;
    bool alive = false;
    bool frozen = false;
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    bool fading = false;
    bool scaling = false;
    float alphaStep = 0.0f;
    float scaleStep = 0.0f;
    float alpha = 255.0f;
    uint8_t flag = 0;
    int32_t life = 0;
    float x = 0.0f, y = 0.0f, vx = 0.0f, vy = 0.0f;
    float mass = 0.0f;
    uint8_t layer = 255;
    float r = 255.0f, g = 255.0f, b = 255.0f;
    bool animate = true;
    bool loop = false;
    int8_t direction = 1;
    float scale = 1.0f;
    float angle = 0.0f;
    float spin = 0.0f;
    int32_t action = 0;
    int32_t frame = 0;
    int32_t frameTimer = 0;
};

struct tagPARTICLELIST {
    static constexpr int kSlots = 6;
    tagPARTICLE particles[kSlots];
    float timeStep = 0.4f;
    float drag = 0.01f;
    float gravity = 0.0f;
    int32_t count = 0;
    float restitution = 0.6f;
    bool collide = false;
    int32_t tag = 0;
};

// What a particle hit test needs of a world object: its screen rectangle (zero when it is not on
// screen), its current frame, scale and direction, and its layer. The objects register the
// reader; it gives false for an object off the three particle layers, and without a reader no
// object is hit.
struct ParticleHitShape {
    int layer = 0;
    RECT rect{0, 0, 0, 0};
    jSpriteFrame* frame = nullptr;
    float scale = 1.0f;
    int8_t direction = 0;
};
using ParticleHitShapeReader = bool (*)(jObject* object, const RECT& view, ParticleHitShape& out);
void SetParticleHitShapeReader(ParticleHitShapeReader reader);

class CParticleManager {
public:
    CParticleManager() = default;
    ~CParticleManager();
    CParticleManager(const CParticleManager&) = delete;
    CParticleManager& operator=(const CParticleManager&) = delete;

    void Start() { m_nActive = 1; }
    bool IsActive() const { return m_nActive != 0; }
    void AddEffect(int32_t kind, jSprite* sprite, jMotion* motion, int32_t action, float x, float y, int32_t count,
                   float gravity, uint32_t layer, bool collide, int32_t tag, float vx, float vy, float param,
                   float scale, int8_t direction, bool noViewTest);
    void AddTemplateEffect(int32_t action, float x, float y, int32_t count, float gravity, uint32_t layer,
                           bool collide, int32_t tag, bool noViewTest, const tagPARTICLE* tmpl, float timeStep,
                           float drag);
    void Update(int32_t areaW, int32_t areaH, int32_t unused1 = 0, int32_t unused2 = 0);
    void Render(const RECT& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b, int32_t dx, int32_t dy);
    void RenderFiltered(const RECT& view, int32_t layer, uint8_t r, uint8_t g, uint8_t b, int32_t kind);
    // The first alive particle of the kind touching the object; its life ends and its position
    // is written to out, (-1, -1) when none.
    void HitTest(int32_t out[2], const RECT& view, int32_t kind, jObject* object);
    int Clear();

    CList<tagPARTICLELIST*>& Layer(int i) { return m_Layers[i]; }
    float m_fGravity = 0.0f;

private:
    // Frame-rate gate, view test, layer and count; null when nothing is to be created.
    tagPARTICLELIST* NewBlock(int32_t kind, float x, float y, int32_t& count, uint32_t layer, bool noViewTest);
    void RunKindRule(tagPARTICLE& p);

    int32_t m_nActive = 0;
    CList<tagPARTICLELIST*> m_Layers[3];
};

extern CParticleManager* g_pParticleManager;

// Rounds to one decimal: floor((v + 0.05) x 10) / 10.
float ParticleRound1(float v);
// Landing reactions of the kinds that change action or spawn on the ground.
void ParticleLanded(tagPARTICLE& p);
// Creation rule of a kind (the block's drag may change).
void ApplyParticleCreationRule(tagPARTICLE& p, tagPARTICLELIST& block, int i, int count, float vx, float vy,
                               float param, float scale);
