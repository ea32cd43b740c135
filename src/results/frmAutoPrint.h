#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <QStringList>

namespace caretide {

namespace controls {
class FlexGrid;
class PictureButton;
class ProgressBar;
} // namespace controls

// "LIST Of VERIFIED RESULTS": the results of the station's patients that the laboratory and radiology
// have verified and that wait to be printed at the station, one tab per department. The nurse prints
// the row she clicked or every row of a tab; each print is marked printed, and the window closes itself
// when nothing is left to print. It reads the station from strStationID and takes nothing from its
// opener.
class frmAutoPrint : public forms::FormOf<frmAutoPrint> {
public:
    frmAutoPrint() : FormOf("frmAutoPrint") {}

    enum ListTab { Laboratory, Xray, CT, Ultrasound };

    controls::TabControl *tabViewResults = nullptr;
    std::vector<controls::Frame *> Frame1; // (0) to (3), one per tab
    controls::FlexGrid *grdResults = nullptr;
    std::vector<controls::FlexGrid *> mshflexRadiology; // (0) x-ray, (1) CT, (2) ultrasound
    // Laboratory.
    controls::PictureButton *cmdAll = nullptr;
    controls::PictureButton *cmdPrint = nullptr;
    controls::PictureButton *cmdClose = nullptr;
    controls::Label *lblStatus = nullptr;
    controls::ProgressBar *pbarPrint = nullptr;
    // X-ray.
    controls::CommandButton *cmdXrayPrintAll = nullptr;
    controls::CommandButton *cmdPrintTag = nullptr;
    controls::CommandButton *cmdXrayExit = nullptr;
    controls::Label *lblXray = nullptr;
    controls::ProgressBar *pbarXray = nullptr;
    // CT.
    controls::CommandButton *cmdPrintAllCT = nullptr;
    controls::CommandButton *cmdPrintCT = nullptr;
    controls::CommandButton *cmdCTExit = nullptr;
    controls::Label *lblCT = nullptr;
    controls::ProgressBar *pbarCT = nullptr;
    // Ultrasound.
    controls::CommandButton *cmdPrintAllUltra = nullptr;
    controls::CommandButton *cmdPrintUltra = nullptr;
    controls::CommandButton *cmdUltraExit = nullptr;
    controls::Label *lblUltra = nullptr;
    controls::ProgressBar *pbarUltra = nullptr;

    // True while the list has at least one row.
    bool blnHasLab = false;
    bool blnHasXray = false;
    bool blnHasCT = false;
    bool blnHasUltra = false;
    // True while the laboratory "Print &All" walks its list.
    bool blnPrintAll = false;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

    // Each reads its list, sets its flag and enables or disables its tab; a failing statement raises.
    void Load_LabList();
    void Load_XrayList();
    void Load_CTList();
    void Load_UltraList();
    void Reload_Lists();

    // Each prints its grid's current row and marks it printed once it reached the printer. A request
    // without a result to print, and a print that the print rule refused or that found no printer (told
    // to the nurse), are left unmarked; a failing statement raises.
    enum class RowPrint { Printed, NoResult, NotPrinted };
    RowPrint Print_LabResult();
    RowPrint Print_XrayResult();
    RowPrint Print_CTResult();
    RowPrint Print_UltraResult();

protected:
    void build(QWidget *window) override;

private:
    struct Department;
    static const Department &department(ListTab tab);
    controls::FlexGrid &gridOf(ListTab tab) const;
    bool &flagOf(ListTab tab);

    void buildTab(ListTab tab, QWidget *page);
    void Load_List(ListTab tab);
    void Set_ListColumns();
    void Show_ListTabs();
    RowPrint Print_RadiologyResult(ListTab tab);
    void Print_Tagged(ListTab tab);
    void Print_All(ListTab tab);
    void Tell_WithoutResult();
    controls::CommandButton &taggedButton(ListTab tab) const;
    controls::Label &progressLabel(ListTab tab) const;
    controls::ProgressBar &progressBar(ListTab tab) const;

    // Requests of the last print that had no result row, told to the nurse once the print is over.
    QStringList m_withoutResult;
};

} // namespace caretide
