/*
 * Plays WAV and MP3 data through drivers opened at 44100 Hz, 16-bit stereo. CDirectSound opens its
 * own driver and puts one music file at a time on a single voice. CSoundManager opens another,
 * parses a file into a CWaveFile and hands it to a CSound, which rebuilds a WAV image and gives it
 * to a voice on each Play. Sounds hold a plain pointer to the manager's driver and release their
 * voices through it, so they must be destroyed before that driver is closed or reopened.
 */
#include "media/sound/CDirectSound.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/ByteReader.h"
#include "platform/Audio.h"
#include "platform/FileSystem.h"

namespace {

WaveFormatEx PcmFormat(int channels, int rate, int bits) {
    WaveFormatEx f{};
    f.wFormatTag = 1;
    f.nChannels = static_cast<uint16_t>(channels);
    f.nSamplesPerSec = static_cast<uint32_t>(rate);
    f.wBitsPerSample = static_cast<uint16_t>(bits);
    f.nBlockAlign = static_cast<uint16_t>(channels * bits / 8);
    f.nAvgBytesPerSec = f.nSamplesPerSec * f.nBlockAlign;
    return f;
}

std::vector<uint8_t> ReadFile(const std::string& file) {
    std::vector<uint8_t> out;
    plat::fs::File f;
    if (!f.Open(std::string_view(file), plat::fs::Mode::ReadBin)) return out;
    uint8_t buf[65536];
    for (int n; (n = f.Read(buf, sizeof buf)) > 0;) out.insert(out.end(), buf, buf + n);
    return out;
}

void DirectSoundPut32(std::vector<uint8_t>& v, size_t at, uint32_t x) { std::memcpy(v.data() + at, &x, 4); }

}  // namespace

