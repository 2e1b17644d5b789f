/*
 * Mixes decoded sounds into 16-bit stereo, for an SDL device or without one. The Driver owns each
 * Voice from Allocate until Release or its own end; a Voice gets samples from SetWav or SetMp3,
 * and Start then makes it play. Render, reached from the SDL callback, RenderHeadless or
 * FollowClock, adds the Voices into a 32-bit buffer and clamps the sum. The driver's lock guards
 * the Voices' state, because SDL runs the callback on its own thread. The helpers at the end load
 * whole files into malloc blocks.
 */
#include "platform/Audio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "platform/FileSystem.h"

namespace plat::audio {

namespace {

// Read when a Driver is opened, so a change does not affect one that is already open.
Backend g_backend = Backend::Auto;

std::mutex g_errorMutex;
std::string g_openError;

void SetOpenError(const char* what) {
    std::lock_guard lock(g_errorMutex);
    const char* e = SDL_GetError();
    g_openError = std::string(what) + (e && *e ? std::string(": ") + e : std::string());
}

extern "C" void SilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA prints a screen of errors on standard error while SDL probes it.
// SDL loads the library by name at run time; loading the same library first and giving it a
// silent error handler keeps the terminal clean (the sound player logs once that sound is off).
void QuietAlsa() {
    static const bool done = [] {
        void* lib = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);  // stays loaded, as SDL keeps it
        if (!lib) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto set = reinterpret_cast<int (*)(Handler)>(dlsym(lib, "snd_lib_error_set_handler"));
        if (set) set(SilentAlsaError);
        return true;
    }();
    (void)done;
}

// A backend set in code wins; the environment variable counts only while the setting is Auto.
Backend Effective() {
    if (g_backend != Backend::Auto) return g_backend;
    const char* env = std::getenv("PLAT_BACKEND");
    if (env && std::strcmp(env, "headless") == 0) return Backend::Headless;
    return Backend::Sdl;
}

// Balance pan: the centre leaves both sides at full level; towards a side the other
// side fades linearly to nothing.
void PanGains(float pan, float& left, float& right) {
    pan = std::clamp(pan, 0.0f, 1.0f);
    // At pan 0.75 the left gain is 0.5 and the right stays 1; at 1 the left is silent.
    left = pan <= 0.5f ? 1.0f : 2.0f * (1.0f - pan);
    right = pan >= 0.5f ? 1.0f : 2.0f * pan;
}

}  // namespace

void SetBackend(Backend backend) { g_backend = backend; }
Backend GetBackend() { return g_backend; }

// ---- Voice -----------------------------------------------------------------------

void Voice::Init() {
    std::lock_guard lock(m_driver->Mutex());
    m_pcm.reset();
    m_volume = 1.0f;
    m_pan = 0.5f;
    m_loopCount = 1;
    m_loopsDone = 0;
    m_pos = 0.0;
    m_paused = false;
    m_status = kDone;
}

// Decoding happens before the lock is taken, so a long file does not hold up the mixing. A failed
// decode also drops the previous sound.
bool Voice::SetWav(const void* fileImage, size_t size) {
    auto pcm = std::make_shared<Pcm>();
    bool ok = DecodeWav(fileImage, size, *pcm);
    std::lock_guard lock(m_driver->Mutex());
    m_pcm = ok ? std::shared_ptr<const Pcm>(pcm) : nullptr;
    m_pos = 0.0;
    return ok;
}

bool Voice::SetMp3(const void* data, size_t size) {
    auto pcm = std::make_shared<Pcm>();
    bool ok = DecodeMp3(data, size, *pcm);
    std::lock_guard lock(m_driver->Mutex());
    m_pcm = ok ? std::shared_ptr<const Pcm>(pcm) : nullptr;
    m_pos = 0.0;
    return ok;
}

void Voice::SetVolumePan(float volume01, float pan01) {
    std::lock_guard lock(m_driver->Mutex());
    m_volume = volume01;
    m_pan = pan01;
}

void Voice::SetLoopCount(int count) {
    std::lock_guard lock(m_driver->Mutex());
    // 0 repeats without end, as MixInto treats it; a negative count becomes a single play.
    m_loopCount = count < 0 ? 1 : count;
}

void Voice::Start() {
    std::lock_guard lock(m_driver->Mutex());
    // Without samples the status stays as it was. An empty sound must not start, since MixInto
    // reads at least one frame.
    if (!m_pcm || m_pcm->Frames() == 0) return;
    m_pos = 0.0;
    m_loopsDone = 0;
    m_paused = false;
    m_status = kPlaying;
}

void Voice::Stop() {
    std::lock_guard lock(m_driver->Mutex());
    // Only a playing voice becomes kStopped, so one that ran to its end still reports kDone.
    if (m_status == kPlaying) m_status = kStopped;
}

