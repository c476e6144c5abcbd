#pragma once
// What a page of the Catalogues sheet asks of its model: the names it opens
// with, Add and Delete of a row, OK and Apply (write the catalogue file) and
// Cancel (read it again).
#include <string>
#include <vector>

class ICatalogueNamesModel {
public:
    virtual ~ICatalogueNamesModel() = default;

    // The names of the non-blank entries, in catalogue order.
    virtual std::vector<std::string> Load() = 0;
    // The row to append for the text typed, or an empty text when nothing
    // is added (empty, or already one of `rows`).
    virtual std::string Add(const std::string& text, const std::vector<std::string>& rows) = 0;
    // True when the entry of the row's name was blanked.
    virtual bool Delete(const std::string& rowName) = 0;
    virtual void Apply() = 0;
    virtual void Cancel() = 0;
};
