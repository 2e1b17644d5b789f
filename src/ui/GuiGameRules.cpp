/*
 * Installs the game's event handler and settings writer in the toolkit, then runs five
 * registration functions that add the rules for particular controls.
 */
#include "ui/GuiGameRules.h"

#include "gui/GuiEvents.h"
#include "ui/ButtonGameRules.h"
#include "ui/EditBoxEnterRules.h"
#include "ui/LearnSkillRowValue.h"
#include "ui/handlers/session/GameUISettingSave.h"
#include "ui/events/GuiEventDispatch.h"

void RegisterGuiGameRules() {
    SetGameEventHandler(OnGUIEvent);
    SetInterfaceSettingsWriter(SaveGameUISetting);
    RegisterButtonGameRules();
    RegisterButtonGameLooks();
    RegisterGuiGameHooks();
    RegisterEditBoxEnterRules();
    RegisterLearnSkillRowValue();
}
