#pragma once
// Software display device standing in for a Direct3D 9 device with the one fixed pipeline
// the client uses: textured triangles modulated (or added to) by a texture factor, alpha
// test, an optional depth test, blending into a 16- or 32-bit target. The sprite vertex
// program runs in C++ on the shader constants the caller sets.
//
// Every entry takes the device's recursive lock, so worker threads may draw and present.
// Present publishes the finished back buffer; the window owner takes the latest one with
// TakePublishedFrame.
//
// With worker threads the device keeps the draws of a target and runs them, each in order,
// in horizontal bands of the target on the workers when their pixels are needed (EndScene,
// Present, a change of target, any read or write of a surface they touch): every pixel sees
// the same draws in the same order, so the pixels are those of drawing on one thread.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/GfxDeviceLock.h"
#include "platform/GfxSurface.h"

namespace plat::gfx {

struct Pipe;
struct Deferred;

// Result codes with Direct3D's values, which callers print and compare.
constexpr int32_t kOk = 0;
constexpr int32_t kErrDeviceLost = static_cast<int32_t>(0x88760868);
constexpr int32_t kErrDeviceNotReset = static_cast<int32_t>(0x88760869);
constexpr int32_t kErrNotAvailable = static_cast<int32_t>(0x8876086A);
constexpr int32_t kErrInvalidCall = static_cast<int32_t>(0x8876086C);
constexpr int32_t kErrOutOfVideoMemory = static_cast<int32_t>(0x8876017C);
constexpr int32_t kErrFail = static_cast<int32_t>(0x80004005);
constexpr int32_t kErrOutOfMemory = static_cast<int32_t>(0x8007000E);
constexpr int32_t kErrInvalidArg = static_cast<int32_t>(0x80070057);

enum class BlendFactor : int { Zero = 1, One = 2, SrcColor = 3, InvSrcColor = 4, SrcAlpha = 5, InvSrcAlpha = 6 };
enum class Filter : int { None = 0, Point = 1, Linear = 2 };
enum class ZFunc : int { Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7, Always = 8 };

struct RhwVertex {
    float x, y, z, rhw, u, v;
};
static_assert(sizeof(RhwVertex) == 24);

struct LineVertex {
    float x, y, z;
    uint32_t argb;
};

struct Caps {
    bool pow2Only = false;          // textures must have power-of-two sizes
    bool nonPow2Conditional = false;  // ... except under conditions
    // The largest texture the device makes (a modest card's limit).
    int maxTextureWidth = 8192;
    int maxTextureHeight = 8192;
};

struct Frame {
    int w = 0, h = 0;
    Fmt fmt = Fmt::Unknown;
    int pitch = 0;
    std::vector<uint8_t> px;
    uint64_t serial = 0;
};

class Device {
public:
    Device(int width, int height, bool windowed, Fmt backBuffer = Fmt::R5G6B5);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    DeviceLock& Mutex() const { return m_mutex; }

    // Capabilities and formats (tests may narrow them to reach the callers' fallbacks).
    Caps GetCaps() const;
    void SetCaps(const Caps& caps);
    bool CheckFormat(Fmt f) const;
    void SetFormatSupported(Fmt f, bool supported);
    Fmt BackBufferFormat() const;
    bool Windowed() const;

    // Lost-device simulation: each call of TestCooperativeLevel takes the next scripted
    // result (0 once the script is used up); Reset fails while resetFailures > 0.
    void ScriptCooperativeLevel(std::vector<int32_t> results);
    void ScriptResetFailures(int count);
    int32_t TestCooperativeLevel();
    int32_t Reset(int width, int height, bool windowed);
    int ResetCount() const;

    Surface* BackBuffer();
    void SetRenderTarget(Surface* target);  // null: the back buffer
    Surface* RenderTarget();

