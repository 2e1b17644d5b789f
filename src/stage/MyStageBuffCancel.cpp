// Cancelling a running buff from its icon: the cancel button over the icon under the mouse,
// and the request that ends the buff when the button is clicked.
#include <algorithm>
#include <iterator>

#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/CGUIDialog.h"
#include "gui/CGUIStatic.h"
#include "gui/GuiEvents.h"
#include "gui/UILoaders.h"
#include "media/device/jSprite.h"
#include "media/jMotion.h"
#include "net/CFieldServer.h"
#include "objects/jObject_Object.h"
#include "stage/MyStage.h"

namespace {

// Buffs whose end the server decides alone.
constexpr int32_t kBuffCancelExempt[] = {10311, 10410, 11311, 11410, 13104, 13105, 13310,
                                         13411, 14104, 14105, 14310, 14401, 14411};
// The lists searched, in order; the last that holds the skill names it.
constexpr int kBuffCancelLists[] = {0, 1, 2, 3, 4, 11, 12, 5, 6, 7, 8, 10};
constexpr int kBuffCancelBarDialog = 18621;

struct BuffCancelPlace {
    int list = -1, index = -1;
};

BuffCancelPlace FindBuffCancelPlace(int32_t skillId) {
    BuffCancelPlace place;
    if (!g_MyInfoState.m_bLoaded) return place;
    for (int list : kBuffCancelLists) {
        int capacity = 0;
        const _SKILL_INFO* l = g_MyInfoState.SkillList(list, &capacity);
        for (int i = 0; l && i < capacity; ++i)
            if (l[i].nSkillID == skillId) {
                // The server counts the last list's slots from 1, but for skill 33510.
                place = {list, list == 10 && skillId != 33510 ? i + 1 : i};
                break;
            }
    }
    return place;
}

}  // namespace

MyStage::BuffCancelButton::~BuffCancelButton() {
    delete pObject;
    delete pMotion;
    delete pSprite;
}

void MyStage::CancelBuff(int skillId) {
    if (skillId < 0 || std::find(std::begin(kBuffCancelExempt), std::end(kBuffCancelExempt), skillId) !=
                           std::end(kBuffCancelExempt))
        return;
    const SkillDataRec* rec = g_M000011Tbl.Find(skillId);
    if (!rec) return;
    const BuffCancelPlace place = FindBuffCancelPlace(skillId);
    if (place.list < 0) return;
    if (skillId == 32204 || skillId == 31204) {
        g_FieldServer.SendReq406(place.list, place.index);
    } else {
        g_FieldServer.SendReq118(static_cast<uint8_t>(place.list), static_cast<uint8_t>(place.index),
                                 static_cast<uint8_t>(g_MyInfoState.GetSkillLevel(skillId)), rec->byHitCount, 0, 0);
    }
    RemoveBuffIcon(skillId);
}

void MyStage::ShowBuffCancelButton(int iconId, int x, int y) {
    if (iconId < 0) return;
    if (iconId > 0) m_nBuffCancelId = iconId;
    if (CGUIDialog* bar = FindGameDialog(kBuffCancelBarDialog)) {
        if (const CGUISlot* slot = bar->GetSlot(iconId)) {
            const int32_t buff = slot->m_nShownId;
            if (!IsCancellableBuff(buff) || !g_M000011Tbl.Find(buff)) return;
        }
    }
    // Loaded apart and swapped in whole: a failed load keeps the shown button and what it draws.
    jSprite* sprite = nullptr;
    jMotion* motion = nullptr;
    LoadSpriteByName(sprite, u"btn_del2.spr");
    LoadMotion(motion, u"./Image/Ui/Motion/3btn.mot");
    if (sprite && motion) {
        auto* button = new jObject_Object;
        button->SetSprite(sprite);
        button->m_pMotion = motion;
        button->ChangeAction(0);
        button->SetFrame(0);
        button->m_fAlpha = 0.0f;
        button->m_bShow = true;
        button->m_bActive = true;
        button->SetLoop(true);
        button->SetPos(x - 20, y);
        delete m_BuffCancelButton.pObject;
        delete m_BuffCancelButton.pMotion;
        delete m_BuffCancelButton.pSprite;
        m_BuffCancelButton.pObject = button;
        m_BuffCancelButton.pMotion = motion;
        m_BuffCancelButton.pSprite = sprite;
    } else {
        delete motion;
        delete sprite;
    }
    m_bBuffCancelShown = true;
}
