#pragma once

#include "platform/controls/Controls.h"
#include "platform/controls/FlexGrid.h"
#include "platform/forms/Form.h"

namespace caretide {

// The station picker for users who serve every station: pick a station, work it in the main window,
// come back for another; closing it ends the program.
class frmNurseMenu : public forms::FormOf<frmNurseMenu> {
public:
    frmNurseMenu() : FormOf("frmNurseMenu") {}

    controls::Picture *Image1 = nullptr;
    QFrame *Shape1 = nullptr;
    controls::FlexGrid *MSHFlexGrid1 = nullptr;
    controls::Label *lblMenu = nullptr;
    controls::Label *lblMenu1 = nullptr;

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;

protected:
    void build(QWidget *window) override;

private:
    void Pick_Station();
    bool Check_StationCensus(const QString &stationCode);
};

} // namespace caretide
