// The attack effects of a character's Seance: they stay on the Seance (A), sit their speed in
// front of it (B) or play once and leave (C), and two single kinds end with their animation.
#include "core/PlayerIndex.h"
#include "objects/WorldObjects.h"
#include "stage/MyStageEffectShortKinds.h"
#include "stage/MyStageEffects.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

using namespace effstep;

enum class SeanceBody : uint8_t { Stay, Beside, PlayOnce, FadeOnce, EndWithAnimation };

struct SeanceRow {
    int32_t first, last;
    SeanceBody body;
};

constexpr SeanceRow kRowsSeance[] = {
    {8005, 8005, SeanceBody::Stay},     {8009, 8010, SeanceBody::Stay},     {8014, 8016, SeanceBody::Stay},
    {8018, 8018, SeanceBody::Stay},     {8024, 8025, SeanceBody::Stay},     {8027, 8027, SeanceBody::Stay},
    {8004, 8004, SeanceBody::Beside},   {8008, 8008, SeanceBody::Beside},   {8011, 8011, SeanceBody::Beside},
    {8021, 8021, SeanceBody::Beside},   {8023, 8023, SeanceBody::Beside},   {8002, 8003, SeanceBody::PlayOnce},
    {8028, 8030, SeanceBody::PlayOnce}, {8032, 8032, SeanceBody::PlayOnce}, {8020, 8020, SeanceBody::FadeOnce},
    {14407, 14407, SeanceBody::EndWithAnimation}, {53403, 53403, SeanceBody::EndWithAnimation},
};

const SeanceRow* RowOfSeance(int32_t kind) {
    for (const SeanceRow& r : kRowsSeance)
        if (kind >= r.first && kind <= r.last) return &r;
    return nullptr;
}

// The owner's Seance: the local player's while it has one out, else that of the first active
// remote player with the id that has one out.
jObject_Seance* OwnersSeance(MyStage& stage, const jObject_Effect& e) {
    if (e.m_nServerId == g_nMyPlayerIndex) {
        jObject_MyPlayer* me = stage.m_pMyPlayer;
        if (!me || !me->m_bActive || !me->m_bSeanceOut) return nullptr;
        return g_pProject->FindSeance(me->m_nServerId);
    }
    for (int i = 0; i < jProject::kPlayers; ++i) {
        jObject_Player* p = g_pProject->GetPlayer(i);
        if (p && p->m_bActive && p->m_bSeanceOut && p->m_nServerId == e.m_nServerId)
            return g_pProject->FindSeance(p->m_nServerId);
    }
    return nullptr;
}

void FollowSeance(MyStage& stage, jObject_Effect& e) {
    if (jObject_Seance* s = OwnersSeance(stage, e)) e.SetPos(s->GetX(), s->GetY());
}

bool AnimationDone(jObject_Effect& e) { return e.IsLastFrame() && e.GetFrameDelay() <= 0; }

}  // namespace

void RunSeance(EffectStep& step) {
    MyStage& stage = *step.stage;
    jObject_Effect& e = *step.e;
    const SeanceRow* row = RowOfSeance(e.m_nKind);
    if (!row) return;
    switch (row->body) {
    case SeanceBody::Stay:
        FreeAtLastFrame(e, 0);
        FollowSeance(stage, e);
        break;
    case SeanceBody::Beside:
        FreeAtLastFrame(e, 0);
        FollowSeance(stage, e);
        DriftForward(e);
        break;
    case SeanceBody::PlayOnce:
    case SeanceBody::FadeOnce:
        StopLooping(e);
        if (AnimationDone(e)) {
            if (row->body == SeanceBody::PlayOnce) {
                Free(e);
            } else {
                e.m_fAlpha = e.GetAlpha() - 10.0f;
                if (e.GetAlpha() <= 0.0f) Free(e);
            }
        }
        FollowSeance(stage, e);
        break;
    case SeanceBody::EndWithAnimation:
        StopLooping(e);
        FreeAtLastFrame(e, 0);
        break;
    }
}
