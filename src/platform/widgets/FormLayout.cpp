#include "platform/widgets/FormLayout.h"

#include <QGroupBox>
#include <QStyle>
#include <algorithm>
#include <climits>
#include <numeric>

void TFormLayout::Place(QWidget* component, const QRect& design)
{
    FItems.push_back({component, design, design.width(), false});
}

void TFormLayout::PlaceAutoSize(QWidget* component, const QRect& design, int room)
{
    FItems.push_back({component, design, room, true});
}

void TFormLayout::Apply(QWidget* form, const QSize& designClientSize) const
{
    // The smallest stretch at which every component gets what it needs. A
    // component with no needs of its own (a bevel) has an invalid hint. A
    // stretch leaves a pixel to spare, so that rounding the edges to whole
    // pixels never takes one from what a component needs.
    double scaleX = 1.0, scaleY = 1.0;
    for (const TItem& item : FItems) {
        const QSize need = item.Component->minimumSizeHint();
        if (need.width() > item.Room && item.Room > 0)
            scaleX = std::max(scaleX, (need.width() + 1.0) / item.Room);
        if (need.height() > item.Design.height() && item.Design.height() > 0)
            scaleY = std::max(scaleY, (need.height() + 1.0) / item.Design.height());
    }

    // Every edge is rounded on its own, so that components that touch in the
    // design touch, and never overlap, when stretched.
    const auto x = [scaleX](double designX) { return qRound(designX * scaleX); };
    const auto y = [scaleY](double designY) { return qRound(designY * scaleY); };
    std::vector<QRect> rects;
    for (const TItem& item : FItems) {
        const QRect& d = item.Design;
        if (item.AutoSize) {
            const QSize natural = item.Component->sizeHint().expandedTo(item.Component->minimumSize());
            const double centre = d.y() + d.height() / 2.0;
            rects.emplace_back(QPoint(x(d.x()), qRound(centre * scaleY - natural.height() / 2.0)), natural);
        } else {
            rects.emplace_back(QPoint(x(d.x()), y(d.y())), QPoint(x(d.x() + d.width()) - 1, y(d.y() + d.height()) - 1));
        }
    }
    QSize formSize(x(designClientSize.width()), y(designClientSize.height()));
    MakeRoomForGroupTitles(form, rects, formSize);

    for (size_t i = 0; i < FItems.size(); ++i)
        FItems[i].Component->setGeometry(rects[i]);
    form->setFixedSize(formSize);
}

void TFormLayout::MakeRoomForGroupTitles(const QWidget* form, std::vector<QRect>& rects, QSize& formSize) const
{
    // The design's group boxes have their title in the frame line; many
    // styles put it above the frame and need more height for it. A box's
    // first row then moves down to where the style begins a box's inside,
    // and the box, and everything below it, grow and move by as much.
    // The group boxes are taken from the top, so that the room made for one
    // is seen by the next.
    std::vector<size_t> order(FItems.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].top() < rects[b].top(); });
    for (const size_t g : order) {
        const auto* group = qobject_cast<const QGroupBox*>(FItems[g].Component);
        if (!group)
            continue;
        int firstRow = INT_MAX;
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].Component->parentWidget() == group)
                firstRow = std::min(firstRow, rects[i].top());
        const int inside = group->contentsMargins().top()
            + group->style()->pixelMetric(QStyle::PM_LayoutTopMargin, nullptr, group);
        if (firstRow == INT_MAX || firstRow >= inside)
            continue;
        const int extra = inside - firstRow;
        const int groupTop = rects[g].top();
        for (size_t i = 0; i < FItems.size(); ++i) {
            const QWidget* parent = FItems[i].Component->parentWidget();
            if (parent == group || (i != g && parent == group->parentWidget() && rects[i].top() > groupTop))
                rects[i].translate(0, extra);
        }
        rects[g].setHeight(rects[g].height() + extra);
        // These windows keep their group boxes on the form itself.
        if (group->parentWidget() == form)
            formSize.rheight() += extra;
    }
}
