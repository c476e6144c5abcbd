// Conversion of texts between UTF-8 in memory and the stored code page.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StoredText.h"

namespace {

// Sets a code page for one test; the previous one comes back after.
class CodePage {
public:
    // The old name is captured in the initializer, before the body switches the code page; the
    // other way round the destructor would restore the new one.
    explicit CodePage(const char* name) : m_old(StoredCodePage()) { EXPECT_TRUE(SetStoredCodePage(name)); }
    ~CodePage() { SetStoredCodePage(m_old); }
    // A copy would restore the code page a second time, possibly after another test had changed
    // it.
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

private:
    std::string m_old;
};

// Lets raw field bytes be compared as one string, embedded zeros included.
std::string bytesOf(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

}  // namespace

TEST(StoredText, DefaultCodePageIsWindows1251)
{
    // The code page is shared by the whole process, so this holds only while tests that change it
    // put it back.
    EXPECT_EQ(StoredCodePage(), "WINDOWS-1251");
}

TEST(StoredText, UnknownCodePageIsRefusedAndTheOldOneKept)
{
    EXPECT_FALSE(SetStoredCodePage("NO-SUCH-CODEPAGE-42"));
    EXPECT_FALSE(SetStoredCodePage(""));
    EXPECT_EQ(StoredCodePage(), "WINDOWS-1251");
}

TEST(StoredText, CyrillicTakesOneStoredByteALetter)
{
    const StoredTextResult r = ToStored("Шкаф ё", 100);
    EXPECT_EQ(r.bytes, "\xD8\xEA\xE0\xF4 \xB8");
    EXPECT_TRUE(r.representable);
    EXPECT_FALSE(r.truncated);
    EXPECT_EQ(StoredLength("Шкаф ё"), 6u);
    // Five Cyrillic letters of two UTF-8 bytes each and one space make 11 bytes in memory, against
    // 6 when stored.
    EXPECT_EQ(std::string("Шкаф ё").size(), 11u);
}

TEST(StoredText, EveryCyrillicLetterRoundTrips)
{
    std::string all = "Ёё";
    for (char32_t c = U'А'; c <= U'я'; ++c) {
        // Encodes the code point as two UTF-8 bytes by hand: U+0410 gives 0xC0 | 0x10 = 0xD0 and
        // then 0x80 | 0x10 = 0x90. This form is valid for U+0080 to U+07FF, which covers the loop.
        all += static_cast<char>(0xC0 | (c >> 6));
        all += static_cast<char>(0x80 | (c & 0x3F));
    }
    const StoredTextResult r = ToStored(all, 1000);
    ASSERT_TRUE(r.representable);
    // The loop adds 64 letters to the two spelled out above it, and each takes one stored byte.
    ASSERT_EQ(r.bytes.size(), 66u);
    EXPECT_EQ(FromStored(reinterpret_cast<const uint8_t*>(r.bytes.data()), r.bytes.size()), all);
}

TEST(StoredText, CharactersWithoutACodeBecomeQuestionMarks)
{
    struct Case {
        const char* text;
        const char* stored;
    } cases[] = {
        {"板材", "??"},                     // CJK ideographs
        {"a\xF0\x9F\x98\x80z", "a?z"},     // emoji, four UTF-8 bytes
        {"x\xFFy", "x?y"},                 // not UTF-8 at all
        {"\xD0", "?"},                     // sequence cut short at the end
    };
    for (const auto& c : cases) {
        const StoredTextResult r = ToStored(c.text, 100);
        EXPECT_EQ(r.bytes, c.stored) << c.text;
        EXPECT_FALSE(r.representable) << c.text;
    }
}

TEST(StoredText, CutNeverSplitsACharacter)
{
    {
        const StoredTextResult r = ToStored("Стол", 3);
        EXPECT_EQ(r.bytes, "\xD1\xF2\xEE");
        EXPECT_TRUE(r.truncated);
    }
    // With a code page of several bytes a character, a cut falls before the
    // character that does not fit whole.
    CodePage utf8("UTF-8");
    struct Case {
        size_t max;
        const char* stored;
    } cases[] = {{0, ""}, {1, "a"}, {2, "a"}, {3, "aЖ"}, {4, "aЖ"}, {5, "aЖ"}, {6, "aЖ板"}, {7, "aЖ板"}};
    // The three characters take 1, 2 and 3 bytes in UTF-8, 6 together. A limit of 2 therefore
    // keeps just "a", and limits 3 to 5 keep "aЖ".
    for (const auto& c : cases) {
        const StoredTextResult r = ToStored("aЖ板", c.max);
        EXPECT_EQ(r.bytes, c.stored) << c.max;
        EXPECT_EQ(r.truncated, c.max < 6) << c.max;
    }
}

TEST(StoredText, ReadStopsAtZeroOrAtTheFieldEnd)
{
    const uint8_t field[] = {'A', 'B', 0xC6, 0, 'Z', 'Z'};
    EXPECT_EQ(FromStored(field, sizeof field), "ABЖ");
    EXPECT_EQ(FromStored(field, 2), "AB");
    // No zero follows here, so the given size alone ends the read.
    EXPECT_EQ(FromStored(field + 4, 2), "ZZ");
    EXPECT_EQ(FromStored(field, 0), "");
}

TEST(StoredText, ByteWithoutACharacterReadsAsQuestionMark)
{
    const uint8_t field[] = {'a', 0x98, 'b'};  // 0x98 is unassigned in WINDOWS-1251
    EXPECT_EQ(FromStored(field, sizeof field), "a?b");
}

TEST(StoredText, FieldIsZeroFilledAndKeepsItsLastByteZero)
{
    struct Case {
        std::string text;
        std::string stored;
        std::string read;
    } cases[] = {
        {"", "", ""},
        {"abcd", "abcd", "abcd"},
        {"abcdefg", "abcdefg", "abcdefg"},
        {"abcdefgh", "abcdefg", "abcdefg"},
        {"ЖЖЖЖЖЖЖЖЖ", std::string(7, '\xC6'), "ЖЖЖЖЖЖЖ"},
    };
    for (const auto& c : cases) {
        // The field starts full of 0xEE, so a byte the write failed to clear would show up in the
        // comparison.
        std::vector<uint8_t> field(8, 0xEE);
        // The result is true even for texts that had to be cut to seven bytes; shortening is not
        // reported as a failure.
        EXPECT_TRUE(WriteTextField(field.data(), field.size(), c.text)) << c.text;
        std::string expected = c.stored;
        // Pads the expectation with zeros to the full field, which checks both the fill and the
        // final zero byte.
        expected.resize(8, '\0');
        EXPECT_EQ(bytesOf(field), expected) << c.text;
        EXPECT_EQ(ReadTextField(field.data(), field.size()), c.read);
    }
}

TEST(StoredText, FieldWriteReportsAnUnrepresentableCharacter)
{
    std::vector<uint8_t> field(6, 0xEE);
    // The field is written even though the call returns false, with '?' in place of the character
    // that has no code.
    EXPECT_FALSE(WriteTextField(field.data(), field.size(), "ab板c"));
    EXPECT_EQ(bytesOf(field), std::string("ab?c\0\0", 6));
}

TEST(StoredText, BrokenSequenceDoesNotSwallowTheNextCharacter)
{
    // The literal is split because 'A' is a hexadecimal digit and would otherwise join the \xD0
    // escape. The byte 0xD0 announces a two-byte sequence, but 'A' can't continue it, so just the
    // lead byte is replaced.
    const StoredTextResult r = ToStored("x\xD0" "Ay", 100);
    EXPECT_EQ(r.bytes, "x?Ay");
    EXPECT_FALSE(r.representable);
}
