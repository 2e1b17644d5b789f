#pragma once
// The option window's three volume sliders on a headless sound player, with short sound files
// of our own in a scratch folder: dragged and released through the message queue.
#include <memory>

#include "core/MapNumbers.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "gui/GuiEvents.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace fixture {

class OptionSliderFixture : public GuiHarness {
protected:
    // What the game floor's tests reset besides (the map's ambience, for one).
    virtual void ResetGameState() {}
    void SetUp() override {
        GuiHarness::SetUp();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        const auto tone = WavPcm16(44100, 1, ConstantTone(1, 40000, 12000));
        for (const char* path : {"sound/ETC/drizzle.wav", "sound/ETC/CY_fishingplace.wav", "sound/Effect/loop.wav"})
            m_cwd.Dir().Write(path, tone);
        m_cwd.Dir().Write("Sound/BGM/field.mp3", Mp3(44100, 2, SineTone(44100, 2, 8820, 440.0, 12000)));
        m_sound = std::make_unique<CMSound>();
        ASSERT_EQ(m_sound->Init(), 1);
        g_pMSound = m_sound.get();
        m_options = MakeDialog(kOptionDialogId, 100, 100, 400, 200);
        for (int id : {kOptionBothSlider, kOptionEffectSlider, kOptionMusicSlider}) {
            const int row = id == kOptionBothSlider ? 0 : (id == kOptionEffectSlider ? 1 : 2);
            ASSERT_TRUE(m_options->AddSlider(id, 10, 10 + 40 * row, 200, 16, 0, 100, 100, true));
        }
        m_options->UpdateRects();
    }
    void TearDown() override {
        ResetGameState();
        g_nTheme = g_nStage = 0;
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = 1;
        GuiHarness::TearDown();
    }
    CGUISlider* Option(int id) { return m_options->GetSlider(id); }
    // Drags slider `id` (at 100) to `value` through the queue, without releasing it.
    void DragTo(int id, int value) {
        CGUISlider* s = Option(id);
        const int y = s->m_rcBoundingBox.top + 5, grab = s->m_rcBoundingBox.left + s->m_nButtonX;
        MouseMove(grab, y);
        Press(grab, y);
        MouseMove(grab + 2 * (value - s->m_nValue), y);
    }
    void ReleaseAt(int id) {
        CGUISlider* s = Option(id);
        Release(s->m_rcBoundingBox.left + s->m_nButtonX, s->m_rcBoundingBox.top + 5);
    }
    static float Vol(int v) { return CMSound::ConvertVolume(v); }
    ScopedCwd m_cwd{"gui_slider_sound"};
    std::unique_ptr<CMSound> m_sound;
    CGUIDialog* m_options = nullptr;
};

}  // namespace fixture
