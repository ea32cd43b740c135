#include "medication/frmPharmacyRequest.h"

#include "platform/forms/Twips.h"

namespace caretide {

namespace {

struct RequestButton {
    int index;
    const char *caption;
    int top;
};

constexpr RequestButton buttons[] = {
    {0, "Transcription Request Entry", 480}, {1, "Charge Request Entry", 480}, {3, "Post Returned Medicines", 1020},
    {4, "Take Home Medicines", 1560},        {2, "Close", 2100},
};

} // namespace

void frmPharmacyRequest::build(QWidget *window)
{
    setBorder(Border::FixedSingle, false);
    setClientSizeTwips(2715, 2670);
    centerOnScreen();

    add(lblPharmacy, QStringLiteral("lblPharmacy"), window);
    lblPharmacy->setCaption(QStringLiteral("Pharmacy Request Entry"));
    lblPharmacy->setBackColor(forms::vbColor(0xFF0000));
    lblPharmacy->setForeColor(forms::vbColor(0x00FFFF));
    lblPharmacy->setAlignment(Qt::AlignCenter);
    QFont band(QStringLiteral("Arial"));
    band.setPointSizeF(11.25);
    band.setBold(true);
    lblPharmacy->setFont(band);
    forms::placeTwips(lblPharmacy, 0, 0, 2715, 375);

    for (const RequestButton &b : buttons) {
        addAt(cmdRequest, b.index, QStringLiteral("cmdRequest"), window);
        controls::CommandButton *button = cmdRequest[static_cast<size_t>(b.index)];
        button->setCaption(QLatin1String(b.caption));
        forms::placeTwips(button, 120, b.top, 2475, 435);
    }
    // The transcription notes are reached from no menu.
    cmdRequest[0]->setVisible(false);
    cmdRequest[0]->setEnabled(false);
    // For now: the request entry, the returns and the take-home medicines open here once they exist.
    for (int entry : {1, 3, 4})
        cmdRequest[static_cast<size_t>(entry)]->setEnabled(false);
    cmdRequest[2]->Click = [this] { Unload(); };
    setCancelButton(cmdRequest[2]);
}

} // namespace caretide
