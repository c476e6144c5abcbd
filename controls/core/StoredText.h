#pragma once
// Texts are UTF-8 in memory and stored in a single-byte code page in the
// database files. Conversion happens here, at the file boundary, and only here.
#include <cstddef>
#include <cstdint>
#include <string>

// The code page of stored texts; default "WINDOWS-1251". The program sets it
// from the setting "Settings"/"CodePage" at start.
std::string StoredCodePage();
// Sets the code page; false (and the old one kept) when iconv does not know it.
bool SetStoredCodePage(const std::string& name);

struct StoredTextResult {
    std::string bytes;         // code-page bytes, without a terminating zero
    bool representable = true; // false: a character had no code in the code page
    bool truncated = false;    // the text was cut to fit the field
};

// UTF-8 -> code page, cut at a character boundary so that at most `maxBytes`
// bytes remain. A character the code page cannot hold becomes '?' and is
// reported through `representable`; malformed UTF-8 is reported the same way.
StoredTextResult ToStored(const std::string& utf8, size_t maxBytes);

// Code-page bytes -> UTF-8, up to the first zero byte or `size`, whichever
// comes first.
std::string FromStored(const uint8_t* bytes, size_t size);

// Writes `utf8` into a fixed text field of `fieldSize` bytes: at most
// fieldSize-1 bytes of text, then zeros to the field's end. Returns false when
// a character could not be represented.
bool WriteTextField(uint8_t* field, size_t fieldSize, const std::string& utf8);
// Reads a fixed text field (up to its first zero byte or its end).
inline std::string ReadTextField(const uint8_t* field, size_t fieldSize)
{
    return FromStored(field, fieldSize);
}

// Number of bytes the text takes in the code page (for field limits).
size_t StoredLength(const std::string& utf8);
