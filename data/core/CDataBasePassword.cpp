// The database password in the parameter block. The field never holds the
// password: it holds "\x01" "A" and the URL-safe base64 of a 16-byte salt and
// the 16-byte Argon2id hash of the password in lower case. A field of the
// older form holds the text with every byte lowered by kOldShift; it is still
// accepted and is replaced by the hashed form at the next write.
#include <sodium.h>

#include <cstring>

#include "CDataBase.h"
#include "StoredText.h"
#include "TextCase.h"

namespace {
constexpr uint8_t kHashMark = 0x01;  // never the first byte of the older form of a typed text
constexpr uint8_t kSchemeArgon2id = 'A';
constexpr uint8_t kOldShift = 7;
constexpr size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr size_t kHashSize = 16;
// Mark, scheme and the encoded salt and hash, with a terminating zero.
static_assert(2 + sodium_base64_ENCODED_LEN(kSaltSize + kHashSize, sodium_base64_VARIANT_URLSAFE_NO_PADDING) <=
              CDataBase::kPasswordSize);

bool Hash(const std::string& text, const uint8_t* salt, uint8_t* hash)
{
    if (sodium_init() < 0) return false;
    const std::string lower = FoldCaseUtf8(text);
    return crypto_pwhash(hash, kHashSize, lower.data(), lower.size(), salt,
                         crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

bool IsHashedForm(const std::array<uint8_t, CDataBase::kPasswordSize>& field)
{
    return field[0] == kHashMark;
}

// Salt and hash of a field of the hashed form; false when it is malformed.
bool DecodeHashed(const std::array<uint8_t, CDataBase::kPasswordSize>& field, uint8_t* saltAndHash)
{
    if (field[0] != kHashMark || field[1] != kSchemeArgon2id) return false;
    const char* text = reinterpret_cast<const char*>(field.data() + 2);
    const size_t len = strnlen(text, field.size() - 2);
    size_t got = 0;
    if (sodium_base642bin(saltAndHash, kSaltSize + kHashSize, text, len, nullptr, &got, nullptr,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0)
        return false;
    return got == kSaltSize + kHashSize;
}

// The text of a field of the older form.
std::string DecodeOld(const std::array<uint8_t, CDataBase::kPasswordSize>& field)
{
    uint8_t bytes[CDataBase::kPasswordSize];
    size_t n = 0;
    while (n < field.size() && field[n] != 0) {
        bytes[n] = static_cast<uint8_t>(field[n] + kOldShift);
        ++n;
    }
    return FromStored(bytes, n);
}
}  // namespace

bool CDataBase::CheckPassword(const std::string& typed) const
{
    if (!HasPassword()) return true;
    if (!IsHashedForm(m_szPassword)) return FoldCaseUtf8(DecodeOld(m_szPassword)) == FoldCaseUtf8(typed);
    uint8_t stored[kSaltSize + kHashSize];
    if (!DecodeHashed(m_szPassword, stored)) return false;
    uint8_t hash[kHashSize];
    if (!Hash(typed, stored, hash)) return false;
    return sodium_memcmp(hash, stored + kSaltSize, kHashSize) == 0;
}

bool CDataBase::SetPassword(const std::string& text)
{
    if (text.empty()) {
        m_szPassword.fill(0);
        return true;
    }
    if (sodium_init() < 0) return false;
    uint8_t saltAndHash[kSaltSize + kHashSize];
    randombytes_buf(saltAndHash, kSaltSize);
    if (!Hash(text, saltAndHash, saltAndHash + kSaltSize)) return false;
    std::array<uint8_t, kPasswordSize> field{};
    field[0] = kHashMark;
    field[1] = kSchemeArgon2id;
    char* encoded = reinterpret_cast<char*>(field.data() + 2);
    sodium_bin2base64(encoded, field.size() - 2, saltAndHash, sizeof saltAndHash,
                      sodium_base64_VARIANT_URLSAFE_NO_PADDING);
    sodium_memzero(saltAndHash, sizeof saltAndHash);
    m_szPassword = field;
    return true;
}

bool CDataBase::IsPasswordInOlderForm() const { return HasPassword() && !IsHashedForm(m_szPassword); }

void CDataBase::UpgradePasswordField()
{
    if (!HasPassword() || IsHashedForm(m_szPassword)) return;
    std::string text = DecodeOld(m_szPassword);
    SetPassword(text);
    sodium_memzero(text.data(), text.size());
}
