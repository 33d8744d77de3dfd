/*
 * Builds the toolbar and the client area of a form, then lets the derived form fill them with
 * buttons, separators and popup menus. A menu item normally carries no logic: it clicks its
 * toolbar button, so mouse, menu and shortcut share one guarded handler. Menus made by
 * addPopupMenu are also registered with the key preview, which fires their shortcuts before the
 * focused control sees the key.
 */
#include "forms/FormBase.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Idiomas.h"
#include "platform/ui/guard.h"

namespace darvo::fin {

FormBase::FormBase(QWidget* parent, EnterKey enter) : QDialog(parent) {
    keys_ = new KeyPreview(*this, enter);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName("Panel_ToolBar");
    Panel_ToolBar->setFixedHeight(37);
    Panel_ToolBar->setAutoFillBackground(true);
    QPalette white = Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel_ToolBar->setPalette(white);
    auto* panel = new QVBoxLayout(Panel_ToolBar);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);
    Panel_TopToolBar = new QWidget(Panel_ToolBar);
    Panel_TopToolBar->setObjectName("Panel_TopToolBar");
    auto* top = new QHBoxLayout(Panel_TopToolBar);
    top->setContentsMargins(2, 1, 2, 1);
    ToolBar1 = new QWidget(Panel_TopToolBar);
    ToolBar1->setObjectName("ToolBar1");
    buttons_ = new QHBoxLayout(ToolBar1);
    buttons_->setContentsMargins(0, 0, 0, 0);
    buttons_->setSpacing(1);
    // The stretch keeps the buttons to the left and stays the last item: insert positions are
    // counted back from it.
    buttons_->addStretch(1);
    top->addWidget(ToolBar1);
    panel->addWidget(Panel_TopToolBar, 1);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName("Bevel_Panel");
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    panel->addWidget(Bevel_Panel);
    outer->addWidget(Panel_ToolBar);

    client_ = new QWidget(this);
    client_->setObjectName("Client");
    outer->addWidget(client_, 1);
    LigaIdioma(*this);
}

QToolButton* FormBase::addButton(const char* name, const char* caption, const char* hint) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setText(QString::fromUtf8(caption));
    button->setToolTip(QString::fromUtf8(hint));
    button->setAutoRaise(true);
    // A click leaves the focus in the control being edited, so that control's exit handler does
    // not run by itself; code that saves must run it, as TF_DetailGrid2::SaidaPendente does.
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Before B_Sair when it is there, otherwise before the closing stretch.
    int at = buttons_->count() - 1;
    // With two buttons, B_Sair and the stretch, the count is 4 and the default place 3, but B_Sair
    // at 2 sends the new button there. When B_Sair itself is being added, the search finds it
    // outside the layout (index -1) and the default stands.
    if (auto* sair = ToolBar1->findChild<QToolButton*>("B_Sair", Qt::FindDirectChildrenOnly)) {
        const int i = buttons_->indexOf(sair);
        if (i >= 0) at = i;
    }
    buttons_->insertWidget(at, button);
    return button;
}

// Goes right before the stretch, so a separator meant to stand left of B_Sair has to be added
// before it.
void FormBase::addSeparator() {
    auto* line = new QFrame(ToolBar1);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    buttons_->insertWidget(buttons_->count() - 1, line);
}

QToolButton* FormBase::addSairButton(const char* hint) {
    QToolButton* sair = addButton("B_Sair", "&Sair", hint);
    onClick(sair, [this] { close(); });
    return sair;
}

std::tuple<QToolButton*, QMenu*, QAction*> FormBase::addSair(const char* hint, const char* itemCaption) {
    QToolButton* button = addSairButton(hint);
    QMenu* menu = addPopupMenu("PopupMenu3");
    return {button, menu, addMenuItem(menu, "Sair1", itemCaption, QKeySequence(Qt::Key_Escape), button)};
}

void FormBase::onClick(QToolButton* button, std::function<void()> handler) {
    connectGuarded(button, &QToolButton::clicked, this, std::move(handler));
}

QMenu* FormBase::addPopupMenu(const char* name, QWidget* owner) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    keys_->addMenu(*menu, owner);
    if (owner) {
        owner->setContextMenuPolicy(Qt::CustomContextMenu);
        // With the menu as context object the connection ends when the menu is deleted.
        connect(owner, &QWidget::customContextMenuRequested, menu,
                [menu, owner](const QPoint& at) { menu->popup(owner->mapToGlobal(at)); });
    } else if (!contextMenu_) {
        contextMenu_ = menu;
        setContextMenuPolicy(Qt::CustomContextMenu);
        connect(this, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& at) { contextMenu_->popup(mapToGlobal(at)); });
    }
    return menu;
}

// When a button is given the handler is ignored. The key preview looks at the action's enabled
// state, not the button's: with the action enabled and the button disabled, the shortcut is
// consumed and nothing happens.
QAction* FormBase::addMenuItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                               QToolButton* clicks, std::function<void()> handler) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    if (clicks) {
        connect(action, &QAction::triggered, clicks, [clicks] {
            if (clicks->isEnabled()) clicks->click();
        });
    } else if (handler) {
        connectGuarded(action, &QAction::triggered, this, std::move(handler));
    }
    return action;
}

void FormBase::setSizeable(bool sizeable) {
    sizeable_ = sizeable;
    // Changing a window flag hides a window that is already visible, so this belongs before the
    // show.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, !sizeable);
    setSizeGripEnabled(sizeable);
}

void FormBase::showEvent(QShowEvent* event) {
    // Done at the first show, so a form shown again stays where the user left it.
    if (!centred_) {
        centred_ = true;
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            // On an area of 1920x1040 at the origin, an 800x600 form moves to (959,519) -
            // (399,299) = (560,220).
            move(area.center() - rect().center());
        }
    }
    QDialog::showEvent(event);
}

void FormBase::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject the dialog here. An enabled Sair1 never gets this far, since the key
    // preview consumes its Esc first.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace darvo::fin
