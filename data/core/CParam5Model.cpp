/*
 * Turns the typed database folder into one absolute spelling and lets the parameter file be
 * written only when that folder exists.
 */
#include "CParam5Model.h"

#include <filesystem>

#include "CDataBase.h"
#include "KCaptionMessage.h"
#include "RcrStringIds.h"

std::string CParam5Model::ExistingFolder(const std::string& text)
{
    namespace fs = std::filesystem;
    if (text.empty()) return {};
    std::error_code ec;
    // Normalising drops "." and ".." by text alone, so "/a/./b/../c" becomes "/a/c".
    fs::path path = fs::absolute(fs::path(text), ec).lexically_normal();
    if (ec) return {};
    // "a/b/" and "a/b" name one folder.
    while (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
    if (!fs::is_directory(path, ec)) return {};
    return (path / "").string();
}

bool CParam5Model::Check(const CDataBase& db)
{
    const std::string folder = ExistingFolder(m_strPathDb);
    if (folder.empty()) {
        KMessageBoxCaption(StrId::MsgFolderInvalid, StrId::ChooseFolder, MsgIcon::Exclamation);
        m_strPathDb = db.m_strPathDb;
        return false;
    }
    m_strPathDb = folder;
    return true;
}

// A refused folder stops before the write; an accepted one stays in the page, where
// CParamDlgModel::Finish compares it with the block's.
bool CParam5Model::Apply(CDataBase& db) { return Check(db) && db.WriteParam() == 1; }