void Voice::SetPaused(bool paused) {
    std::lock_guard lock(m_driver->Mutex());
    // Pausing leaves the status alone: a paused voice still reports kPlaying and keeps its
    // position.
    m_paused = paused;
}

Status Voice::GetStatus() const {
    std::lock_guard lock(m_driver->Mutex());
    // When the driver follows the clock, no device calls Render, so the query first mixes the time
    // that has passed. Without this a playing sound would not reach kDone by itself.
    m_driver->FollowClock();
    return m_status;
}

float Voice::Volume() const {
    std::lock_guard lock(m_driver->Mutex());
    return m_volume;
}

float Voice::Pan() const {
    std::lock_guard lock(m_driver->Mutex());
    return m_pan;
}

int Voice::LoopCount() const {
    std::lock_guard lock(m_driver->Mutex());
    return m_loopCount;
}

size_t Voice::Frames() const {
    std::lock_guard lock(m_driver->Mutex());
    return m_pcm ? m_pcm->Frames() : 0;
}

// Called with the driver's lock held.
void Voice::MixInto(int32_t* acc, int frames, int outRate) {
    if (m_status != kPlaying || m_paused || !m_pcm) return;
    const Pcm& pcm = *m_pcm;
    const size_t total = pcm.Frames();
    const int ch = pcm.channels;
    // Source frames to move per output frame: a 22050 Hz sound on a 44100 Hz output moves 0.5, so
    // every second output frame falls halfway between two samples.
    const double step = static_cast<double>(pcm.rate) / outRate;
    float gl, gr;
    PanGains(m_pan, gl, gr);
    const float vol = std::clamp(m_volume, 0.0f, 1.0f);
    gl *= vol;
    gr *= vol;
    for (int i = 0; i < frames; ++i) {
        if (m_pos >= static_cast<double>(total)) {
            ++m_loopsDone;
            if (m_loopCount == 0 || m_loopsDone < m_loopCount) {
                // Subtracting the length keeps the fraction of a frame past the end, so loops do
                // not drift. A sound shorter than one step could still be past its end and
                // restarts at 0.
                m_pos -= static_cast<double>(total);
                if (m_pos >= static_cast<double>(total)) m_pos = 0.0;
            } else {
                m_status = kDone;
                return;
            }
        }
        size_t i0 = static_cast<size_t>(m_pos);
        double frac = m_pos - static_cast<double>(i0);
        // The last frame is blended with itself, which keeps the read inside the buffer.
        size_t i1 = i0 + 1 < total ? i0 + 1 : i0;
        float l0 = pcm.samples[i0 * ch], l1 = pcm.samples[i1 * ch];
        float r0 = ch > 1 ? pcm.samples[i0 * ch + 1] : l0;
        float r1 = ch > 1 ? pcm.samples[i1 * ch + 1] : l1;
        float l = static_cast<float>(l0 + (l1 - l0) * frac);
        float r = static_cast<float>(r0 + (r1 - r0) * frac);
        acc[2 * i] += static_cast<int32_t>(l * gl);
        acc[2 * i + 1] += static_cast<int32_t>(r * gr);
        m_pos += step;
    }
    // Reports the end in the same block that played the last frame, instead of one block later.
    // With a loop count of 1 and no loops done, 0 + 1 >= 1 ends it here.
    if (m_pos >= static_cast<double>(total) && m_loopCount != 0 && m_loopsDone + 1 >= m_loopCount)
        m_status = kDone;
}

// ---- Driver ----------------------------------------------------------------------

std::unique_ptr<Driver> Driver::Open(int rate, int bits, int channels) {
    if (bits != 16 || channels != 2 || rate <= 0) return nullptr;
    Backend backend = Effective();
    if (backend == Backend::None) return nullptr;
    if (backend == Backend::Headless) {
        std::unique_ptr<Driver> driver(new Driver(rate, 0));
        // Chosen by the environment: a headless run of the client, not a test.
        if (g_backend == Backend::Auto) driver->SetFollowClock(true);
        return driver;
    }

    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SetOpenError("audio init failed");
        return nullptr;
    }
    // SDL keeps this raw pointer for the callback, so the Driver has to stay at one address for as
    // long as the device is open.
    std::unique_ptr<Driver> driver(new Driver(rate, 0));
    SDL_AudioSpec want{}, have{};
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &Driver::Callback;
    want.userdata = driver.get();
    // The final 0 allows SDL no change of format, so it converts where the hardware differs and
    // Render can rely on the requested rate and 16-bit stereo.
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        // The SDL error text is copied before the subsystem is shut down.
        SetOpenError("no output device");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    driver->m_device = dev;
    // SDL opens devices paused; the callback starts only from here, after m_device is set.
    SDL_PauseAudioDevice(dev, 0);
    return driver;
}

std::string Driver::LastOpenError() {
    std::lock_guard lock(g_errorMutex);
    return g_openError;
}

