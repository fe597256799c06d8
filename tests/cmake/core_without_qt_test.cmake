cmake_minimum_required(VERSION 3.20)
# The CMake refusal of Qt in the core library: each line below is one core
# file's include, and whether the check must refuse it.
# Run: cmake -DWORK_DIR=<scratch folder> -P core_without_qt_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CoreWithoutQt.cmake)

set(refused
  "#include <QString>"
  "#include \"QObject\""
  "  #  include <QtCore/qglobal.h>"
  "#include <QtCore>"
  "#include <qglobal.h>"
  "#include <qobjectdefs.h>"
  "#include <qt6/QtCore/qstring.h>"
  "#include <QtWidgets/QWidget>")
set(allowed
  "#include <string>"
  "#include <queue>"
  "#include \"qt/Shell.h\""
  "#include \"wizard/Quirks.h\""
  "#include \"skin/core/PageControls.def\""
  "// #include <QString> in a comment")

set(faults "")
set(n 0)
foreach(kind refused allowed)
  foreach(line IN LISTS ${kind})
    math(EXPR n "${n} + 1")
    set(file "${WORK_DIR}/core_without_qt_${n}.h")
    file(WRITE ${file} "${line}\n")
    orvanta_qt_includes(${file} found)
    if(kind STREQUAL "refused" AND NOT found)
      string(APPEND faults "not refused: ${line}\n")
    elseif(kind STREQUAL "allowed" AND found)
      string(APPEND faults "refused: ${line}\n")
    endif()
    file(REMOVE ${file})
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
