#pragma once
// Key preview of the library's forms: the form sees each key before its focused control. It fires the shortcuts
// of the form's menu items and turns Enter into a move to the next control (the next column in a grid).
#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QMenu;
class QWidget;

namespace darvo::fin {

struct EnterKey {
    bool moves = true;            // Enter moves the focus to the next control
    bool gridNextColumn = true;   // in a grid it moves to the next column (from the last back to the first)
    bool memoKeepsEnter = false;  // a memo gets its Enter (a new line) instead
};

class KeyPreview : public QObject {
public:
    KeyPreview(QWidget& form, EnterKey enter);
    ~KeyPreview() override;

    // The shortcuts of the menu's items answer on the whole form (or, with an owner, only while the focus is on the
    // owner or inside it, as a control's own popup menu), enabled items only.
    void addMenu(QMenu& menu, QWidget* owner = nullptr);
    void setEnter(EnterKey enter) { enter_ = enter; }
    EnterKey enter() const { return enter_; }

    // Moves the focus from `from` to the next control of the form that takes it (tab order, wrapping).
    static void focusNext(QWidget& form, QWidget* from);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle(QWidget& target, QKeyEvent& key);
    bool shortcut(QWidget& target, QKeyEvent& key);
    bool enterKey(QWidget& target);

    QWidget& form_;
    EnterKey enter_;
    struct Menu {
        QPointer<QMenu> menu;
        QPointer<QWidget> owner;
        bool scoped;
    };
    QList<Menu> menus_;
    // The key press last passed on: Qt offers an ignored key to each parent in turn, and the form must see it
    // only once.
    const QEvent* passed_ = nullptr;
    quint64 passedTime_ = 0;
    QPointer<QWidget> passedTo_;
};

}  // namespace darvo::fin
