#include "mainwindow/frmSOPDetails.h"

#include "platform/forms/Twips.h"

namespace caretide {

void frmSOPDetails::build(QWidget *window)
{
    setCaption(QStringLiteral("SOP Details"));
    setBorder(Border::FixedSingle, true);
    setClientSizeTwips(8730, 5760);
    centerOnScreen();

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("STANDARD OPERATING PROCEDURE DETAILS"));
    lblTitle->setBackColor(forms::vbColor(0xC0E0FF));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(14.25);
    title.setBold(true);
    lblTitle->setFont(title);
    forms::placeTwips(lblTitle, 0, 0, 8730, 465);

    QFont field(QStringLiteral("Tahoma"));
    field.setPointSizeF(8.25);
    field.setBold(true);
    const QColor info = forms::vbColor(forms::SystemColor::InfoBackground);
    struct Field {
        const char *caption;
        controls::TextBox *&box;
        const char *name;
        int left, top, width;
    };
    const Field fields[] = {
        {"  SOP Code:", txtSOPCode, "txtSOPCode", 60, 600, 2025},
        {"  SOP Number:", txtSOPNo, "txtSOPNo", 3780, 600, 2025},
        {"  Title:", txtTitle, "txtTitle", 60, 1005, 7035},
    };
    for (const Field &f : fields) {
        auto *label = new controls::Label(window);
        label->setCaption(QLatin1String(f.caption));
        label->setFont(field);
        label->setBackColor(info);
        label->setBorder(true);
        forms::placeTwips(label, f.left, f.top, 1560, 345);
        add(f.box, QLatin1String(f.name), window);
        f.box->setFont(field);
        // Disabled, as the list's own fields are, but dark enough to read.
        f.box->setStyleSheet(QStringLiteral("background-color: %1; color: %2;")
                                 .arg(info.name(), forms::vbColor(forms::SystemColor::WindowText).name()));
        f.box->setEnabled(false);
        forms::placeTwips(f.box, f.left + 1590, f.top, f.width, 345);
    }

    auto *description = new controls::Label(window);
    description->setCaption(QStringLiteral("  Description:"));
    description->setFont(field);
    description->setBackColor(info);
    description->setBorder(true);
    forms::placeTwips(description, 60, 1440, 8610, 315);
    add(txtDescription, QStringLiteral("txtDescription"), window);
    txtDescription->setLocked(true);
    txtDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont text(QStringLiteral("Tahoma"));
    text.setPointSizeF(9.75);
    txtDescription->setFont(text);
    forms::placeTwips(txtDescription, 60, 1770, 8565, 3435);

    add(cmdBack, QStringLiteral("cmdBack"), window);
    cmdBack->setCaption(QStringLiteral("&Back "));
    forms::placeTwips(cmdBack, 6000, 5280, 1275, 405);
    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, 7350, 5280, 1275, 405);
    cmdBack->Click = [this] { Unload(); };
    cmdClose->Click = [this] { Unload(); };
    setCancelButton(cmdClose);
}

} // namespace caretide
