// The speech balloon the stage puts over the event-room guide.
#include "objects/jObject_NPC.h"
#include "stage/MyStage.h"
#include "world/NpcRegistry.h"

namespace {
constexpr int32_t kGuideNpc = 4314022;
constexpr int kGuideBalloonFrames = 300;
}  // namespace

void MyStage::SetNpcBalloonText(const char16_t* text) {
    // Only a placed NPC has a balloon: a missing one gets no empty registry entry.
    const auto it = g_mapNpcByKind.find(kGuideNpc);
    auto* talk = it == g_mapNpcByKind.end() ? nullptr : dynamic_cast<NpcTalk*>(it->second);
    if (!talk) return;
    talk->SetChatLine(text);
    talk->m_nChatTime = kGuideBalloonFrames;
    talk->m_fChatAlpha = 0.0f;
}
