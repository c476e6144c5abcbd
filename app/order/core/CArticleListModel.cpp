/*
 * Keeps the list of saved articles as two parallel vectors, names and descriptions, where one
 * index means the same article in both. LoadArticles fills them from the database folder, and
 * SortArticles and Delete change both together. CheckName tests an entered name without touching
 * the list.
 */
#include "CArticleListModel.h"

#include <filesystem>
#include <utility>

#include "CDataBase.h"
#include "CTextCount.h"
#include "DbFile.h"
#include "KCaptionMessage.h"
#include "KPlatform.h"
#include "ListSortRules.h"
#include "Records.h"

void CArticleListModel::LoadArticles()
{
    m_arInfo.clear();
    pDB->GetFileList("kvi", m_arName);
    for (const std::string& name : m_arName) {
        const std::string path = pDB->DbPath(name + ".kvi");
        std::vector<uint8_t> bytes;
        // The size is checked first because FromImage gets only a bare pointer and cannot tell how
        // many bytes are there.
        if (DbReadFile(path, bytes) != DbStatus::Ok || bytes.size() < CInfo::kImageSize) {
            KMessageBox(kMsgOpenFailed, MsgIcon::Stop, MsgButtons::Ok, 0, path);
            // An unreadable article still gets an entry, otherwise the descriptions after it would
            // stand beside the wrong names.
            m_arInfo.push_back(kNotRead);
            continue;
        }
        CInfo info;
        info.FromImage(bytes.data());
        m_arInfo.push_back(info.m_szInfo);
    }
}

void CArticleListModel::SortArticles(int column)
{
    // `keys` refers to one of the member vectors, so the sorted lists are built separately and
    // moved in only at the end.
    const std::vector<std::string>& keys = column == 1 ? m_arInfo : m_arName;
    std::vector<std::string> folded;
    for (const std::string& k : keys) folded.push_back(ListSortRules::TextKey(k));
    const std::vector<int> order = ListSortRules::SortedOrder(folded, m_bSortDesc == 0);
    std::vector<std::string> names, infos;
    for (int i : order) {
        names.push_back(m_arName[static_cast<size_t>(i)]);
        infos.push_back(m_arInfo[static_cast<size_t>(i)]);
    }
    m_arName = std::move(names);
    m_arInfo = std::move(infos);
    m_bSortDesc = !m_bSortDesc;
}

bool CArticleListModel::Delete(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_arName.size()) return false;
    if (KMessageBoxCaption(kMsgDelete, kCaption, MsgIcon::Question, MsgButtons::YesNo) != IDYES) return false;
    const std::string path = pDB->DbPath(m_arName[static_cast<size_t>(index)] + ".kvi");
    std::error_code ec;
    // A file that is already gone is no failure: its row is removed all the same. When removal
    // fails, the row stays.
    if (std::filesystem::exists(path, ec) && !DbRemoveFile(path)) {
        KMessageBox(kMsgRemoveFailed, MsgIcon::Stop, MsgButtons::Ok, 0, path);
        return false;
    }
    m_arName.erase(m_arName.begin() + index);
    m_arInfo.erase(m_arInfo.begin() + index);
    return true;
}

bool CArticleListModel::CheckName(std::string& name)
{
    name = Trimmed(name);
    // The list's placeholder text counts as no name. An empty name passes with true, so the caller
    // has to look at `name` as well as the result.
    if (name == LoadStr(kListEmpty)) name.clear();
    if (name.empty()) return true;
    const int refusal = CDataBase::CheckFileName(name);
    if (refusal == 0) return true;
    KMessageBoxCaption(refusal, kCaption, MsgIcon::Information);
    return false;
}
