/*
 * Gives the tab order of a set of control rectangles as indexes into `rects`. Controls are grouped
 * into rows, the rows taken top to bottom, and each row read left to right.
 */
#include "skin/core/TabOrder.h"

#include <algorithm>
#include <numeric>

namespace orv {

std::vector<std::size_t> ReadingOrder(const std::vector<CtrlRect>& rects)
{
    std::vector<std::size_t> byTop(rects.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    // A stable sort, so controls at the same top and left keep their input order.
    std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) {
        if (rects[a].Top != rects[b].Top)
            return rects[a].Top < rects[b].Top;
        return rects[a].Left < rects[b].Left;
    });
    std::vector<std::size_t> order;
    order.reserve(rects.size());
    std::size_t rowStart = 0;
    while (rowStart < byTop.size()) {
        const CtrlRect& first = rects[byTop[rowStart]];
        // A row is the first control plus each later one whose top lies at or above its vertical
        // middle. For example, Top 10 and Height 20 give a middle of 20: a control at Top 18 joins
        // the row, and one at 21 starts the next. A negative height counts as 0.
        const int middle = first.Top + std::max(0, first.Height()) / 2;
        std::size_t rowEnd = rowStart + 1;
        while (rowEnd < byTop.size() && rects[byTop[rowEnd]].Top <= middle)
            ++rowEnd;
        std::vector<std::size_t> row(byTop.begin() + static_cast<std::ptrdiff_t>(rowStart),
            byTop.begin() + static_cast<std::ptrdiff_t>(rowEnd));
        // The row may mix tops, so it is sorted again by Left alone.
        std::stable_sort(row.begin(), row.end(),
            [&](std::size_t a, std::size_t b) { return rects[a].Left < rects[b].Left; });
        order.insert(order.end(), row.begin(), row.end());
        rowStart = rowEnd;
    }
    return order;
}

} // namespace orv
