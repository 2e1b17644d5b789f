/*
 * Turns text-editing input from SDL or injected by tests into window messages, and keeps the data
 * those messages refer to until the receiver asks for it. Input flows through two internal routes,
 * one for an open composition and one for committed text. Each updates a single mutex-guarded
 * state first and posts to the focused window after releasing the lock, so a handler can query the
 * state at once. Committed texts are queued under numbers carried in lParam, which lets a late
 * handler fetch its own text. Posted end messages are counted as well, and the count relies on
 * each one received being reported back through EndCompositionReceived.
 */
#include "platform/Ime.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <mutex>

#include "platform/CodePage.h"
#include "platform/WinCodes.h"

namespace plat::ime {
namespace {

// Guarded as a whole by mutex, which is not recursive: code holding it must not call another
// function here that locks.
struct State {
    std::mutex mutex;
    uint32_t layout = kLayoutKorean;
    bool composing = false;
    std::u16string composition;
    // One attribute per UTF-16 unit of composition; Editing and Commit change the two together to
    // keep their lengths equal.
    std::vector<uint8_t> attrs;
    // Results by number, oldest first, a few at most: their messages may be passed over.
    struct Numbered {
        // From 1 to kMaxResultNumber; 0 is left free to mean a message without a number.
        uint32_t number;
        std::u16string text;
    };
    std::deque<Numbered> results;
    uint32_t lastNumber = 0;
    // Raw bytes that may be malformed when injected directly, so GetCandidates checks them before
    // reading.
    std::vector<uint8_t> candidates;
    bool open = true;
    uint32_t conversion = kConversionNative;
    win::Rect anchor;
    int cancels = 0;
    // Ends posted but not yet received, and whether a composition began while one was waiting.
    int endsInFlight = 0;
    // Means something only while endsInFlight is above 0.
    bool newSinceEnd = false;
};

State& S() {
    // Allocated once and never deleted, so the state stays usable even while other static objects
    // are destroyed at exit.
    static State* s = new State;
    return *s;
}

bool SdlActive() { return !win::IsHeadless() && SDL_WasInit(SDL_INIT_VIDEO); }

win::Wnd Target() {
    win::Wnd f = win::Focus();
    return f ? f : win::MainWindow();
}

// The low 10 bits of a language identifier are its primary language: 0x04120412 gives 0x12, and
// both 0x08040804 and 0x04040404 give 0x04.
uint16_t PrimaryLanguage(uint32_t hkl) { return static_cast<uint16_t>(hkl & 0x3FF); }

constexpr uint16_t kLangChinese = 0x04, kLangJapanese = 0x11, kLangKorean = 0x12;

constexpr uint32_t kResultNumberShift = 16;
// Fifteen bits, so a number shifted by 16 ends at bit 30 and never reaches the sign bit of a
// 32-bit lParam.
constexpr uint32_t kMaxResultNumber = 0x7FFF;
constexpr size_t kHeldResults = 32;

// One composition update, whatever its source.
void Editing(std::u16string text, std::vector<uint8_t> attrs) {
    State& s = S();
    bool start = false, end = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (text.empty()) {
            // An empty editing text closes an open composition; outside one it means nothing.
            end = s.composing;
            // Counted under the lock and before the post, so the end cannot be received while the
            // counter still misses it.
            if (end) ++s.endsInFlight;
            s.composing = false;
            s.composition.clear();
            s.attrs.clear();
        } else {
            start = !s.composing;
            // Judged only when a composition starts; later updates of the same composition leave
            // the flag as it was.
            if (start) s.newSinceEnd = s.endsInFlight > 0;
            s.composing = true;
            // Pads a short attribute list with plain input and cuts a long one, since callers may
            // pass any length.
            attrs.resize(text.size(), kAttrInput);
            s.composition = std::move(text);
            s.attrs = std::move(attrs);
        }
    }
    const win::Wnd wnd = Target();
    if (end) {
        win::Post(wnd, WM_IME_ENDCOMPOSITION, 0, 0);
        return;
    }
    if (start) win::Post(wnd, WM_IME_STARTCOMPOSITION, 0, 0);
    uintptr_t last = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        // The lock was released for the start message, so the composition may have been cleared
        // since; back() on an empty string would be undefined.
        if (s.composition.empty()) return;
        last = s.composition.back();
    }
    win::Post(wnd, WM_IME_COMPOSITION, last, static_cast<intptr_t>(kGcsCompStr | kGcsCompAttr));
}

