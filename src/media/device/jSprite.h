/*
 * Declares a sprite that owns its frames and draws them by index. Load, LoadFromFolder or Read has
 * to fill it first; before that, and after Clear, the draw calls find no frame and do nothing.
 */
#pragma once
// A sprite file: two names and a list of frames with their boxes and images.
#include <cstdint>
#include <string>
#include <vector>

#include "media/device/jSpriteFrame.h"

class MediaFile;

class jSprite {
public:
    jSprite();
    ~jSprite();
    // Frames own their images through unique_ptr, which cannot be copied, so pass a sprite by
    // pointer or reference.
    jSprite(const jSprite&) = delete;
    jSprite& operator=(const jSprite&) = delete;

    bool Load(const std::u16string& path);
    bool LoadFromFolder(const std::u16string& fileName, bool interfaceFolder);
    // Starts at the reader's current position, so a sprite record may be read from a file that is
    // already open.
    bool Read(MediaFile& file, bool loadImages);
    jSpriteFrame* GetFrame(int index);
    void ReleaseTextures();
    void Clear();
    void DestroyFrames();
    int GetFrameCount() const { return m_nFrameCount; }

    void Draw(int frame, int x, int y);
    void DrawCenter(int frame, int x, int y);
    void DrawEx(int frame, int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px,
                float py);
    void DrawExXY(int frame, int x, int y, int8_t direction, float scaleX, float scaleY, float angle, uint32_t colour,
                  float px, float py);
    void DrawCenterEx(int frame, int x, int y, int8_t direction, float scale, float angle, uint32_t colour, float px,
                      float py);
    void DrawPercent(int frame, int x, int y, float left, float top, float right, float bottom, uint32_t colour);
    void DrawRectCenter(int frame, int x, int y, int left, int top, int right, int bottom, uint32_t colour);
    void DrawStretch(int frame, int x, int y, int w, int h, int8_t direction, uint32_t colour);
    void DrawStretchCenter(int frame, int x, int y, int w, int h, int8_t direction, uint32_t colour);

    // Takes the loadImages argument of the last Read; ReleaseTextures and Clear set it to false.
    bool m_bLoaded = false;
    std::u16string m_szPath;
    std::u16string m_szName;
    std::u16string m_szName2 = u"no name";
    // Must match m_Frames.size(), because GetFrame checks the index against this count before it
    // indexes the vector.
    int32_t m_nFrameCount = 0;
    std::vector<jSpriteFrame> m_Frames;
};
