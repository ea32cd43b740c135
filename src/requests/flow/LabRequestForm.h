#pragma once

#include <QString>

namespace caretide {

class frmFinal;

// The laboratory request form of the chart in the main window: shown after a send, and rebuilt from the
// examinations already charged when a nurse reprints it.

// Sets the form's transplant and dialysis texts from the codes; an unknown code keeps the last text.
void setTransplantDialysisTexts(const QString &TransplantID, const QString &DialysisID);

// What the form's head shows besides the patient of the main window.
struct LabFormHeader {
    QString reference;  // the charge slip or laboratory reference number
    bool stat = false;  // the form says STAT when one of its lines is
    QString doctorName; // the requesting doctor
    QString userID;     // whose lines the form prints
    QString section;    // the last line's section
};

// Fills the template's 18 values and shows it in the modal report viewer.
void showLabRequestForm(frmFinal &main, const QString &ReportName, const QString &Caption, const LabFormHeader &header);

// Rebuilds the signed-on user's form lines from the laboratory examinations of the charge slip and shows
// the form with the given template. Each line keeps its own priority. Nothing happens, and false comes
// back, when the slip has no examination of the admission at this station.
bool reprintLabRequestForm(frmFinal &main, const QString &ChargeSlip, const QString &ReportName);

} // namespace caretide
