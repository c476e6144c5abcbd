/*
 * Looks up a calculator program by joining each candidate name to the folders of a colon-separated
 * search path and testing the resulting file.
 */
#include "CCalculatorFinder.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr const char* kCandidates[] = {"gnome-calculator", "kcalc", "galculator", "mate-calc",
                                       "qalculate-gtk", "qalculate-qt", "xcalc"};

bool IsExecutableFile(const std::string& file)
{
    struct stat st {};
    // Folders also pass the X_OK test, so the regular-file check is needed to rule them out.
    return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(file.c_str(), X_OK) == 0;
}
}  // namespace

std::string CCalculatorFinder::Find(const std::string& path)
{
    // Candidate order outranks folder order: gnome-calculator in the last folder wins over kcalc
    // in the first.
    for (const char* name : kCandidates) {
        size_t start = 0;
        // After the last entry start becomes path.size() + 1, which ends the loop even when that
        // entry is empty.
        while (start <= path.size()) {
            size_t end = path.find(':', start);
            if (end == std::string::npos) end = path.size();
            const std::string folder = path.substr(start, end - start);
            // Only absolute folders: a relative entry would run whatever lies
            // in the folder the program was started from.
            if (!folder.empty() && folder.front() == '/') {
                const std::string file = folder + (folder.back() == '/' ? "" : "/") + name;
                if (IsExecutableFile(file)) return file;
            }
            start = end + 1;
        }
    }
    return {};
}

std::string CCalculatorFinder::CandidateList()
{
    std::string list;
    for (const char* name : kCandidates) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}
