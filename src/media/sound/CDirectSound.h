#pragma once
// A second sound back end in the shape of the DirectSound classes: a music player and a
// sound manager with buffered and streaming sounds over WAV data. The client never
// creates any of them; they run over the same digital driver as the sound player.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::audio {
class Driver;
class Voice;
}  // namespace plat::audio

#pragma pack(push, 1)
struct WaveFormatEx {
    uint16_t wFormatTag;
    uint16_t nChannels;
    uint32_t nSamplesPerSec;
    uint32_t nAvgBytesPerSec;
    uint16_t nBlockAlign;
    uint16_t wBitsPerSample;
    uint16_t cbSize;
};
#pragma pack(pop)
static_assert(sizeof(WaveFormatEx) == 18);

// Hundredths of a decibel (-10000..0) as a linear level 0..1.
float LevelFromHundredthsDb(int32_t volume);

class CDirectSound {
public:
    static constexpr uint32_t kGraphNotifyMessage = 0x0413;
    enum State { kStopped = 0, kPlaying = 1, kPaused = 2 };

    CDirectSound();
    virtual ~CDirectSound();

    int Init(void* window);
    void PlayMusic(const std::string& file, void* window);
    void Stop();
    void Pause();
    void Resume();
    void SetVolume(float factor);
    void Release();

    // The graph volume of a volume factor, in hundredths of a decibel.
    static int32_t GraphVolume(float factor);

    std::unique_ptr<plat::audio::Driver> m_pDirectSound;
    WaveFormatEx m_PrimaryFormat{};
    plat::audio::Voice* m_pGraph = nullptr;  // stands for the filter graph playing the file
    std::vector<uint8_t> m_FileData;
    int32_t m_nState = kStopped;
    float m_fVolume = 1.0f;
    std::string m_strFile;
};

// Reads a RIFF "WAVE" file (its "fmt " chunk and the place of its "data" chunk), or
// writes one with "fmt ", "fact" and "data" chunks.
class CWaveFile {
public:
    bool Open(const std::string& file);
    bool OpenFromMemory(const std::vector<uint8_t>& image);
    // Reads up to size bytes of the data chunk; the count read.
    size_t Read(uint8_t* out, size_t size);
    void ResetFile() { m_nPos = 0; }
    size_t DataSize() const { return m_Data.size(); }
    const WaveFormatEx& Format() const { return m_Format; }

    bool Create(const std::string& file, const WaveFormatEx& format);
    bool Write(const uint8_t* data, size_t size);
    bool Close();

private:
    WaveFormatEx m_Format{};
    std::vector<uint8_t> m_Image;  // the whole file, for the data play back
    std::vector<uint8_t> m_Data;
    size_t m_nPos = 0;
    std::string m_strWritePath;
    bool m_bWriting = false;
};

class CSound {
public:
    static constexpr uint32_t kPlayLooping = 1;

    CSound(plat::audio::Driver* driver, std::unique_ptr<CWaveFile> wave, int copies);
    virtual ~CSound();
    bool Play(uint32_t priority, uint32_t flags);
    bool Stop();
    bool Reset();
    bool SetVolume(int32_t hundredthsDb);
    bool IsPlaying() const;

    plat::audio::Driver* m_pDriver;
    std::vector<plat::audio::Voice*> m_apBuffer;
    std::unique_ptr<CWaveFile> m_pWaveFile;
    std::vector<uint8_t> m_Image;
    size_t m_nBufferSize = 0;
    int32_t m_nVolume = 0;
};

class CStreamingSound : public CSound {
public:
    CStreamingSound(plat::audio::Driver* driver, std::unique_ptr<CWaveFile> wave, int notifyCount,
                    size_t partSize);
    // The part that just finished playing is filled with the next data.
    void HandleNotification(bool looping);
    const std::vector<uint8_t>& Buffer() const { return m_Ring; }

    int m_nNotifyCount;
    size_t m_nPartSize;
    std::vector<uint8_t> m_Ring;
    size_t m_nWritePos = 0;
    size_t m_nPlayProgress = 0;
    bool m_bFillNextWithSilence = false;
    bool m_bStopped = false;

private:
    void FillPart(size_t offset, bool looping);
};

class CSoundManager {
public:
    int Initialize(void* window, uint32_t cooperativeLevel, int channels, int samplesPerSec, int bits);
    std::unique_ptr<CSound> Create(const std::string& file, int copies);
    std::unique_ptr<CStreamingSound> CreateStreaming(const std::string& file, int notifyCount, size_t partSize);

    std::unique_ptr<plat::audio::Driver> m_pDirectSound;
    WaveFormatEx m_PrimaryFormat{};
};
