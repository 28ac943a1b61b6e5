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
