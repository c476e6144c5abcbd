#pragma once
// The "Material" page of the Catalogues sheet, free of any window. The page
// edits the material catalogue of the database object in place; rows are
// tied to their entries by name (names are unique, letter case ignored), and
// deleting blanks an entry so that every stored material index stays valid.
// OK and Apply write the catalogue file, Cancel reads it again.
#include <string>
#include <vector>

#include "ICatalogueNamesModel.h"
#include "Records.h"

class CDataBase;

class CMaterialPageModel : public ICatalogueNamesModel {
public:
    explicit CMaterialPageModel(CDataBase& db) : m_db(db) {}

    int m_nMode = 0;  // 1: opened from another dialog's "..." button; no deleting

    // The names of the non-blank materials, in catalogue order (the rows the
    // page opens with).
    std::vector<std::string> Load() override;

    // Equal as names: whole text, letter case ignored.
    static bool SameName(const std::string& a, const std::string& b);
    // The text with leading and trailing blanks removed.
    static std::string Trimmed(const std::string& text);
    // The name an Add takes from the name field: the trimmed text, or an
    // empty text when it is empty or already one of `rows` (the refusal of
    // every catalogue page, made silently).
    static std::string NewName(const std::string& text, const std::vector<std::string>& rows);

    // Add: the trimmed text becomes a new material with the default cutting
    // values, stored without writing the file. Returns the name to append as
    // a row, or an empty text when nothing is added (empty, or already one
    // of `rows`).
    std::string Add(const std::string& text, const std::vector<std::string>& rows) override;

    // Delete the material of a row's name: refused with its message while an
    // order, an article or the stock uses it (or a file that might cannot be
    // read); else confirmed (message 50026) and blanked without writing the
    // file. True when it was blanked. An empty name shows message 50021.
    bool Delete(const std::string& rowName) override;

    // The catalogue entry of a row's name; false when there is none.
    bool GetMaterial(const std::string& rowName, CMaterial* out) const;
    // Stores a changed material in place (by its name), without writing.
    void StoreMaterial(const CMaterial& material);

    // OK and Apply: write the catalogue file. Cancel: read it again.
    void Apply() override;
    void Cancel() override;

private:
    CDataBase& m_db;
};