// One committed text as the input method's result: 271 with the result flag, then 270.
void Commit(std::u16string text) {
    if (text.empty()) return;
    State& s = S();
    // Must be read before the text is moved into the queue below.
    const uintptr_t last = text.back();
    uint32_t number = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.composing = false;
        s.composition.clear();
        s.attrs.clear();
        // Runs 1, 2, up to 0x7FFF and then 1 again: 0x7FFF % 0x7FFF + 1 is 1, so 0 is never handed
        // out.
        s.lastNumber = s.lastNumber % kMaxResultNumber + 1;
        number = s.lastNumber;
        s.results.push_back({number, std::move(text)});
        // Beyond 32 held results the oldest is dropped, and TakeResult then gives an empty text
        // for its number.
        if (s.results.size() > kHeldResults) s.results.pop_front();
        ++s.endsInFlight;
    }
    const win::Wnd wnd = Target();
    // Result number 3 gives lParam 0x30800: the number in the upper half, the result flag below.
    win::Post(wnd, WM_IME_COMPOSITION, last, static_cast<intptr_t>(kGcsResultStr | (number << kResultNumberShift)));
    win::Post(wnd, WM_IME_ENDCOMPOSITION, 0, 0);
}

// The client code-page bytes of a text when each of its characters is one byte; "" otherwise.
std::string OneBytePerCharacter(const std::u16string& wide, std::string_view utf8) {
    const std::string client = win::InputTextToClient(utf8);
    // Equal lengths alone prove little, because a two-byte character and a lost one could balance
    // out; the loop checks each position.
    if (client.size() != wide.size()) return {};
    for (size_t i = 0; i < wide.size(); ++i) {
        const char16_t u = wide[i];
        // A surrogate pair is one character in two units, so it could match two client bytes by
        // length alone.
        if (u >= 0xD800 && u <= 0xDFFF) return {};
        // The converter's default character stands for a character the code page lacks.
        if (client[i] == '?' && u != u'?') return {};
    }
    return client;
}

}  // namespace

uint32_t LayoutOfCharset(int charset) {
    switch (charset) {
    case 134: return kLayoutChineseSimplified;
    case 136: return kLayoutChineseTraditional;
    case 222: return kLayoutThai;
    case 163: return kLayoutVietnamese;
    default: return kLayoutKorean;
    }
}

void SetEditionLayout(uint32_t hkl) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().layout = hkl;
}

uint32_t CurrentLayout() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().layout;
}

bool HasContext(win::Wnd wnd) { return wnd != 0 && win::IsWindow(wnd); }

bool IsImeLayout(uint32_t hkl) {
    const uint16_t p = PrimaryLanguage(hkl);
    return p == kLangChinese || p == kLangJapanese || p == kLangKorean;
}

uint32_t Property(uint32_t hkl) { return IsImeLayout(hkl) ? kPropertyUnicode : 0; }

bool OpenStatus() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().open;
}

uint32_t Conversion() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().conversion;
}

void SetAlphanumeric() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().conversion = 0;
}

std::u16string Composition() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().composition;
}

std::vector<uint8_t> CompositionAttr() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().attrs;
}

std::u16string Result() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.results.empty() ? std::u16string() : s.results.back().text;
}

std::u16string TakeResult(intptr_t lParam) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Undoes the shift made in Commit; the mask also discards any sign-extended bit above the
    // number.
    const uint32_t number = (static_cast<uint32_t>(lParam) >> kResultNumberShift) & kMaxResultNumber;
    // Copies without removing, so the same text can still be taken later by its number.
    if (number == 0) return s.results.empty() ? std::u16string() : s.results.back().text;
    for (size_t i = 0; i < s.results.size(); ++i) {
        if (s.results[i].number != number) continue;
        std::u16string text = std::move(s.results[i].text);
        // Erases the taken entry and everything before it. With 4, 5 and 6 held, taking 5 leaves
        // only 6, and a later request for 4 gets an empty text.
        s.results.erase(s.results.begin(), s.results.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        return text;
    }
    return {};
}

std::vector<uint8_t> CandidateList() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().candidates;
}

