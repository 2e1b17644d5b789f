#pragma once
// Non-player characters of a map: the talking part that plain and equipment NPCs share (name,
// scripts, chat line, dialogue text, marker), the plain NPC with its five-state machine, and
// the roaming movement on the tile map that NPCs and shop stalls both use.
#include <cstdint>
#include <string>

#include "core/jString.h"
#include "objects/jObject.h"

// What an NPC's scripts read and write. The marker is owned.
class NpcTalk {
public:
    static constexpr int kChatUnits = 256;  // with the terminator
    static constexpr int kChatSteps = 250;

    NpcTalk() = default;
    ~NpcTalk();
    NpcTalk(const NpcTalk&) = delete;
    NpcTalk& operator=(const NpcTalk&) = delete;

    // A new chat line: cut to 255 units (never inside a surrogate pair), shown for 250 steps,
    // fading in from alpha 0.
    void SetChatLine(const char16_t* text);
    void ClearChat();
    void DeleteMarker();
    // Back to no NPC at all: key, name, scripts, chat line, dialogue text and marker (a map
    // cleared for the next one keeps none of the last map's texts).
    void ResetTalk();

    int32_t m_nNpcKey = 0;  // the definition's registration value
    jString m_strName;
    std::string m_strChatScript;  // client code page
    std::string m_strScript;
    char16_t m_szChat[kChatUnits] = {};
    int32_t m_nChatTime = 0;
    float m_fChatAlpha = 0.0f;
    std::u16string m_strSay;  // set by the dialogue script functions
    int32_t m_nSayPage = 0;   // the 0-based answer page the last NPC_QSAY showed
    jObject* m_pMarker = nullptr;

protected:
    // The marker's own life: a kind-1 marker loops in action 0 and ends with action 1.
    void StepMarker();
    // The balloon fades in over the first ten steps; the line is emptied once the time has run
    // below 0. A frozen timer does not run down.
    void StepChat(bool frozen);
};

// The walk step, the air step and the roaming steps A-E of NPC-like objects: move type in
// m_nState, walk speed m_fParam2, gravity m_bFlag4, vertical speed m_fMaxSpeed, in the air
// m_bFlag5, horizontal speed m_fSpeed, home in the previous position.
namespace npcroam {
void WalkStep(jObject& o, int& hopping);
void AirStep(jObject& o);
void RoamStep(jObject& o, int roamRange, int& hopping);
// The handlers of actions 0 (steps 1, 5-8), 1 (steps 1 and 6) and 2 that stalls share with NPCs.
void IdleSteps(jObject& o);
void IdleAgain(jObject& o);
void WalkState(jObject& o, int hopping);
bool HasAction(const jObject& o, int action);
}  // namespace npcroam

class jObject_NPC : public jObject, public NpcTalk {
public:
    jObject_NPC();
    ~jObject_NPC() override;

    bool Update() override;
    void Draw(const RECT& view, uint32_t colour) override;
    void Reset() override;

    // 0 exclamation, 1 progress, 2 complete; any other value removes the mark.
    void SetQuestMark(int state);

    void UpdateBehavior();
    void StateIdle();
    void StateIdle2();
    void StateWalk();
    void StateRise();
    void StateFall();
    void WalkStep() { npcroam::WalkStep(*this, m_bHopping); }
    void AirStep() { npcroam::AirStep(*this); }

    int32_t m_nExtra = 0;  // the roam range: horizontal pixels from home
    int32_t m_bHopping = 0;
};

class jSpriteFrame;
// The draw point, frame offset and sprite frame of an NPC-like object when it shows on the
// screen or within half its scaled texture of it; null otherwise.
jSpriteFrame* NpcFrameOnScreen(jObject& o, const RECT& view, int& x, int& y, int& ox, int& oy);

// The world-event values that the event message sets and some NPC kinds act on.
extern uint8_t g_bEventOn1;
extern uint8_t g_bEventOn2;
extern int16_t g_nEventGauge;
