/*
 * Shows rows of text, numbers and images in a table and sorts them by column. The model holds the
 * cells and a 32-bit data value for each row; the widget's item and column calls check their
 * arguments and change the model, whose signals schedule one later fit of the column widths.
 * Sorting collects a key for each row and passes the resulting order to the model's Reorder. A
 * second set of arrays, the column view, holds titles, formats, shown flags and percentage widths;
 * these reach the table only when ReCreate runs.
 */
#include "CListCtrlSort.h"

#include <numeric>

#include <QResizeEvent>

#include <QScreen>
#include <QScrollBar>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <set>

#include "ColumnFit.h"
#include "KPlatform.h"
#include "ListSortRules.h"

using namespace ListSortRules;

// The rows of the list. Sorting reorders them as one layout change, so the
// view's selection and focus follow their rows and each row keeps its item data.
class CListCtrlSortModel : public QAbstractTableModel {
public:
    // The number counts only while hasNumber is set; otherwise a numeric sort reads the text. An
    // image of -1 means none.
    struct Cell {
        QString text;
        double number = 0;
        bool hasNumber = false;
        int image = -1;
    };
    // Each row holds exactly one cell for each column. CellAt relies on this and checks only
    // against the column count, so code that adds or removes columns must change all rows too.
    struct Row {
        std::vector<Cell> cells;
        uint32_t data = 0;
    };
    struct Column {
        QString title;
        int format = CListCtrlSort::FmtLeft;
    };

    std::vector<Row> rows;
    std::vector<Column> columns;
    QList<QIcon> images;

    // A valid parent would ask for children of a cell, and a table has none.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(columns.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Cell* cell = CellAt(index.row(), index.column());
        if (!cell) return {};
        switch (role) {
        case Qt::DisplayRole:
            return cell->text;
        case Qt::DecorationRole:
            // An index outside the image list shows the text alone, so cells may get their image
            // numbers before SetImageList supplies the icons.
            if (cell->image >= 0 && cell->image < images.size()) return images[cell->image];
            return {};
        case Qt::TextAlignmentRole:
            return static_cast<int>(Alignment(columns[index.column()].format) | Qt::AlignVCenter);
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole) return columns[section].title;
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(Alignment(columns[section].format) | Qt::AlignVCenter);
        return {};
    }

    static Qt::Alignment Alignment(int format)
    {
        if (format == CListCtrlSort::FmtRight) return Qt::AlignRight;
        if (format == CListCtrlSort::FmtCenter) return Qt::AlignHCenter;
        return Qt::AlignLeft;
    }

    // The range check for all cell access: anything outside gives null, which the callers turn
    // into false or a default. The pointer is good only until rows or columns are added, removed
    // or reordered.
    const Cell* CellAt(int row, int col) const
    {
        if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount()) return nullptr;
        return &rows[row].cells[col];
    }
    Cell* CellAt(int row, int col)
    {
        // Reuses the check above. Removing const is allowed because this overload runs on a
        // non-const model.
        return const_cast<Cell*>(static_cast<const CListCtrlSortModel*>(this)->CellAt(row, col));
    }
    // Must follow each direct write to a visible part of a cell: the signal repaints the view and
    // schedules a column fit.
    void CellChanged(int row, int col)
    {
        const QModelIndex i = index(row, col);
        emit dataChanged(i, i);
    }

    int InsertRow(int at, const QString& text, int image)
    {
        // A position past the end appends: 100 in a list of three rows becomes 3. The position
        // really used is returned.
        at = std::clamp(at, 0, rowCount());
        beginInsertRows({}, at, at);
        Row row;
        row.cells.resize(columns.size());
        // Without columns a row has no cell for the text and image, so columns have to be inserted
        // before the rows.
        if (!row.cells.empty()) {
            row.cells[0].text = text;
            row.cells[0].image = image;
        }
        rows.insert(rows.begin() + at, std::move(row));
        endInsertRows();
        return at;
    }
    // Does not check the row; DeleteItem does so before calling.
    void RemoveRow(int at)
    {
        beginRemoveRows({}, at, at);
        rows.erase(rows.begin() + at);
        endRemoveRows();
    }
    void Clear()
    {
        beginResetModel();
        rows.clear();
        endResetModel();
    }
    int InsertColumn(int at, const Column& column)
    {
        at = std::clamp(at, 0, columnCount());
        beginInsertColumns({}, at, at);
        columns.insert(columns.begin() + at, column);
        // The rows grow between the begin and end calls, so the view never sees a row shorter than
        // the column count.
        for (Row& row : rows) row.cells.insert(row.cells.begin() + at, Cell{});
        endInsertColumns();
        return at;
    }
    void RemoveColumn(int at)
    {
        beginRemoveColumns({}, at, at);
        columns.erase(columns.begin() + at);
        for (Row& row : rows) row.cells.erase(row.cells.begin() + at);
        endRemoveColumns();
    }

    // order[i] is the old row that goes to position i.
    void Reorder(const std::vector<int>& order)
    {
        // The order must name each row exactly once, since rows are moved out by it and the new
        // list replaces the old. The announcement comes first because the selection model saves
        // its selection as persistent indexes at that moment.
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<int> newPosition(order.size());
        std::vector<Row> sorted;
        sorted.reserve(order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            // The inverse of order: {2, 0, 1} puts old row 2 first and gives newPosition {1, 2,
            // 0}, so old row 0 is now at 1.
            newPosition[order[i]] = static_cast<int>(i);
            sorted.push_back(std::move(rows[order[i]]));
        }
        rows.swap(sorted);
        const QModelIndexList from = persistentIndexList();
        QModelIndexList to;
        // The persistent indexes still carry old row numbers, hence the lookup. Without this step
        // the selection would stay at its positions while other rows moved in beneath it.
        for (const QModelIndex& i : from) to.append(index(newPosition[i.row()], i.column()));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
};

