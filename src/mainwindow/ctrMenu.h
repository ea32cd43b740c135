#pragma once

#include "platform/controls/Control.h"

#include <QFrame>
#include <QString>
#include <vector>

namespace caretide {

namespace forms {
class Form;
}
namespace controls {
class PictureButton;
}

// The chart menu: fourteen picture buttons in two columns at the right of the main window's tabs, each
// starting one of the chart's tasks for the patient in the header, or leaving the patient or the station.
// Each task checks its work's right and gates first (GatedWork.h: user right, department clearance, closed
// account, pending requests, cut-off time); the first that refuses says why and ends the click. The menu keeps no data of
// its own: it reads the main window's header and grids, the module values and the hospital settings.
class ctrMenu : public QFrame, public controls::Control {
public:
    static constexpr int Buttons = 14;
    // The indexes of the buttons (and of the two tasks without one, 14 and 15).
    enum MenuIndex {
        PostCharge = 0, CashAssessment = 1, PharmacyButton = 2, CentralSuppliesButton = 3, AdministeredMedicines = 4,
        StopMedicines = 5, DischargeOrderButton = 6, WeightHeight = 7, AdmDiagnosis = 8, RoomTransferButton = 9,
        ClinicalAssessmentButton = 10, NewDietButton = 11, PatientList = 12, ExitStation = 13, Hemodialysis = 14,
        EarAndEyeCareIndex = 15,
    };

    explicit ctrMenu(QWidget *parent = nullptr);
    QWidget *widget() override { return this; }

    // Makes the buttons controls of the window the menu is placed on (named "cmdMenu(i)").
    void adoptButtons(forms::Form &window);

    std::vector<controls::PictureButton *> cmdMenu;

    void cmdMenuEnable(int Index, bool Value);
    // The chart's tasks (every button but "Patient List" and "Exit Station") work only on an open chart:
    // off, they are all off whatever each button's own state, which they find again when turned on.
    void enableChartTasks(bool enabled);
    void cmdMenuBackColor(int Index, unsigned int Value);
    void cmdMenuCaption(int Index, const QString &Value);
    // The Click of every button; also called directly with 12 ("Patient List"). Index 14 (hemodialysis
    // notification) and 15 (ear and eye care) have no button; any other index does nothing.
    void cmdMenu_Click(int Index);

private:
    QWidget *m_chartTasks; // holds the buttons of the chart's tasks
    void Pharmacy();
    void CentralSupplies();
    void DischargeOrder();
    void AdmittingDiagnosis();
    void RoomTransfer();
    void ClinicalAssessment();
    void NewDiet();
    void LeavePatient();
    void EarAndEyeCare();
};

} // namespace caretide
