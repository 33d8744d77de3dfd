/*
 * Filters the whole application's events and picks out the key presses aimed at one form's
 * widgets. A press is compared with the shortcuts of the registered menus first, and an unmodified
 * Enter then becomes a move; a press that was used is consumed, any other goes on to the control.
 * Menus and owners are held by guarded pointers, so they may be deleted before the form.
 */
#include "forms/KeyPreview.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

#include "platform/ui/guard.h"

namespace darvo::fin {
namespace {

// The nearest ancestor (the widget itself included) of type T that belongs to the form.
template <class T>
T* enclosing(QWidget* widget, const QWidget& form) {
    for (QWidget* w = widget; w && w != &form; w = w->parentWidget())
        if (auto* found = qobject_cast<T*>(w)) return found;
    return nullptr;
}

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

KeyPreview::KeyPreview(QWidget& form, EnterKey enter) : QObject(&form), form_(form), enter_(enter) {
    // Key events go to the focused control first; an application filter is the one place that sees them before.
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    if (qApp) qApp->removeEventFilter(this);
}

void KeyPreview::addMenu(QMenu& menu, QWidget* owner) {
    // The scoped flag is kept apart from the owner: once the owner is deleted its pointer reads
    // null, and without the flag the menu would start answering on the whole form.
    menus_.append(Menu{QPointer<QMenu>(&menu), QPointer<QWidget>(owner), owner != nullptr});
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        passed_ = nullptr;  // the press before it has gone all the way
        return false;
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &form_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // The same press is coming up from a child that ignored it. The address alone would not prove
    // that, as a later event can reuse it, so the timestamp and the parentage must agree too.
    // passedTo_ stays at the first control, so higher ancestors match as well.
    if (event == passed_ && key->timestamp() == passedTime_ && passedTo_ && target != passedTo_ &&
        target->isAncestorOf(passedTo_))
        return false;
    bool handled = false;
    // If handle() throws, handled stays false and the control still gets the key.
    ui::runGuarded([&] { handled = handle(*target, *key); });
    if (!handled) {
        passed_ = event;
        passedTime_ = key->timestamp();
        passedTo_ = target;
    }
    return handled;
}

bool KeyPreview::handle(QWidget& target, QKeyEvent& key) {
    if (shortcut(target, key)) return true;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (isEnter(key.key()) && mods == Qt::NoModifier) return enterKey(target);
    return false;
}

bool KeyPreview::shortcut(QWidget& target, QKeyEvent& key) {
    // The keypad's Enter counts as Enter, as it did on the ERP's forms.
    const int code = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    // Ctrl with the keypad's Enter becomes Ctrl+Return. Menus are tried in the order added and the
    // first match ends the search.
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(code)));
    for (const Menu& entry : menus_) {
        QMenu* menu = entry.menu;
        if (!menu) continue;
        if (entry.scoped && (!entry.owner || !(entry.owner == &target || entry.owner->isAncestorOf(&target)))) continue;
        for (QAction* action : menu->actions()) {
            if (!action->isEnabled()) continue;
            for (const QKeySequence& s : action->shortcuts())
                if (s == pressed) {
                    action->trigger();
                    return true;
                }
        }
    }
    return false;
}

bool KeyPreview::enterKey(QWidget& target) {
    if (!enter_.moves) return false;
    if (enter_.memoKeepsEnter &&
        (enclosing<QPlainTextEdit>(&target, form_) || enclosing<QTextEdit>(&target, form_)))
        return false;
    if (enter_.gridNextColumn) {
        if (auto* grid = enclosing<QTableView>(&target, form_); grid && grid->model()) {
            const int columns = grid->model()->columnCount();
            if (columns > 0) {
                QModelIndex current = grid->currentIndex();
                const int row = current.isValid() ? current.row() : 0;
                // With 4 columns, column 3 gives (3 + 1) % 4 = 0 on the same row. An empty grid
                // keeps its focus too, as Enter is consumed either way.
                const int column = current.isValid() ? (current.column() + 1) % columns : 0;
                if (grid->model()->rowCount() > 0) grid->setCurrentIndex(grid->model()->index(row, column));
            }
            return true;
        }
    }
    focusNext(form_, &target);
    return true;
}

void KeyPreview::focusNext(QWidget& form, QWidget* from) {
    QWidget* start = from ? from : &form;
    // The focus chain is a ring, so the walk ends back at the start and the focus stays put if
    // nothing qualifies.
    for (QWidget* w = start->nextInFocusChain(); w && w != start; w = w->nextInFocusChain()) {
        if (w->window() != &form || w == &form) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        // A widget with a focus proxy, such as DataGrid, is passed over because the inner grid is
        // a stop of its own.
        if (!w->isEnabled() || !w->isVisibleTo(&form) || w->focusProxy()) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

}  // namespace darvo::fin
