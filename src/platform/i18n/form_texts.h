#pragma once
// The texts a form shows (title, captions, labels, hints, menu items, tabs, group titles, grid column titles),
// translated in place. A text's design text is remembered the first time it is seen; a text the program has
// changed since the last pass counts as its new design text, so values the form writes into a label stay as they
// are and switching back to language 1 restores exactly the design texts. Input texts (edits, lists, combo items)
// are data and never touched; a form's child dialogs translate themselves.
#include <functional>
#include <vector>

#include <QString>

class QObject;
class QWidget;

namespace darvo::i18n {

// The shown text of a design text; a null QString keeps the design text.
using TextLookup = std::function<QString(const QString& design)>;

void translateTexts(QWidget& form, const TextLookup& lookup);
// A label that only ever shows a value (a count, a name read from the database): never translated.
void markValue(QWidget& label);

struct ShownText {
    QObject* owner = nullptr;
    QWidget* control = nullptr;  // the widget that shows it (the menu of a menu item, the grid of a column title)
    const char* kind = "";       // "title", "text", "hint", "tab", "column"
    bool menuItem = false;
    bool hint = false;
    int index = -1;              // a tab's or a column's position
    QString design;
    QString shown;
    int widthNeeded = 0;         // pixels the shown text takes in its control (0 when not measured)
    int width = 0;               // pixels the control gives it
};
// Every text of the form with its design text (the form must have been translated once, or the design text is the
// shown one).
std::vector<ShownText> shownTexts(QWidget& form);

}  // namespace darvo::i18n
