#pragma once

#include "platform/compat/Money.h"

#include <QString>

namespace caretide::db {
class Connection;
class Recordset;
}

namespace caretide::TermFind {

// The prices of a catalogue item by rate class "A" to "H".
struct RatesAtoH {
    Money RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH;

    // The price of the rate class named by letter ("A" to "H", either case); 0 for any other text.
    Money Rate(const QString &letter) const;
};

// Kind 1: the chosen doctor.
struct DoctorRecordType {
    QString ResultCode;
    QString Lastname;
    QString FirstName;
    QString MiddleName;
};

// Kind 6: the chosen diet.
struct DietRecordType {
    QString ResultCode;
    QString Diet;
    QString Remarks;
};

// Kind 10: the chosen station.
struct StationRecordType {
    QString ResultCode;
    QString Station;
};

// Kind 16: the chosen dosage; Frequency is how many doses a day it means.
struct DosageRecordType {
    QString ResultCode;
    QString Dosage;
    double Frequency = 0;
};

// The examinations and services, with their prices by rate class.
struct LabExamRecordType : RatesAtoH { // kind 18
    QString ResultCode;
    QString LabExam;
    QString LabSectionID;
};
struct XrayExamRecordType : RatesAtoH { // kind 29
    QString ResultCode;
    QString XrayExam;
};
struct UltrasoundRecordType : RatesAtoH { // kind 27
    QString ResultCode;
    QString UltraExam;
};
struct CTExamRecordType : RatesAtoH { // kind 14
    QString ResultCode;
    QString CTExam;
};
struct HSExamRecordType : RatesAtoH { // kind 17
    QString ResultCode;
    QString HSExam;
};
struct NuclearExamRecordType : RatesAtoH { // kind 20
    QString ResultCode;
    QString NuclearExam;
};
struct PTExamRecordType : RatesAtoH { // kind 23
    QString ResultCode;
    QString PTExam;
};
struct RTSExamRecordType : RatesAtoH { // kind 25
    QString ResultCode;
    QString RTSExam;
};
struct OtherRevenueRecordType : RatesAtoH { // kind 21
    QString ResultCode;
    QString OtherRevenue;
};

// The code-search component: finds doctors, diets, stations, dosages, examinations and other revenue
// items by their code, or lets the user pick one from a list that narrows as she types.
class TermDialog {
public:
    // Where the component's server would be; here it runs in the program's own process.
    QString MTS_Server;
    // True lets a search that matches no code exactly open the list to pick from; False makes every
    // search a plain code check.
    bool SearchMode = false;
    // The hospital's name, shown in the list's caption.
    QString CompanyName;
    // The section a kind-21 search (other revenue) is limited to.
    QString OtherSectionID;

    // Forgets every chosen record.
    void Initialize_Classes();
    void setConnection(db::Connection *connection) { m_connection = connection; }

    // Looks text (trimmed) up as a code of the kind. A code that matches exactly is chosen at once;
    // otherwise, in search mode, the list opens with text as its filter. True when a record was chosen:
    // the kind's record then holds it until the next search of that kind. False when nothing was chosen,
    // and every record stays as it was. An unknown kind raises.
    bool SearchListing(const QString &text, int kind);

    const DoctorRecordType &DoctorRecord() const { return m_doctor; }
    const DietRecordType &DietRecord() const { return m_diet; }
    const StationRecordType &StationRecord() const { return m_station; }
    const DosageRecordType &DosageRecord() const { return m_dosage; }
    const LabExamRecordType &LabExamRecord() const { return m_labExam; }
    const XrayExamRecordType &XrayExamRecord() const { return m_xrayExam; }
    const UltrasoundRecordType &UltrasoundRecord() const { return m_ultrasound; }
    const CTExamRecordType &CTExamRecord() const { return m_ctExam; }
    const HSExamRecordType &HSExamRecord() const { return m_hsExam; }
    const NuclearExamRecordType &NuclearExamRecord() const { return m_nuclearExam; }
    const PTExamRecordType &PTExamRecord() const { return m_ptExam; }
    const RTSExamRecordType &RTSExamRecord() const { return m_rtsExam; }
    const OtherRevenueRecordType &OtherRevenueRecord() const { return m_otherRevenue; }

private:
    void fill(int kind, const db::Recordset &row);

    db::Connection *m_connection = nullptr;
    DoctorRecordType m_doctor;
    DietRecordType m_diet;
    StationRecordType m_station;
    DosageRecordType m_dosage;
    LabExamRecordType m_labExam;
    XrayExamRecordType m_xrayExam;
    UltrasoundRecordType m_ultrasound;
    CTExamRecordType m_ctExam;
    HSExamRecordType m_hsExam;
    NuclearExamRecordType m_nuclearExam;
    PTExamRecordType m_ptExam;
    RTSExamRecordType m_rtsExam;
    OtherRevenueRecordType m_otherRevenue;
};

} // namespace caretide::TermFind
