/*
 * Routes a button id to the radio, gamble, prompt or option dialog handler and reports whether one
 * of them owns it.
 */
#include "ui/handlers/npc/NpcHandlerButtons.h"

#include "ui/handlers/npc/ListRowRadios.h"
#include "ui/handlers/npc/NpcGambleButtons.h"
#include "ui/handlers/npc/NpcOptionDialogs.h"
#include "ui/handlers/npc/NpcServiceWindows.h"

bool OnNpcHandlerButton(int id, CGUIControl*& control) {
    if ((id >= 49226 && id <= 49229) || (id >= 49239 && id <= 49242)) return SelectListRowByRadio(id);
    if (id == 49190 || id == 49335 || (id >= 49194 && id <= 49203)) {
        OnNpcGambleChargeStart(id);
        return true;
    }
    switch (id) {
    case 49191: case 49192: case 49193: OnNpcGambleStart(id); return true;
    case 49250: OnNpcInputPrompt(); return true;
    case 49053: ShowNpcChoicePage(control); return true;
    // Every id left over is looked up in the option table, which answers false for strangers.
    default: return OpenNpcOptionDialog(id, control);
    }
}
