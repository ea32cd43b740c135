#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "start/modStart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Caretide"));
    app.setApplicationVersion(QStringLiteral("%1.%2.%3").arg(CARETIDE_VERSION_MAJOR).arg(CARETIDE_VERSION_MINOR).arg(CARETIDE_VERSION_PATCH));
    app.setQuitOnLastWindowClosed(false);
    caretide::forms::applyWindowsLook();
    caretide::forms::Forms::setOnLastWindowGone([] { QCoreApplication::quit(); });

    caretide::Main();

    // Main returns with a window open only when the station picker carries on the program.
    int result = 0;
    for (caretide::forms::Form *form : caretide::forms::Forms::loadedForms()) {
        if (form->Visible()) {
            result = app.exec();
            break;
        }
    }
    caretide::forms::Forms::releaseAll();
    caretide::Release_Components();
    return result;
}
