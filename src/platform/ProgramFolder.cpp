#include "platform/ProgramFolder.h"

#include <QCoreApplication>

namespace caretide {

namespace {
QString &overridden()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    return overridden().isEmpty() ? QCoreApplication::applicationDirPath() : overridden();
}

void setProgramFolder(const QString &folder)
{
    overridden() = folder;
}

} // namespace caretide
