#include "medication/frmPharmacyRequest.h"

#include "mainwindow/ChartState.h"
#include "mainwindow/GatedWork.h"
#include "medication/frmHomeMeds.h"
#include "medication/frmReturn.h"
#include "medication/frmTranscription.h"
#include "platform/forms/Twips.h"
#include "requests/flow/RequestGates.h"
#include "start/HospitalInfo.h"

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

enum : int { Transcription = 0, ChargeRequest = 1, Close = 2, Returns = 3, TakeHome = 4 };

} // namespace

void frmPharmacyRequest::build(QWidget *window)
{
    setBorder(Border::Sizable, false);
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

    QFont arial(QStringLiteral("Arial"));
    arial.setPointSizeF(9);
    for (const RequestButton &b : buttons) {
        addAt(cmdRequest, b.index, QStringLiteral("cmdRequest"), window);
        controls::CommandButton *button = cmdRequest[static_cast<size_t>(b.index)];
        button->setCaption(QLatin1String(b.caption));
        button->setFont(arial);
        forms::placeTwips(button, 120, b.top, 2475, 435);
        button->Click = [this, i = b.index] { cmdRequest_Click(i); };
    }
    // The transcription notes are reached from no menu.
    cmdRequest[Transcription]->setVisible(false);
    cmdRequest[Transcription]->setEnabled(false);
    cmdRequest[Returns]->setEnabled(false);
    cmdRequest[TakeHome]->setEnabled(false);
    setCancelButton(cmdRequest[Close]);
}

void frmPharmacyRequest::Form_Load()
{
    Load_HospitalInfo();
    cmdRequest[Returns]->setEnabled(HospitalInfo.IsAllowPostReturnMedicinesInNurseStations);
}

// Each time the menu comes back to the front the settings may have switched a button on; none is switched
// off while the menu is open.
void frmPharmacyRequest::Form_Activate()
{
    Load_HospitalInfo();
    if (HospitalInfo.IsAllowPostReturnMedicinesInNurseStations)
        cmdRequest[Returns]->setEnabled(true);
    if (HospitalInfo.TakeHomeMeds)
        cmdRequest[TakeHome]->setEnabled(true);
}

void frmPharmacyRequest::cmdRequest_Click(int Index)
{
    // Each entry of the menu is pharmacy work under the chart menu's right, asked again as it starts: an
    // administrator may have taken it since the menu opened.
    if (Index != Close && workRightRefused(Work::RequestMedicines))
        return;
    switch (Index) {
    case Transcription:
        frmTranscription::instance().ShowModal();
        break;
    case ChargeRequest:
        openPharmacyRequestEntry();
        break;
    case Close:
        Unload();
        break;
    case Returns: {
        frmReturn &returns = frmReturn::instance();
        returns.PatientID = loadedChart().idNum;
        returns.ReturnOrAdjustment = 1;
        returns.ShowModal();
        break;
    }
    case TakeHome:
        frmHomeMeds::instance().ShowModal();
        break;
    default:
        break;
    }
    // Another terminal changed the admission while a window of the menu wrote: the chart has gone back to
    // the patient list, and the menu with it.
    if (Index != Close && isLoaded() && !chartStillOpenFor(*this))
        Unload();
}

} // namespace caretide
