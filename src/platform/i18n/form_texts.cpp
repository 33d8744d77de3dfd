/*
 * Translates a form in place by collecting its texts as slots, each with a getter and a setter,
 * and keeping what it remembers on the widget or action itself. slotsOf() builds the list anew on
 * each call, and both translateTexts() and shownTexts() start from it. The pair stored under
 * key(), design text and text last shown, lets designOf() tell a translation from a text the
 * program wrote afterwards. Grid column titles are not slots: they go through the grid's model in
 * a second walk.
 */
#include "platform/i18n/form_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStringList>
#include <QTabWidget>
#include <QVariant>
#include <string_view>

#include "platform/ui/query_model.h"

namespace darvo::i18n {
namespace {

// Dynamic property set by markValue() and tested in slotsOf(); a marked widget gets no slot, not
// even for its hint.
constexpr const char* kValue = "darvo_i18n_value";

// One translatable property: how to read it and write it.
struct Slot {
    // Carries the dynamic property with the remembered texts, so that memory ends with the object.
    QObject* owner;
    QWidget* control;
    const char* kind;
    int index;
    std::function<QString()> get;
    std::function<void(const QString&)> set;
    bool menuItem = false;
    bool hint = false;
};

// The visitor walks the form and the widgets it owns, stopping at child windows (dialogs of their own) but not
// at its menus.
void walk(QObject& object, QWidget& form, const std::function<void(QObject&)>& visit) {
    visit(object);
    for (QObject* child : object.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A QMenu is itself a window, so without the exception its actions would be missed.
        if (widget && widget != &form && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
        walk(*child, form, visit);
    }
}

std::vector<Slot> slotsOf(QWidget& form) {
    std::vector<Slot> out;
    walk(form, form, [&](QObject& object) {
        if (auto* action = qobject_cast<QAction*>(&object)) {
            if (action->isSeparator()) return;
            out.push_back({action, qobject_cast<QWidget*>(action->parent()), "text", -1,
                           [action] { return action->text(); }, [action](const QString& t) { action->setText(t); },
                           true});
            return;
        }
        auto* w = qobject_cast<QWidget*>(&object);
        // Leaves only this visit; walk() still goes on to the widget's children.
        if (!w || w->property(kValue).toBool()) return;
        if (w == &form)
            out.push_back({w, w, "title", -1, [w] { return w->windowTitle(); },
                           [w](const QString& t) { w->setWindowTitle(t); }});
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            out.push_back({w, w, "text", -1, [b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
        else if (auto* l = qobject_cast<QLabel*>(w))
            out.push_back({w, w, "text", -1, [l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            out.push_back({w, w, "title", -1, [g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); }});
        else if (auto* m = qobject_cast<QMenu*>(w))
            out.push_back({w, w, "title", -1, [m] { return m->title(); }, [m](const QString& t) { m->setTitle(t); }});
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                out.push_back({w, w, "tab", i, [tabs, i] { return tabs->tabText(i); },
                               [tabs, i](const QString& t) { tabs->setTabText(i, t); }});
                out.push_back({w, w, "tabhint", i, [tabs, i] { return tabs->tabToolTip(i); },
                               [tabs, i](const QString& t) { tabs->setTabToolTip(i, t); }, false, true});
            }
        out.push_back({w, w, "hint", -1, [w] { return w->toolTip(); }, [w](const QString& t) { w->setToolTip(t); },
                       false, true});
    });
    return out;
}

// Kind and index keep the slots of one owner apart: a button's caption is under
// "darvo_i18n_text-1", its hint under "darvo_i18n_hint-1", and a third tab's title under
// "darvo_i18n_tab2".
QByteArray key(const Slot& s) { return QByteArray("darvo_i18n_") + s.kind + QByteArray::number(s.index); }

// The design text of a slot: remembered at its first sighting, replaced when the program has written the slot
// since the text last put there.
QString designOf(const Slot& s) {
    const QString now = s.get();
    const QStringList seen = s.owner->property(key(s).constData()).toStringList();
    // With ("Salvar", "Save") stored, finding "Save" yields "Salvar"; finding "5 itens" yields "5
    // itens" as the new design text.
    if (seen.size() == 2 && seen[1] == now) return seen[0];
    return now;
}

int textWidth(const QWidget& w, const QString& text) {
    QString plain = text;
    // Drops mnemonic marks, which take no width: "&Salvar" is measured as "Salvar", "A && B" as "A
    // & B".
    plain.remove(QRegularExpression("&(?!&)"));
    return w.fontMetrics().horizontalAdvance(plain);
}

}  // namespace

void markValue(QWidget& label) { label.setProperty(kValue, true); }

void translateTexts(QWidget& form, const TextLookup& lookup) {
    for (const Slot& s : slotsOf(form)) {
        const QString design = designOf(s);
        QString shown = design.isEmpty() ? QString() : lookup(design);
        // Null means no translation; an empty but non-null result is shown as empty.
        if (shown.isNull()) shown = design;
        if (shown != s.get()) s.set(shown);
        s.owner->setProperty(key(s).constData(), QStringList{design, shown});
    }
    walk(form, form, [&](QObject& object) {
        if (auto* grid = qobject_cast<ui::QueryGrid*>(&object)) {
            // Captured by value because the model keeps the function after this call; whatever the
            // lookup refers to must live as long.
            grid->model().titleText = [lookup](const QString& design) { return lookup(design); };
            grid->model().retitle();
        }
    });
}

std::vector<ShownText> shownTexts(QWidget& form) {
    std::vector<ShownText> out;
    for (const Slot& s : slotsOf(form)) {
        ShownText t{s.owner, s.control, s.kind, s.menuItem, s.hint, s.index, designOf(s), s.get()};
        if (t.shown.isEmpty()) continue;
        // kind is a const char*, so the view compares characters where a plain == would compare
        // addresses. The other slots keep both widths at 0.
        if (!s.menuItem && !s.hint && std::string_view(s.kind) == "text" && s.control) {
            t.widthNeeded = s.control->sizeHint().width();
            t.width = s.control->width();
        }
        out.push_back(std::move(t));
    }
    walk(form, form, [&](QObject& object) {
        auto* grid = qobject_cast<ui::QueryGrid*>(&object);
        if (!grid) return;
        for (int c = 0; c < grid->model().columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            // Taken from the model's title and from what the header displays, since columns have
            // no remembered pair.
            ShownText t{grid, grid, "column", false, false, c, QString::fromStdString(grid->model().title(c)),
                        grid->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()};
            t.widthNeeded = textWidth(*grid->horizontalHeader(), t.shown) + 8;
            t.width = grid->columnWidth(c);
            out.push_back(std::move(t));
        }
    });
    return out;
}

}  // namespace darvo::i18n
