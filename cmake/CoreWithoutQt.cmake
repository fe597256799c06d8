# The core library links no Qt, so no core file may include a Qt header.
# Qt's headers are the class headers (<QString>), the module folders
# (<QtCore/qglobal.h>, <QtCore>) and the lower-case headers
# (<qglobal.h>, <qobjectdefs.h>), also reached through a qt6/ folder.
# Project headers in folders of their own ("qt/Shell.h",
# "wizard/Quirks.h") are not Qt's.
set(ORVANTA_QT_INCLUDE_REGEX
  "^[ \t]*#[ \t]*include[ \t]*[<\"]((qt6|Qt6|qt|Qt[A-Za-z]*)/)*(Q|q[a-z0-9_]*\\.h)")

# Sets `out_var` to the lines of `file` that include a Qt header.
function(orvanta_qt_includes file out_var)
  file(STRINGS ${file} lines REGEX "${ORVANTA_QT_INCLUDE_REGEX}")
  set(${out_var} "${lines}" PARENT_SCOPE)
endfunction()