// Parses the list bytes into out. On false the items are empty, though the selection and page
// fields may already be filled from the header.
bool GetCandidates(Candidates& out) {
    const std::vector<uint8_t> list = CandidateList();
    out = Candidates{};
    // Six 32-bit header fields take 24 bytes.
    if (list.size() < 24) return false;
    uint32_t h[6];
    std::memcpy(h, list.data(), sizeof h);
    out.selection = h[3];
    out.pageStart = h[4];
    out.pageSize = h[5];
    const size_t count = h[2];
    // Dividing the space left avoids the overflow that 4 * count could have with a 32-bit size_t.
    if (count > (list.size() - 24) / 4) return false;
    for (size_t i = 0; i < count; ++i) {
        uint32_t off = 0;
        std::memcpy(&off, list.data() + 24 + 4 * i, 4);
        std::u16string item;
        // An offset past the end gives an empty item, and a text without a terminator stops at the
        // last whole unit.
        for (size_t p = off; p + 1 < list.size(); p += 2) {
            char16_t u = static_cast<char16_t>(list[p] | (list[p + 1] << 8));
            if (u == 0) break;
            item.push_back(u);
        }
        out.items.push_back(std::move(item));
    }
    return true;
}

// Leaves held results and the count of ends alone, because messages already queued still refer to
// them.
void Cancel() {
    State& s = S();
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.composing = false;
        s.composition.clear();
        s.attrs.clear();
        s.candidates.clear();
        ++s.cancels;
    }
    if (SdlActive()) SDL_ClearComposition();
}

// After a commit one end is in flight. If typing opens a composition before that end arrives,
// newSinceEnd is set and this returns true; had nothing new begun, it would return false.
bool EndCompositionReceived() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    // An end not posted by Editing or Commit must not drive the counter below zero.
    if (s.endsInFlight == 0) return false;
    const bool keep = s.newSinceEnd && s.composing;
    // With several ends waiting, the flag has to outlive the earlier ones, so it is cleared only
    // with the last.
    if (--s.endsInFlight == 0) s.newSinceEnd = false;
    return keep;
}

void SetCandidateAnchor(win::Rect caret) {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().anchor = caret;
    }
    if (!SdlActive()) return;
    // An empty caret rectangle is widened to at least 1 by 1 pixel for SDL.
    SDL_Rect r{caret.left, caret.top, std::max(caret.Width(), 1), std::max(caret.Height(), 1)};
    SDL_SetTextInputRect(&r);
}

win::Rect CandidateAnchor() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().anchor;
}

std::string ImeFileName(uint32_t) { return {}; }
void* LoadImeModule(std::string_view) { return nullptr; }
void* ModuleSymbol(void*, std::string_view) { return nullptr; }
void FreeImeModule(void*) {}
bool FileVersion(std::string_view, uint32_t& high, uint32_t& low) {
    // Zeroed even on failure, so a caller that ignores the return value reads no unset numbers.
    high = low = 0;
    return false;
}
std::string SystemDirectory() { return {}; }

std::u16string LanguageAbbrev(uint16_t langId) {
    struct Row {
        uint16_t primary;
        const char16_t* abbrev;
    };
    static constexpr Row kRows[] = {
        {0x01, u"ARA"}, {0x02, u"BGR"}, {0x04, u"CHS"}, {0x05, u"CSY"}, {0x06, u"DAN"}, {0x07, u"DEU"},
        {0x08, u"ELL"}, {0x09, u"ENU"}, {0x0A, u"ESP"}, {0x0B, u"FIN"}, {0x0C, u"FRA"}, {0x0D, u"HEB"},
        {0x0E, u"HUN"}, {0x10, u"ITA"}, {0x11, u"JPN"}, {0x12, u"KOR"}, {0x13, u"NLD"}, {0x14, u"NOR"},
        {0x15, u"PLK"}, {0x16, u"PTB"}, {0x18, u"ROM"}, {0x19, u"RUS"}, {0x1A, u"HRV"}, {0x1B, u"SKY"},
        {0x1D, u"SVE"}, {0x1E, u"THA"}, {0x1F, u"TRK"}, {0x21, u"IND"}, {0x22, u"UKR"}, {0x23, u"BEL"},
        {0x24, u"SLV"}, {0x25, u"ETI"}, {0x26, u"LVI"}, {0x27, u"LTH"}, {0x2A, u"VIT"}, {0x3E, u"MSL"},
    };
    // Drops the sublanguage, so 0x040C and 0x0C0C both find the row for 0x0C, "FRA".
    const uint16_t p = langId & 0x3FF;
    for (const Row& r : kRows)
        if (r.primary == p) return r.abbrev;
    return {};
}

