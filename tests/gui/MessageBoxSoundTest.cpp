// Showing the message box plays the error sound, also when it is shown again while visible.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "media/sound/EffectSound.h"
#include "gui/CGUIDialog.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using plat::audio::Backend;

// Returns the largest distance from silence, 0 for an empty buffer. Working in int keeps -32768
// valid, as its absolute value does not fit in 16 bits.
int Peak(const std::vector<int16_t>& s) {
    int p = 0;
    for (int16_t v : s) p = std::max(p, std::abs(static_cast<int>(v)));
    return p;
}

TEST(MessageBoxSound, EveryShowPlaysTheErrorSound) {
    fixture::ScopedCwd cwd{"gui_box_sound"};
    // The headless backend lets the test pull the mixed samples itself and measure them.
    plat::audio::SetBackend(Backend::Headless);
    g_bSoundOn = 1;
    cwd.Dir().Write("sound/Ui_Effect/UI_error.wav", fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 400, 16000)));
    auto sound = std::make_unique<CMSound>();
    ASSERT_EQ(sound->Init(), 1);
    g_pMSound = sound.get();

    CGUIDialog other(5000);
    other.SetVisible(true);
    // An ordinary dialog stays silent, so the sound below is tied to the box's id and not to
    // SetVisible in general.
    EXPECT_EQ(Peak(g_hDigitalDriver->RenderHeadless(600)), 0);

    CGUIDialog box(31000);
    box.SetVisible(true);
    // Showing the box has loaded the sound into its slot.
    EXPECT_NE(sound->m_apSoundData[400], nullptr);
    EXPECT_GT(Peak(g_hDigitalDriver->RenderHeadless(600)), 1000);
    EXPECT_EQ(Peak(g_hDigitalDriver->RenderHeadless(600)), 0);  // the tone is over
    box.SetVisible(true);                                       // shown again while visible
    EXPECT_GT(Peak(g_hDigitalDriver->RenderHeadless(600)), 1000);
    box.SetVisible(false);
    EXPECT_EQ(Peak(g_hDigitalDriver->RenderHeadless(600)), 0);

    // The global only borrows the object, so it is cleared before the object is destroyed.
    g_pMSound = nullptr;
    sound.reset();
    plat::audio::SetBackend(Backend::Auto);
}

}  // namespace