CListCtrlSort::CListCtrlSort(QWidget* parent) : QTableView(parent), m_model(new CListCtrlSortModel)
{
    // setModel does not take ownership, so the parent is what deletes the model with the list.
    m_model->setParent(this);
    setModel(m_model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not sort by itself. A header click goes to ColumnClicked, and rows move only
    // through the sort methods.
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CListCtrlSort::ColumnClicked);
    // setModel created this selection model, so these connections have to come after it.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { emit ItemChanged(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit ItemChanged(); });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& i) { emit ItemDoubleClicked(i.row()); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted})
        connect(m_model, signal, this, &CListCtrlSort::ScheduleFit);
    connect(m_model, &QAbstractItemModel::dataChanged, this, &CListCtrlSort::ScheduleFit);
    connect(m_model, &QAbstractItemModel::modelReset, this, &CListCtrlSort::ScheduleFit);
}

void CListCtrlSort::ScheduleFit()
{
    // Once for a whole batch of changes, when the event loop runs again.
    if (m_bFitPending) return;
    m_bFitPending = true;
    QTimer::singleShot(0, this, [this] {
        m_bFitPending = false;
        // A hidden list is not fitted now; showEvent schedules a new fit when it appears.
        if (isVisible()) FitColumnsToContents();
    });
}

void CListCtrlSort::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    ScheduleFit();
}

