#pragma once
// The font manager: the loaded fonts and the current one, the text queue drawn at Flush,
// the drawing calls with colour tags and style flags, measuring and line breaking, and the
// boxed tooltip text. One instance, g_pFontManager, created with the display device.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "media/text/jFontRenderer.h"
#include "media/text/jTextLayoutCache.h"

class jD3DDevice;
class jFont;

// Style flags of the drawing calls: each feature has a set bit and a cancel bit two above.
enum : uint32_t {
    kTextDraw = 0x1,
    kTextDrawCancel = 0x4,
    kTextHeavy = 0x10,
    kTextHeavyCancel = 0x40,
    kTextCentre = 0x1000,
    kTextCentreCancel = 0x4000,
    kTextOutline = 0x10000,
    kTextOutlineCancel = 0x40000,
    kTextRight = 0x100000,
    kTextRightCancel = 0x400000,
};

enum class TextAlign { Left, Centre, Right };

struct TextQueueEntry {
    jTextItem* pItem = nullptr;
    int32_t x = 0, y = 0;
    float scale = 1.0f;
    uint32_t colour = 0;
    uint32_t mode = 0;
    uint32_t lineFlags = 0;    // boxed lines only
    int32_t scaledWidth = 0;   // boxed lines only
};

struct BoxGaugeSlot {
    int frame = 0;
    int x = 0, y = 0;
    int scale = 0;
    int rect[4] = {};  // left, top, right (fill percent), bottom
    uint32_t colour = 0;
    uint8_t mode = 0;  // non-zero: full-width bar; zero: fill bar
};

struct jTextRect {
    int x, y, w, h;
};

struct LongestLineInfo {
    std::string text;  // at most 1023 bytes
    int length = 0;
    int lines = 0;
};

class jFontManager {
public:
    static constexpr int kQueueSize = 512;
    static constexpr int kGaugeSlots = 10;

    explicit jFontManager(jD3DDevice* device);
    ~jFontManager();
    jFontManager(const jFontManager&) = delete;
    jFontManager& operator=(const jFontManager&) = delete;

    // Fonts.
    bool SelectFont(const char* name);
    int GetFontHeight() const;
    jFont* GetCurrentFont() const { return m_pCurrentFont; }

    // Queue.
    void Flush();
    void OnDeviceReset() {}
    int GetQueuedCount() const { return m_nQueued; }
    const TextQueueEntry& GetQueued(int i) const { return m_Queue[i]; }
    jFontRenderer* GetRenderer() const { return m_pRenderer.get(); }
    void SetRenderMode(uint32_t mode) { m_dwRenderMode = mode; }
    // Layouts of earlier drawing calls kept for replay (for tests and the benchmark).
    size_t GetLayoutCount() const { return m_Layouts.Size(); }

    // Drawing calls.
    int DrawText(int x, int y, const char16_t* text, uint32_t flags, float scale, uint32_t colour, int alpha,
                 uint32_t outline);
    int DrawTextA(int x, int y, const char* text, uint32_t flags, float scale, uint32_t colour, int alpha,
                  uint32_t outline);
    int DrawTextEx(int x, int y, float width, float lineHeight, const char16_t* text, uint32_t flags, float scale,
                   uint32_t colour, bool tagColours, bool outlineAlpha, bool keepBrackets);
    int DrawTextExA(int x, int y, float width, float lineHeight, const char* text, uint32_t flags, float scale,
                    uint32_t colour, bool tagColours, bool outlineAlpha, bool keepBrackets);
    int QueueSpans(int x, int y, const char* text, TextAlign align, float scale, uint32_t colour, int first,
                   int end, bool tagColours);

    // Measuring and line breaking.
    int GetTextWidthA(const char* text);
    int GetTextWidth(const char16_t* text);
    int GetTextWidthStripped(const char16_t* text);
    int GetCharWidthA(uint8_t byte);
    int GetCharWidth(char16_t ch);
    // What one character adds to GetTextWidth of a text: the width of its code-page form, or
    // -1 when it has none (no current font: 0).
    int GetTextWidthOfChar(char16_t ch);
    int GetLine(const std::u16string& text, std::u16string& line, float width, int start, float scale,
                bool keepFirstNewline);
    int GetLineA(const std::string& text, std::string& line, float width, int start, float scale,
                 bool keepFirstNewline);
    int GetLineInclusive(const std::u16string& text, std::u16string& line, float width, int start, float scale);
    int GetLineEndA(const char* text, int width, float scale, bool keepBrackets);
    int GetWrappedHeight(const std::u16string& text, float width, int lineHeight, float scale,
                         std::vector<int>* widths, bool keepFirstNewline);
    int GetWrappedHeightA(const std::string& text, float width, int lineHeight, float scale,
                          std::vector<int>* widths, bool keepFirstNewline);
    int GetWrappedTextCentreY(const std::string& text, const jTextRect& rect, float width, int top, int bottom);
    int GetRectCentreX(const jTextRect& rect) const { return rect.x + rect.w / 2; }
    void MeasureLongestLine(const char* text, LongestLineInfo& out);
    float GetLongestLineOffset(const char* text, int a, LongestLineInfo& out, int b);

