#pragma once

#include "platform/forms/VbConstants.h"

#include <QString>
#include <functional>

namespace caretide {

// The program's title, shown where a message gives none.
QString appTitle();

// Shows a message box and returns the button chosen (vbOK, vbYes, ...). buttons combines a button set,
// an icon and a default button as the runtime did (vbYesNo + vbQuestion). A null title means none was
// given: the box shows the program's title.
int MsgBox(const QString &prompt, int buttons = vbOKOnly, const QString &title = QString());

// Asks for a line of text; an empty text when the user cancels.
QString InputBox(const QString &prompt, const QString &title = QString(), const QString &defaultText = QString());

namespace forms {

// Where message and input boxes go. The program shows real dialogs; tests install a handler that
// answers from a script and records every box.
class MessageBoxHandler {
public:
    virtual ~MessageBoxHandler() = default;
    virtual int messageBox(const QString &prompt, int buttons, const QString &title) = 0;
    virtual QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) = 0;
};

// Installs a handler (nullptr restores the real dialogs); the caller keeps ownership.
void setMessageBoxHandler(MessageBoxHandler *handler);

} // namespace forms
} // namespace caretide
