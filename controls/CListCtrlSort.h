#pragma once
// The report list of almost every list in the system. Rows carry item data
// (32 bits: the owner's array index in the high half, the "index data", and
// a sort key in the low half), cells carry a text, optionally a number and a
// picture. The list sorts by one column as numbers, as texts or by picture,
// the direction alternating on every sort, and keeps each row's item data
// with the row. It also keeps a column view (titles, shown flags, widths in
// percent) from which it can rebuild its header.
#include <QIcon>
#include <QList>
#include <QString>
#include <QTableView>
#include <cstdint>
#include <vector>

class CListCtrlSortModel;

class CListCtrlSort : public QTableView {
    Q_OBJECT
public:
    // Column formats (header and cell alignment).
    enum ColumnFormat { FmtLeft = 0, FmtRight = 1, FmtCenter = 2 };
    // Extended styles as the dialogs set them.
    enum ExtendedStyle : uint32_t { ExGridLines = 0x01, ExHeaderDragDrop = 0x10, ExFullRowSelect = 0x20 };

    explicit CListCtrlSort(QWidget* parent = nullptr);
    ~CListCtrlSort() override;

    // --- rows and cells ---------------------------------------------------
    int GetItemCount() const;
    // Inserts a row at `item` (at the end when beyond it) with the text of
    // column 0; returns the row's index.
    int InsertItem(int item, const QString& text, int image = -1);
    bool DeleteItem(int item);
    void DeleteAllItems();
    bool SetItemText(int item, int subItem, const QString& text);
    QString GetItemText(int item, int subItem) const;
    // A number shown with `decimals` decimals and sorted by its value.
    bool SetItemNumber(int item, int subItem, double value, int decimals);
    bool SetItemImage(int item, int subItem, int image);
    int GetItemImage(int item, int subItem) const;
    bool SetItemData(int item, uint32_t data);
    uint32_t GetItemData(int item) const;
    void SetImageList(const QList<QIcon>& images);
    bool EnsureVisible(int item);

    // --- columns as the dialogs insert them --------------------------------
    int InsertColumn(int col, const QString& title, int format = FmtLeft, int width = -1);
    bool DeleteColumn(int col);
    int GetColumnCount() const;
    bool SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    // The width the columns share, in pixels: the list's width once its
    // window is laid out (a dialog that is not shown yet has not placed its
    // lists), less one and a half scroll bars; at least 10.
    int UsableWidth();
    // Widens the columns whose header or widest cell would be cut, taking the
    // room from columns with space to spare; the list does this by itself
    // once its rows or columns have changed and it is shown.
    void FitColumnsToContents();

    void SetExtendedStyle(uint32_t style);
    uint32_t GetExtendedStyle() const { return m_dwExStyle; }
    // One selected row at a time (the list style of the catalogue pages).
    void SetSingleSelection(bool single);

    // --- selection --------------------------------------------------------
    int SetCurSel(int item, bool select);
    int GetCurSel() const;
    void GetIndexSel(std::vector<uint16_t>* rows) const;
    int CheckSel(int item) const;
    int GetSelectedCount() const;

    // --- index data and sorting ---------------------------------------------
    int GetIndexData(int item) const;
    void MoveIndexData(int k);
    void SortList(int column);
    void SortListStr(int column);
    void SortListImage(int column);

    // --- column view ---------------------------------------------------------
    void AddColumn(const QString& title, int format, uint8_t shown);
    void AddColumn(unsigned titleId, int format, uint8_t shown);
    std::vector<uint8_t>* GetColumnViewPtr() { return &m_arColumnView; }
    std::vector<uint16_t>* GetColumnSizePtr();
    void SetColumnView(uint32_t mask);
    uint32_t GetColumnView() const;
    int GetColumnIndex(int n) const;
    void ReCreate();

signals:
    // A row's selected or focused state changed (by the user or by SetCurSel).
    void ItemChanged();
    // The header of `column` (its display position among the columns) was clicked.
    void ColumnClicked(int column);
    void ItemDoubleClicked(int item);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScheduleFit();
    void SetColumnSize();
    bool ColumnSizesNeedRecompute() const;
    bool ValidRow(int item) const;
    void SortByNumbers(int column, bool useImages);

    CListCtrlSortModel* m_model;
    uint32_t m_dwExStyle = 0;

    std::vector<uint16_t> m_arColumnSize;   // percent of the usable width; 0 hidden
    std::vector<uint8_t> m_arColumnView;    // 1 shown, 0 hidden
    std::vector<uint16_t> m_arColumnFormat; // FmtLeft, FmtRight, FmtCenter
    std::vector<QString> m_arColumnTitle;
    bool m_bSortAscending = false;          // direction of the next sort
    bool m_bFitPending = false;
    bool m_bWindowWidened = false;
};
