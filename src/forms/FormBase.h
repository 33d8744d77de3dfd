#pragma once
// What every form of the library stands on: the toolbar panel at the top, popup menus whose items click the
// toolbar buttons, the key preview, centring on the screen, and handlers that run guarded (an error in one
// reaches the error dialog, never Qt's event loop).
#include <functional>
#include <tuple>

#include <QDialog>
#include <QKeySequence>

#include "forms/KeyPreview.h"
#include "platform/ui/guard.h"

class QAction;
class QFrame;
class QHBoxLayout;
class QMenu;
class QToolButton;

namespace darvo::fin {

class FormBase : public QDialog {
public:
    FormBase(QWidget* parent, EnterKey enter);

    QWidget* Panel_ToolBar = nullptr;     // white, 37 pixels high
    QWidget* Panel_TopToolBar = nullptr;  // holds the toolbar
    QWidget* ToolBar1 = nullptr;          // the buttons
    QFrame* Bevel_Panel = nullptr;        // the line below the toolbar

    // The area below the toolbar where a form puts its controls.
    QWidget* client() const { return client_; }

    // A toolbar button (a speed button: it never takes the focus). It goes before B_Sair when there is one.
    QToolButton* addButton(const char* name, const char* caption, const char* hint);
    void addSeparator();
    // B_Sair: closes the form.
    QToolButton* addSairButton(const char* hint);
    // What the single forms share: B_Sair with its hint, and the popup PopupMenu3 whose Sair1 (Esc) clicks it.
    std::tuple<QToolButton*, QMenu*, QAction*> addSair(const char* hint, const char* itemCaption);
    // Runs the handler, guarded, on each click of the button.
    void onClick(QToolButton* button, std::function<void()> handler);

    // A popup menu of the form; its items' shortcuts work anywhere on the form. The first one is the form's
    // context menu. With an owner, it is that control's popup: its shortcuts work while the focus is inside it.
    QMenu* addPopupMenu(const char* name, QWidget* owner = nullptr);
    // A menu item that clicks a button (or runs a handler, guarded, when button is null).
    QAction* addMenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                         QToolButton* clicks, std::function<void()> handler = {});

    KeyPreview& keys() { return *keys_; }
    // A single border (false) keeps the user from resizing the form; the program still may.
    void setSizeable(bool sizeable);
    bool sizeable() const { return sizeable_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Esc closes only through a menu item that asks for it (Sair1 of the single forms).
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* client_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    KeyPreview* keys_ = nullptr;
    bool centred_ = false;
    bool sizeable_ = true;
};

// Runs a handler, guarded, on each emission of a signal. Every handler a form connects goes through this.
template <class Sender, class Signal, class Handler>
void connectGuarded(Sender* sender, Signal signal, QObject* context, Handler handler) {
    QObject::connect(sender, signal, context, [handler = std::move(handler)](auto&&...) mutable {
        ui::runGuarded([&] { handler(); });
    });
}

}  // namespace darvo::fin
