#pragma once
// The string tables of the user interface, by id.
#include <cstddef>
#include <string>

struct RcrStringEntry {
    int id;
    const char* text;
};

// Every entry of the tables, in the order of the table files.
extern const RcrStringEntry kRcrStrings[];
extern const size_t kRcrStringCount;

// Text of string `id`, or nullptr when no table holds it.
const char* RcrString(int id);
