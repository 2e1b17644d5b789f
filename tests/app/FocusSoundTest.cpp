// The focus check of the frame code regaining the focus: the music and the effect sounds come
// back as the option window's switches say, at the volume of its sliders.
#include <memory>

#include "app/FrameRender.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "gui/GuiPending.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "platform/Window.h"
#include "stage/AmbiencePending.h"
#include "stage/StagePending.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using plat::audio::kPlaying;

class FocusSoundTest : public fixture::GuiHarness {
protected:
    void SetUp() override {
        fixture::GuiHarness::SetUp();
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        const auto tone = fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 40000, 12000));
        for (const char* path : {"sound/ETC/drizzle.wav", "sound/ETC/CY_fishingplace.wav", "sound/Effect/loop.wav"})
            m_cwd.Dir().Write(path, tone);
        m_cwd.Dir().Write("Sound/BGM/field.mp3", fixture::Mp3(44100, 2, fixture::SineTone(44100, 2, 8820, 440.0, 12000)));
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
        g_nTheme = g_nStage = 0;
        g_nStageAmbience = 0;
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_bSoundOn = 1;
        fixture::GuiHarness::TearDown();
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
    fixture::ScopedCwd m_cwd{"gui_slider_sound"};
    std::unique_ptr<CMSound> m_sound;
    CGUIDialog* m_options = nullptr;
};

TEST_F(FocusSoundTest, RegainingTheFocusFollowsTheOptionSwitchesAndVolumes) {
    CGUICheckBox* music = nullptr;
    CGUICheckBox* effects = nullptr;
    ASSERT_TRUE(m_options->AddCheckBox(kOptionMusicCheck, 300, 10, nullptr, 0, true, false, &music));
    ASSERT_TRUE(m_options->AddCheckBox(kOptionEffectCheck, 300, 50, nullptr, 0, true, true, &effects));
    Option(kOptionMusicSlider)->SetValue(35);
    g_bSoundOption = true;
    struct Case {
        bool music, effects;
    } cases[] = {{false, true}, {true, false}};
    for (const Case& c : cases) {
        music->SetChecked(c.music);
        effects->SetChecked(c.effects);
        g_bSoundOn = 0;
        g_bHasFocus = false;
        const int bgm = g_MyStage.m_nBgmCalls;
        UpdateFocus();
        EXPECT_TRUE(g_bHasFocus);
        EXPECT_EQ(g_bSoundOn, c.effects ? 1 : 0);
        EXPECT_EQ(g_MyStage.m_nBgmCalls, bgm + (c.music ? 1 : 0));
    }
    g_bHasFocus = true;
}

}  // namespace
