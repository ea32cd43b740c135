#include "components/StrokeGuard/StrokeFilter.h"

#include <QChar>
#include <QString>

namespace caretide::StrokeGuard {

int StrokeFilter::AllUppers(int keyAscii) const
{
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return keyAscii;
    const QChar key(static_cast<char16_t>(keyAscii));
    if (!key.isLower())
        return keyAscii;
    // Only a one-character capital can stand in for the key ("ß" has none).
    const QString upper = QString(key).toUpper();
    return upper.size() == 1 ? upper.at(0).unicode() : keyAscii;
}

} // namespace caretide::StrokeGuard
