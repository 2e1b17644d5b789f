#include "ui/DialogSprites.h"

#include "scenes/IdClasses.h"
#include "features/CADRaidRanking.h"
#include "media/SkillList.h"
#include "core/TextUtil.h"
#include "features/CChaosWarAttackDialog.h"
#include "features/CVLMSoulPanel.h"
#include "gui/GUISprites.h"
#include "gui/UILoaders.h"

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
}
