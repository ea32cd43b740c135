/*
 * Builds a fixed tool dialog showing five CDF amounts in locked, right-aligned boxes. The setters
 * only store Money values. Form_Load writes them through amountText when the window loads, so they
 * must be set before it is shown. The close button unloads the window and is also the cancel
 * button, so Esc closes it too.
 */
#include "charges/frmCdfViewing.h"

#include "platform/forms/Twips.h"

namespace caretide {

namespace {

// Shared by the client size, the title band and the close button's position, so all three stay
// aligned if it changes.
constexpr int WindowWidth = 4800;

} // namespace

void frmCdfViewing::build(QWidget *window)
{
    setBorder(Border::FixedDialog, false);
    window->setWindowFlag(Qt::Tool); // a tool window, kept out of the task bar
    setCaption(QStringLiteral("CDF"));
    setClientSizeTwips(WindowWidth, 3600);
    centerOnScreen();

    add(lblTitle, QStringLiteral("lblTitle"), window);
    lblTitle->setCaption(QStringLiteral("CDF Details"));
    lblTitle->setHeadingBand(forms::Colors::darkBlue());
    forms::placeTwips(lblTitle, 0, 0, WindowWidth, 450);

    // Each row binds a caption to a reference to one of the box pointer members, so add() fills
    // txtHospBill and its siblings directly.
    const struct {
        const char *caption;
        controls::TextBox *&box;
        const char *name;
    } rows[] = {
        {"Hospital Bill :", txtHospBill, "txtHospBill"},
        {"Total CDF :", txtTotalCDF, "txtTotalCDF"},
        {"Utilized CDF :", txtPaidCDF, "txtPaidCDF"},
        {"CDF Balance :", txtCDFBalance, "txtCDFBalance"},
        {"Net Hospital Bill After CDF :", txtNetHospBill, "txtNetHospBill"},
    };
    int top = 600;
    // The rows stand 420 twips apart at 600, 1020, 1440, 1860 and 2280. The last ends at 2595,
    // above the close button at 2820.
    for (int i = 0; i < 5; ++i, top += 420) {
        addAt(lblCaption, i, QStringLiteral("lblCaption"), window);
        lblCaption[i]->setCaption(QLatin1String(rows[i].caption));
        lblCaption[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        forms::placeTwips(lblCaption[i], 120, top, 2460, 315);
        add(rows[i].box, QLatin1String(rows[i].name), window);
        rows[i].box->setAlignment(Qt::AlignRight);
        rows[i].box->setLocked(true);
        forms::placeTwips(rows[i].box, 2640, top, 1980, 315);
        // Ties each caption to its box, the caption being the box's label.
        lblCaption[i]->setBuddy(rows[i].box);
    }

    add(cmdClose, QStringLiteral("cmdClose"), window);
    cmdClose->setCaption(QStringLiteral("&Close"));
    forms::placeTwips(cmdClose, WindowWidth - 1500, 2820, 1380, 435);
    setCancelButton(cmdClose);
    cmdClose->Click = [this] { Unload(); };
}

void frmCdfViewing::Form_Load()
{
    txtHospBill->setText(amountText(m_HospBill));
    txtTotalCDF->setText(amountText(m_TotalCDF));
    txtPaidCDF->setText(amountText(m_PaidCDF));
    txtCDFBalance->setText(amountText(m_CDFBalance));
    txtNetHospBill->setText(amountText(m_NetHospBill));
}

QString frmCdfViewing::amountText(Money amount)
{
    const Money shown = amount.roundedToCentavos();
    // Rounding comes before the sign test, so -20.004 shows as "(20.00)".
    return shown < Money() ? QStringLiteral("(") + (-shown).text() + QStringLiteral(")") : shown.text();
}

} // namespace caretide
