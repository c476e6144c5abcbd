#pragma once
// The "Rests" dialog, free of any window: the free rests of the chosen
// material that pass the stock filter, and the operations on them. A rest is
// one numbered piece; rests reserved by an order are never listed, so they
// cannot be changed, deleted, cut or copied here.
#include <vector>

#include "CStockListModel.h"

class CWasteModel : public CStockRecords<CSheetWaste> {
public:
    explicit CWasteModel(CDataBase& db);

    int ColumnCount() const override { return 7; }
    // Columns "No" (the rest number), Length, Width, Thickness, Fiber,
    // Material and Order (the order whose plan produced the rest).
    std::string CellText(int row, int column) const override;
    // The shown copy of a row and the index of the stock rest with its
    // number (-1 none).
    int GetWaste(int row, CSheetWaste* out) const;

    // The smallest positive number that no stock rest has (reserved rests
    // included): the add dialog's first number. Adds nothing.
    int NextNumber() const;
    // The add dialog's mode for changing rows: 2 when one of them was
    // produced by a nesting plan (only length and width may change), else 1.
    int ChangeMode(const std::vector<int>& rows) const;

    // AddRecords stores every record by its number (a new number is appended).
    // Change: the k-th selected row's rest is replaced, by number, with all
    // the k-th record's fields. Returns the rows to select again.
    std::vector<int> Change(const std::vector<int>& rows, const std::vector<CSheetWaste>& records);
    // Asks message 50036; true on OK.
    bool ConfirmDelete() const override;
    // Every buffered rest becomes a new, free rest with a new number, under
    // the chosen material when a catalogue material has that name.
    std::vector<int> Paste() override;

    // Header click: columns 0-3 by whole-number value, 4-6 by text.
    void Sort(int column) override;

private:
    // Takes a row out and its rest out of the stock (by number).
    CSheetWaste RemoveRow(int row) override;
    bool Hidden(const CSheetWaste& rest) const override { return !rest.m_szOrderUse.empty(); }
};
