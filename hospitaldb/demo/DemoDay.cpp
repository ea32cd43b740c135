#include "hospitaldb/demo/DemoDay.h"

namespace caretide::hospitaldb {

namespace {
QDate generationDay; // empty outside a generation
} // namespace

QDate demoToday()
{
    return generationDay.isValid() ? generationDay : QDate::currentDate();
}

GenerationDay::GenerationDay(QDate day) : m_before(generationDay)
{
    generationDay = day;
}

GenerationDay::~GenerationDay()
{
    generationDay = m_before;
}

} // namespace caretide::hospitaldb