Driver::~Driver() {
    if (m_device) {
        // Closing the device ends the callbacks before the voices and the lock are destroyed.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void Driver::Callback(void* self, uint8_t* stream, int len) {
    auto* driver = static_cast<Driver*>(self);
    // A stereo frame of 16-bit samples takes 4 bytes, so 4096 bytes are 1024 frames.
    driver->Render(reinterpret_cast<int16_t*>(stream), len / 4);
}

Voice* Driver::Allocate() {
    std::lock_guard lock(m_mutex);
    // Each Voice is allocated on its own, so the returned pointer stays valid when the vector
    // grows.
    m_voices.push_back(std::unique_ptr<Voice>(new Voice(this)));
    return m_voices.back().get();
}

void Driver::Release(Voice* voice) {
    // Taking the lock keeps the Voice from being destroyed while Render mixes it. A pointer that
    // is not in the list is ignored.
    std::lock_guard lock(m_mutex);
    auto it = std::find_if(m_voices.begin(), m_voices.end(),
                           [voice](const std::unique_ptr<Voice>& v) { return v.get() == voice; });
    if (it != m_voices.end()) m_voices.erase(it);
}

size_t Driver::VoiceCount() const {
    std::lock_guard lock(m_mutex);
    return m_voices.size();
}

void Driver::Render(int16_t* out, int frames) {
    if (frames <= 0) return;
    // Voices are summed in 32 bits and clamped only at the end, so loud sounds together clip
    // instead of wrapping round.
    std::vector<int32_t> acc(static_cast<size_t>(frames) * 2, 0);
    {
        std::lock_guard lock(m_mutex);
        for (auto& v : m_voices) v->MixInto(acc.data(), frames, m_rate);
    }
    for (size_t i = 0; i < acc.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(acc[i], -32768, 32767));
}

namespace {
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void Driver::SetFollowClock(bool follow) {
    std::lock_guard lock(m_mutex);
    // With an open device the request is refused, because the callback already advances the voices
    // and they would run too fast.
    m_followClock = follow && m_device == 0;
    m_lastMs = NowMs();
}

void Driver::FollowClock() {
    // GetStatus already holds this lock when it calls here, and Render takes it once more, so the
    // mutex has to be a recursive one.
    std::lock_guard lock(m_mutex);
    if (!m_followClock) return;
    int64_t now = NowMs();
    int64_t frames = (now - m_lastMs) * m_rate / 1000;
    // m_lastMs is left alone when less than one frame has passed, so frequent queries still add
    // up. At 44100 Hz, 20 ms make 882 frames.
    if (frames <= 0) return;
    m_lastMs = now;
    std::vector<int16_t> scratch(2048);
    // After a long gap at most ten seconds are mixed, in blocks of 1024 frames that fit the
    // scratch buffer; the output is thrown away.
    for (int64_t left = std::min<int64_t>(frames, int64_t(m_rate) * 10); left > 0; left -= 1024)
        Render(scratch.data(), static_cast<int>(std::min<int64_t>(left, 1024)));
}

std::vector<int16_t> Driver::RenderHeadless(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(std::max(frames, 0)) * 2);
    Render(out.data(), frames);
    m_captured.insert(m_captured.end(), out.begin(), out.end());
    return out;
}

// ---- File helpers ------------------------------------------------------------------

int64_t FileSize(std::string_view path) {
    plat::fs::File f;
    if (!f.Open(path, plat::fs::Mode::ReadBin)) return -1;
    return f.Size();
}

// Returns a malloc block that the caller frees with MemFree, or null if the file cannot be opened
// or read in full. With sizePrefix the data follows a 4-byte count in the machine's byte order;
// sizeOut does not include those 4 bytes.
void* FileRead(std::string_view path, bool sizePrefix, size_t* sizeOut) {
    plat::fs::File f;
    if (!f.Open(path, plat::fs::Mode::ReadBin)) return nullptr;
    int64_t size = f.Size();
    if (size < 0 || size > 0x7FFFFFFF) return nullptr;
    size_t n = static_cast<size_t>(size);
    size_t head = sizePrefix ? 4 : 0;
    // An empty file without a prefix still gets one byte, because malloc(0) may return null and
    // would look like a failure.
    auto* block = static_cast<uint8_t*>(std::malloc(n + head ? n + head : 1));
    if (!block) return nullptr;
    if (sizePrefix) {
        uint32_t count = static_cast<uint32_t>(n);
        std::memcpy(block, &count, 4);
    }
    size_t got = 0;
    while (got < n) {
        int r = f.Read(block + head + got, n - got);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    if (got != n) {
        std::free(block);
        return nullptr;
    }
    if (sizeOut) *sizeOut = n;
    return block;
}

void MemFree(void* block) { std::free(block); }

}  // namespace plat::audio
