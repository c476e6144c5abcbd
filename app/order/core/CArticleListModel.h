#pragma once
#include "RcrStringIds.h"
// The article list without its window: the saved articles (".kvi" files of
// the database folder) with their additional information, sorting, deleting
// an article file, and the check of the name the user confirms.
#include <string>
#include <vector>

class CArticleListModel {
public:
    static constexpr int kCaption = StrId::ArticleListModelCaption;      // "Articles"
    static constexpr int kMsgOpenFailed = StrId::MsgFailedToOpenFile;  // "Failed to open file" + path
    static constexpr int kMsgDelete = StrId::MsgDelete;
    static constexpr int kMsgRemoveFailed = StrId::MsgRemoveFailed;  // "Cannot remove file " + path
    static constexpr int kListEmpty = StrId::ArticleListModelListEmpty;    // "List is empty"
    static constexpr const char* kNotRead = "Not dened";

    int m_bAddToOrder = 0;
    std::vector<std::string> m_arName;
    std::vector<std::string> m_arInfo;
    int m_bSortDesc = 0;

    // Names and information texts; a file that cannot be opened or is too
    // short for its header is told (message 176 with its path) and listed
    // with kNotRead.
    void LoadArticles();
    // Sorts both arrays by name (0) or information (1), letter case ignored,
    // in the direction of m_bSortDesc, which then toggles.
    void SortArticles(int column);
    // Removes the article file of entry `index` (after the question; false
    // when the user says No or the file could not be removed) and the entry.
    bool Delete(int index);
    // The name as the caller gets it after OK: trimmed, "List is empty" as
    // empty; false (after the refusal's message) when it cannot be a file
    // name. An empty name is accepted.
    static bool CheckName(std::string& name);
    // True when the dialog offers nothing to choose.
    bool OnlyCancel() const { return m_bAddToOrder != 0 && m_arName.empty(); }
};