float LevelFromHundredthsDb(int32_t volume) {
    volume = std::clamp(volume, -10000, 0);
    if (volume <= -10000) return 0.0f;
    return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

// ---- CDirectSound ------------------------------------------------------------------

CDirectSound::CDirectSound() = default;

CDirectSound::~CDirectSound() { Release(); }

int CDirectSound::Init(void*) {
    m_pDirectSound = plat::audio::Driver::Open(44100, 16, 2);
    if (!m_pDirectSound) return 0;
    m_PrimaryFormat = PcmFormat(2, 44100, 16);
    return 1;
}

int32_t CDirectSound::GraphVolume(float factor) {
    // A factor of 1 gives 0, 0.5 gives -2500 and 0 gives -5000. The range ends there, so factor 0
    // leaves LevelFromHundredthsDb as about 0.003, very quiet but not zero.
    return std::clamp(static_cast<int32_t>((factor - 1.0f) * 5000.0f), -5000, 0);
}

void CDirectSound::PlayMusic(const std::string& file, void*) {
    // Asking for the current file again does nothing, also while it is paused, because only Stop
    // clears m_strFile.
    if (!m_strFile.empty() && file == m_strFile) return;
    // Stopping comes before m_FileData is replaced, since the voice was given a pointer into that
    // memory.
    Stop();
    if (!m_pDirectSound) return;
    m_FileData = ReadFile(file);
    if (!m_pGraph) m_pGraph = m_pDirectSound->Allocate();
    m_pGraph->Init();
    // MP3 is tried first and WAV second. If both refuse the data, the state stays stopped and
    // m_strFile empty, so the same name is tried afresh on the next call.
    if (!m_pGraph->SetMp3(m_FileData.data(), m_FileData.size()) &&
        !m_pGraph->SetWav(m_FileData.data(), m_FileData.size()))
        return;
    m_pGraph->Start();
    m_nState = kPlaying;
    SetVolume(m_fVolume);
    m_strFile = file;
}

void CDirectSound::Stop() {
    if (m_pGraph) m_pGraph->Stop();
    m_nState = kStopped;
    m_strFile.clear();
}

void CDirectSound::Pause() {
    if (m_pGraph) m_pGraph->SetPaused(true);
    m_nState = kPaused;
}

void CDirectSound::Resume() {
    if (m_pGraph) m_pGraph->SetPaused(false);
    m_nState = kPlaying;
}

void CDirectSound::SetVolume(float factor) {
    m_fVolume = std::clamp(factor, 0.0f, 1.0f);
    if (m_pGraph) m_pGraph->SetVolumePan(LevelFromHundredthsDb(GraphVolume(m_fVolume)), 0.5f);
}

void CDirectSound::Release() {
    // The voice goes back to the driver that allocated it, so this must come before the reset.
    if (m_pDirectSound && m_pGraph) m_pDirectSound->Release(m_pGraph);
    m_pGraph = nullptr;
    m_pDirectSound.reset();
}

// ---- CWaveFile ---------------------------------------------------------------------

bool CWaveFile::Open(const std::string& file) {
    std::vector<uint8_t> image = ReadFile(file);
    return !image.empty() && OpenFromMemory(image);
}

bool CWaveFile::OpenFromMemory(const std::vector<uint8_t>& image) {
    vd::ByteReader r(image);
    if (r.U32() != 0x46464952u) return false;
    r.U32();
    if (r.U32() != 0x45564157u || r.Failed()) return false;
    bool haveFormat = false, haveData = false;
    // Chunks may come in either order and unknown ones are skipped, until one format and one data
    // chunk are found. Eight bytes are the id and length that each chunk starts with.
    while (r.Remaining() >= 8 && !(haveFormat && haveData)) {
        uint32_t id = r.U32();
        uint32_t len = r.U32();
        // A length running past the end is cut to what is left, so a truncated data chunk still
        // loads with the bytes present.
        size_t avail = std::min<size_t>(len, r.Remaining());
        if (id == 0x20746d66u) {
            if (avail < 16) return false;
            std::memset(&m_Format, 0, sizeof m_Format);
            std::memcpy(&m_Format, r.Cursor(), std::min(avail, sizeof m_Format));
            if (avail < sizeof m_Format) m_Format.cbSize = 0;
            haveFormat = true;
        } else if (id == 0x61746164u) {
            m_Data.assign(r.Cursor(), r.Cursor() + avail);
            haveData = true;
        }
        // RIFF pads odd chunks to an even length: a 5-byte chunk moves the cursor 6 bytes, unless
        // no pad byte remains.
        r.ReadBytes(avail + ((len & 1) && avail < r.Remaining() ? 1 : 0));
    }
    if (!haveFormat || !haveData) return false;
    m_Image = image;
    m_nPos = 0;
    return true;
}

size_t CWaveFile::Read(uint8_t* out, size_t size) {
    size_t n = std::min(size, m_Data.size() - m_nPos);
    if (n) std::memcpy(out, m_Data.data() + m_nPos, n);
    m_nPos += n;
    return n;
}

// Create touches no file: it stores path and format, Write appends in memory, and Close builds and
// saves the whole file.
bool CWaveFile::Create(const std::string& file, const WaveFormatEx& format) {
    m_strWritePath = file;
    m_Format = format;
    m_Data.clear();
    m_bWriting = true;
    return true;
}

bool CWaveFile::Write(const uint8_t* data, size_t size) {
    if (!m_bWriting) return false;
    m_Data.insert(m_Data.end(), data, data + size);
    return true;
}

bool CWaveFile::Close() {
    if (!m_bWriting) return true;
    m_bWriting = false;
    // RIFF header, "WAVE", "fmt " (18 bytes), "fact" (sample count), "data".
    std::vector<uint8_t> out(12 + 8 + sizeof m_Format + 8 + 4 + 8);
    std::memcpy(out.data(), "RIFF", 4);
    std::memcpy(out.data() + 8, "WAVE", 4);
    std::memcpy(out.data() + 12, "fmt ", 4);
    DirectSoundPut32(out, 16, sizeof m_Format);
    std::memcpy(out.data() + 20, &m_Format, sizeof m_Format);
    // With the 18-byte format this is 38, so the fact count lands at 46, the data length at 54 and
    // the samples at 58, the size given to the vector above.
    size_t at = 20 + sizeof m_Format;
    std::memcpy(out.data() + at, "fact", 4);
    DirectSoundPut32(out, at + 4, 4);
    uint32_t samples = m_Format.nBlockAlign ? static_cast<uint32_t>(m_Data.size() / m_Format.nBlockAlign) : 0;
    DirectSoundPut32(out, at + 8, samples);
    std::memcpy(out.data() + at + 12, "data", 4);
    DirectSoundPut32(out, at + 16, static_cast<uint32_t>(m_Data.size()));
    out.insert(out.end(), m_Data.begin(), m_Data.end());
    // The pad byte counts in the RIFF size, which is why that field is written last, but not in
    // the data length: 5 data bytes make a 64-byte file with 56 and 5 in those fields.
    if (m_Data.size() & 1) out.push_back(0);
    DirectSoundPut32(out, 4, static_cast<uint32_t>(out.size() - 8));
    plat::fs::File f;
    if (!f.Open(std::string_view(m_strWritePath), plat::fs::Mode::TruncateBin)) return false;
    return f.Write(out.data(), out.size()) == static_cast<int>(out.size());
}

// ---- CSound ------------------------------------------------------------------------

CSound::CSound(plat::audio::Driver* driver, std::unique_ptr<CWaveFile> wave, int copies)
    : m_pDriver(driver), m_pWaveFile(std::move(wave)) {
    m_nBufferSize = m_pWaveFile ? m_pWaveFile->DataSize() : 0;
    // Our voices take whole WAV images: rebuild one holding the data read.
    if (m_pWaveFile) {
        CWaveFile image;
        std::vector<uint8_t> data(m_nBufferSize);
        m_pWaveFile->ResetFile();
        m_pWaveFile->Read(data.data(), data.size());
        const WaveFormatEx& f = m_pWaveFile->Format();
        // A plain 44-byte header: 12 bytes of RIFF, 8 plus 16 of format and 8 of data. Only the
        // first 16 bytes of the format are copied, so cbSize is left out and the chunk length is
        // 16.
        m_Image.resize(44);
        std::memcpy(m_Image.data(), "RIFF", 4);
        std::memcpy(m_Image.data() + 8, "WAVEfmt ", 8);
        DirectSoundPut32(m_Image, 16, 16);
        std::memcpy(m_Image.data() + 20, &f, 16);
        std::memcpy(m_Image.data() + 36, "data", 4);
        DirectSoundPut32(m_Image, 40, static_cast<uint32_t>(data.size()));
        m_Image.insert(m_Image.end(), data.begin(), data.end());
        DirectSoundPut32(m_Image, 4, static_cast<uint32_t>(m_Image.size() - 8));
    }
    // At least one voice is asked for even when the copy count is zero or less. With no driver the
    // list stays empty, and Play, Stop, Reset and SetVolume return false.
    for (int i = 0; i < std::max(1, copies) && m_pDriver; ++i) m_apBuffer.push_back(m_pDriver->Allocate());
}

CSound::~CSound() {
    if (m_pDriver)
        for (auto* v : m_apBuffer) m_pDriver->Release(v);
}

bool CSound::IsPlaying() const {
    return std::any_of(m_apBuffer.begin(), m_apBuffer.end(),
                       [](plat::audio::Voice* v) { return v->GetStatus() == plat::audio::kPlaying; });
}

bool CSound::Play(uint32_t, uint32_t flags) {
    if (m_apBuffer.empty()) return false;
    // A copy that is not playing, else the first one starts again.
    auto it = std::find_if(m_apBuffer.begin(), m_apBuffer.end(),
                           [](plat::audio::Voice* v) { return v->GetStatus() != plat::audio::kPlaying; });
    plat::audio::Voice* v = it != m_apBuffer.end() ? *it : m_apBuffer.front();
    v->Init();
    if (!v->SetWav(m_Image.data(), m_Image.size())) return false;
    v->SetVolumePan(LevelFromHundredthsDb(m_nVolume), 0.5f);
    if (flags & kPlayLooping) v->SetLoopCount(0);
    v->Start();
    return true;
}

bool CSound::Stop() {
    for (auto* v : m_apBuffer) v->Stop();
    return !m_apBuffer.empty();
}

bool CSound::Reset() {
    for (auto* v : m_apBuffer) v->Init();
    return !m_apBuffer.empty();
}

bool CSound::SetVolume(int32_t hundredthsDb) {
    m_nVolume = std::clamp(hundredthsDb, -10000, 0);
    for (auto* v : m_apBuffer) v->SetVolumePan(LevelFromHundredthsDb(m_nVolume), 0.5f);
    return !m_apBuffer.empty();
}

// ---- CStreamingSound ---------------------------------------------------------------

CStreamingSound::CStreamingSound(plat::audio::Driver* driver, std::unique_ptr<CWaveFile> wave, int notifyCount,
                                 size_t partSize)
    : CSound(driver, std::move(wave), 1),
      m_nNotifyCount(std::max(1, notifyCount)),
      m_nPartSize(std::max<size_t>(1, partSize)),
      m_Ring(static_cast<size_t>(m_nNotifyCount) * m_nPartSize) {
    // The whole ring is filled before play starts.
    if (m_pWaveFile) m_pWaveFile->ResetFile();
    // The base constructor read the wave to its end, hence the rewind above. Parts are filled in
    // order without looping, so a wave shorter than the ring is followed by silence.
    for (int i = 0; i < m_nNotifyCount; ++i) FillPart(static_cast<size_t>(i) * m_nPartSize, false);
    m_nWritePos = 0;
}

void CStreamingSound::FillPart(size_t offset, bool looping) {
    const uint8_t silence = m_pWaveFile && m_pWaveFile->Format().wBitsPerSample == 8 ? 128 : 0;
    uint8_t* part = m_Ring.data() + offset;
    size_t filled = 0;
    if (!m_bFillNextWithSilence && m_pWaveFile) {
        filled = m_pWaveFile->Read(part, m_nPartSize);
        // A wave shorter than a part is repeated: 300 bytes fill a part of 1000 as 300, 300, 300
        // and 100. The size test keeps an empty wave from looping forever.
        while (filled < m_nPartSize && looping && m_pWaveFile->DataSize() > 0) {
            m_pWaveFile->ResetFile();
            filled += m_pWaveFile->Read(part + filled, m_nPartSize - filled);
        }
        if (filled < m_nPartSize) m_bFillNextWithSilence = true;
    }
    std::memset(part + filled, silence, m_nPartSize - filled);
}

void CStreamingSound::HandleNotification(bool looping) {
    if (m_bStopped) return;
    FillPart(m_nWritePos, looping);
    m_nWritePos = (m_nWritePos + m_nPartSize) % m_Ring.size();
    m_nPlayProgress += m_nPartSize;
    // Progress counts parts played, not parts read ahead. With 2500 bytes in parts of 1000 it
    // reaches 3000 on the third notification and the sound stops there; m_bStopped then makes
    // later notifications do nothing.
    if (!looping && m_pWaveFile && m_nPlayProgress >= m_pWaveFile->DataSize()) {
        Stop();
        m_bStopped = true;
    }
}

// ---- CSoundManager -----------------------------------------------------------------

int CSoundManager::Initialize(void*, uint32_t, int channels, int samplesPerSec, int bits) {
    m_pDirectSound.reset();
    m_pDirectSound = plat::audio::Driver::Open(44100, 16, 2);
    if (!m_pDirectSound) return 0;
    // Only a record: the driver above is opened at 44100 Hz, 16 bits and two channels whatever the
    // caller asks for.
    m_PrimaryFormat = PcmFormat(channels, samplesPerSec, bits);
    return 1;
}

std::unique_ptr<CSound> CSoundManager::Create(const std::string& file, int copies) {
    if (!m_pDirectSound) return nullptr;
    auto wave = std::make_unique<CWaveFile>();
    if (!wave->Open(file)) return nullptr;
    return std::make_unique<CSound>(m_pDirectSound.get(), std::move(wave), copies);
}

std::unique_ptr<CStreamingSound> CSoundManager::CreateStreaming(const std::string& file, int notifyCount,
                                                                size_t partSize) {
    if (!m_pDirectSound || notifyCount < 1 || partSize < 1) return nullptr;
    auto wave = std::make_unique<CWaveFile>();
    if (!wave->Open(file)) return nullptr;
    return std::make_unique<CStreamingSound>(m_pDirectSound.get(), std::move(wave), notifyCount, partSize);
}
