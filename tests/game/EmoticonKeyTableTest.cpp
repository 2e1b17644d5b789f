// The per-account emoticon keys: the lookups, the list edits and the file, written and read
// back through the file service in a scratch working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/EmoticonKeyTable.h"
#include "platform/ByteReader.h"
#include "support/FixtureDir.h"
#include "support/ScopedCwd.h"

namespace {

std::u16string Text(const EmoticonCheat& e) { return std::u16string(e.m_szText, e.TextLength()); }

// The lookups' table: list 0 holds "hi", list 2 "HI", list 3 a longer text.
EmoticonKeyTable LookupTable() {
    EmoticonKeyTable t;
    t.AddEntry(0, EmoticonCheat(6110001, u"hi"));
    t.AddEntry(1, EmoticonCheat(6110002, u""));
    t.AddEntry(1, EmoticonCheat(6110003, u"aab"));
    t.AddEntry(2, EmoticonCheat(6120015, u"HI"));
    t.AddEntry(3, EmoticonCheat(6130009, u"wave"));
    t.AddEntry(3, EmoticonCheat(6130010, u"abcd"));
    return t;
}

TEST(EmoticonKeys, TheTextLookupPrefersEarlierListsAndIgnoresLetterCase) {
    const EmoticonKeyTable t = LookupTable();
    struct Case {
        const char16_t* typed;
        int32_t id;
    } cases[] = {
        {u"say hi there", 6110001},  // list 0 before list 2's "HI"
        {u"HIGH", 6110001},          // case-insensitive, at position 0
        {u"please WAVE back", 6130009},  // list 3 at any position
        {u"xxwave", 6130009},            // at the very end
        {u"abc", 0},                     // "abcd" is longer than the text
        {u"h i", 0},
        {u"aaab", 6110003},  // found after a false start
        {u"xAAB", 6110003},
        {u"aa b", 0},
        {u"xxaa", 0},  // the first characters at the very end
        {u"", 0},
        {nullptr, 0},
    };
    for (const Case& c : cases) {
        const EmoticonCheat e = t.FindByText(c.typed);
        EXPECT_EQ(e.m_nEmoticonId, c.id) << (c.typed ? std::string(c.typed, c.typed + std::char_traits<char16_t>::length(c.typed)) : "null");
        if (c.id == 0) { EXPECT_EQ(Text(e), u""); }
    }
}

TEST(EmoticonKeys, TheIdLookupAndTheFreeTextCheck) {
    const EmoticonKeyTable t = LookupTable();
    EXPECT_EQ(Text(t.FindById(6120015)), u"HI");
    EXPECT_EQ(t.FindById(0).m_nEmoticonId, 0);
    EXPECT_EQ(Text(t.FindById(0)), u"");
    EXPECT_EQ(t.FindById(7000000).m_nEmoticonId, 0);
    EXPECT_EQ(t.IsTextFree(u""), 1);
    EXPECT_EQ(t.IsTextFree(nullptr), 1);
    EXPECT_EQ(t.IsTextFree(u"Hi"), 0);
    EXPECT_EQ(t.IsTextFree(u"WaVe"), 0);
    EXPECT_EQ(t.IsTextFree(u"hi!"), 1);  // the whole text is compared
    EXPECT_EQ(t.IsTextFree(u"h"), 1);
}

TEST(EmoticonKeys, ListEditsOutsideTheFourListsChangeNothingAndAnswerOne) {
    EmoticonKeyTable t = LookupTable();
    t.m_anQuickKey[2] = 6110005;
    EXPECT_EQ(t.ClearList(4), 1);
    EXPECT_EQ(t.AddEntry(-1, EmoticonCheat(1, u"x")), 1);
    EXPECT_EQ(t.AddEntry(4, EmoticonCheat(1, u"x")), 1);
    EXPECT_EQ(t.m_vecCheat[3].size(), 2u);
    EXPECT_EQ(t.m_vecCheat[0].size(), 1u);
    EXPECT_EQ(t.ClearList(3), 1);
    EXPECT_TRUE(t.m_vecCheat[3].empty());
    EXPECT_EQ(t.m_vecCheat[2].size(), 1u);
    EXPECT_EQ(t.ClearAll(), 1);
    for (const auto& list : t.m_vecCheat) EXPECT_TRUE(list.empty());
    EXPECT_EQ(t.m_anQuickKey[2], 6110005);  // the quick keys stay
}

TEST(EmoticonKeys, AShortcutKeepsElevenCharactersAndCopiesWhole) {
    EmoticonCheat e(5, u"abcdefghijklmnop");
    EXPECT_EQ(Text(e), u"abcdefghijk");
    EXPECT_EQ(e.m_szText[11], 0);
    // A pair that would be split at the end is left out whole.
    const char16_t pair[] = {u'a', u'b', u'c', u'd', u'e', u'f', u'g', u'h', u'i', u'j', 0xD83D, 0xDE00, 0};
    EXPECT_EQ(EmoticonCheat(1, pair).TextLength(), 10u);
    const EmoticonCheat copy = e;
    EXPECT_TRUE(copy == e);
}

// The one-entry table of the file example: keys 6110001, 0, 0, 0, 0, 0, 6140006 and "lol".
EmoticonKeyTable ExampleTable() {
    EmoticonKeyTable t;
    t.m_anQuickKey[0] = 6110001;
    t.m_anQuickKey[6] = 6140006;
    t.AddEntry(0, EmoticonCheat(6110021, u"lol"));
    return t;
}

TEST(EmoticonKeys, TheExampleTableSavesTo110BytesAndLoadsBackEqual) {
    const std::vector<uint8_t> bytes = ExampleTable().SaveBytes();
    ASSERT_EQ(bytes.size(), 110u);  // 7 x 4 + 4 + 66 + 3 x 4
    vd::ByteReader r(bytes);
    EXPECT_EQ(r.I32(), 6110001);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(r.I32(), 0);
    EXPECT_EQ(r.I32(), 6140006);
    EXPECT_EQ(r.I32(), 1);
    EXPECT_EQ(r.I32(), 6110021);
    EXPECT_EQ(r.U16(), u'l');
    EXPECT_EQ(r.U16(), u'o');
    EXPECT_EQ(r.U16(), u'l');
    for (int i = 0; i < 28; ++i) EXPECT_EQ(r.U16(), 0) << i;  // zero-padded to 62 bytes
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.I32(), 0);
    EXPECT_EQ(r.Remaining(), 0u);

