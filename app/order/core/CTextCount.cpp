/*
 * Measures and trims text byte by byte, without decoding it.
 */
#include "CTextCount.h"

int CharCount(const std::string& utf8)
{
    int n = 0;
    // Bytes 10xxxxxx only continue a character: "é" counts once.
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}
