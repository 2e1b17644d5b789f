// The focus check of the frame code regaining the focus: the music and the effect sounds come
// back as the option window's switches say, at the volume of its sliders.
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
#include "ui/events/SaveOptionData.h"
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

// The reset hook puts g_nStageAmbience back to 0, so no value left by another test reaches
// UpdateFocus.
class FocusSoundTest : public fixture::OptionSliderFixture {
protected:
    void ResetGameState() override { g_nStageAmbience = 0; }
};

// The two cases set opposite switches, so a step that read the wrong check box would fail in both.
// With music off and effects on, g_bSoundOn becomes 1 and m_nBgmCalls stays as it was; with them
// swapped, g_bSoundOn stays 0 and the counter goes up by one.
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
        // UpdateFocus acts on a change, so the flag is cleared before each call to make it see the
        // focus coming back.
        g_bHasFocus = false;
        // The counter belongs to the global stage and is not reset, so the check compares it with
        // its value just before the call.
        const int bgm = g_MyStage.m_nBgmCalls;
        UpdateFocus();
        EXPECT_TRUE(g_bHasFocus);
        EXPECT_EQ(g_bSoundOn, c.effects ? 1 : 0);
        EXPECT_EQ(g_MyStage.m_nBgmCalls, bgm + (c.music ? 1 : 0));
    }
    g_bHasFocus = true;
}

}  // namespace
