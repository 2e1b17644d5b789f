#include "ui/DialogSprites.h"

#include "scenes/IdClasses.h"
#include "features/CADRaidRanking.h"
#include "media/SkillList.h"
#include "core/TextUtil.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CVLMSoulPanel.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"
#include "ui/ItemProcessWindow.h"

void RegisterMessengerSprites() {
    for (const GuiSpriteSlot& s : MessengerSpriteSlots()) LoadRegistrySprite(s.id, s.file);
}

void LoadDialogSprites() {
    PumpMessages();
    const bool orx = IsOrxService();
    for (const GuiSpriteSlot& s : DialogSpriteSlots()) {
        // The feature loaders and the messenger's slots go where the list reaches their ids.
        if (s.id == 590) {
            RegisterMessengerSprites();
            ReadSpriteFile(g_SkillIconSprite, kSkillIconPath);
            for (const GuiSpriteSlot& q : QuestUISpriteSlots()) LoadGuiSprite2(q.id, q.file);
        } else if (s.id == 609) {
            g_VLMSoulPanel.LoadSprites();
        } else if (s.id == 1059) {
            if (g_pADRaidRanking) g_pADRaidRanking->LoadSprites();
            if (g_pChaosWarAttackDialog) CChaosWarAttackDialog::RegisterSprites();
        }
        LoadRegistrySprite(s.id, s.id == kCashCloseSlot && orx ? kOrxCashCloseFile : s.file);
    }
    // The warehouse's four page tabs, added each time it is shown, draw the four tab pictures
    // loaded here (radio_6a-d); the slots keep their places for the whole run.
    for (int i = 0; i < 4; ++i) g_ItemProcessWindow.apSelectButton[i] = &g_GUISprites[kWarehouseTabSlot + i];
}
