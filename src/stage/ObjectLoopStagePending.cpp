// Stand-ins of the world object loop's callees: the cursor picture (TODO(media)), the lottery
// and gamble tests (TODO(features)), the talk table (TODO(game)), the map-object and NPC
// behaviour (TODO(protocol)) and the two attach operations (TODO(stage)). Each does the least:
// the behaviours only note their call in the step trace.
#include "stage/ObjectLoopStagePending.h"

#include "objects/WorldObjects.h"
#include "objects/jObject_Monster.h"
#include "objects/jObject_MyPlayer.h"
#include "objects/jObject_Object.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

int g_nCursorShape = 0;
void SetCursorShape(int shape) { g_nCursorShape = shape; }
bool IsLotteryEventMap() { return false; }
bool IsGambleDialogShown() { return false; }
bool HasNpcTalkEntry(int) { return false; }

void MyStage::UpdateMapObject(jObject_Object*, int layer) {
    static const char* const kLayerSteps[] = {"UpdateMapObject 0", "UpdateMapObject 1", "UpdateMapObject 2",
                                              "UpdateMapObject 3", "UpdateMapObject 4", "UpdateMapObject 5",
                                              "UpdateMapObject 6", "UpdateMapObject 7", "UpdateMapObject 8"};
    if (layer >= 0 && layer <= 8) NoteStep(kLayerSteps[layer]);
}

void MyStage::UpdateNpcBehaviour(jObject_NPC*) { NoteStep("UpdateNpcBehaviour"); }

// A map object of the given kind in the local player's emoticon slot, replacing the one there;
// null without a loaded map.
jObject* MyStage::AttachMyPlayerMapObject(jObject_MyPlayer* player, int id, int action) {
    if (!player || !g_pProject || !g_pProject->GetMap()) return nullptr;
    auto* o = new jObject_Object();
    o->m_nKind = id;
    o->m_bActive = true;
    o->SetAction(action);
    o->SetPos(RoundTenth(player->GetX()), RoundTenth(player->GetY()));
    delete m_pMyPlayerEmoticon;
    m_pMyPlayerEmoticon = o;
    return o;
}

// A status effect in the monster's status slot, replacing the one there.
jObject_Effect* MyStage::AttachMonsterStatusEffect(jObject_Monster* monster, jSprite* sprite, jMotion* motion,
                                                   int kind, int action) {
    if (!monster) return nullptr;
    auto* e = new jObject_Effect();
    e->SetSprite(sprite);
    e->m_pMotion = motion;
    e->m_nKind = kind;
    e->m_bActive = true;
    e->SetAction(action);
    e->SetPos(RoundTenth(monster->GetX()), RoundTenth(monster->GetY()));
    delete monster->m_pAttached;
    monster->m_pAttached = e;
    return e;
}
