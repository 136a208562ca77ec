#pragma once
// The layout of the frame "Main": caption, icon and font, the menu bar, the
// toolbar with its captioned groups and check buttons, and the status bar
// (zone 1 the help texts, zone 2 the day and date, zone 3 the time). The items
// and buttons that start windows come from the rows of the window table, each at
// its place; the frame's own items keep theirs.

#include "platform/ui/window.h"
#include "windows/window_table.h"

namespace vx::frame {

void layoutMain(ui::Window& w, const windows::WindowTable& windows);

}  // namespace vx::frame