    // Boxed tooltip text.
    int AddBoxText(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour, bool preWrap);
    int AddBoxTextA(const char* text, uint32_t lineFlags, float scale, uint32_t colour);
    int AddBoxTitle(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour);
    int AddBoxTitleA(const char* text, uint32_t lineFlags, float scale, uint32_t colour);
    int AddBoxTextWrapped(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour);
    int ClearQueueAndAddBoxText(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour);
    int AddBoxLine(const char16_t* text, uint32_t lineFlags, float scale, uint32_t colour, bool preWrap);
    int AddBoxLineA(const char* text, uint32_t lineFlags, float scale, uint32_t colour);
    void AddBoxGauge(int frame, const int rect[4], float scale, uint8_t mode, uint32_t colour);
    void SetBoxWidth(int width) { m_nBoxWrapWidth = width < 0 ? 170 : width; }
    int GetBoxWidth() const { return m_nBoxWrapWidth; }
    int GetBoxHeight() const { return m_nBoxPenY - 2; }
    int GetBoxRight() const { return m_nBoxRight; }
    int GetBoxTop(bool beside) const { return beside ? m_nBoxTopBeside : m_nBoxTop; }
    int GetBoxPenX() const { return m_nBoxPenX; }
    int GetBoxPenY() const { return m_nBoxPenY; }
    void SetBoxPenX(int x) { m_nBoxPenX = x; }
    // Widens or tightens the gap before the next boxed line.
    void MoveBoxPenY(int dy) { m_nBoxPenY += dy; }
    void DrawTextBox(int dx, int dy, bool highlight, bool beside, bool keepTop);

    // Wide text to the client code page into the conversion buffer, at most cap - 1 bytes,
    // cut on a character boundary (table-driven, no allocation).
    const char* ToCodePage(const char16_t* text, int cap);

private:
    struct Span {
        jTextItem* item;
        uint32_t colour;
        int w;
        float wf;
    };
    bool Enqueue(const TextQueueEntry& e);
    bool EnqueueBox(const TextQueueEntry& e);
    void QueueOutlinePasses(int x, int y, const char* text, TextAlign align, float scale, uint32_t colour,
                            int first, int end);
    int QueueBoxSpan(const std::string& span, uint32_t lineFlags, float scale, uint32_t colour);
    // The text with a line break wherever a line grows past 150 pixels, in m_strWrapped.
    const std::u16string& WrapAt150(const char16_t* text);

    // Replay of recorded drawing calls. The key is everything a call's layout depends on
    // apart from its anchor: the call's kind and arguments, font, code page and text.
    void BuildLayoutKey(char kind, const void* text, size_t textBytes, std::initializer_list<uint32_t> args);
    jTextLayout* FindLayout();
    void BeginRecording(int x, int y, float scale);
    void MarkResultPass();
    void EndRecording();
    int ReplayLayout(const jTextLayout& layout, int x, int y);
    int DrawTextAUncached(int x, int y, const char* text, uint32_t flags, float scale, uint32_t colour, int alpha,
                          uint32_t outline);
    int DrawTextExAUncached(int x, int y, float width, float lineHeight, const char* text, uint32_t flags,
                            float scale, uint32_t colour, bool tagColours, bool outlineAlpha, bool keepBrackets);

    // Box state.
    int32_t m_nBoxPenY = 0, m_nBoxPenX = 0;
    uint8_t m_bBoxTitle = 0;
    int32_t m_nBoxLeft = 0, m_nBoxRight = 0, m_nBoxWidth = 0, m_nBoxTop = 0, m_nBoxTopBeside = 0;
    std::unique_ptr<jFontRenderer> m_pRenderer;
    jD3DDevice* m_pDevice;
    BoxGaugeSlot m_Gauges[kGaugeSlots];
    int m_nLastGauge = -1;
    int32_t m_nBoxWrapWidth = 220;
    struct FontEntry {
        std::unique_ptr<jFont> font;
        std::string name;
    };
    std::vector<FontEntry> m_Fonts;  // newest first
    jFont* m_pLastFound = nullptr;    // the font the last search by name found, and that name
    std::string m_strLastFound;
    std::vector<std::string> m_ReportedFailures;  // names whose failure was shown
    jFont* m_pCurrentFont = nullptr;
    uint32_t m_dwRenderMode = 0;
    TextQueueEntry m_Queue[kQueueSize];
    int m_nQueued = 0;

    std::vector<Span> m_SpanScratch;
    std::u16string m_strWrapped, m_strWrapLine, m_strStripped;
    std::string m_strBoxSpan;
    // A wrapped drawing walks its text once per line and pass, each time for one window of it.
    // Where an earlier walk of the same text stood is kept, so each walk starts near its window
    // and ends at the first tag after it: a long text costs its length, not length x lines.
    struct TextWalk {
        const char* text = nullptr;
        size_t len = 0;
        size_t at = 0;                  // a walk position at or before the last window's start
        uint32_t tagLow = 0x00FFFFFFu;  // the tag colour there (its low 24 bits)
        bool tagged = false;            // a colour tag came before it
        size_t scanFrom = SIZE_MAX;     // from this walk position on, the first tag is at nextTag
        size_t nextTag = 0;
    };
    TextWalk m_Walk;
    jTextLayoutCache m_Layouts;
    std::string m_strLayoutKey;
    jTextLayout* m_pRecording = nullptr;
    int m_nRecordX = 0, m_nRecordY = 0;
    bool m_bRecordBroken = false;
    char m_szConvert[1024] = {};
    bool m_bBoxFullLogged = false;
};

extern jFontManager* g_pFontManager;
