#pragma once
// The pictures of ground items and monsters, from our own writers: a solid icon for each item
// id named, the first motion of item packs 0, 22 and 23 (actions 0-2), and monster definitions
// of the kinds named, the special-drop pictures of pack 27, the
// digits 0-9 of the floating numbers (pack 80), their solid sprites and eleven-action motions read into the project's
// monster lists under the names the definitions give, from a scratch folder that is the
// working folder while the art lives (the project reads a motion again by its path). Everything
// is taken out again.
#include <cstdint>
#include <memory>
#include <vector>

class jProject;
class jSprite;

namespace fixture {

struct SolidArt {
    int32_t id;  // item id or monster kind
    uint32_t rgb;
    int w = 8, h = 8;
};

class GroundArt {
public:
    GroundArt(jProject& project, const std::vector<SolidArt>& icons, const std::vector<SolidArt>& monsters);
    ~GroundArt();
    GroundArt(const GroundArt&) = delete;
    GroundArt& operator=(const GroundArt&) = delete;
    bool Ready() const { return m_bReady; }

private:
    jProject& m_project;
    std::unique_ptr<class ScopedCwd> m_cwd;
    std::vector<std::unique_ptr<jSprite>> m_icons;
    std::vector<int32_t> m_iconIds;
    bool m_ownList = false;
    bool m_bReady = false;
};

}  // namespace fixture
