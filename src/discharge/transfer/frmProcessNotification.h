#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

#include <vector>

class QFrame;

namespace caretide {

namespace controls {
class FlexGrid;
}

// The station's pending room-transfer notices, of the kind ShowType chooses before the window is shown:
// 1 the patients moved into the station's rooms, which the station confirms or revokes; any other value
// the patients the station moved to other stations, which it may revoke. The list is read again after
// every action.
class frmProcessNotification : public forms::FormOf<frmProcessNotification> {
public:
    frmProcessNotification() : FormOf("frmProcessNotification") {}

    int ShowType = 0;

    controls::FlexGrid *mshflexnotification = nullptr;
    std::vector<controls::CommandButton *> cmdOption; // (0) "Revoke Request", (1) "Close"
    controls::CommandButton *cmdConfirm = nullptr;
    QFrame *pctDetails = nullptr;
    controls::Label *Shape1 = nullptr; // the panel's title band
    std::vector<controls::TextBox *> txtInfo; // name, hospital and admission numbers, old room and station, new room and station
    std::vector<controls::CommandButton *> cmdSave; // (0) "Save", (1) "Cancel"

    void Form_Load() override;
    void mshflexnotification_Click();
    void cmdOption_Click(int Index);
    void cmdConfirm_Click();
    void cmdSave_Click(int Index);

protected:
    void build(QWidget *window) override;

private:
    // Shows the validation dialog until a user is accepted (true); a No to the question closes the window.
    bool validatedOrClosed(const QString &question, const QString &title);
    // Runs the action; tells the nurse when another station settled the notice first. True when settled here.
    bool settle(int action, const QStringList &values);
    void Close_Details();
};

} // namespace caretide
