#include "components/ChartFinder/Finder.h"

namespace caretide::ChartFinder {

void Admission::Refresh() {}

bool Finder::InitConnection(db::Connection &, QString &)
{
    m_connected = true;
    return true;
}

bool Finder::ValidateAdmission(const QString &idNum)
{
    m_admission.m_idNum = idNum;
    return false;
}

} // namespace caretide::ChartFinder