    // Render state.
    void SetTexture(const Texture* tex);
    void SetTextureFactor(uint32_t argb);
    void SetBlend(BlendFactor src, BlendFactor dst);
    void SetAlphaBlend(bool on);
    void SetAlphaTest(bool on, uint8_t ref = 0);
    void SetColorAdd(bool on);
    void SetFilter(Filter f);
    void SetZEnable(bool on);
    void SetZFunc(ZFunc f);
    void SetZWrite(bool on);
    // Whether draws now blend over the target by the source's alpha with no depth test: a
    // texel of alpha 0 leaves the target as it is, one of 255 replaces it.
    bool BlendsOverWithoutDepth() const;
    void SetVertexShaderConstantF(int start, const float* data, int count);
    void GetVertexShaderConstantF(int start, float* data, int count) const;
    BlendFactor SrcBlend() const;
    BlendFactor DstBlend() const;
    uint32_t TextureFactor() const;
    const Texture* CurrentTexture() const;
    Filter CurrentFilter() const;
    uint64_t StateChanges() const;  // count of state sets that changed something

    void Clear(uint32_t argb, float z);
    void BeginScene();
    void EndScene();
    void Present();
    uint64_t PresentCount() const;

    // Draws positions (x, y, z) through the sprite vertex program as a triangle fan.
    void DrawSpriteFan(const float* xyz, int count);
    // Draws pre-transformed vertices (screen pixels, sample points at integers) as a fan.
    void DrawRhwFan(const RhwVertex* v, int count);
    // The same after setting the texture factor, under one lock: a line of text is thousands of
    // such pairs.
    void DrawRhwFan(const RhwVertex* v, int count, uint32_t factor);
    uint64_t DrawCount() const;

    // Line primitives (screen pixels, pixel centres at .5). A line list: count / 2 segments of
    // one pixel, each without its last pixel, in the vertex colour through the blend state.
    void DrawLineList(const LineVertex* v, int count);
    // An anti-aliased line of the given width, alpha-blended whatever the blend state.
    void DrawAaLine(float x1, float y1, float x2, float y2, float width, uint32_t argb);

    // Sends every draw through the plain per-pixel path instead of the row and span fast
    // paths (which give the same pixels; tests compare the two).
    void SetGeneralPath(bool on);

    // Rasterises on this many worker threads besides the caller's (0, the default: every
    // draw runs at once on the calling thread). Stopping them first runs the kept draws.
    // bandRows: the height of the bands (0: chosen from the target's height).
    void SetWorkerThreads(int threads, int bandRows = 0);
    int WorkerThreads() const;
    // Runs the draws kept for the worker threads.
    void Flush();
    // Batches of kept draws the workers began while later draws were still being made (each
    // once the draws kept cover a quarter of the target), so far.
    uint64_t HandedOffBatches() const;

    // Between BeginKeep and EndKeep (they nest) the draws are kept and run together at the end
    // or when their pixels are needed, even without worker threads. A kept draw is left out
    // when a later draw of the same run repeats it exactly and its pixels do not depend on the
    // target's (opaque or clear texels, or no blending): the repeat overwrites every pixel it
    // wrote with the same value, and the draws between change each pixel by that pixel alone,
    // so the picture is the same. Callers that draw one group again and again between other
    // draws use it.
    void BeginKeep();
    void EndKeep();
    uint64_t LeftOutCount() const;  // kept draws left out so far

    // Inside a keep, StartRecording and StopRecording keep a copy of the fan draws made between
    // them with the render state (target, texture and blend states, shader constants) before
    // and after them. ReplayRecording appends those draws again and leaves the state as after
    // them, which is what making the same calls again would do, but only while the state is
    // the one before them; it says whether it did. A caller whose draws depend only on that
    // state and on inputs it knows unchanged replays them in place of making them again.
    // StopRecording is false, and nothing is kept, when the run saw anything else (a flush, a
    // clear, a line, a change of target). A recording lasts until the outermost keep ends.
    void StartRecording();
    bool StopRecording();
    bool ReplayRecording();

