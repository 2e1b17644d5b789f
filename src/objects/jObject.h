#pragma once
// The base of every object that lives on a map: pool flags, sprite and motion, position,
// facing, scale, angle and colour, the playing state of the motion, two countdowns, time
// stamps and the state of the movement steps. Pools build their slots once and reuse them.
//
// The object carries no lock: everything here runs on the main thread, and pools of
// thousands of objects would otherwise make as many mutexes for nothing.
#include <cstdint>

#include "core/jString.h"
#include "core/Vec3.h"
#include "core/jValue.h"
#include "objects/jActiveFlag.h"
#include "platform/WinRect.h"

class jSprite;
class jSpriteFrame;
class jMotion;
class jMotionAction;
struct jMotionFrame;
namespace plat::gfx {
class Surface;
}

// floor((v + 0.05) x 10) / 10: the 0.1-pixel rounding of positions.
double RoundTenth(double v);
float RoundTenth(float v);

class jObject {
public:
    jObject();
    virtual ~jObject();                                    // slot 0
    jObject(const jObject&) = delete;
    jObject& operator=(const jObject&) = delete;

    virtual void SetLoop(bool loop) { m_bLoop = loop; }     // 1
    virtual bool IsLoop() { return m_bLoop; }               // 2
    virtual void SetDirection(int8_t d) { m_nDirection = d; }  // 3
    virtual int8_t GetDirection() { return m_nDirection; }  // 4
    virtual void SetScale(float s) { m_fScale = s; }        // 5
    virtual float GetScale() { return m_fScale; }           // 6
    virtual void SetAngle(float a) { m_fAngle = a; }        // 7
    virtual float GetAngle() { return m_fAngle; }           // 8
    virtual bool IsFrameChanged() { return m_bFrameChanged; }           // 9
    virtual void SetFrameChanged(bool changed) { m_bFrameChanged = changed; }  // 10
    virtual bool ChangeAction(int action);                  // 11
    virtual bool SetActionByName(const char16_t* name);     // 12
    virtual bool SetAction(int action);                     // 13
    virtual int GetAction() { return m_nAction; }           // 14
    virtual void SetFrameDelay(int delay) { m_nFrameDelay = delay; }  // 15
    virtual bool ResetFrameDelay();                         // 16
    virtual int GetFrameDelay() { return m_nFrameDelay; }   // 17
    virtual bool SetFrame(int frame);                       // 18
    virtual int GetFrame() { return m_nFrame; }             // 19
    virtual void SetCountdown(int n) { m_nCountdown = n; }  // 20
    virtual int GetCountdown() { return m_nCountdown; }     // 21
    virtual void SetSpeed(float speed);                     // 22
    virtual bool Process(const RECT& view);                 // 23
    virtual bool ProcessBounds(int left, int top, int right, int bottom);  // 24
    virtual bool Update();                                  // 25
    virtual void Draw(const RECT& view, uint32_t colour);   // 26
    virtual void Reset();                                   // 27

    void SetSprite(jSprite* sprite) { m_pSprite.Set(sprite); }
    jSprite* GetSprite() const { return m_pSprite.Get(); }
    void SetFrameLayer(int layer) { m_nFrameLayer = layer; }
    void ResetTime();
    void UpdatePulse();

    // Frames and actions.
    // One step of the frame delay: the next frame when it runs out, the loop or the held last
    // frame at the end of the action. The countdowns are not touched.
    void StepFrame();
    jMotionFrame* GetFrameData();
    int GetFrameSpriteIndex();
    int GetFrameEffectId();
    bool ResetFrame();
    bool SetLastFrame();
    bool NextFrame();
    bool PrevFrame();
    bool IsLastFrame();
    bool IsFirstFrame();
    // After the update: the last frame has played out. A looping action starts over on that
    // very update, so one just back at its first frame by a step has played it too.
    bool HasPlayedLastFrame() {
        return (IsLastFrame() && GetFrameDelay() <= 0) || (IsLoop() && GetFrame() == 0 && IsFrameChanged());
    }

