/*
 * Lays out message 304 and feeds it to the player state through the same packet type.
 */
#include "support/GuildWarNames.h"

#include <algorithm>

#include "game/MyInfoState.h"
#include "support/PlayerRecordWriter.h"

namespace fixture {

std::vector<uint8_t> WarNamesBody(const WarNames& w) {
    RecordBodyWriter r(2424);
    r.Put<int32_t>(12, w.flag).Put<int32_t>(16, w.countA).Put<int32_t>(20, w.countB);
    // Each list has room for 60 names, as 24 + 20 * 60 = 1224 is where list B starts; callers keep
    // to that.
    for (size_t i = 0; i < w.a.size(); ++i) r.Text(24 + 20 * i, 20, w.a[i]);
    for (size_t i = 0; i < w.b.size(); ++i) r.Text(1224 + 20 * i, 20, w.b[i]);
    return r.Bytes();
}

void SetGuildWarEnemies(const std::vector<std::string>& names) {
    WarNames w;
    w.flag = names.empty() ? 0 : 1;
    w.countA = static_cast<int32_t>(names.size());
    w.a = names;
    const std::vector<uint8_t> body = WarNamesBody(w);
    PKT_304 r;
    r.Init();
    // The writer's offsets count the header, but its bytes start behind it.
    std::copy(body.begin(), body.end(), r.Data() + 12);
    g_MyInfoState.StoreGuildWarNames(r);
}

}  // namespace fixture
