#pragma once
// Small text helpers of the article dialogs.
#include <string>

// Characters (not bytes) of a UTF-8 text.
int CharCount(const std::string& utf8);
// Without leading and trailing blanks.
std::string Trimmed(const std::string& text);