// Works in three steps: find the width each column needs, widen the window once if they do not
// fit, then let FitColumnWidths share out the room. The vectors are indexed by logical column, so
// columns dragged to another place keep their own widths.
void CListCtrlSort::FitColumnsToContents()
{
    QHeaderView* header = horizontalHeader();
    const int n = GetColumnCount();
    std::vector<int> widths, needed;
    for (int c = 0; c < n; ++c) {
        widths.push_back(header->isSectionHidden(c) ? 0 : header->sectionSize(c));
        if (header->isSectionHidden(c) || widths.back() == 0) {
            needed.push_back(0);  // a column its owner hides stays hidden
            continue;
        }
        const QString text = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // The title needs its text plus room for margins; the wider of title and cells counts for
        // the column.
        const int title = header->fontMetrics().horizontalAdvance(text) + 4 * margin;
        const int cells = sizeHintForColumn(c);
        needed.push_back(std::max(title, cells));
    }
    int room = viewport()->width();
    const long total = std::accumulate(needed.begin(), needed.end(), 0L);
    // Columns that cannot all show their texts make the list ask its layout
    // for the width they need, once, as far as the screen allows: the window
    // grows rather than hide a material name behind a scroll bar.
    QWidget* top = window();
    if (total > room && !m_bWindowWidened && top && top != this) {
        // Set before anything is resized: growing the list triggers resizeEvent and another fit,
        // which must not widen the window again.
        m_bWindowWidened = true;
        const QScreen* screen = top->screen();
        // The part of the window outside the list is kept free: on a screen 1920 wide, a window of
        // 800 with a list of 700 leaves the list at most 1820.
        const int most = (screen ? screen->availableGeometry().width() : top->width()) - (top->width() - width());
        // Room for a vertical scroll bar too, which more rows bring later.
        const int bar = verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // A list 400 wide with room for 390, columns needing 500 and a bar of 16 gives 400 + 110 +
        // 16 + 2 = 528.
        const int wanted = std::min(most, width() + static_cast<int>(total - room) + bar + 2);
        if (wanted > width()) {
            setMinimumWidth(wanted);
            // Activating the layout applies the new minimum at once, so the size hint read next
            // already includes it.
            if (QLayout* layout = top->layout()) layout->activate();
            if (top->width() < top->minimumSizeHint().width()) top->resize(top->minimumSizeHint().width(), top->height());
            // The viewport has changed with the window, so the earlier room no longer holds.
            room = viewport()->width();
        }
    }
    const std::vector<int> fitted = FitColumnWidths(widths, needed, room);
    for (int c = 0; c < n; ++c)
        if (fitted[c] != widths[c]) header->resizeSection(c, fitted[c]);
}

void CListCtrlSort::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A change of height alone does not affect the columns.
    if (event->size().width() != event->oldSize().width()) ScheduleFit();
}

CListCtrlSort::~CListCtrlSort() = default;

// --- rows and cells ----------------------------------------------------------

bool CListCtrlSort::ValidRow(int item) const { return item >= 0 && item < GetItemCount(); }

int CListCtrlSort::GetItemCount() const { return m_model->rowCount(); }

int CListCtrlSort::InsertItem(int item, const QString& text, int image)
{
    return m_model->InsertRow(item, text, image);
}

bool CListCtrlSort::DeleteItem(int item)
{
    if (!ValidRow(item)) return false;
    m_model->RemoveRow(item);
    return true;
}

void CListCtrlSort::DeleteAllItems() { m_model->Clear(); }

bool CListCtrlSort::SetItemText(int item, int subItem, const QString& text)
{
    auto* cell = m_model->CellAt(item, subItem);
    if (!cell) return false;
    cell->text = text;
    // Drops an earlier number, or a numeric sort would still use it instead of the new text.
    cell->hasNumber = false;
    m_model->CellChanged(item, subItem);
    return true;
}

QString CListCtrlSort::GetItemText(int item, int subItem) const
{
    const auto* cell = m_model->CellAt(item, subItem);
    return cell ? cell->text : QString();
}

bool CListCtrlSort::SetItemNumber(int item, int subItem, double value, int decimals)
{
    auto* cell = m_model->CellAt(item, subItem);
    if (!cell) return false;
    cell->text = QString::number(value, 'f', std::max(0, decimals));
    // The full value is kept for sorting: 2.34 with one decimal shows 2.3 but sorts as 2.34.
    cell->number = value;
    cell->hasNumber = true;
    m_model->CellChanged(item, subItem);
    return true;
}

bool CListCtrlSort::SetItemImage(int item, int subItem, int image)
{
    auto* cell = m_model->CellAt(item, subItem);
    if (!cell) return false;
    cell->image = image;
    m_model->CellChanged(item, subItem);
    return true;
}

int CListCtrlSort::GetItemImage(int item, int subItem) const
{
    const auto* cell = m_model->CellAt(item, subItem);
    return cell ? cell->image : -1;
}

bool CListCtrlSort::SetItemData(int item, uint32_t data)
{
    if (!ValidRow(item)) return false;
    // No signal is needed, as no role of the model shows this value.
    m_model->rows[item].data = data;
    return true;
}

