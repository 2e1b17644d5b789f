// A monster's drop (74): up to seven items, each bouncing out by its item id's range.
#include "core/PlayerIndex.h"
#include "media/jSpritePack.h"
#include "net/PacketRecords.h"
#include "objects/jObject_Item.h"
#include "protocol/GroundItems.h"
#include "stage/MyStage.h"
#include "world/jProject.h"

namespace {

// Both ends belong to the range. The gaps between rows matter: 7930000 lies between 7929999 and
// 7930001, matches no table and gets the last bounce in GiveBounce.
struct IdRange {
    int32_t lo, hi;
};

// How an item leaves the monster: vertical speed, horizontal speed and direction; the thrown
// items float instead (no gravity, their wobble set).
struct Bounce {
    // The first goes through SetSpeed, the second straight into m_fSpeed.
    float moveSpeed, travelSpeed;
    int8_t direction;  // 0: unchanged
};

constexpr IdRange kLeftFar[] = {{7910000, 7929999},   {7930001, 7939998},   {7940001, 7949998},
                                {7991011, 7992255},   {8000001, 8004999},   {8005000, 8009999},
                                {8010001, 8099998},   {8100000, 8109999},   {8110001, 8209998},
                                {9300001, 9399998},   {17930000, 17949999}, {17950000, 17959999},
                                {17991011, 17992255}, {18010000, 18089999}, {18110000, 18209999}};
constexpr IdRange kRightFar[] = {
    {7200001, 7299998}, {7520001, 7529998}, {7530002, 7530998}, {8210001, 8309998}, {8310001, 8409998}};
constexpr IdRange kLeftMid[] = {{1100001, 1199998}, {1200001, 1299998}, {8800001, 8909998}};
constexpr IdRange kRightMid[] = {{8510001, 8609998}};
constexpr IdRange kRightNear[] = {{8910001, 8999998}};
constexpr IdRange kLeftNear[] = {{9800001, 9809998}};

// The table's length is deduced from the argument, so a row can be added without changing a count.
template <size_t N>
bool InAny(const IdRange (&ranges)[N], int32_t id) {
    for (const IdRange& r : ranges)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}

// With setMoveSpeed false, b.moveSpeed is ignored and the item's own value stays.
void Launch(jObject_Item& item, const Bounce& b, bool setMoveSpeed = true) {
    if (setMoveSpeed) item.SetSpeed(b.moveSpeed);
    item.m_fSpeed = b.travelSpeed;
    if (b.direction) item.SetDirection(b.direction);
}

// The first matching row wins.
void GiveBounce(jObject_Item& item) {
    // Id 8850000 is in kLeftMid and gets -11, 2.5 and direction -1. Id 8900000 is in the same row
    // but not below 8890114, so it gets the 2.5 and the direction while its move speed is left
    // alone.
    const int32_t id = item.m_nKind;
    if (InAny(kLeftFar, id)) return Launch(item, {-10.0f, 4.0f, -1});
    if (InAny(kRightFar, id)) return Launch(item, {-10.0f, 4.0f, 1});
    // From 8,890,114 up the item keeps the move speed it was made with.
    if (InAny(kLeftMid, id)) return Launch(item, {-11.0f, 2.5f, -1}, id < 8890114);
    if (InAny(kRightMid, id)) return Launch(item, {-11.0f, 2.5f, 1});
    if (InAny(kRightNear, id)) return Launch(item, {-12.0f, 1.0f, 1});
    if (InAny(kLeftNear, id)) return Launch(item, {-12.0f, 1.0f, -1});
    if (ground_items::IsThrownItemId(id)) {
        Launch(item, {0.0f, 1.4f, 0});
        // Creation switched both flags on, so they have to be cleared after it.
        item.m_bFlag5 = item.m_bFlag4 = false;
        item.m_fWobble = 3.0f;
        item.m_fAccel = 1.0f;
        return;
    }
    Launch(item, {-14.0f, 0.0f, 1});
}

}  // namespace

void MyStage::OnItemDrop(const PKT_SC_74& r) {
    if (!g_pProject || !g_pProject->GetMap()) return;
    constexpr int kEntries = 7;
    // A pass of its own before any item is made, so the flag is raised even if the matching item
    // cannot be created.
    for (int i = 0; i < kEntries; ++i) {
        const int32_t id = r.Get<int32_t>(40 + 4 * i);
        if (id >= 8890110 && id <= 8890114) g_bSpendIconOnce = true;
    }
    // One player index serves the whole message, so its items are all marked alike.
    const bool mine = r.Get<int32_t>(96) == g_nMyPlayerIndex;
    for (int i = 0; i < kEntries; ++i) {
        const int32_t id = r.Get<int32_t>(40 + 4 * i);
        if (id <= 0) continue;
        // Seven entries per array: keys from 12, ids from 40, x from 68, y from 82, and the extra
        // values from 100 after the player index at 96.
        const int32_t key = r.Get<int32_t>(12 + 4 * i), extra = r.Get<int32_t>(100 + 4 * i);
        const int16_t x = r.Get<int16_t>(68 + 2 * i), y = r.Get<int16_t>(82 + 2 * i);
        if (ground_items::IsInstantItemId(id)) {
            jObject_Instantly_Item* item = ground_items::CreateInstantItem(key, id, x, y);
            // Skips this entry alone; the later ones are still made.
            if (!item) continue;
            item->m_bDroppedForMe = mine;
            item->m_nCount = extra;
            // Instant items get this one fixed bounce and do not go through GiveBounce.
            item->SetSpeed(-11.0f);
            item->m_fSpeed = 2.5f;
            item->SetDirection(-1);
            continue;
        }
        jObject_Item* item = ground_items::CreateItem(key, id, x, y);
        if (!item) continue;
        item->m_bDroppedForMe = mine;
        item->m_nCount = extra;
        GiveBounce(*item);
    }
}
