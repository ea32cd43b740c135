#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace caretide::test {

// What the test support records of the program (the boxes it showed, their prompts, the file dialogs it
// opened, its printouts), read by place. A test may read an entry before it has checked how many there
// are: one that is not there fails the running test, saying how many there were, and reads as an empty
// entry. So a program that showed less than a test expects fails that test, instead of aborting the whole
// test program on an index out of range.
namespace recorded {
inline void missing(const char *which, long long place, long long count)
{
    ADD_FAILURE() << "the test reads the " << which << (place >= 0 ? " " + std::to_string(place) : std::string())
                  << " of what was recorded, which holds " << count << (count == 1 ? " entry" : " entries");
}
} // namespace recorded

template <typename T>
class Recorded : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;

    const T &operator[](size_t place) const { return entry(place, "entry"); }
    const T &at(size_t place) const { return entry(place, "entry"); }
    const T &front() const { return this->empty() ? none("first entry", -1) : Base::front(); }
    const T &back() const { return this->empty() ? none("last entry", -1) : Base::back(); }

private:
    const T &entry(size_t place, const char *which) const
    {
        return place < this->size() ? Base::operator[](place) : none(which, static_cast<long long>(place));
    }
    const T &none(const char *which, long long place) const
    {
        recorded::missing(which, place, static_cast<long long>(this->size()));
        static const T empty{};
        return empty;
    }
};

class RecordedTexts : public QStringList {
public:
    using QList<QString>::QList;
    RecordedTexts(const QStringList &texts) : QStringList(texts) {}

    const QString &operator[](qsizetype place) const { return entry(place, "entry"); }
    const QString &at(qsizetype place) const { return entry(place, "entry"); }
    const QString &first() const { return isEmpty() ? none("first entry", -1) : QStringList::first(); }
    const QString &front() const { return first(); }
    const QString &last() const { return isEmpty() ? none("last entry", -1) : QStringList::last(); }
    const QString &back() const { return last(); }

private:
    const QString &entry(qsizetype place, const char *which) const
    {
        return place >= 0 && place < size() ? QStringList::at(place) : none(which, place);
    }
    const QString &none(const char *which, qsizetype place) const
    {
        recorded::missing(which, place, size());
        static const QString empty;
        return empty;
    }
};

} // namespace caretide::test