    EmoticonKeyTable back;
    back.LoadBytes(bytes.data(), bytes.size());
    for (int k = 0; k < EmoticonKeyTable::kQuickKeys; ++k) EXPECT_EQ(back.m_anQuickKey[k], ExampleTable().m_anQuickKey[k]);
    ASSERT_EQ(back.m_vecCheat[0].size(), 1u);
    EXPECT_TRUE(back.m_vecCheat[0][0] == EmoticonCheat(6110021, u"lol"));
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(back.m_vecCheat[k].empty());
}

TEST(EmoticonKeys, AFileTextOf31UnitsWithoutATerminatorLoadsAsItsFirstEleven) {
    vd::ByteWriter w;
    for (int i = 0; i < 7; ++i) w.I32(0);
    w.I32(1).I32(6110001);
    for (int i = 0; i < 31; ++i) w.U16(static_cast<uint16_t>(u'A' + i % 26));
    w.I32(0).I32(0).I32(0);
    EmoticonKeyTable t;
    t.LoadBytes(w.Bytes().data(), w.Size());
    ASSERT_EQ(t.m_vecCheat[0].size(), 1u);
    EXPECT_EQ(Text(t.m_vecCheat[0][0]), u"ABCDEFGHIJK");
}

TEST(EmoticonKeys, ALoadEmptiesTheListsAndTakesOnlyTheEntriesTheFileHolds) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int32_t key0, key6;
        size_t sizes[4];
    };
    auto head = [](int32_t count) {
        vd::ByteWriter w;
        w.I32(11).I32(0).I32(0).I32(0).I32(0).I32(0).I32(17).I32(count);
        return w;
    };
    vd::ByteWriter huge = head(0x7FFFFFFF);
    huge.I32(6110001).Zeros(62).I32(6110002).Zeros(62).Zeros(10);  // two whole entries and a stub
    vd::ByteWriter negative = head(-5);
    negative.I32(2).I32(6120001).Zeros(62);
    vd::ByteWriter shortKeys;
    shortKeys.I32(21).I32(22).U16(9);  // two keys and half of a third
    const Case cases[] = {
        {"a count beyond the file is cut to its whole entries", huge.Bytes(), 11, 17, {2, 0, 0, 0}},
        {"a negative count is none", negative.Bytes(), 11, 17, {0, 1, 0, 0}},
        {"missing keys keep their values", shortKeys.Bytes(), 21, 99, {0, 0, 0, 0}},
        {"an empty file", {}, 98, 99, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        EmoticonKeyTable t;
        t.m_anQuickKey[0] = 98;
        t.m_anQuickKey[6] = 99;
        for (int k = 0; k < 4; ++k) t.AddEntry(k, EmoticonCheat(1, u"old"));
        t.LoadBytes(c.bytes.data(), c.bytes.size());
        if (c.bytes.size() >= 4) { EXPECT_EQ(t.m_anQuickKey[0], c.key0) << c.what; }
        EXPECT_EQ(t.m_anQuickKey[6], c.key6) << c.what;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(t.m_vecCheat[k].size(), c.sizes[k]) << c.what << " list " << k;
    }
}

