#pragma once
// The "Location" page of the options: the database folder as text. Apply
// takes an existing folder with exactly one trailing separator and refuses
// one that cannot be found.
#include <string>

class CDataBase;

class CParam5Model {
public:
    std::string m_strPathDb;

    // The folder of the text with one trailing separator, or empty when no
    // folder of that name exists.
    static std::string ExistingFolder(const std::string& text);
    // Apply's check: a missing folder shows message 9 ("Choose folder") and
    // the database folder comes back into the page; false then.
    bool Check(const CDataBase& db);
    bool Apply(CDataBase& db);
};
