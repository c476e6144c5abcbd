/*
 * Checks case folding of UTF-8 text and the equality test that ignores case, across Latin and
 * Cyrillic. Characters without a case, such as digits and the multiplication sign, must pass
 * through unchanged.
 */
#include <gtest/gtest.h>

#include "TextCase.h"

TEST(TextCase, FoldsLatinAndCyrillicCapitals)
{
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Cabinet DOOR", "cabinet door"},
        {"ДВЕРЬ Шкафа", "дверь шкафа"},
        {"ЁЖИК Ґ Є І Ї", "ёжик ґ є і ї"},
        {"ÀÉÎ ×", "àéî ×"},
        {"12-ab_?", "12-ab_?"},
        {"x\xD0y", "x\xD0y"},  // a broken byte stays as it was
    };
    for (const auto& c : cases) EXPECT_EQ(FoldCaseUtf8(c.in), c.out) << c.in;
}

TEST(TextCase, EqualNoCase)
{
    EXPECT_TRUE(EqualNoCase("Стол", "СТОЛ"));
    EXPECT_TRUE(EqualNoCase("Oak", "oAK"));
    // Only case is ignored; a trailing space still makes the texts different.
    EXPECT_FALSE(EqualNoCase("Oak", "Oak "));
    EXPECT_FALSE(EqualNoCase("Стол", "Стул"));
}
