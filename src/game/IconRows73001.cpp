#include "game/IconRows73001.h"

#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"

jSprite* g_pIconRows73001Sprite = nullptr;
int g_nIconRows73001Count = 0;

namespace {

constexpr int kWindow = 73001;
constexpr int kPageStatic = 73903;
constexpr int kPerRow = 7;
constexpr int kStepX = 97;
// Per row: the y below the window's top, and the x added to the window's left plus 97 per
// entry number (the entry number counts on across rows, so each row starts back near 190).
constexpr int kRowY[] = {110, 205, 303, 400};
constexpr int kRowX[] = {190, -490, -1170, -1850};
constexpr int kRows = sizeof kRowY / sizeof kRowY[0];

}  // namespace

void DrawIconRows73001() {
    if (!g_pIconRows73001Sprite) return;
    CGUIDialog* d = FindGameDialog(kWindow);
    if (!d) return;
    CGUIStatic* page = d->GetStatic(kPageStatic);
    if (!page || !page->GetVisible()) return;
    for (int n = 0; n < g_nIconRows73001Count; ++n) {
        int row = n / kPerRow;
        if (row >= kRows) row = kRows - 1;  // entries 21 and more share the last row
        g_pIconRows73001Sprite->Draw(0, d->m_x + kStepX * n + kRowX[row], d->m_y + kRowY[row]);
    }
}
