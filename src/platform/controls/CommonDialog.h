#pragma once

#include <QObject>
#include <QString>
#include <optional>

namespace caretide::controls {

class CommonDialog;

// Where the file dialogs go. The program shows the real dialog; tests install a handler that answers
// from a script (a file name, or a cancel).
class CommonDialogHandler {
public:
    virtual ~CommonDialogHandler() = default;
    // The file chosen, or nothing when the user cancelled.
    virtual std::optional<QString> showSave(const CommonDialog &dialog) = 0;
};

// Installs a handler (nullptr restores the real dialogs); the caller keeps ownership.
void setCommonDialogHandler(CommonDialogHandler *handler);

// The common dialog control of the windows, for choosing a file to write. It is not seen on the window;
// ShowSave shows the save dialog. Filter is written the windows' way: "description|pattern" pairs joined
// by "|" ("Microsof Excel (*.xls)|*.xls").
class CommonDialog : public QObject {
    Q_OBJECT
public:
    explicit CommonDialog(QObject *parent = nullptr);

    QString Filter;
    QString FileName;
    QString DialogTitle;

    // Shows the save dialog; FileName is the file chosen afterwards, empty when the user cancelled.
    void ShowSave();

    // The filter in the form of Qt's file dialogs ("Microsof Excel (*.xls)").
    QStringList nameFilters() const;
};

} // namespace caretide::controls
