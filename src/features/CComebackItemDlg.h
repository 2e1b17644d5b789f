#pragma once
// The returning player's reward window: the comeback item table and a progress bar that grows
// with the steps the player has reached (30 drawn at most).
#include <cstdint>

#include "gui/CGUIDialog.h"
#include "tables/TblClasses.h"

class CComebackItemDlg : public CGUIDialog {
public:
    static constexpr int kBarSprite = 919;
    CComebackItemDlg();
    ~CComebackItemDlg() override;

    void SetFlag1(uint8_t v) { m_bFlag1 = v; }
    void SetFlag2(uint8_t v) { m_bFlag2 = v; }
    uint8_t GetFlag2() const { return m_bFlag2; }
    void Reset();
    // The bar's length in pixels for a number of steps.
    static int BarLength(int steps);
    void DrawProgress(int x, int y);

    uint8_t m_bFlag1 = 0;
    uint8_t m_bFlag2 = 0;
    int m_nStep = 0;
    int m_nValue1 = 0;
    int m_nValue2 = 0;
    ComebackItemTbl m_ComebackItemTbl;
};
extern CComebackItemDlg g_ComebackItemDlg;
