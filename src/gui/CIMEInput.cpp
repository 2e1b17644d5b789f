/*
 * Routes a window's input messages to the text buffer that is the current target: typed
 * characters, editing keys and input method results all end as calls on one CGUITextBuffer. The
 * unfinished composition, its reading and the candidate list are kept here, apart from that
 * buffer, and getters copy them out. A layout change must come before the rest is meaningful,
 * since language, code page and input method id steer how later messages are converted and which
 * reading path is taken. The insertion guard is global, so it is set again from the target's caret
 * before guarded insertions.
 */
#include "gui/CIMEInput.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <initializer_list>

#include "tables/NameCheck.h"
#include "core/TextUtil.h"
#include "gui/CGUITextBuffer.h"
#include "gui/CIMM.h"
#include "gui/MessageBox.h"
#include "gui/UILoaders.h"
#include "media/text/jFontManager.h"
#include "platform/CodePage.h"
#include "platform/Ime.h"
#include "platform/Registry.h"
#include "platform/WinCodes.h"
#include "tables/StringTbl.h"

// The loader is constructed first: the IME support's constructor uses it.
CIMM g_IMMLoader;
CIMEInput g_IMEInput;
// Bytes in the input code page; OnChar inserts them after a double quote typed into an empty box.
std::string g_strWhisperReply;

