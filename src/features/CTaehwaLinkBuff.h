#pragma once
// The taehwa link bonuses: four percentages summed from a character's thirteen link slots when
// it enters the game, five link values from the field server, the information box that shows
// the percentages, and the character window's character and link tabs.
#include <cstdint>

class TaehwachainBuffTbl;
struct TB_TAEHWALINKBUFF;
struct PKT_TAEHWA_LINK_VALUES;

class CTaehwaLinkBuff {
public:
    static constexpr int kPercents = 4;
    static constexpr int kValues = 5;
    static constexpr int kSlots = 13;
    static constexpr int kFirstSlot = 58;
    static constexpr int kSlotBytes = 120;

    CTaehwaLinkBuff() { Init(); }
    ~CTaehwaLinkBuff() { Release(); }
    CTaehwaLinkBuff(const CTaehwaLinkBuff&) = delete;
    CTaehwaLinkBuff& operator=(const CTaehwaLinkBuff&) = delete;

    void Init();
    // Creates and loads the table, registers the four sprites.
    void Load();
    void Release();
    const TB_TAEHWALINKBUFF* GetRecord(int grade) const;
    float GetPercent(int i) const { return i >= 0 && i < kPercents ? m_afPercent[i] : 0.0f; }
    void SetPercent(int i, float v) {
        if (i >= 0 && i < kPercents) m_afPercent[i] = v;
    }
    int32_t GetLinkValue(int i) const { return i >= 0 && i < kValues ? m_anValue[i] : 0; }
    void SetLinkValue(int i, int32_t v) {
        if (i >= 0 && i < kValues) m_anValue[i] = v;
    }
    void OnLinkValues(const PKT_TAEHWA_LINK_VALUES& r);
    // The percentages from a character record of `length` bytes; slots past it count for
    // nothing.
    void ComputeFromSlots(const uint8_t* record, int length);
    void DrawInfo(int x, int y);

    TaehwachainBuffTbl* m_pTable = nullptr;
    float m_afPercent[kPercents] = {};
    int32_t m_anValue[kValues] = {};
};
extern CTaehwaLinkBuff* g_pTaehwaLinkBuff;
// Set while the character window shows its link tab.
extern uint8_t g_bTaehwaLinkTab;

// The start-up step: the object made, its table loaded and its sprites registered.
void SetUpTaehwaLinkBuffInfo();
void DeleteTaehwaLinkBuff();
// The character window's two tab radios (10031 and 10057).
void SelectCharInfoTab();
void SelectLinkTab();
