// The announced skill's name shouted in a bubble over the local player for as many drawn
// frames as its countdown holds.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/MapNumbers.h"
#include "data/M000011Tbl.h"
#include "game/MyInfoState.h"
#include "gui/GUISprites.h"
#include "media/device/jSprite.h"
#include "media/text/FontSlots.h"
#include "media/text/jFontManager.h"
#include "objects/jObject_MyPlayer.h"
#include "stage/MyStage.h"
#include "tables/StringTbl.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

// Frame 2 of the chat balloon sprite is the shout bubble.
constexpr int kBubbleFrame = 2;
// The banner font the stage's own shouted texts use.
constexpr int kAnnouncementFont = 2;
constexpr float kAnnouncementScale = 0.55f;
constexpr uint32_t kAnnouncementColour = 0xFFFFC800, kAnnouncementShadow = 0xFF000000;
// Skills that are never shouted: two names of the string table and one kind of skill data.
constexpr int kPlainNameA = 1015502, kPlainNameB = 1015503;
constexpr int kSilentKind = 1001;

// How far above the player the text sits: over the head, and over the balloon when one of the
// three sizes is up.
int AnnouncementRise(uint8_t balloonSize) {
    switch (balloonSize) {
    case 0: return 90 + 40;
    case 1: return 90 + 58;
    case 2: return 90 + 74;
    default: return 90;
    }
}

// The kind of a skill's data: the kind code of its first value row, none without rows.
bool HasSilentKind(const SkillDataRec& data) { return !data.effects.empty() && data.effects[0].kind == kSilentKind; }

bool SameName(const char16_t* name, int textId) {
    const char16_t* text = GetStringText(textId);
    return std::u16string_view(name) == std::u16string_view(text ? text : u"");
}

}  // namespace

void MyStage::DrawSkillAnnouncement(bool draw) {
    const int list = m_nAnnouncedSkillList, index = m_nAnnouncedSkillIndex;
    // The changed form's lists (5-7) are never announced.
    if (list >= 5 && list <= 7) return;
    if (list == -1 || index == -1 || g_nTheme <= 0 || !draw) return;
    DrawSkillAnnouncementBubble(list, index);
}

void MyStage::DrawSkillAnnouncementBubble(int list, int index) {
    if (!g_pProject || !g_pProject->GetMap() || m_byHiddenHud != 0) return;
    if (m_nSkillAnnounceCountdown > 0) --m_nSkillAnnounceCountdown;
    if (m_bSkillAnnounceOn != 1 || m_nSkillAnnounceCountdown <= 0) return;
    jObject_MyPlayer* me = m_pMyPlayer;
    int sx = 0, sy = 0;
    if (!me || !me->GetScreenPos(g_pProject->GetMap()->GetViewRect(), &sx, &sy)) return;
    const int base = sy - AnnouncementRise(me->m_cBalloonSize);

    const _SKILL_INFO* skill = g_MyInfoState.GetSkillSlot(list, index);
    if (!skill) return;
    const SkillDataRec* data = g_M000011Tbl.Find(skill->nSkillID);
    if (!data || !skill->bValue3) return;
    if (SameName(data->name, kPlainNameA) || SameName(data->name, kPlainNameB) || HasSilentKind(*data)) return;

    if (jSprite* bubble = GetGUISprite(kChatBalloonSlot); bubble && bubble->GetFrameCount() > kBubbleFrame)
        bubble->DrawEx(kBubbleFrame, sx - 39, base - 39, 1, 1.0f, 0.0f, 0xFFFFFFFF, 0, 0);
    if (!g_pFontManager) return;
    const std::u16string text = std::u16string(data->name) + u"!!";
    SelectFontSlot(kAnnouncementFont);
    g_pFontManager->DrawText(sx + 5, base - 30, text.c_str(), 0x11001, kAnnouncementScale, kAnnouncementColour, 0xFF,
                             kAnnouncementShadow);
    SelectFontSlot(0);
}
