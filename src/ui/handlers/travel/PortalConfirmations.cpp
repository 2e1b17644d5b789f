/*
 * Carries out confirmed questions: a portal warp looked up by its yes id, an item put on an
 * equipment slot, and leaving the OX quiz. The equip answer works from the message box's user
 * value and g_AppliedItem, so both must still hold the asked item when it runs.
 */
#include "features/oxquiz/COXQuiz.h"
#include "ui/handlers/travel/PortalConfirmations.h"

#include <cmath>

#include "gui/MessageBox.h"
#include "gui/CGUIDialog.h"
#include "media/PackLookup.h"
#include "media/sound/EffectSound.h"
#include "objects/jObject_Effect.h"
#include "ui/EquipPlaces.h"
#include "ui/events/AnswerKit.h"
#include "ui/events/WarpAnswers.h"

jObject_Effect* g_pEquipApplyEffect = nullptr;

namespace {

struct PortalPlace {
    int yes;
    int16_t theme, stage, x, y;
};
constexpr PortalPlace kPortalPlaces[] = {
    {70634, 4, 1, 6180, 850},
    {70632, 1, 1, 5650, 1560},
    {70630, 1, 98, 2420, 720},
};

constexpr int kApplyEffect = 126;
constexpr int kApplyOffset = 18;

// Rounds to the nearest tenth, halves upward: 118.26 becomes floor(1183.1) / 10 = 118.3.
double ApplyTenth(double v) { return std::floor((v + 0.05) * 10.0) / 10.0; }

}  // namespace

bool ConfirmPortalWarp(int yesButton) {
    for (const PortalPlace& p : kPortalPlaces) {
        if (p.yes != yesButton) continue;
        SendWarpTo(p.theme, p.stage, p.x, p.y, 0, 1);
        return true;
    }
    return false;
}

void ReleaseEquipApplyEffect() {
    // Deleting null does nothing, so this may run with no effect; the reset keeps a later call
    // from deleting twice.
    delete g_pEquipApplyEffect;
    g_pEquipApplyEffect = nullptr;
}

void ConfirmEquipApply() {
    // The pointer owns one effect at a time; without this a second confirmation would leak the
    // first.
    ReleaseEquipApplyEffect();
    auto* e = new jObject_Effect();
    g_pEquipApplyEffect = e;
    e->SetSprite(GetEffectSprite(kApplyEffect));
    e->m_pMotion = GetEffectMotion(kApplyEffect);
    e->SetAction(0);
    e->SetFrame(0);
    e->m_bActive = true;
    e->m_bShow = true;
    e->SetLoop(false);
    e->SetPos(ApplyTenth(g_AppliedItem.nX + kApplyOffset), ApplyTenth(g_AppliedItem.nY + kApplyOffset));
    SendFieldRequest(684, {{12, 4, g_MessageBoxDialog.m_nUserValue}, {16, 4, g_AppliedItem.nSrcSlot}});
    PlayEffectSound(404, u"sound/Ui_Effect/UI_itemmove.wav", 0, 0);
}

void ConfirmOXQuizExit() {
    if (g_pOXQuiz) g_pOXQuiz->Leave();
}
