#include "CPasswordCheck.h"

#include "KCaptionMessage.h"

namespace {
constexpr int kTries = 3;
constexpr int kMsgPasswordMismatch = 11;
constexpr int kCaptionPassword = 59003;
constexpr int kMsgPasswordWrong = 236;
constexpr int kMsgAccessDenied = 237;
}  // namespace

bool RunPasswordCheck(const std::function<std::optional<std::string>()>& ask,
                      const std::function<bool(const std::string&)>& check)
{
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        const std::optional<std::string> entry = ask();
        if (!entry) return false;
        if (check(*entry)) return true;
        KMessageBox(kMsgPasswordWrong, MsgIcon::Stop);
    }
    KMessageBox(kMsgAccessDenied, MsgIcon::Information);
    return false;
}

bool AcceptNewPassword(const std::string& first, const std::string& second)
{
    if (first == second) return true;
    KMessageBoxCaption(kMsgPasswordMismatch, kCaptionPassword, MsgIcon::Exclamation);
    return false;
}