void OnTextEditing(std::string_view utf8, int selStart, int selLength) {
    const std::u16string wide = text::ToWideString(text::kCpUtf8, utf8);
    // SDL counts the selection in characters; attributes go per UTF-16 unit.
    std::vector<uint8_t> attrs;
    attrs.reserve(wide.size());
    int ch = 0;
    for (size_t i = 0; i < wide.size(); ++i) {
        const bool selected = selLength > 0 && ch >= selStart && ch < selStart + selLength;
        attrs.push_back(selected ? kAttrTargetConverted : kAttrInput);
        const char16_t u = wide[i];
        // Advances after a low surrogate or a plain unit, not after a high one, so both halves of
        // a pair get the same attribute. For a pair followed by "a" with selection start 1 and
        // length 1, the attributes are 0, 0, 1.
        if (!(u >= 0xD800 && u <= 0xDBFF)) ++ch;
    }
    Editing(wide, std::move(attrs));
}

void OnTextInput(std::string_view utf8) {
    const std::u16string wide = text::ToWideString(text::kCpUtf8, utf8);
    if (wide.empty()) return;
    bool composing;
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        composing = S().composing;
    }
    // With a composition open, even plain ASCII goes through Commit, which closes the composition
    // and posts its end.
    if (!composing) {
        const std::string bytes = OneBytePerCharacter(wide, utf8);
        if (!bytes.empty()) {
            win::InjectText(bytes);
            return;
        }
    }
    Commit(wide);
}

void InjectComposition(std::u16string_view text, std::vector<uint8_t> attrs) {
    Editing(std::u16string(text), std::move(attrs));
}

void InjectResult(std::u16string_view text) { Commit(std::u16string(text)); }

// Posts nothing when no composition is open.
void InjectEndComposition() { Editing({}, {}); }

// Inverse of GetCandidates. For the items "A" and "BC" the texts start at 24 + 2 * 4 = 32 and at
// 36, and the total size is 42 bytes.
std::vector<uint8_t> BuildCandidateList(const Candidates& list) {
    const size_t count = list.items.size();
    size_t size = 24 + 4 * count;
    for (const auto& s : list.items) size += 2 * (s.size() + 1);
    std::vector<uint8_t> out(size, 0);
    auto put = [&](size_t at, uint32_t v) { std::memcpy(out.data() + at, &v, 4); };
    put(0, static_cast<uint32_t>(size));
    put(4, 1);  // style: read
    put(8, static_cast<uint32_t>(count));
    put(12, list.selection);
    put(16, list.pageStart);
    put(20, list.pageSize);
    size_t at = 24 + 4 * count;
    for (size_t i = 0; i < count; ++i) {
        put(24 + 4 * i, static_cast<uint32_t>(at));
        for (char16_t u : list.items[i]) {
            out[at++] = static_cast<uint8_t>(u & 0xFF);
            out[at++] = static_cast<uint8_t>(u >> 8);
        }
        // Skips the terminator, which is already zero from the vector's initial fill.
        at += 2;
    }
    return out;
}

void InjectCandidateBytes(std::vector<uint8_t> bytes) {
    {
        // The list is stored before the notification is posted, so its handler finds the new one.
        std::lock_guard<std::mutex> lock(S().mutex);
        S().candidates = std::move(bytes);
    }
    win::Post(Target(), WM_IME_NOTIFY, kImnOpenCandidate, 1);
}

void InjectCandidates(const Candidates& list) { InjectCandidateBytes(BuildCandidateList(list)); }

void InjectCloseCandidates() {
    {
        std::lock_guard<std::mutex> lock(S().mutex);
        S().candidates.clear();
    }
    win::Post(Target(), WM_IME_NOTIFY, kImnCloseCandidate, 1);
}

void InjectNotify(uint32_t command, intptr_t lParam) { win::Post(Target(), WM_IME_NOTIFY, command, lParam); }

void SetOpenStatusForTest(bool open) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().open = open;
}

void SetConversionForTest(uint32_t mode) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().conversion = mode;
}

int CancelCount() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().cancels;
}

// Does not withdraw messages already posted; an end still in the queue meets a zero counter and
// EndCompositionReceived returns false for it.
void ResetForTest() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.layout = kLayoutKorean;
    s.composing = false;
    s.composition.clear();
    s.attrs.clear();
    s.results.clear();
    s.lastNumber = 0;
    s.candidates.clear();
    s.open = true;
    s.conversion = kConversionNative;
    s.anchor = {};
    s.cancels = 0;
    s.endsInFlight = 0;
    s.newSinceEnd = false;
}

}  // namespace plat::ime
