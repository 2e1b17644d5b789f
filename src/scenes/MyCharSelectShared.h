#pragma once
// Small helpers the character-select scene's files share: its button ids, preview places,
// the channel load rule, the message box call and the checked field reads of the list.
#include <cstdint>
#include <cstring>

struct _CHANNEL_INFO;
class MyCharSelect;

namespace charsel {

constexpr int kStartButton = 20013, kPageLeft = 20033, kPageRight = 20034;
constexpr int kMoveLeft = 20055, kMoveRight = 20056;
constexpr int kPreviewY = 529;
constexpr int kNoticeKind = 31102;
// Preview place of a slot: three a page, 200 pixels apart.
inline int PreviewX(int slot) { return 330 + 200 * (slot % 3); }

inline int32_t ReadI32(const uint8_t* p) {
    int32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
inline uint32_t ReadU32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Busy: open and at 90 % of capacity or more; a channel without capacity is full.
bool IsBusy(const _CHANNEL_INFO& c);
// The login project with its map.
bool HasProject();
// A string-table text in the game message box.
void Box(int textId, int kind = kNoticeKind);
// The enabled flag (second flag) of the first pool-5 object of a kind.
void EnableButton(MyCharSelect& scene, int32_t kind, bool enabled);
// The shell's last mouse position.
int MouseX();
int MouseY();

}  // namespace charsel
