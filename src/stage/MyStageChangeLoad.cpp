// Loading the new map of a change: the project file, the NPCs settled, the minimap's texts, the
// camera at the arrival point; theme 0 also builds the local player's record itself.
#include <cstdio>
#include <cstring>

#include "core/AccountGrade.h"
#include "core/MapNumbers.h"
#include "core/PlayerIndex.h"
#include "core/SceneState.h"
#include "core/ScreenSize.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/CIMEInput.h"
#include "gui/GuiEvents.h"
#include "media/CParticleManager.h"
#include "media/jSpritePack.h"
#include "platform/MessageBox.h"
#include "scenes/CharSelectScreenRules.h"
#include "scenes/MyCharSelect.h"
#include "stage/MyStage.h"
#include "stage/PlayerRecordLayouts.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

bool LoadStageProject(int theme, int stage) {
    if (!g_pProject) return false;
    char path[64];
    std::snprintf(path, sizeof path, "./Data/Project/t%d_s%d.prj", theme, stage);
    char16_t wide[64] = {};
    for (size_t i = 0; path[i] && i + 1 < 64; ++i) wide[i] = static_cast<char16_t>(path[i]);
    return g_pProject->LoadProject(wide);
}

// Each NPC in use runs six updates, so it stands settled when the map appears.
void SettleNpcs() {
    for (int i = 0; i < jProject::kNPCs; ++i) {
        jObject_NPC* npc = g_pProject->m_NPCs.Get(i);
        if (!npc || !npc->m_bActive) continue;
        for (int n = 0; n < 6; ++n) npc->Update();
    }
}

void SetMinimapText(int control, const char16_t* text) {
    CGUIDialog* panel = FindGameDialog(28000);
    CGUIStatic* label = panel ? panel->GetStatic(control) : nullptr;
    if (label) label->SetText(text);
}

// The common part of both loads once the project is in: the minimap's texts, no local player
// until the new one is made, no particles of the old map, the camera at the arrival point.
void ArriveAt(const char16_t* serverText, int x, int y) {
    SetMinimapText(28004, g_pProject->m_szProjectName.c_str());
    SetMinimapText(28006, serverText);
    g_MyStage.m_pMyPlayer = nullptr;
    if (g_pParticleManager) g_pParticleManager->Clear();
    if (jMap* map = g_pProject->GetMap()) {
        map->SetCameraX(static_cast<float>(x - GetScreenWidth() / 2));
        map->SetCameraY(static_cast<float>(y - GetScreenHeight() / 2 - 90));
    }
}

template <typename T>
void Put(PKT_PLAYER_INFO& record, size_t offset, T value) {
    std::memcpy(record.Data() + offset, &value, sizeof value);
}

}  // namespace

bool MyStage::LoadTheme0Stage(int stage, int x, int y) {
    if (!LoadStageProject(0, stage)) {
        plat::dialog::MessageBox(u"Error6", u"Error");
        FailStageChange(1150014);
        return false;
    }
    SettleNpcs();
    if (g_nAccountGrade < 1 && (g_pProject->m_nTheme != 0 || g_pProject->m_nStage != stage)) {
        FailStageChange(1150079);
        return false;
    }
    g_IMEInput.ClearTarget();
    ArriveAt(g_szServerNameText, x, y);

    namespace pi = player_info;
    PKT_PLAYER_INFO record;
    record.Init();
    Put<int32_t>(record, pi::kPlayerId, g_nMyPlayerIndex);
    Put<uint16_t>(record, pi::kTheme, 0);
    Put<uint16_t>(record, pi::kStage, static_cast<uint16_t>(stage));
    Put<uint16_t>(record, pi::kX, static_cast<uint16_t>(x));
    Put<uint16_t>(record, pi::kY, static_cast<uint16_t>(y));
    const int8_t type = g_MyInfoState.m_cSex;
    Put<int8_t>(record, pi::kGender, type);
    // The default dress of the appearance type: ids ending in 1 for type 1, in 2 otherwise.
    const int32_t end = type == 1 ? 1 : 2;
    Put<int32_t>(record, pi::kDress, 8192000 + end);
    Put<int32_t>(record, pi::kEye, 9192000 + end);
    Put<int32_t>(record, pi::kFace, 8792000 + end);
    Put<int32_t>(record, pi::kHair, 9092000 + end);
    Put<int32_t>(record, pi::kMantle, 8492000 + end);
    Put<int32_t>(record, pi::kWeapon, 8092000 + end);
    if (stage == 0) {
        m_Theme0SavedA = g_MyInfoState.m_nMP;
        g_MyInfoState.m_nMP = 100;
        m_Theme0SavedB = static_cast<uint16_t>(g_MyInfoState.m_nHP);
        g_MyInfoState.m_nHP = 1000;
    }
    record.Data()[pi::kByteT] = 0;
    ApplyPlayerInfo(record);
    g_nTheme = 0;
    g_nStage = stage;
    g_nScene = 5;
    g_nScenePhase = 3;
    m_bChangingStage = 0;

    if (stage == 2 && g_pParticleManager && g_pSpritePackList) {
        jSpritePack* pack = g_pSpritePackList->GetPack(81);
        static constexpr float kX[6] = {1700.0f, 1750.0f, 1650.0f, 1700.0f, 1670.0f, 1640.0f};
        for (int i = 0; i < 6; ++i) {
            jSprite* sprite = pack && !pack->m_vSprites.empty() && pack->m_vSprites[0] ? &pack->m_vSprites[0]->m_Sprite
                                                                                       : nullptr;
            jMotion* motion = pack && static_cast<size_t>(i) < pack->m_vMotions.size() && pack->m_vMotions[i]
                                  ? &pack->m_vMotions[i]->m_Motion
                                  : nullptr;
            g_pParticleManager->AddEffect(1004, sprite, motion, 0, kX[i], 350.0f, 1, 0.0f, 1, false, 0, 0.0f, 0.0f,
                                          40.0f, 2.5f, 1, true);
        }
    }
    return true;
}

bool MyStage::LoadWorldStage(int theme, int stage, int x, int y) {
    if (!LoadStageProject(theme, stage)) {
        plat::dialog::MessageBox(u"Error1", u"Error");
        FailStageChange(1150014);
        return false;
    }
    SettleNpcs();
    // A refused pair is told but the change goes on (the server decides where the player is).
    if (g_nAccountGrade < 1 && (g_pProject->m_nTheme != theme || g_pProject->m_nStage != stage))
        ShowStageChangeFailure(1150079);
    char16_t server[96] = {};
    char narrow[16];
    std::snprintf(narrow, sizeof narrow, " %d", g_MyCharSelect.GetChannelIndex() + 1);
    size_t n = 0;
    for (; g_szServerNameText[n] && n < 64; ++n) server[n] = g_szServerNameText[n];
    for (size_t i = 0; narrow[i] && n + 1 < 96; ++i, ++n) server[n] = static_cast<char16_t>(narrow[i]);
    ArriveAt(server, x, y);
    return true;
}
