/*
 * Loads resource texts through a small platform of its own and checks that the placeholders in
 * them are replaced by the unit texts of a provider. The platform and the provider are global
 * state, so the test sets both before the first load and takes both back at the end. A second test
 * needs neither: it looks up the texts of the startup windows directly in the string tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "KPlatform.h"
#include "RcrStrings.h"

namespace {

// Resource texts from a small table, so the test owns the strings it loads.
class TablePlatform final : public IPlatform {
public:
    int ShowMessage(const KMessage&) override { return IDOK; }
    std::string ResourceString(int id) override
    {
        // Text 1 repeats a placeholder, and texts 2 and 3 mix str_size with longer names that
        // begin with it. Other ids give an empty text.
        switch (id) {
        case 1: return "Length, str_size; width, str_size";
        case 2: return "str_size_prec x str_size_prec str_size";
        case 3: return "Thickness str_thick_prec str_size_unit, area str_sq, cuts str_cut";
        default: return {};
        }
    }
    std::string GetSetting(const std::string&, const std::string&, const std::string& fallback) override
    {
        return fallback;
    }
    void SetSetting(const std::string&, const std::string&, const std::string&) override {}
    void ShowHelp(int) override {}
    std::string ChooseFolder(const std::string&, const std::string&) override { return {}; }
};

}  // namespace

TEST(LoadStr, EveryPlaceholderReplacedAndLongerOnesKept)
{
    TablePlatform platform;
    SetPlatform(&platform);
    // The short str_size comes first on purpose. Replacing in this order without looking at the
    // whole name would turn str_size_prec into "mm_prec".
    SetPlaceholderProvider([] {
        return std::vector<std::pair<std::string, std::string>>{
            {"str_size", "mm"}, {"str_size_prec", "%5.1f"}, {"str_thick_prec", "%4.2f"},
            {"str_size_unit", "mm"}, {"str_sq", "sq.m"}, {"str_cut", "m"}};
    });
    EXPECT_EQ(LoadStr(1), "Length, mm; width, mm");
    EXPECT_EQ(LoadStr(2), "%5.1f x %5.1f mm");
    EXPECT_EQ(LoadStr(3), "Thickness %4.2f mm, area sq.m, cuts m");
    EXPECT_EQ(LoadStr(4), "");
    // The platform is a local object, so the global pointer to it has to be reset before the test
    // returns.
    SetPlaceholderProvider({});
    SetPlatform(nullptr);
}

TEST(StartupStrings, TextsOfTheStartupWindowsAreInTheTables)
{
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {3, "Settings"},
        {9, "The specified folder is invalid"},
        {10, "This folder does not exist"},
        {11, "The password is incorrect"},
        {236, "The password is incorrect"},
        {237, "Access is denied."},
        {59001, "Choose folder"},
        {59002, "Create folder"},
        {59003, "Password"},
        {59006, "Korvo Q-Plan"},
        {0x8005, "______;______"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(RcrString(c.id), nullptr) << c.id;
        EXPECT_STREQ(RcrString(c.id), c.text) << c.id;
    }
    // An id that is not in the tables gives a null pointer and not an empty text, so callers have
    // to check before they build a string from it.
    EXPECT_EQ(RcrString(987654), nullptr);
}
