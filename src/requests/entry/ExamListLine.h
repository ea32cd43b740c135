#pragma once

#include <QString>
#include <QVariant>

namespace caretide {

// One line of an examination list: a fixed-width text that the list shows and keeps, from which the
// ticks and the orders list take the examination back. Positions count from 1:
//
//   1-45   the description: first character upper-cased, the rest lower-cased, cut at 45, trimmed, padded
//   46-50  five blanks
//   51-52  the department code ("LB", "XR", "US", "PT", "CT", "PA", "AU", "HS", "NU", "NE")
//   laboratory lines: 53-55 the section, left-aligned; 56-59 the code, right-aligned in four
//   other lines:      53 a blank;                      54-57 the code, right-aligned in four
//
// A code of four or more characters is appended as stored, so a longer code lengthens the line; read()
// takes the whole code from its first column to the line's end, so no caller cuts or shifts it.
struct ExamListLine {
    QString description; // trimmed
    QString department;
    QString section;     // laboratory lines only, trimmed
    QString code;        // the whole code, trimmed

    // The line of a laboratory examination. A null description reads as blank; the section is padded to
    // three characters (a longer one is kept as stored).
    static QString laboratory(const QVariant &description, const QVariant &section, const QVariant &code);
    // The line of an examination of another catalogue ("XR", "US", the pick lists' departments).
    static QString ofDepartment(const QString &department, const QVariant &description, const QVariant &code);
    // The fields of a line built by the two above.
    static ExamListLine read(const QString &line);
};

// One line of the other-departments list: the item's name, 100 blanks and its two-letter department.
struct OtherDepartmentLine {
    QString name;       // the line without its last two characters: the item name and the 100 blanks
    QString department; // the last two characters

    static QString build(const QVariant &itemName, const QVariant &revenueId);
    static OtherDepartmentLine read(const QString &line);
};

} // namespace caretide
