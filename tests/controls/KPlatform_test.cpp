/*
 * Exercises the platform helpers for text placeholders, message boxes and stored integers. The
 * placeholder cases call a plain function with a table, while the other tests first construct a
 * scripted platform, which the free functions then reach without being handed it. Answers are
 * scripted before a box is raised and the recorded text is inspected afterwards.
 */
#include <gtest/gtest.h>

#include "CScriptedPlatform.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

TEST(ReplacePlaceholders, LongestFirstInOnePass)
{
    // "str_size" is a prefix of "str_size_prec", so trying the shorter key first would leave
    // "mm_prec" behind.
    const std::vector<std::pair<std::string, std::string>> table = {
        {"str_size", "mm"}, {"str_size_prec", "%5.1f"}, {"str_size_unit", "in"}, {"str_sq", "sq.m"},
    };
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Length, str_size", "Length, mm"},
        {"str_size x str_size", "mm x mm"},
        {"str_size_prec x str_size_prec str_size_unit", "%5.1f x %5.1f in"},
        {"Area, str_sq", "Area, sq.m"},
        {"no placeholder", "no placeholder"},
        {"str_sizestr_size", "mmmm"},
        {"str_", "str_"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplacePlaceholders(c.in, table), c.out) << c.in;
}

TEST(ReplacePlaceholders, ReplacementIsNotScannedAgain)
{
    // The replacement contains its own key, so scanning the output again would keep growing it.
    EXPECT_EQ(ReplacePlaceholders("str_a", {{"str_a", "str_a str_a"}}), "str_a str_a");
}

TEST(KMessageBox, ScriptedAnswerAndRecordedText)
{
    CScriptedPlatform platform;
    platform.ExpectMessage(StrId::NoOrder, IDYES);
    EXPECT_EQ(KMessageBox(StrId::NoOrder, MsgIcon::Question, MsgButtons::YesNo, 0, " (x)"), IDYES);
    ASSERT_EQ(platform.Shown().size(), 1u);
    EXPECT_EQ(platform.Shown()[0].text, "No order (x)");
    EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Question);
}

TEST(Settings, IntegersRoundTripAndFallBack)
{
    CScriptedPlatform platform;
    SetSettingInt("Settings", "N", -42);
    EXPECT_EQ(GetSettingInt("Settings", "N", 7), -42);
    EXPECT_EQ(GetSettingInt("Settings", "Missing", 7), 7);
    // Digits followed by other characters count as no number, so the fallback 7 is returned rather
    // than 12.
    Platform().SetSetting("Settings", "Bad", "12x");
    EXPECT_EQ(GetSettingInt("Settings", "Bad", 7), 7);
}
