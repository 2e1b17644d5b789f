/*
 * Turns facts about the CPU, display, system, memory, audio and processes into text lines and
 * saves them. WriteAll empties the report and runs the Report steps in the order their sections
 * will appear. WriteReport gathers nothing itself but renders what is held, so WriteAll has to
 * come first. m_Sections gives the order and m_Items the lines, joined by section name. The
 * account and the display query are shared by all reports and are set beforehand.
 */
#include "core/CSystemReport.h"

#include <mutex>

#include "core/SafeNamePart.h"
#include "core/SystemInfo.h"
#include "core/jFile.h"
#include "platform/Clock.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Format.h"
#include "platform/Window.h"

CSystemReport g_SystemReport;

namespace {

// Guards g_account, which SetAccount writes and WriteReport copies.
std::mutex g_accountLock;
std::string g_account;
bool (*g_displayDeviceExists)() = nullptr;

std::u16string U(const std::string& utf8) { return plat::text::ToWideString(plat::text::kCpUtf8, utf8); }

// The value is narrowed to int before formatting, so callers must pass one that fits.
std::u16string Number(const char16_t* format, long long v) {
    char16_t buf[64];
    plat::FormatW(buf, format, static_cast<int>(v));
    return buf;
}

// Lets Items return a reference even for a section without items.
const std::vector<std::pair<std::u16string, std::u16string>> kNoItems;

}  // namespace

const char16_t* AudioFormatText(uint32_t formats) {
    // The index is the bit number in the formats word.
    static constexpr const char16_t* kText[20] = {
        u" 11.025 kHz, mono, 8-bit", u" 11.025 kHz, stereo, 8-bit", u" 11.025 kHz, mono, 16-bit",
        u" 11.025 kHz, stereo, 16-bit", u" 22.05 kHz, mono, 8-bit", u" 22.05 kHz, stereo, 8-bit",
        u" 22.05 kHz, mono, 16-bit", u" 22.05 kHz, stereo, 16-bit", u" 44.1 kHz, mono, 8-bit",
        u" 44.1 kHz, stereo, 8-bit", u" 44.1 kHz, mono, 16-bit", u" 44.1 kHz, stereo, 16-bit",
        u" 48 kHz, mono, 8-bit", u" 48 kHz, stereo, 8-bit", u" 48 kHz, mono, 16-bit",
        u" 48 kHz, stereo, 16-bit", u" 96 kHz, mono, 8-bit", u" 96 kHz, stereo, 8-bit",
        u" 96 kHz, mono, 16-bit", u" 96 kHz, stereo, 16-bit"};
    if (formats == 0) return u"invalid format";
    // The word must equal one single bit: 0x4 gives entry 2, " 11.025 kHz, mono, 16-bit", while
    // 0x5 has two bits set and falls through to "Unknown".
    for (int b = 0; b < 20; ++b)
        if (formats == (1u << b)) return kText[b];
    return u"Unknown";
}

void CSystemReport::SetAccount(const char16_t* account) {
    std::lock_guard<std::mutex> lock(g_accountLock);
    // BuildFileName inserts the account unchanged, so it has to be made fit for a file name here.
    g_account = SafeAccountPart(account);
}

void CSystemReport::SetDisplayDeviceQuery(bool (*exists)()) { g_displayDeviceExists = exists; }

// A name already present is ignored, so a section keeps the place where it was first added.
void CSystemReport::AddSection(const std::u16string& name) {
    for (const auto& s : m_Sections)
        if (s == name) return;
    m_Sections.push_back(name);
}

void CSystemReport::AddItem(const std::u16string& section, const std::u16string& key, const std::u16string& value) {
    // Repeated keys are kept, which the process list relies on. The section is not added to
    // m_Sections here; without AddSection its items can be read through Items but do not appear in
    // Text.
    m_Items[section].emplace_back(key, value);
}

void CSystemReport::AddItem(const std::u16string& section, const std::u16string& key, int value) {
    AddItem(section, key, Number(u"%d", value));
}

void CSystemReport::Clear() {
    m_Sections.clear();
    m_Items.clear();
}

// The reference points into m_Items and must not be used after Clear.
const std::vector<std::pair<std::u16string, std::u16string>>& CSystemReport::Items(const std::u16string& section) const {
    auto it = m_Items.find(section);
    return it == m_Items.end() ? kNoItems : it->second;
}

void CSystemReport::WriteAll(uintptr_t) {
    // Without this a second run would append every item again, since only section names are
    // checked for duplicates.
    Clear();
    ReportCpu();
    ReportVga();
    ReportWindows();
    ReportMemory();
    ReportAudio();
    ReportDevices();
    ReportProcesses();
}

void CSystemReport::ReportCpu() {
    const std::u16string s = u"CPU";
    AddSection(s);
    // A file that cannot be read is parsed as empty text, so the section still gets its items.
    sysinfo::CpuFacts cpu = sysinfo::ParseCpuInfo(sysinfo::ReadProcFile("cpuinfo").value_or(std::string()));
    AddItem(s, u"CPU이름 :", U(cpu.name));
    // Only 1, 2 and 4 processors have a name; 8 processors at 3000 MHz give "Unknown 3000 MHz".
    const char16_t* cores = u"Unknown";
    switch (plat::win::ProcessorCount()) {
        case 1: cores = u"싱글 코어"; break;
        case 2: cores = u"듀얼 코어"; break;
        case 4: cores = u"쿼드 코어"; break;
        default: break;
    }
    AddItem(s, u"CPU코어 :", std::u16string(cores) + Number(u" %ld MHz", cpu.mhz));
    AddItem(s, u"CPU모델 :", U(cpu.identifier));
}

