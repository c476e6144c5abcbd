/*
 * Keeps a colour list and shows it in a combo box, with a delegate that paints the rows. The list
 * is the source for both: Refill copies names and colours into the items, while the delegate reads
 * the list directly by row number. A change to the list must therefore be followed by Refill, as
 * AddColor does, or items and painted rows no longer match.
 */
#include "CComboBoxColor.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace {
QColor FromColorRef(uint32_t c)
{
    // Red is in the lowest byte: 0x0000FF gives red 255, and 0xFF0000 gives blue 255.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// Rows half as high again as text rows, each with its swatch.
class ColorDelegate : public QStyledItemDelegate {
public:
    ColorDelegate(const CColorList& colors, QObject* parent) : QStyledItemDelegate(parent), m_colors(colors) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(size.height() * 3 / 2);
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int row = index.row();
        if (row < 0 || row >= m_colors.Count()) return;
        QRect r = option.rect.adjusted(2, 2, -2, -2);
        const QColor colour = FromColorRef(m_colors.IsAdvancedRow(row) ? 0 : m_colors.GetColor(row));
        const QString name = QString::fromStdString(m_colors.GetName(row));
        painter->save();
        if (m_colors.IsAdvancedRow(row)) {
            painter->fillRect(r, colour);
            painter->setPen(Qt::white);
            painter->drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
        } else {
            // The swatch is a square as wide as the row is high.
            const QRect swatch(r.left(), r.top(), r.height(), r.height());
            painter->fillRect(swatch, colour);
            painter->setPen(Qt::black);
            // A one-pixel outline reaches one pixel past the given size, hence the -1 on width and
            // height.
            painter->drawRect(swatch.adjusted(0, 0, -1, -1));
            // From here r covers the name alone, so the frames below leave the swatch out. The
            // advanced row keeps its full r.
            r.setLeft(swatch.right() + 3);
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, name);
        }
        painter->setPen(Qt::white);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
        if (option.state & QStyle::State_Selected) {
            painter->setPen(QPen(Qt::black, 0, Qt::DotLine));
            painter->drawRect(r.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

private:
    const CColorList& m_colors;
};
}  // namespace

CComboBoxColor::CComboBoxColor(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new ColorDelegate(m_colors, this));
}

void CComboBoxColor::AddColor(uint32_t colour, const char* name)
{
    m_colors.AddColor(colour, name ? name : "");
    Refill();
}

void CComboBoxColor::Refill()
{
    // Clearing drops the selection and the first added item becomes current, so the row number is
    // saved first and set again at the end. A saved -1 gives no selection again.
    const int current = currentIndex();
    clear();
    for (int row = 0; row < m_colors.RowCount(); ++row)
        addItem(QString::fromStdString(m_colors.GetName(row)), static_cast<uint>(m_colors.GetColor(row)));
    setCurrentIndex(current < count() ? current : -1);
}