    // A frame (the calls from one Present to the next) that starts by clearing the back
    // buffer and then makes exactly the clears, fan draws and keeps of the frame before, into
    // the back buffer, with the same states, vertices and unchanged textures, gives the picture of
    // the frame before, which the back buffer still holds. The device keeps such a frame's
    // calls aside while they match and, when the whole frame has matched, presents the picture
    // it has without drawing it again. The calls kept aside run, in order, as soon as the
    // frame stops matching or anything reads or writes a surface they touch, so the pixels
    // are always those of making every call. On by default.
    void SetFrameRepeats(bool on);
    uint64_t RepeatedFrames() const;  // frames presented without drawing them again
    // Frames drawn anew whose compare with the picture before took only the rows their changed
    // draws reach.
    uint64_t NarrowedCompares() const;
    // Frames drawn anew only in the rows their changed draws reach, the rest kept from the frame
    // before.
    uint64_t RowRedrawnFrames() const;

private:
    friend struct Deferred;
    struct Recording;
    struct FrameRepeat;
    // An open recording notes the state groups and constant registers set and read.
    void NoteStateSet(uint32_t groups, bool changed);
    void NoteConstants(uint32_t read, uint32_t written);
    struct Vtx {
        float x, y, z, u, v;
    };
    void DrawFan(const Vtx* v, int count);
    void DrawRhwFanLocked(const RhwVertex* v, int count);  // DrawRhwFan with the lock held
    // Runs the calls kept aside; the frame goes on drawing as it comes.
    void RunHeld();
    // Runs the held calls only in the rows of these runs [first, second): the back buffer holds
    // the frame before everywhere else, which is this frame's picture there.
    void RunHeldInRows(const std::vector<std::pair<int, int>>& rows);
    // RunHeld, and the frame is not compared (it made a call the comparison does not cover).
    void BreakRepeat();
    // Notes a clear or fan draw of the frame; true when it is kept aside (not to run now).
    bool HoldClear(uint32_t argb, float z);
    bool HoldFan(const Pipe& p, const Vtx* v, int count);
    bool HoldKeep(bool begin);
    void BeginKeepNow();
    void EndKeepNow();
    void ClearNow(Surface* target, uint32_t argb, float z);
    void RunFan(const Pipe& p, const Vtx* v, int count);
    void FlushKept();  // runs the draws kept for the workers or a keep, not those held
    // Rasterises a fan's rows [by0, by1) of the pipe's target.
    static void Rasterise(const Pipe& p, const Vtx* v, int count, int by0, int by1);
    static bool TryRect(const Pipe& p, const Vtx* v, int by0, int by1);
    // inOrder: one texel a pixel, each column the texel after the last one's.
    static bool RectFast(const Pipe& p, int x0, int x1, int y0, int y1, bool inOrder, bool oneTap, float z);
    static bool RectUniform(const Pipe& p, int x0, int x1, int y0, int y1, uint32_t texel, float z);
    static void Triangle(const Pipe& p, const Vtx& a, const Vtx& b, const Vtx& c, int by0, int by1);
    void AllocateTargets(int width, int height);
    Pipe MakePipe(Surface* rt);
    float* Depth();

