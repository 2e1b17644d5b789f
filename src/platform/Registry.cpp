/*
 * Reads and changes typed text values in a sectioned file. A Key holds no values, only its section
 * name and whether it may write, so two keys on one path see each other's changes. Getters look
 * the text up and check its type prefix; setters add the prefix and pass through Set, which loads
 * the sections, changes one value and saves them all. Load and Save take no lock themselves: the
 * caller holds g_lock across the whole sequence, or two threads could overwrite each other's
 * change.
 */
#include "platform/Registry.h"

#include <mutex>
#include <vector>

#include "platform/FileSystem.h"

namespace plat::reg {

namespace {

std::mutex g_lock;
std::u16string g_storeFile = u"UserData/Registry.ini";

struct Value {
    std::u16string name;
    std::u16string typed;  // "sz:..." or "dword:..."
};
struct Section {
    std::u16string name;
    std::vector<Value> values;
};

char16_t Fold(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

bool SameNoCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

bool HasLineBreak(std::u16string_view s) { return s.find_first_of(u"\r\n") != std::u16string_view::npos; }

// Outer backslashes are dropped, so "\Software\X\" and "Software\X" under CurrentUser both give
// "HKCU\Software\X".
std::u16string SectionName(Root root, std::u16string_view path) {
    while (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
    while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
    return std::u16string(root == Root::CurrentUser ? u"HKCU\\" : u"HKLM\\") + std::u16string(path);
}

// Lines that do not parse are skipped; a value before any section is dropped.
std::vector<Section> Load() {
    std::vector<Section> out;
    std::vector<uint8_t> bytes;
    if (!fs::ReadAll(g_storeFile, bytes)) return out;
    std::u16string text = fs::PathFromUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(u'\n', at);
        if (end == std::u16string::npos) end = text.size();
        std::u16string_view line(text.data() + at, end - at);
        // After a last line without a newline this lands past the end, which stops the loop.
        at = end + 1;
        if (!line.empty() && line.back() == u'\r') line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == u'[' && line.back() == u']') {
            out.push_back({std::u16string(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // The first '=' splits the line, so "a=sz:x=y" gives the name "a" and the text "sz:x=y".
        const size_t eq = line.find(u'=');
        if (eq == std::u16string_view::npos || eq == 0 || out.empty()) continue;
        out.back().values.push_back({std::u16string(line.substr(0, eq)), std::u16string(line.substr(eq + 1))});
    }
    return out;
}

bool Save(const std::vector<Section>& sections) {
    std::u16string text;
    for (const Section& s : sections) {
        // A section whose last value was deleted disappears from the file here.
        if (s.values.empty()) continue;
        text += u"[" + s.name + u"]\n";
        for (const Value& v : s.values) text += v.name + u"=" + v.typed + u"\n";
    }
    const std::string utf8 = fs::PathToUtf8(text);
    const size_t slash = g_storeFile.find_last_of(u"/\\");
    if (slash != std::u16string::npos) fs::MakeDir(std::u16string_view(g_storeFile).substr(0, slash));
    return fs::WriteAll(g_storeFile, std::vector<uint8_t>(utf8.begin(), utf8.end()));
}

// A template so that it serves const and mutable lists alike. The result points into the vector
// and is invalid once that grows.
template <typename Sections>
auto FindSection(Sections& all, std::u16string_view name) -> decltype(&all.front()) {
    for (auto& s : all)
        if (SameNoCase(s.name, name)) return &s;
    return nullptr;
}

// Takes g_lock itself, and the mutex is not recursive, so a caller must not already hold it.
bool FindTyped(const std::u16string& section, std::u16string_view name, std::u16string& typed) {
    std::lock_guard<std::mutex> lock(g_lock);
    const std::vector<Section> all = Load();
    const Section* s = FindSection(all, section);
    if (!s) return false;
    for (const Value& v : s->values) {
        if (SameNoCase(v.name, name)) {
            typed = v.typed;
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<Key> Key::Open(Root root, std::u16string_view path, bool write) {
    std::u16string section = SectionName(root, path);
    if (!write) {
        std::lock_guard<std::mutex> lock(g_lock);
        const std::vector<Section> all = Load();
        const Section* s = FindSection(all, section);
        if (!s || s->values.empty()) return nullptr;
    }
    // Opening for writing leaves the file alone; the section is written with the first value set.
    return std::unique_ptr<Key>(new Key(std::move(section), write));
}

bool Key::GetString(std::u16string_view name, std::u16string& out, size_t maxBytes) const {
    std::u16string typed;
    if (!FindTyped(m_section, name, typed) || typed.compare(0, 3, u"sz:") != 0) return false;
    const std::u16string value = typed.substr(3);
    // The terminator counts: "abc" needs 8 bytes. On failure out is left as it was.
    if ((value.size() + 1) * sizeof(char16_t) > maxBytes) return false;
    out = value;
    return true;
}

bool Key::GetDword(std::u16string_view name, uint32_t& out) const {
    std::u16string typed;
    if (!FindTyped(m_section, name, typed) || typed.compare(0, 6, u"dword:") != 0 || typed.size() == 6) return false;
    uint64_t v = 0;
    for (size_t i = 6; i < typed.size(); ++i) {
        if (typed[i] < u'0' || typed[i] > u'9') return false;
        v = v * 10 + static_cast<uint64_t>(typed[i] - u'0');
        // Checked after each digit, so v stays below 2^32 and the next multiplication cannot
        // overflow 64 bits. 4294967295 passes, 4294967296 fails.
        if (v > 0xFFFFFFFFu) return false;
    }
    out = static_cast<uint32_t>(v);
    return true;
}

bool Key::Set(std::u16string_view name, std::u16string_view typed) {
    // A name "a=b" would be read back as "a", and Load drops a line with an empty name.
    if (!m_bWrite || name.empty() || name.front() == u'[' || name.find(u'=') != std::u16string_view::npos ||
        HasLineBreak(name) || HasLineBreak(typed))
        return false;
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<Section> all = Load();
    Section* s = FindSection(all, m_section);
    if (!s) {
        all.push_back({m_section, {}});
        // The pointer is taken after the push, since the push may move the sections.
        s = &all.back();
    }
    for (Value& v : s->values) {
        if (SameNoCase(v.name, name)) {
            v.typed = std::u16string(typed);
            return Save(all);
        }
    }
    s->values.push_back({std::u16string(name), std::u16string(typed)});
    return Save(all);
}

bool Key::SetString(std::u16string_view name, std::u16string_view value) {
    return Set(name, u"sz:" + std::u16string(value));
}

bool Key::SetDword(std::u16string_view name, uint32_t value) {
    const std::string digits = std::to_string(value);
    return Set(name, u"dword:" + std::u16string(digits.begin(), digits.end()));
}

bool Key::DeleteValue(std::u16string_view name) {
    if (!m_bWrite) return false;
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<Section> all = Load();
    for (Section& s : all) {
        // If the first section of this name lacks the value, later ones of the same name are
        // searched too; the first match ends the search.
        if (!SameNoCase(s.name, m_section)) continue;
        for (size_t i = 0; i < s.values.size(); ++i) {
            if (SameNoCase(s.values[i].name, name)) {
                s.values.erase(s.values.begin() + static_cast<ptrdiff_t>(i));
                return Save(all);
            }
        }
    }
    return false;
}

void SetStoreFile(std::u16string_view path) {
    std::lock_guard<std::mutex> lock(g_lock);
    // An empty path brings back the default file.
    g_storeFile = path.empty() ? std::u16string(u"UserData/Registry.ini") : std::u16string(path);
}

std::u16string StoreFile() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_storeFile;
}

}  // namespace plat::reg
