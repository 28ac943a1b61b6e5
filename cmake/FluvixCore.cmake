# The engine: plain C++ with no toolkit dependency.
add_library(fluvix_core STATIC
  src/model/ProjectData.cpp
  src/model/Units.cpp
  src/model/ProjectUnits.cpp
  src/model/ShapeDimensions.cpp
  src/model/ResetProject.cpp
  src/model/WarningSink.cpp
  src/model/ModifiedFlag.cpp
  src/model/NumberText.cpp
  src/model/FormReading.cpp
  src/model/ProjectFormFields.cpp
  src/model/GeometryDialogForm.cpp
  src/model/SingleChannelForm.cpp
  src/model/RoughDataForm.cpp
  src/model/GVFDataForm.cpp
  src/model/UserChannelForm.cpp
  src/hydraulics/SectionGeometry.cpp
  src/hydraulics/UserSection.cpp
  src/hydraulics/WettedBoundary.cpp
  src/hydraulics/SingleChannelSections.cpp
  src/hydraulics/ConduitDepths.cpp
  src/hydraulics/Resistance.cpp
  src/hydraulics/DepthSolvers.cpp
  src/hydraulics/DepthTable.cpp
  src/hydraulics/NegativeVelocity.cpp
  src/gvf/Conveyance.cpp
  src/gvf/FlowEnergy.cpp
  src/gvf/DirectStep.cpp
  src/gvf/HydraulicJump.cpp
  src/gvf/DrawnJump.cpp
  src/gvf/UniformDischargeScan.cpp
  src/gvf/ProfileAssumptions.cpp
  src/gvf/ProfileDriver.cpp
  src/projectfile/ProjectFileBytes.cpp
  src/projectfile/ProjectTextEncoding.cpp
  src/projectfile/ProjectFileReader.cpp
  src/projectfile/OpenedProject.cpp
  src/projectfile/ProjectFileWriter.cpp
  src/projectfile/SafeFileWrite.cpp
  src/projectfile/SafeFileWriteSignals.cpp
  src/projectfile/AbsolutePath.cpp
  src/calculation/CalcOutcome.cpp
  src/calculation/CalcInputCheck.cpp
  src/calculation/FiniteResults.cpp
  src/calculation/EngineUnits.cpp
  src/calculation/FormDepthTable.cpp
  src/calculation/Calculation.cpp
  src/calculation/OpenProject.cpp
  src/calculation/ProjectScaling.cpp
  src/calculation/OrderedBatch.cpp
)
target_include_directories(fluvix_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/src)
find_package(Threads REQUIRED)
target_link_libraries(fluvix_core PUBLIC Threads::Threads)