    mutable DeviceLock m_mutex;
    int m_w, m_h;
    bool m_windowed;
    Fmt m_bbFmt;
    Caps m_caps;
    std::set<Fmt> m_unsupported;
    std::vector<int32_t> m_coopScript;
    int m_resetFailures = 0;
    int m_resetCount = 0;
    std::unique_ptr<Surface> m_back;
    std::vector<float> m_depth;  // depth of the back buffer
    bool m_depthClearPending = false;  // a Clear's depth is written when a draw first needs it
    float m_depthClear = 1.0f;
    // Rows outside [m_depthDirtyLo, m_depthDirtyHi) hold m_depthFilled, as the last fill left
    // them: a clear to the same depth writes only the rows draws may have written since.
    float m_depthFilled = 1.0f;
    int m_depthDirtyLo = 0, m_depthDirtyHi = 0;
    void MarkDepthRows(const Vtx* v, int count);
    void MarkDepthRowRange(int lo, int hi);
    // The depth one fill gave [x0, x1) x [y0, y1), z, not yet written into m_depth (a name
    // plate at depth 0, its texts tested against it, the plate again at depth 1): written when
    // a draw needs the rows as they are, or left when they hold that depth already.
    struct HeldDepth {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        float z = 0.0f;
        bool on = false;
    } m_heldDepth;
    // True when the fan was drawn here: a fill whose depth is held, or a draw whose depth
    // test over the held rectangle is known. Otherwise the held depth is written where the
    // fan may need it.
    bool RunWithHeldDepth(const Pipe& p, const Vtx* v, int count);
    void WriteHeldDepth();
    Surface* m_target = nullptr;

    struct State {
        const Texture* tex = nullptr;
        uint32_t factor = 0xFFFFFFFF;
        BlendFactor src = BlendFactor::SrcAlpha, dst = BlendFactor::InvSrcAlpha;
        bool blend = true, alphaTest = true, colorAdd = false;
        uint8_t alphaRef = 0;
        Filter filter = Filter::Linear;
        bool zEnable = false, zWrite = true;
        ZFunc zFunc = ZFunc::LessEqual;
    } m_st;
    float m_const[16][4] = {};
    uint64_t m_stateChanges = 0;
    uint64_t m_presents = 0;
    uint64_t m_draws = 0;
    int m_sceneDepth = 0;
    bool m_generalPath = false;
    std::unique_ptr<Deferred> m_deferred;  // null without worker threads or a keep
    int m_keepDepth = 0;
    uint64_t m_leftOut = 0;
    bool m_keepOnly = false;  // m_deferred was made for a keep, without workers
    uint64_t m_flushes = 0;   // calls of Flush: a recording must see none
    std::unique_ptr<Recording> m_recording;
    std::unique_ptr<FrameRepeat> m_repeat;  // null when off
    std::vector<uint8_t> m_mayDiffer;  // Present's rows to compare, kept for their room
    std::vector<std::pair<int, int>> m_rowRuns;  // the runs of m_mayDiffer
    // While set, the back buffer's clears and draws write these rows only.
    const std::vector<std::pair<int, int>>* m_onlyRows = nullptr;
};

// BeginKeep for the life of the object (nothing without a device).
class KeptDraws {
public:
    explicit KeptDraws(Device* device) : m_device(device) {
        if (m_device) m_device->BeginKeep();
    }
    ~KeptDraws() {
        if (m_device) m_device->EndKeep();
    }
    KeptDraws(const KeptDraws&) = delete;
    KeptDraws& operator=(const KeptDraws&) = delete;

private:
    Device* m_device;
};

// Whether a turned quad's sampled pixels are kept, so that the same quad again at another
// whole-pixel place is only shaded and blended, and a stretched sprite's target rows lerped
// from its filtered rows, for the next drawing at the same scale, with what its columns' taps
// make and where its filtered rows were found (on by default; the pixels are the same either
// way).
void SetKeptSamples(bool on);
bool KeptSamples();
uint64_t KeptTurnedDraws();  // quads the calling thread drew from kept pictures
uint64_t KeptTurnedDrawsOfAllThreads();  // the same, with the workers' of the jobs done

// The worker threads a client's device runs on this machine: one less than its processors
// (the calling thread rasterises too), at most three; none on one processor.
int DefaultWorkerThreads();

// Copies the most recently presented frame into out when it is newer than newerThan
// (a serial); false when there is none newer.
bool TakePublishedFrame(Frame& out, uint64_t newerThan);

}  // namespace plat::gfx
