#pragma once
// Finds the desktop's calculator: the first of the usual calculator programs
// that is an executable file in a folder of the search path.
#include <span>
#include <string>

class CCalculatorFinder {
public:
    // The program names looked for, in order of preference.
    static std::span<const char* const> Candidates();
    // The full path of the first candidate found in the folders of `path`
    // (separated by ':', an empty entry meaning the current folder is not
    // searched); empty when none is there.
    static std::string Find(const std::string& path);
    // The candidates as one text for the message that none was found.
    static std::string CandidateList();
};
