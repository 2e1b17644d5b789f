// Opening an NPC dialogue: which NPC, the two refusals, the NPC's talk script, then the dialog
// with the NPC's speech or the answer buttons the script added.
#include <cstring>
#include <string>

#include "core/MapNumbers.h"
#include "core/MousePosition.h"
#include "game/NpcSpeech.h"
#include "game/QuestRewards.h"
#include "game/ScriptEngine.h"
#include "gui/CGUIManager.h"
#include "gui/CGUIStatic.h"
#include "media/misc/CSystemMsg.h"
#include "objects/jObject_EquipNPC.h"
#include "objects/jObject_NPC.h"
#include "platform/Clock.h"
#include "stage/MyStage.h"
#include "stage/MyStageNpcState.h"
#include "tables/StringTbl.h"
#include "tables/TblClasses.h"
#include "ui/GuiUtilities.h"
#include "ui/NpcDialog.h"
#include "world/NpcRegistry.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kNpcNameStatic = 49185;
constexpr int kFirstScriptButton = 40001, kLastScriptButton = 49499;
// The speech static takes at most this much of what the script said.
constexpr size_t kNpcDialogSpeechChars = 511;

bool NpcDialogSameName(const char16_t* a, const char16_t* b) {
    if (!a || !b) return false;
    for (; *a && *b; ++a, ++b) {
        char16_t x = *a, y = *b;
        if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
        if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
        if (x != y) return false;
    }
    return *a == *b;
}

// The dialog comes to the front: whatever top window can close goes, the dialog shows, the
// manager's top dialog loses the focus and the dialog asks for it.
void NpcDialogBringUp() {
    CloseTopDialog();
    g_NpcDialog.SetVisible(true);
    if (CGUIDialog* top = g_GUIManager.Topmost()) top->OnFocusOut();
    g_NpcDialog.m_bFocus = true;
}

}  // namespace

int MyStage::PickNpcKind(int mode) {
    if (mode == 1) return m_nNearNpcKind;
    if (mode != 0 || !g_pProject || !g_pProject->m_pMap) return 0;
    const RECT& view = g_pProject->m_pMap->GetViewRect();
    for (int i = 0; i < jProject::kNPCs; ++i) {
        jObject_NPC* npc = g_pProject->m_NPCs.Get(i);
        if (npc && npc->m_bActive && npc->IsInView(view) && npc->HitTestPoint(view, g_nMouseX, g_nMouseY))
            return m_nHoverNpcKind;
    }
    return 0;
}

bool MyStage::OpenNpcDialog(int mode) {
    const int kind = PickNpcKind(mode);
    if (g_nSpecialMode == 2) {
        g_SystemMsg.AddMsg(GetStringText(1061059), 255, 0, 0, 1000);
        return false;
    }
    if (m_NpcKeyPlayer.nRefusalCounter > 0) {
        g_SystemMsg.AddMsg(GetStringText(1022017), 255, 0, 0, 1000);
        return false;
    }
    // Plain and equipment NPCs talk alike.
    const auto found = g_mapNpcByKind.find(kind);
    jObject* object = found == g_mapNpcByKind.end() ? nullptr : found->second;
    auto* npc = dynamic_cast<NpcTalk*>(object);
    if (!npc || npc->m_strScript.empty()) return false;

    const char16_t* tableName = g_pNPCNameTbl ? g_pNPCNameTbl->GetName(object->m_nKind) : nullptr;
    if (m_bRouteGuide && m_nRouteTheme == g_nTheme && m_nRouteStage == g_nStage &&
        NpcDialogSameName(m_szRouteNpc, tableName))
        ResetRoute();

    if (CGUIStatic* name = g_NpcDialog.GetStatic(kNpcNameStatic)) name->SetText(npc->m_strName.c_str());
    g_NpcDialog.RemoveTempControls();
    g_NpcDialog.SetSpeechText(u"");
    npc->m_strSay.clear();
    // The reward record starts empty: only a quest this talk offers (its script's quest state)
    // shows a reward, never one an earlier talk or the quest item's loader left behind.
    ResetQuestReward();
    if (auto* plain = dynamic_cast<jObject_NPC*>(object))
        RunNpcSayScript(g_pLuaState, plain);
    else if (auto* dressed = dynamic_cast<jObject_EquipNPC*>(object))
        RunEquipNpcSayScript(g_pLuaState, dressed);

    if (!npc->m_strSay.empty()) {
        NpcDialogBringUp();
        const std::u16string said = npc->m_strSay.substr(0, kNpcDialogSpeechChars);
        g_NpcDialog.SetSpeechText(said.c_str());
        // The confirm guard counts from here too, so the Space that opened the dialogue is
        // never taken for an answer.
        m_nNpcDialogTime = plat::clock::TickMs();
        return true;
    }
    CGUIControl* last = g_NpcDialog.GetLastControl();
    if (last && last->m_nID >= kFirstScriptButton && last->m_nID <= kLastScriptButton) {
        NpcDialogBringUp();
        m_bNpcTalkShown = 1;
        m_nNpcDialogTime = plat::clock::TickMs();
        m_bNearNpcTalk = 1;
        return true;
    }
    if (g_NpcDialog.IsVisible()) {
        CGUIDialog::ClearFocus();
        g_NpcDialog.SetVisible(false);
    }
    m_bNpcTalkShown = 0;
    m_nNpcDialogTime = 0;
    m_bNearNpcTalk = 0;
    return false;
}
