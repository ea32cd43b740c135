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
// It keeps no data of its own. For now only "Patient List" and "Exit Station" act; the other buttons'
// tasks and gates come with the chart menu's own work.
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
    void cmdMenuBackColor(int Index, unsigned int Value);
    void cmdMenuCaption(int Index, const QString &Value);
    // The Click of every button; also called directly with 12 ("Patient List").
    void cmdMenu_Click(int Index);
};

} // namespace caretide
