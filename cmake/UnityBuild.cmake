# The tests' build compiles the files of one folder together, up to eight in one unit (a unity build):
# each unit reads the Qt and standard headers once instead of eight times, which made the cold build of
# the core about four times cheaper. Files of one folder share a unit, so a name in a file's anonymous
# namespace (or a file-level static or const) must not repeat in another file of its folder; a file
# that needs such a name, or a using-directive, is compiled on its own by listing it below. The compiler
# names any clash ("redefinition of ... {anonymous}::X"): add the file to the list, or rename.
option(CARETIDE_UNITY_BUILD "Compile the files of one folder together (the tests' build)" ${CARETIDE_SANITIZE})

set(CARETIDE_UNITY_APART
  hospitaldb/demo/CashAssessmentRows.cpp
  hospitaldb/demo/ChartMenuRows.cpp
  hospitaldb/demo/DemoCharts.cpp
  hospitaldb/demo/DemoHospital.cpp
  hospitaldb/demo/DemoInventory.cpp
  hospitaldb/demo/DischargeOrderRows.cpp
  hospitaldb/demo/FinalDiagnosisRows.cpp
  hospitaldb/demo/PackageRows.cpp
  hospitaldb/demo/PostedChargesRows.cpp
  hospitaldb/demo/ResultsRows.cpp
  hospitaldb/demo/StationServicesRows.cpp
  src/assessments/AssessmentPricing.cpp
  src/assessments/AssessmentSave.cpp
  src/assessments/AssessmentWindow.cpp
  src/assessments/CashAssessmentPricing.cpp
  src/assessments/frmAssessmentClinical.cpp
  src/assessments/frmAssessmentClinical_Entry.cpp
  src/assessments/frmCashAssessment.cpp
  src/assessments/frmCashAssessment_Entry.cpp
  src/charges/chargesave_data.cpp
  src/charges/frmChargeSlipVerification.cpp
  src/charges/frmCharge_Cancel.cpp
  src/charges/frmCharge_Entry.cpp
  src/charges/frmCharge_Save.cpp
  src/charges/frmClaimBillSLip.cpp
  src/charges/frmDoctorsFee.cpp
  src/charges/frmListPackage.cpp
  src/charges/frmPSIReading.cpp
  src/chart/frmNurseMonitorProtocol.cpp
  src/discharge/order/frmEditDiagnosis.cpp
  src/discharge/order/frmHBPS.cpp
  src/discharge/order/frmHBPS_CheckList.cpp
  src/discharge/order/frmHBPS_ProfessionalFees.cpp
  src/discharge/order/frmHBPS_Save.cpp
  src/discharge/transfer/frmDCRInstructionMedicationSheet_HomeCare.cpp
  src/discharge/transfer/frmDischargeComm.cpp
  src/discharge/transfer/frmDischargeMenu.cpp
  src/discharge/transfer/frmDischargeMenu_Diagnosis.cpp
  src/discharge/transfer/frmHCPTemplate.cpp
  src/discharge/transfer/frmProcessNotification.cpp
  src/discharge/transfer/frmSearchHCP.cpp
  src/mainwindow/frmFinal_PatientChart.cpp
  src/mainwindow/frmPostDiet.cpp
  src/medication/frmPHEntry_Lookup.cpp
  src/medication/frmReturn.cpp
  src/medication/frmReturn_Post.cpp
  src/medication/frmTranscriptionStatus.cpp
  src/medication/frmTranscription_Entry.cpp
  src/platform/db/OdbcConnection.cpp
  src/platform/forms/PopupMenu.cpp
  src/platform/reports/ReportTemplate.cpp
  src/requests/entry/LabProfiles.cpp
  src/requests/entry/frmFinal_ExamTicks.cpp
  src/requests/entry/frmFinal_OtherDepartments.cpp
  src/requests/entry/frmRequest.cpp
  src/requests/entry/frmRequest_Entry.cpp
  src/requests/flow/frmFinal_ORSchedule.cpp
  src/requests/flow/frmFinal_RequestGates.cpp
  src/requests/flow/frmFinal_RequestStatus.cpp
  src/requests/flow/frmFinal_SendOrders.cpp
  src/requests/flow/frmNotificationforHemodialysis.cpp
  src/results/frmFinal_LabResults.cpp
  src/start/frmRequestingDoctor.cpp
  tests/assessments/assessmentpricing_test.cpp
  tests/assessments/clinicalassessment_test.cpp
  tests/charges/chargeentry_test.cpp
  tests/charges/chargepricing_test.cpp
  tests/charges/packages_test.cpp
  tests/discharge/order/finaldiagnosis_test.cpp
  tests/discharge/order/saveorder_test.cpp
  tests/discharge/transfer/dischargemenu_test.cpp
  tests/mainwindow/onechart_test.cpp
  tests/platform/forms/accessiblenames_test.cpp
  tests/requests/entry/requestreset_test.cpp
  tests/results/labviewing_test.cpp
  tests/results/resultlists_test.cpp
  tests/results/resultprint_test.cpp
  tests/start/sharedlookups_test.cpp
  tests/support/ProcedureCalls.cpp
  tests/support/ProgramStatements.cpp
)

# Groups the target's .cpp files by folder, eight to a unit, in the order the target lists them; adding
# a file moves only the units of its own folder.
function(caretide_unity_build target)
  if(NOT CARETIDE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${folder}")
    file(RELATIVE_PATH relative "${CMAKE_SOURCE_DIR}" "${path}")
    if(relative IN_LIST CARETIDE_UNITY_APART)
      continue()
    endif()
    get_filename_component(dir "${relative}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${dir}" key)
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR unit "${count_${key}} / 8")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_property(SOURCE "${source}" DIRECTORY "${folder}" PROPERTY UNITY_GROUP "${key}_${unit}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
