// The board as an accessible table, and the status text as accessible text.
#include "app/BoardAccessible.h"

#include "app/BoardReader.h"
#include "app/StatusOverlay.h"

#include "platform/widgets/ImageControl.h"
#include "view/BoardView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

// One cell of the board, by its place in reading order. It has no object of
// its own: the board's table makes it and keeps it as long as the board has
// that many cells.
class TCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The index counts cells row by row from 0, the same numbering TBoardAccessible::child takes
    // and TBoardReader puts into its events with setChild.
    TCellAccessible(QWidget* image, TBoardReader* reader, int index) : FImage(image), FReader(reader), FIndex(index) {}

    // A screen reader may hold a cell longer than it lasts. Both pointers turn null when their
    // objects are destroyed, and the index falls outside the board once a smaller grid is dealt.
    bool isValid() const override { return FImage && FReader && FIndex < FReader->Board().CellCount(); }
    // With no QObject behind a cell, events about it are sent for the image control with the
    // cell's index as child.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FImage ? FImage->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(FImage); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: return FReader->CellName(columnIndex(), rowIndex());
        // Empty for every cell but the one under the reading focus, which carries what was told
        // last.
        case QAccessible::Description: return FReader->CellDescription(columnIndex(), rowIndex());
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = CellRect();
        // Accessible rectangles are in screen coordinates, while CellRect is relative to the
        // image. Only the corner needs mapping; the size stays.
        return QRect(FImage->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        // A cell has the focus only during reading, and the board's table only outside it, so the
        // two never claim it together. Neither does while the window is inactive.
        state.focused = FReader->Reading() && FReader->FocusCol() == columnIndex() && FReader->FocusRow() == rowIndex()
            && FImage->window()->isActiveWindow();
        state.invisible = !FImage->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must be spelled out: the table cell interface is the second base class, so its
        // pointer differs from this.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Column and row are worked out from the board's present width, not stored. With 4 columns,
    // index 6 is column 2 (6 % 4) and row 1 (6 / 4), both counted from 0.
    int columnIndex() const override { return FReader ? FIndex % FReader->Board().Columns() : 0; }
    int rowIndex() const override { return FReader ? FIndex / FReader->Board().Columns() : 0; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QRect CellRect() const;

    QPointer<QWidget> FImage;
    QPointer<TBoardReader> FReader;
    int FIndex;
};

// The board's image control as a table: one cell for each cell of the
// board, named by what it holds; its description the state of the game.
class TBoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    TBoardAccessible(QWidget* image, TBoardReader* reader)
        : QAccessibleWidget(image, QAccessible::Table)
        , FReader(reader)
    {
    }
    ~TBoardAccessible() override
    {
        // Registered interfaces belong to Qt's cache, so the table has to delete the cells it
        // registered. An id of 0 marks a cell nobody asked for.
        for (const QAccessible::Id id : FCells)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return QAccessibleWidget::isValid() && FReader; }

    QString text(QAccessible::Text t) const override
    {
        if (!FReader)
            return QAccessibleWidget::text(t);
        switch (t) {
        //: The board, as a screen reader names it.
        case QAccessible::Name: return TBoardReader::tr("Board");
        // The last thing told, or the count of tiles in place when nothing has been told.
        case QAccessible::Description: return FReader->Description();
        default: return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        state.focused = FReader && !FReader->Reading() && widget()->window()->isActiveWindow();
        return state;
    }

    int childCount() const override { return FReader ? FReader->Board().CellCount() : 0; }
    // Makes a cell at its first request and hands out the same object afterwards. This is a const
    // method, which is why FCells is mutable.
    QAccessibleInterface* child(int index) const override
    {
        if (!FReader || index < 0 || index >= childCount())
            return nullptr;
        // Cells beyond a smaller board go; the others stay the same objects.
        const size_t count = size_t(childCount());
        // This must come before the resize, which would drop the ids and leave their interfaces
        // registered. Going from 5 by 5 to 4 by 4 deletes slots 16 to 24; slots 0 to 15 stay, and
        // their cells take their new columns and rows from the board.
        for (size_t i = count; i < FCells.size(); ++i)
            if (FCells[i])
                QAccessible::deleteAccessibleInterface(FCells[i]);
        FCells.resize(count, 0);
        if (!FCells[size_t(index)])
            FCells[size_t(index)] = QAccessible::registerAccessibleInterface(
                new TCellAccessible(widget(), FReader, index));
        return QAccessible::accessibleInterface(FCells[size_t(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Cells are compared by id, since that is what FCells holds; uniqueId takes a non-const
        // pointer, hence the cast.
        const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
        // FCells can still be longer than the board until child() next trims it, so the loop stops
        // at both ends.
        for (size_t i = 0; i < FCells.size() && i < size_t(childCount()); ++i)
            if (FCells[i] == id)
                return int(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Takes screen coordinates, as rect() gives them. The search makes each cell it passes,
        // and the whole board's when the point lies on none.
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Null outside reading, when the focus is on the board as a whole.
        if (FReader && FReader->Reading())
            return cellAt(FReader->FocusRow(), FReader->FocusCol());
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // The column needs its own check: on a board 4 wide, row 0 and column 4 would otherwise
        // give index 4, the first cell of row 1.
        if (!FReader || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return child(row * columnCount() + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return QString(); }
    QString rowDescription(int) const override { return QString(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return FReader ? FReader->Board().Columns() : 0; }
    int rowCount() const override { return FReader ? FReader->Board().Rows() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The board has no selection, so requests to select or unselect are refused with false.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update on the reset TBoardReader sends for a new grid size: counts are read from
    // the board, and child() trims the cells.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<TBoardReader> FReader;
    // The slot number is the cell's index; 0 means not made yet.
    mutable std::vector<QAccessible::Id> FCells; // made as they are asked for
};

// The geometry is relative to the image control, the same rectangle TBoardReader uses to place its
// focus mark. Empty once the reader is gone.
QRect TCellAccessible::CellRect() const
{
    const TBoardView* view = FReader ? FReader->View() : nullptr;
    if (!view)
        return QRect();
    const TRect cell = view->Geometry().CellRect(columnIndex(), rowIndex());
    return QRect(cell.Left, cell.Top, cell.Width(), cell.Height());
}

// The time and moves, read as the text they show.
class TStatusAccessible : public QAccessibleWidget {
public:
    explicit TStatusAccessible(TStatusOverlay* overlay) : QAccessibleWidget(overlay, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // The caption parts its lines with carriage returns; commas make it one phrase, so "a\rb"
        // is read as "a, b".
        QString caption = static_cast<const TStatusOverlay*>(object())->Caption();
        return caption.replace(QLatin1Char('\r'), QStringLiteral(", "));
    }
};

// Qt calls this with an object's class name. A null result lets it go on to its other factories,
// so an image without a reader is treated as an ordinary widget.
QAccessibleInterface* BoardAccessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("TImage")) {
        // The reader is looked for among the image's children, so it must be attached before Qt
        // first asks for the image's interface, which it then keeps.
        if (TBoardReader* reader = TBoardReader::Of(object))
            return new TBoardAccessible(static_cast<QWidget*>(object), reader);
        return nullptr;
    }
    if (className == QLatin1String("TStatusOverlay"))
        return new TStatusAccessible(static_cast<TStatusOverlay*>(object));
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    // Each TBoardReader calls this from its constructor. The flag has no lock, so calls belong on
    // one thread.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(BoardAccessibleFactory);
}