    // Geometry and hit tests (view rectangles in world pixels).
    bool GetFrameOffset(int* ox, int* oy);
    jSpriteFrame* GetFrameSprite();
    bool GetFrameBox(RECT* out);
    bool GetScreenRect(const RECT& view, RECT* out);
    // The same rectangle, with the sprite frame it was measured on (null when it fails), for
    // hit tests that go on to that frame's boxes without looking the frame up again.
    bool GetScreenRect(const RECT& view, RECT* out, jSpriteFrame** frame);
    bool HitTestPoint(const RECT& view, int x, int y);
    bool HitTestPointRect(RECT view, int x, int y) { return HitTestPoint(view, x, y); }
    bool IsInView(const RECT& view);
    bool IsInViewRect(RECT view) { return IsInView(view); }
    int GetDrawX(const RECT& view);
    int GetDrawY(const RECT& view);
    bool GetDrawPos(const RECT& view, int* x, int* y);
    // GetDrawPos, GetFrameOffset and GetFrameSprite of the same unchanged object from one
    // lookup of its frame: false without a frame, *fs null without a sprite frame.
    bool GetDrawPlace(const RECT& view, int* x, int* y, int* ox, int* oy, jSpriteFrame** fs);
    bool GetScreenPos(const RECT& view, int* x, int* y);
    int GetWorldDrawX(const RECT& view);
    int GetWorldDrawY(const RECT& view);
    bool GetWorldDrawPos(const RECT& view, int* x, int* y);

    // The minimap forms, at g_fMinimapScale.
    void DrawOnMinimap(plat::gfx::Surface* target);
    void BlitToMinimapBuffer(uint16_t* buffer, int width, int height);
    void DrawMinimapFrame();

    // Positions.
    void SetPos(double x, double y);
    double GetX() const;
    double GetY() const;
    void GetPosition(double* x, double* y) const;
    void MoveBy(double dx, double dy);
    void SetPrevPos(double x, double y) { m_dPrevX.Set(x), m_dPrevY.Set(y); }
    double GetPrevX() const { return m_dPrevX.Get(); }
    double GetPrevY() const { return m_dPrevY.Get(); }
    // NPC-like objects keep their home in the previous position. It is read a hair to the right
    // and below, so that an object standing exactly at home with no room to roam turns right.
    void SetHome(double x, double y) { SetPrevPos(x, y); }
    void GetHome(double* x, double* y) const {
        *x = m_dPrevX.Get() + 0.0002;
        *y = m_dPrevY.Get() + 0.0002;
    }
    // Home y at the 0.1-pixel rounding of positions.
    double GetHomeY() const { return RoundTenth(m_dPrevY.Get()); }

    // Target, distance, angle.
    void SetTarget(float x, float y, float z);
    float GetDistance(double x, double y) const;
    float GetDistanceToTarget() const;
    float GetAngleTo(double x, double y) const;
    float GetAngleToTarget() const;
    void FaceToward(double x, double y);
    void SetDirectionToward(float x, float y, float z);

    // Movement steps: one call is one step; positions are stored unrounded.
    float MoveToward(double x, double y, int maxSpeed);
    bool StepToTarget();
    bool StepToTargetFast();
    bool StepToObject(const jObject* other);
    bool MoveTowardScaled(int x, int y, float factor);
    bool StepToTargetScaled(float factor);
    bool CurveToward(double x, double y);
    bool CurveTowardTight(double x, double y);
    bool CurveTowardLoose(double x, double y);
    bool CurveToTarget();
    bool EaseToTarget();
    float StepAlongDirection();
    void StepAlongDirectionClamped();
    int StepAlongAngle();
    int SetMoveAngle(int degrees);

    // The third coordinate, the target point and the move direction as the effect code
    // reaches them.
    double GetZ() const;
    Vec3 GetTarget() const { return Vec3{m_fTargetX, m_fTargetY, m_fTargetZ}; }
    void SetMoveDirection(float x, float y, float z) { m_fDirX = x, m_fDirY = y, m_fDirZ = z; }

