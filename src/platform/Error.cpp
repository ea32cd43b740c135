#include "platform/Error.h"

namespace caretide {

Error::Error(long number, QString description, QString source, Kind kind)
    : m_number(number), m_description(std::move(description)), m_source(std::move(source)), m_kind(kind),
      m_what(m_description.toUtf8())
{
}

QString Error::statedAs(const QString &faultForm) const
{
    return isRefusal() ? m_description : faultForm.arg(m_number).arg(m_description);
}

} // namespace caretide
