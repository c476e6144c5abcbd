#pragma once
// Numbers as the lists, edits and plans show them: fixed notation with a
// field width and a number of decimals from the parameter block.
#include <string>

// printf's "%<width>.<digits>f"; the decimals are kept to 0..9, so a damaged
// setting cannot blow up the text.
std::string FixedText(double value, int width, int digits);
