#include "world/ProjectNames.h"

#include "platform/FileSystem.h"

namespace {
char16_t FoldCase(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }
char16_t FoldPath(char16_t c) { return c == u'\\' ? u'/' : FoldCase(c); }

template <char16_t (*Fold)(char16_t)>
bool Same(const char16_t* a, const char16_t* b) {
    if (!a) a = u"";
    if (!b) b = u"";
    for (;; ++a, ++b) {
        if (Fold(*a) != Fold(*b)) return false;
        if (*a == 0) return true;
    }
}
}  // namespace

bool SameProjectName(const char16_t* a, const char16_t* b) { return Same<FoldPath>(a, b); }
bool SameNameNoCase(const char16_t* a, const char16_t* b) { return Same<FoldCase>(a, b); }

std::u16string ProjectFileKey(std::u16string_view name) { return ProjectFileKey(std::u16string_view(), name); }

std::u16string ProjectFileKey(std::u16string_view folder, std::u16string_view name) {
    // The two are read as one text, as if joined, without building the joined copy.
    const size_t total = folder.size() + name.size();
    auto at = [&](size_t i) { return i < folder.size() ? folder[i] : name[i - folder.size()]; };
    std::u16string key(total, u'\0');
    size_t out = 0, i = 0;
    while (i < total) {
        size_t end = i;
        while (end < total && at(end) != u'/' && at(end) != u'\\') ++end;
        const bool dot = end == i + 1 && at(i) == u'.';
        if (end > i && !dot) {
            if (out) key[out++] = u'/';
            for (size_t k = i; k < end; ++k) key[out++] = FoldCase(at(k));
        }
        i = end + 1;
    }
    key.resize(out);
    return key;
}

std::u16string ProjectDataPath(const char16_t* folder, const char16_t* name) {
    if (!name || !*name) return {};
    // Names of the data start with a separator ("/Data/..."), which the folder in front makes
    // relative again; the joined path must stay inside the client's folders.
    std::u16string path = std::u16string(folder ? folder : u"") + name;
    if (!plat::fs::IsContainedPath(path)) return {};
    return path;
}
