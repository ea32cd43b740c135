#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QPointer>
#include <optional>

namespace caretide {

namespace controls {
class FlexGrid;
}

// The PSI consumed that the reading dialog handed back last: initial minus last reading, rounded to a
// whole number; 0 when no reading was saved. Callers clear it before they show the dialog.
extern int intPSIConsumed;

// The oxygen tank reading of one oxygen line: the nurse gives the tank, the dialog looks up the pressure
// left in it, takes the initial and last readings of this use and writes them, with the tank, into the
// caller's grid row (columns 12 to 14); Close marks the row as read without a tank (column 11 "0").
class frmPSIReading : public forms::FormOf<frmPSIReading> {
public:
    frmPSIReading() : FormOf("frmPSIReading") {}

    // Set by the caller before every showing.
    QPointer<controls::FlexGrid> Grid;
    int SelectedRow = 0;
    QString Code;
    QString Description;

    controls::Label *lblPSI = nullptr;
    std::vector<controls::Picture *> imgLegend;
    std::vector<controls::Label *> lblInfo;
    controls::Label *lblCode = nullptr;
    controls::Label *lblDescription = nullptr;
    controls::TextBox *txtTank = nullptr;
    controls::TextBox *txtInitialReading = nullptr;
    controls::TextBox *txtLastReading = nullptr;
    controls::Label *lblConsumed = nullptr;
    std::vector<controls::Picture *> imgOption;
    std::vector<controls::Label *> lblExit;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Form_QueryUnload(int &Cancel, int UnloadMode) override;

protected:
    void build(QWidget *window) override;

private:
    void txtTank_KeyPress(int &KeyAscii);
    void txtTank_Change();
    void txtInitialReading_KeyPress(int &KeyAscii);
    void txtLastReading_KeyPress(int &KeyAscii);
    void lblExit_Click(int Index);
    void imgLegend_Click();

    bool Find_OxygenTank();
    bool Check_InitialReading();
    bool Check_LastReading();
    void Save_Reading();
    void Close_Reading();
    void Clear_Readings();
    void Open_Readings();
    double initialReading() const;
    double lastReading() const;

    // The tank text whose look-up opened the reading boxes; none until a look-up accepted the tank typed.
    std::optional<QString> m_lookedUpTank;
};

} // namespace caretide
