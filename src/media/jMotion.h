#pragma once
// A motion: actions of frames, each frame naming up to three sprite-frame layers.
#include <cstdint>
#include <string>

namespace vd {
class ByteReader;
}

#pragma pack(push, 1)
struct jMotionFrame {
    int16_t sReserved = 0;
    int16_t sDuration = 0;
    int16_t sX0 = 0;
    int16_t sY0 = 0;
    int16_t sSprite0 = 0;
    int16_t sPass0 = 0;
    int16_t sSprite1 = -1;
    int16_t sX1 = 0;
    int16_t sY1 = 0;
    int16_t sPass1 = 1;
    int16_t sSprite2 = -1;
    int16_t sX2 = 0;
    int16_t sY2 = 0;
    int16_t sPass2 = 2;
    int16_t sEffect = 0;
};
#pragma pack(pop)
static_assert(sizeof(jMotionFrame) == 30);

class jMotionAction {
public:
    jMotionAction() = default;
    ~jMotionAction();
    jMotionAction(const jMotionAction&) = delete;
    jMotionAction& operator=(const jMotionAction&) = delete;

    // In the header: every object looks its frame up several times a frame.
    jMotionFrame* GetFrame(int i) {
        if (!m_pFrames || i < 0 || i >= m_nFrameCount) return nullptr;
        return &m_pFrames[i];
    }
    void FreeFrames();

    int32_t m_nKey = 0;
    std::u16string m_szName;
    jMotionFrame* m_pFrames = nullptr;
    int32_t m_nFrameCount = 0;
};

class jMotion {
public:
    static constexpr size_t kNameBytes = 128;
    static constexpr size_t kActionNameBytes = 20;
    static constexpr size_t kHeaderBytes = 2 * kNameBytes + 4;
    static constexpr size_t kActionHeaderBytes = 4 + kActionNameBytes + 4;

    jMotion() = default;
    ~jMotion();
    jMotion(const jMotion&) = delete;
    jMotion& operator=(const jMotion&) = delete;

    void Clear();
    // One motion record at the reader's position. A count that more bytes than are left
    // could not hold fails the read; the motion is then empty.
    bool Read(vd::ByteReader& r);
    bool ReadExtended(vd::ByteReader& r);
    bool Load(const char16_t* path);
    bool LoadFromFolder(const char16_t* fileName, bool uiFolder);

    jMotionAction* GetAction(int i) {
        if (!m_pActions || i < 0 || i >= m_nActionCount) return nullptr;
        return &m_pActions[i];
    }
    int GetFrameCount(int i);

    std::u16string m_szName;
    jMotionAction* m_pActions = nullptr;
    int32_t m_nActionCount = 0;
    int32_t m_nExtra = 0;

private:
    bool ReadRecord(vd::ByteReader& r, bool extended);
    void FreeActions();
};
