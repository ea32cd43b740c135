/*
 * Routes MsgBox and InputBox through a handler that can be replaced; unless one is set, the
 * handler shows the toolkit's dialogs. For the length of each call, a FocusReturn keeps the window
 * and control that held the input, and gives the input back to them when the box closes. A null
 * title is replaced by appTitle(); an empty but non-null title is kept as it is.
 */
#include "platform/forms/MsgBox.h"

#include "platform/forms/Form.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace caretide {

namespace {

class DialogHandler final : public forms::MessageBoxHandler {
public:
    int messageBox(const QString &prompt, int buttons, const QString &title) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(title);
        box.setText(prompt);
        // Bits 0x70 choose the icon; any other value in those bits shows none.
        switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
        }
        struct Choice {
            QMessageBox::StandardButton button;
            int result;
        };
        std::vector<Choice> choices;
        // The low three bits choose the set of buttons; any value not listed gives OK alone.
        switch (buttons & 0x7) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
        }
        for (const Choice &c : choices)
            box.addButton(c.button);
        // Bits 8–9 give the default button's index, clamped to the last button: with the Yes/No
        // set and 0x200 set, (0x200 >> 8) & 3 is 2, min(2, 1) is 1, so No is the default.
        const size_t defaultIndex = std::min<size_t>(static_cast<size_t>((buttons >> 8) & 0x3), choices.size() - 1);
        box.setDefaultButton(choices[defaultIndex].button);
        box.exec();
        // A button is matched back to the runtime's answer by its standard-button value.
        const auto clicked = box.standardButton(box.clickedButton());
        for (const Choice &c : choices)
            if (c.button == clicked)
                return c.result;
        // Closed by the window frame: the runtime answers Cancel where there is one, else the only button.
        for (const Choice &c : choices)
            if (c.result == vbCancel)
                return vbCancel;
        // Reached only when the set has no Cancel; that is the OK alone, Yes/No or
        // Abort/Retry/Ignore sets, whose last button is answered.
        return choices.back().result;
    }

    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText) override
    {
        bool ok = false;
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(defaultText);
        // A cancelled dialog returns an empty string, the same as an accepted empty entry.
        ok = dialog.exec() == QDialog::Accepted;
        return ok ? dialog.textValue() : QString();
    }
};

// While this is null, the dialog handler is used.
forms::MessageBoxHandler *currentHandler = nullptr;

forms::MessageBoxHandler &handler()
{
    static DialogHandler dialogs;
    return currentHandler ? *currentHandler : dialogs;
}

} // namespace

QString appTitle()
{
    return QStringLiteral("Caretide");
}

int MsgBox(const QString &prompt, int buttons, const QString &title)
{
    // Built before the box opens, so its destructor hands the input back after the handler
    // returns.
    const forms::FocusReturn focusBack;
    return handler().messageBox(prompt, buttons, title.isNull() ? appTitle() : title);
}

QString InputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    const forms::FocusReturn focusBack;
    return handler().inputBox(prompt, title.isNull() ? appTitle() : title, defaultText);
}

namespace forms {

// Stores the pointer without taking ownership, so the handler must outlive its use; nullptr
// restores the dialogs.
void setMessageBoxHandler(MessageBoxHandler *h)
{
    currentHandler = h;
}

} // namespace forms
} // namespace caretide
