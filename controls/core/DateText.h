#pragma once
// The one way dates are written for the user, in lists and on printouts:
// the date format of the locale the program runs in (LC_TIME).
#include <ctime>
#include <string>

std::string LocaleDateText(std::time_t time);
