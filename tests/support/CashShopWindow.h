#pragma once
// An open cash shop of a test's own: every button made, each with a three-action motion (idle,
// hovered, pressed) over a 20 x 20 frame, so hover boxes and presses can be seen; rows written
// into a sub-tab's list; buttons found by kind and put where the test wants them.
#include <cstdint>
#include <memory>

#include "features/CashShop.h"

class jMotion;
class jSprite;

namespace fixture {

class CashShopWindow {
public:
    CashShopWindow();
    ~CashShopWindow();
    CashShopWindow(const CashShopWindow&) = delete;
    CashShopWindow& operator=(const CashShopWindow&) = delete;

    CashShop& Shop() { return *m_pShop; }
    // The in-use button of a kind (null when none).
    jObject* Button(int kind);
    // Shows the button at (x, y), idle.
    jObject& Place(int kind, int x, int y);
    // Rows of ids first, first + 1, ... priced 10, 20, ... in both of the shop's lists; the
    // category's tab selected on that sub-tab.
    void FillList(int subTab, int rows, int32_t firstId = 8110001);

private:
    std::unique_ptr<CashShop> m_pShop;
    std::unique_ptr<jMotion> m_pMotion;
    std::unique_ptr<jSprite> m_pSprite;
};

}  // namespace fixture
