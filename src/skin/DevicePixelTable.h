#pragma once
// Tables (the camera list) for assistive technology in the screen's own
// pixels. A table's cells are not widgets: Qt's table interface makes their
// interfaces itself, keeps them in its cache and deletes them whenever the
// table's rows change (a new search empties the list). The table's wrapper
// therefore wraps every cell it hands on, owns those wrappers, and checks
// before every use that the cell it wraps still exists.
class QAccessibleInterface;

namespace orv {

// The wrapper for a widget whose interface `inner` is a table.
QAccessibleInterface* WrapTableInDevicePixels(QAccessibleInterface* inner);

} // namespace orv
