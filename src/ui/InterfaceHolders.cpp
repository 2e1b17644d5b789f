/*
 * Empties the sprite arrays and the skill icon sprite in place and deletes the objects held by
 * pointer. Deleting null does nothing, and nulling each pointer afterwards makes a repeated call
 * harmless.
 */
#include "ui/InterfaceHolders.h"

#include "gui/GUISprites.h"
#include "media/SkillList.h"
#include "media/device/jSprite.h"
#include "objects/jObject.h"
#include "ui/StaticRenderInven.h"
#include "ui/StaticRenderNpcState.h"
#include "ui/events/npc/ServicePanel.h"

void ReleaseInterfaceHolders() {
    for (jSprite& s : g_GUISprites) s.Clear();
    for (jSprite& s : g_QuestUISprites) s.Clear();
    g_SkillIconSprite.Clear();
    for (jSprite** p : {&g_pRareBoxSlotSprite, &g_pCountdownDigits}) {
        delete *p;
        *p = nullptr;
    }
    delete g_pEquipEffect;
    g_pEquipEffect = nullptr;
}
