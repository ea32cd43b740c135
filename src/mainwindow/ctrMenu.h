#pragma once

#include "platform/controls/Control.h"

#include <QFrame>
#include <QLatin1String>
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
// Each button checks its own gates first (user right, department clearance, closed account, pending
// requests, cut-off time); the first that refuses says why and ends the click. The menu keeps no data of
// its own: it reads the main window's header and grids, the module values and the hospital settings.
class ctrMenu : public QFrame, public controls::Control {
public:
    static constexpr int Buttons = 14;
    static constexpr int PatientList = 12;
    static constexpr int ExitStation = 13;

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

    // The shared gates: each shows its refusal and answers true when it refuses.
    static bool rightRefused(QLatin1String right, const char *refusal);
    static bool clearedRefused(const char *department, const char *sentence);
    static bool closedAccountRefused(bool refresh, const char *text);
    static bool pendingRequests();
};

} // namespace caretide
