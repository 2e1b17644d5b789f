// The option window's effect slider on a headless sound player with the game's rules: the
// map's ambience it stops and restarts.
#include <memory>

#include "app/FrameRender.h"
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
#include "stage/StageHudValues.h"
#include "stage/MyStage.h"
#include "support/OptionSliderFixture.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace {

using plat::audio::kPlaying;

class SliderSoundTest : public fixture::OptionSliderFixture {
protected:
    void ResetGameState() override { g_nStageAmbience = 0; }
};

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


}  // namespace
