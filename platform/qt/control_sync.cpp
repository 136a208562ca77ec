// Redraws a control's widget from the model: the properties every control has,
// then what its kind holds.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "platform/qt/drop_box.h"
#include "platform/qt/entry_line.h"
#include "platform/qt/icons.h"
#include "platform/qt/list_table_model.h"
#include "platform/qt/list_view.h"
#include "platform/qt/model_spin.h"
#include "platform/qt/page_view.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/readable_colours.h"
#include "platform/qt/window_view.h"
#include "platform/ui/choice_controls.h"
#include "platform/ui/desktop.h"
#include "platform/ui/drop_control.h"
#include "platform/ui/page_controls.h"
#include "platform/ui/text_controls.h"

namespace vx::qt {

namespace {

// Builds a palette from the control's colours, starting from Qt's default palette. Each colour
// whose QColor is invalid leaves its roles at the default.
QPalette paletteOf(const ui::Colours& c) {
    QPalette p;
    if (const QColor bg = toQColor(c.background); bg.isValid())
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) p.setColor(role, bg);
    // A text colour of the control's own, in a shade that reads on what it stands on; a disabled
    // control keeps the greyed text every disabled control has.
    if (const QColor fg = toQColor(c.text); fg.isValid()) {
        // Each text role is paired with the background role it is drawn on. readableText gets that
        // background as set just above, so a background of the control's own is taken into
        // account. Only the Active and Inactive groups change.
        for (auto [text, under] : {std::pair{QPalette::WindowText, QPalette::Window}, std::pair{QPalette::Text, QPalette::Base},
                                   std::pair{QPalette::ButtonText, QPalette::Button}})
            for (auto group : {QPalette::Active, QPalette::Inactive})
                p.setColor(group, text, readableText(fg, p.color(group, under)));
    }
    // The selection colours, unlike the text colours, are set for every colour group, the disabled
    // one included.
    if (const QColor sel = toQColor(c.selectedBackground); sel.isValid()) p.setColor(QPalette::Highlight, sel);
    if (const QColor sel = toQColor(c.selectedText); sel.isValid()) p.setColor(QPalette::HighlightedText, sel);
    return p;
}

// Applies what every control kind shares: enabled state, tooltip, font, palette and size hints. It
// runs before the kind's own sync, and the width and height hints are measured with the font set
// here.
void syncCommon(QWidget* w, const ui::Control& c) {
    w->setEnabled(!c.disabled());
    const ui::Look& look = ui::desktop().look();
    w->setToolTip(toQ(c.tooltip()));
    // A zero or negative tooltipShowMs passes -1, which lets Qt choose how long the tooltip stays.
    w->setToolTipDuration(look.tooltipShowMs > 0 ? look.tooltipShowMs : -1);
    w->setFont(mergedFont(QFont(), c.font()));
    QPalette p = paletteOf(c.colours());
    // A read-only or display-only entry with no background of its own takes the window colour as
    // its base, so it reads like a label. w->palette() is read before setPalette, so it is still
    // the widget's current palette.
    if (const auto* e = dynamic_cast<const ui::EntryControl*>(&c);
        e && (e->readOnly() || e->displayOnly()) && c.colours().background == ui::kNoColour)
        p.setColor(QPalette::Base, w->palette().color(QPalette::Window));
    // A rejected entry's text turns red, over any text colour that came from the control's
    // colours.
    if (const auto* e = dynamic_cast<const ui::EntryControl*>(&c); e && e->rejected())
        p.setColor(QPalette::Text, Qt::red);
    w->setPalette(p);
    // Without a background of its own the widget does not fill itself, and what it stands on shows
    // through.
    w->setAutoFillBackground(c.colours().background != ui::kNoColour);
    const int charWidth = w->fontMetrics().averageCharWidth();
    // The width hint counts characters. For example, 10 characters at an averageCharWidth of 7 px
    // give 10*7+16 = 86 px. A stretching control takes that as its minimum; any other control is
    // fixed to it. Lists are left out.
    if (c.hints().width > 0 && c.kind() != ui::ControlKind::List) {
        const int px = c.hints().width * charWidth + 16;
        if (c.hints().stretch) w->setMinimumWidth(px);
        else w->setFixedWidth(px);
    }
    // Only Text controls use the height hint, in lines. For example, 5 lines at a lineSpacing of
    // 17 px give 5*17+10 = 95 px minimum.
    if (c.hints().height > 0 && c.kind() == ui::ControlKind::Text)
        w->setMinimumHeight(c.hints().height * w->fontMetrics().lineSpacing() + 10);
}

template <class W>
void setTextIfChanged(W* w, const QString& text) {
    // An equal text is not set again, since setText would move the cursor and reset the editor's
    // undo history.
    if (w->text() != text) w->setText(text);
}

// Picks the editor by the widget's actual type: EntryLine, QPlainTextEdit or ModelSpin. Any other
// widget is left as it is.
void syncEntry(QWidget* widget, const ui::EntryControl& e) {
    const QString text = toQ(e.visibleText());
    const bool locked = e.readOnly() || e.displayOnly();
    // Number pictures align right, every other picture left.
    const Qt::Alignment align = e.picture().kind() == Picture::Kind::Number ? Qt::AlignRight : Qt::AlignLeft;
    if (auto* line = dynamic_cast<EntryLine*>(widget)) {
        line->showPicture(e.picture());
        line->showText(text);
        line->setReadOnly(locked);
        // A display-only entry loses its frame and the focus, so it reads as plain text. A merely
        // read-only one keeps both.
        line->setFrame(!e.displayOnly());
        line->setAlignment(align | Qt::AlignVCenter);
        line->setFocusPolicy(e.displayOnly() ? Qt::NoFocus : Qt::StrongFocus);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        if (memo->toPlainText() != text) memo->setPlainText(text);
        memo->setReadOnly(locked);
    } else if (auto* spin = dynamic_cast<ModelSpin*>(widget)) {
        spin->showPicture(e.picture());
        setTextIfChanged(spin->editor(), text);
        spin->setReadOnly(locked);
        spin->setAlignment(align | Qt::AlignVCenter);
    }
}

void syncDrop(DropBox* box, const ui::DropControl& d) {
    // Both casts rest on the box's model being a ListTableModel and its view a table view.
    auto* model = static_cast<ListTableModel*>(box->model());
    const ui::ListModel& m = d.model();
    model->show(&m);
    auto* rows = static_cast<QTableView*>(box->view());
    bool titles = false;
    // The header shows only if at least one column has a title.
    for (const ui::ListColumn& col : m.columns()) titles = titles || !col.title.empty();
    rows->horizontalHeader()->setVisible(titles);
    rows->resizeColumnsToContents();
    // Compact rows: the text's own height and a little air.
    rows->verticalHeader()->setMinimumSectionSize(1);
    // The minimum of 1 lets the default row height go below the style's minimum. For example, a
    // font height of 15 px gives 19 px rows.
    rows->verticalHeader()->setDefaultSectionSize(rows->fontMetrics().height() + 4);
    box->setMaxVisibleItems(d.dropRows());
    box->setIconSize(QSize(16, 16));
    // refilled runs after the index is set, so an open popup re-fits its columns and marks the new
    // current row.
    box->setCurrentIndex(m.current());
    box->refilled();
    if (d.combo() && box->lineEdit()) {
        // A text padded to its picture's width would scroll its start out of sight, also in the
        // focused box when the program puts a new text there (a choice, a refill).
        QLineEdit* line = box->lineEdit();
        const QString text = toQ(d.visibleText());
        if (line->text() != text) {
            line->setText(text);
            line->setCursorPosition(0);
        } else if (!line->hasFocus()) {
            line->setCursorPosition(0);
        }
    }
    if (box->lineEdit()) box->lineEdit()->setReadOnly(d.readOnly());
}

// Tab i of the widget belongs to child i of the sheet. The loop stops at the shorter of the two,
// and a child the window does not know is skipped.
void syncSheet(QTabWidget* tabs, const ui::SheetControl& s, const ui::Window& w) {
    const auto& pages = s.children();
    for (int i = 0; i < static_cast<int>(pages.size()) && i < tabs->count(); ++i) {
        const ui::Control* tab = w.control(pages[i]);
        if (!tab) continue;
        tabs->setTabText(i, toQ(tab->text()));
        tabs->setTabVisible(i, !tab->hidden());
        tabs->setTabEnabled(i, !tab->disabled());
        tabs->setTabToolTip(i, toQ(tab->tooltip()));
    }
    tabs->setCurrentIndex(s.chosenTab());
}

}  // namespace

