// The option window's volume sliders on a headless sound player: the volumes they set while
// dragged, slider 17033 moving the other two, the ambience the effect slider stops and restarts,
// and the option reads of the effect sounds.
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

class SliderSoundTest : public fixture::GuiHarness {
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

TEST_F(SliderSoundTest, DraggingTheVolumeSlidersSetsTheirVolumes) {
    ASSERT_EQ(m_sound->PlayMusic(0, "Sound/BGM/field.mp3", 100, 1), 1);
    const int effect = m_sound->PlaySound(1, "sound/Effect/loop.wav", 100, 0, 1);
    ASSERT_GE(effect, 0);
    DragTo(kOptionMusicSlider, 40);
    EXPECT_EQ(Option(kOptionMusicSlider)->m_nValue, 40);
    EXPECT_FLOAT_EQ(m_sound->m_hMusicVoice->Volume(), Vol(40));
    EXPECT_FLOAT_EQ(m_sound->m_ahEffectVoice[effect]->Volume(), Vol(100));
    ReleaseAt(kOptionMusicSlider);

    DragTo(kOptionEffectSlider, 30);
    EXPECT_FLOAT_EQ(m_sound->m_ahEffectVoice[effect]->Volume(), Vol(30));
    EXPECT_FLOAT_EQ(m_sound->m_hMusicVoice->Volume(), Vol(40));
    ReleaseAt(kOptionEffectSlider);

    // 17033 carries the other two with it and sets both volumes.
    DragTo(kOptionBothSlider, 70);
    EXPECT_EQ(Option(kOptionMusicSlider)->m_nValue, 70);
    EXPECT_EQ(Option(kOptionEffectSlider)->m_nValue, 70);
    EXPECT_FLOAT_EQ(m_sound->m_hMusicVoice->Volume(), Vol(70));
    EXPECT_FLOAT_EQ(m_sound->m_ahEffectVoice[effect]->Volume(), Vol(70));
    ReleaseAt(kOptionBothSlider);
    // A track step of 17033 does the same.
    CGUISlider* both = Option(kOptionBothSlider);
    Click(both->m_rcBoundingBox.left + 5, both->m_rcBoundingBox.top + 5);
    EXPECT_EQ(Option(kOptionEffectSlider)->m_nValue, 69);
    EXPECT_FLOAT_EQ(m_sound->m_hMusicVoice->Volume(), Vol(69));
}

TEST_F(SliderSoundTest, TheEffectSliderRestartsTheMapsAmbienceOnRelease) {
    struct Case {
        int theme, stage, ambience;
        int slot;  // -1: the map has no ambience to restart
    } cases[] = {{3, 70, 0, 478}, {3, 79, 5, 478}, {3, 80, 0, -1}, {11, 4, 1, 462},
                 {11, 4, 2, 474}, {11, 8, 2, -1},  {11, 4, 0, -1}, {12, 4, 2, -1}};
    for (const Case& c : cases) {
        g_nTheme = c.theme;
        g_nStage = c.stage;
        g_nStageAmbience = c.ambience;
        m_sound->StopChannel(-1);
        ASSERT_GE(m_sound->StartChannel(5, "sound/Effect/loop.wav", 2, 100, 0, 1), 0);
        const int value = Option(kOptionEffectSlider)->m_nValue == 60 ? 50 : 60;
        DragTo(kOptionEffectSlider, value);
        // The grab stops the channel voices only where an ambience comes back.
        EXPECT_EQ(m_sound->m_ahChannelVoice[5]->GetStatus() == kPlaying, c.slot < 0) << c.theme << " " << c.stage;
        ReleaseAt(kOptionEffectSlider);
        if (c.slot < 0) {
            EXPECT_NE(m_sound->m_ahChannelVoice[0]->GetStatus(), kPlaying) << c.theme << " " << c.stage;
            continue;
        }
        EXPECT_NE(m_sound->m_apSoundData[c.slot], nullptr) << c.slot;
        EXPECT_EQ(m_sound->m_ahChannelVoice[0]->GetStatus(), kPlaying) << c.slot;
        EXPECT_FLOAT_EQ(m_sound->m_ahChannelVoice[0]->Volume(), Vol(value)) << c.slot;
        EXPECT_EQ(m_sound->m_ahChannelVoice[0]->LoopCount(), 0) << c.slot;  // for ever
    }
}

TEST_F(SliderSoundTest, EffectSoundsPlayAtTheOptionEffectVolume) {
    Option(kOptionEffectSlider)->SetValue(20);
    PlayEffectSound(3, u"sound/Effect/loop.wav", 0, 1);
    int voice = -1;
    for (int i = 0; i < CMSound::kVoices; ++i)
        if (m_sound->m_ahEffectVoice[i]->GetStatus() == kPlaying) voice = i;
    ASSERT_GE(voice, 0);
    EXPECT_FLOAT_EQ(m_sound->m_ahEffectVoice[voice]->Volume(), Vol(20));
    m_sound->StopEffect(-1);
    // Without the option dialog the sounds play at full volume.
    g_GUIManager.m_Dialogs.RemoveAll();
    EXPECT_EQ(GetEffectVolume(), 100);
    EXPECT_EQ(OptionSliderValue(kOptionMusicSlider), 100);
}

}  // namespace
