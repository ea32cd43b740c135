#pragma once

#include "platform/controls/Controls.h"
#include "platform/forms/Form.h"

namespace caretide {

// "Notification for Hemodialysis": the request of a hemodialysis treatment for the chart's patient. Its
// caller sets the admission and hospital numbers before showing it. For now it shows the patient; the
// notification itself comes with the hemodialysis requests' own work.
class frmNotificationforHemodialysis : public forms::FormOf<frmNotificationforHemodialysis> {
public:
    frmNotificationforHemodialysis() : FormOf("frmNotificationforHemodialysis") {}

    void setIDNUM(const QString &value) { m_idNum = value; }
    void setHospNum(const QString &value) { m_hospNum = value; }

    controls::Label *lblPatient = nullptr;
    controls::CommandButton *cmdClose = nullptr;

    void Form_Load() override;

protected:
    void build(QWidget *window) override;

private:
    QString m_idNum;
    QString m_hospNum;
};

} // namespace caretide
