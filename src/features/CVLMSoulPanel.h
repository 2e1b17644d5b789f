#pragma once
// The souls of VLM characters: twelve soul slots with level and experience, the equipped soul
// and its eight skill steps, the equip request and the level effects; and the windows that show
// them (the pick list 18020, the panel 18029, the help pages 18044 and 18053).
#include <cstdint>
#include <vector>

class CGUIDialog;
class CParticleManager;
struct PKT_SC_613;
struct PKT_SC_616;
struct PKT_SC_618;

struct SoulSlot {
    int32_t nItemId = 0;  // 0 empty
    int32_t nLevel = 0;
    int32_t nExp = 0;
};
struct SoulKind {
    int32_t nItemId = -1;
    char szName[12] = {};  // multibyte, at most 11 bytes
    int32_t nElement = 0;  // 0-6
    int32_t nType = 0;     // 1 or 2
    int32_t nSkillBase = 0;
};
struct SoulPicture {
    int32_t nItemId = 0;
    int32_t nLow = 0, nHigh = 0;
};
struct SoulPoint {
    int32_t x = 0, y = 0;
};

class CVLMSoulPanel {
public:
    static constexpr int kSlots = 12;
    static constexpr int kKinds = 20;
    static constexpr int kSteps = 8;
    static constexpr int kPickRows = 5;
    static constexpr int kMinLevel = 10;  // below it the soul windows refuse

    CVLMSoulPanel();
    ~CVLMSoulPanel();
    CVLMSoulPanel(const CVLMSoulPanel&) = delete;
    CVLMSoulPanel& operator=(const CVLMSoulPanel&) = delete;

    void Init();
    void Reset();
    const SoulKind* FindSoulKind(int32_t soulItemId) const;
    bool IsSelectedLocked() const { return m_nSelected >= m_nSlotCount; }
    void CountSouls();
    void UpdateSlotCount();
    void RebuildPickList();
    void SendEquip(int slot);
    int GetStepMaxLevel(int step) const;
    int CheckSkillUse(bool equipped, int step) const;
    bool CanRegisterSoul(int32_t soulItemId) const;
    int UpdateResonance(int32_t soulItemId);
    void SelectSoul(bool apply, int32_t soulItemId);
    void Update();
    void StartQueuedEffect();
    void StopEffect();

    // Messages 613, 616 and 618.
    void OnSoulList(const PKT_SC_613& r);
    void OnSoulEquip(const PKT_SC_616& r);
    void OnSoulExp(const PKT_SC_618& r);

    // The windows.
    void LoadSprites();
    void BuildDialogs();
    void CenterDialogs();
    void OpenPickList();
    void ClosePickList();
    void RestoreLayout();
    void RenderPanel(int x, int y);
    void RenderSteps();
    void RenderPickList(int x, int y);
    // The running level effect around the soul icon at (x, y): four bursts closing in on it for
    // a level up, ten scattered above it for a level down.
    void RenderLevelEffect(int x, int y);
    // The tooltip of the soul windows beside the cursor (x, y): help, soul or skill step.
    void RenderSkillTooltip(int x, int y);
    // A mouse message (512-517) of a control of the soul windows, the point in lp; true when
    // it was taken.
    bool HandleMouse(int controlId, uint32_t msg, uintptr_t wp, intptr_t lp);
    // The pick list dialog 18020; null before it is built.
    CGUIDialog* PanelDialog() const;
    // The experience a soul of level 1-20 needs for the next; other levels are clamped.
    int ExpNeeded(int level) const;

    uint8_t m_bPickOpen = 0;
    int32_t m_nTooltipKind = -1;
    int32_t m_nSelected = -1;
    int32_t m_nUnused = -1;
    int32_t m_nEquipped = -1;
    int32_t m_nHoverStep = -1;
    uint8_t m_bFromList = 0;
    uint8_t m_bWaitEquip = 0;
    uint8_t m_bJustGained = 0;
    uint8_t m_bTransformed = 0;
    int32_t m_nTipIndex = 0;
    uint8_t m_bResonance = 0, m_bResonanceUp = 0;
    int32_t m_nResonanceGlow = 0;
    int32_t m_nResonanceEffect = 0;
    uint32_t m_dwEquipTime = 0;
    int32_t m_nEquipCooldown = 60;
    uint32_t m_dwSecondTime = 0;
    uint32_t m_dwBlinkTime = 0;
    uint8_t m_bBlink = 0;
    int32_t m_anPickList[kPickRows] = {};
    int32_t m_nPickStart = 0;
    int32_t m_nPickSlot = 0;
    int32_t m_nPickCount = 0;
    int32_t m_nSoulPoints = 0;
    int32_t m_nSlotCount = 4;
    int32_t m_nSoulCount = 0;
    int32_t m_nPictureLow = -1, m_nPictureHigh = -1;
    SoulSlot m_aSlot[kSlots];
    SoulKind m_aKind[kKinds];
    SoulPicture m_aPicture[kKinds];
    int32_t m_anExpNeed[kKinds] = {};
    SoulPoint m_aptStep[kSteps];
    std::vector<CParticleManager*> m_apParticles;
    std::vector<int*> m_apEffectQueue;
    float m_fEffectAngle = 0.0f, m_fEffectRadius = 0.0f;
    uint8_t m_bEffectRunning = 0;
    float m_fEffectSpread = 0.0f;
    uint8_t m_bHelpBlink = 0, m_bHelpBlinkUp = 0;
    int32_t m_nHelpGlow = 0;
    // Set when the soul skills must be read again (the mount switch sets it).
    bool m_bRefresh = false;
    // The slot a delete answer (box kind 18047) applies to, -1 none.
    int32_t m_nDeleteSlot = -1;

private:
    void ResetState();
    void ClearEffects();
    void OpenPanel();
    void Equip();
    void SetTooltip(int kind);
    const SoulSlot* ShownSlot() const;
    bool ValidShown() const;
};
extern CVLMSoulPanel g_VLMSoulPanel;

// The soul delete notice (box 1131013).
void ShowSoulDeleteNotice();
// The VLM layout of the inventory (11000) and the character window (10000), or the normal one.
void SetVLMLayout(bool vlm);
void ShowCharWindowTab1();
void ShowCharWindowTab2();
// The character window's two flags: expanded, and in its second state.
extern bool g_bCharWindowExpanded;
extern bool g_bCharWindowSecondState;
// The local player's value cell that message 618 sets.
extern int32_t g_nSoulValueCell;
// The local player's per-second counters that a VLM character's soul update counts down: an
// event counter that runs while its switch is on, and the second soul value cell, which only
// runs while both of its gates are 0 or less.
struct SoulSecondCounters {
    bool bEventOn = false;
    int32_t nEvent = 0;
    int32_t nValue = 0;
    int32_t anGate[2] = {};
};
extern SoulSecondCounters g_SoulSecondCounters;
