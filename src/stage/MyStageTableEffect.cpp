// The effects of a special monster action whose record is in the skill table: 9001 puts a
// mirrored pair at the actor, 9004 a shuffled set of twenty at the screen's centre.
#include <ctime>
#include <utility>

#include "core/AccountGrade.h"
#include "core/CLog.h"
#include "core/PlayerIndex.h"
#include "core/ScreenSize.h"
#include "data/M000011Tbl.h"
#include "gui/MessageBox.h"
#include "media/PackLookup.h"
#include "media/sound/EffectSound.h"
#include "objects/WorldObjects.h"
#include "objects/jObject_MyPlayer.h"
#include "platform/Crt.h"
#include "stage/MyStage.h"
#include "world/jMap.h"
#include "world/jProject.h"

namespace {

constexpr int kPairKind = 400, kSetKind = 401;
constexpr int kPairLife = 150, kSetLife = 120;
constexpr int kSetCoordMode = 2;  // drawn in screen coordinates
constexpr const char16_t* kPairSound = u"sound/VLM_SND/vd_is_04.wav";
constexpr int kPairSoundSlot = 2634;

// The record's value for a level (1-40) of its first row; 0 for a level the record lacks.
float LevelValue(const SkillDataRec& record, int level) {
    const SkillEffect* row = M000011Tbl::GetValueRow(&record, 0);
    if (!row) return 0.0f;
    if (level < 1 || level > kSkillLevels) {
        g_Log.Write("table effect %d: level %d refused", record.id, level);
        return 0.0f;
    }
    return row->values[level - 1];
}

}  // namespace

void MyStage::SpawnTableEffect(jObject* owner, int id, int level) {
    if (id <= 0) return;
    const SkillDataRec* record = g_M000011Tbl.Find(id);
    if (!record) {
        if (g_nAccountGrade >= 1 && g_nAccountGrade <= 3)
            ShowMessageBox(u"Not Exist in Table", 31102, 1, 0, 0, 0, 0, 8.0f, 53.0f, -1);
        return;
    }
    if (!owner) return;
    if (id == 9001) {
        const bool mine = owner->m_nServerId == g_nMyPlayerIndex;
        const float value = mine ? 0.0f : LevelValue(*record, level);
        for (int pass = 0; pass < 2; ++pass) {
            const int8_t direction = pass == 0 ? int8_t(-1) : int8_t(1);
            jObject_Effect* e = SpawnEffect(GetEffectSprite(kPairKind), GetEffectMotion(kPairKind), kPairKind, 0,
                                            owner->GetX(), owner->GetY(), 0, direction);
            if (!e) return;
            e->m_nServerId = owner->m_nServerId;
            e->SetMapLayer(owner->m_byLayer);
            e->m_byEffect = record->b1;
            e->SetSkill(id, static_cast<uint8_t>(level));
            e->Timer() = kPairLife;
            if (!mine) {
                e->m_byHitExtra = record->byHitExtra;
                e->m_fHitExtraValue = value;
            }
            if (pass == 1 && g_pProject && g_pProject->GetMap() && owner->IsInView(g_pProject->GetMap()->GetViewRect())) {
                if (mine || !m_pMyPlayer)
                    PlayEffectSound(kPairSoundSlot, kPairSound);
                else
                    PlayEffectSoundAt(kPairSoundSlot, kPairSound, static_cast<float>(m_pMyPlayer->GetX()),
                                      static_cast<float>(m_pMyPlayer->GetY()), static_cast<float>(owner->GetX()),
                                      static_cast<float>(owner->GetY()), 0);
            }
        }
        return;
    }
    if (id != 9004) return;
    // Seeded from the clock at every use, as the set has always been laid out.
    plat::Srand(static_cast<uint32_t>(std::time(nullptr)));
    for (int i = 0; i < 20; ++i) std::swap(m_anTableEffectOffsets[i], m_anTableEffectOffsets[i + plat::Rand() % (20 - i)]);
    g_bEffectShowActive = true;
    if (!m_pMyPlayer) return;
    const double cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
    for (int i = 0; i < 20; ++i) {
        jObject_Effect* e = SpawnEffect(GetEffectSprite(kSetKind), GetEffectMotion(kSetKind), kSetKind, 0, cx, cy, 0, 1);
        if (!e) return;
        e->m_nServerId = m_pMyPlayer->m_nServerId;
        e->SetMapLayer(m_pMyPlayer->m_byLayer);
        e->m_nCoordMode = kSetCoordMode;
        e->SetSkill(id, static_cast<uint8_t>(level));
        e->Timer() = kSetLife;
        // Copy i starts i steps after the first; the last copy's fade ends the show.
        e->m_nState = i;
        e->m_nLife = i;
        e->SetPos(e->GetX(), e->GetY() + m_anTableEffectOffsets[i][1]);
        e->SetCastSerial(i + 1);
    }
}