void CSystemReport::ReportVga() {
    // The test comes before AddSection, so without a display device the report has not even the
    // section's header.
    if (!g_displayDeviceExists || !g_displayDeviceExists()) return;
    const std::u16string s = u"VGA";
    AddSection(s);
    if (auto name = sysinfo::PrimaryDisplayName()) AddItem(s, u"그래픽카드 모델명 Model :", U(*name));
    // No portable query of the local video memory: the section ends before its memory item.
}

void CSystemReport::ReportWindows() {
    const std::u16string s = u"WINDOW";
    AddSection(s);
    AddItem(s, u"OS :", U(sysinfo::OsName()));
}

void CSystemReport::ReportMemory() {
    const std::u16string s = u"MEMORY";
    AddSection(s);
    sysinfo::MemoryFacts m = sysinfo::ParseMemInfo(sysinfo::ReadProcFile("meminfo").value_or(std::string()));
    auto bytes = [](uint32_t v) { return Number(u" %ld Byte", static_cast<int32_t>(v)); };
    // The doubled percent sign prints one: a load of 42 gives "  42%".
    AddItem(s, u"현제사용퍼센트 :", Number(u"  %ld%%", static_cast<int32_t>(m.load)));
    AddItem(s, u"총 메모리양 :", bytes(m.totalPhys));
    AddItem(s, u"현제 사용중인 메모리양 :", bytes(m.availPhys));
    AddItem(s, u"전체 가상메모리 :", bytes(m.totalVirtual));
    AddItem(s, u"현제 가상메모리 :", bytes(m.availVirtual));
}

void CSystemReport::ReportAudio() {
    const std::u16string s = u"AUDIO";
    AddSection(s);
    auto dev = sysinfo::AudioDevice0();
    if (!dev) {
        AddItem(s, u"사운드카드 :", u"Unknown");
        return;
    }
    AddItem(s, u"사운드카드 :", U(dev->name));
    AddItem(s, u"사운드 포맷 :", AudioFormatText(dev->formats));
}

void CSystemReport::ReportDevices() {
    // No device list on this system: the section keeps its header only.
    AddSection(u"DEVICE");
}

void CSystemReport::ReportProcesses() {
    const std::u16string s = u"PROCESSOR";
    AddSection(s);
    auto names = sysinfo::ProcessNames();
    // Without a process list the header stands alone, with no count line.
    if (!names) return;
    for (const std::string& n : *names) AddItem(s, u"프로세스명 :", U(n));
    AddItem(s, u"프로세스 갯수 :", static_cast<int>(names->size()));
}

std::u16string CSystemReport::BuildFileName(const std::string& account, int month, int day, int hour, int minute,
                                            int second) {
    char16_t name[260];
    std::u16string acc = plat::text::ToWideString(plat::text::kCpUtf8, account);
    // Account "abc" on 5 March at 14:07:09 gives
    // "CHINA_Performance_abc-0305_14hour_07min_09sec.dat".
    plat::FormatW(name, u"CHINA_Performance_%s-%02d%02d_%02dhour_%02dmin_%02dsec.dat", acc.c_str(), month, day, hour,
                  minute, second);
    return name;
}

std::u16string CSystemReport::Text() const {
    std::u16string out;
    auto line = [&](std::u16string l) {
        // The cut comes before the newline is added, so even a shortened line stays separate from
        // the next.
        if (l.size() > kLineChars) l.resize(kLineChars);
        out += l;
        out.push_back(u'\n');
    };
    for (const auto& section : m_Sections) {
        line(u"==============================[ " + section + u" ]================================");
        for (const auto& [key, value] : Items(section)) line(key + u" " + value);
    }
    return out;
}

void CSystemReport::WriteReport() {
    std::string account;
    {
        // The lock is held just for the copy, so SetAccount does not wait for the file work.
        std::lock_guard<std::mutex> lock(g_accountLock);
        account = g_account;
    }
    plat::clock::LocalTime t = plat::clock::NowLocal();
    m_szFileName = BuildFileName(account, t.month, t.day, t.hour, t.minute, t.second);
    // The name carries no year and is exact to the second only, so a file of that name may already
    // exist.
    plat::fs::Remove(m_szFileName);
    jFile f;
    if (!f.OpenReport(m_szFileName.c_str(), jFile::kWriteBinary, 0)) return;
    std::u16string text = Text();
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (char16_t c : text) {
        // Low byte first whatever the host's byte order: U+AC00 is written as 00 AC. No byte order
        // mark is added here.
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    // The text is empty when no section was added; Write is then skipped.
    if (!bytes.empty()) f.Write(bytes.data(), static_cast<int>(bytes.size()));
    f.Close();
}
