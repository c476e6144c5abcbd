/*
 * Checks the password dialogs' logic without a dialog: one function asks up to three times and
 * reports wrong entries, the other compares a new password with its repetition. The entries come
 * from a callback and the messages go to a scripted platform, so each case states both the number
 * of questions and the exact order of messages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "CPasswordCheck.h"
#include "CScriptedPlatform.h"
#include "RcrStringIds.h"

// The third wrong entry brings two messages, wrong password and then access denied, and the
// correct fourth entry is not asked for. Cancel ends the check without a message of its own.
TEST(RunPasswordCheck, ThreeTriesCancelAndMessages)
{
    using Entries = std::vector<std::optional<std::string>>;
    struct Case {
        Entries entries;         // what the user types, nullopt = Cancel
        bool passes;
        size_t asked;
        std::vector<int> messages;
    } cases[] = {
        {{"Secret"}, true, 1, {}},
        {{"wrong", "Secret"}, true, 2, {StrId::MsgPasswordWrong}},
        {{"x", "y", "Secret"}, true, 3, {StrId::MsgPasswordWrong, StrId::MsgPasswordWrong}},
        {{"x", "y", "z", "Secret"},
         false,
         3,
         {StrId::MsgPasswordWrong, StrId::MsgPasswordWrong, StrId::MsgPasswordWrong, StrId::MsgAccessDenied}},
        {{std::nullopt}, false, 1, {}},
        {{"x", std::nullopt}, false, 2, {StrId::MsgPasswordWrong}},
        {{""}, false, 1, {StrId::MsgPasswordWrong}},  // an empty entry is checked like any other
    };
    for (const Case& c : cases) {
        CScriptedPlatform platform;
        for (int id : c.messages) platform.ExpectMessage(id);
        size_t asked = 0;
        // The callback counts the questions. When the entries run out it answers as Cancel does,
        // so an extra question cannot read past the list.
        const bool passed = RunPasswordCheck(
            [&]() -> std::optional<std::string> { return asked < c.entries.size() ? c.entries[asked++] : std::nullopt; },
            [](const std::string& entry) { return entry == "Secret"; });
        EXPECT_EQ(passed, c.passes);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(platform.ShownIds(), c.messages);
        for (const KMessage& m : platform.Shown())
            EXPECT_EQ(m.icon, m.stringId == StrId::MsgPasswordWrong ? MsgIcon::Stop : MsgIcon::Information);
    }
}

// The comparison is case-sensitive, and two empty entries match. Only a mismatch shows a message,
// so two are expected from four calls.
TEST(AcceptNewPassword, EntriesMustMatchExactly)
{
    CScriptedPlatform platform;
    EXPECT_TRUE(AcceptNewPassword("Board42", "Board42"));
    EXPECT_TRUE(AcceptNewPassword("", ""));
    platform.ExpectMessage(StrId::MsgPasswordMismatch);
    EXPECT_FALSE(AcceptNewPassword("Board42", "board42"));
    platform.ExpectMessage(StrId::MsgPasswordMismatch);
    EXPECT_FALSE(AcceptNewPassword("Board42", ""));
    ASSERT_EQ(platform.Shown().size(), 2u);
    EXPECT_EQ(platform.Shown()[0].text, "The password is incorrect");
    EXPECT_EQ(platform.Shown()[0].caption, "Password");
    EXPECT_EQ(platform.Shown()[0].icon, MsgIcon::Exclamation);
}