TEST(EmoticonKeys, TheAccountIdEntersThePathOnlyEscaped) {
    struct Case {
        const char16_t* id;
        const char16_t* path;
    } cases[] = {
        {u"Player_01-x", u"./UserData/key_Player_01-x.emo"},
        {u"../../etc/passwd", u"./UserData/key_%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.emo"},
        {u"a\\b:c", u"./UserData/key_a%5Cb%3Ac.emo"},
        {u"50%", u"./UserData/key_50%25.emo"},
        {u"\uD55C", u"./UserData/key_%ED%95%9C.emo"},
        {u"", u""},
        {nullptr, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(EmoticonKeyTable::PathFor(c.id), c.path);
}

TEST(EmoticonKeys, SaveAndLoadGoThroughTheAccountsFileInUserData) {
    fixture::ScopedCwd cwd("vdemo");
    std::filesystem::create_directory(cwd.Path() / "UserData");
    EmoticonKeyTable t = ExampleTable();
    ASSERT_TRUE(t.Save(u"tester"));
    EXPECT_EQ(std::filesystem::file_size(cwd.Path() / "UserData" / "key_tester.emo"), 110u);

    // Each load starts from empty lists, so loading twice keeps one copy of each entry.
    EmoticonKeyTable back;
    ASSERT_EQ(back.Load(u"tester"), 1);
    ASSERT_EQ(back.Load(u"tester"), 1);
    ASSERT_EQ(back.m_vecCheat[0].size(), 1u);
    EXPECT_EQ(back.m_anQuickKey[6], 6140006);

    // A shorter table written over the file leaves no old tail behind.
    t.AddEntry(1, EmoticonCheat(6120002, u"yay"));
    ASSERT_TRUE(t.Save(u"tester"));
    EXPECT_EQ(std::filesystem::file_size(cwd.Path() / "UserData" / "key_tester.emo"), 176u);
    t.ClearAll();
    ASSERT_TRUE(t.Save(u"tester"));
    EXPECT_EQ(std::filesystem::file_size(cwd.Path() / "UserData" / "key_tester.emo"), 44u);
    ASSERT_EQ(back.Load(u"tester"), 1);
    for (const auto& list : back.m_vecCheat) EXPECT_TRUE(list.empty());

    // An id that tries to climb out names a file inside UserData.
    ASSERT_TRUE(t.Save(u"../escape"));
    EXPECT_TRUE(std::filesystem::exists(cwd.Path() / "UserData" / "key_%2E%2E%2Fescape.emo"));
    EXPECT_FALSE(std::filesystem::exists(cwd.Path() / "escape.emo"));

    // No file, no id: nothing changes and the answer is 0.
    back.m_anQuickKey[0] = 5;
    EXPECT_EQ(back.Load(u"nobody"), 0);
    EXPECT_EQ(back.Load(nullptr), 0);
    EXPECT_EQ(back.m_anQuickKey[0], 5);
    EXPECT_FALSE(t.Save(nullptr));
    std::filesystem::remove_all(cwd.Path() / "UserData");
    EXPECT_FALSE(t.Save(u"tester"));  // the folder is gone: the file cannot be opened
}

}  // namespace
