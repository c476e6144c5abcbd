#pragma once
// The rules of the password dialogs, without the windows: the start-up check
// with its three tries, and the confirmation of a new password.
#include <functional>
#include <optional>
#include <string>

// Longest password the dialogs accept, in characters.
constexpr int kPasswordMaxLength = 50;

// Asks for the password up to three times. `ask` runs the dialog and returns
// the typed text, or nothing when the user cancelled (the check then fails at
// once, without a message). `check` compares an entry with the stored
// password. Each wrong entry shows message 236; the third also shows 237.
bool RunPasswordCheck(const std::function<std::optional<std::string>()>& ask,
                      const std::function<bool(const std::string&)>& check);

// OK of the set-password dialog: the two entries must be equal, letter case
// included; otherwise message 11 is shown and false returned.
bool AcceptNewPassword(const std::string& first, const std::string& second);
