# Python, for the tests that read the batch tool's output and for the fluvix
# module. Debian's interpreter is taken over one that merely comes first on
# PATH, since the Debian packages (NumPy, pytest, pandas, Dask) belong to it;
# -DPython3_EXECUTABLE=... picks another.
if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
  set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Python interpreter")
endif()
find_package(Python3 COMPONENTS Interpreter OPTIONAL_COMPONENTS Development.Module)

# True in OUT when the interpreter imports every module named after it.
function(fluvix_python_has OUT)
  set(${OUT} FALSE PARENT_SCOPE)
  if(NOT Python3_Interpreter_FOUND)
    return()
  endif()
  string(REPLACE ";" "," Modules "${ARGN}")
  execute_process(COMMAND ${Python3_EXECUTABLE} -c "import ${Modules}"
    RESULT_VARIABLE Failed OUTPUT_QUIET ERROR_QUIET)
  if(NOT Failed)
    set(${OUT} TRUE PARENT_SCOPE)
  endif()
endfunction()

# The fluvix Python module, when pybind11 and the interpreter's headers are
# there. It is built into python/ of the build tree, so PYTHONPATH=build/python
# imports it, and installed into the interpreter's site-packages.
find_package(pybind11 CONFIG QUIET)
# Off by default in sanitized builds: the interpreter that would load the
# module is not built with the sanitizers' runtime.
set(FLUVIX_PYTHON_DEFAULT OFF)
if(pybind11_FOUND AND Python3_Development.Module_FOUND AND NOT FLUVIX_SANITIZE AND NOT FLUVIX_FUZZ)
  set(FLUVIX_PYTHON_DEFAULT ON)
endif()
option(FLUVIX_PYTHON "Build the fluvix Python module (needs pybind11 and the Python headers)"
  ${FLUVIX_PYTHON_DEFAULT})
if(FLUVIX_PYTHON)
  if(NOT pybind11_FOUND OR NOT Python3_Development.Module_FOUND)
    message(FATAL_ERROR "FLUVIX_PYTHON needs pybind11 (pybind11-dev) and the Python headers (python3-dev)")
  endif()
  pybind11_add_module(fluvix_python MODULE
    src/python/FluvixModule.cpp
    src/python/PyErrors.cpp
    src/python/PyProject.cpp
    src/python/PyResult.cpp
    src/python/PySolve.cpp
    src/python/ProjectRuns.cpp
    src/python/ResultRecord.cpp
    src/python/PySurfaceProfile.cpp
  )
  target_link_libraries(fluvix_python PRIVATE fluvix_insight)
  target_compile_definitions(fluvix_python PRIVATE FLUVIX_VERSION="${PROJECT_VERSION}")
  set_target_properties(fluvix_python PROPERTIES OUTPUT_NAME fluvix
    LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/python)
  # The module links the engine's static libraries into a shared object.
  set_target_properties(fluvix_core fluvix_solve fluvix_insight fluvix_watersurface PROPERTIES
    POSITION_INDEPENDENT_CODE ON)
  # The interpreter's own folder for extension modules, relative to its
  # prefix, so the default prefix installs where it imports from (Debian's
  # python3 reads /usr/local/lib/python3.X/dist-packages).
  execute_process(COMMAND ${Python3_EXECUTABLE} -c [=[
import os, sys, sysconfig
path = sysconfig.get_path("platlib")
for base in (os.path.join(sys.prefix, "local"), sys.prefix):
    if path.startswith(base + os.sep):
        path = os.path.relpath(path, base)
        break
print(path)
]=] OUTPUT_VARIABLE FLUVIX_PLATLIB OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(FLUVIX_PYTHON_INSTALL_DIR ${FLUVIX_PLATLIB} CACHE PATH
    "Where cmake --install puts the fluvix module (relative: under the install prefix)")
  install(TARGETS fluvix_python LIBRARY DESTINATION ${FLUVIX_PYTHON_INSTALL_DIR})
endif()
