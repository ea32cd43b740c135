#pragma once

#include <QString>

namespace caretide {

// The STAT bypass of a department's cash basis, shared by every gate that offers it. Asks the nurse
// (question) whether to bypass the refusal as a STAT request and has a supervisor log in, asking again
// (retry) after each refusal; true once a supervisor is accepted (strSupervisorID), false when the
// hospital does not allow the bypass or the nurse gives up. blnCashBasisBypass is false afterwards.
bool supervisorApprovesBypass(const QString &question, const QString &retry);

// While it lives, the window opened under the bypass runs as the supervisor's STAT entry:
// blnCashBasisBypass is true and strValidUserID is the supervisor. Both go back however the window
// ends, so that the approval never outlives the entry it was given for.
class CashBasisBypass {
public:
    CashBasisBypass();
    ~CashBasisBypass();
    CashBasisBypass(const CashBasisBypass &) = delete;
    CashBasisBypass &operator=(const CashBasisBypass &) = delete;

private:
    QString m_validUserID;
};

} // namespace caretide
