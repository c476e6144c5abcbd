/*
 * Formats a time as the locale's local date, or as empty text if conversion fails.
 */
#include "DateText.h"

std::string LocaleDateText(std::time_t time)
{
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    char buffer[64];
    const size_t n = std::strftime(buffer, sizeof buffer, "%x", &local);
    return std::string(buffer, n);
}
