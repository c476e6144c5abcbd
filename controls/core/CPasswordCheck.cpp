/*
 * Runs the password prompts through callbacks, so neither the dialog nor the stored password is
 * known here.
 */
#include "CPasswordCheck.h"

#include "KCaptionMessage.h"
#include "RcrStringIds.h"

namespace {
constexpr int kTries = 3;
}  // namespace

bool RunPasswordCheck(const std::function<std::optional<std::string>()>& ask,
                      const std::function<bool(const std::string&)>& check)
{
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const std::optional<std::string> entry = ask();
        if (!entry) return false;
        if (check(*entry)) return true;
        // Shown after the third wrong entry too, before the final refusal below.
        KMessageBox(StrId::MsgPasswordWrong, MsgIcon::Stop);
    }
    KMessageBox(StrId::MsgAccessDenied, MsgIcon::Information);
    return false;
}

bool AcceptNewPassword(const std::string& first, const std::string& second)
{
    // Two empty entries are equal and therefore pass.
    if (first == second) return true;
    KMessageBoxCaption(StrId::MsgPasswordMismatch, StrId::Password, MsgIcon::Exclamation);
    return false;
}