uint32_t CListCtrlSort::GetItemData(int item) const
{
    // An invalid row gives 0, the same as a row whose data is 0.
    return ValidRow(item) ? m_model->rows[item].data : 0;
}

void CListCtrlSort::SetImageList(const QList<QIcon>& images)
{
    m_model->images = images;
    // An empty table has no valid corner cells to name in the signal.
    if (GetItemCount() > 0 && GetColumnCount() > 0)
        emit m_model->dataChanged(m_model->index(0, 0),
                                  m_model->index(GetItemCount() - 1, GetColumnCount() - 1));
}

bool CListCtrlSort::EnsureVisible(int item)
{
    if (!ValidRow(item) || GetColumnCount() == 0) return false;
    scrollTo(m_model->index(item, 0));
    return true;
}

// --- columns -------------------------------------------------------------------

int CListCtrlSort::InsertColumn(int col, const QString& title, int format, int width)
{
    const int at = m_model->InsertColumn(col, {title, format});
    // The width goes to the position really used, which may differ from col. A negative width
    // leaves the header's default.
    if (width >= 0) horizontalHeader()->resizeSection(at, width);
    return at;
}

bool CListCtrlSort::DeleteColumn(int col)
{
    if (col < 0 || col >= GetColumnCount()) return false;
    m_model->RemoveColumn(col);
    return true;
}

int CListCtrlSort::GetColumnCount() const { return m_model->columnCount(); }

bool CListCtrlSort::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= GetColumnCount()) return false;
    // Width 0 hides the column for good, as far as fitting goes: FitColumnsToContents gives a
    // column of no width no room.
    horizontalHeader()->resizeSection(col, std::max(0, width));
    return true;
}

int CListCtrlSort::GetColumnWidth(int col) const
{
    if (col < 0 || col >= GetColumnCount()) return 0;
    return horizontalHeader()->sectionSize(col);
}

void CListCtrlSort::SetExtendedStyle(uint32_t style)
{
    // The whole style value is stored, but just the grid and header-drag bits change the view
    // here.
    m_dwExStyle = style;
    setShowGrid((style & ExGridLines) != 0);
    horizontalHeader()->setSectionsMovable((style & ExHeaderDragDrop) != 0);
    // Rows are always selected whole: the selection operations work on rows.
}

void CListCtrlSort::SetSingleSelection(bool single)
{
    setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
}

// --- selection -----------------------------------------------------------------

int CListCtrlSort::SetCurSel(int item, bool select)
{
    const int count = GetItemCount();
    // An item of -1 stands for all rows, so it passes this check. The result is -1 both for that
    // case and for a refused item; a single row returns its own number.
    if (item > count - 1 || item < -1 || GetColumnCount() == 0) return -1;
    QItemSelectionModel* sel = selectionModel();
    if (item == -1) {
        if (!select) {
            sel->clearSelection();
            sel->clearCurrentIndex();
        } else if (count > 0) {
            const QItemSelection all(m_model->index(0, 0), m_model->index(count - 1, GetColumnCount() - 1));
            sel->select(all, QItemSelectionModel::Select);
            // NoUpdate moves the focus to the last row without touching the selection just made.
            sel->setCurrentIndex(m_model->index(count - 1, 0), QItemSelectionModel::NoUpdate);
        }
        return -1;
    }
    const QModelIndex index = m_model->index(item, 0);
    if (select) {
        // Adds the row to the selection and leaves other selected rows alone. The Rows flag
        // extends the index of column 0 to the whole row.
        sel->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        sel->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    } else {
        sel->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        // Focus is cleared only if it was on this row.
        if (sel->currentIndex().row() == item) sel->clearCurrentIndex();
    }
    return item;
}

void CListCtrlSort::GetIndexSel(std::vector<uint16_t>* rows) const
{
    rows->clear();
    // A selected row yields one index for each column. The set reduces them to one entry and sorts
    // them in ascending order, which GetCurSel depends on.
    std::set<int> selected;
    for (const QModelIndex& i : selectionModel()->selectedIndexes()) selected.insert(i.row());
    for (int row : selected) rows->push_back(static_cast<uint16_t>(row));
}

