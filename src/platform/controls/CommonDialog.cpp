#include "platform/controls/CommonDialog.h"

#include <QApplication>
#include <QFileDialog>

namespace caretide::controls {

namespace {

class FileDialogs final : public CommonDialogHandler {
public:
    std::optional<QString> showSave(const CommonDialog &dialog) override
    {
        QFileDialog box(QApplication::activeWindow(), dialog.DialogTitle.isEmpty() ? QObject::tr("Save As") : dialog.DialogTitle);
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        // The windows' dialog neither asked before replacing a file nor added an extension to the name typed.
        box.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QStringList filters = dialog.nameFilters();
        if (!filters.isEmpty())
            box.setNameFilters(filters);
        if (!dialog.FileName.isEmpty())
            box.selectFile(dialog.FileName);
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return std::nullopt;
        return box.selectedFiles().constFirst();
    }
};

CommonDialogHandler *currentHandler = nullptr;

CommonDialogHandler &handler()
{
    static FileDialogs dialogs;
    return currentHandler ? *currentHandler : dialogs;
}

} // namespace

void setCommonDialogHandler(CommonDialogHandler *handler)
{
    currentHandler = handler;
}

CommonDialog::CommonDialog(QObject *parent) : QObject(parent) {}

void CommonDialog::ShowSave()
{
    const std::optional<QString> chosen = handler().showSave(*this);
    // A cancelled dialog leaves no file name, so that nothing is written under an earlier one.
    FileName = chosen.value_or(QString());
}

QStringList CommonDialog::nameFilters() const
{
    QStringList out;
    const QStringList parts = Filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ').trimmed();
        out << (description.endsWith(u')') ? description : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return out;
}

} // namespace caretide::controls
