/*
 * Looks up interface strings by id through a hash index built on the first call.
 */
#include "RcrStrings.h"

#include <unordered_map>

const char* RcrString(int id)
{
    static const std::unordered_map<int, const char*> index = [] {
        std::unordered_map<int, const char*> map;
        // emplace keeps the first entry of a repeated id.
        for (size_t i = 0; i < kRcrStringCount; ++i) map.emplace(kRcrStrings[i].id, kRcrStrings[i].text);
        return map;
    }();
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}