// A control shown as an action updates only that action and returns; every other control updates
// its widget.
void WindowView::syncControl(ui::ControlId id) {
    ui::Window* w = model();
    const ui::Control* c = w ? w->control(id) : nullptr;
    if (!c) return;
    QtRenderer::Drawing drawing(renderer_);
    if (const auto a = actions_.find(id); a != actions_.end() && a->second) {
        a->second->setText(toQ(c->text()));
        a->second->setIcon(iconFor(c->icon()));
        a->second->setStatusTip(toQ(c->statusText()));
        a->second->setVisible(!c->hidden());
        a->second->setEnabled(!c->disabled());
        return;
    }
    QWidget* widget = this->widget(id);
    if (!widget) return;
    using K = ui::ControlKind;
    // A tab has no sync of its own: syncing its parent sheet rewrites every tab's text,
    // visibility, enabled state and tooltip.
    if (c->kind() == K::Tab) {
        // A tab is drawn by its sheet.
        syncControl(c->parent());
        return;
    }
    syncCommon(widget, *c);
    widget->setVisible(!c->hidden());
    const QString text = toQ(c->text());
    switch (c->kind()) {
    // A label gets its text through withoutAccelerator; the other kinds get it as toQ converts it.
    case K::Prompt: static_cast<QLabel*>(widget)->setText(withoutAccelerator(c->text())); break;
    case K::Group:
    case K::Option: static_cast<QGroupBox*>(widget)->setTitle(text); break;
    case K::Entry:
    case K::Text:
    case K::Spin: syncEntry(widget, static_cast<const ui::EntryControl&>(*c)); break;
    case K::Button:
        // A button's widget is checked with qobject_cast; a widget that is no QAbstractButton gets
        // no text or icon.
        if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
            b->setText(text);
            b->setIcon(iconFor(c->icon()));
            // The icon size is set only when the button has an icon.
            if (!c->icon().empty()) b->setIconSize(QSize(24, 24));
        }
        break;
    case K::Check: {
        auto* b = static_cast<QAbstractButton*>(widget);
        b->setText(text);
        b->setIcon(iconFor(c->icon()));
        b->setChecked(static_cast<const ui::CheckControl&>(*c).checked());
        break;
    }
    case K::Radio: {
        auto* r = static_cast<QRadioButton*>(widget);
        r->setText(text);
        r->setChecked(static_cast<const ui::RadioControl&>(*c).chosen());
        break;
    }
    case K::DropList:
    case K::DropCombo: syncDrop(static_cast<DropBox*>(widget), static_cast<const ui::DropControl&>(*c)); break;
    case K::List: static_cast<ListView*>(widget)->sync(static_cast<const ui::ListControl&>(*c)); break;
    case K::Progress:
        static_cast<QProgressBar*>(widget)->setValue(static_cast<const ui::ProgressControl&>(*c).percent());
        break;
    case K::Pages: static_cast<PageView*>(widget)->sync(static_cast<const ui::PagesControl&>(*c)); break;
    case K::Sheet: syncSheet(static_cast<QTabWidget*>(widget), static_cast<const ui::SheetControl&>(*c), *w); break;
    // The remaining kinds get only the common properties and visibility.
    default: break;
    }
}

}  // namespace vx::qt
