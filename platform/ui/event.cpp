/*
 * Gives each event kind a printable name and groups the kinds that move a list past the rows it
 * shows, both by plain switches over EventKind.
 */
#include "platform/ui/event.h"

namespace vx::ui {

// Each name is the enumerator's own spelling, so a logged event reads as it does in code.
std::string_view eventName(EventKind kind) {
    switch (kind) {
    case EventKind::OpenWindow: return "OpenWindow";
    case EventKind::CloseWindow: return "CloseWindow";
    case EventKind::CloseDown: return "CloseDown";
    case EventKind::EndAsked: return "EndAsked";
    case EventKind::EndAnswered: return "EndAnswered";
    case EventKind::GainFocus: return "GainFocus";
    case EventKind::LoseFocus: return "LoseFocus";
    case EventKind::Completed: return "Completed";
    case EventKind::Timer: return "Timer";
    case EventKind::Moved: return "Moved";
    case EventKind::Sized: return "Sized";
    case EventKind::Maximized: return "Maximized";
    case EventKind::Iconized: return "Iconized";
    case EventKind::Restored: return "Restored";
    case EventKind::RecordsWritten: return "RecordsWritten";
    case EventKind::Accepted: return "Accepted";
    case EventKind::Selected: return "Selected";
    case EventKind::NewSelection: return "NewSelection";
    case EventKind::Refused: return "Refused";
    case EventKind::AlertKey: return "AlertKey";
    case EventKind::ScrollUp: return "ScrollUp";
    case EventKind::ScrollDown: return "ScrollDown";
    case EventKind::PageUp: return "PageUp";
    case EventKind::PageDown: return "PageDown";
    case EventKind::ScrollTop: return "ScrollTop";
    case EventKind::ScrollBottom: return "ScrollBottom";
    case EventKind::ScrollDrag: return "ScrollDrag";
    case EventKind::HeaderPressed: return "HeaderPressed";
    case EventKind::HeaderDivider: return "HeaderDivider";
    case EventKind::User: return "User";
    }
    // Reached only by a value outside the enumeration, such as one cast from an integer.
    return "?";
}

bool isScroll(EventKind kind) {
    // The seven kinds from ScrollUp to ScrollDrag answer true; every other kind, User and the
    // field-independent ones included, falls to the default.
    switch (kind) {
    case EventKind::ScrollUp:
    case EventKind::ScrollDown:
    case EventKind::PageUp:
    case EventKind::PageDown:
    case EventKind::ScrollTop:
    case EventKind::ScrollBottom:
    case EventKind::ScrollDrag: return true;
    default: return false;
    }
}

}  // namespace vx::ui
