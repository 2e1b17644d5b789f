// The option window's volume sliders on a headless sound player: the volumes they set while
// dragged, slider 17033 moving the other two, and the option reads of the effect sounds.
#include <memory>

#include "core/MapNumbers.h"
#include "media/sound/EffectSound.h"
#include "gui/CGUICheckBox.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUISlider.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "platform/Window.h"
#include "media/sound/CMSound.h"
#include "platform/Audio.h"
#include "platform/Window.h"
#include "support/OptionSliderFixture.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using plat::audio::kPlaying;

class SliderSoundTest : public fixture::OptionSliderFixture {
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
