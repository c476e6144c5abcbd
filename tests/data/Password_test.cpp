// The database password field of the parameter block.
#include "DbTestSupport.h"

#include "StoredText.h"

namespace {

// The tests look at the raw 51-byte field as well as at the answers of CheckPassword, because the
// stored form matters as much as the result.
class PasswordTest : public DbTest {
protected:
    // A field of the older form: the text in the code page, each byte lowered by 7.
    void SetOldForm(const std::string& text)
    {
        // The limit of 50 is one less than the field's 51 bytes, so a zero byte remains behind the
        // longest text.
        const std::string stored = ToStored(text, 50).bytes;
        m_db.m_szPassword.fill(0);
        // The inner cast keeps code page bytes above 127 positive, and the outer one wraps the
        // result into a byte: 'B' is 66 and becomes 59, while 3 would become 252. The zeros behind
        // the text are not lowered.
        for (size_t i = 0; i < stored.size(); ++i)
            m_db.m_szPassword[i] = static_cast<uint8_t>(static_cast<uint8_t>(stored[i]) - 7);
    }
    // Built from the whole range, so zero bytes inside the field do not end the string.
    std::string Field() const { return std::string(m_db.m_szPassword.begin(), m_db.m_szPassword.end()); }
};

TEST_F(PasswordTest, HashedFieldAcceptsThePasswordInAnyCaseOnly)
{
    ASSERT_TRUE(m_db.SetPassword("OakTree7"));
    EXPECT_TRUE(m_db.HasPassword());
    EXPECT_NE(m_db.m_szPassword[0], 0);
    EXPECT_EQ(Field().find("OakTree7"), std::string::npos);
    EXPECT_EQ(Field().find("oaktree7"), std::string::npos);
    for (const char* typed : {"OakTree7", "oaktree7", "OAKTREE7", "oAKtREE7"}) EXPECT_TRUE(m_db.CheckPassword(typed)) << typed;
    // The refused texts are an empty one, one letter too few, one character too many, and a digit
    // zero in place of the letter O.
    for (const char* typed : {"", "OakTree", "OakTree77", "0akTree7"}) EXPECT_FALSE(m_db.CheckPassword(typed)) << typed;
}

TEST_F(PasswordTest, CyrillicLettersIgnoreCaseToo)
{
    ASSERT_TRUE(m_db.SetPassword("ДубЁлка"));
    EXPECT_TRUE(m_db.CheckPassword("дубёлка"));
    EXPECT_TRUE(m_db.CheckPassword("ДУБЁЛКА"));
    // Ё lies outside the run of the other capitals and its distance to the small letter differs,
    // so it needs its own case mapping. Ignoring case must still not turn ё into е.
    EXPECT_FALSE(m_db.CheckPassword("дубелка"));
}

TEST_F(PasswordTest, SameTextHashesDifferentlyEachTime)
{
    ASSERT_TRUE(m_db.SetPassword("secret"));
    const std::string first = Field();
    ASSERT_TRUE(m_db.SetPassword("secret"));
    EXPECT_NE(Field(), first) << "the hash is salted";
    EXPECT_TRUE(m_db.CheckPassword("Secret"));
}

TEST_F(PasswordTest, EmptyTextRemovesThePassword)
{
    ASSERT_TRUE(m_db.SetPassword("x"));
    ASSERT_TRUE(m_db.SetPassword(""));
    EXPECT_FALSE(m_db.HasPassword());
    EXPECT_EQ(Field(), std::string(51, '\0'));
    // Without a password the check lets through whatever is typed, so callers need no separate
    // HasPassword test before it.
    EXPECT_TRUE(m_db.CheckPassword("anything"));
}

TEST_F(PasswordTest, OlderFormIsAcceptedAndHashedAtTheNextWrite)
{
    m_db.ReadParam();
    // The older form is set after ReadParam, which would otherwise overwrite the field with the
    // file's contents.
    SetOldForm("Birch");
    EXPECT_TRUE(m_db.CheckPassword("birch"));
    EXPECT_TRUE(m_db.CheckPassword("BIRCH"));
    EXPECT_FALSE(m_db.CheckPassword("birc"));
    ASSERT_EQ(m_db.WriteParam(), 1);

    const std::string file = ReadFileBytes(m_work.Path() / "param.kvf");
    ASSERT_EQ(file.size(), 516u);
    const std::string field = file.substr(8, 51);
    EXPECT_EQ(field.find("Birch"), std::string::npos);
    EXPECT_EQ(field.find("birch"), std::string::npos);

    CDataBase other;
    other.ReadParam();
    // The first byte tells the forms apart. "Birch" in the older form starts with 59, and a
    // lowered text could start with 1 only if its first character had code 8, a control character.
    EXPECT_EQ(other.m_szPassword[0], 0x01) << "the hashed form";
    EXPECT_TRUE(other.CheckPassword("bIrCh"));
    EXPECT_FALSE(other.CheckPassword("birches"));
}

TEST_F(PasswordTest, DamagedHashedFieldAcceptsNothing)
{
    ASSERT_TRUE(m_db.SetPassword("pine"));
    m_db.m_szPassword[10] = '*';  // not a base64 character
    // A field that cannot be decoded counts as a mismatch and not as a missing password, which
    // would accept everything.
    EXPECT_FALSE(m_db.CheckPassword("pine"));
}

}  // namespace
