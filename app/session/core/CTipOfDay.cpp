/*
 * Steps through a text file of tips and carries the place reached from one run to the next. The
 * constructor restores the saved position, or starts from the top when the file's modification
 * time differs from the stored one, and reads a tip; the destructor saves where reading stopped.
 * All reading goes through one open stream, whose position is the only record of which tip comes
 * next.
 */
#include "CTipOfDay.h"
#include "RcrStringIds.h"

#include <sys/stat.h>

#include <cctype>
#include <ctime>

#include "KPlatform.h"

namespace {
constexpr const char* kSection = "Tip";

std::string TimeStampOf(FILE* stream)
{
    struct stat st {};
    if (fstat(fileno(stream), &st) != 0) return {};
    const time_t when = st.st_mtime;
    const char* printed = std::ctime(&when);
    // The text from ctime ends in a line feed, which is trimmed so that the stamp is a single
    // clean line in the settings.
    std::string text = printed ? printed : "";
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}
}  // namespace

CTipOfDay::CTipOfDay(const std::string& path)
{
    // The setting is stored inverted, as OnOK writes it: 0 or no entry means the tips are shown.
    m_bStartup = GetSettingInt(kSection, "StartUp", 0) == 0;
    long pos = GetSettingInt(kSection, "FilePos", 0);
    m_pStream = std::fopen(path.c_str(), "rb");
    if (!m_pStream) {
        m_strTip = LoadStr(StrId::MsgNoTipsFile);
        return;
    }
    const std::string stamp = TimeStampOf(m_pStream);
    if (stamp != Platform().GetSetting(kSection, "TimeStamp", "")) {
        // An old offset could fall in the middle of a line of the changed file.
        pos = 0;
        Platform().SetSetting(kSection, "TimeStamp", stamp);
    }
    if (pos < 0 || std::fseek(m_pStream, pos, SEEK_SET) != 0) {
        KMessageBox(StrId::MsgTipsReadError, MsgIcon::Exclamation);
        return;
    }
    GetNextTipString(m_strTip);
}

CTipOfDay::~CTipOfDay()
{
    if (!m_pStream) return;
    SetSettingInt(kSection, "FilePos", static_cast<int>(std::ftell(m_pStream)));
    std::fclose(m_pStream);
}

void CTipOfDay::OnOK() { SetSettingInt(kSection, "StartUp", m_bStartup ? 0 : 1); }

bool CTipOfDay::IsTip(const std::string& line)
{
    return !line.empty() && line[0] != ' ' && line[0] != '\t' && line[0] != ';';
}

bool CTipOfDay::ReadLine(std::string& line)
{
    line.clear();
    int c = std::fgetc(m_pStream);
    if (c == EOF) return false;
    // CR, LF and CR LF all end a line.
    for (; c != EOF && c != '\n' && c != '\r'; c = std::fgetc(m_pStream))
        if (line.size() < kMaxTip) line += static_cast<char>(c);
    if (c == '\r') {
        // Without a look at the next character, CR LF would count as two line ends; any other
        // character is put back, as it begins the next line.
        const int next = std::fgetc(m_pStream);
        if (next != '\n' && next != EOF) std::ungetc(next, m_pStream);
    }
    return true;
}

void CTipOfDay::GetNextTipString(std::string& tip)
{
    // Without a file the tip is left alone, so the constructor's message stays in place.
    if (!m_pStream) return;
    // At most the rest of the file and then the whole file once more: a file
    // without a tip ends the search with an empty tip.
    bool wrapped = false;
    std::string line;
    for (;;) {
        if (ReadLine(line)) {
            if (IsTip(line)) {
                tip = line;
                return;
            }
            continue;
        }
        if (wrapped) break;
        wrapped = true;
        if (std::fseek(m_pStream, 0, SEEK_SET) != 0) {
            KMessageBox(StrId::MsgTipsReadError, MsgIcon::Exclamation);
            return;
        }
    }
    tip.clear();
}