int CListCtrlSort::GetCurSel() const
{
    std::vector<uint16_t> rows;
    GetIndexSel(&rows);
    // With several rows selected this is the lowest one on the screen, not the focused one: rows
    // 2, 5 and 7 give 7.
    return rows.empty() ? -1 : rows.back();
}

int CListCtrlSort::CheckSel(int item) const
{
    std::vector<uint16_t> rows;
    GetIndexSel(&rows);
    return std::find(rows.begin(), rows.end(), item) != rows.end() ? 1 : 0;
}

int CListCtrlSort::GetSelectedCount() const
{
    std::vector<uint16_t> rows;
    GetIndexSel(&rows);
    return static_cast<int>(rows.size());
}

// --- index data and sorting ------------------------------------------------------

int CListCtrlSort::GetIndexData(int item) const { return static_cast<int>(IndexData(GetItemData(item))); }

void CListCtrlSort::MoveIndexData(int k)
{
    // Rewrites the data of all rows in place; their order and display stay as they are.
    for (auto& row : m_model->rows) row.data = LowerIndexData(row.data, k);
}

// The key goes into the low half of the item data as the callers know it;
// the rows are ordered by the whole value, so numbers beyond 16 bits, negative
// numbers and fractions keep their true order.
void CListCtrlSort::SortByNumbers(int column, bool useImages)
{
    // Each row yields two values: a double that decides the order, and a 16-bit key stored in its
    // data. The source is the image number if asked for, else the stored number, else the number
    // read from the text. A column out of range gives 0 for both.
    std::vector<double> keys;
    keys.reserve(m_model->rows.size());
    for (int row = 0; row < GetItemCount(); ++row) {
        const auto* cell = m_model->CellAt(row, column);
        double value = 0;
        uint16_t key = 0;
        if (cell && useImages) {
            value = cell->image;
            key = Key16(cell->image);
        } else if (cell && cell->hasNumber) {
            value = cell->number;
            key = Key16FromNumber(cell->number);
        } else if (cell) {
            const std::string text = cell->text.toStdString();
            value = LeadingNumber(text);
            key = Key16(AtolValue(text));
        }
        // Stored before the reordering, so the key travels with its row.
        m_model->rows[row].data = WithSortKey(m_model->rows[row].data, key);
        keys.push_back(value);
    }
    m_model->Reorder(SortedOrder(keys, TakeDirection(m_bSortAscending)));
}

void CListCtrlSort::SortList(int column) { SortByNumbers(column, false); }

void CListCtrlSort::SortListImage(int column) { SortByNumbers(column, true); }

void CListCtrlSort::SortListStr(int column)
{
    // Unlike the numeric sorts, this leaves the item data unchanged. A missing cell sorts as empty
    // text.
    std::vector<std::string> keys;
    keys.reserve(m_model->rows.size());
    for (int row = 0; row < GetItemCount(); ++row) {
        const auto* cell = m_model->CellAt(row, column);
        keys.push_back(TextKey(cell ? cell->text.toStdString() : std::string()));
    }
    m_model->Reorder(SortedOrder(keys, TakeDirection(m_bSortAscending)));
}

// --- column view -----------------------------------------------------------------

void CListCtrlSort::AddColumn(const QString& title, int format, uint8_t shown)
{
    // The three arrays run in parallel, one entry for each column, shown or not. The percentages
    // are shared out anew after each addition, which replaces any the caller had set.
    m_arColumnTitle.push_back(title);
    m_arColumnView.push_back(shown ? 1 : 0);
    m_arColumnFormat.push_back(static_cast<uint16_t>(format));
    SetColumnSize();
}

void CListCtrlSort::AddColumn(unsigned titleId, int format, uint8_t shown)
{
    const std::string title = LoadStr(static_cast<int>(titleId));
    AddColumn(title.empty() ? QStringLiteral("Unknown") : QString::fromStdString(title), format, shown);
}

std::vector<uint16_t>* CListCtrlSort::GetColumnSizePtr()
{
    // Computed on first use. The caller gets the member itself, so percentages written through the
    // pointer are the ones ReCreate uses, provided they still match the shown flags.
    if (m_arColumnSize.empty()) SetColumnSize();
    return &m_arColumnSize;
}

