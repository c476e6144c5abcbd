#pragma once
// The "Sheets" dialog, free of any window: the stock sheets of the chosen
// material that pass the stock filter, and the operations on them. A row
// stands for the sheets it shows, which may be part of a merged record.
#include <vector>

#include "CStockListModel.h"

class CSheetsModel : public CStockRecords<CSheet> {
public:
    explicit CSheetsModel(CDataBase& db);

    int ColumnCount() const override { return 7; }
    std::string CellText(int row, int column) const override;
    // The shown copy of a row and the index of the equal stock sheet (-1 none).
    int GetSheet(int row, CSheet* out) const;

    // Change: the k-th selected row's sheet is replaced by the k-th record.
    // Returns the rows to select again.
    std::vector<int> Change(const std::vector<int>& rows, const std::vector<CSheet>& records);
    // Asks message 50033; true on OK.
    bool ConfirmDelete() const override;
    // Adds the buffer to the stock under the chosen material (its own under
    // "-all -"); the buffer stays filled. Returns the new rows.
    std::vector<int> Paste() override;

    // Header click: columns 0-4 by whole-number value, 5 and 6 by text.
    void Sort(int column) override;

private:
    // Takes a row out; the stock loses the sheets the row shows (an added
    // sheet is merged into an equal record). Returns the row's sheet.
    CSheet RemoveRow(int row) override;
    // Change of one row: the sheets the row shows become `sheet`.
    void ReplaceInStock(int row, int stock, const CSheet& sheet);
};
