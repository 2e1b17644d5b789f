#pragma once
// Sound output in place of the Miles library: a digital driver with allocated voices,
// each playing one whole in-memory WAV image or MP3 stream at its own volume and pan.
// Backends: an SDL2 audio device, or a headless mixer that renders into memory when a
// test asks for frames, so tests can read what was played and how loud.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <mutex>
#include <string_view>
#include <vector>

namespace plat::audio {

// Voice status values as the client compares them: 2 or 8 free or finished, 4 playing.
enum Status : int { kFree = 1, kDone = 2, kPlaying = 4, kStopped = 8 };

// Decoded sound: interleaved signed 16-bit samples.
struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;
    size_t Frames() const { return channels ? samples.size() / channels : 0; }
};

// A whole .wav file image: PCM 8/16-bit, IMA ADPCM or Microsoft ADPCM, mono or stereo.
bool DecodeWav(const void* data, size_t size, Pcm& out);
// A whole MP3 stream through libmpg123.
bool DecodeMp3(const void* data, size_t size, Pcm& out);

class Driver;

class Voice {
public:
    // Back to default settings: no sound, volume 1, centre pan, play once, status 2.
    void Init();
    bool SetWav(const void* fileImage, size_t size);
    bool SetMp3(const void* data, size_t size);
    void SetVolumePan(float volume01, float pan01);
    // 0 repeats until stopped; n plays n times.
    void SetLoopCount(int count);
    void Start();
    void Stop();
    // A paused voice keeps its place and its status and renders nothing.
    void SetPaused(bool paused);
    Status GetStatus() const;

    float Volume() const;
    float Pan() const;
    int LoopCount() const;
    size_t Frames() const;

private:
    friend class Driver;
    explicit Voice(Driver* driver) : m_driver(driver) {}
    void MixInto(int32_t* acc, int frames, int outRate);

    Driver* m_driver;
    std::shared_ptr<const Pcm> m_pcm;
    float m_volume = 1.0f;
    float m_pan = 0.5f;
    int m_loopCount = 1;
    int m_loopsDone = 0;
    double m_pos = 0.0;
    bool m_paused = false;
    Status m_status = kDone;
};

enum class Backend { Auto, Sdl, Headless, None };

// Chooses the backend for drivers opened later. Auto: headless when PLAT_BACKEND is
// "headless", otherwise SDL2 audio. None: no device opens (the client runs silently).
void SetBackend(Backend backend);
Backend GetBackend();

class Driver {
public:
    // Null when no output device opens.
    static std::unique_ptr<Driver> Open(int rate = 44100, int bits = 16, int channels = 2);
    // Why the last Open of an SDL device failed (empty when none did).
    static std::string LastOpenError();
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    Voice* Allocate();
    void Release(Voice* voice);
    size_t VoiceCount() const;
    int Rate() const { return m_rate; }
    bool IsHeadless() const { return m_device == 0; }

    // Mixes every playing voice into frames of interleaved stereo samples.
    void Render(int16_t* out, int frames);
    // Headless: renders frames, appends them to the capture and returns them.
    std::vector<int16_t> RenderHeadless(int frames);
    const std::vector<int16_t>& Captured() const { return m_captured; }
    void ClearCaptured() { m_captured.clear(); }

    std::recursive_mutex& Mutex() const { return m_mutex; }

    // Headless runs of the client (not tests): the voices follow the real clock, mixed
    // into nothing whenever a status is read, so sounds still come to an end.
    void SetFollowClock(bool follow);
    void FollowClock();

private:
    Driver(int rate, uint32_t device) : m_rate(rate), m_device(device) {}
    static void Callback(void* self, uint8_t* stream, int len);

    int m_rate;
    uint32_t m_device;
    mutable std::recursive_mutex m_mutex;
    std::vector<std::unique_ptr<Voice>> m_voices;
    std::vector<int16_t> m_captured;
    bool m_followClock = false;
    int64_t m_lastMs = 0;
};

// The Miles file helpers: size of a file (below 1 when missing or empty) and a whole
// read into a malloc'd block, either the bare bytes (prefix false) or a 32-bit byte
// count followed by the bytes (prefix true). Paths go through the file service.
int64_t FileSize(std::string_view path);
void* FileRead(std::string_view path, bool sizePrefix, size_t* sizeOut = nullptr);
void MemFree(void* block);

}  // namespace plat::audio
