#include "platform/reports/ReportPages.h"

#include <algorithm>

namespace caretide::reports {

PageReading Page::reading() const
{
    std::vector<const PageText *> order;
    order.reserve(texts.size());
    for (const PageText &t : texts)
        order.push_back(&t);
    std::stable_sort(order.begin(), order.end(), [](const PageText *a, const PageText *b) {
        if (std::abs(a->rect.top() - b->rect.top()) > 0.5)
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    PageReading reading;
    reading.spans.reserve(order.size());
    const PageText *previous = nullptr;
    for (const PageText *t : order) {
        if (previous)
            reading.text += std::abs(previous->rect.top() - t->rect.top()) > 0.5 ? QStringLiteral("\n") : QStringLiteral("  ");
        reading.spans.push_back({reading.text.size(), t});
        reading.text += t->text;
        previous = t;
    }
    return reading;
}

QString LaidOutReport::text() const
{
    QStringList all;
    for (const Page &p : pages)
        all << p.text();
    return all.join(u'\f');
}

} // namespace caretide::reports
