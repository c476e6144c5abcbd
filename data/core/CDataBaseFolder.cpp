// The database folder ("Settings"/"PathDataBase") and the version header of
// the database files.
#include <cstring>
#include <filesystem>

#include "CDataBase.h"
#include "KPlatform.h"
#include "RcrStringIds.h"

namespace {
constexpr char kSection[] = "Settings";
constexpr char kKeyPath[] = "PathDataBase";
constexpr uint8_t kMagic[4] = {'d', 'b', 'v', 'r'};

std::string WithoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

std::string WithTrailingSlash(const std::string& path)
{
    return !path.empty() && path.back() == '/' ? path : path + "/";
}
}  // namespace

void CDataBase::Version()
{
    m_byAccess = 0;
    const std::string setting = Platform().GetSetting(kSection, kKeyPath, "");
    if (setting.empty()) return;
    const std::string path = WithoutTrailingSlashes(setting);
    // Only a folder will do: a file of that name is no database.
    if (!DbIsDirectory(path)) return;
    m_strPathDb = WithTrailingSlash(path);
    m_byAccess = 40;
}

bool CDataBase::IsAccess()
{
    Version();
    return m_byAccess >= 40;
}

bool CDataBase::SetPathDb()
{
    std::string start = Platform().GetSetting(kSection, kKeyPath, "");
    if (start.empty()) {
        std::error_code ec;
        start = std::filesystem::current_path(ec).string();
    }
    const std::string chosen = Platform().ChooseFolder(LoadStr(StrId::DatabaseFolderTitle), start);
    if (chosen.empty()) return false;
    Platform().SetSetting(kSection, kKeyPath, WithTrailingSlash(WithoutTrailingSlashes(chosen)));
    Version();
    return m_byAccess != 0;
}

int CDataBase::GetFileVersion(CByteReader& file)
{
    const uint8_t* magic = file.Take(sizeof kMagic);
    if (!magic || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return kOldVersion;
    int32_t version = 0;
    // "dbvr" without a whole version word after it counts as the older format.
    if (!file.GetI32(version)) return kOldVersion;
    return version;
}

void CDataBase::SetFileVersion(CByteWriter& file)
{
    file.PutBytes(kMagic, sizeof kMagic);
    file.PutI32(kVersion);
}
