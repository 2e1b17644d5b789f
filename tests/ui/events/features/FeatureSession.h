#pragma once
// The small feature dialogs as the game builds them (warp points, key configuration, monster
// dictionary, item selection box, follow and look changes), over the message box and the
// loopback field server of the answer session, with a headless sound player that loads the
// sounds of a scratch folder. Their buttons get solid sprites so that a click lands on them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/CGUIButton.h"
#include "gui/CGUIDialog.h"
#include "gui/GUISprites.h"
#include "gui/GuiEvents.h"
#include "media/device/jSprite.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/Audio.h"
#include "support/MyInfoStateReset.h"
#include "support/ScopedCwd.h"
#include "support/SoundFixtures.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/events/GuiEventDispatch.h"
#include "ui/AnswerSession.h"

namespace fixture {

class FeatureSession : public AnswerSession {
protected:
    void SetUp() override {
        AnswerSession::SetUp();
        for (const char16_t* file : kButtonFiles) Solid(file, 30, 20);
        for (const char16_t* file : kBackgroundFiles) Solid(file, 800, 560);
        BuildNoticeDialogs();
        BuildHudDialogs();
        BuildMailDialogs();
        BuildLearningBattleDialogs();
        ResetMyInfoState();
        ResetState();
        StartField();
    }
    void TearDown() override {
        ResetState();
        ResetMyInfoState();
        DestroyGameDialogs();
        StopSound();
        AnswerSession::TearDown();
    }

    // The values a family of tests sets, back at their start before and after each test.
    virtual void ResetState() {}

    // A headless sound player that finds the given sound files (each a short tone) in a scratch
    // folder; a slot holds data once a sound played on it.
    void StartSound(std::initializer_list<const char*> files) {
        plat::audio::SetBackend(plat::audio::Backend::Headless);
        g_bSoundOn = 1;
        for (const char* f : files) m_cwd.Dir().Write(f, WavPcm16(44100, 1, ConstantTone(1, 400, 16000)));
        m_sound = std::make_unique<CMSound>();
        ASSERT_EQ(m_sound->Init(), 1);
        g_pMSound = m_sound.get();
    }
    bool SlotPlayed(int slot) const { return m_sound && m_sound->m_apSoundData[slot] != nullptr; }
    void StopSound() {
        if (!m_sound) return;
        g_pMSound = nullptr;
        m_sound.reset();
        plat::audio::SetBackend(plat::audio::Backend::Auto);
    }

    // A real click on a control of a dialog, that dialog alone shown first.
    void Press(CGUIDialog& d, int controlId) {
        for (CGUIDialog* other : BuiltGameDialogs())
            if (other != &d) other->SetVisible(false);
        d.SetVisible(true);
        d.UpdateRects();
        CGUIControl* c = d.FindControl(controlId);
        ASSERT_NE(c, nullptr) << controlId;
        ClickOn(c);
    }
    static int BoxKind() { return g_MessageBoxDialog.IsVisible() ? g_nMessageBoxKind : -1; }
    // A request as the peer received it: the header with its sequence 0 and a zero body.
    static Bytes Request(uint16_t id, uint16_t length) {
        Bytes b = Header(id, length, 0);
        b.resize(length, 0);
        return b;
    }

private:
    static constexpr const char16_t* kButtonFiles[] = {
        u"btn_WarpSave.spr",     u"btn_WarpDel.spr",          u"btn_WarpGo.spr",         u"btn_CloseDialog.spr",
        u"btn_KeySave.spr",      u"btn_KeyCancel.spr",        u"btn_KeyAllDelete.spr",   u"btn_KeyBase.spr",
        u"btn_KeyClose.spr",     u"mondic_radio_00.spr",      u"mondic_radio_1a.spr",    u"mondic_radio_1b.spr",
        u"mondic_radio_1c.spr",  u"mondic_radio_1d.spr",      u"mondic_radio_1e.spr",    u"mondic_radio_1f.spr",
        u"mondic_radio_1g.spr",  u"mondic_radio_1I.spr",      u"mondic_close.spr",       u"mondic_btn_left.spr",
        u"mondic_btn_right.spr", u"btn_SeleteBoxItemSend.spr", u"btn_SeleteBoxclose.spr", u"btn_ok.spr",
        u"btn_Cancel.spr",       u"CCharOtnL.spr",            u"CCharOtnR.spr",          u"btn_dialog_start.spr",
        u"btn_Dialog_Cancel.spr"};
    static constexpr const char16_t* kBackgroundFiles[] = {
        u"Dialog_FreeWarp.spr",  u"mondic_main.spr",      u"Dialog_KeyConfig.spr",  u"Dialog_SelectBox.spr",
        u"Dialog_Following.spr", u"dialog_sextrans.spr", u"dialog_hairtrans.spr", u"dialog_eyetrans.spr"};
    void Solid(const char16_t* file, int w, int h) {
        jSprite* slot = DialogSprite(file);
        ASSERT_NE(slot, nullptr) << "no slot registers the file";
        FillGUISprite(static_cast<int>(slot - g_GUISprites),
                      {{w, h, 0xFF0000}, {w, h, 0x00FF00}, {w, h, 0x0000FF}, {w, h, 0x808080}});
    }
    ScopedCwd m_cwd{"feature_dialogs"};
    std::unique_ptr<CMSound> m_sound;
};

}  // namespace fixture
