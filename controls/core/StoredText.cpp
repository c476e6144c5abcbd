/*
 * Converts text between UTF-8 and the current code page through iconv, one character at a time, so
 * that a bad one costs a single question mark and not the rest. The code page name is the only
 * shared state; a mutex guards it, and each conversion copies it first and then works without the
 * lock. WriteTextField and StoredLength both go through ToStored, so they agree on how many bytes
 * a character takes.
 */
#include "StoredText.h"

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <mutex>

namespace {

std::mutex g_mutex;
std::string g_codePage = "WINDOWS-1251";

bool knownCodePage(const std::string& name)
{
    iconv_t cd = iconv_open(name.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(cd);
    return true;
}

// Length of the UTF-8 sequence starting with byte c (1 for a stray byte).
size_t sequenceLength(unsigned char c)
{
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) return 2;
    if ((c & 0xF0) == 0xE0) return 3;
    if ((c & 0xF8) == 0xF0) return 4;
    return 1;
}

// Converts one UTF-8 character; empty result when it has no code.
std::string convertOne(iconv_t cd, const char* in, size_t len)
{
    char out[16];
    char* inPtr = const_cast<char*>(in);
    size_t inLeft = len;
    char* outPtr = out;
    size_t outLeft = sizeof out;
    // Puts the descriptor back into its initial state, so nothing left from an earlier character
    // affects this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // An incomplete sequence makes iconv fail with -1, so it ends up as an empty result just like
    // a character without a code.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
        return {};
    return std::string(out, outPtr);
}

}  // namespace

std::string StoredCodePage()
{
    std::lock_guard lock(g_mutex);
    return g_codePage;
}

bool SetStoredCodePage(const std::string& name)
{
    if (name.empty() || !knownCodePage(name)) return false;
    std::lock_guard lock(g_mutex);
    g_codePage = name;
    return true;
}

StoredTextResult ToStored(const std::string& utf8, size_t maxBytes)
{
    StoredTextResult result;
    std::string codePage;
    {
        std::lock_guard lock(g_mutex);
        codePage = g_codePage;
    }
    iconv_t cd = iconv_open(codePage.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        result.representable = false;
        return result;
    }
    size_t pos = 0;
    while (pos < utf8.size()) {
        const unsigned char c = static_cast<unsigned char>(utf8[pos]);
        std::string piece;
        size_t len = 1;
        if (c < 0x80) {
            piece.assign(1, static_cast<char>(c));
        } else {
            // A broken sequence ends at the first byte that does not continue
            // it, so the character after it is not lost.
            const size_t want = sequenceLength(c);
            len = 1;
            // For the bytes E2 82 41, want is 3 but len stops at 2: the pair becomes one '?' and
            // the 'A' is read next.
            while (len < want && pos + len < utf8.size() &&
                   (static_cast<unsigned char>(utf8[pos + len]) & 0xC0) == 0x80)
                ++len;
            piece = convertOne(cd, utf8.data() + pos, len);
            if (piece.empty()) {
                piece = "?";
                result.representable = false;
            }
        }
        // The whole piece must fit, otherwise the loop ends here; later, shorter characters are
        // not tried.
        if (result.bytes.size() + piece.size() > maxBytes) {
            result.truncated = true;
            break;
        }
        result.bytes += piece;
        pos += len;
    }
    iconv_close(cd);
    return result;
}

std::string FromStored(const uint8_t* bytes, size_t size)
{
    size_t n = 0;
    while (n < size && bytes[n] != 0) ++n;
    bool ascii = true;
    for (size_t i = 0; i < n; ++i)
        if (bytes[i] >= 0x80) { ascii = false; break; }
    // ASCII bytes are taken as the same in UTF-8, so such text needs neither the lock nor iconv.
    if (ascii) return std::string(reinterpret_cast<const char*>(bytes), n);

    std::string codePage;
    {
        std::lock_guard lock(g_mutex);
        codePage = g_codePage;
    }
    std::string out;
    iconv_t cd = iconv_open("UTF-8", codePage.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        for (size_t i = 0; i < n; ++i) out += bytes[i] < 0x80 ? static_cast<char>(bytes[i]) : '?';
        return out;
    }
    for (size_t i = 0; i < n; ++i) {
        char in = static_cast<char>(bytes[i]);
        char buf[8];
        char* inPtr = &in;
        size_t inLeft = 1;
        char* outPtr = buf;
        size_t outLeft = sizeof buf;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1))
            out += '?';  // a byte with no character in the code page
        else
            out.append(buf, outPtr);
    }
    iconv_close(cd);
    return out;
}

bool WriteTextField(uint8_t* field, size_t fieldSize, const std::string& utf8)
{
    // A size of 0 would wrap around in fieldSize - 1 below.
    if (fieldSize == 0) return true;
    std::memset(field, 0, fieldSize);
    // One byte is held back so the field ends in a zero even when the text is cut; a cut alone
    // does not make the result false.
    StoredTextResult r = ToStored(utf8, fieldSize - 1);
    std::memcpy(field, r.bytes.data(), r.bytes.size());
    return r.representable;
}

size_t StoredLength(const std::string& utf8)
{
    return ToStored(utf8, static_cast<size_t>(-1)).bytes.size();
}