namespace {

using plat::win::Wnd;

constexpr uint16_t kLangChinese = 0x04, kLangJapanese = 0x11, kLangKorean = 0x12;
constexpr uint16_t kSubTraditional = 1, kSubSimplified = 2;
constexpr uint16_t kLangTraditionalChinese = 0x0404, kLangSimplifiedChinese = 0x0804;

// The low word of each layout is its language id, so 0xE0090404 belongs to 0x0404.
// DetectInputMethod gives up at once on other layouts.
constexpr uint32_t kLayoutChtPhonetic = 0xE0080404u;
constexpr uint32_t kLayoutChtChangJie = 0xE0090404u;
constexpr uint32_t kLayoutChsQuanPin = 0xE00E0804u;

// A language id holds the primary language in its low ten bits and the sublanguage above them:
// 0x0804 splits into primary 4 and sublanguage 2.
uint16_t Primary(uint16_t lang) { return lang & 0x3FF; }
uint16_t Sub(uint16_t lang) { return lang >> 10; }

// Both ends belong to the range, so a single id is written twice.
struct IdRange {
    int lo, hi;
};
bool InRanges(int id, std::initializer_list<IdRange> ranges) {
    for (const IdRange& r : ranges)
        if (id >= r.lo && id <= r.hi) return true;
    return false;
}
// Amount and count boxes that take digits only.
bool IsDigitsOnlyBox(int id) {
    // The ranges begin one past 70694 and 70774: those two are the name boxes, which are guarded
    // but accept letters.
    return InRanges(id, {{15106, 15106}, {70695, 70698}, {70722, 70722}, {70775, 70778}});
}
// Boxes whose typing stops at the guard limit: the digit boxes and the two name boxes.
bool IsGuardedBox(int id) { return InRanges(id, {{15106, 15106}, {70694, 70698}, {70722, 70722}, {70774, 70778}}); }
bool IsNameBox(int id) { return id == 70694 || id == 70774; }
// Boxes that silently pass on anything but a digit.
bool IsQuietDigitBox(int id) { return id == 24011 || id == 33002; }

bool IsDigit(uintptr_t c) { return c >= '0' && c <= '9'; }

void ShowDigitsOnlyNotice() {
    ShowMessageBox(GetStringText(CIMEInput::kDigitsOnlyMessage), 31102, 1, 0, 0, 0, 0, 0.0f, 0.0f, -1);
}

// Sets the flag as well as clearing it: with a limit of 8, a caret at 8 raises the guard and a
// caret at 7 lowers it, whatever an earlier key left behind.
void SetGuardAtLimit(const CGUITextBuffer& target) { g_bInsertGuard = target.m_nCaret == g_nInsertGuardLimit; }

// Folds ASCII letters only, so the result does not depend on the run time's locale. Other bytes
// must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}
// The input method's file name without its folder.
std::string_view BaseName(std::string_view path) {
    // Either slash ends the folder part, and a path without one comes back whole. The result is a
    // view into the caller's string and must not outlive it.
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// The window's own value serves as the context number for the reading functions and the lock
// calls.
uintptr_t ContextOf(Wnd wnd) { return static_cast<uintptr_t>(wnd); }

// The input method's candidate list, every field and offset checked against the bytes held.
struct CandidateView {
    // Points into the caller's vector, so a view must not outlive or survive a change of that
    // list. Null means the header was refused, which is what Open tests.
    const uint8_t* data = nullptr;
    size_t size = 0;  // bytes that belong to the list
    uint32_t count = 0, selection = 0, pageStart = 0, pageSize = 0;

    // Six 32-bit fields; the table of candidate offsets starts right after them.
    static constexpr size_t kHeader = 24;

    explicit CandidateView(const std::vector<uint8_t>& list) {
        // A short list leaves the view closed with every number at zero, so callers need no
        // separate error path.
        if (list.size() < kHeader) return;
        uint32_t h[6];
        // Copied rather than cast, because the bytes of the vector carry no promise of alignment
        // for 32-bit reads.
        std::memcpy(h, list.data(), sizeof h);
        // The list's own size may not claim more than was returned.
        size = std::min<size_t>(h[0], list.size());
        if (size < kHeader) {
            size = 0;
            return;
        }
        data = list.data();
        // Each candidate needs a 4-byte offset behind the header, so a 40-byte list has room for
        // (40 - 24) / 4 = 4 and a claimed count of 9 becomes 4. Without this cap Item could read
        // offsets past the end.
        count = static_cast<uint32_t>(std::min<size_t>(h[2], (size - kHeader) / 4));
        // Selection and page numbers are taken as the list gives them, without comparing them to
        // the count.
        selection = h[3];
        pageStart = h[4];
        pageSize = h[5];
    }
    bool Open() const { return data != nullptr; }
    // Candidate i's text, up to its NUL; false when its offset or its end lies outside.
    bool Item(uint32_t i, std::u16string& out) const {
        out.clear();
        if (!Open() || i >= count) return false;
        uint32_t off = 0;
        std::memcpy(&off, data + kHeader + 4 * static_cast<size_t>(i), 4);
        // Offsets count from the start of the list, so one below 24 would point into the header.
        if (off < kHeader || off >= size) return false;
        // Both bytes of a unit must lie inside the list. The unit is built byte by byte, low byte
        // first, so an odd offset works too.
        for (size_t p = off; p + 1 < size; p += 2) {
            const char16_t u = static_cast<char16_t>(data[p] | (data[p + 1] << 8));
            if (u == 0) return true;
            out.push_back(u);
        }
        // Text gathered so far is dropped, so a failed call never hands out a partial candidate.
        out.clear();
        return false;  // no terminator inside the list
    }
};

}  // namespace

// Works in two steps, from language to Windows character set and from that to code page. Japanese
// 0x0411 has primary language 0x11, which gives character set 128 and then page 932. A language
// not listed keeps character set 0 and ends at 1252.
uint16_t CodePageOfLanguage(uint16_t language) {
    int charset = 0;
    switch (Primary(language)) {
    case 1: charset = 178; break;
    case 2:
    case 25:
    case 34:
    case 35: charset = 204; break;
    case kLangChinese:
        // Chinese needs the sublanguage: 0x0404 leads to page 950 and 0x0804 to 936, while other
        // sublanguages fall through to 1252.
        charset = Sub(language) == kSubTraditional ? 136 : Sub(language) == kSubSimplified ? 134 : 0;
        break;
    case 5:
    case 14:
    case 21:
    case 24:
    case 26:
    case 27:
    case 36:
    case 47: charset = 238; break;
    case 8: charset = 161; break;
    case 13: charset = 177; break;
    case kLangJapanese: charset = 128; break;
    case kLangKorean: charset = 129; break;
    case 30: charset = 222; break;
    case 31: charset = 162; break;
    case 37:
    case 38:
    case 39: charset = 186; break;
    case 42: charset = 163; break;
    default: break;
    }
    switch (charset) {
    case 178: return 1256;
    case 204: return 1251;
    case 136: return 950;
    case 134: return 936;
    case 238: return 1250;
    case 161: return 1253;
    case 177: return 1255;
    case 128: return 932;
    case 129: return 949;
    case 222: return 874;
    case 162: return 1254;
    case 186: return 1257;
    case 163: return 1258;
    default: return 1252;
    }
}

CIMEInput::CIMEInput() { Initialize(); }

// The loaded module is owned here, and the two reading functions point into it, so they die with
// it.
CIMEInput::~CIMEInput() {
    if (m_hIMEModule) plat::ime::FreeImeModule(m_hIMEModule);
}

void CIMEInput::Initialize() {
    g_IMMLoader.Initialize();
    // The run time's locale of the Traditional Chinese edition; glibc knows no such name and
    // keeps its own, which is harmless: the client converts text through its code pages.
    std::setlocale(LC_ALL, "cht");
}

// True means the message is claimed. The results of OnNotify, OnChar and OnComposition are ignored
// here; only OnKeyDown decides for itself whether its message is passed on.
bool CIMEInput::MsgProc(Wnd wnd, uint32_t msg, uintptr_t wp, intptr_t lp) {
    using namespace plat;
    switch (msg) {
    case WM_IME_STARTCOMPOSITION: return true;
    case WM_IME_ENDCOMPOSITION: OnEndComposition(); return true;
    case WM_IME_NOTIFY: OnNotify(wnd, wp, lp); return true;
    default: break;
    }
    // The end of a composition and the notifications are handled above this test, so stored
    // strings and candidates are still cleared after the target has gone.
    if (!m_pTarget) return false;
    switch (msg) {
    case WM_INPUTLANGCHANGE: OnInputLangChange(wnd, wp, static_cast<uintptr_t>(lp)); return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        // Pressing Shift drops the selection anchor at the caret, the place a new selection starts
        // from. OnKeyDown then returns false for Shift itself.
        if (wp == VK_SHIFT) m_pTarget->m_nSelStart = m_pTarget->m_nCaret;
        return OnKeyDown(wnd, wp);
    case WM_CHAR: OnChar(wnd, wp, lp); return true;
    case WM_IME_COMPOSITION: OnComposition(wnd, wp, lp); return true;
    default: return false;
    }
}

// The low word of the layout is the language, so 0x04110411 gives 0x0411. Layout and language are
// stored first because every later step reads them.
void CIMEInput::OnInputLangChange(Wnd wnd, uintptr_t, uintptr_t layout) {
    m_hKeyboardLayout = static_cast<uint32_t>(layout);
    m_wLanguage = static_cast<uint16_t>(layout & 0xFFFF);
    // Back to the usual base of 1 before SetupReadingFunctions, which may replace it with 0.
    m_nNumberingBase = 1;
    m_wCodePage = CodePageOfLanguage(m_wLanguage);
    m_bUnicodeIME = (plat::ime::Property(m_hKeyboardLayout) & plat::ime::kPropertyUnicode) != 0;
    UpdateIndicator(wnd);
    SetupReadingFunctions(wnd);
    // Has to follow SetupReadingFunctions: whether the input method exports a reading function
    // decides how strictly it is recognised.
    DetectInputMethod();
}

void CIMEInput::UpdateIndicator(Wnd wnd) {
    const char16_t* sign = u"En";
    switch (Primary(m_wLanguage)) {
    case kLangChinese:
        m_bVerticalCandidate = true;
        if (Sub(m_wLanguage) == kSubTraditional) {
            sign = u"\u7E41";
        } else if (Sub(m_wLanguage) == kSubSimplified) {
            sign = u"\u7B80";
            m_bVerticalCandidate = m_dwIMEId == 0;
        }
        break;
    case kLangJapanese:
        m_bVerticalCandidate = true;
        sign = u"\u3042";
        break;
    case kLangKorean:
        m_bVerticalCandidate = false;
        sign = u"\uAC00";
        break;
    default: break;
    }
    std::u16string text = sign;
    // "En" is also the fallback for languages without a sign of their own, so it gives way to the
    // language's abbreviation: "DEU" becomes "De". One shorter than two characters leaves "En".
    if (text == u"En") {
        const std::u16string abbrev = plat::ime::LanguageAbbrev(m_wLanguage);
        if (abbrev.size() >= 2) {
            char16_t second = abbrev[1];
            if (second >= u'A' && second <= u'Z') second = static_cast<char16_t>(second - u'A' + u'a');
            text = {abbrev[0], second};
        }
    }
    // Zeroed first so that a one-character sign leaves nothing of an earlier two-letter one
    // behind.
    std::memset(m_szIndicator, 0, sizeof m_szIndicator);
    std::memcpy(m_szIndicator, text.data(), sizeof(char16_t) * std::min<size_t>(text.size(), 2));

    // Without a context the state is off. Languages other than Chinese are native only while an
    // input method is open; Chinese goes by the conversion mode and tells native from
    // alphanumeric, without asking for the open status.
    if (!plat::ime::HasContext(wnd)) {
        m_nInputState = kStateOff;
    } else if (Primary(m_wLanguage) != kLangChinese) {
        m_nInputState = plat::ime::IsImeLayout(m_hKeyboardLayout) && plat::ime::OpenStatus() ? kStateNative : kStateOff;
    } else if (plat::ime::IsImeLayout(m_hKeyboardLayout)) {
        m_nInputState = (plat::ime::Conversion() & plat::ime::kConversionNative) ? kStateNative : kStateAlphanumeric;
    } else {
        m_nInputState = kStateOff;
    }
}

void CIMEInput::SetupReadingFunctions(Wnd wnd) {
    // Cleared before the old module is freed, and left null on every early return, so no call can
    // reach into an unloaded module.
    m_pGetReadingString = nullptr;
    m_pShowReadingWindow = nullptr;
    std::string file = plat::ime::ImeFileName(m_hKeyboardLayout);
    if (file.size() > 260) file.resize(260);
    if (file.empty()) return;
    if (EqualsNoCase(BaseName(file), "LIUNT.IME")) m_nNumberingBase = 0;
    // The old module is released only once a new file name is known; until then the handle stays
    // for the next call or the destructor to free.
    if (m_hIMEModule) plat::ime::FreeImeModule(m_hIMEModule);
    m_hIMEModule = plat::ime::LoadImeModule(file);
    if (!m_hIMEModule) return;
    m_pGetReadingString =
        reinterpret_cast<GetReadingStringFn>(plat::ime::ModuleSymbol(m_hIMEModule, "GetReadingString"));
    m_pShowReadingWindow =
        reinterpret_cast<ShowReadingWindowFn>(plat::ime::ModuleSymbol(m_hIMEModule, "ShowReadingWindow"));
    // The input method's own reading window stays hidden: the edit box draws the reading.
    if (m_pShowReadingWindow && plat::ime::HasContext(wnd)) m_pShowReadingWindow(ContextOf(wnd), 0);
}

void CIMEInput::DetectInputMethod() {
    // Zero stands for an unrecognised input method and is set first, so each early return below
    // leaves it that way.
    m_dwIMEId = 0;
    m_dwIMEVersionFlags = 0;
    const uint32_t hkl = m_hKeyboardLayout;
    if (hkl != kLayoutChtPhonetic && hkl != kLayoutChtChangJie && hkl != kLayoutChsQuanPin) return;
    std::string file = plat::ime::ImeFileName(hkl);
    if (file.size() > 1023) file.resize(1023);
    if (file.empty()) return;
    // An input method that exports the reading function is accepted by that alone. Others must
    // have a known file name here and a known version below.
    if (!m_pGetReadingString) {
        bool known = false;
        for (const char* name : {"TINTLGNT.IME", "CINTLGNT.IME", "MSTCIPHA.IME", "PINTLGNT.IME", "MSSCIPYA.IME"})
            if (EqualsNoCase(BaseName(file), name)) known = true;
        if (!known) return;
    }
    uint32_t high = 0, low = 0;
    if (!plat::ime::FileVersion(file, high, low)) return;
    const uint32_t major = high >> 16, minor = high & 0xFFFF;
    // Major and minor version go into the top two bytes, leaving the low word free for the
    // language: version 5.1 becomes 0x05010000.
    const uint32_t version = ((major & 0xFF) << 24) | ((minor & 0xFF) << 16);
    const uint16_t lang = static_cast<uint16_t>(hkl & 0xFFFF);
    bool recognised = m_pGetReadingString != nullptr;
    if (!recognised) {
        auto is = [&](uint32_t ma, uint32_t mi) { return version == ((ma << 24) | (mi << 16)); };
        if (lang == kLangTraditionalChinese)
            recognised = is(4, 2) || is(4, 3) || is(4, 4) || is(5, 0) || is(5, 1) || is(5, 2) || is(6, 0);
        else if (lang == kLangSimplifiedChinese)
            recognised = is(4, 1) || is(4, 2) || is(5, 3);
    }
    if (!recognised) return;
    // Version and language share one number, so version 5.1 for 0x0404 is 0x05010404, the form
    // OnNotify compares with.
    m_dwIMEId = lang | version;
    m_dwIMEVersionFlags = low & 0xFFFF;
}

// Decides the direction of the reading when the input method cannot report it itself. The phonetic
// layout's answer depends on the user's keyboard mapping in the registry.
bool CIMEInput::IsHorizontalReading() const {
    if (m_hKeyboardLayout == kLayoutChsQuanPin || m_hKeyboardLayout == kLayoutChtChangJie || m_dwIMEId == 0)
        return true;
    if (m_wLanguage != kLangTraditionalChinese) return false;
    const uint32_t version = m_dwIMEId & 0xFFFF0000u;
    const uint32_t v50 = 0x05000000u, v51 = 0x05010000u, v52 = 0x05020000u;
    std::u16string key = u"software\\microsoft\\windows\\currentversion\\";
    // The key name changes after version 5.0, so 5.1 already looks under the second one.
    key += version > v50 ? u"MSTCIPH" : u"TINTLGNT";
    auto k = plat::reg::Key::Open(plat::reg::Root::CurrentUser, key, false);
    uint32_t mapping = 0;
    // A missing key or value counts as vertical.
    if (!k || !k->GetDword(u"Keyboard Mapping", mapping)) return false;
    // Only the lowest byte of the mapping is compared. The value 0x24 counts as horizontal for
    // versions 5.1 and 5.2 but not for older ones, and versions above 5.2 are vertical whatever
    // the mapping.
    const uint8_t first = static_cast<uint8_t>(mapping & 0xFF);
    if (version < v51) return first == 0x22 || first == 0x23;
    if (version == v51 || version == v52) return first >= 0x22 && first <= 0x24;
    return false;
}

// Empties the buffer before letting go of it, so the text is lost. The buffer itself is not owned
// and stays alive.
void CIMEInput::ClearTarget() {
    if (m_pTarget) m_pTarget->Clear();
    m_pTarget = nullptr;
}

// Forgets only the copy held here; the input method is not told, unlike in CancelComposition.
void CIMEInput::ClearComposition() { m_strComposition.clear(); }

void CIMEInput::CancelComposition() {
    // Uses the window remembered by the last OnComposition. Without a context nothing is cleared,
    // neither here nor in the input method.
    if (!plat::ime::HasContext(m_hWnd)) return;
    m_strComposition.clear();
    m_CandidateList.clear();
    plat::ime::Cancel();
}

void CIMEInput::SetAlphaMode(Wnd wnd) {
    if (plat::ime::HasContext(wnd)) plat::ime::SetAlphanumeric();
}

// Drops composition, clause and reading at once. The candidate list goes only when
// CancelComposition runs at the end.
void CIMEInput::OnEndComposition() {
    m_strComposition.clear();
    m_nClauseStart = m_nClauseEnd = 0;
    m_strReading.clear();
    // What the input method began after posting this end is not ended by it.
    if (plat::ime::EndCompositionReceived()) return;
    CancelComposition();
}

int CIMEInput::GetCompositionLength() const { return static_cast<int>(m_strComposition.size()); }

namespace {
// Copies text with its NUL when both fit; the length, else 0.
int CopyOut(const std::u16string& text, char16_t* buffer, int capacity) {
    const int n = static_cast<int>(text.size());
    // The NUL needs a place too, so 5 characters take a capacity of 6. Text that does not fit is
    // not cut: the buffer stays untouched and the result is 0, the same as for empty text.
    if (!buffer || capacity <= 0 || n >= capacity) return 0;
    std::memcpy(buffer, text.data(), sizeof(char16_t) * static_cast<size_t>(n));
    buffer[n] = 0;
    return n;
}
}  // namespace

int CIMEInput::GetComposition(char16_t* buffer, int capacity) const { return CopyOut(m_strComposition, buffer, capacity); }

int CIMEInput::GetReading(char16_t* buffer, int capacity) const { return CopyOut(m_strReading, buffer, capacity); }

// Turns the clause's character positions into byte positions by measuring the converted text in
// front of each. On page 932, a clause from 1 to 2 within three kana gives bytes 2 to 4.
void CIMEInput::GetClauseByteRange(int& startBytes, int& endBytes) const {
    const int len = GetCompositionLength();
    auto bytes = [&](int chars) {
        // Clause positions are updated only with attribute data, so they may lie past the end of a
        // composition that has since become shorter.
        chars = std::clamp(chars, 0, len);
        if (chars == 0) return 0;
        return plat::text::ToMb(m_wCodePage, m_strComposition.data(), chars, nullptr, 0);
    };
    startBytes = bytes(m_nClauseStart);
    endBytes = bytes(m_nClauseEnd);
}

int CIMEInput::GetCandidate(int index, char16_t* buffer, int capacity) const {
    const CandidateView list(m_CandidateList);
    std::u16string text;
    // The negative test comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || !list.Item(static_cast<uint32_t>(index), text)) return 0;
    return CopyOut(text, buffer, capacity);
}

int CIMEInput::GetCandidateCount() const { return static_cast<int>(CandidateView(m_CandidateList).count); }

int CIMEInput::GetCandidateSelection() const {
    const CandidateView list(m_CandidateList);
    if (!list.Open()) return 0;
    // Korean lists highlight nothing: the selection points past the last candidate.
    if (Primary(m_wLanguage) == kLangKorean) return static_cast<int>(list.count);
    // An open list from an unrecognised input method reports no selection as -1, while a closed
    // list has already returned 0.
    if (m_dwIMEId == 0) return -1;
    return static_cast<int>(list.selection);
}

// Start and size of the page are passed on unchecked. An index built from them is still checked by
// GetCandidate, which returns 0 outside the list.
int CIMEInput::GetCandidatePageStart() const {
    const CandidateView list(m_CandidateList);
    return list.Open() ? static_cast<int>(list.pageStart) : 0;
}

int CIMEInput::GetCandidatePageSize() const {
    const CandidateView list(m_CandidateList);
    return list.Open() ? static_cast<int>(list.pageSize) : 0;
}

int CIMEInput::GetNumberingBase() const { return m_nNumberingBase; }

bool CIMEInput::HasHistory() const { return !m_History.empty(); }

// The newest line goes to the front and the oldest falls off the back once kMaxHistory are held.
// Repeated lines are kept, and null is stored as an empty line.
void CIMEInput::AddHistory(const char16_t* text) {
    m_nHistoryCursor = -1;
    if (m_History.size() > static_cast<size_t>(kMaxHistory - 1)) m_History.pop_back();
    m_History.emplace_front(text ? text : u"");
}

// The cursor runs from -1, before the newest line, to the number of lines, past the oldest. With
// three lines it steps through 0, 1 and 2 and then to 3, where the end flag makes GetHistoryEntry
// return empty text.
void CIMEInput::HistoryOlder() {
    const int n = static_cast<int>(m_History.size());
    if (m_nHistoryCursor >= n) return;
    ++m_nHistoryCursor;
    m_bHistoryAtEnd = m_nHistoryCursor == n;
}

// Mirrors HistoryOlder: stepping back to -1 sets the same end flag, so leaving the history at the
// new side also gives empty text.
void CIMEInput::HistoryNewer() {
    if (m_nHistoryCursor <= -1) return;
    --m_nHistoryCursor;
    m_bHistoryAtEnd = m_nHistoryCursor == -1;
}

std::u16string CIMEInput::GetHistoryEntry() const {
    if (m_bHistoryAtEnd) return {};
    // At -1 without the end flag the newest line is read.
    const size_t i = m_nHistoryCursor < 0 ? 0 : static_cast<size_t>(m_nHistoryCursor);
    if (i >= m_History.size()) return u"Non";
    return m_History[i];
}

bool CIMEInput::OnNotify(Wnd wnd, uintptr_t command, intptr_t lp) {
    using namespace plat::ime;
    switch (command) {
    case kImnOpenCandidate:
    case kImnChangeCandidate:
        if (!HasContext(wnd)) return false;
        // Candidates replace the reading, so the two are not held together.
        m_strReading.clear();
        m_CandidateList = CandidateList();
        return true;
    case kImnCloseCandidate: m_CandidateList.clear(); return true;
    case kImnSetConversionMode:
    case kImnSetOpenStatus: UpdateIndicator(wnd); return false;
    case kImnPrivate: {
        // The reading is refreshed for every private notification, before the id decides the
        // return value.
        GetReadingString(wnd);
        // Each id is a version with its language. The 4.x versions use codes 1 and 2, while 5.0
        // and later use 16, 17 and 26 to 28.
        const uint32_t id = m_dwIMEId;
        if ((id == 0x4010804 || id == 0x4020404 || id == 0x4020804 || id == 0x4030404 || id == 0x4040404) &&
            (lp == 1 || lp == 2))
            return true;
        if ((id == 0x5000404 || id == 0x5010404 || id == 0x5020404 || id == 0x5030804 || id == 0x6000404) &&
            (lp == 16 || lp == 17 || lp == 26 || lp == 27 || lp == 28))
            return true;
        return false;
    }
    default: return false;
    }
}

void CIMEInput::GetReadingString(Wnd wnd) {
    if (m_dwIMEId == 0) {
        m_strReading.clear();
        return;
    }
    if (!plat::ime::HasContext(wnd)) return;
    const uintptr_t context = ContextOf(wnd);
    if (m_pGetReadingString) {
        int maxLength = 0, vertical = 0;
        uint32_t caret = 0;
        // The first call passes no buffer and only asks for the length; the second fills the text.
        const uint32_t length = m_pGetReadingString(context, 0, nullptr, &maxLength, &vertical, &caret);
        m_strReading.clear();
        // The upper bound keeps a nonsensical length from causing a huge allocation.
        if (length > 0 && length < 0x10000) {
            std::u16string text(length, u'\0');
            const uint32_t got = m_pGetReadingString(context, length, text.data(), &maxLength, &vertical, &caret);
            // The function may report another length than it did before, so the text is cut to the
            // smaller one.
            text.resize(std::min(got, length));
            m_strReading = std::move(text);
        }
        m_bVerticalReading = vertical != 0;
        return;
    }
    // The private data of the old input methods is reachable only through the manager's lock
    // functions; without them the reading is empty.
    void* data = g_IMMLoader.LockIMC(context);
    m_strReading.clear();
    if (data) g_IMMLoader.UnlockIMC(context);
    m_bVerticalReading = !IsHorizontalReading();
}

bool CIMEInput::OnComposition(Wnd wnd, uintptr_t wp, intptr_t flags) {
    using namespace plat::ime;
    // Kept before any refusal, because CancelComposition has no window parameter and relies on it.
    m_hWnd = wnd;
    // Every result message takes its own result, also when it is refused below.
    std::u16string result;
    if (flags & kGcsResultStr) result = TakeResult(flags);
    if (!HasContext(wnd) || !m_pTarget) return false;
    const int owner = m_pTarget->m_nOwnerID;
    const bool digit = IsDigit(wp);
    // Refused before the composition is stored, so a digits-only box shows none of it.
    if (!digit && IsDigitsOnlyBox(owner)) {
        ShowDigitsOnlyNotice();
        return false;
    }
    // Must precede InsertRange, so that the guard reflects the caret as it stands before the
    // result goes in.
    if (IsGuardedBox(owner)) SetGuardAtLimit(*m_pTarget);
    if (!digit && IsQuietDigitBox(owner)) return false;
    if ((flags & kGcsCompStr) && GetCompositionLength() <= kMaxCompositionUpdate) m_strComposition = Composition();
    if (flags & kGcsResultStr) {
        // The limit is in bytes, two for each UTF-16 unit. A result over it is refused whole
        // rather than cut.
        if (result.size() * sizeof(char16_t) > static_cast<size_t>(kMaxResultBytes)) return false;
        m_pTarget->InsertRange(result.data(), result.data() + result.size());
    }
    if (flags & kGcsCompAttr) {
        // One attribute belongs to each character, and the first run of equal target attributes
        // becomes the clause, its end exclusive. Plain, target, target, plain gives 1 to 3;
        // without a target the clause stays 0 to 0.
        const std::vector<uint8_t> attrs = CompositionAttr();
        m_nClauseStart = m_nClauseEnd = 0;
        for (size_t i = 0; i < attrs.size(); ++i) {
            const uint8_t a = attrs[i];
            if (a != kAttrTargetConverted && a != kAttrTargetNotConverted) continue;
            size_t end = i;
            while (end < attrs.size() && attrs[end] == a) ++end;
            m_nClauseStart = static_cast<int>(i);
            m_nClauseEnd = static_cast<int>(end);
            break;
        }
    }
    return true;
}

bool CIMEInput::OnChar(Wnd, uintptr_t wp, intptr_t) {
    if (!m_pTarget) return false;
    CGUITextBuffer& t = *m_pTarget;
    // Only the low byte counts: typed text arrives as single bytes of the input code page and is
    // widened further down.
    const uint8_t byte = static_cast<uint8_t>(wp & 0xFF);
    switch (byte) {
    case 1:  // Ctrl+A
        t.m_nSelStart = 0;
        t.m_nCaret = t.GetLength();
        return true;
    case 3:    // Ctrl+C
    case 24:   // Ctrl+X
        // For other players the keys are still claimed, but nothing is copied, cut or pasted.
        if (IsGameMaster()) {
            t.CopyToClipboard();
            // Without a selection Ctrl+X copies but deletes nothing.
            if (byte == 24 && t.m_nCaret != t.m_nSelStart) t.DeleteChar();
        }
        return true;
    case 9:
    case 27: return true;
    case 8:
        g_bInsertGuard = true;
        t.Backspace();
        return true;
    case 22:  // Ctrl+V
        if (IsGameMaster()) PasteTrimmed(t);
        return true;
    default: break;
    }
    // Control codes not handled above, such as Enter's 13, are swallowed so that they never become
    // text.
    if (byte < 32) return true;
    // A quote in an empty box brings in the stored reply, at most 20 characters and no further
    // than its first space, which is included. A reply of "Bob hello" gives a quote, "Bob" and a
    // space.
    if (byte == '"' && t.GetLength() == 0 && !g_strWhisperReply.empty()) {
        t.InsertChar(u'"');
        const std::u16string reply = plat::text::ToWideString(m_wCodePage, g_strWhisperReply);
        const size_t n = std::min<size_t>(reply.size(), 20);
        for (size_t i = 0; i < n; ++i) {
            t.InsertChar(reply[i]);
            if (reply[i] == u' ') break;
        }
        return true;
    }
    char16_t wc = 0;
    const char narrow = static_cast<char>(byte);
    // A lone lead byte of a double-byte page makes no character.
    if (plat::text::ToWide(m_wCodePage, &narrow, 1, &wc, 1) != 1) return true;
    const int owner = t.m_nOwnerID;
    const bool digit = IsDigit(byte);
    // Two more boxes follow the digit rule for typed characters, though they are not guarded.
    if (!digit && (IsDigitsOnlyBox(owner) || owner == 71166 || owner == 71686)) {
        ShowDigitsOnlyNotice();
        return true;
    }
    if (!digit && IsQuietDigitBox(owner)) return false;
    if (IsGuardedBox(owner)) {
        SetGuardAtLimit(t);
        // Compares the raw byte, not the converted character.
        auto dropped = [&](std::initializer_list<int> set) {
            for (int c : set)
                if (byte == c) return true;
            return false;
        };
        if (IsNameBox(owner)) {
            const char16_t one[2] = {wc, 0};
            // The name check sees one character at a time. Digits, round and square brackets and
            // the full stop are let through whatever it answers, but the dropped set still has the
            // last word.
            const bool kept = CheckCharName(one, 0, 0) == kNameValid || digit || wc == u'(' || wc == u')' ||
                              wc == u'.' || wc == u'[' || wc == u']';
            if (kept && !dropped({' ', '#', '$', '*', '-', 161, 163})) t.InsertChar(wc);
        } else if (!dropped({' ', '#', '$', '%', '&', '\'', '(', '*', '-', 161, 163})) {
            t.InsertChar(wc);
        }
        return true;
    }
    t.InsertChar(wc);
    return true;
}

// Pastes first and then rebuilds the whole text, so earlier text is converted and trimmed along
// with the pasted part.
void CIMEInput::PasteTrimmed(CGUITextBuffer& t) {
    t.PasteFromClipboard();
    // The whole text as the client code page holds it, cut to the paste read's 512 characters.
    std::u16string wide(t.m_text, 0, std::min<size_t>(t.m_text.size(), kMaxPasteChars));
    // The round trip through the client code page leaves the text as that page can represent it.
    // Characters are then taken off the end until the text fits the box's width limit.
    std::u16string text = plat::text::ToWideString(g_nCodePage, plat::text::ToMbString(g_nCodePage, wide));
    // Without a font manager every width is 0, so nothing is trimmed.
    auto width = [](const std::u16string& s) { return g_pFontManager ? g_pFontManager->GetTextWidth(s.c_str()) : 0; };
    while (!text.empty() && width(text) > t.m_nWidthLimit) text.pop_back();
    t.Clear();
    t.SetText(text.data(), static_cast<int>(text.size()));
    // The caret ends behind the whole text with nothing selected, even when the paste went into
    // the middle.
    t.m_nCaret = t.m_nSelStart = t.GetLength();
}

// False leaves the key to the caller. Enter is claimed without any effect on the text.
bool CIMEInput::OnKeyDown(Wnd, uintptr_t key) {
    using namespace plat;
    if (!m_pTarget) return false;
    CGUITextBuffer& t = *m_pTarget;
    const bool ctrl = win::KeyDown(VK_CONTROL);
    switch (key) {
    case VK_END: t.MoveEnd(); return true;
    case VK_HOME: t.MoveHome(); return true;
    case VK_LEFT:
        if (ctrl) {
            const int d = t.GetWordLeftDistance(t.m_nCaret);
            // A distance of 0 means no word was found to the left and sends the caret to the
            // start; from 12 a distance of 5 leads to 7.
            t.m_nCaret = d ? t.m_nCaret - d : 0;
            // A word jump moves the anchor along with the caret, so it ends any selection.
            t.m_nSelStart = t.m_nCaret;
        } else {
            t.MoveLeft();
            // A plain step also forgets the stored composition; a word jump leaves it alone.
            m_strComposition.clear();
        }
        return true;
    case VK_RIGHT:
        if (ctrl) {
            t.m_nCaret += t.GetWordRightDistance(t.m_nCaret);
            t.m_nSelStart = t.m_nCaret;
        } else {
            t.MoveRight();
            m_strComposition.clear();
        }
        return true;
    case VK_DELETE: t.DeleteChar(); return true;
    case VK_RETURN: return true;
    default: return false;
    }
}
