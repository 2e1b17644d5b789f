#pragma once
// Radio buttons of one group in a dialog with a headless sound player and the select sound
// of our own in a scratch folder; the hovered button and the picked item back at their start.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "core/ItemRef.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIRadioButton.h"
#include "gui/ControlState.h"
#include "gui/GuiEvents.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/GuiHarness.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"

namespace fixture {

class RadioButtonFixture : public GuiHarness {
protected:
    void SetUp() override {
        fixture::GuiHarness::SetUp();
        g_nHoveredRadioId = -1;
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        m_cwd.Dir().Write("sound/Ui_Effect/UI_buttonselect.wav",
                    fixture::WavPcm16(44100, 1, fixture::ConstantTone(1, 400, 16000)));
        m_sound = std::make_unique<CMSound>();
        ASSERT_EQ(m_sound->Init(), 1);
        g_pMSound = m_sound.get();
    }
    void TearDown() override {
        g_nHoveredRadioId = -1;
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
        g_HeldItem.Reset();
        fixture::GuiHarness::TearDown();
    }
    // Buttons of one group in a row, 20 x 20, 30 pixels apart from (10, 10) of the dialog.
    std::vector<CGUIRadioButton*> Group(CGUIDialog* d, int firstId, int count, int group, int checked = -1) {
        std::vector<CGUIRadioButton*> v;
        jSprite* s = Sprite({{20, 20, 0x0000F8}, {20, 20, 0x00F800}});
        for (int i = 0; i < count; ++i) {
            CGUIRadioButton* r = nullptr;
            EXPECT_TRUE(d->AddRadioButton(firstId + i, group, 10 + 30 * i, 10, s, 0, true, i == checked, &r));
            v.push_back(r);
        }
        d->UpdateRects();
        return v;
    }
    static std::vector<bool> Checked(const std::vector<CGUIRadioButton*>& v) {
        std::vector<bool> out;
        for (CGUIRadioButton* r : v) out.push_back(r->m_bChecked);
        return out;
    }
    // Whether the selection sound is playing; Drain lets what plays run out.
    bool SoundPlays() {
        int peak = 0;
        for (int16_t s : g_hDigitalDriver->RenderHeadless(200)) peak = std::max(peak, std::abs(int(s)));
        return peak > 1000;
    }
    void Drain() { g_hDigitalDriver->RenderHeadless(2000); }
    fixture::ScopedCwd m_cwd{"gui_radio"};
    std::unique_ptr<CMSound> m_sound;
};

}  // namespace fixture
