#pragma once
// The "Edging Material" and "Names of Parts" pages of the Catalogues sheet,
// free of any window. They work like the material page: rows are tied to
// their entries by name, deleting blanks an entry (the edging indexes stored
// in order lines keep their meaning), OK and Apply write the catalogue file,
// Cancel reads it again.
#include <string>
#include <vector>

#include "ICatalogueNamesModel.h"
#include "Records.h"

class CDataBase;

class CEdgePageModel : public ICatalogueNamesModel {
public:
    explicit CEdgePageModel(CDataBase& db) : m_db(db) {}

    // The names of the non-blank edging materials, in catalogue order.
    std::vector<std::string> Load() override;
    // Add: the trimmed text becomes a new edging material with cost 0 and the
    // default allowance, stored without writing. Returns the row to append,
    // or an empty text when nothing is added.
    std::string Add(const std::string& text, const std::vector<std::string>& rows) override;
    // Delete: refused (message 50023 or 62200 with the file's name) while a
    // line of an order or article file has edging of it on a side, or a file
    // that might cannot be read; else confirmed (50022) and blanked. An empty
    // name shows 50021.
    bool Delete(const std::string& rowName) override;
    // The catalogue entry of a row's name; false when there is none.
    bool GetEdge(const std::string& rowName, CEdge* out) const;
    // Stores changed properties in place (by name), without writing.
    void StoreEdge(const CEdge& edge);

    void Apply() override;
    void Cancel() override;

private:
    CDataBase& m_db;
};

class CNamePageModel : public ICatalogueNamesModel {
public:
    explicit CNamePageModel(CDataBase& db) : m_db(db) {}

    std::vector<std::string> Load() override;
    std::string Add(const std::string& text, const std::vector<std::string>& rows) override;
    // Delete: refused (message 50031 with the file's name) while a line of an
    // order or article file bears exactly that name, letter case included;
    // files that cannot be read are passed over, since a blanked part name
    // leaves no line pointing at nothing. Else confirmed (50030) and blanked.
    bool Delete(const std::string& rowName) override;

    void Apply() override;
    void Cancel() override;

private:
    CDataBase& m_db;
};
