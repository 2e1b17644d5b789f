// The first steps of a map change: what sounds and shows of the old map stops, the tint and the
// darkness start afresh, and the new map's environment record is taken.
#include <cstdio>

#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/device/jDib16.h"
#include "media/device/jSpriteFrame.h"
#include "media/sound/CMSound.h"
#include "media/sound/EffectSound.h"
#include "platform/MessageBox.h"
#include "stage/MyStage.h"
#include "world/jProjectEnv.h"

namespace {

// Clears away the old map before the new one is loaded. ResetForStageChange stops sounds,
// rearranges dialogs and sets the change flag, banner, tint and darkness; it fails only when the
// mask for theme 9 cannot be loaded, and ChangeStage then stops. CopyEnvRecord runs after it
// succeeds.
void ShowDialog(int id, bool show) {
    if (CGUIDialog* d = FindGameDialog(id)) d->SetVisible(show);
}

// The height of frame 0 of a dialog's background picture (0 without one).
int BackgroundFrameHeight(int id) {
    CGUIDialog* d = FindGameDialog(id);
    if (!d || !d->m_pBackgroundSprite) return 0;
    jSpriteFrame* frame = d->m_pBackgroundSprite->GetFrame(0);
    return frame && frame->m_pImage ? frame->m_pImage->m_nHeight : 0;
}

}  // namespace

bool MyStage::ResetForStageChange(int theme, int stage) {
    if (g_pMSound) {
        g_pMSound->StopExtra();
        g_pMSound->StopChannel(-1);
    }
    if (CGUIDialog* d = FindGameDialog(38000)) {
        CGUIDialog* bar = FindGameDialog(18020);
        // Stacks the panel below the picture of 18000 and the bar 18020: heights of 60 and 20 give
        // y = 80. A missing one counts as 0.
        d->SetLocation(0, BackgroundFrameHeight(18000) + (bar ? bar->m_height : 0));
        d->UpdateBoundingBox();
    }
    for (int id : {18400, 18500, 19200, 19300}) ShowDialog(id, false);
    ShowDialog(18669, true);

    // While this is set, another call of ChangeStage only pumps the report and checks the failure
    // box. FailStageChange clears it on the error path below.
    m_bChangingStage = 1;
    m_bRegionBanner = 0;
    m_nRegionBannerId = -1;
    m_nRegionBannerTime = 0;
    ResetDungeonText(true);
    m_nWorldTintR = m_nWorldTintG = m_nWorldTintB = 255;

    const uint16_t light = g_MyInfoState.m_wTorchKind;
    // Kinds other than 1 and 2 give index 0. The value lasts only in theme 9; elsewhere it is
    // replaced by -1.
    m_nDarknessIndex = light == 1 ? 1 : light == 2 ? 2 : 0;
    delete m_pSprDarkness;
    m_pSprDarkness = nullptr;
    if (theme == 9) {
        m_fDarknessAlpha = 225.0f;
        if (!LoadSpriteByName(m_pSprDarkness, u"mask.spr")) {
            plat::dialog::MessageBox(u"Error5", u"Error");
            FailStageChange(1150014);
            return false;
        }
    } else {
        m_nDarknessIndex = -1;
        if (theme == 3 && stage >= 70 && stage <= 79)
            PlayChannelSound(0, 478, u"sound/ETC/CY_fishingplace.wav", 0, 1);
    }
    return true;
}

void MyStage::CopyEnvRecord(int theme, int stage) {
    // Emptied first, so nothing of the old map's record is there when the lookup starts.
    m_EnvRecord = ProjectEnvEntry{};
    char name[ProjectEnvEntry::kNameChars];
    std::snprintf(name, sizeof name, "t%d_s%d.prj", theme, stage);
    char16_t wide[ProjectEnvEntry::kNameChars] = {};
    for (size_t i = 0; name[i] && i + 1 < ProjectEnvEntry::kNameChars; ++i) wide[i] = static_cast<char16_t>(name[i]);
    g_ProjectEnv.Find(wide, m_EnvRecord);
}
