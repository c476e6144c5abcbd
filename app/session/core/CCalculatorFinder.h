#pragma once
// Finds the desktop's calculator: the first of the usual calculator programs
// that is an executable file in a folder of the search path.
#include <string>

class CCalculatorFinder {
public:
    // The full path of the first candidate found in the folders of `path`
    // (separated by ':', an empty entry meaning the current folder is not
    // searched); empty when none is there.
    static std::string Find(const std::string& path);
    // The candidates as one text for the message that none was found.
    static std::string CandidateList();
};
