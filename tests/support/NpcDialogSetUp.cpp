/*
 * Builds, draws and takes down the global NPC dialog, with a flag shared by build and destroy that
 * tells whether the background came from here.
 */
#include "support/NpcDialogSetUp.h"

#include "gui/GuiGameHooks.h"
#include "media/device/jSprite.h"
#include "support/SolidSprite.h"
#include "ui/DialogBuild.h"
#include "ui/GameDialogs.h"
#include "ui/NpcDialog.h"
#include "ui/StaticRender.h"

namespace fixture {
namespace {
bool g_bNpcBackgroundFilled = false;
}  // namespace

void BuildNpcDialog() {
    if (g_NpcDialog.IsBuilt()) return;
    jSprite* background = DialogSprite(u"Dialog_NPCSay.spr");
    // Width 0 marks an empty slot; art that a test put there is kept, and the flag stays unset so
    // that DestroyNpcDialog does not clear it.
    if (background && SpriteFrameW(background) == 0 &&
        FillSolidSprite(*background, {{kNpcDialogW, kNpcDialogH, 0x000000}}))
        g_bNpcBackgroundFilled = true;
    BuildNpcDialogue();
}

void RenderNpcDialog() {
    bool (*const saved)(CGUIStatic&) = g_GuiGameHooks.drawStatic;
    g_GuiGameHooks.drawStatic = DrawGameStatic;
    g_NpcDialog.OnRender();
    g_GuiGameHooks.drawStatic = saved;
}

void DestroyNpcDialog() {
    DestroyGameDialog(g_NpcDialog);
    g_NpcDialog.RemoveAllControls();
    g_NpcDialog.m_bVisible = false;
    g_NpcDialog.m_bFocus = false;
    if (g_bNpcBackgroundFilled) {
        if (jSprite* background = DialogSprite(u"Dialog_NPCSay.spr")) background->Clear();
        g_bNpcBackgroundFilled = false;
    }
}

}  // namespace fixture
