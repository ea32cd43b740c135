#include "platform/forms/EventGuard.h"

#include "platform/Error.h"
#include "platform/forms/MsgBox.h"

#include <QtGlobal>

namespace caretide::forms {

void reportUntrappedError(const std::exception &error)
{
    QString text;
    if (const auto *e = dynamic_cast<const Error *>(&error))
        text = e->statedAs(QStringLiteral("Run-time error '%1':\n\n%2"));
    else
        text = QStringLiteral("Run-time error:\n\n%1").arg(QString::fromLocal8Bit(error.what()));
    qWarning("%s", qPrintable(text.simplified()));
    MsgBox(text, vbCritical);
}

bool resumeNext(const std::function<void()> &step)
{
    try {
        step();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void runEvent(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        reportUntrappedError(error);
    }
}

} // namespace caretide::forms
