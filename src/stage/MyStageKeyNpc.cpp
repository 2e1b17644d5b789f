// The NPC keys of the stage's keyboard: Space or Enter confirms the message box or the NPC
// dialogue, Space starts a conversation with the NPC the player stands at, and the arrows
// move over the answers. While the dialogue is up nothing after this section runs.
#include "gui/MessageBox.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "ui/NpcDialog.h"

bool MyStage::ProcessNpcDialogKeys(jObject_MyPlayer* player) {
    if (!player) return false;
    // One press acts once: a confirm that closed the dialogue does not open it again.
    if (!ConfirmNpcDialogKey()) StartNpcTalkKey();
    if (m_bNpcTalk) NavigateNpcDialogKeys();
    if (g_NpcDialog.IsVisible()) {
        player->m_fSpeed = 0.0f;
        m_bNpcTalk = 1;
        return true;
    }
    if (!g_MessageBoxDialog.IsVisible() && !IsDialogShown(27000) && !IsDialogShown(800000) &&
        !IsDialogShown(70385)) {
        m_bNpcTalk = 0;
        m_bNpcTalkShown = 0;
    }
    return false;
}
