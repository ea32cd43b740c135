#include "start/RunProgram.h"

#include "platform/ProgramEnd.h"
#include "platform/forms/Form.h"
#include "platform/forms/Look.h"
#include "start/modStart.h"

#include <QApplication>

namespace caretide {

int runProgram(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Caretide"));
    app.setApplicationVersion(QStringLiteral("%1.%2.%3").arg(CARETIDE_VERSION_MAJOR).arg(CARETIDE_VERSION_MINOR).arg(CARETIDE_VERSION_PATCH));
    app.setQuitOnLastWindowClosed(false);
    forms::applyWindowsLook();
    forms::Forms::setOnLastWindowGone([] { QCoreApplication::quit(); });
    endOnOutsideRequests(abandonOpenTransactions);

    Main();

    // Main returns with a window open only when the station picker carries on the program.
    int result = 0;
    for (forms::Form *form : forms::Forms::loadedForms()) {
        if (form->Visible()) {
            result = app.exec();
            break;
        }
    }
    forms::Forms::releaseAll();
    Release_Components();
    programEndedNormally();
    return result;
}

} // namespace caretide