    jString m_szName;
    int32_t m_nKind = 0;
    int32_t m_nServerId = -1;
    int32_t m_nValue = 0;
    // What the object's image box depends on, and its in-use flag, side by side: a walk that
    // keeps boxes compares these bytes at once to know that a kept box still holds (one cache
    // line).
    alignas(64) jValue<jSprite*> m_pSprite;
    jMotion* m_pMotion = nullptr;
    jValue<double> m_dX, m_dY;
    int32_t m_nFrameLayer = 0;
    int32_t m_nAction = 0;
    int32_t m_nFrame = 0;
    int32_t m_nCoordMode = 1;
    float m_fScale = 1.0f;
    int8_t m_nDirection = 1;
    jActiveFlag m_bActive;
    int32_t m_nState = 0;
    bool m_bShow = false;
    bool m_bFlag = false;
    jValue<int16_t> m_nVelX;
    jValue<int16_t> m_nVelY;
    bool m_bLoop = true;
    float m_fAngle = 0.0f;
    int32_t m_nFrameDelay = 0;
    bool m_bFrameChanged = false;
    uint32_t m_dwColor = 0xFFFFFFFF;
    float m_fColor1 = 255.0f, m_fColor2 = 255.0f, m_fColor3 = 255.0f, m_fColor4 = 255.0f;
    jValue<double> m_dZ;
    jValue<double> m_dPrevX, m_dPrevY;
    int32_t m_nParam1 = 0, m_nParam2 = 0;
    int32_t m_nCountdown = 0;
    int32_t m_nCountdown2 = 0;
    uint8_t m_byLayer = 0;
    uint32_t m_dwStartTime = 0;
    uint32_t m_dwPrevTime = 0;
    uint32_t m_dwTime = 0;
    int32_t m_nParam3 = 0;
    bool m_bFlag2 = true;
    float m_fParam = 0.0f;
    bool m_bFlag3 = false;
    int32_t m_nOwnerId = -1;
    int32_t m_nLinkId = -1;
    bool m_bFlag4 = false;
    float m_fMaxSpeed = 0.0f;
    bool m_bFlag5 = false;
    int32_t m_nVelDivisor = 100;
    bool m_bHit = false;
    float m_fAccel = 0.0f;
    float m_fParam2 = 0.0f;
    float m_fSpeed = 0.0f;
    int32_t m_nMoveAngle = 0;
    float m_fTargetX = 0.0f, m_fTargetY = 0.0f, m_fTargetZ = 0.0f;
    bool m_bHasTarget = false;
    float m_fDirX = 0.0f, m_fDirY = 0.0f, m_fDirZ = 0.0f;
    bool m_bPulseDown = false;
    int32_t m_nPulse = 0;
    uint32_t m_dwParam = 0;

protected:
    // Set by a class whose motion accessors (action, frame, delay, loop, frame change, scale,
    // facing) are its own (the local player's read fields of its own): the view test and the
    // frame step go through them. Any other object's are jObject's, which they call as such.
    bool m_bOwnMotionFields = false;

private:
    // What the getters give of the action, frame, scale and facing.
    struct MotionFields {
        int action, frame;
        float scale;
        int8_t direction;
    };
    MotionFields GetMotionFields() {
        if (m_bOwnMotionFields) return {GetAction(), GetFrame(), GetScale(), GetDirection()};
        return {m_nAction, m_nFrame, m_fScale, m_nDirection};
    }
    // GetFrameData of those fields.
    jMotionFrame* MotionFrameOf(const MotionFields& m);
    template <bool Own>
    void StepFrameAs();
    jMotionAction* CurrentAction();
    // Frame offset and sprite frame of the layer m_nFrameLayer picks.
    void LayerOffset(const jMotionFrame& f, int* ox, int* oy) const;
    bool FrameShift(double* dx, double* dy);
    void FrameShift(const jMotionFrame& f, double* dx, double* dy);
    void FrameShiftAt(const jMotionFrame& f, float scale, int8_t direction, double* dx, double* dy) const;
    void DrawPosOf(const jMotionFrame& f, const RECT& view, int* x, int* y);
    void DrawPosAt(const jMotionFrame& f, float scale, int8_t direction, const RECT& view, int* x, int* y);
    void FrameOffsetOf(const jMotionFrame& f, int* ox, int* oy);
    void FrameOffsetAt(const jMotionFrame& f, float scale, int8_t direction, int* ox, int* oy) const;
    int SpriteIndexOf(const jMotionFrame& f) const;
    jSpriteFrame* SpriteFrameAt(int index);
    bool MinimapPoint(int* x, int* y, int* w, int* h, jSpriteFrame** fs);
    bool Homing(double x, double y, int push, bool loose);
};

// The pools' free-slot rule: the first slot whose m_bActive is clear, reset; null when none.
template <typename T>
T* FindFreeSlot(T* slots, int count, int first = 0) {
    for (int i = first; i < count; ++i)
        if (!slots[i].m_bActive) {
            slots[i].Reset();
            return &slots[i];
        }
    return nullptr;
}
