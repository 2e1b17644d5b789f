// Floating damage, heal and miss numbers: each digit, the symbol before it and the small icon
// further left are separate particles of the floating-number kind, made in one call.
#include <cstdint>

#include "core/MapNumbers.h"
#include "gui/UILoaders.h"
#include "media/CParticleManager.h"
#include "stage/MyStage.h"
#include "ui/ChatLine.h"

namespace {

constexpr int kNumberParticle = 1002;
constexpr int kMissEntry = 31;
constexpr int kStyle2Symbol = 30;
// Only six digit images exist per style; a seventh digit would index another style's images.
constexpr int kLargestNumber = 999999;

// Left edge of the first digit by digit count: 20 px apart, centred, six digits 10 px further left.
constexpr int kFirstDigitOffset[7] = {0, 0, -10, -20, -30, -40, -60};

void AddPiece(int entry, int x, int y, float speedX, float speedY) {
    if (!g_pParticleManager) return;
    g_pParticleManager->AddEffect(kNumberParticle, GetUIPackSprite(entry), GetUIPackMotion(0), 0, static_cast<float>(x),
                                  static_cast<float>(y), 1, 8.0f, 0, false, 0, speedX, speedY, 0.0f, 1.0f, 1, false);
}

}  // namespace

bool MyStage::ShowDamageNumber(int style, int value, int x, int y, uint8_t, float speedX, float speedY,
                               uint8_t iconKind) {
    if (g_bEffectHide) return false;
    if (static_cast<unsigned>(style) > 10u) return false;
    if (style == 3 && value == -1) {
        AddPiece(kMissEntry, x, y, speedX, speedY);
        return true;
    }
    if (value > kLargestNumber) value = kLargestNumber;
    const int base = style <= 3 ? 10 * style : 10 * style - 7;
    int digits[6] = {};
    int n = 0;
    if (value > 0) {
        int v = value;
        for (int i = 5; i >= 0; --i, v /= 10) digits[i] = v % 10;
        n = 6;
        while (n > 1 && digits[6 - n] == 0) --n;
    }
    if (n == 0) return true;
    const int symbol = style == 2 ? kStyle2Symbol : style >= 4 ? style + 99 : -1;
    const int symbolX = x - 10 * (n + 1);
    if (symbol >= 0) AddPiece(symbol, symbolX, y, speedX, speedY);
    if (iconKind >= 1 && iconKind <= 4) AddPiece(iconKind + 113, symbolX - 10, y, speedX, speedY);
    // Outside a map only the symbol and icon are shown.
    if (g_nTheme == 0) return true;
    for (int i = 0; i < n; ++i) AddPiece(base + digits[6 - n + i], x + kFirstDigitOffset[n] + 20 * i, y, speedX, speedY);
    return true;
}
