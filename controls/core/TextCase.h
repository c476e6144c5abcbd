#pragma once
// The one letter-case rule of the system: names, passwords and list texts
// compare without regard to case of Latin and Cyrillic letters.
#include <string>

// The text with every Latin and Cyrillic capital replaced by its small
// letter; other characters, and bytes that are not valid UTF-8, unchanged.
std::string FoldCaseUtf8(const std::string& utf8);

// True when the texts differ at most in letter case.
bool EqualNoCase(const std::string& a, const std::string& b);