void CListCtrlSort::SetColumnView(uint32_t mask)
{
    // Bit i stands for column i: mask 5 shows columns 0 and 2. Columns from 32 on have no bit and
    // are hidden; the test also avoids a shift by 32 or more.
    for (size_t i = 0; i < m_arColumnView.size(); ++i)
        m_arColumnView[i] = (i < 32 && (mask >> i) & 1u) ? 1 : 0;
    SetColumnSize();
}

uint32_t CListCtrlSort::GetColumnView() const
{
    uint32_t mask = 0;
    for (size_t i = 0; i < m_arColumnView.size() && i < 32; ++i)
        if (m_arColumnView[i]) mask |= 1u << i;
    return mask;
}

int CListCtrlSort::GetColumnIndex(int n) const
{
    int shown = 0;
    // Counts shown columns up to n: with flags 1, 0, 1, the value 1 leads to column 2. If n is out
    // of range the result is 0, the same as for column 0.
    for (size_t i = 0; i < m_arColumnView.size(); ++i)
        if (m_arColumnView[i] && shown++ == n) return static_cast<int>(i);
    return 0;
}

void CListCtrlSort::SetColumnSize()
{
    m_arColumnSize.assign(m_arColumnView.size(), 0);
    const int n = static_cast<int>(std::count_if(m_arColumnView.begin(), m_arColumnView.end(),
                                                 [](uint8_t v) { return v != 0; }));
    // With no column shown all sizes stay 0, and the division below is avoided.
    if (n == 0) return;
    // The remainder goes one percent each to the first shown columns so that the sum is 100: three
    // columns get 34, 33 and 33.
    int extra = 100 % n;
    for (size_t i = 0; i < m_arColumnView.size(); ++i) {
        if (!m_arColumnView[i]) continue;
        m_arColumnSize[i] = static_cast<uint16_t>(100 / n + (extra > 0 ? 1 : 0));
        if (extra > 0) --extra;
    }
}

bool CListCtrlSort::ColumnSizesNeedRecompute() const
{
    if (m_arColumnSize.empty() || m_arColumnSize.size() != m_arColumnView.size()) return true;
    for (size_t i = 0; i < m_arColumnView.size(); ++i) {
        const bool shown = m_arColumnView[i] != 0;
        // True when a shown column has no width or a hidden one has some. The sum is not checked,
        // so a caller's own percentages are kept even if they do not add up to 100.
        if (shown == (m_arColumnSize[i] == 0)) return true;
    }
    return false;
}

int CListCtrlSort::UsableWidth()
{
    // Brings width() up to date before it is read.
    if (QLayout* layout = window()->layout()) layout->activate();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // Leaves out one and a half scroll bars: a list 400 wide with a bar of 16 gives 400 - 24 =
    // 376. The result is at least 10.
    return std::max(10, width() - (3 * scrollBar) / 2);
}

// Rebuilds the table's columns from the column view. Deleting the old columns removes the cells of
// all rows, and the new ones start empty, so the caller has to fill in texts, numbers and images
// again; the rows and their item data remain.
void CListCtrlSort::ReCreate()
{
    while (GetColumnCount() > 0) DeleteColumn(0);
    if (ColumnSizesNeedRecompute()) SetColumnSize();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int usable = std::max(0, width() - (3 * scrollBar) / 2);
    int position = 0;
    // A caller may have resized the shown flags through their pointer: only
    // columns that have a title can be shown.
    for (size_t i = 0; i < m_arColumnView.size() && i < m_arColumnTitle.size(); ++i) {
        if (!m_arColumnView[i]) continue;
        // Hidden columns are skipped without using a position, so table columns are numbered by
        // shown columns only; GetColumnIndex leads back. The share is rounded down: 33 percent of
        // 376 gives 124. Inserting also schedules a fit, so these are starting widths.
        InsertColumn(position++, m_arColumnTitle[i], m_arColumnFormat[i], m_arColumnSize[i] * usable / 100);
    }
    SetExtendedStyle(ExGridLines | ExHeaderDragDrop | ExFullRowSelect);
}
